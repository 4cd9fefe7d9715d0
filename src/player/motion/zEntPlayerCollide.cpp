/// The player's collision pass, and the way out of what it found.

#include "player/zEntPlayerCollide.h"

#include <algorithm>

#include "player/motion/motionHelpers.h"
#include "player/motion/zEntPlayerGather.h"
#include "player/zPlayerState.h"

namespace {

// Finds what the player touches and moves the player out of it. Contacts are gathered first, then
// the nearest one on each side of the player goes into that side's slot. Pushes that do not count
// are cleared, after which floor or ceiling is dealt with, then front and back, then left and
// right. Contacts still to be handled are shifted by the pushes before them, so that the same
// overlap is not corrected twice.
zPlayerRecord& player = globals.player;

bool overlaps(const xCollis& contact) {
    return contact.hit() && contact.dist < playerRadius;
}

void PlayerCollisTranslate(xCollis& contact, const xVec3& offset) {
    // A push of zero may have been cleared by `dropUnwantedPushes`, and working it out again from
    // `to_hit` would bring it back.
    if (contact.dist >= noContactDist || contact.depenetration == g_O3) {
        return;
    }
    contact.to_hit -= offset;
    contact.dist = contact.to_hit.length();
    // Without a length there is no direction to push in, and the divisions below would be by zero.
    if (contact.dist == 0.0f) {
        contact.depenetration = g_O3;
        return;
    }
    contact.heading = contact.to_hit / contact.dist;
    // Points away from the hit by the depth that is left, and is zero once the player is clear. If
    // the radius were 0.5 and the distance 0.4, `to_hit` would be scaled by -0.25 to a push of
    // 0.1.
    contact.depenetration =
        contact.to_hit * std::min(0.0f, (contact.dist - playerRadius) / contact.dist);
}

void PlayerCollsWallsTranslate(xEntCollis& collis, const xVec3& offset) {
    for (xCollis& contact : sideContacts(collis)) {
        PlayerCollisTranslate(contact, offset);
    }
}

void PlayerCollsSidesTranslate(xEntCollis& collis, const xVec3& offset) {
    PlayerCollisTranslate(collis.contacts[SideRight], offset);
    PlayerCollisTranslate(collis.contacts[SideLeft], offset);
}

/// A wall that is made for jumping from is never a floor, however it leans.
ContactSide sideOf(const xCollis& contact, const xMat3x3& frame) {
    const ContactSide side = xCollideGetCollsIdx(contact, contact.to_hit, frame);
    if (side != SideFloor ||
        !surfaceHas(zSurfaceGetSurface(contact), SurfacePhysicsFlag::WallJump)) {
        return side;
    }
    // Asks again as if the hit were level with the player. The tiny height keeps the vector from
    // being zero when the hit is straight below.
    const xVec3 level = xVec3Normalized({contact.to_hit.x, 0.0001f, contact.to_hit.z});
    return xCollideGetCollsIdx(contact, level, frame);
}

void sortIntoSlots(xEntCollis& collis, const xMat3x3& frame) {
    for (const xCollis& contact : collis.gathered()) {
        xCollis& slot = collis.contacts[sideOf(contact, frame)];
        // Of two equally near contacts, the first keeps the slot.
        if (contact.dist < slot.dist) {
            slot = contact;
        }
    }
}

void pushAlongSlopeNormal(xCollis& floor) {
    // The angle and the depth below need a normal that faces the player, against `heading`.
    if (floor.heading.dot(floor.normal) > 0.0f) {
        floor.normal = -floor.normal;
    }
    const xVec3 motion = xVec3Normalized(sPlayer.step.update_motion);
    if (xacos(floor.normal.dot(motion)) < 0.25f * pi) {
        // The dot product is not positive here, so this is the radius less the distance to the
        // slope's plane. A radius of 0.5 and a plane 0.3 away would give 0.2.
        const float depth = floor.heading.dot(floor.normal) * floor.dist + playerRadius;
        floor.depenetration = floor.normal * range_limit(depth, 0.0f, playerRadius);
    }
}

/// Some things that hurt let the player through for as long as they cannot hurt again.
bool letsHurtPlayerThrough(const xCollis& contact) {
    return player.damageCooldown > 0.0f && damageOf(contact) != SurfaceDamage::None &&
           zSurfaceGetDamagePassthrough(zSurfaceGetSurface(contact));
}

void dropUnwantedPushes(const xEnt& ent) {
    xEntCollis& collis = *ent.collis;
    for (int side = SideFloor; side < SideCount; ++side) {
        xCollis& contact = collis.contacts[side];
        const xEnt* other = contact.object;
        // A contact without an object keeps its push.
        if (!other) {
            continue;
        }
        const bool solid = other->pushedBy.hasAny(ent.collisionClass) &&
                           collis.push_mask.hasAny(other->collisionClass) &&
                           !letsHurtPlayerThrough(contact);
        const bool loose = other->baseType == BaseType::LooseEntity;
        // Only the push goes. The contact is still a hit, and `leaveWalls` still counts it.
        if (!solid || (loose && side != SideFloor && side != SideFront)) {
            contact.depenetration = g_O3;
        } else if (loose && side == SideFloor) {
            // Since `leaveFloorOrCeiling` drops the horizontal part unless the player is on a
            // slide, a loose thing underfoot otherwise gives no push at all.
            contact.depenetration.y = 0.0f;
        }
    }
}

// Just after take-off the player is still close to the floor. Rising, without footing and moving
// away from the hit, the player must not be treated as standing on it.
bool isJumpingAwayFrom(const xCollis& floor, const xEntFrame& frame) {
    return floor.hit() && frame.vel.y > 0.0f && !player.hasFooting() &&
           (frame.mat.pos - frame.oldMat.pos).dot(floor.to_hit) < 0.0f;
}

/// An ordinary floor pushes only upward, so that the player does not creep down slopes.
void leaveFloorOrCeiling(xEntCollis& collis, xEntFrame& frame) {
    constexpr float cos30 = 0.8660254f;
    xVec3 push;
    // The floor goes before the ceiling, and just one of them pushes in a pass.
    if (overlaps(collis.floor())) {
        const bool onSlide = player.slideState == SlideState::DownSlope ||
                             player.slideState == SlideState::BlockedUphill;
        push = collis.floor().depenetration;
        if (!onSlide) {
            stopHorizontal(push);
        }
    } else if (overlaps(collis.ceiling())) {
        push = collis.ceiling().depenetration;
        // A ceiling within 30 degrees of straight overhead pushes only downward and ends the rise.
        // Any other also pushes sideways and leaves the velocity alone.
        if (collis.ceiling().heading.y >= cos30) {
            stopHorizontal(push);
            frame.vel.y = 0.0f;
        }
    } else {
        return;
    }
    frame.mat.pos += push;
    PlayerCollsWallsTranslate(collis, push);
}

xVec3 pushBetween(const xCollis& a, const xCollis& b) {
    if (overlaps(a) && overlaps(b)) {
        return CalcCombinedDepen(a.depenetration, b.depenetration,
                                 ComputeFudge(a.to_hit.y, b.to_hit.y));
    }
    if (overlaps(a) || overlaps(b)) {
        return (overlaps(a) ? a : b).depenetration.horizontal();
    }
    return g_O3;
}

void leaveWalls(xEntCollis& collis, xEntFrame& frame) {
    int hits = 0;
    const xCollis* lastHit = nullptr;
    xCollis* lastInside = nullptr;
    for (xCollis& contact : sideContacts(collis)) {
        if (contact.hit()) {
            ++hits;
            lastHit = &contact;
        }
        if (contact.flags.has(XCOLLIS_INSIDE)) {
            lastInside = &contact;
        }
    }
    if (lastInside) {
        // Done after the count, so a lone contact of this kind still pushes through `lastHit`.
        // Among several hits it no longer overlaps and adds nothing.
        lastInside->setHit(false);
    }

    if (hits == 1) {
        frame.mat.pos += lastHit->depenetration.horizontal();
    } else if (hits > 1) {
        const xCollis* slots = collis.contacts;
        if (overlaps(slots[SideBack]) || overlaps(slots[SideFront])) {
            const xVec3 push = pushBetween(slots[SideBack], slots[SideFront]);
            frame.mat.pos += push;
            // The first push may have freed the sides already, or pressed the player deeper into
            // one.
            PlayerCollsSidesTranslate(collis, push);
        }
        frame.mat.pos += pushBetween(slots[SideRight], slots[SideLeft]);
    }
}

void PlayerCollsSelectDepen(xEnt& ent) {
    xEntCollis& collis = *ent.collis;
    xEntFrame& frame = *ent.frame;
    sortIntoSlots(collis, frame.mat);
    // Comes before `dropUnwantedPushes`, which could not clear a push that was set later.
    if (ent.physicsFlags.has(PhysicsFlag::Sliding) && overlaps(collis.floor())) {
        pushAlongSlopeNormal(collis.floor());
    }
    dropUnwantedPushes(ent);
    if (isJumpingAwayFrom(collis.floor(), frame)) {
        collis.floor().setHit(false);
    }
    leaveFloorOrCeiling(collis, frame);
    leaveWalls(collis, frame);
}

}  // namespace

