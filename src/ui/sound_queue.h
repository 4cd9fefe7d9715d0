#pragma once

#include <algorithm>
#include <array>

#include "sound/xSnd.h"

/// The handles of the last `Capacity` sounds that one owner started. A sound that leaves the queue
/// is stopped.
template <int Capacity>
class sound_queue {
public:
    /// Gives the new sound's handle.
    u32 play(u32 sound, float volume, float pitch, u32 priority, SoundPlayFlags flags,
             const void* parent, sound_category category) {
        push(xSndPlay(sound, volume, pitch, priority, flags, parent, category, 0.0f));
        return recent(0);
    }

    void push(u32 handle) {
        if (size_ == Capacity) {
            pop();
        }
        handles_[(head_ + size_++) % Capacity] = handle;
    }

    /// Stops the oldest, if there is one.
    void pop() {
        if (size_ > 0) {
            xSndStop(handles_[head_]);
            head_ = (head_ + 1) % Capacity;
            --size_;
        }
    }

    void clear() {
        while (size_ > 0) {
            pop();
        }
    }

    int size() const { return size_; }

    /// 0 is the newest.
    u32 recent(int age) const { return handles_[(head_ + size_ - 1 - age) % Capacity]; }

    /// Whether all, or else any, of the `count` newest still play. A negative count takes all.
    bool playing(int count, bool all) const {
        count = count < 0 ? size_ : std::min(count, size_);
        for (int age = 0; age < count; ++age) {
            if (xSndIsPlayingByHandle(recent(age)) != all) {
                return !all;
            }
        }
        return all;
    }

private:
    std::array<u32, Capacity> handles_{};
    int head_ = 0;
    int size_ = 0;
};
