#pragma once

/// The jellyfish's sounds, by the names under which the sample records them.
namespace medusorSound {

inline constexpr const char* qmCharge = "QM_Charge";
inline constexpr const char* qmCheer = "QM_Cheer";
inline constexpr const char* qmGrunt = "QM_grunt";
inline constexpr const char* qmLand1 = "QM_Land1";
inline constexpr const char* qmLand2 = "QM_Land2";
inline constexpr const char* qmMov = "QM_Mov";
inline constexpr const char* qmOsc = "QM_Osc";
inline constexpr const char* qmPulse = "QM_Pulse";
inline constexpr const char* qmPulseupdown = "QM_pulseupdown";
inline constexpr const char* qmRise = "QM_rise";
inline constexpr const char* qmTaunt = "QM_Taunt";

}  // namespace medusorSound
