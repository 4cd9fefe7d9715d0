/*
 * Turns the contacts of the missile and its burst into hits on entities, hazards and triggers. A
 * direct hit and a burst both end in damage_entity, which notes each entity in `shared.hit_ents`;
 * the burst reads that list to pass over what was already hit, so start_damaging has to empty it
 * before a new flight. Hazards stay out of the list and are marked for recycling from iteration
 * callbacks. Triggers carry their own state, a CruiseBubble bit in `entered`, which decides
 * whether the next event is an enter or an exit.
 */
#include "player/cruise/cruiseDamage.h"

#include <algorithm>

#include "collision/movers/zPlatform.h"
#include "collision/shapes/xCollide.h"
#include "npc/common/zNPCCommon.h"
#include "player/cruise/cruiseMissile.h"
#include "player/cruise/cruiseShared.h"
#include "world/events/zEvent.h"
#include "world/objects/zEntButton.h"
#include "world/objects/zEntDestructObj.h"
#include "world/objects/zEntTrigger.h"
#include "world/scene/xScene.h"

namespace cruise_bubble {
namespace {

/// What NPCs see as their attacker.
xBase base = {.baseType = BaseType::Hazard};

// Only the first `hit_count` slots count; those beyond may still hold entities from an earlier
// launch.
bool was_damaged(const xEnt* ent) {
    const auto hits = std::span(shared.hit_ents).first(shared.hit_count);
    return std::ranges::find(hits, ent) != hits.end();
}

// The bound is tested first, so the triangles are looked at only for entities that ask for it and
// whose bound is touched.
bool sphereTouches(const xSphere& sphere, const xEnt& ent, xCollis& contact) {
    return xSphereHitsBound(sphere, ent.bound, contact) &&
           (ent.collisionLevel != CollisionLevel::Triangles ||
            xSphereHitsModel(sphere, ent.modelForCollision(), contact));
}

void strikePaddle(zPlatform& paddle, const xSphere& sphere, const xVec3& dir, const xVec3& normal,
                  Blow blow) {
    if (!paddle.platformAsset->paddle().flags.has(PaddleFlag::ByCruiseBubble)) {
        return;
    }
    xCollis contact;
    contact.object = &paddle;
    contact.model = paddle.modelForCollision();
    // The sweep has already found this contact, so it is passed on as it is. A burst has no
    // contact yet and must test the paddle itself.
    if (blow == Blow::Direct) {
        contact.flags = {XCOLLIS_HIT, XCOLLIS_NORMAL};
        contact.normal = normal;
        zPlatform_PaddleCollide(contact, sphere.center, dir, true);
        return;
    }
    contact.flags = {XCOLLIS_NORMAL, XCOLLIS_TOHIT};
    if (sphereTouches(sphere, paddle, contact)) {
        zPlatform_PaddleCollide(contact, sphere.center, contact.to_hit.up_normal(), true);
    }
}

// Compares squares to spare a root: a radius of 0.5 and a scale of 1.5 reach centres less than 2
// apart, a squared distance below 4.
bool reaches(const NPCHazard& hazard, const xVec3& center, float radius) {
    return xVec3Dist2(hazard.pos, center) < SQ(radius + hazard.scaleNow);
}

bool cbCollideHazard(NPCHazard& hazard, void* found) {
    if (!reaches(hazard, get_missle_mat().pos, current_tweak->missle.hit_dist)) {
        return true;
    }
    *static_cast<NPCHazard**>(found) = &hazard;
    // One hazard is enough to burst the missile, while cbDamageHazard goes on because a burst can
    // take several.
    return false;
}

bool cbDamageHazard(NPCHazard& hazard, void* radius) {
    if (reaches(hazard, shared.impact_point, *static_cast<const float*>(radius))) {
        hazard.MarkForRecycle();
    }
    return true;
}

bool listensFor(const xBase& object, Event event) {
    return std::ranges::any_of(object.links(),
                               [=](const xLinkAsset& link) { return link.srcEvent == event; });
}

}  // namespace

void start_damaging() {
    shared.hit_count = 0;
}

bool can_damage(xEnt* ent) {
    if (!ent || !ent->moreFlags.has(MoreFlag::Hittable)) {
        return false;
    }
    if (const auto* object = objectCast<zEntDestructObj>(ent)) {
        return !zEntDestructObj_isDestroyed(object);
    }
    const auto* npc = objectCast<zNPCCommon>(ent);
    // Hittable things that are neither destructible nor NPCs pass here, such as buttons and
    // platforms.
    return !npc || npc->IsHealthy();
}

void damage_entity(xEnt& ent, const xVec3& loc, const xVec3& dir, const xVec3& normal, float radius,
                   Blow blow) {
    // Once the list is full, a further entity is neither noted nor hit; hitting it unnoted would
    // let the burst hit it again on each step.
    if (shared.hit_count == std::ssize(shared.hit_ents)) {
        return;
    }
    // Noted before its kind is known, so even a paddle that ignores the bubble takes up a slot.
    shared.hit_ents[shared.hit_count++] = &ent;

    // Cast outside the chain because a platform that is not a paddle must fall through to the
    // plain event at the end.
    auto* const platform = objectCast<zPlatform>(&ent);
    if (auto* button = objectCast<_zEntButton>(&ent)) {
        zEntButton_Press(button, ButtonHit::CruiseBubble);
    } else if (auto* object = objectCast<zEntDestructObj>(&ent)) {
        zEntDestructObj_Hit(object, DestructHit::CruiseBubble);
    } else if (platform && platform->type() == PlatformType::Paddle) {
        strikePaddle(*platform, {loc, radius}, dir, normal, blow);
    } else if (auto* npc = objectCast<zNPCCommon>(&ent)) {
        // A burst pushes outward from its centre, a direct hit along the flight.
        const xVec3 push = blow == Blow::Burst ? (xEntGetCenter(npc) - loc).up_normal() : dir;
        npc->Damage(NpcDamage::Missile, &base, &push);
    } else {
        zEntEvent(&ent, Event::HitCruiseBubble);
    }
}

// Called again on each step of the burst with a larger radius, so was_damaged is what keeps an
// entity from being hit on every one of them. It also spares the entity that the missile struck
// directly.
void apply_damage(float radius) {
    xBound burst;
    burst.kind = XBOUND_SPHERE;
    burst.sphere = {shared.impact_point, radius};
    xQuickCullForBound(burst.cull, burst);

    forEachTarget(burst, [&](xEnt& ent) {
        xCollis contact;
        if (!was_damaged(&ent) && sphereTouches(burst.sphere, ent, contact)) {
            damage_entity(ent, shared.impact_point, get_missle_mat().at, shared.impact_normal,
                          radius, Blow::Burst);
        }
    });
    HAZ_Iterate(cbDamageHazard, &radius, targetHazards);
}

bool collide_hazards() {
    NPCHazard* hazard = nullptr;
    HAZ_Iterate(cbCollideHazard, &hazard, {HAZ_FLAG_PHYSICAL, HAZ_FLAG_HURTS});
    if (!hazard) {
        return false;
    }
    // A hazard that can't be shot survives, but still bursts the missile.
    if (hazard->flags.has(HAZ_FLAG_SHOOTABLE)) {
        hazard->MarkForRecycle();
    }
    shared.impact_point = get_missle_mat().pos;
    return true;
}

void notify_triggers(xScene& scene, const xSphere& sphere, const xVec3& dir) {
    for (xEnt* ent : scene.triggers) {
        auto* const trigger = objectCast<zEntTrigger>(ent);
        if (!trigger || !xEntIsEnabled(trigger)) {
            continue;
        }
        // The bit picks the one crossing that can come next. From outside, a touch gives true
        // against false and sends EnterCruise; while the touch lasts, true against true sends
        // nothing; when it ends, false against true sends ExitCruise.
        const bool wasInside = trigger->entered.has(TriggerVisitor::CruiseBubble);
        const Event crossing = wasInside ? Event::ExitCruise : Event::EnterCruise;
        if (listensFor(*trigger, crossing) &&
            zEntTriggerHitsSphere(*trigger, sphere, dir) != wasInside) {
            // Flipped before the event goes out, so whatever the event sets off sees the new
            // state.
            trigger->entered.toggle(TriggerVisitor::CruiseBubble);
            zEntEvent(trigger, crossing);
        }
    }
}

void exit_triggers(xScene& scene) {
    for (xEnt* ent : scene.triggers) {
        auto* const trigger = objectCast<zEntTrigger>(ent);
        if (trigger && xEntIsEnabled(trigger) &&
            trigger->entered.has(TriggerVisitor::CruiseBubble)) {
            // Cleared even without a link for ExitCruise, or the next launch would begin as if
            // already inside.
            trigger->entered.clear(TriggerVisitor::CruiseBubble);
            if (listensFor(*trigger, Event::ExitCruise)) {
                zEntEvent(trigger, Event::ExitCruise);
            }
        }
    }
}

}  // namespace cruise_bubble
