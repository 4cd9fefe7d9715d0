#pragma once

/// The final robot's sounds, by the names under which the sample records them.
namespace qz2Sound {

inline constexpr const char* rqzArmhit1 = "RQZ_armhit1";
inline constexpr const char* rqzArmhit2 = "RQZ_armhit2";
inline constexpr const char* rqzArmsmash = "RQZ_armsmash";
inline constexpr const char* rqzChopSwing = "RQZ_chop_swing";
inline constexpr const char* rqzChopWindup = "RQZ_chop_windup";
inline constexpr const char* rqzFootImpact = "RQZ_foot_impact";
inline constexpr const char* rqzFootLoop = "RQZ_foot_loop";
inline constexpr const char* rqzKah = "RQZ_kah";
inline constexpr const char* rqzLaugh = "RQZ_laugh";
inline constexpr const char* rqzSwipe = "RQZ_swipe";

}  // namespace qz2Sound
