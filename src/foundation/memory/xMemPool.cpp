#include "foundation/memory/xMemPool.h"

#include <cstring>

#include "foundation/memory/xMemMgr.h"

namespace {

// The owner declares the link as a pointer to its own type, so it is reached as bytes here.

void* nextOf(const xMemPool& pool, const void* element) {
    void* next = nullptr;
    std::memcpy(&next, static_cast<const u8*>(element) + pool.NextOffset, sizeof next);
    return next;
}

void link(const xMemPool& pool, void* element, void* next) {
    std::memcpy(static_cast<u8*>(element) + pool.NextOffset, &next, sizeof next);
}

void unlinkFromUsedList(xMemPool& pool, void* element) {
    if (pool.UsedList == element) {
        pool.UsedList = nextOf(pool, element);
        return;
    }
    for (void* used = pool.UsedList; used; used = nextOf(pool, used)) {
        if (nextOf(pool, used) == element) {
            link(pool, used, nextOf(pool, element));
            return;
        }
    }
}

}  // namespace

void xMemPoolSetup(xMemPool* pool, void* buffer, u32 linkOffset, Flags<PoolFlag> flags,
                   xMemPoolInitCB initElement, u32 elementSize, u32 count, u32 growthCount) {
    *pool = {
        .NextOffset = static_cast<u16>(linkOffset),
        .flags = flags,
        .InitCB = initElement,
        .Buffer = buffer,
        .Size = static_cast<u16>(elementSize),
        .NumRealloc = static_cast<u16>(growthCount),
    };
    xMemPoolAddElements(pool, buffer, count);
}

void xMemPoolAddElements(xMemPool* pool, void* buffer, u32 count) {
    if (count == 0) {
        return;
    }
    u8* element = static_cast<u8*>(buffer);
    for (u32 left = count; left > 0; --left, element += pool->Size) {
        link(*pool, element, left > 1 ? element + pool->Size : pool->FreeList);
        if (pool->InitCB) {
            pool->InitCB(pool, element);
        }
    }
    pool->FreeList = buffer;
    pool->Total += count;
}

void* xMemPoolAlloc(xMemPool* pool) {
    if (!pool->FreeList) {
        if (pool->NumRealloc == 0) {
            return nullptr;
        }
        void* buffer = xMemAlloc(gActiveHeap, std::size_t{pool->NumRealloc} * pool->Size);
        xMemPoolAddElements(pool, buffer, pool->NumRealloc);
    }

    void* element = pool->FreeList;
    pool->FreeList = nextOf(*pool, element);
    if (pool->flags.has(PoolFlag::KeepsUsedList)) {
        link(*pool, element, pool->UsedList);
        pool->UsedList = element;
    }
    return element;
}

void xMemPoolFree(xMemPool* pool, void* element) {
    if (!element) {
        return;
    }
    if (pool->flags.has(PoolFlag::KeepsUsedList)) {
        unlinkFromUsedList(*pool, element);
    }
    link(*pool, element, pool->FreeList);
    pool->FreeList = element;
}
