#pragma once

/// How the cruise bubble looks: its soap film, the wake behind it, and the splash when it bursts.

struct RpAtomic;

namespace cruise_bubble {

/// The render callback of the missile's atomic.
RpAtomic* custom_bubble_render(RpAtomic* atomic);

/// The resets follow the tuning of the launch that is beginning.
void init_wake_ribbons();
void reset_wake_ribbons();
void init_explode_decal();
void reset_explode_decal();

void start_trail();
void stop_trail();
void update_trail(float dt);

/// The burst's bubbles, flash and droplets, which then run on by themselves.
void start_effects();

}  // namespace cruise_bubble
