#pragma once

/// The objects of Stingmeadow that its route and tests find by name.

#include "platform/base/vectors.h"

namespace sample::stingmeadow {

inline constexpr const char* alarmName = "ALARM";
inline constexpr const char* archLanternName = "ARCH LANTERN";
inline constexpr const char* antidoteName = "ANTIDOTE";
inline constexpr const char* ballName = "BALL";
inline constexpr const char* bashTargetName = "BASH TARGET";
/// The sign by the start that tells how to bash; its board faces this way, in degrees.
inline constexpr const char* bashSignName = "BASH SIGN";
inline constexpr xVec3 bashSign = {2.9f, 0, 12.5f};
inline constexpr float bashSignYaw = 200.0f;
inline constexpr const char* bowlTargetName = "BOWL TARGET";
inline constexpr const char* bungeeSockName = "BUNGEE SOCK";
inline constexpr const char* cleftViewName = "CLEFT VIEW";
inline constexpr const char* cleftFloorViewName = "CLEFT FLOOR VIEW";
inline constexpr const char* crownHiveName = "CROWN HIVE";
inline constexpr const char* gateHiveName = "GATE HIVE";
/// The giant flowers that stand on the hills are the props of this name and a number.
inline constexpr const char* giantFlowerStem = "GIANT FLOWER ";
inline constexpr const char* greatHiveName = "GREAT HIVE";
inline constexpr const char* greenHiveName = "GREEN HIVE";
inline constexpr const char* hiveSpatulaName = "HIVE SPATULA";
inline constexpr const char* isleSockName = "ISLE SOCK";
inline constexpr const char* lookoutSpatulaName = "LOOKOUT SPATULA";
inline constexpr const char* mushroomName = "MUSHROOM";
inline constexpr const char* risingCombName = "RISING COMB";
inline constexpr const char* risingCombTopName = "RISING COMB TOP";
inline constexpr const char* skittleName = "SKITTLE";
inline constexpr const char* tourName = "TOUR";

}  // namespace sample::stingmeadow
