/*
 * Fixes the spelling of sound names as compile-time strings, so that code in several places can
 * name a sound without repeating its text. The constants are inline, so every source file that
 * includes them shares the same ones and none has to define them. Nothing runs here and no state
 * is kept. A mistyped identifier stops the build, but a wrong character inside the quotes compiles
 * and simply names a different sound.
 */
#pragma once

/// The heroes' sounds, from their sound tables and their footsteps, that others spell too: the
/// cheats, the sample's recordings and the checks that listen for them.
namespace playerSound {

// These are pointers to characters, so == against another string compares addresses; compare the
// text or its hash instead. The list is sorted by identifier, ignoring case.
inline constexpr const char* busAll = "Bus_all";
inline constexpr const char* busWhistle = "Bus_whistle";
inline constexpr const char* ffruitCrackle = "Ffruit_crackle";
inline constexpr const char* genericLand = "generic_land";
inline constexpr const char* grumBelly = "Grum_belly";
inline constexpr const char* grumJumpDub = "Grum_jump_dub";
inline constexpr const char* grumJumpSngl = "Grum_jump_sngl";
inline constexpr const char* grumLift3B = "Grum_lift3B";
// Differs from the next name in the last character alone, so a swapped pair compiles unnoticed.
inline constexpr const char* grumRunRockDryL = "Grum_run_rock_dryL";
inline constexpr const char* grumRunRockDryR = "Grum_run_rock_dryR";
inline constexpr const char* grumSlideLoop = "Grum_slide_loop";
inline constexpr const char* grumSmashBelly = "Grum_smash_belly";
inline constexpr const char* grumThrow = "Grum_throw";
inline constexpr const char* gsgPickup = "GSG_pickup";
// The text is all lower case with qz at the end, so a search for the prefix QZ_ misses it.
inline constexpr const char* gspatulaQz = "gspatula_qz";
inline constexpr const char* qzBounceHit1 = "QZ_bounce_hit1";
inline constexpr const char* qzBounceHit2 = "QZ_bounce_hit2";
inline constexpr const char* qzBounceStart = "QZ_bounce_start";
inline constexpr const char* qzBowlRelease = "QZ_bowl_release";
inline constexpr const char* qzBowlWindupLoop = "QZ_bowl_windup_loop";
// Capital B here, though the bungee names below have a small one.
inline constexpr const char* qzBubbleWand = "QZ_Bubble_wand";
inline constexpr const char* qzBungee1 = "QZ_bungee1";
inline constexpr const char* qzBungee2 = "QZ_bungee2";
inline constexpr const char* qzCruiseHit = "QZ_cruise_hit";
inline constexpr const char* qzCruiseNavLoop = "QZ_cruise_nav_loop";
inline constexpr const char* qzCruiseStart = "QZ_cruise_start";
inline constexpr const char* qzDeath = "QZ_Death";
inline constexpr const char* qzg01016 = "QZG01016";
// The text has an underscore before its last letter, which the identifier drops.
inline constexpr const char* qzg01017A = "QZG01017_a";
inline constexpr const char* qzg01017B = "QZG01017_b";
inline constexpr const char* qzg01018 = "QZG01018";
inline constexpr const char* qzg01019 = "QZG01019";
inline constexpr const char* qzg01021 = "QZG01021";
inline constexpr const char* qzg01022 = "QZG01022";
inline constexpr const char* qzg01023 = "QZG01023";
inline constexpr const char* qzg01030 = "QZG01030";
inline constexpr const char* qzg01054B = "QZG01054_b";
inline constexpr const char* qzg01058B = "QZG01058_b";
// The final letters have gaps: QZG01060 has just _c here, and QZG01068 has _a and _d. A gap does
// not tell whether other sounds exist.
inline constexpr const char* qzg01060C = "QZG01060_c";
inline constexpr const char* qzg01066A = "QZG01066_a";
inline constexpr const char* qzg01066C = "QZG01066_c";
inline constexpr const char* qzg01067 = "QZG01067";
inline constexpr const char* qzg01068A = "QZG01068_a";
inline constexpr const char* qzg01068D = "QZG01068_d";
inline constexpr const char* qzg01069 = "QZG01069";
inline constexpr const char* qzg01079 = "QZG01079";
inline constexpr const char* qzg01084A = "QZG01084_a";
inline constexpr const char* qzg01092 = "QZG01092";
inline constexpr const char* qzJumpDub = "QZ_jump_dub";
inline constexpr const char* qzJumpSngl = "QZ_jump_sngl";
inline constexpr const char* qzRun1L = "QZ_run1L";
inline constexpr const char* qzRun1R = "QZ_run1R";
inline constexpr const char* qzSlipIdleLoop = "QZ_slip_idle_loop";
inline constexpr const char* qzTbLoop = "QZ_tb_loop";
inline constexpr const char* qzUndies = "QZ_undies";
inline constexpr const char* qzWetballEnd = "QZ_wetball_end";
inline constexpr const char* qzWetballStart = "QZ_wetball_start";
inline constexpr const char* wind2loudLoop = "wind2loud_loop";
inline constexpr const char* wlChop = "WL_chop";
inline constexpr const char* wlHeliLoop = "WL_heli_loop";
inline constexpr const char* wlJumpDub = "WL_jump_dub";
inline constexpr const char* wlJumpSngl = "WL_jump_sngl";
inline constexpr const char* wlKick = "WL_kick";
inline constexpr const char* wlLassoStretch = "WL_lasso_stretch";
inline constexpr const char* wlLassoThrow = "WL_lasso_throw";
// Has no partner ending in R here, unlike qzRun1L and grumRunRockDryL.
inline constexpr const char* wlRunKelpL = "WL_run_kelpL";
inline constexpr const char* wlSlideLoop = "WL_slide_loop";
inline constexpr const char* wlUndies = "WL_undies";

}  // namespace playerSound
