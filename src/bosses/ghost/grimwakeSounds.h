#pragma once

/// The ghost's sounds, by the names under which the sample records them.
namespace grimwakeSound {

inline constexpr const char* gkEyebeamLoop = "GK_eyebeam_loop";
inline constexpr const char* gkFlameLoop = "GK_flame_loop";
inline constexpr const char* gkFloatLoop = "GK_float_loop";
inline constexpr const char* gkGas = "GK_gas";
inline constexpr const char* gkRevert = "GK_revert";
inline constexpr const char* gkVaporLoop = "GK_vapor_loop";

}  // namespace grimwakeSound
