#pragma once

#include "platform/base/types.h"

/// A ring of at most `N` elements that grows at the front and shrinks at the back, so that index 0
/// is the newest. The owner makes room before pushing onto a full one.
template <class T, u32 N>
class fixed_queue {
public:
    struct iterator {
        const fixed_queue* queue = nullptr;
        u32 slot = 0;

        const T& operator*() const { return queue->slots_[slot]; }
        iterator& operator+=(u32 steps) { return *this = {queue, wrap(slot + steps)}; }
        iterator& operator++() { return *this += 1; }
        bool operator==(const iterator&) const = default;
    };

    static constexpr u32 max_size() { return N; }
    u32 size() const { return wrap(tail_ + slotCount - head_); }
    bool empty() const { return head_ == tail_; }
    bool full() const { return size() == N; }

    void clear() { head_ = tail_ = 0; }
    void pop_back() { tail_ = wrap(tail_ + N); }

    void push_front(const T& value) { push_front() = value; }

    /// The new front slot, as the last element to use it left it, for the caller to fill.
    T& push_front() {
        head_ = wrap(head_ + N);
        return slots_[head_];
    }

    T& front() { return slots_[head_]; }
    const T& front() const { return slots_[head_]; }
    /// The oldest.
    T& back() { return slots_[wrap(tail_ + N)]; }
    const T& back() const { return slots_[wrap(tail_ + N)]; }
    T& operator[](u32 index) { return slots_[wrap(head_ + index)]; }
    const T& operator[](u32 index) const { return slots_[wrap(head_ + index)]; }
    iterator begin() const { return {this, head_}; }
    iterator end() const { return {this, tail_}; }

    /// From the newest to the oldest; `visit` may change the elements but not the queue.
    template <class Visit>
    void forEach(Visit&& visit) {
        for (u32 slot = head_; slot != tail_; slot = wrap(slot + 1)) {
            visit(slots_[slot]);
        }
    }

private:
    static constexpr u32 slotCount = N + 1;  // One stays free, to tell full from empty.
    static constexpr u32 wrap(u32 slot) { return slot % slotCount; }

    u32 head_ = 0;
    u32 tail_ = 0;  ///< One past the back.
    T slots_[slotCount] = {};
};
