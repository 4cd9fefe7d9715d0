#pragma once

#include <string>

/// What the wrestler finds in its arena by name: the boards and rope that the fight swaps, its
/// thrown head, the light rigs, their shrapnel and the textures of its effects.
namespace tewlaObject {

inline constexpr const char* scoreboard = "SO_SCOREBOARD";
inline constexpr const char* bustedScoreboard = "SCOREBOARD_BUSTED";
inline constexpr const char* hazardScoreboard = "SCOREBOARD_HAZARD";
inline constexpr const char* damagedLowRope = "ROPE_4_LO_DAMAGED";
/// The jaw track that moves the ring's speakers to its music.
inline constexpr const char* musicJaw = "CorvelOrlathon 44";
/// The markers of the light rigs' lasers, "00" and up in place of the last two digits.
inline constexpr char laserMarkerPattern[] = "LASER_MK_00";

/// The four ropes of each side, counted from the floor, and the low rope below them.
inline std::string ropeName(int side, int rope) {
    return "ROPE_" + std::to_string(side) + "_" + std::to_string(rope);
}
inline std::string lowRopeName(int side) {
    return "ROPE_" + std::to_string(side) + "_LO";
}
inline constexpr const char* headBoulder = "TEWLA_HEAD_BOULDER";

inline constexpr const char* lightRig01 = "SO_LIGHTRIG01";
inline constexpr const char* lightRig010 = "SO_LIGHTRIG010";
inline constexpr const char* lightRig0100 = "SO_LIGHTRIG0100";
inline constexpr const char* lightRig01000 = "SO_LIGHTRIG01000";

inline constexpr const char* scoreboardShrapnel = "orlath_scoreboard_shrapnel";
inline constexpr const char* bustedScoreboardShrapnel = "orlath_scoreboard_secondary_shrapnel";
inline constexpr const char* hazardScoreboardShrapnel = "orlath_scoreboard_tertiary_shrapnel";
inline constexpr const char* lightRigShrapnel = "orlath_scaffolding_shrapnel";

inline constexpr const char* laserTexture = "lightning";
inline constexpr const char* footTargetTexture = "target_foot";

}  // namespace tewlaObject
