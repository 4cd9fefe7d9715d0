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
    bool isActive() const { return update != nullptr; }

    /// Whether it is the one that the hero bowls with.
    bool isBowl() const;
};

bool xEntBoulder_Init(xEntBoulder* boulder, AssetView asset);
void xEntBoulder_Setup(xEntBoulder* boulder);

/// Back to its place, at rest and solid. Whether it is active does not change.
void xEntBoulder_Reset(xEntBoulder* boulder, xScene* scene);

void xEntBoulderActivate(xEntBoulder* boulder);

/// Inactive, hidden and out of everything's way.
void xEntBoulder_Kill(xEntBoulder* boulder);

/// One frame of its physics. A caller that wants the contacts lends it a collision record first.
void xEntBoulder_Update(xEntBoulder* boulder, xScene* scene, float dt);

void xEntBoulderEventCB(xBase* from, xBase* to, Event event, EventParams params,
                        EventWidget widget);

/// Moves the bound to where it is for a model at `pos`. The entity's own callback does nothing,
/// because during an update the bound leads and the model follows.
void xEntBoulder_RealBUpdate(xEntBoulder* boulder, const xVec3& pos);

/// A force for the length of the next frame, and an impulse. An inactive boulder takes neither.
void xEntBoulder_AddForce(xEntBoulder* boulder, const xVec3& force);
void xEntBoulder_AddInstantForce(xEntBoulder* boulder, const xVec3& impulse);

/// Pushes the boulders among the player's contacts, and lets the harmful ones hurt him.
void xEntBoulder_ApplyForces(xEntCollis* collis);

/// Sends the bowling ball off from the player, at `speed` times its usual speed.
void xEntBoulder_BubbleBowl(float speed);
