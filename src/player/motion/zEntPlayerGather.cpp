/// Finding what the player touches.

#include "player/motion/zEntPlayerGather.h"

#include "collision/level/iCollide.h"
#include "collision/shapes/xSweptSphere.h"
#include "npc/common/zNPCCommon.h"
#include "npc/manager/NpcType.h"
#include "player/zPlayerState.h"

namespace {

/// The level is met from this far, so that a floor just below still counts as one.
constexpr float levelReach = 0.65f;
// The roof is not part of any model. Its base is the top of the box, and its apex lies this far
// above the middle of that top.
constexpr float roofHeight = 1.0f;

/// One side of a pyramid roof, by its two lower corners.
struct RoofFace {
    xVec3 left;
    xVec3 right;
    xVec3 outward;
};

RoofFace roofFaceToward(const xBox& box, xVec3 offset) {
    // Right over the apex no side is nearer, so the face toward positive z is taken.
    if (std::fabs(offset.x) < 0.001f && std::fabs(offset.z) < 0.001f) {
        offset.z = 0.001f;
    }
    const xVec3 highBoth = box.upper;
    const xVec3 highX = {box.upper.x, box.upper.y, box.lower.z};
    const xVec3 highZ = {box.lower.x, box.upper.y, box.upper.z};
    const xVec3 lowBoth = {box.lower.x, box.upper.y, box.lower.z};
    // The larger offset picks the side, and a tie goes to z. An offset of 0.5 in x and -0.2 in z
    // gives the face toward positive x.
    if (std::fabs(offset.x) > std::fabs(offset.z)) {
        return offset.x > 0.0f ? RoofFace{highBoth, highX, g_X3} : RoofFace{lowBoth, highZ, g_NX3};
    }
    return offset.z > 0.0f ? RoofFace{highZ, highBoth, g_Z3} : RoofFace{highX, lowBoth, g_NZ3};
}

// Moves the sphere from `from` to its own place and tests it against this one face. The sweep
// keeps its distances and normal for the caller to read.
bool sweepToFace(xSweptSphere& sweep, const xVec3& from, const xSphere& to, const xVec3& apex,
                 const RoofFace& face) {
    xSweptSpherePrepare(sweep, from, to.center, to.r);
    xSweptSphereToTriangle(sweep, apex, face.left, face.right);
    xSweptSphereGetResults(sweep);
    return sweep.hit_found;
}

xVec3 slideOffDirection(const xVec3& hitNormal, const RoofFace& face) {
    constexpr float cos45 = 0.70710677f;
    if (std::fabs(hitNormal.x) < 0.00001f && std::fabs(hitNormal.z) < 0.00001f) {
        return face.outward;
    }
    const xVec3 direction = hitNormal.horizontal().normal();
    // A hit on an edge can give a normal that points along the face. For a face toward positive x,
    // a level direction of (0.6, 0, 0.8) has a product of 0.6, below cos45, so the face's own
    // direction is used.
    return direction.dot(face.outward) < cos45 ? face.outward : direction;
}

/// The next free contact, ready for a test against `other`; null when that is not to be tested.
xCollis* contactFor(const xEnt& ent, const xEnt& other) {
    xEntCollis& collis = *ent.collis;
    if (collis.next_slot >= xEntCollis::entitySlotsEnd ||
        !other.gatheredBy.hasAny(ent.collisionClass) || &other == &ent) {
        return nullptr;
    }
    // The slot is lent, not taken: next_slot moves on only in keepContact. A candidate that misses
    // leaves its data behind, and the next one overwrites it.
    xCollis& contact = collis.contacts[collis.next_slot];
    contact.flags = xCollisAllVectors;
    return &contact;
}

void keepContact(xEnt& ent, xCollis& contact, xEnt& other) {
    contact.object = &other;
    contact.model = other.model;
    ++ent.collis->next_slot;
}

/// Bounds only, but a player who is above a roofed box meets the roof.
bool hitsBoundOrRoof(const xEnt& ent, const xEnt& other, bool roofed, xCollis& contact) {
    const float radius = ent.bound.sphere.r;
    // This sphere stands on the entity's position, unlike the bound, whose centre also follows
    // upVector.
    const xSphere upright = {ent.frame->mat.pos + g_Y3 * radius, radius};
    if (roofed && upright.center.y > other.bound.box.upper.y) {
        // The answer of the roof test is final. Above the top of a roofed box there is no second
        // try against the flat box.
        return CollidePyramidBoxTop(contact, other.bound.box, roofHeight, upright);
    }
    return xBoundHitsBound(ent.bound, other.bound, contact);
}

/// Without a push there is no direction, and the heading stays.
void PlayerCollisBuildFromDepen(xCollis& contact) {
    const float depth = contact.depenetration.length();
    if (depth > 0.0f) {
        contact.heading = contact.depenetration * (-1.0f / depth);
    }
    // A deeper push means a nearer contact, and dist turns negative once the depth exceeds
    // playerRadius.
    contact.dist = playerRadius - depth;
    contact.to_hit = contact.heading * contact.dist;
}

/// A centre inside the other shape has no nearest way out, so it is nudged away from the middle.
void nudgeOutIfInside(xCollis& contact, const xEnt& ent, const xEnt& other) {
    if (contact.flags.has(XCOLLIS_INSIDE)) {
        const xVec3 toward = other.bound.center() - ent.bound.center();
        // Flattened after scaling, so the nudge is shorter than 0.25 when the centres differ in
        // height: a direction of (0.6, 0.8, 0) gives 0.15. The other fields are then rebuilt to
        // agree with it.
        contact.depenetration = (toward.normal() * -0.25f).horizontal();
        PlayerCollisBuildFromDepen(contact);
    }
}

// Makes the contact one from straight below, with dist as what is left of the radius. normal and
// to_hit are not touched here, and bounceOnto sets them itself.
void liftStraightUp(xCollis& contact, const xEnt& ent, float lift) {
    contact.depenetration = g_Y3 * lift;
    contact.dist = ent.bound.sphere.r - lift;
    contact.heading = g_NY3;
}

void standOnSphere(xCollis& contact, const xEnt& ent, const xEnt& other) {
    constexpr float cos30 = 0.8660250f;
    if (!other.physicsFlags.has(PhysicsFlag::StandOnTop) || ent.bound.kind != XBOUND_SPHERE ||
        other.bound.kind != XBOUND_SPHERE || contact.heading.y >= -cos30) {
        return;
    }
    const xVec3 apart = ent.bound.center() - other.bound.center();
    // Finds by Pythagoras how high the player's centre must be for the spheres just to touch. With
    // radii that add up to 1 and centres 0.28 apart sideways, the height is 0.96, so a centre at
    // 0.9 is lifted by 0.06. The lift is purely vertical, which keeps the player from being pushed
    // off sideways.
    const float rise2 =
        SQ(ent.bound.sphere.r + other.bound.sphere.r) - apart.horizontal().length2();
    if (rise2 >= 0.0f) {
        liftStraightUp(contact, ent, xsqrt(rise2) - apart.y);
    }
}

/// Riding an animated model needs to know the triangle.
void askForTriangleIfAnimated(xCollis& contact, const xModelInstance* model) {
    if (model && model->flags.has(ModelFlag::AnimColl)) {
        contact.flags.set(XCOLLIS_TRIDATA);
    }
}

void gatherModelContacts(xEnt& ent, xEnt& other) {
    xEntCollis& collis = *ent.collis;
    const std::span<xCollis> free = collis.slots(collis.next_slot, xEntCollis::entitySlotsEnd);
    free[0].flags = {};
    // The bounds are tried first, to skip the triangle test for distant models. This borrows the
    // first free slot, whose flags must be set again before the model test fills the same slots.
    if (!xBoundHitsBound(ent.bound, other.bound, free[0])) {
        return;
    }
    free[0].flags = xCollisAllVectors;
    const xModelInstance* model = other.modelForCollision();
    askForTriangleIfAnimated(free[0], model);
    // The contacts found lie at the front of `free`, which starts at next_slot, so each
    // keepContact claims the very slot it has just filled in. contactFor has already made sure
    // that at least one is free.
    for (xCollis& contact : free.first(iSphereHitsModel3(ent.bound.sphere, model, free))) {
        keepContact(ent, contact, other);
    }
}

/// A bounce attack that has come down through the NPC's top lands on it, from farther aside too.
/// Answers whether it was that, hit or not.
bool bounceOnto(xEnt& ent, xEnt& npc, xCollis& contact) {
    const float top = xEntGetPos(&npc).y + npc.bound.sphere.r;
    const float oldTop = npc.frame ? npc.frame->oldMat.pos.y + npc.bound.sphere.r : top;
    const float height = ent.frame->mat.pos.y;
    const float oldHeight = ent.frame->oldMat.pos.y;
    // The player must now be at or below the top, and must have started at or above it, or above
    // where it was before. If the top rose from 1.8 to 2 while the player sank from 1.9 to 1.85,
    // that still counts.
    if (height > top || (oldHeight < top && oldHeight <= oldTop)) {
        return false;
    }
    xBound wide = ent.bound;
    wide.sphere.r *= 1.5f;
    if (xBoundHitsBound(wide, npc.bound, contact)) {
        liftStraightUp(contact, ent, top - height);
        contact.normal = g_Y3;
        contact.to_hit = contact.heading * contact.dist;
        contact.hit_id = npc.id;
        keepContact(ent, contact, npc);
    }
    // True even on a miss, so that the caller does not go on to an ordinary contact with the same
    // NPC.
    return true;
}

/// Tikis and robots can be stood on. The player slides off anyone else who is a box.
bool hasRoof(const xEnt& npc) {
    // The base type is tested first because the cast below holds only for NPCs.
    if (npc.baseType != BaseType::Npc || npc.bound.kind != XBOUND_BOX) {
        return false;
    }
    const NpcFamily family = static_cast<const xNPCBasic&>(npc).npcFamily();
    return family != NpcFamily::Tiki && family != NpcFamily::Robot;
}

void PlayerBeginCollideNoBupdate(xEnt* ent, xScene* scene, float dt) {
    const xEntBoundUpdateCB boundUpdate = ent->boundUpdate;
    // xEntBeginCollide reads the callback from the entity, so it is taken away for the call and
    // put back afterwards.
    ent->boundUpdate = nullptr;
    xEntBeginCollide(ent, scene, dt);
    ent->boundUpdate = boundUpdate;
}

}  // namespace

