/*
 * Wraps a light of the graphics kit in a record that its owner edits. Creation makes the light and
 * its frame, `iLightModify` sends the fields named by its flags, and release destroys both
 * objects.
 */
#include "render/light/iLight.h"

#include "platform/kit/light.h"

RpWorld* gLightWorld = nullptr;

namespace {

RpLight* createLight(iLightType type) {
    switch (type) {
        case iLightType::Point:
            return RpLightCreate(RpLightType::Point);
        case iLightType::Spot:
            return RpLightCreate(RpLightType::Spot);
        case iLightType::SoftSpot:
            return RpLightCreate(RpLightType::SoftSpot);
        default:
            return nullptr;
    }
}

}  // namespace

void iLightInit(RpWorld* world) {
    gLightWorld = world;
}

iLight* iLightCreate(iLight* light, iLightType type) {
    RpLight* hw = createLight(type);
    if (!hw) {
        return nullptr;
    }
    // Position and direction live in the frame, so `iLightModify` and `iLightSetPos` depend on it.
    _rwObjectHasFrameSetFrame(hw, RwFrameCreate());
    *light = {.type = type, .hw = hw};
    iLightEnv(light, iLightReach::Atomics);
    return light;
}

void iLightRelease(RpLight* light) {
    // Pending frame changes are settled while this frame still exists.
    _rwFrameSyncDirty();
    if (light->frame) {
        RwFrameDestroy(light->frame);
    }
    RpLightDestroy(light);
}

void iLightDestroy(iLight* light) {
    if (light->hw) {
        iLightRelease(light->hw);
    }
    light->hw = nullptr;
    light->type = iLightType::None;
}

void iLightModify(iLight* light, Flags<iLightField> changed) {
    if (changed.hasAny({iLightField::Position, iLightField::Direction})) {
        // Replaces the whole placement, so a change of position alone also sends `dir`, and a
        // position given through `iLightSetPos` is overwritten by `pos`.
        RwFrameTransform(light->hw->frame, {{.at = light->dir}, light->pos}, RwCombine::Replace);
    }
    if (changed.has(iLightField::Radius)) {
        RpLightSetRadius(light->hw, light->radius);
    }
    if (changed.has(iLightField::Color)) {
        iLightSetColor(light, light->color);
    }
    // A point light has no cone to set.
    if (changed.has(iLightField::ConeAngle) && light->type != iLightType::Point) {
        RpLightSetConeAngle(light->hw, light->coneAngle);
    }
}

void iLightEnv(iLight* light, iLightReach reach) {
    const bool both = reach == iLightReach::Both;
    // `World` sets this flag and clears the next; `Nothing` clears both.
    light->hw->flags.set(RpLightFlag::LightsWorld, both || reach == iLightReach::World);
    light->hw->flags.set(RpLightFlag::LightsAtomics, both || reach == iLightReach::Atomics);
}

void iLightSetColor(iLight* light, const iLightColor& color) {
    RpLightSetColor(light->hw, {color.r, color.g, color.b, color.a});
}

void iLightSetPos(iLight* light, const xVec3& pos) {
    RwFrame* frame = light->hw->frame;
    // Only the position is written, so the direction stays. The two calls below make the change
    // known to the matrix and to the attached light.
    frame->matrix.pos = pos;
    RwMatrixUpdate(frame->matrix);
    RwFrameUpdateObjects(frame);
}
