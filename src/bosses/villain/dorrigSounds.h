#pragma once

/// The villain's sounds, by the names under which the sample records them.
namespace dorrigSound {

inline constexpr const char* ghostplatFall = "Ghostplat_fall";
inline constexpr const char* laserMedPwrup1 = "Laser_med_pwrup1";
inline constexpr const char* laserSmFireLoop = "Laser_sm_fire_loop";
inline constexpr const char* rgLaserAlt = "RG_laser_alt";
inline constexpr const char* rgPfft = "RG_pfft";
inline constexpr const char* rgWhirr2Loop = "RG_whirr2_loop";

}  // namespace dorrigSound
