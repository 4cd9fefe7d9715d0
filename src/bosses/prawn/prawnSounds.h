#pragma once

/// The prawn's sounds, by the names under which the sample records them.
namespace prawnSound {

inline constexpr const char* prAttackLoop = "PR_attack_loop";
inline constexpr const char* prawnHit = "Prawn_hit";
inline constexpr const char* rgWhirrLoop = "RG_whirr_loop";

}  // namespace prawnSound