void zEntPlayerCollide(xEnt* ent, xScene* scene, float dt) {
    cchkButtbounce = player.health != 0 && playerMoveType() == MoveType::BounceAttack;
    xEntBeginCollide(ent, scene, dt);

    xEntCollis& collis = *ent->collis;
    if (collis.check_mask.has(CollisionClass::Level)) {
        PlayerCollCheckEnv(ent, scene);
    }
    if (collis.check_mask.has(CollisionClass::Npc)) {
        xEntCollCheckNPCsByGrid(ent, scene, PlayerCollCheckOneVillain);
    }
    if (collis.check_mask.hasAny(propClasses)) {
        xEntCollCheckByGrid(ent, scene, PlayerCollCheckOneEnt);
    }
    if (collis.check_mask.hasAny(solidClasses)) {
        PlayerCollsSelectDepen(*ent);
        // The floor slot is left out, so the floor can stay a hit beyond the radius.
        for (xCollis& contact : collis.slots(SideFront, collis.next_slot)) {
            if (contact.dist > playerRadius) {
                contact.setHit(false);
            }
        }
    }
    xEntEndCollide(ent, scene, dt);
}

// For when the player is moved by `offset` as a whole: the contacts are fitted to the new place
// without another search.
void PlayerCollsAllTranslate(xEntCollis& collis, const xVec3& offset) {
    PlayerCollisTranslate(collis.floor(), offset);
    PlayerCollisTranslate(collis.ceiling(), offset);
    PlayerCollsWallsTranslate(collis, offset);
}

