#pragma once

/// The cutscenes that the cinematic effects' table knows, by the names that levels give them.
namespace cinematicName {

inline constexpr const char* b1Ending = "b1_ending";
inline constexpr const char* b1Open = "b1_open";
inline constexpr const char* b1Round2 = "b1_round2";
inline constexpr const char* b2Ending = "b2_ending";
inline constexpr const char* b2Open = "b2_open";
inline constexpr const char* b2Round2 = "b2_round2";
inline constexpr const char* b2Round3 = "b2_round3";
inline constexpr const char* b3Open = "B3_open";
inline constexpr const char* cinFodder = "cin_fodder";
inline constexpr const char* cinGlove = "cin_glove";
inline constexpr const char* cinHammer = "cin_hammer";
inline constexpr const char* cinSlick = "cin_slick";
inline constexpr const char* cinTubletIntro = "cin_tublet_intro";

}  // namespace cinematicName