void PlayerBoundUpdate(xEnt* ent, const xVec3& pos) {
    xEntDefaultBoundUpdate(ent, pos);
    xSphere& sphere = ent->bound.sphere;
    sphere.r = playerRadius;
    // Added to the centre that the default update leaves, so that call must come first.
    sphere.center += globals.player.upVector * 0.3f - g_Y3 * playerRadius;
}

bool CollidePyramidBoxTop(xCollis& contact, const xBox& box, float apexHeight,
                          const xSphere& sphere) {
    const auto& [center, radius] = sphere;
    const xVec3 apex = box.center().horizontal() + g_Y3 * (box.upper.y + apexHeight);
    const xVec3 offset = center - apex;
    const xVec3 half = box.halfExtents();
    // Quick way out for a sphere beside the box or wholly above the apex.
    if (std::fabs(offset.x) >= half.x + radius || std::fabs(offset.z) >= half.z + radius ||
        offset.y >= radius) {
        return false;
    }

    // Dropping the sphere onto the roof gives the way off it, and coming back that way the depth.
    const RoofFace face = roofFaceToward(box, offset);
    xSweptSphere sweep;
    if (!sweepToFace(sweep, center + g_Y3 * (apexHeight + radius), sphere, apex, face)) {
        return false;
    }
    const xVec3 away = slideOffDirection(sweep.world_normal, face);
    // Half the diagonal of the box plus the radius starts the second sweep outside the box
    // whatever the direction. Half sizes of 3 and 4 with a radius of 0.5 give 5.5.
    const float clearOfRoof = half.horizontal().length() + radius;
    if (!sweepToFace(sweep, center + away * clearOfRoof, sphere, apex, face)) {
        return false;
    }

    // The part of the way left after the first touch is how deep the sphere sits in the roof. A
    // sweep of 5.5 that touches at 5.2 gives a push of 0.3, and with a radius of 0.5 a dist of
    // 0.2.
    const float overlap = sweep.sweep_dist - sweep.best_dist;
    contact.flags.set(XCOLLIS_HIT | XCOLLIS_NOSTAND);
    contact.hit_id = 0;
    contact.object = nullptr;
    contact.model = nullptr;
    contact.dist = radius - overlap;
    contact.normal = sweep.world_normal;
    contact.heading = -away;
    contact.to_hit = contact.heading * contact.dist;
    contact.depenetration = away * overlap;
    return true;
}

