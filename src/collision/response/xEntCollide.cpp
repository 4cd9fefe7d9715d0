/// The collision pass, and its response to the contacts that were gathered.

#include "collision/response/xEntCollis.h"

namespace {

constexpr float floorHeadingY = -0.5f;         ///< Within 60 degrees of straight down.
constexpr float ceilingHeadingY = 0.7071068f;  ///< Within 45 degrees of straight up.
constexpr float stepClearance = 0.65f;  ///< How far above the sphere's bottom a step may touch it.
constexpr float stepUpSpeed = 1.5f;

// Shared by every entity, so xEntSetNostepNormAngle changes all later passes. At 30 degrees a
// normal needs a y above about 0.866 to count as flat.
float noStepAngle = degreesToRadians(30.0f);

/// One entity's response in one frame.
struct Response {
    xEnt* ent;
    xScene* scene;
    float dt;
    xEntCollis& collis = *ent->collis;
    xEntFrame& frame = *ent->frame;
    float radius = ent->bound.kind == XBOUND_SPHERE ? ent->bound.sphere.r : defaultBoundRadius;

    /// Whether the other entity has anything against this one being inside it.
    bool isRepelledBy(xCollis& contact) const {
        if (collis.push_query) {
            return collis.push_query(ent, contact.object, scene, dt, contact);
        }
        // Level contacts have no object, so both callers sort them out before asking here.
        return contact.object->pushedBy.hasAny(ent->collisionClass);
    }

    bool isPushedBy(xCollis& contact) const {
        if (!contact.object) {
            return collis.push_mask.has(CollisionClass::Level);
        }
        // Both sides have to agree: this entity's push_mask and the other's pushedBy. A push_query
        // replaces both of these tests.
        const bool minds =
            collis.push_query || collis.push_mask.hasAny(contact.object->collisionClass);
        return minds && isRepelledBy(contact);
    }
};

bool offersFooting(const xCollis& contact) {
    const xEnt* other = contact.object;
    if (!other || propClasses.hasAny(other->collisionClass)) {
        return true;
    }
    // The comparison with zero is exact because standOnSphere sets a heading straight down near
    // the top of a sphere.
    const bool straightBelow = contact.heading.x == 0.0f && contact.heading.z == 0.0f;
    return straightBelow && other->physicsFlags.has(PhysicsFlag::StandOnTop);
}

struct Footing {
    // Points into the entity's own contacts, so marks set through it are seen by pushOutOfWalls.
    xCollis* contact = nullptr;
    bool isStep = false;  ///< A low ledge ahead, not the ground below.
};

Footing findFooting(const Response& response) {
    const xEntFrame& frame = response.frame;
    const float flatNormalY = icos(noStepAngle);
    const bool walking = xVec3Length((frame.mat.pos - frame.oldMat.pos).horizontal()) > 0.001f;
    // With gravity negative, a small rise still passes: at gravity -10 and dt 0.1 the limit is a
    // rise of 0.1 in the frame.
    const bool notRising =
        frame.oldMat.pos.y > frame.mat.pos.y + response.scene->gravity * SQ(response.dt);
    // A contact on the sphere's surface lies radius * (1 + heading.y) above its bottom. A radius
    // of 1.3 gives 0.65 / 1.3 - 1 = -0.5; a radius of 0.65 gives 0, which admits the whole lower
    // half.
    const float stepHeadingY = divideOr(stepClearance, response.radius, hugeFloat) - 1.0f;

    Footing best;
    // Starts from the floor slot, which xEntBeginCollide sets to noContactDist. Without that reset
    // an old floor would shut out farther contacts.
    float nearest = response.collis.floor().dist;
    for (xCollis& contact : response.collis.gathered()) {
        if (!contact.hit() || !offersFooting(contact) || !response.isPushedBy(contact) ||
            contact.dist >= nearest) {
            continue;
        }
        const bool flat = contact.normal.y > flatNormalY;
        // A steep slope below holds the entity only while it is not rising; a flat one does so
        // either way. What is too far to the side for ground may still be a step.
        const bool ground = contact.heading.y < floorHeadingY && (flat || notRising);
        const bool step = !ground && walking && flat && contact.heading.y < stepHeadingY;
        if (ground || step) {
            best = {&contact, step};
            nearest = contact.dist;
        }
    }
    return best;
}

xCollis* findCeiling(const Response& response) {
    xCollis* best = nullptr;
    float nearest = response.collis.ceiling().dist;
    for (xCollis& contact : response.collis.gathered()) {
        if (response.isPushedBy(contact) && contact.heading.y > ceilingHeadingY &&
            contact.dist < nearest) {
            best = &contact;
            nearest = contact.dist;
        }
    }
    return best;
}

float verticalDistance(const xCollis& contact) {
    return contact.dist * std::fabs(contact.heading.y);
}

void pushOutOfWalls(const Response& response, CollisionClass kind, std::span<xCollis> contacts) {
    // The class must be in push_mask here even when there is a push_query, since the query is
    // asked later, contact by contact.
    if (!response.collis.push_mask.has(kind)) {
        return;
    }
    for (xCollis& contact : contacts) {
        // XCOLLIS_USED marks what was already answered as floor or ceiling; pushing by it again
        // would shift the entity sideways off a slope.
        if (contact.flags.has(XCOLLIS_USED) || contact.dist >= response.radius ||
            (kind != CollisionClass::Level && !response.isRepelledBy(contact))) {
            continue;
        }
        // An NPC that is exactly above or below would not be parted from otherwise.
        const bool vertical = contact.depenetration.x == 0.0f && contact.depenetration.z == 0.0f;
        if (kind != CollisionClass::Npc || !vertical) {
            contact.depenetration.y = 0.0f;
        }
        response.frame.mat.pos += contact.depenetration;
    }
}

}  // namespace

