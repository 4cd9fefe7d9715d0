#pragma once

/// Where the records of tables and files come from. Private to the animation code.

#include <memory>

#include "foundation/memory/xMemMgr.h"
#include "render/anim/xAnimTable.h"

/// `count` records in the current memory level, followed by `extraBytes` of zeros.
template <class Record>
Record* xAnimAllocate(std::size_t count = 1, std::size_t extraBytes = 0) {
    const std::size_t size = count * sizeof(Record) + extraBytes;
    void* const memory =
        gxAnimUseGrowAlloc ? xMemGrowAlloc(gActiveHeap, size) : xMemAlloc(gActiveHeap, size, 0);
    std::uninitialized_value_construct_n(static_cast<Record*>(memory), count);
    return static_cast<Record*>(memory);
}
