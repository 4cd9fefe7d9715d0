#pragma once

/// What the shrapnel files share among themselves.

#include "effects/shrapnel/zFrag.h"
#include "effects/shrapnel/zShrapnel.h"

struct xLightKit;

// zFrag.cpp: the pool and the lists.

void zFragPoolInit();

/// Readies a fragment whose parents are set. A projectile's model is `debris` when that is given.
/// False, with the record freed, for a projectile that gets no model.
bool zFrag_DefaultInit(zFrag* frag, zFragAsset* asset, RpAtomic* debris = nullptr);

// zFragProjectile.cpp.

/// Gives it its debris model, and its path if it has a parent to start from. False without a model.
bool zFragProjectileInit(zFrag* frag, RpAtomic* debris);

/// Chooses how a projectile with its velocity set turns in flight.
void zFragProjectileOrient(zFragProjectile& projectile);

/// The velocity of a piece that is thrown up and away from `origin`.
xVec3 zFragTossVelocity(const xVec3& pos, const xVec3& origin, float extraLift, float spread);

/// One frame of flight. False when it has bounced too often.
bool zFrag_ProjectileManager(zFrag* frag, float dt);
void zFrag_DeleteProjectile(zFrag* frag);
void zFrag_ProjectileRenderer(const zFrag* frag);

/// The light of the scene's objects, which debris shares.
xLightKit* zFragLightKit();