// False only for damage that ranks below `Graze`, and only while `letsHurtPlayerThrough` holds.
bool PlayerDepenQuery(xEnt*, xEnt*, xScene*, float, xCollis& contact) {
    return !letsHurtPlayerThrough(contact) || damageOf(contact) >= SurfaceDamage::Graze;
}

// Gives 1 when the lower hit is at -0.1 or above, 0 from -0.175 down and 0.5 at -0.1375. Low hits
// therefore draw `CalcCombinedDepen` towards the plain average.
float ComputeFudge(float heightA, float heightB) {
    return range_limit((std::min(heightA, heightB) + 0.175f) / 0.075f, 0.0f, 1.0f);
}

xVec3 CalcCombinedDepen(const xVec3& pushA, const xVec3& pushB, float fudge) {
    const xVec3 a = pushA.horizontal();
    const xVec3 b = pushB.horizontal();
    const xVec3 average = (a + b) * 0.5f;
    if (a.length() < 0.00001f || b.length() < 0.00001f) {
        return average;
    }
    const float sine = a.normal().cross(b.normal()).y;
    if (std::fabs(sine) < 0.0001f) {
        return average;
    }

    // Along each wall by what the other needs. Nearly parallel walls would make that endless.
    const xVec3 axis = sine > 0.0f ? g_Y3 : g_NY3;
    const xVec3 alongA = axis.cross(a.normal());
    const xVec3 alongB = b.normal().cross(axis);
    // Satisfies both pushes at once. For (0.2, 0, 0) and (0, 0, 0.1) the sine is -1 and the corner
    // is (0.2, 0, 0.1), where the average has only half of each. At a sine of 0.1 the sum is
    // multiplied by 4 and not by 10.
    const xVec3 corner =
        (alongA * b.length() + alongB * a.length()) / std::max(std::fabs(sine), 0.25f);
    return xVec3Lerp(average, corner, fudge);
}
