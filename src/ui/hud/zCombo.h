#pragma once

/// Enemies defeated in quick succession make a combo. A HUD message names it while it grows, and
/// shiny objects reward it when it ends.

#include <array>

#include "world/objects/zPickupTable.h"

struct zComboReward {
    s32 value = 0;
    const char* text = nullptr;  ///< Null when the disc lacks it.
    std::array<ShinyColor, 10> kinds{};
    u32 count = 0;
};

/// Splits the value into shiny objects, the most valuable first, as far as ten of them reach.
void fillCombo(zComboReward* reward);

void zCombo_Setup();

/// Forgets the scene's objects. The front-end updates the combo without setting it up.
void zComboSceneExit();

/// For each defeat, with what the enemy counts for. One defeat alone is no combo.
void zCombo_Add(s32 points);
void zCombo_Update(float dt);

/// In place of the update while the game is paused.
void zCombo_HideImmediately();
