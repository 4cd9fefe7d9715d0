#pragma once

/// What the pickups' own files need of each other.

#include "world/objects/zEntPickup.h"

/// Moves it, and its bound with it.
void zEntPickupPlace(zEntPickup* pickup, const xVec3& pos);

/// One frame of its flight to the player.
void zEntPickupFly(zEntPickup* pickup, float dt);

/// Hides it, credits it if it was flying, and leaves it collected at its own place.
void zEntPickupRetire(zEntPickup* pickup, float blockSeconds);
