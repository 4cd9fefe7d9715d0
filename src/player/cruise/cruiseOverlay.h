#pragma once

/// What is drawn over the view from the missile: a reticle, locks on targets, a frame that streams
/// with the speed, and the time left. A model that the scene lacks is simply not drawn.

#include "platform/base/vectors.h"

namespace cruise_bubble {

void init_hud();
void show_hud();
void hide_hud();
void flash_hud();
void update_hud(float dt);
void render_hud();

/// To be called for each target in every frame. A target is known by its address.
void check_lock_target(const xVec3* target);

}  // namespace cruise_bubble