void PlayerCollCheckEnv(xEnt* ent, xScene* scene) {
    xEntCollis& collis = *ent->collis;
    // The sphere test gets only the fixed slots and cannot move next_slot. The range from
    // level_first to level_end is therefore what PlayerCollsAllTranslate adds, and both ends must
    // be read around that call.
    collis.level_first = collis.next_slot;
    iSphereHitsEnv4({ent->bound.center(), levelReach}, scene->env, ent->frame->mat,
                    std::span(collis.contacts).first<SideCount>());
    PlayerCollsAllTranslate(collis, g_O3);
    collis.level_end = collis.next_slot;
}

xEnt* PlayerCollCheckOneEnt(xEnt* other, xScene*, void* player) {
    xEnt& ent = *static_cast<xEnt*>(player);
    xCollis* contact = contactFor(ent, *other);
    if (!contact) {
        return other;
    }
    const bool roofed = other->miscFlags.has(MiscFlag::PyramidTop);
    // A roofed entity never takes the triangle path, even if its level asks for it, because the
    // roof stands in for its top.
    if (!roofed && other->collisionLevel == CollisionLevel::Triangles &&
        characterClasses.hasAny(ent.collisionClass)) {
        gatherModelContacts(ent, *other);
    } else if (hitsBoundOrRoof(ent, *other, roofed, *contact)) {
        contact->hit_id = 0;
        keepContact(ent, *contact, *other);
        nudgeOutIfInside(*contact, ent, *other);
        standOnSphere(*contact, ent, *other);
    }
    return other;
}

