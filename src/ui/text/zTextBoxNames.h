#pragma once

/// The text and talk boxes that the game finds by name, as the resident scene places them.
namespace textBoxName {

inline constexpr const char* bungeeHelp = "TEXTBOX_BUNGEE_HELP";
inline constexpr const char* dialog = "DIALOG_TEXTBOX";
inline constexpr const char* freezyTimer = "FREEZY_TIMER_TEXTBOX";
inline constexpr const char* hint = "MESSAGE_02_TEXTBOX";
inline constexpr const char* outOfBounds = "OUT_OF_BOUNDS_TLKBX";  ///< A talk box.
inline constexpr const char* prompt = "PROMPT_TEXTBOX";
inline constexpr const char* quit = "QUIT_TEXTBOX";

}  // namespace textBoxName

/// The texts that the game puts into those boxes by name.
namespace textName {

inline constexpr const char* bungeeHelp = "text_bungee_help";
inline constexpr const char* bungeeHelpNoDive = "text_bungee_help_nodive";
inline constexpr const char* outOfBounds = "out_of_bounds_txt";
/// What the taxi's driver says when the player cannot ride.
inline constexpr const char* taxiWarning = "MNU5 TAXI WARNING TXT";

}  // namespace textName
