/// Finding an entity's contacts with other entities and with the level.

#include "collision/grid/zGrid.h"
#include "collision/level/iCollide.h"
#include "collision/response/xEntCollis.h"

namespace {

/// Entities that share an identifier are parts of one thing. Only boulders bump all the same.
bool isItself(const xEnt& ent, const xEnt& other) {
    // Two boulders that share an identifier still collide, but a boulder is never its own contact.
    return other.id == ent.id && (&other == &ent || other.baseType != BaseType::Boulder);
}

void gatherTriangles(xEnt& ent, xEnt& other) {
    xEntCollis& collis = *ent.collis;
    xSphere sphere = ent.bound.sphere;
    if (ent.bound.kind == XBOUND_BOX) {
        // A box is tested as a sphere around its centre, since the triangle test takes a sphere.
        sphere.r = meanHalfEdge(ent.bound.box);
    } else if (ent.bound.kind != XBOUND_SPHERE) {
        return;
    }
    // One entity may take several slots, but stops where those kept for the level begin: from slot
    // 13 on, two triangles fit.
    const std::span<xCollis> room = collis.slots(collis.next_slot, xEntCollis::entitySlotsEnd);
    const int count = iSphereHitsModel3(sphere, other.modelForCollision(), room);
    for (xCollis& contact : room.first(count)) {
        contact.object = &other;
        contact.model = other.model;
        ++collis.next_slot;
    }
}

/// Near the top of a sphere the contact is made to point straight down, so that it lifts the entity
/// and does not slide it off.
void standOnSphere(const xBound& bound, const xBound& below, xCollis& contact) {
    constexpr float cos30 = 0.8660250f;
    if (bound.kind != XBOUND_SPHERE || below.kind != XBOUND_SPHERE || contact.heading.y >= -cos30) {
        return;
    }
    const xVec3 offset = bound.center() - below.center();
    // Spheres that just touch have their centres as far apart as the sum of their radii. Radii 2
    // and 3 with a sideways offset of 1.4 give 25 - 1.96 = 23.04, so a resting height of 4.8; at
    // an offset.y of 4.5 the lift is 0.3.
    const float height2 = SQ(bound.sphere.r + below.sphere.r) - offset.horizontal().length2();
    // The centres are too far apart sideways to rest on each other at any height, and the root
    // below would not exist.
    if (height2 < 0.0f) {
        return;
    }
    const float lift = xsqrt(height2) - offset.y;
    contact.depenetration = {0.0f, lift, 0.0f};
    // With the heading straight down, the vertical distance is dist itself, so a deeper overlap
    // reads as a nearer floor in xEntCollideFloor.
    contact.dist = defaultBoundRadius - lift;
    contact.heading = g_NY3;
}

}  // namespace

xEnt* xEntCollCheckOneEntNoDepen(xEnt* other, xScene*, void* data) {
    xEnt& ent = *static_cast<xEnt*>(data);
    xEntCollis& collis = *ent.collis;
    if (collis.next_slot >= xEntCollis::entitySlotsEnd) {
        return nullptr;
    }
    // The other entity decides who may gather it. Refusing it still returns it, since null means
    // that the slots are full.
    if (!other->gatheredBy.hasAny(ent.collisionClass) || isItself(ent, *other)) {
        return other;
    }

    // The slot is claimed by raising next_slot; after a miss the next entity writes over it.
    xCollis& contact = collis.contacts[collis.next_slot];
    contact.flags = xCollisAllVectors;
    if (other->collisionLevel == CollisionLevel::Triangles &&
        characterClasses.hasAny(ent.collisionClass)) {
        if (xBoundHitsBound(ent.bound, other->bound)) {
            gatherTriangles(ent, *other);
        }
    } else if (xBoundHitsBound(ent.bound, other->bound, contact)) {
        contact.hit_id = other->id;
        contact.object = other;
        contact.model = other->model;
        ++collis.next_slot;
        if (other->physicsFlags.has(PhysicsFlag::StandOnTop)) {
            standOnSphere(ent.bound, other->bound, contact);
        }
    }
    return other;
}

void xEntCollCheckOneGrid(xEnt* ent, xScene* scene, xSceneEntCB gather, xGrid* grid) {
    xGridCheckPosition(grid, ent->bound.center(), ent->bound.cull, [&](xEnt* other) {
        gather(other, scene, ent);
        return true;
    });
}

void xEntCollCheckByGrid(xEnt* ent, xScene* scene, xSceneEntCB gather) {
    xEntCollis& collis = *ent->collis;
    // A range is the run of slots filled between two readings of next_slot, so gathering for
    // another range must not come in between.
    collis.static_first = collis.dynamic_first = collis.next_slot;
    xEntCollCheckOneGrid(ent, scene, gather, &colls_grid);
    xEntCollCheckOneGrid(ent, scene, gather, &colls_oso_grid);
    collis.static_end = collis.dynamic_end = collis.next_slot;
}

void xEntCollCheckNPCsByGrid(xEnt* ent, xScene* scene, xSceneEntCB gather) {
    xEntCollis& collis = *ent->collis;
    collis.npc_first = collis.next_slot;
    xEntCollCheckOneGrid(ent, scene, gather, &npcs_grid);
    collis.npc_end = collis.next_slot;
}

void xEntCollCheckStats(xEnt* ent, xScene* scene, xSceneEntCB gather) {
    xEntCollis& collis = *ent->collis;
    collis.static_first = collis.next_slot;
    xSceneForAllStatics(scene, gather, ent);
    collis.static_end = collis.next_slot;
}

void xEntCollCheckDyns(xEnt* ent, xScene* scene, xSceneEntCB gather) {
    xEntCollis& collis = *ent->collis;
    collis.dynamic_first = collis.next_slot;
    xSceneForAllDynamics(scene, gather, ent);
    collis.dynamic_end = collis.next_slot;
}

void xEntCollCheckNPCs(xEnt* ent, xScene* scene, xSceneEntCB gather) {
    xEntCollis& collis = *ent->collis;
    collis.npc_first = collis.next_slot;
    xSceneForAllNPCs(scene, gather, ent);
    collis.npc_end = collis.next_slot;
}

void xEntCollCheckEnv(xEnt* ent, xScene* scene) {
    xEntCollis& collis = *ent->collis;
    collis.level_first = collis.next_slot;
    // Runs to slotCount, so three slots are left for the level even when entities have filled
    // theirs.
    const std::span<xCollis> room = collis.slots(collis.next_slot, xEntCollis::slotCount);
    // An empty span has no front to write to; the level's range then stays empty.
    if (!room.empty()) {
        room.front().flags = xCollisAllVectors;
        collis.next_slot += iSphereHitsEnv3(ent->bound.sphere, scene->env, room);
    }
    collis.level_end = collis.next_slot;
}