xEnt* PlayerCollCheckOneVillain(xEnt* npc, xScene*, void* player) {
    constexpr float cos20 = 0.93969f;
    xEnt& ent = *static_cast<xEnt*>(player);
    xCollis* contact = contactFor(ent, *npc);
    // The order of these tests counts. An NPC that is not healthy is passed over before any shape
    // test, and bounceOnto stores its own contact, so going on after it would add the NPC twice.
    if (!contact ||
        (npc->baseType == BaseType::Npc && !static_cast<const zNPCCommon*>(npc)->IsHealthy()) ||
        (cchkButtbounce && bounceOnto(ent, *npc, *contact)) ||
        !hitsBoundOrRoof(ent, *npc, hasRoof(*npc), *contact)) {
        return npc;
    }
    // A heading.y of -0.9 is about 26 degrees off straight down and cannot be stood on, while
    // -0.95 can. Level and upward headings are left unmarked.
    if (contact->heading.y < 0.0f && contact->heading.y > -cos20) {
        contact->flags.set(XCOLLIS_NOSTAND);
    }
    contact->hit_id = 0;
    keepContact(ent, *contact, *npc);
    askForTriangleIfAnimated(*contact, npc->model);
    nudgeOutIfInside(*contact, ent, *npc);
    return npc;
}

// The entity passes share one row of slots, and contactFor turns candidates away once it is full.
// NPCs therefore come before dynamic entities, and static ones get what is left.
void PlayerCollsDetect(xEnt* ent, xScene* scene, float dt) {
    PlayerBeginCollideNoBupdate(ent, scene, dt);
    const CollisionMask wanted = ent->collis->check_mask;
    if (wanted.has(CollisionClass::Level)) {
        xEntCollCheckEnv(ent, scene);
    }
    if (wanted.has(CollisionClass::Npc)) {
        xEntCollCheckNPCs(ent, scene, PlayerCollCheckOneVillain);
    }
    if (wanted.has(CollisionClass::Dynamic)) {
        xEntCollCheckDyns(ent, scene, PlayerCollCheckOneEnt);
    }
    if (wanted.has(CollisionClass::Static)) {
        xEntCollCheckStats(ent, scene, PlayerCollCheckOneEnt);
    }
}
