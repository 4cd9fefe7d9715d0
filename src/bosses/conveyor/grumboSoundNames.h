/*
 * Gives each sound of the conveyor boss a compile-time name, so that a misspelt constant stops the
 * build where a misspelt string would not. The play helpers take such a name, hash its text with
 * xStrHash and pass the hash to the sound system. The text is therefore the key: changing one
 * letter of it asks for another sound, while renaming the constant changes nothing at run time.
 */
#pragma once

/// The conveyor boss's sounds, by the names under which the sample records them.
namespace grumboSound {

inline constexpr const char* b201BoxLanding = "b201_box_landing";
inline constexpr const char* b201BoxSplash = "b201_box_splash";
inline constexpr const char* b201IceShatter = "b201_ice_shatter";
inline constexpr const char* b201LassoActivation = "b201_lasso_activation";
// The numbered variants are separate constants, not an array, so code that picks one by number
// needs a table of its own.
inline constexpr const char* b201RgChestbang1 = "b201_rg_chestbang1";
inline constexpr const char* b201RgChestbang2 = "b201_rg_chestbang2";
inline constexpr const char* b201RgChestbang3 = "b201_rg_chestbang3";
inline constexpr const char* b201RgChestbang4 = "b201_rg_chestbang4";
inline constexpr const char* b201RgChestbang5 = "b201_rg_chestbang5";
inline constexpr const char* b201RgChestbang6 = "b201_rg_chestbang6";
inline constexpr const char* b201RgExhale = "b201_rg_exhale";
inline constexpr const char* b201RgFreeze = "b201_rg_freeze";
inline constexpr const char* b201RgFudgeDismount = "b201_rg_fudge_dismount";
inline constexpr const char* b201RgFudgeFilling = "b201_rg_fudge_filling";
inline constexpr const char* b201RgFudgePull = "b201_rg_fudge_pull";
inline constexpr const char* b201RgFudgeVomitLoop = "b201_rg_fudge_vomit_loop";
inline constexpr const char* b201RgHurtJump = "b201_rg_hurt_jump";
inline constexpr const char* b201RgHurtTalk = "b201_rg_hurt_talk";
inline constexpr const char* b201RgHurtTalkAlt = "b201_rg_hurt_talk_alt";
inline constexpr const char* b201RgInhale = "b201_rg_inhale";
inline constexpr const char* b201RgRunLoop = "b201_rg_run_loop";
inline constexpr const char* b201RgSmack = "b201_rg_smack";
inline constexpr const char* b201RgSpinDizzy = "b201_rg_spin_dizzy";
inline constexpr const char* b201RgSpinFall = "b201_rg_spin_fall";
inline constexpr const char* b201RgSpinLoop = "b201_rg_spin_loop";
inline constexpr const char* b201RgSpinSpurt1 = "b201_rg_spin_spurt1";
inline constexpr const char* b201RgSpinSpurt2 = "b201_rg_spin_spurt2";
inline constexpr const char* b201RgSpinSpurt3 = "b201_rg_spin_spurt3";
inline constexpr const char* b201RgSpinSpurt4 = "b201_rg_spin_spurt4";
inline constexpr const char* b201RgSpinSpurt5 = "b201_rg_spin_spurt5";
inline constexpr const char* b201RgSpinSpurt6 = "b201_rg_spin_spurt6";
inline constexpr const char* b201RgSpinSpurtLoop = "b201_rg_spin_spurt_loop";
inline constexpr const char* b201RgSpinStart = "b201_rg_spin_start";
inline constexpr const char* b201RgSpit = "b201_rg_spit";
// The text has no underscore before "alt", unlike b201_rg_hurt_talk_alt, so an alternative's name
// can't be formed by adding one fixed suffix to the plain name.
inline constexpr const char* b201RgSpitalt = "b201_rg_spitalt";

}  // namespace grumboSound
