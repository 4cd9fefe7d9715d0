#pragma once

/// Randomness that comes out the same on every build.

#include "platform/base/vectors.h"

namespace authoring {

constexpr u32 scramble(u32 value) {
    value = (value ^ value >> 16) * 0x7FEB352Du;
    value = (value ^ value >> 15) * 0x846CA68Bu;
    return value ^ value >> 16;
}

/// A sequence of random numbers. Draw them in separate statements or inside braces: the order of a
/// call's arguments is up to the compiler.
class Dice {
public:
    explicit constexpr Dice(u32 seed) : state_(scramble(seed + 1)) {}

    constexpr float between(float low, float high) {
        state_ += 0x9E3779B9u;
        return low + (high - low) * static_cast<float>(scramble(state_) >> 8) / (1 << 24);
    }
    constexpr xVec3 inCube(float reach) {
        return {between(-reach, reach), between(-reach, reach), between(-reach, reach)};
    }

private:
    u32 state_;
};

/// Smooth noise from 0 to 1 that repeats with every whole u and v, with `cells` bumps across.
float noise(float u, float v, int cells, u32 seed = 0);

/// The same with finer and fainter layers on top.
float clouds(float u, float v, int cells, u32 seed = 0);

/// Where a point lies in a repeating pattern of irregular cells, such as paving stones.
struct Cell {
    float toEdge;  ///< 0 on a border, about 0.5 in the middle.
    float shade;   ///< From 0 to 1, one value for the whole cell.
};
Cell cellAt(float u, float v, int cells, u32 seed = 0);

/// 0 up to `from`, 1 from `to` on, and an S-curve in between. `to` may be the smaller.
float smoothStep(float from, float to, float value);

}  // namespace authoring
