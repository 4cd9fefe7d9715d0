#pragma once

#include "effects/containers/TempArray.h"
#include "effects/tanks/zParPTank.h"

struct BubbleStart {
    xVec3 pos;
    xVec3 vel;
};

/// Bubbles on their way to a tank, in one block of temporary memory. Without room for that, there
/// are none.
class BubbleBatch {
public:
    /// `startOf(index)` gives each one's `BubbleStart`.
    template <class StartOf>
    BubbleBatch(u32 count, StartOf startOf)
        : block_(std::size_t{2} * count), count_(block_.empty() ? 0 : count) {
        for (u32 i = 0; i < count_; ++i) {
            const BubbleStart start = startOf(i);
            block_[i] = start.pos;
            block_[count_ + i] = start.vel;
        }
    }

    void release(float size = 1.0f) const {
        if (count_ > 0) {
            zParPTankSpawnBubbles(block_.data(), &block_[count_], count_, size);
        }
    }

    void releaseInMenu() const {
        if (count_ > 0) {
            zParPTankSpawnMenuBubbles(block_.data(), &block_[count_], count_);
        }
    }

private:
    TempArray<xVec3> block_;  ///< The positions, then the velocities.
    u32 count_;
};
