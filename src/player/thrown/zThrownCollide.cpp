// What each kind of thrown object does to what it hits, and what that does to it.

#include "collision/response/xEntCollis.h"
#include "effects/game/zFXGoo.h"
#include "npc/common/zNPCCommon.h"
#include "player/thrown/zThrownRecord.h"
#include "player/zEntPlayerDamage.h"
#include "render/model/xModel.h"
#include "world/events/zEvent.h"
#include "world/flow/zGlobals.h"
#include "world/objects/zEntButton.h"
#include "world/objects/zGoo.h"

namespace {

// A reference, so settings that change later are seen here too.
constexpr const zCarrySettings& carry = globals.carry;
constexpr Rebound stop;

struct Blow {
    ButtonHit onButtons = ButtonHit::Thrown;
    bool freezes = false;
};

/// True when the object is of a kind that takes damage.
bool strike(xEnt* object, const Blow& blow) {
    // Buttons and hittable objects get their events but give false, so a fruit does not burst on
    // them and can bounce off.
    if (object->baseType == BaseType::Destructible) {
        zEntEvent(object, Event::HitByThrowable);
        return true;
    }
    if (auto* npc = objectCast<zNPCCommon>(object)) {
        npc->Damage(NpcDamage::Blast, nullptr, nullptr);
        return true;
    }
    if (auto* button = objectCast<_zEntButton>(object)) {
        zEntEvent(button, Event::HitByThrowable);
        zEntButton_Press(button, blow.onButtons);
        zEntButton_Hold(button, thrownObjectHold);
    } else if (object->moreFlags.has(MoreFlag::Hittable)) {
        zEntEvent(object, Event::HitByThrowable);
        zEntEvent(object, Event::Hit);
    }
    return false;
}

void freezeGoo(xEnt* goo, const xVec3& point) {
    zFXGooFreeze(goo->model->data, point, &xEntGetPos(goo));
    zEntEvent(goo, Event::PlatformPause, 0.25f);
}

/// True when it hit something that a fruit bursts on.
bool zThrownCollide_CauseDamage(zThrownStruct& thrown, xEntCollis& collis, const Blow& blow = {}) {
    const xVec3 position = xEntGetPos(thrown.ent);
    bool hitSomething = false;
    for (const xCollis& contact : collis.gathered()) {
        xEnt* object = contact.object;
        // Also keeps a contact without an object from matching a launcher that is null.
        if (!object) {
            continue;
        }
        if (object == thrown.launcher) {
            zEntPlayer_GrumboLaunch(object);
            // Cleared so that one throw launches the player once. The remaining contacts are
            // skipped, and the true result makes a fruit burst here.
            thrown.launcher = nullptr;
            return true;
        }
        // strike runs for every contact, even after a hit; with || in its place, later objects
        // would go unharmed.
        hitSomething |= strike(object, blow);
        if (blow.freezes && object->model && zGooIs(object)) {
            freezeGoo(object, position + contact.heading * contact.dist);
        }
        // Goo counts as a hit whether or not it was frozen, so plain fruit bursts on it too.
        hitSomething |= zGooIs(object);
    }
    return hitSomething;
}

/// The first contact with the level, or else with a prop. Null when it touches only NPCs.
const xCollis* firstSceneryContact(xEntCollis& collis) {
    // The order is the priority: when it touches both a wall of the level and a prop, the wall
    // decides the bounce.
    for (const auto contacts :
         {collis.levelContacts(), collis.dynamicContacts(), collis.staticContacts()}) {
        if (!contacts.empty()) {
            return &contacts.front();
        }
    }
    return nullptr;
}

/// A stone must not come to lie on these.
bool refusesStone(xEnt* object) {
    const auto* npc = objectCast<zNPCCommon>(object);
    return npc ? npc->npcFamily() == NpcFamily::Townsfolk
               : object && object->baseType == BaseType::TeleportBox;
}

/// Puts the fruit on top of `below`, if that is a fruit right under `position` with time to live.
bool stackOn(zThrownStruct& thrown, xEnt* below, const xVec3& position) {
    float height = 0.0f;
    if (!below || below->baseType != BaseType::SimpleObject || !zThrown_IsFruit(below, &height)) {
        return false;
    }
    const zThrownStruct* record = zThrownFind(below);
    const xVec3& base = xEntGetPos(below);
    // Measured level and squared: an offset of 0.1 in both x and z gives 0.02, which is below
    // 0.0225 and stacks. A fruit below without a record has not begun to age and will do. One with
    // 0.1 or less left is about to burst, or is growing back with a lifetime of 0.
    if ((position - base).horizontal().length2() >= SQ(0.15f) ||
        (record && record->lifetime <= 0.1f)) {
        return false;
    }
    // Keeps its own x and z, so a stack may lean; just the height comes from the fruit below.
    xEntGetPos(thrown.ent) = {position.x, base.y + height, position.z};
    thrown.restingOn = below;
    return true;
}

Rebound fruitOnFloor(zThrownStruct& thrown, const xCollis& floor) {
    constexpr float cos15 = 0.9659258f;
    if (stackOn(thrown, floor.object, xEntGetPos(thrown.ent))) {
        return stop;
    }
    // The side of a button, tilted by more than 15 degrees, acts as a wall even though it was
    // reported as floor.
    if (objectCast<_zEntButton>(floor.object) && std::fabs(floor.normal.y) < cos15) {
        return {carry.fruitWallBounce, 1.0f};
    }
    const float excess = thrown.vel.length() - carry.fruitFloorDecayMin;
    const float range = carry.fruitFloorDecayMax - carry.fruitFloorDecayMin;
    // Slow fruit settles and fast fruit bounces fully. With limits of 2 and 6, a speed of 3 gives
    // 0.25 of the usual bounce and friction. Equal limits never reach the division, because one of
    // the first two cases applies.
    const float liveliness = excess <= 0.0f ? 0.0f : excess >= range ? 1.0f : excess / range;
    return {carry.fruitFloorBounce * liveliness, carry.fruitFloorFriction * liveliness};
}

Rebound fruitInAir(zThrownStruct& thrown, const xCollis& contact) {
    // Coming from above, it may touch the side of the lower fruit first. The position before this
    // step shows that, and stackOn measures from there as well.
    const bool fromAbove = contact.object && thrown.prevPos.y - xEntGetPos(contact.object).y > 0.8f;
    if (fromAbove && stackOn(thrown, contact.object, thrown.prevPos)) {
        return stop;
    }
    // A normal that points clearly downwards belongs to a ceiling.
    return {contact.normal.y < -0.5f ? carry.fruitCeilingBounce : carry.fruitWallBounce, 1.0f};
}

Rebound fruitCollides(zThrownStruct& thrown, xEntCollis& collis, bool freezes) {
    if (zThrownCollide_CauseDamage(thrown, collis, {ButtonHit::ThrownFruit, freezes})) {
        // Leaves the burst to the ageing, since bursting here would reset the entity in the middle
        // of its collision.
        thrown.lifetime = zThrownStruct::lastMoment;
        return stop;
    }
    if (collis.floor().hit()) {
        return fruitOnFloor(thrown, collis.floor());
    }
    const xCollis* contact = firstSceneryContact(collis);
    return contact ? fruitInAir(thrown, *contact) : stop;
}

}  // namespace

