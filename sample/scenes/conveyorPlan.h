#pragma once

/// Where things lie in the conveyor hall. The floor is level at 0 round a pit in the middle; the
/// walk stands 3 high all round it, with a ramp down from the way in at the south (-Z).

#include "bosses/conveyor/grumboSceneNames.h"
#include "platform/base/vectors.h"

namespace sample::conveyorHall {

inline constexpr const char* bossName = "GRUM BOSS";
inline constexpr const char* prizeName = "B201 SPATULA";
/// The count of wins, which keeps the way home open once the boss is beaten.
inline constexpr const char* winCounterName = "GRUM WON";
/// The cutscene that opens the fight.
inline constexpr const char* openingName = "OPENING";

inline constexpr xVec3 floorHalf = {17, 0, 15};
inline constexpr xVec3 pitHalf = {5, 0, 4};
inline constexpr float pitBed = -1.2f;
inline constexpr xVec3 walkOuter = {35, 0, 33};
inline constexpr xVec3 walkMiddle = {19, 0, 17};
/// Above the goo at its highest.
inline constexpr float walkHeight = 3.0f;
inline constexpr float rampWidth = 4.0f;
inline constexpr float rampLength = 6.0f;
inline constexpr xVec3 rampFoot = {0, 0, -floorHalf.z + rampLength / 2};

inline constexpr xVec3 entry = {0, walkHeight, -17};
/// Where each round after the first puts the player: the middle of the west walk, facing east.
inline constexpr xVec3 safeGround = {-walkMiddle.x, walkHeight, 0};
inline constexpr float safeGroundYaw = 90.0f;

/// The spin turns back at these half-sizes.
inline constexpr xVec3 arenaExtent = {15, 0, 13};
inline constexpr xVec3 bossHome = {0, 0, 5.5f};
inline constexpr float bossYaw = 180.0f;
inline constexpr xVec3 fudgePos = {0, 0, 10};

struct Belt {
    const char* name;
    xVec2 centre;  ///< x and z.
    float yaw;
    float length;
};

inline constexpr float beltTop = 0.15f;
inline constexpr float beltSpeed = 2.0f;

inline constexpr Belt belts[] = {
    {grumboObject::belts[0], {-10, 0}, 0, 14},   {grumboObject::belts[1], {10, 0}, 180, 14},
    {grumboObject::belts[2], {0, 7.5f}, 90, 10}, {grumboObject::belts[3], {6, -8}, 270, 7},
    {grumboObject::belts[4], {-6, -8}, 90, 7},   {grumboObject::belts[5], {-14.5f, 0}, 180, 10},
    {grumboObject::belts[6], {14.5f, 0}, 0, 10},
};

/// Within a jump and a lasso's reach of the walk.
inline constexpr xVec3 hooks[] = {
    {-13, 8, -7}, {-13, 8, 7}, {13, 8, -7},  {13, 8, 7},
    {-7, 8, 12},  {7, 8, 12},  {-7, 8, -12}, {7, 8, -12},
};

/// A hook's boxes: how far in toward the middle and across from under it, and at what height they
/// come to rest. The last is a step above the goo, by the walk.
struct BoxPlace {
    float inward;
    float across;
    float height;
};

inline constexpr BoxPlace hookBoxes[] = {{0, 0, 0.5f}, {1.8f, 1.2f, 1.5f}, {-1.8f, 0, 3.2f}};
/// How wide the hooks' boxes are: wide enough that a hero on the keys who hops home across them,
/// late to stop, mostly still comes down on them, and no wider than the 1.91 between the middles
/// of a hook's two lower boxes, which float side by side once the goo lifts them. The box that
/// comes down behind the sitting boss is wider still, so that a hero who comes down on it from a
/// hook by the copter, late to let go of the stick, still finds it under him, and has room to walk
/// up to the boss's back.
inline constexpr float hookBoxWidth = 1.9f;
inline constexpr float backBoxWidth = 2.4f;

inline constexpr xVec3 homeGate = {-10, walkHeight, 17.6f};
/// On the walk beside the entry.
inline constexpr xVec3 sign = {-4.0f, walkHeight, -17.6f};
inline constexpr float signYaw = 200.0f;
inline constexpr float homeGateYaw = 180.0f;

}  // namespace sample::conveyorHall
