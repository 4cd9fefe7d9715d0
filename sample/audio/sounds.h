#pragma once

#include "authoring/Disc.h"

/// Sounds in BOOT that the game never asks for by itself: for sound objects and the HUD's meters.
namespace sample::sounds {

inline constexpr const char* menuMove = "menu_move";
inline constexpr const char* menuAccept = "menu_accept";
inline constexpr const char* menuBack = "menu_back";
inline constexpr const char* menuDenied = "menu_denied";

inline constexpr const char* shiny = "pickup_shiny";
inline constexpr const char* treasure = "pickup_treasure";
inline constexpr const char* puzzleSolved = "puzzle_solved";
inline constexpr const char* gateSlide = "gate_slide";
inline constexpr const char* crateBreak = "crate_break";
inline constexpr const char* splash = "splash";
inline constexpr const char* timerTick = "timer_tick";
inline constexpr const char* swoosh = "Swoosh";

// These loop.
inline constexpr const char* brook = "ambience_brook";
inline constexpr const char* breeze = "ambience_breeze";
inline constexpr const char* birds = "ambience_birds";
inline constexpr const char* crickets = "ambience_crickets";
inline constexpr const char* machinery = "ambience_machinery";
inline constexpr const char* drips = "ambience_drips";

}  // namespace sample::sounds

namespace sample {

/// The effects of the world, its creatures and the menus.
void addWorldSounds(authoring::Package& boot);

/// The three characters' packages, with their effects and their voices.
void addHeroSounds(authoring::Disc& disc);

}  // namespace sample