void xEntSetNostepNormAngle(float angle) {
    noStepAngle = angle;
}

void xEntCollide(xEnt* ent, xScene* scene, float dt) {
    const CollisionMask wanted = ent->collis->check_mask;
    // Leaving here keeps the contacts of an earlier pass and skips after_collide too.
    if (!ent->model || !wanted.hasAny(solidClasses)) {
        return;
    }
    xEntBeginCollide(ent, scene, dt);
    if (wanted.has(CollisionClass::Npc)) {
        xEntCollCheckNPCsByGrid(ent, scene, xEntCollCheckOneEntNoDepen);
    }
    if (wanted.hasAny(propClasses)) {
        xEntCollCheckByGrid(ent, scene, xEntCollCheckOneEntNoDepen);
    }
    // The level comes last because it may use the slots from entitySlotsEnd on. Taken first, it
    // could fill those meant for entities.
    if (wanted.has(CollisionClass::Level)) {
        xEntCollCheckEnv(ent, scene);
    }

    // One of the two runs, and no vertical speed counts as falling. Walls follow, since they skip
    // what these phases marked as used.
    if (ent->frame->vel.y <= 0.0f) {
        xEntCollideFloor(ent, scene, dt);
    } else {
        xEntCollideCeiling(ent, scene, dt);
    }
    xEntCollideWalls(ent, scene, dt);
    xEntEndCollide(ent, scene, dt);
}

void xEntBeginCollide(xEnt* ent, xScene*, float) {
    if (ent->boundUpdate) {
        ent->boundUpdate(ent, ent->frame->mat.pos);
    }
    xEntCollis& collis = *ent->collis;
    for (xCollis& contact : collis.contacts) {
        contact.flags = xCollisAllVectors;
        contact.object = nullptr;
        contact.model = nullptr;
        contact.dist = noContactDist;
    }
    collis.next_slot = xEntCollis::firstGatheredSlot;
    collis.level_first = collis.level_end = collis.next_slot;
    collis.npc_first = collis.npc_end = collis.next_slot;
    collis.dynamic_first = collis.dynamic_end = collis.next_slot;
    collis.static_first = collis.static_end = collis.next_slot;
}

void xEntEndCollide(xEnt* ent, xScene* scene, float dt) {
    if (ent->collis->after_collide) {
        ent->collis->after_collide(ent, scene, dt, ent->collis);
    }
}

void xEntCollideFloor(xEnt* ent, xScene* scene, float dt) {
    const Response response{ent, scene, dt};
    const auto [contact, isStep] = findFooting(response);
    if (!contact) {
        return;
    }
    // Copied even when it is too far below to lift the entity, and before the marks, which go on
    // the gathered contact alone.
    response.collis.floor() = *contact;
    if (verticalDistance(*contact) >= response.radius) {
        return;
    }

    contact->flags.set(XCOLLIS_USED | XCOLLIS_FLOOR);
    xEntFrame& frame = response.frame;
    if (isStep) {
        // Pushed back from the ledge while rising 0.025 units in a frame of 1/60 second, so a
        // climb can take several frames.
        frame.mat.pos += contact->depenetration.horizontal();
        frame.mat.pos.y += stepUpSpeed * dt;
    } else {
        // The sideways part is dropped so that a slope does not make the entity slide.
        frame.mat.pos.y += contact->depenetration.y;
    }
    frame.vel.y = 0.0f;
}

void xEntCollideCeiling(xEnt* ent, xScene* scene, float dt) {
    const Response response{ent, scene, dt};
    xCollis* contact = findCeiling(response);
    if (!contact) {
        return;
    }
    response.collis.ceiling() = *contact;
    // Marked even without an overlap, unlike a floor, so pushOutOfWalls passes over it in either
    // case.
    contact->flags.set(XCOLLIS_USED | XCOLLIS_CEILING);

    // With radius 1, distance 0.8 and a heading.y of 0.9 this is 1 - 0.72 = 0.28, the way down.
    const float overlap = response.radius - verticalDistance(*contact);
    if (overlap > 0.0f) {
        response.frame.mat.pos.y -= overlap;
        response.frame.vel.y = 0.0f;
    }
}

void xEntCollideWalls(xEnt* ent, xScene* scene, float dt) {
    const Response response{ent, scene, dt};
    xEntCollis& collis = response.collis;
    pushOutOfWalls(response, CollisionClass::Npc, collis.npcContacts());
    // From the grids these two are the same contacts, which then push twice. Movement is tuned to
    // it.
    pushOutOfWalls(response, CollisionClass::Dynamic, collis.dynamicContacts());
    pushOutOfWalls(response, CollisionClass::Static, collis.staticContacts());
    pushOutOfWalls(response, CollisionClass::Level, collis.levelContacts());
}
