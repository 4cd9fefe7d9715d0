#pragma once

#include "platform/base/Flags.h"
#include "platform/base/types.h"

enum class PoolFlag : u16 {
    KeepsUsedList = 0x1,
};

struct xMemPool;
using xMemPoolInitCB = void (*)(xMemPool* pool, void* element);

/// Recycles elements of one size, chained through a pointer inside each. The first buffer is the
/// caller's; more come from the active heap, at whatever level it is then.
struct xMemPool {
    void* freeList = nullptr;
    u16 nextOffset = 0;  ///< Of the link pointer within an element.
    Flags<PoolFlag> flags;
    void* usedList = nullptr;         ///< The latest element handed out comes first.
    xMemPoolInitCB initCB = nullptr;  ///< Called once for each element that joins the pool.
    void* buffer = nullptr;
    u16 size = 0;
    u16 numRealloc = 0;  ///< Elements added when it runs dry.
    u32 total = 0;
};

void xMemPoolSetup(xMemPool* pool, void* buffer, u32 linkOffset, Flags<PoolFlag> flags,
                   xMemPoolInitCB initElement, u32 elementSize, u32 count, u32 growthCount);
void xMemPoolAddElements(xMemPool* pool, void* buffer, u32 count);

/// The element is as it was left, not cleared. Null when the pool is dry and may not grow.
void* xMemPoolAlloc(xMemPool* pool);

/// Null is ignored.
void xMemPoolFree(xMemPool* pool, void* element);
