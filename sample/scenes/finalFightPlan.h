#pragma once

/// Where things are in the final fight's arena, for the scene and for the way through it.

#include "foundation/math/xVec3.h"
#include "sample/characters/finalRobot.h"

namespace sample::finalFight {

inline constexpr const char* robotName = "FINAL ROBOT";
inline constexpr const char* villainName = "FINAL VILLAIN";
inline constexpr const char* nodeCounterName = "QZ NODES";

/// The robot's home, in the middle of the round floor, whose edge is `floorRadius` away.
inline constexpr xVec3 home = {0, 0, 0};
inline constexpr float floorRadius = 31.0f;

/// The arrival ledge: a pier at the ring's height that runs out from the platform on the robot's
/// -Z side toward the pit's edge, from where the whole ring and the air above it are in view.
inline constexpr int ledgePlatform = 8;
inline constexpr float ledgeHalfWidth = 2.5f;
inline constexpr float ledgeInner = 12.75f;
inline constexpr float ledgeOuter = 24.0f;
/// A step above the platforms, so that the hero steps down onto the ring and up off it.
inline constexpr float ledgeTop = flipperTop + 0.12f;
inline constexpr xVec3 arrival = {0, ledgeTop, -15.6f};

/// A low wall runs round the pier from its outer end to here, open at the ramp; the pier is open
/// beyond it, toward the way home.
inline constexpr float parapetInner = -18.0f;

/// The ramp from the floor up to the side of the pier's outer end, rising toward -X.
inline constexpr float rampHalfWidth = 2.0f;
inline constexpr float rampLength = 13.0f;
inline constexpr float rampZ = -ledgeOuter + rampHalfWidth + 0.5f;
inline constexpr xVec3 rampFoot = {ledgeHalfWidth + rampLength, 0, rampZ};
/// Out on the pier, where the villain's close ring is well in front and little above.
inline constexpr xVec3 pierEnd = {0, flipperTop, rampZ};

/// Underwear on the floor, well clear of the robot's feet.
inline constexpr xVec3 healthPickups[] = {{17, 0, 10}, {-17, 0, 10}, {0, 0, 21}};
/// And one on the pier, clear of the ways across it, for one who keeps off the floor.
inline constexpr xVec3 pierPickup = {1.6f, ledgeTop, -16.6f};
inline constexpr const char* pierPickupName = "HEALTH_PIER";

inline constexpr xVec3 presenterAt = {-8.0f, 0, -24.0f};

/// The sign at the pier's inner corner, beside the arrival, clear of the way onto the ring.
inline constexpr xVec3 sign = {-ledgeHalfWidth + 0.35f, ledgeTop, -ledgeInner - 0.6f};
inline constexpr float signYaw = 170.0f;

/// The prize, on the pier, which shows when the robot falls; taking it rolls the credits.
inline constexpr xVec3 prize = {0, ledgeTop, -19.0f};
inline constexpr const char* prizeName = "FINAL SPATULA";
/// The cutscene that opens the fight.
inline constexpr const char* openingName = "B3 OPENING";

/// The way home, on the floor by the pit's edge between two lamps, facing the robot.
inline constexpr xVec3 homeGate = {-18.4f, 0, -18.4f};
inline constexpr float homeGateYaw = 45.0f;

}  // namespace sample::finalFight
