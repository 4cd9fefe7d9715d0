#pragma once

/// The sounds that the world's objects play by name, outside any table: the sample records each
/// under this name, and checks listen for it.
namespace worldSound {

inline constexpr const char* boulderBounce = "Boulder_Bounce";
inline constexpr const char* boxOpen = "Box_open";
inline constexpr const char* boxShuffleAlt = "Box_shuffle_alt";
inline constexpr const char* boxShuffleOpen = "Box_shuffle_open";
inline constexpr const char* bubbleBowlLoop = "sound_bubblebowl_loop";
inline constexpr const char* buttonPress = "Button_press";
inline constexpr const char* buttonUp = "Button_up";
inline constexpr const char* disco6Alt = "Disco_6_Alt";
inline constexpr const char* fireworksExplode = "Fireworks_explode";
inline constexpr const char* fireworksTrail = "Fireworks_trail";
inline constexpr const char* ropeWindup = "sound_rope_windup";
inline constexpr const char* springboard = "springboard";
inline constexpr const char* springboardBig = "springboard_big";
inline constexpr const char* tfruitLand4 = "Tfruit_land4";

}  // namespace worldSound
