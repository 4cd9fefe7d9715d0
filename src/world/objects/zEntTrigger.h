#pragma once

/// An invisible volume. The player and the cruise bubble test themselves against it and send it the
/// events of entering and leaving; other entities it watches by itself.

#include "world/entity/zEnt.h"
#include "world/objects/zEntTriggerAsset.h"

enum class TriggerVisitor : u32 {
    Player = 0x1,
    CruiseBubble = 0x2,
};

struct zEntTrigger : zEnt {
    static constexpr BaseType kind = BaseType::Trigger;

    xMat4x3 boxFrame;  ///< These two are for boxes only.
    xBox localBox;
    Flags<TriggerVisitor> entered;
};

inline const xTriggerAsset& zEntTriggerAsset(const zEntTrigger& trigger) {
    return *static_cast<const xTriggerAsset*>(trigger.asset);
}

bool zEntTriggerInit(zEntTrigger* trigger, AssetView asset);
void zEntTriggerReset(zEntTrigger* trigger);
void zEntTriggerSave(const zEntTrigger* trigger, xSerial* serial);
void zEntTriggerLoad(zEntTrigger* trigger, xSerial* serial);

/// To a point, a circle is a sphere.
bool zEntTriggerContains(const zEntTrigger& trigger, const xVec3& point);

/// Never while it is disabled, nor for a one-sided trigger that faces against `direction`.
bool zEntTriggerHitsSphere(const zEntTrigger& trigger, const xSphere& sphere,
                           const xVec3& direction);
