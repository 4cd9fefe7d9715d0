/// A boulder's frame. The centre of its bound moves freely and is pushed back out of what it meets;
/// the velocity is then read off the way that it really went, and the model follows last.

#include <algorithm>

#include "collision/grid/zGrid.h"
#include "collision/movers/xEntBoulderBowl.h"
#include "collision/movers/zPlatform.h"
#include "collision/response/xEntCollis.h"
#include "collision/surfaces/zSurface.h"
#include "effects/game/zFXBubbles.h"
#include "foundation/math/xMatrix.h"
#include "npc/common/xNPCBasic.h"
#include "player/zEntPlayerDamage.h"
#include "player/zPlayerState.h"
#include "sound/xSnd.h"
#include "world/events/zEvent.h"
#include "world/flow/zGlobals.h"
#include "world/objects/zEntButton.h"
#include "world/objects/zEntCommon.h"
#include "world/objects/zEntDestructObj.h"
#include "world/objects/zGoo.h"

namespace {

constexpr float bowlRange = 60.0f;  ///< From the player.
constexpr float soundGap = 0.25f;   ///< Time in the air before a contact is heard.

// Lent to a boulder that has no collision record of its own, for one update at a time. Its
// contacts mean nothing after that, since the next borrower fills it anew.
xEntCollis sSharedCollis;

/// The sum of what this frame's contacts ask for.
struct Push {
    xVec3 sum;
    int contacts = 0;

