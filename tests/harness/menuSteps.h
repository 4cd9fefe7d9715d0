#pragma once

/// Ways through the sample's menus, by controller alone. A step throws when a screen that it waits
/// for does not come.

#include "tests/harness/Game.h"

namespace menus {

/// Whether the scene has that object, and it shows.
bool showing(const authoring::Name& object);
void await(Game& game, const authoring::Name& object, float seconds = 10.0f);

/// Whether a scene of the game runs, unpaused.
bool playing();
void awaitPlay(Game& game);

/// Moves down to a choice of the open page.
void select(Game& game, const authoring::Name& choice);

/// The same, and presses A on it.
void choose(Game& game, const authoring::Name& choice);

/// From power-on or a quit, to the title's menu.
void openMainMenu(Game& game);

/// From play, as soon as the game allows it.
void openPauseMenu(Game& game);

// These run until the game is being played. Game slots count from 0, on the card in slot A.

/// From power-on. Without a slot the game is not saved.
void startNewGame(Game& game, std::optional<int> slot = {});
void loadGame(Game& game, int slot = 0);

/// From play; over whatever the slot holds.
void saveGame(Game& game, int slot = 0);

}  // namespace menus
