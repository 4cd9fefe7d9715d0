#pragma once

/// Where things are in the Cellar, for the scene and for the way through it.

#include <string>

#include "foundation/math/xVec3.h"
#include "sample/pieces/signBoards.h"

namespace sample::cellar {

inline constexpr const char* prawnName = "PRAWN";
inline constexpr const char* prizeName = "CELLAR SPATULA";

/// The prawn stands in the middle of its floor, facing the stair at the south.
inline constexpr xVec3 middle = {0, 0, 0};
inline constexpr float halfWidth = 18.0f;
inline constexpr float southWall = -26.0f;
inline constexpr float northWall = 18.0f;

/// The foot of the stair, and the line beyond it that starts the fight.
inline constexpr xVec3 arrival = {0, 0, -22.0f};
inline constexpr float fightLineZ = -17.5f;
/// Where a hero is out of reach of the rings.
inline constexpr xVec3 refuge = {0, 0, -15.5f};
/// The prize appears before the floor, on the stair's side: the prawn, even gone, still keeps
/// whoever comes near at arm's length.
inline constexpr xVec3 prize = {0, 0, -10.5f};

/// The sign beside the stair's foot, which says who beats the prawn and how.
inline constexpr const char* signName = "PRAWN SIGN";
inline constexpr xVec3 sign = {3.2f, 0, -20.0f};
inline constexpr float signYaw = 200.0f;
/// The cellar is seen from near, so its board hangs over the camera, clear of one who stands by it.
inline constexpr SignBoardHeight signBoardHeight = SignBoardHeight::Overhead;

/// The robots' pens, by the north wall.
inline constexpr float penX = 15.0f;
inline constexpr float penZ = 14.5f;
inline constexpr float penArena = 3.0f;

/// The pen of a spawner of the prawn's, the second or the third; its home and its robots' names
/// begin with it.
inline std::string penName(int spawner) {
    return "PEN " + std::to_string(spawner);
}

/// A robot of the pen, counted from 1.
inline std::string penRobotName(int spawner, int robot) {
    return penName(spawner) + " ROBOT " + std::to_string(robot);
}

}  // namespace sample::cellar