    // Without SlidesOut only the part along the normal counts: a depenetration of (0.3, 0.2, 0) on
    // a normal of (0, 1, 0) adds (0, 0.2, 0).
    void add(const xEntBoulder& boulder, const xCollis& contact) {
        sum += boulder.assetHas(BoulderFlag::SlidesOut)
                   ? contact.depenetration
                   : contact.normal * contact.normal.dot(contact.depenetration);
        ++contacts;
    }
};

// A life that starts at zero or below has no time limit; only the step that crosses zero ends the
// boulder. With 0.01 left and a dt of 0.016 it expires now.
bool expires(xEntBoulder& boulder, float dt) {
    if (boulder.lifeLeft > 0.0f) {
        boulder.lifeLeft -= dt;
        if (boulder.lifeLeft <= 0.0f) {
            return true;
        }
    }
    return boulder.isBowl() &&
           xVec3Dist2(xEntGetCenter(&boulder), xEntGetCenter(&globals.player.ent)) > SQ(bowlRange);
}

void leaveBubbles(const xEntBoulder& boulder) {
    const float rate = 0.1f * xVec3Length(boulder.vel);
    // The number is for each update, whatever dt is. Below a speed of 10 the rate turns into the
    // chance of a single bubble, so that a slow boulder still sheds one now and then.
    const u32 count = rate >= 1.0f ? saturate<u32>(rate) : u32{xurand() < rate};
    if (count > 0) {
        const xVec3 spread = xVec3::create(4.0f * boulder.bound.sphere.r);
        zFX_SpawnBubbleTrail(xEntGetCenter(&boulder), count, &spread, nullptr);
    }
}

void integrate(xEntBoulder& boulder, float dt) {
    const xEntBoulderAsset& asset = *boulder.boulderAsset;
    boulder.vel.y -= asset.gravity * dt;
    // The instant force is an impulse and is not scaled by dt. With a mass of 2, an instant force
    // of 4, a force of 10 and a dt of 0.1, the velocity changes by (4 + 1) / 2 = 2.5.
    boulder.vel += (boulder.instantForce + boulder.force * dt) / asset.mass;
    // Both last for one step only. Whatever is added to them later in the frame, while contacts
    // are met, waits for the next integration.
    boulder.force = boulder.instantForce = {};

    boulder.bound.center() += boulder.vel * dt;
    // The bound and the grid must follow the moved centre before gatherContacts looks for what the
    // boulder touches.
    xBoundUpdate(boulder.bound);
    zGridUpdateEnt(&boulder);
}

/// It asks as the player does, so that it meets what he meets, triangle by triangle.
void gatherContacts(xEntBoulder& boulder, xScene* scene, float dt) {
    zGooCollsBegin();
    xEntBeginUpdate(&boulder, scene, dt);
    // Borrowed for the one query below. It is put back to Dynamic, not to a remembered value, so a
    // boulder is expected to be Dynamic outside this call.
    boulder.collisionClass = CollisionClass::Player;
    xEntCollide(&boulder, scene, dt);
    boulder.collisionClass = CollisionClass::Dynamic;
    xEntEndUpdate(&boulder, scene, dt);
    zGooCollsEnd();
}

/// A surface that only wounds takes its hit point here.
bool isFatal(xEntBoulder& boulder, const xCollis& contact) {
    if (boulder.assetHas(BoulderFlag::KilledByGoo) && contact.object && zGooIs(contact.object)) {
        return true;
    }
    const xSurface* surface = zSurfaceGetSurface(contact);
    // A surface that is off, or has no asset behind it, neither harms nor counts as out of bounds.
    if (!surface->isOn() || !surface->props || !surface->props->asset) {
        return false;
    }
    const SurfaceDamage damage{zSurfaceGetDamageType(surface)};
    const bool harms = damage != SurfaceDamage::None && damage < SurfaceDamage::Graze;
    // The order of the tests matters, for the last one spends a hit point. A surface that is
    // FatalToBoulders kills without spending any; otherwise each wounding contact takes one, so a
    // boulder with 3 dies at the third, even within one frame.
    if (harms && boulder.assetHas(BoulderFlag::KilledByDamage) &&
        (damage == SurfaceDamage::FatalToBoulders || --boulder.hitPoints <= 0)) {
        return true;
    }
    return boulder.assetHas(BoulderFlag::KilledOutOfBounds) && zSurfaceOutOfBounds(*surface);
}

// Stops at the first fatal contact, so one pass sends Kill at most once. When it returns true the
// caller skips the response, and the boulder is neither pushed out nor rolled.
bool xEntBoulder_KilledBySurface(xEntBoulder& boulder) {
    using enum BoulderFlag;
    const xEntBoulderAsset& asset = *boulder.boulderAsset;
    if (!asset.boulderFlags.get().hasAny({KilledByDamage, KilledOutOfBounds, KilledByGoo})) {
        return false;
    }
    for (const xCollis& contact : boulder.collis->slots(0, boulder.collis->next_slot)) {
        if (contact.hit() && isFatal(boulder, contact)) {
            // Shrapnel that the death launches flies off the surface.
            boulder.vel -=
                contact.normal * ((1.0f + asset.bounce) * boulder.vel.dot(contact.normal));
            // The velocity has to be reflected before this is sent. With a bounce of 0.5 and a
            // speed of -10 along the normal, 1.5 times -10 is taken off, which leaves 5 away from
            // the surface.
            zEntEvent(&boulder, &boulder, Event::Kill);
            return true;
        }
    }
    return false;
}

// What a boulder does to the things that it meets.

void popIfBowl(xEntBoulder& boulder) {
    if (boulder.isBowl()) {
        // Cuts the life short instead of killing at once, so the remaining contacts of this frame
        // are still met. The end comes through expires in a later update.
        boulder.lifeLeft = std::min(boulder.lifeLeft, 0.05f);
    }
}

void popIfHeadOn(xEntBoulder& boulder, const xCollis& contact) {
    constexpr float cos135 = -0.7071f;
    // True when the ball flies within 45 degrees of straight into the surface. Rolling along a
    // floor gives about 0 and is harmless; a velocity of (10, 0, 0) against a normal of (-1, 0, 0)
    // gives -1.
    if (contact.normal.dot(xVec3Normalized(boulder.vel)) < cos135) {
        popIfBowl(boulder);
    }
}

void exchangeMomentum(xEntBoulder& boulder, xEntBoulder& other, const xCollis& contact) {
    const xEntBoulderAsset& mine = *boulder.boulderAsset;
    const xEntBoulderAsset& theirs = *other.boulderAsset;
    const xVec3 apart = xVec3Normalized(contact.depenetration);
    const float closing = apart.dot(other.vel - boulder.vel);
    // The impulse of a fully elastic collision, scaled below by each boulder's own bounce. With
    // two masses of 1, a bounce of 1 and a closing speed of 4 it is 4: the moving boulder stops
    // and the other takes over its speed.
    const float impulse = 2.0f * mine.mass * theirs.mass * closing / (mine.mass + theirs.mass);
    xEntBoulder_AddInstantForce(&boulder, apart * (impulse * mine.bounce));
    xEntBoulder_AddInstantForce(&other, apart * (-impulse * theirs.bounce));

    // The vehicle is the one struck, so it is the striking boulder's flag that decides whether the
    // player is hurt.
    if (&other == sPlayer.ball.boulderVehicle && boulder.assetHas(BoulderFlag::HurtsPlayer)) {
        zEntPlayer_Damage(&boulder, 1);
    }
}

bool isBowlingTarget(const zPlatform* platform) {
    // Null is allowed, so a failed cast can be passed straight in. The type must be tested before
    // the paddle fields are read.
    return platform && platform->moreFlags.has(MoreFlag::Hittable) &&
           platform->type() == PlatformType::Paddle &&
           platform->platformAsset->paddle().flags.has(PaddleFlag::ByBowl);
}

void meetDynamic(xEntBoulder& boulder, const xCollis& contact) {
    if (auto* other = objectCast<xEntBoulder>(contact.object)) {
        exchangeMomentum(boulder, *other, contact);
    } else if (auto* button = objectCast<_zEntButton>(contact.object)) {
        zEntButton_Press(button, ButtonHit::Boulder);
        zEntButton_Hold(button, ButtonHit::BoulderResting);
    } else if (boulder.isBowl() && isBowlingTarget(objectCast<zPlatform>(contact.object))) {
        zPlatform_PaddleCollide(contact, xEntGetPos(&boulder), boulder.vel, true);
    }
}

bool feelsTheBowl(xEnt& ent) {
    const auto* boulder = objectCast<xEntBoulder>(&ent);
    return ent.moreFlags.has(MoreFlag::Hittable) &&
           (!boulder || boulder->assetHas(BoulderFlag::Hittable));
}

void meetStatic(xEntBoulder& boulder, const xCollis& contact) {
    auto* destructible = objectCast<zEntDestructObj>(contact.object);
    // A destructible met by a boulder that lacks BreaksObjects falls through to the next branch,
    // where a bowling ball can still hit it as an ordinary entity.
    if (destructible && boulder.assetHas(BoulderFlag::BreaksObjects)) {
        // Asked before the blow is dealt, so that the answer is for the object as the boulder
        // found it.
        if (zEntDestructObj_GetHit(destructible, DestructHit::Boulder)) {
            popIfBowl(boulder);
        }
        zEntDestructObj_Hit(destructible, DestructHit::Boulder);
    } else if (boulder.isBowl() && feelsTheBowl(*contact.object)) {
        zEntEvent(&boulder, contact.object, Event::HitBubbleBowl);
        zEntEvent(&boulder, contact.object, Event::Hit);
        popIfBowl(boulder);
    }
    // Stands outside the branches above, so a plain wall pops the ball too when it is met head on.
    popIfHeadOn(boulder, contact);
}

/// The bowling ball ploughs through every tiki but the stone one.
void meetNpc(xEntBoulder& boulder, const xCollis& contact, Push& push) {
    const NpcType type = static_cast<const xNPCBasic*>(contact.object)->SelfType();
    const bool isTiki = familyOf(type) == NpcFamily::Tiki;
    // A skipped push is not counted as a contact either, so a frame with nothing but tikis neither
    // slows nor deflects the ball.
    if (!(isTiki && boulder.isBowl())) {
        push.add(boulder, contact);
    }
    if (boulder.assetHas(BoulderFlag::HitsNpcs)) {
        zEntEvent(&boulder, contact.object, Event::Hit);
        zEntRemarkOnBoulderHit();
    }
    if (!isTiki || type == NpcType::TikiStone) {
        popIfBowl(boulder);
    }
}

/// The grids give static and dynamic entities mixed, so each of those is met in both ways.
Push meetContacts(xEntBoulder& boulder, xEntCollis& collis) {
    Push push;
    for (const xCollis& contact : collis.levelContacts()) {
        push.add(boulder, contact);
        popIfHeadOn(boulder, contact);
    }
    for (const xCollis& contact : collis.dynamicContacts()) {
        push.add(boulder, contact);
        meetDynamic(boulder, contact);
    }
    for (const xCollis& contact : collis.staticContacts()) {
        push.add(boulder, contact);
        meetStatic(boulder, contact);
    }
    for (const xCollis& contact : collis.npcContacts()) {
        meetNpc(boulder, contact, push);
    }
    return push;
}

// What the contacts do to the boulder.

/// The velocity for having gone `travelled`. A push out of something never adds speed.
xVec3 velocityAfter(const xEntBoulder& boulder, const xVec3& travelled, const Push& push,
                    float dt) {
    const xEntBoulderAsset& asset = *boulder.boulderAsset;
    // Taken from the speed before the response. At a speed of 10 and a dt of 0.02 a boulder goes
    // 0.2; if a push made that 0.3 it would read as 15, and is cut back to 10.
    const float speedLimit = std::min(xVec3Length(boulder.vel), asset.maxSpeed.get());
    xVec3 vel = travelled * divideOr(1.0f, dt, 0.0f);
    if (vel.length2() > SQ(speedLimit)) {
        vel = vel.normal() * speedLimit;
    }
    if (push.contacts == 0 || boulder.assetHas(BoulderFlag::SlidesOut)) {
        return vel;
    }

    const xVec3 normal = xVec3Normalized(push.sum);
    const float normalSpeed = boulder.vel.dot(normal);
    // The speed along the normal is negative on the way in. With a bounce of 0.6 the ratio must be
    // below -0.4, so a path flatter than about 24 degrees to the surface does not bounce; with a
    // bounce of 1 any approach will do.
    const bool steepEnough = divideOr(normalSpeed, speedLimit, 0.0f) < asset.bounce - 1.0f;
    if (asset.bounce != 0.0f && steepEnough && -normalSpeed > asset.minBounceSpeed) {
        // Replaces the part along the normal rather than adding to it, so the push out does not
        // count twice. At -10 and a bounce of 0.5 it becomes 5.
        vel += normal * (-asset.bounce * normalSpeed - vel.dot(normal));
    }
    // Friction takes a share of the sliding part of the old velocity: 2 at a dt of 0.02 takes 4
    // percent.
    return vel - (boulder.vel - normal * normalSpeed) * (asset.friction * dt);
}

void matchSpinToGround(xEntBoulder& boulder, const Push& push) {
    const xVec3& vel = boulder.vel;
    const float blend = boulder.boulderAsset->spinBlend;
    // Up crossed with the velocity is the axis of rolling. Pushes that cancel out give no
    // direction, so the Y axis stands in for them.
    const xVec3 groundAxis = (push.sum.length2() < 0.001f ? g_Y3 : push.sum).cross(vel);
    const xVec3 axis = LERP(blend, boulder.rollAxis, xVec3Normalized(groundAxis));
    // Rolling without slipping: a speed of 6 on a radius of 2 is a spin of 3 radians a second.
    const float rollingSpin = divideOr(xVec3Length(vel), boulder.bound.sphere.r, 0.0f);
    // Blending two opposite axes can leave almost nothing to turn about, and then the spin is
    // dropped.
    const bool hasAxis = xVec3Normalize(boulder.rollAxis, axis) >= 0.00001f;
    boulder.spin = hasAxis ? LERP(blend, boulder.spin, rollingSpin) : 0.0f;
}

void rollModel(xEntBoulder& boulder, float dt) {
    constexpr float leastSpin = 0.075f;
    const float maxSpin = boulder.boulderAsset->maxSpin;
    xMat4x3& mat = xEntGetFrame(&boulder);
    boulder.spin = range_limit(boulder.spin, -maxSpin, maxSpin);
    if (std::fabs(boulder.spin) > leastSpin) {
        xMat3x3 turn;
        xMat3x3Rot(turn, boulder.rollAxis, boulder.spin * dt);
        xMat3x3Mul(mat, mat, turn);
    }
    // Comes after the turn, so that the model rotates about its centre and not its origin. The
    // next update reads the centre back through this same frame.
    mat.pos = xEntGetCenter(&boulder) - xMat3x3RMulVec(mat, boulder.localCenter);
}

void soundImpact(const xEntBoulder& boulder, float impactSpeed) {
    const xEntBoulderAsset& asset = *boulder.boulderAsset;
    const xVec3* pos = &xEntGetPos(&boulder);
    if (asset.soundID != 0 && impactSpeed > asset.minSoundSpeed) {
        // The floor keeps the division valid when both speeds are equal. With speeds of 5 and 15,
        // an impact at 10 plays at half loudness.
        const float range = std::max(0.00001f, asset.fullSoundSpeed - asset.minSoundSpeed);
        const float loudness = std::min(1.0f, (impactSpeed - asset.minSoundSpeed) / range);
        xSndPlay3D(asset.soundID, xSndEffectVolume * asset.volume * loudness, 0.0f,
                   xSndPriorityLowest, {}, pos, asset.innerRadius, asset.outerRadius,
                   sound_category::Effects, 0.0f);
    }
    // This second sound has no threshold and does not depend on the speed of the impact.
    if (boulder.bounceSoundID != 0) {
        xSndPlay3D(boulder.bounceSoundID, xSndEffectVolume, 0.0f, xSndPriorityLowest, {}, pos,
                   20.0f, sound_category::Effects, 0.0f);
    }
}

void respond(xEntBoulder& boulder, const xVec3& oldCenter, float dt) {
    const Push push = meetContacts(boulder, *boulder.collis);
    const bool touching = push.contacts > 0;
    // Must be read before the velocity is replaced below. It is positive when the boulder was
    // moving into what it met.
    const float impactSpeed = -boulder.vel.dot(xVec3Normalized(push.sum));
    if (touching) {
        // The mean, not the sum: two contacts that each ask for 0.2 upwards lift it by 0.2, not
        // 0.4.
        boulder.bound.center() += push.sum / static_cast<float>(push.contacts);
    }
    boulder.vel = velocityAfter(boulder, xEntGetCenter(&boulder) - oldCenter, push, dt);

    if (touching) {
        matchSpinToGround(boulder, push);
    }
    rollModel(boulder, dt);

    // Tested before the timer is reset below. A boulder that keeps rolling resets it every frame
    // and stays silent; only a landing after more than the gap is heard.
    if (touching && boulder.sinceContact > soundGap) {
        soundImpact(boulder, impactSpeed);
    }
    boulder.sinceContact = touching ? 0.0f : boulder.sinceContact + dt;
}

}  // namespace

void xEntBoulder_Update(xEntBoulder* boulder, xScene* scene, float dt) {
    if (expires(*boulder, dt)) {
        zEntEvent(boulder, boulder, Event::Kill);
        return;
    }
    xEntCollis* const ownCollis = boulder->collis;
    if (!ownCollis) {
        sSharedCollis = {.check_mask = boulder->checkMask, .push_mask = boulder->pushMask};
        boulder->collis = &sSharedCollis;
    }

    // Rebuilt from the model's frame, so that anything that has moved the model since the last
    // update moves the bound as well.
    const xVec3 oldCenter = xMat4x3Toworld(xEntGetFrame(boulder), boulder->localCenter);
    boulder->bound.center() = oldCenter;
    if (boulder->isBowl()) {
        xEntBoulderExtendStreak(boulder);
    }
    leaveBubbles(*boulder);

    integrate(*boulder, dt);
    gatherContacts(*boulder, scene, dt);
    if (!xEntBoulder_KilledBySurface(*boulder)) {
        respond(*boulder, oldCenter, dt);
    }
    // Runs for a killed boulder too. A borrower goes back to null, so none keeps a pointer to the
    // shared record.
    boulder->collis = ownCollis;
}
