#pragma once

/// Queues that grow and shrink a block at a time, out of one shared pool.

#include <array>

#include "platform/base/types.h"

/// The pool. A block's storage is taken from the active heap when it is first handed out.
class tier_queue_allocator {
public:
    static constexpr u32 maxBlocks = 256;

    /// The block size (in elements) and the block count go down to powers of two.
    void init(u32 unitSize, u32 blockSize, u32 blockCount);

    /// Makes every block free.
    void clear();

    /// The block freed last is handed out first.
    u8 alloc_block();
    void free_block(u8 block);

    /// The last free block is never handed out.
    bool full() const { return blocks_[freeHead_].next == freeHead_; }

    u32 block_size() const { return 1u << blockSizeShift_; }
    u32 block_size_shift() const { return blockSizeShift_; }
    u32 mod_block_size(u32 index) const { return index & (block_size() - 1); }
    void* get_block(u8 block) const { return blocks_[block].storage; }

private:
    /// Free blocks form a ring.
    struct Block {
        u8 prev = 0;
        u8 next = 0;
        void* storage = nullptr;
    };

    void* alloc_block_data() const;

    Block* blocks_ = nullptr;
    u32 unitSize_ = 0;
    u32 blockSizeShift_ = 0;
    u32 blockCount_ = 0;
    u8 freeHead_ = 0;
};

/// Elements enter at the front, which is index 0, and leave at the back. Each keeps one global
/// index for as long as it lives.
template <class T>
class tier_queue {
public:
    void init(tier_queue_allocator& allocator) {
        allocator_ = &allocator;
        wrapMask_ = tier_queue_allocator::maxBlocks * allocator.block_size() - 1;
        first_ = size_ = 0;
    }

    u32 size() const { return size_; }
    bool empty() const { return size_ == 0; }

    /// Whether the next front element would need a block, and there is none.
    bool front_full() const { return allocator_->full() && startsBlock(first_); }

    u32 global_index(u32 index) const { return wrap_index(first_ + index); }
    T& operator[](u32 index) const { return get_at(global_index(index)); }
    T& front() const { return (*this)[0]; }
    T& back() const { return (*this)[size_ - 1]; }

    /// The caller then fills `front()`.
    void push_front() {
        const bool needsBlock = startsBlock(first_);
        ++size_;
        first_ = wrap_index(first_ - 1);
        if (needsBlock) {
            blocks_[slotOf(first_)] = allocator_->alloc_block();
        }
    }

    void pop_back() {
        if (size_ <= 1) {
            clear();
            return;
        }
        const u32 removed = global_index(--size_);
        if (startsBlock(removed)) {
            allocator_->free_block(get_block(removed));
        }
    }

    void clear() {
        if (!empty()) {
            const u32 end = wrap_block(slotOf(global_index(size_ - 1)) + 1);
            for (u32 slot = slotOf(first_); slot != end; slot = wrap_block(slot + 1)) {
                allocator_->free_block(blocks_[slot]);
            }
        }
        first_ = size_ = 0;
    }

private:
    u32 wrap_index(u32 index) const { return index & wrapMask_; }
    static u32 wrap_block(u32 slot) { return slot % tier_queue_allocator::maxBlocks; }
    u32 slotOf(u32 global) const { return global >> allocator_->block_size_shift(); }
    bool startsBlock(u32 global) const { return allocator_->mod_block_size(global) == 0; }
    u8 get_block(u32 global) const { return blocks_[slotOf(global)]; }

    T& get_at(u32 global) const {
        T* block = static_cast<T*>(allocator_->get_block(get_block(global)));
        return block[allocator_->mod_block_size(global)];
    }

    u32 first_ = 0;
    u32 size_ = 0;
    u32 wrapMask_ = 0;
    tier_queue_allocator* allocator_ = nullptr;
    std::array<u8, tier_queue_allocator::maxBlocks> blocks_ = {};
};
