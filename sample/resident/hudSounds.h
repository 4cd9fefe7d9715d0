#pragma once

/// The sounds of the HUD's meters, which play while a count runs up or down.
namespace sample::hudSound {

inline constexpr const char* tickUp = "hud_tick_up";
inline constexpr const char* tickDown = "hud_tick_down";

}  // namespace sample::hudSound
