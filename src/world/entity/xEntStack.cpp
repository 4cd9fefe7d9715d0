/*
 * Lets a stackable entity fall, finds what it lands on and ties it to that support. Each falling
 * frame moves the motion frame first, then casts a ray down from the bound's old centre over the
 * distance fallen. A hit sets the height, ends the fall and may make the support the entity's
 * driver. A destructible support calls back when it is destroyed, which releases the entity and
 * turns its gravity on again.
 */
#include "world/entity/xEntStack.h"

#include <utility>

#include "collision/response/xEntCollis.h"
#include "world/objects/zEntDestructObj.h"

namespace {

/// How far the bound reaches below its centre.
float lowerExtent(const xBound& bound) {
    if (bound.kind == XBOUND_SPHERE) {
        return bound.sphere.r;
    }
    if (bound.kind == XBOUND_BOX) {
        return bound.center().y - bound.box.lower.y;
    }
    if (bound.kind != XBOUND_OBB) {
        return 0.0f;
    }
    const xMat4x3& mat = *bound.mat;
    // With a vertical up axis the lower face is level, so its height follows directly: a lower y
    // of -0.5 on a matrix at height 3 puts it at 2.5. A tilted box needs its world box instead.
    if (mat.up.x == 0.0f && mat.up.z == 0.0f) {
        return bound.center().y - (mat.up.y * bound.box.lower.y + mat.pos.y);
    }
    xBox worldBox;
    xBoundGetBox(worldBox, bound);
    return bound.center().y - worldBox.lower.y;
}

/// What lies within `reach` straight below the entity's centre.
bool collide_downward(xEnt& ent, xScene* scene, float reach, xCollis& hit) {
    const xRay3 ray = {.origin = ent.bound.center(),
                       .dir = g_NY3,
                       .maxT = reach,
                       .flags = {RayFlag::HasMin, RayFlag::HasMax}};
    hit.flags = XCOLLIS_DIST;
    const CollisionMask gatheredBy = std::exchange(ent.gatheredBy, {});  // Or it would hit itself.
    const bool found = xRayHitsSceneFlags(scene, ray, hit, CollisionClass::Player, sceneryClasses);
    // Put back whether or not the ray hit, or other queries would no longer find the entity.
    ent.gatheredBy = gatheredBy;
    return found;
}

void dismount(xEnt& ent) {
    if (!ent.driver) {
        return;
    }
    if (auto* support = objectCast<zEntDestructObj>(ent.driver)) {
        support->stackingCallback = nullptr;
        support->stackingData = nullptr;
    }
    // Every mount adds one to the support's count, and this takes it back.
    --ent.driver->drivenByCount;
    ent.driver = nullptr;
}

void onSupportDestroyed(xEnt*, void* stacked) {
    xEnt& ent = *static_cast<xEnt*>(stacked);
    setup_stacked_entity(ent);
    dismount(ent);
}

void mount_stacked_entity(xEnt& ent, xEnt& support) {
    // Other supports still stop the fall, but they do not become drivers.
    if (support.collisionClass != CollisionClass::Dynamic) {
        return;
    }
    if (ent.driver) {
        --ent.driver->drivenByCount;
    }
    ent.driver = &support;
    ++support.drivenByCount;
    if (auto* destructible = objectCast<zEntDestructObj>(&support)) {
        destructible->stackingCallback = onSupportDestroyed;
        destructible->stackingData = &ent;
    }
}

}  // namespace

void setup_stacked_entity(xEnt& ent) {
    ent.physicsFlags = PhysicsFlag::Gravity;
}

void updateStackedEntity(xEnt& ent, xScene* scene, float dt) {
    xEntApplyPhysics(&ent, scene, dt);
    xEntMove(&ent, scene, dt);

    // The model and the bound are still where the frame began.
    const float startHeight = xEntGetPos(&ent).y;
    // Positive when the entity has moved down in this frame.
    const float drop = startHeight - ent.frame->mat.pos.y;
    const float extent = lowerExtent(ent.bound);
    xCollis hit;
    if (drop <= 0.0f || !collide_downward(ent, scene, drop + extent, hit)) {
        return;
    }
    // Starting at 10 with a drop of 0.6 and an extent of 0.5, the ray is 1.1 long. A hit at 0.8
    // leaves a fall of 0.3, so the entity rests at 9.7.
    ent.frame->mat.pos.y = startHeight - (hit.dist - extent);
    // Without gravity, xEntUpdate stops calling this function until setup_stacked_entity sets the
    // flag again.
    ent.physicsFlags = {};
    if (hit.object) {
        mount_stacked_entity(ent, *hit.object);
    }
}