// The damage is dealt first, while the object still exists as it was thrown.
Rebound zThrownCollide_DestructObj(zThrownStruct& thrown, xEntCollis& collis) {
    zThrownCollide_CauseDamage(thrown, collis);
    zEntEvent(thrown.ent, Event::Destroy);
    return stop;
}

Rebound zThrownCollide_Tiki(zThrownStruct& thrown, xEntCollis& collis) {
    return zThrownCollide_DestructObj(thrown, collis);
}

// Not destroyed on impact, so survivesLanding lets zThrown_Remove make it solid for the player
// again.
Rebound zThrownCollide_BTewlaHead(zThrownStruct& thrown, xEntCollis& collis) {
    zThrownCollide_CauseDamage(thrown, collis);
    return stop;
}

Rebound zThrownCollide_StoneTiki(zThrownStruct& thrown, xEntCollis& collis) {
    zThrownCollide_CauseDamage(thrown, collis);
    for (const xCollis& contact : collis.gathered()) {
        if (refusesStone(contact.object)) {
            // The stone itself is killed here, not what it landed on.
            zEntEvent(thrown.ent, Event::Kill);
        }
    }
    const xCollis* contact = firstSceneryContact(collis);
    // Steeper than about 45 degrees: it bounces off and does not come to rest on a slope. With no
    // scenery contact it stops.
    const bool tooSteep = contact && contact->normal.y < 0.707f;
    return tooSteep ? Rebound{carry.fruitWallBounce, 1.0f} : stop;
}

Rebound zThrownCollide_ThrowFruit(zThrownStruct& thrown, xEntCollis& collis) {
    return fruitCollides(thrown, collis, false);
}

// Differs from plain fruit in freezing the goo that it hits; it bursts and bounces by the same
// rules.
Rebound zThrownCollide_ThrowFreeze(zThrownStruct& thrown, xEntCollis& collis) {
    return fruitCollides(thrown, collis, true);
}
