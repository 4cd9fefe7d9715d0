#pragma once

#include <bit>

#include "foundation/memory/xMemMgr.h"

/// A ring of fixed capacity in the active heap. Elements enter at the front and leave at the back,
/// so a walk runs from the newest to the oldest.
template <class T>
class static_queue {
public:
    struct iterator {
        u32 slot;
        const static_queue* owner;

        T& operator*() const { return owner->storage_[slot]; }
        T* operator->() const { return &**this; }
        iterator& operator++() { return *this += 1; }
        iterator& operator+=(u32 steps) {
            slot = owner->mod_max_size(slot + steps);
            return *this;
        }
        bool operator==(const iterator&) const = default;
    };

    /// Room for the largest 2^k - 1 elements that is no more than `wanted`.
    void init(u32 wanted) {
        const u32 capacity = std::bit_floor(wanted + 1);
        mask_ = capacity - 1;
        storage_ = xMemNewArray<T>(capacity);
        clear();
    }

    void clear() { first_ = size_ = 0; }

    u32 size() const { return size_; }
    u32 max_size() const { return mask_; }
    u32 mod_max_size(u32 index) const { return index & mask_; }
    bool empty() const { return size_ == 0; }
    bool full() const { return size_ == max_size(); }

    T& front() const { return *begin(); }
    T& back() const { return storage_[mod_max_size(first_ + size_ - 1)]; }
    iterator begin() const { return {first_, this}; }
    iterator end() const { return {mod_max_size(first_ + size_), this}; }

    T& push_front() {
        ++size_;
        first_ = mod_max_size(first_ - 1);
        return front();
    }

    void pop_back() { --size_; }

    /// A fresh front element, at the cost of the oldest one when the queue is full. Null only for
    /// a queue that has no room at all.
    T* pushFrontEvicting() {
        if (max_size() == 0) {
            return nullptr;
        }
        if (full()) {
            pop_back();
        }
        return &(push_front() = T{});
    }

    /// `to` must be `end()`.
    void erase(iterator from, iterator to) { size_ -= mod_max_size(to.slot - from.slot); }

private:
    u32 first_ = 0;
    u32 size_ = 0;
    u32 mask_ = 0;
    T* storage_ = nullptr;
};
