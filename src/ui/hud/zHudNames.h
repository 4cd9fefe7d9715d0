#pragma once

/// The HUD's widgets that the game finds by name, as the resident scene places them.
namespace hudName {

inline constexpr const char* health = "HUD_UNIT_METER_HEALTH";
inline constexpr const char* shinyCount = "HUD_INT_METER_SHINY";
inline constexpr const char* shinyIcon = "HUD_MODEL_SHINY";
inline constexpr const char* spatulaCount = "HUD_INT_METER_SPATULA";
inline constexpr const char* spatulaIcon = "HUD_MODEL_SPATULA";
inline constexpr const char* sockCount = "HUD_INT_METER_GRUMSSOCK";
inline constexpr const char* sockIcon = "HUD_MODEL_GRUMSSOCK";
/// The count of what a level asks for besides the usual, beside one of the icons below.
inline constexpr const char* specialCount = "HUD_INT_METER_SPECIAL";
inline constexpr const char* comboMessage = "HUD_TEXT_COMBOMESSAGE";

inline constexpr const char* antidoteIcon = "HUD_MODEL_SW_ANTITODE";
inline constexpr const char* steeringWheelIcon = "HUD_MODEL_XN_STEERINGWHEEL";
inline constexpr const char* balloonIcon = "HUD_MODEL_QB_BALLOON";
inline constexpr const char* artPiecesIcon = "HUD_MODEL_UY_ARTPIECES";
inline constexpr const char* securityButtonsIcon = "HUD_MODEL_JV_SECURITYBUTTONS";
inline constexpr const char* lightCrystalsIcon = "HUD_MODEL_WW_LIGHTCRYSTALS";
inline constexpr const char* cannonsIcon = "HUD_MODEL_GY_CANNONS";

/// On the world select: the level's sock picture and its count.
inline constexpr const char* levelSockPicture = "UI_LEVEL_GRUMSOCK";
inline constexpr const char* levelSockCount = "UIF_LEVEL_GRUMSOCK";

}  // namespace hudName
