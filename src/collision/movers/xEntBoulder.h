#pragma once

/// A rolling sphere with physics of its own. It is active while it has an update callback.

#include "collision/movers/xEntBoulderAsset.h"
#include "render/shadow/xShadowSimple.h"
#include "world/entity/xEnt.h"

struct xEntBoulder : xEnt {
    static constexpr BaseType kind = BaseType::Boulder;

    xEntBoulderAsset* boulderAsset = nullptr;
    xShadowSimpleCache shadowCache;
    xEntShadow shadow;
    xVec3 localCenter;  ///< Of the bound, in the model's frame.
    xVec3 vel;
    xVec3 rollAxis;
    xVec3 force;  ///< Both are used up by the next update.
    xVec3 instantForce;
    float spin = 0.0f;      ///< Radians a second.
    float lifeLeft = 0.0f;  ///< -1 without a lifetime.
    s32 hitPoints = 0;
    float sinceContact = 0.0f;
    u32 bounceSoundID = 0;
    CollisionMask checkMask;  ///< For the collision record that it uses while it updates.
    CollisionMask pushMask;

    bool assetHas(BoulderFlag flag) const { return boulderAsset->boulderFlags.get().has(flag); }
};
