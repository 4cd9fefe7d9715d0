/*
 * Hands out blocks by number from a circular, doubly linked list of free ones. A block keeps its
 * storage when it is freed or cleared, so after `init` the heap is asked at most once for each
 * block.
 */
#include "effects/containers/tier_queue.h"

#include <algorithm>
#include <bit>

#include "foundation/memory/xMemMgr.h"

void tier_queue_allocator::init(u32 unitSize, u32 blockSize, u32 blockCount) {
    // Rounded up to a multiple of 4: 10 becomes 12.
    unitSize_ = (unitSize + 3) / 4 * 4;
    blockSizeShift_ = std::countr_zero(std::bit_floor(blockSize));
    blockCount_ = std::min(std::bit_floor(blockCount), maxBlocks);
    blocks_ = xMemNewArray<Block>(blockCount_);
    clear();
}

void tier_queue_allocator::clear() {
    freeHead_ = 0;
    for (u32 i = 0; i < blockCount_; ++i) {
        blocks_[i].prev = static_cast<u8>((i + blockCount_ - 1) % blockCount_);
        blocks_[i].next = static_cast<u8>((i + 1) % blockCount_);
    }
}

// Needs `full()` to be false: the last free block is its own neighbour and would stay the head.
u8 tier_queue_allocator::alloc_block() {
    const u8 taken = freeHead_;
    Block& block = blocks_[taken];
    freeHead_ = block.next;
    blocks_[block.prev].next = block.next;
    blocks_[block.next].prev = block.prev;
    if (!block.storage) {
        block.storage = alloc_block_data();
    }
    return taken;
}

void tier_queue_allocator::free_block(u8 block) {
    Block& freed = blocks_[block];
    freed.next = freeHead_;
    freed.prev = blocks_[freeHead_].prev;
    blocks_[freed.prev].next = block;
    blocks_[freed.next].prev = block;
    freeHead_ = block;
}

void* tier_queue_allocator::alloc_block_data() const {
    return xMemAlloc(gActiveHeap, std::size_t{block_size()} * unitSize_);
}
