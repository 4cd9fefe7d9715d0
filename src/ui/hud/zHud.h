#pragma once

/// The game's HUD. It watches the player's counters, brings a meter in when its counter changes,
/// and sends it away again when it has rested for a while.

namespace zhud {

void init();

/// Binds the scene's widgets by their names. Any may be missing.
void setup();
void update(float dt);
void render();
void destroy();

void show();
/// Every widget leaves at once, where one that has rested slides away.
void hide();

}  // namespace zhud
