/*
 * Keeps elements of equal size on singly linked lists whose link lies inside the element. One link
 * field serves both the free list and the optional used list, so an element can be on only one of
 * them, and its old link must be read before it is written again. Both lists are filled at the
 * head, so the element freed last is handed out first.
 */
#include "foundation/memory/xMemPool.h"

#include <cstring>

#include "foundation/memory/xMemMgr.h"

namespace {

// The owner declares the link as a pointer to its own type, so it is reached as bytes here.

void* nextOf(const xMemPool& pool, const void* element) {
    void* next = nullptr;
    std::memcpy(&next, static_cast<const u8*>(element) + pool.nextOffset, sizeof next);
    return next;
}

void link(const xMemPool& pool, void* element, void* next) {
    std::memcpy(static_cast<u8*>(element) + pool.nextOffset, &next, sizeof next);
}

// Needs a walk to the element's predecessor unless it is the head. If the element is not found,
// the list stays unchanged.
void unlinkFromUsedList(xMemPool& pool, void* element) {
    if (pool.usedList == element) {
        pool.usedList = nextOf(pool, element);
        return;
    }
    for (void* used = pool.usedList; used; used = nextOf(pool, used)) {
        if (nextOf(pool, used) == element) {
            link(pool, used, nextOf(pool, element));
            return;
        }
    }
}

}  // namespace

// The link offset, element size and growth count are stored in 16 bits, so each must be below
// 65536.
void xMemPoolSetup(xMemPool* pool, void* buffer, u32 linkOffset, Flags<PoolFlag> flags,
                   xMemPoolInitCB initElement, u32 elementSize, u32 count, u32 growthCount) {
    *pool = {
        .nextOffset = static_cast<u16>(linkOffset),
        .flags = flags,
        .initCB = initElement,
        .buffer = buffer,
        .size = static_cast<u16>(elementSize),
        .numRealloc = static_cast<u16>(growthCount),
    };
    xMemPoolAddElements(pool, buffer, count);
}

void xMemPoolAddElements(xMemPool* pool, void* buffer, u32 count) {
    // Without this, `buffer` would become the head of the free list and the elements already there
    // would be lost.
    if (count == 0) {
        return;
    }
    u8* element = static_cast<u8*>(buffer);
    for (u32 left = count; left > 0; --left, element += pool->size) {
        // Three elements of 16 bytes link 0 to 16, 16 to 32 and 32 to the old free list. The
        // callback runs afterwards and must leave the link alone.
        link(*pool, element, left > 1 ? element + pool->size : pool->freeList);
        if (pool->initCB) {
            pool->initCB(pool, element);
        }
    }
    pool->freeList = buffer;
    pool->total += count;
}

void* xMemPoolAlloc(xMemPool* pool) {
    if (!pool->freeList) {
        if (pool->numRealloc == 0) {
            return nullptr;
        }
        void* buffer = xMemAlloc(gActiveHeap, std::size_t{pool->numRealloc} * pool->size);
        xMemPoolAddElements(pool, buffer, pool->numRealloc);
    }

    void* element = pool->freeList;
    pool->freeList = nextOf(*pool, element);
    if (pool->flags.has(PoolFlag::KeepsUsedList)) {
        link(*pool, element, pool->usedList);
        pool->usedList = element;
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
    link(*pool, element, pool->freeList);
    pool->freeList = element;
}
