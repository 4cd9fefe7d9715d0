/*
 * Keeps audio memory as one array, hands out parts of it as a stack, and copies into it from a
 * queue. `ARQPostRequest` only queues a request; the copy is made when the posted callback runs.
 * That callback empties the queue, so those posted for later requests may find nothing left to do.
 */
#include "platform/console/aram.h"

#include <algorithm>
#include <array>
#include <vector>

#include "platform/console/interrupts.h"
#include "platform/console/unheardVoices.h"

namespace {

constexpr u32 blockAlignment = 32;

std::array<u8, arSize> memory;
std::vector<u32> blockEnds;
u32 blockLimit = 0;
std::vector<ARQRequest*> waiting;

/// At interrupt time.
void runWaitingRequests() {
    while (!waiting.empty()) {
        ARQRequest* request = waiting.front();
        // The request leaves the queue before its callback is called, so that the callback may
        // post the same one again.
        waiting.erase(waiting.begin());

        const u32 start = std::min(request->destination, arSize);
        const std::size_t length = std::min<std::size_t>(request->source.size(), arSize - start);
        console::unheard::beforeMemoryChanges(start, static_cast<u32>(length));
        std::copy_n(request->source.begin(), length, memory.begin() + start);
        if (request->callback) {
            request->callback(request);
        }
    }
}

}  // namespace

void ARInit(u32 mostBlocks) {
    blockEnds.clear();
    blockLimit = mostBlocks;
}

std::optional<u32> ARAlloc(u32 size) {
    const u32 start = blockEnds.empty() ? 0 : blockEnds.back();
    if (blockEnds.size() == blockLimit || size > arSize - start) {
        return std::nullopt;
    }
    // After a first block of 40 bytes, the next starts at 64.
    blockEnds.push_back(start + roundUp(size, blockAlignment));
    return start;
}

void ARFree() {
    if (!blockEnds.empty()) {
        blockEnds.pop_back();
    }
}

void ARQInit() {
    ARQFlushQueue();
}

void ARQPostRequest(ARQRequest* request) {
    waiting.push_back(request);
    osPostCallback(runWaitingRequests);
}

void ARQRemoveRequest(const ARQRequest* request) {
    std::erase(waiting, request);
}

void ARQFlushQueue() {
    waiting.clear();
}

std::span<const u8, arSize> console::audioMemory() {
    return memory;
}
