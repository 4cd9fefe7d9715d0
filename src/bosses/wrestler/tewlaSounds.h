/*
 * Names the wrestler's samples as plain strings that playSound hashes when it plays them, so a
 * misspelt name still compiles and just looks up a different hash.
 */
#pragma once

/// The wrestler's sounds, by the names under which the sample records them.
namespace tewlaSound {

inline constexpr const char* b101Ring1 = "B101_ring1";
inline constexpr const char* b101Ring2 = "B101_ring2";
inline constexpr const char* b101Ring4 = "B101_ring4";
inline constexpr const char* b101WlButt = "B101_WL_butt";
inline constexpr const char* b101WlChop = "B101_WL_chop";
inline constexpr const char* b101WlDamage3 = "B101_WL_damage3";
inline constexpr const char* b101WlDrop = "B101_WL_drop";
inline constexpr const char* b101WlFeetLoop = "B101_WL_feet_loop";
inline constexpr const char* b101WlHeadback = "B101_WL_headback";
inline constexpr const char* b101WlHeadoff1 = "B101_WL_headoff1";
inline constexpr const char* b101WlHitring = "B101_WL_hitring";
inline constexpr const char* b101WlJump = "B101_WL_jump";
// footfall picks between these two by a random bit, so the steps don't all sound alike.
inline constexpr const char* b101WlStep1 = "B101_WL_step1";
inline constexpr const char* b101WlStep2 = "B101_WL_step2";
inline constexpr const char* b101WlTaunt = "B101_WL_taunt";

}  // namespace tewlaSound
