#pragma once

/// The objects of Stingmeadow that its route and tests find by name.

namespace sample::stingmeadow {

inline constexpr const char* alarmName = "ALARM";
inline constexpr const char* archLanternName = "ARCH LANTERN";
inline constexpr const char* antidoteName = "ANTIDOTE";
inline constexpr const char* ballName = "BALL";
inline constexpr const char* bashTargetName = "BASH TARGET";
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
