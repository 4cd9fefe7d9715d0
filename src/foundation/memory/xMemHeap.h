#pragma once

/// The inside of the heaps. Only xMemMgr, the package reader and those who watch memory use need
/// it.

#include "foundation/memory/xMemMgr.h"
#include "platform/base/Flags.h"

enum class HeapFlag : u32 {
    GrowsDown = 0x100,
    Align16 = 4 << 9,  ///< Bits 9 to 13 hold the alignment as a power of two.
    BlockHeaders = 0x8000,
};

struct xMemBlock_tag {
    s32 offset;  ///< Of the data, from the heap's base.
    u32 size;
    u32 align;
};

struct xHeapState_tag {
    u8* curr = nullptr;  ///< Where the taken memory ends and the free memory begins.
    u16 blkCt = 0;
    u32 used = 0;    ///< With headers and waste.
    u32 wasted = 0;  ///< To alignment and rounding.
};

struct xMemHeap_tag {
    Flags<HeapFlag> flags;
    u8* base = nullptr;  ///< The end that it grows from.
    u32 size = 0;
    xHeapState_tag state[memoryLevelCount];
    u16 stateIdx = 0;
    xMemBlock_tag* lastblk = nullptr;
};

extern xMemHeap_tag gxHeap[3];

/// `xMemTryAlloc` without the zeroing, for large blocks that are about to be overwritten.
void* xMemTryAllocUncleared(u32 heap, std::size_t size, s32 alignment);

void xMemInitHeap(xMemHeap_tag* heap, u8* base, u32 size, Flags<HeapFlag> flags);
