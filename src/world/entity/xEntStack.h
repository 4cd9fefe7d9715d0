#pragma once

/// Stacking. A stackable entity falls, with gravity as its one physics flag, until it lands on
/// something, and rests there with none.

struct xEnt;
struct xScene;

/// Lets the entity fall.
void setup_stacked_entity(xEnt& ent);

/// One frame of a stackable entity that is falling.
void updateStackedEntity(xEnt& ent, xScene* scene, float dt);
