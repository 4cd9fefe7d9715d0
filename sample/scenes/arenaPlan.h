#pragma once

/// Where things lie in the west arena, B101: an eight-sided ring about the origin, its sides
/// numbered from +Z through +X, side 4 toward -Z with the hazard board behind it.

#include <cmath>

#include "platform/base/vectors.h"

namespace sample::arena {

inline constexpr int sides = 8;
/// The corners' distance from the centre; the sides lie 12 from it.
inline constexpr float cornerRadius = 13.0f;
inline constexpr float ropeHeights[] = {0.9f, 1.5f, 2.1f, 2.7f};

/// Corner i stands between side i - 1 and side i.
inline xVec3 corner(int index) {
    const float degrees = 45.0f * static_cast<float>(index) - 22.5f;
    const float radians = degrees * 3.14159265f / 180.0f;
    return {cornerRadius * std::sin(radians), 0, cornerRadius * std::cos(radians)};
}

/// The yaw in degrees that faces from side i's middle into the ring.
inline float sideInward(int side) {
    return 45.0f * static_cast<float>(side) + 180.0f;
}

inline constexpr xVec3 bossStart = {0, 0, -3};
inline constexpr float bossYaw = 0.0f;
/// The player comes in from the north, through the ropes of side 0.
inline constexpr xVec3 entrance = {0, 0, 20};
inline constexpr xVec3 playerStart = {0, 0, 9};
inline constexpr xVec3 homeGate = {-7, 0, 24};
inline constexpr float homeGateYaw = 160.0f;
/// The far door, across the ring from the way in.
inline constexpr xVec3 farDoor = {0, 0, -24};
inline constexpr float farDoorYaw = 0.0f;
inline constexpr xVec3 hazardBoard = {0, 0, -15};
inline constexpr float scoreboardHeight = 12.0f;
inline constexpr xVec3 presenter = {12, 0, 20};
inline constexpr float presenterYaw = 215.0f;
inline constexpr xVec3 healthPickups[] = {{-9, 0, 5}, {9, 0, 5}, {0, 0, -9}};
/// At the ring's edge, beside the way in.
inline constexpr xVec3 checkpoint = {8, 0, 13};
inline constexpr xVec3 prize = {0, 0, 0};
/// Just outside the ropes beside the arrival.
inline constexpr xVec3 sign = {-2.6f, 0, 12.9f};
inline constexpr float signYaw = 180.0f;
/// Out of sight until the boss places it.
inline constexpr xVec3 headParking = {0, -30, 0};

inline constexpr const char* bossName = "WRESTLER";
inline constexpr const char* prizeName = "ARENA SPATULA";
inline constexpr const char* hitsName = "WRESTLER HITS";
inline constexpr const char* winName = "WEST ARENA WON";
/// The gateway on to the conveyor hall, which opens once the boss is beaten.
inline constexpr const char* farDoorName = "FAR DOOR";
/// The cutscene that opens the fight.
inline constexpr const char* openingName = "CSNMGR_OPENING";

}  // namespace sample::arena
