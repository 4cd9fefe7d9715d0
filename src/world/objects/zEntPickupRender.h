#pragma once

/// How pickups look: they spin in step, sparkle and glow.

#include <span>

#include "platform/base/vectors.h"

struct xEnt;
struct zEntPickup;

/// Gives the kinds that sparkle their environment map.
void zEntPickupSetupLooks(const zEntPickup* pickup);

/// Looks up the scene's sparkle emitter.
void zEntPickupFindFX();

/// Advances the spin and the fade that all pickups share.
void zEntPickupUpdateLooks(float dt);

/// Turns the pickup as all others are turned.
void zEntPickupJoinSpin(zEntPickup* pickup);

/// The aura and sparkles of one pickup at rest, and of all those in flight.
void zEntPickup_UpdateFX(zEntPickup* pickup, float dt);
void zEntPickup_UpdateFlyToInterface(std::span<zEntPickup> pickups);

/// Underwear is faint while health is full. This hands it to the model buckets then, and
/// `zEntPickup_RenderList` draws everything else, with shadows.
void zEntPickup_Render(std::span<zEntPickup> pickups);
void zEntPickup_RenderList(std::span<zEntPickup> pickups);

/// Without a shadow. Anything but a visible pickup is passed over.
void zEntPickup_RenderOne(xEnt* ent);
