#pragma once

/// How an entity's animation starts. Its events are in zEnt.h.

#include "foundation/text/xStrHash.h"

struct zEnt;

/// The one model that the entity layer knows by name: it has a sound and a collision of its own.
inline constexpr const char* checkpointModelName = "checkpoint_bind";
inline constexpr u32 checkpointModelID = xStrHash(checkpointModelName);

/// Puts an entity that has an animation list into the state "idle".
void zEntAnimStartIdle(zEnt& ent);

/// Starts an entity whose model has the auto-animation table, and marks it as such.
void zEntAnimStartAuto(zEnt& ent);
