#pragma once

/// Where things lie in the works. From the entrance hall at the south, one yard after another runs
/// north (+Z) along the middle of the works, each fenced in and shut at its north end by a gate
/// that sinks once its robots are beaten. A robot's home is the middle of its yard.

#include "platform/base/vectors.h"

namespace sample::works {

/// Where the player arrives, facing north.
inline constexpr xVec3 arrival = {0, 0, -4};

/// The hall's north wall, in whose gap the first yard begins.
inline constexpr float hallEnd = 8.0f;
inline constexpr float yardDepth = 22.0f;
inline constexpr float yardHalfWidth = 10.5f;  ///< To the inside of its fences.
inline constexpr float gapHalfWidth = 2.5f;    ///< Of the way in and out of a yard.
inline constexpr float yardArena = 9.0f;

/// Numbered from 1.
constexpr xVec3 yardCentre(int number) {
    return {0, 0, hallEnd + yardDepth * (number - 0.5f)};
}

/// The middle of its gate, in its north fence.
constexpr xVec3 yardExit(int number) {
    return {0, 0, hallEnd + yardDepth * number};
}

/// The low wall in the BzzTs' yard, across it, which stops their rays.
inline constexpr xVec3 cover = yardCentre(3) + xVec3{0, 0, -3};
inline constexpr float coverHalfLength = 2.0f;

/// The yards that are built.
inline constexpr int yardCount = 7;

/// The golden spatula lies a little beyond the last yard.
inline constexpr xVec3 prize = yardExit(yardCount) + xVec3{0, 0, 6};

}  // namespace sample::works
