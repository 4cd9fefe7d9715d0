#pragma once

/// Where things lie in the Bathhouse. The player comes in by the door in the south wall (-Z) and
/// faces north, toward the round shower cubicle where the jellyfish hovers; the tub stands in the
/// north-west corner.

#include "platform/base/vectors.h"

namespace sample::bathhouse {

inline constexpr const char* bossName = "MEDUSOR";
inline constexpr const char* prizeName = "BATHHOUSE SPATULA";
inline constexpr const char* livesName = "BATHHOUSE LIVES";
inline constexpr const char* thresholdName = "CUBICLE THRESHOLD";
/// The whole of the cubicle within its curtain, which is drawn sheer and can be walked through
/// anywhere: one who comes in through it rather than by the gap starts the fight all the same.
inline constexpr const char* withinTheCurtainName = "WITHIN THE CURTAIN";
inline constexpr const char* wayHomeName = "TO MIRELAKE";
/// The view from above before the way home's feet, which holds once the boss is beaten.
inline constexpr const char* beforeTheWayHomeView = "BEFORE THE WAY HOME VIEW";

inline constexpr xVec3 start = {0, 0, -6.5f};
inline constexpr xVec3 home = {0, 0, 4};  ///< The boss's, on the cubicle's floor.
inline constexpr float cubicleRadius = 5.0f;
/// The gap in the curtain, at the south of the cubicle.
inline constexpr xVec3 threshold = {home.x, 0, home.z - cubicleRadius};
/// The gateway home stands in front of the bench that runs across the shut door.
inline constexpr xVec3 wayHome = {0, 0, -12.5f};

/// The hall's inner walls.
inline constexpr float halfWidth = 16.0f;
inline constexpr float halfDepth = 17.0f;

/// The boss's six children: the first three come out after its first lost life.
inline constexpr int broodSize = 6;

}  // namespace sample::bathhouse
