#pragma once

/// The hero's steerable bubble missile. He aims while L is held and fires when it is let go; the
/// camera then rides on the bubble until it bursts: on contact, at another press, or of old age.

#include "platform/base/vectors.h"
#include "world/events/xBase.h"

struct xAnimTable;
struct xEnt;
struct xScene;

namespace cruise_bubble {

/// With every new player entity, once the hero has his model.
void init();

/// Ends a launch at once, and gives the camera back.
void reset();

/// Does nothing while one is under way, or in a scene without the missile.
void launch();

bool active();

/// Both answer true when they have done the player's update or drawing in his place.
bool update(xScene* scene, float dt);
bool render();

void render_screen();

/// Sees every event for the player first. True for those that are the bubble's.
bool event_handler(xBase* from, Event event, EventParams params, xBase* to);

void insert_player_animations(xAnimTable& table);

/// The missile's own table.
xAnimTable* anim_table();

// Seconds of flight left. These do nothing unless the missile is flying.

/// A negative `cap` stands for a full life, and 0 for no limit.
void add_life(float delta, float cap);
void set_life(float life);
void reset_life();

// The burst.

/// For how long it will go on growing: negative once it has stopped, and 0 without a burst.
float exploding();

/// Writes nothing unless it is growing.
void get_explode_sphere(xVec3& center, float& radius);

/// What this launch has damaged; null and 0 unless the burst is growing.
xEnt** get_explode_hits(int& count);

}  // namespace cruise_bubble
