#pragma once

#include <array>
#include <span>

#include "effects/containers/TempArray.h"
#include "effects/tanks/zParPTank.h"

struct BubbleStart {
    xVec3 pos;
    xVec3 vel;
};

/// Bubbles on their way to a tank, in one block: in the batch itself for a few, as trails spawn a
/// few every frame, and in temporary memory for more. Without room for that, there are none.
class BubbleBatch {
public:
    /// `startOf(index)` gives each one's `BubbleStart`.
    template <class StartOf>
    BubbleBatch(u32 count, StartOf startOf)
        : spilled_(count > mostInPlace ? std::size_t{2} * count : 0),
          block_(count > mostInPlace ? std::span<xVec3>(spilled_)
                                     : std::span(inPlace_).first(std::size_t{2} * count)),
          count_(block_.empty() ? 0 : count) {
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
    static constexpr u32 mostInPlace = 16;

    std::array<xVec3, 2 * mostInPlace> inPlace_;
    TempArray<xVec3> spilled_;
    std::span<xVec3> block_;  ///< The positions, then the velocities.
    u32 count_;
};
