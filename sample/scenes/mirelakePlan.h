/*
 * Holds the text of each name in one place, so that the code that names an object and the code
 * that looks it up can't drift apart. Single objects have constants, which `inline` lets many
 * source files include without clashing definitions; numbered ones have functions that join a stem
 * and a number at run time. The constants are pointers, so `==` between two of them compares
 * addresses, not letters.
 */
#pragma once

/// The objects of Mirelake that its route and tests find by name.

#include <string>

namespace sample::mirelake {

inline constexpr const char* bathhouseDoorName = "BATHHOUSE DOOR";
inline constexpr const char* cageName = "CAGE";
inline constexpr const char* cagedSpatulaName = "CAGED SPATULA";
inline constexpr const char* chuteName = "CHUTE";
inline constexpr const char* coilName = "COIL";
// Mossgate's plan has a `crateName` with the same text; the namespaces keep the two apart.
inline constexpr const char* crateName = "CRATE";
inline constexpr const char* dreamGateName = "DREAM GATE";
inline constexpr const char* farGateName = "FAR GATE";
inline constexpr const char* farSpatulaName = "FAR SPATULA";
inline constexpr const char* ferryName = "FERRY";
inline constexpr const char* frostberryName = "FROSTBERRY";
inline constexpr const char* greenGourdName = "GREEN GOURD";
inline constexpr const char* hoverRaftName = "HOVER RAFT";
inline constexpr const char* isletSockName = "ISLET SOCK";
inline constexpr const char* jettySplashName = "JETTY SPLASH";
inline constexpr const char* lakeName = "LAKE";
inline constexpr const char* lakeSurfaceName = "LAKE SURFACE";
inline constexpr const char* lilyName = "LILY";
inline constexpr const char* logName = "LOG";
// Holds the whole of `coilName`'s text, so a search by part of a name would match both.
inline constexpr const char* otherCoilName = "OTHER COIL";
inline constexpr const char* pipName = "PIP";
inline constexpr const char* raftName = "RAFT";
inline constexpr const char* redGourdName = "RED GOURD";
inline constexpr const char* rewardName = "REWARD";
inline constexpr const char* runeStoneName = "RUNE STONE";
inline constexpr const char* seesawName = "SEESAW";
inline constexpr const char* seesawGourdName = "SEESAW GOURD";
inline constexpr const char* slamButtonName = "SLAM BUTTON";
inline constexpr const char* strayBeeName = "STRAY BEE";
inline constexpr const char* strayBeeEastName = "STRAY BEE EAST";
inline constexpr const char* stumpSockName = "STUMP SOCK";
inline constexpr const char* targetGourdName = "TARGET GOURD";
inline constexpr const char* targetName = "TARGET";
inline constexpr const char* topGourdName = "TOP GOURD";
inline constexpr const char* yardCrateName = "YARD CRATE";
inline constexpr const char* yardRockName = "YARD ROCK";
inline constexpr const char* yardStumpName = "YARD STUMP";

/// The balloons about the lake, numbered from 0.
inline std::string balloonName(int index) {
    // The number is written plain, without padding or a range check: 0 gives "BALLOON 0".
    return "BALLOON " + std::to_string(index);
}

/// The rubble in the yard by the roofless house, by its shape.
inline std::string roofRubbleName(int shape) {
    // The stem ends in a space, so shape 2 gives "ROOF RUBBLE 2".
    return "ROOF RUBBLE " + std::to_string(shape);
}

}  // namespace sample::mirelake
