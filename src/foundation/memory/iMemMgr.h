#pragma once

/// The console's heap: where the game heap's block and all of the graphics kit's memory come from.

#include "platform/base/types.h"

struct RwMemoryFunctions;

struct MemArea {
    u8* addr = nullptr;
    u32 size = 0;
};

/// The block that the game heaps lie in.
extern MemArea gMemInfo;

void iMemInit();
void iMemExit();

/// Fills in the four functions below.
bool DolphinInitMemorySystem(RwMemoryFunctions* functions);

/// The record to start the graphics kit with.
RwMemoryFunctions* psGetMemoryFunctions();

/// The graphics kit's allocator. Blocks are aligned to 32 bytes; null means that there is no room.
void* _rwDolphinHeapAlloc(std::size_t size);
void* _rwDolphinHeapCalloc(std::size_t count, std::size_t size);
void _rwDolphinHeapFree(void* block);

/// A block never shrinks. When it cannot grow it stays valid.
void* _rwDolphinHeapRealloc(void* block, std::size_t size);
