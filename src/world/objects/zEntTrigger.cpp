/*
 * Tests points and spheres against a trigger's volume, and fires the links that watch for other
 * entities crossing its border. A box is placed once at initialisation, while the other shapes are
 * read from the asset at each test. Every frame the update tests the watched entities and keeps
 * each result in the link itself, so a link fires on a crossing and not for as long as an entity
 * stays.
 */
#include "world/objects/zEntTrigger.h"

#include "collision/shapes/xCollide.h"
#include "foundation/math/xMath3.h"
#include "world/events/zEvent.h"
#include "world/objects/zEntCommon.h"
#include "world/scene/zScene.h"

namespace {

/// A watching link keeps its state in its source event: one value while the watched entity is
/// outside, and another while it is inside.
struct Watch {
    Event outside;
    Event inside;
    bool firesOnEntering;
};

// The four events differ, so a link belongs to one row at most, and changing its state never moves
// it to the other.
constexpr Watch watches[] = {
    {Event::EnterEntity, Event::EnterFlagged, true},
    {Event::ExitEntity, Event::ExitFlagged, false},
};

/// The corners are given as if the box were not turned. It turns about the entity's position.
void placeBox(zEntTrigger& trigger) {
    const xTriggerAsset& asset = zEntTriggerAsset(trigger);
    // The first corner must be the lower one on each axis, or the half sizes below turn negative.
    const xVec3 lower = asset.points[0];
    const xVec3 upper = asset.points[1];
    const xVec3 pivot = asset.pos;
    xMat3x3Euler(trigger.boxFrame, asset.rotation);
    // The box's middle is swung about the pivot, using the rotation set just above. Corners at x 2
    // and 6 give a middle of 4 and a half size of 2; with the pivot at the origin, half a turn
    // about y brings the middle to -4.
    trigger.boxFrame.pos = pivot + xMat3x3RMulVec(trigger.boxFrame, (lower + upper) * 0.5f - pivot);
    trigger.localBox.upper = (upper - lower) * 0.5f;
    trigger.localBox.lower = -trigger.localBox.upper;
}

// A sphere bound is tested by its centre, anything else by its position and only if it has a
// model. An entity that is not found counts as outside.
bool containsObject(const zEntTrigger& trigger, u32 id) {
    const xEnt* ent = entityCast(zSceneFindObject(id));
    if (ent && ent->bound.kind == XBOUND_SPHERE) {
        return zEntTriggerContains(trigger, ent->bound.center());
    }
    return ent && ent->model && zEntTriggerContains(trigger, xEntGetPos(ent));
}

void watch(zEntTrigger& trigger, xLinkAsset& link, const Watch& kind) {
    const bool wasInside = link.srcEvent == kind.inside;
    const bool inside = containsObject(trigger, link.chkAssetID);
    if (inside == wasInside) {
        return;
    }
    // Stored before the event goes out, so whatever the event sets off finds the new state. Both
    // directions are recorded, though only one of them fires.
    link.srcEvent = inside ? kind.inside : kind.outside;
    if (inside == kind.firesOnEntering) {
        xBase* widget =
            link.paramWidgetAssetID != 0 ? zSceneFindObject(link.paramWidgetAssetID) : nullptr;
        zEntEvent(&trigger, Event::Unknown, zSceneFindObject(link.dstAssetID), link.dstEvent,
                  link.params(), widget, Delivery::IfEnabled);
    }
}

void zEntTriggerUpdate(xEnt* ent, xScene*, float) {
    // The links keep their state while the trigger is disabled, so a crossing made meanwhile is
    // noticed at the first update afterwards.
    if (!xEntIsEnabled(ent)) {
        return;
    }
    for (xLinkAsset& link : ent->links()) {
        for (const Watch& kind : watches) {
            const bool isOfKind = link.srcEvent == kind.outside || link.srcEvent == kind.inside;
            if (isOfKind && link.chkAssetID != 0) {
                watch(static_cast<zEntTrigger&>(*ent), link, kind);
            }
        }
    }
}

void zEntTriggerEventCB(xBase*, xBase* to, Event event, EventParams, EventWidget) {
    if (event == Event::Reset) {
        zEntTriggerReset(static_cast<zEntTrigger*>(to));
    }
}

}  // namespace

bool zEntTriggerInit(zEntTrigger* trigger, AssetView asset) {
    if (!zEntInitFromAsset<xTriggerAsset>(trigger, asset, AssetType::Trigger, zEntTriggerEventCB)) {
        return false;
    }
    // For other shapes boxFrame and localBox are not filled in and must not be used.
    if (TriggerShape{trigger->subtype} == TriggerShape::Box) {
        placeBox(*trigger);
    }
    trigger->update = zEntTriggerUpdate;
    return true;
}

void zEntTriggerReset(zEntTrigger* trigger) {
    trigger->entered = {};
    zEntReset(trigger);
}

void zEntTriggerSave(const zEntTrigger* trigger, xSerial* serial) {
    zEntSave(trigger, serial);
}

void zEntTriggerLoad(zEntTrigger* trigger, xSerial* serial) {
    zEntLoad(trigger, serial);
}

bool zEntTriggerContains(const zEntTrigger& trigger, const xVec3& point) {
    xIsect isect;
    switch (TriggerShape{trigger.subtype}) {
        case TriggerShape::Box:
            iBoxIsectVec(trigger.localBox, xMat4x3Tolocal(trigger.boxFrame, point), isect);
            break;
        case TriggerShape::Sphere:
        case TriggerShape::Circle:
            iSphereIsectVec(zEntTriggerAsset(trigger).sphere(), point, isect);
            break;
        case TriggerShape::Cylinder:
            iCylinderIsectVec(zEntTriggerAsset(trigger).cylinder(), point, isect);
            break;
        default:
            return false;
    }
    // A point exactly on the surface counts as inside.
    return isect.penned <= 0.0f;
}

bool zEntTriggerHitsSphere(const zEntTrigger& trigger, const xSphere& sphere,
                           const xVec3& direction) {
    const xTriggerAsset& asset = zEntTriggerAsset(trigger);
    if (!xEntIsEnabled(&trigger) ||
        (asset.isOneSided() && direction.dot(asset.direction) <= 0.0f)) {
        return false;
    }
    // Built for every shape but used only by the last two. For a box these numbers are corner
    // coordinates, which its case ignores.
    const xCylinder shape = asset.cylinder();
    switch (TriggerShape{trigger.subtype}) {
        case TriggerShape::Box:
            return xSphereHitsOBB(sphere, trigger.localBox, trigger.boxFrame);
        case TriggerShape::Sphere:
            return xSphereHitsSphere(sphere, asset.sphere());
        case TriggerShape::Cylinder:
            return xSphereHitsVCylinder(sphere.center, sphere.r, shape.center, shape.r, shape.h);
        case TriggerShape::Circle:
            return xSphereHitsVCircle(sphere.center, sphere.r, shape.center, shape.r);
    }
    return false;
}
