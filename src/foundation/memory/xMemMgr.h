#pragma once

/// The game heap: a stack with twelve levels. A scene pushes a level before it loads and pops it
/// when it ends, which frees all it took at once. Nothing is freed singly and no destructor runs.

#include <new>
#include <span>

#include "platform/base/types.h"

inline constexpr u32 gameHeapSize = 32 << 20;
inline constexpr s32 memoryLevelCount = 12;

/// Heap 0 grows upward and serves everything. Heaps 1 and 2 grow down from the top of the same
/// block, and nothing keeps them from meeting it.
extern u32 gActiveHeap;

void xMemInit();
void xMemExit();

/// Zeroed memory at the current level, aligned to 16 bytes or to `alignment` if that is more.
/// Size 0 gives a marker that must not be used. A full heap stops the program.
void* xMemAlloc(u32 heap, std::size_t size, s32 alignment = 0);

/// The same, but a full heap gives null.
void* xMemTryAlloc(u32 heap, std::size_t size, s32 alignment = 0);

/// Extends the heap's latest block by zeroed bytes, aligned to 8 and rounded up to a multiple of 8.
void* xMemGrowAlloc(u32 heap, std::size_t size);

/// Opens a level and returns the one to pop back to.
s32 xMemPushBase(u32 heap = gActiveHeap);

/// Frees everything above `level`, which counts down from the current one when it is negative.
/// Returns the new current level.
s32 xMemPopBase(u32 heap, s32 level);
s32 xMemPopBase(s32 level);

s32 xMemGetBase(u32 heap = gActiveHeap);

/// Called after every push and pop.
void xMemRegisterBaseNotifyFunc(void (*notify)());

/// Memory outside the heaps and their levels, from the graphics kit's allocator. It is not zeroed;
/// null when there is no room.
void* xMemPushTemp(std::size_t size);
void xMemPopTemp(void* block);

/// A new object in the active heap.
template <class T, class... Arguments>
T* xMemNew(Arguments&&... arguments) {
    void* memory = xMemAlloc(gActiveHeap, sizeof(T), alignof(T));
    return new (memory) T(static_cast<Arguments&&>(arguments)...);
}

/// `count` new objects in the active heap; null for none.
template <class T>
T* xMemNewArray(std::size_t count) {
    if (count == 0) {
        return nullptr;
    }
    const std::size_t size = count <= gameHeapSize ? count * sizeof(T) : SIZE_MAX;
    T* items = static_cast<T*>(xMemAlloc(gActiveHeap, size, alignof(T)));
    for (std::size_t i = 0; i < count; ++i) {
        new (items + i) T();
    }
    return items;
}

template <class T>
std::span<T> xMemNewSpan(std::size_t count) {
    return {xMemNewArray<T>(count), count};
}
