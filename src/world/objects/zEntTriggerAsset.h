#pragma once

#include "foundation/math/shapes.h"
#include "world/entity/xEntAsset.h"

/// A trigger's entity subtype.
enum class TriggerShape : u8 { Box, Sphere, Cylinder, Circle };

enum class TriggerFlag : u32 {
    OneSided = 0x1,
};

/// The `TRIG` asset. The links follow.
struct xTriggerAsset : xEntAsset {
    /// In the world: two corners of a box, or a centre and then (radius, height, unused).
    be<xVec3> points[4];
    be<xVec3> direction;  ///< Of a one-sided trigger.
    be<Flags<TriggerFlag>> triggerFlags;

    bool isOneSided() const { return triggerFlags.get().has(TriggerFlag::OneSided); }
    xSphere sphere() const { return {points[0], points[1].get().x}; }
    xCylinder cylinder() const { return {points[0], points[1].get().x, points[1].get().y}; }
};
static_assert(sizeof(xTriggerAsset) == 148);
