#pragma once

/// Audio memory, which voices play from and which only transfers can fill. Addresses are in bytes.

#include <optional>
#include <span>

#include "platform/base/types.h"

constexpr u32 arSize = 16 << 20;  ///< In bytes.

/// Makes all of it free, to be handed out in at most `mostBlocks` blocks.
void ARInit(u32 mostBlocks);

/// A stack: blocks are aligned to 32 bytes, and `ARFree` gives back the newest.
std::optional<u32> ARAlloc(u32 size);
void ARFree();

struct ARQRequest;

/// Called at interrupt time.
using ARQCallback = void (*)(ARQRequest* request);

/// A copy from main memory. It and its source must stay where they are until it has ended.
struct ARQRequest {
    void* owner = nullptr;
    std::span<const u8> source;
    u32 destination = 0;
    ARQCallback callback = nullptr;  ///< May be null.
};

void ARQInit();

/// Requests are carried out in the order of posting. What would lie outside audio memory is lost.
void ARQPostRequest(ARQRequest* request);

/// A request that is taken back copies nothing and is not called back.
void ARQRemoveRequest(const ARQRequest* request);
void ARQFlushQueue();

namespace console {

std::span<const u8, arSize> audioMemory();

}  // namespace console
