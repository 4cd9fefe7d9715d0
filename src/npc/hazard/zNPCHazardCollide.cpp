// What a hazard touches: the player's bound, the level on its predicted path, and the obstacles
// that its staggered sweeps find.

#include <algorithm>

#include "collision/shapes/xBound.h"
#include "collision/shapes/xCollis.h"
#include "collision/shapes/xSweptSphere.h"
#include "foundation/math/xMath.h"
#include "npc/common/zNPCCommon.h"
#include "npc/hazard/zNPCHazardKinds.h"
#include "player/zEntPlayerDamage.h"
#include "world/flow/zFrameClock.h"
#include "world/flow/zGlobals.h"
#include "world/scene/zScene.h"

namespace {

/// The flight goes on this long past the launcher's time, if it meets nothing.
constexpr float flightOverrun = 5.0f;

// One small radius serves the sweeps of all phases and does not follow the hazard's scale.
constexpr float sweepRadius = 0.05f;
/// How far ahead of the flight a sweep looks, in seconds.
constexpr float sweepLookAhead = 0.5f;

constexpr CollisionMask sweptFor = CollisionClass::Npc;

// The order must match `looksFor` in `StaggeredCollide`, which is indexed by it; `PhaseCount` is
// the modulus that wraps the stored phase.
enum StaggerPhase : s32 { Statics, Dynamics, Npcs, PhaseCount };

const xBound& playerBound() {
    return globals.player.ent.bound;
}

/// The sweep of one phase, from the flight's present on. A hit ends the flight there.
void StagColGeneral(NPCHazard& hazard, StaggerPhase phase) {
    HazArcData& arc = hazard.arc;
    // The time flown so far. The cap holds it at the flight's end once `lifeLeft` has dropped
    // below zero.
    const float from = std::min(hazard.lifeTotal - hazard.lifeLeft, hazard.lifeTotal);
    // One nominal step past the look-ahead or the flight's end, so the swept stretch has some
    // length even at the end. With 2.0 s in total and 0.1 s left, it runs from 1.9 to 2.0 plus a
    // step.
    const float to = std::min(from + sweepLookAhead, hazard.lifeTotal) + nominalFrameStep;
    xVec3 start;
    xVec3 end;
    xParabolaEvalPos(arc.path, start, from);
    xParabolaEvalPos(arc.path, end, to);

    xSweptSphere sweep;
    xSweptSpherePrepare(sweep, start, end, sweepRadius);
    xScene* const scene = globals.sceneCur;
    const bool hit = phase == Npcs ? xSweptSphereToNPC(sweep, scene, nullptr, sweptFor)
                                   : xSweptSphereToStatDyn(sweep, scene, nullptr, sweptFor);
    if (!hit) {
        return;
    }
    xSweptSphereGetResults(sweep);
    // Turns the hit's distance into a time, as if the speed along the straight sweep were even: a
    // hit at 2 of 8 units on a 0.5 s stretch comes 0.125 s from now. A sweep too short to divide
    // by counts as a hit at once.
    const float share =
        sweep.sweep_dist > hazSmallLength ? sweep.best_dist / sweep.sweep_dist : 0.0f;
    hazard.CollideResponse(sweep, share * (to - from));
}

}  // namespace

bool hazardPlayerMayBeHurt(const NPCHazard& hazard) {
    return hazard.flags.has(HAZ_FLAG_HURTS) && globals.player.damageCooldown <= 0.0f;
}

// Notifies on the first contact only. The mark is set even when there is nobody to notify, and it
// is still clear while `Notify` runs.
bool NPCHazard::ColTestSphere(const xBound* bound, float radius) {
    if (!xSphereHitsBound({pos, radius}, *bound)) {
        return false;
    }
    if (!flags.has(HAZ_FLAG_HITNOTED) && notify) {
        notify->Notify(HAZ_NOTE_HIT, this);
    }
    flags.set(HAZ_FLAG_HITNOTED);
    return true;
}

// The centre of the bound must lie between half and one and a half times `height` above `pos`: for
// a height of 2, from 1 to 3 units up. Unlike `ColTestSphere`, this neither notifies nor marks the
// hit.
bool NPCHazard::ColTestCyl(const xBound* bound, float radius, float height) const {
    const xVec3 offset = bound->sphere.center - pos;
    if (offset.y > 1.5f * height || offset.y < 0.5f * height) {
        return false;
    }
    // All three axes, though the test is named for a cylinder: the chuck blast relies on it.
    return offset.length2() <= SQ(radius + bound->sphere.r);
}

bool NPCHazard::ColPlyrSphere(float radius) {
    return ColTestSphere(&playerBound(), radius);
}

bool NPCHazard::ColPlyrCyl(float radius, float height) const {
    return ColTestCyl(&playerBound(), radius, height);
}

void NPCHazard::HurtThePlayer() {
    if (!owner) {
        zEntPlayer_Damage(nullptr, 1);
    } else if (zEntPlayer_DamageNPCKnockBack(owner, 1, pos)) {
        owner->Vibrate(NpcVibration::Normal, -1.0f);
    }
}

// Needs `pos` and `arc.velocity` set beforehand, since the path is built from them. A launch of
// 1.5 s is tested over 6.5 s; if the level is met at 1.6 s, that becomes the whole life.
void NPCHazard::PreCollide() {
    const HazKind* const row = hazardKindOf(kind);
    lifeLeft += flightOverrun;
    arc.path = {.start = pos,
                .velocity = arc.velocity,
                .gravity = row ? row->gravity : HazKind{}.gravity,
                .startTime = 0.0f,
                .endTime = lifeLeft};

    xCollis contact;
    if (xParabolaHitsEnv(arc.path, globals.sceneCur->env, contact)) {
        flags.set(HAZ_FLAG_GROUNDHIT);
        arc.impactNormal = contact.normal;
        arc.path.endTime = contact.dist;
        lifeLeft = contact.dist;
    } else {
        flags.clear(HAZ_FLAG_GROUNDHIT);
        arc.impactNormal = g_Y3;
    }
    // With the total equal to what is left, the time flown is zero, which matches the path's
    // `startTime`.
    lifeTotal = lifeLeft;
}

// Does its work on every fifth or sixth call, one phase at a time, so each phase gets its turn
// once in 15 to 18 calls. The phase moves on even if the mask leaves it out, so the mask does not
// change the pace of the others.
void NPCHazard::StaggeredCollide() {
    if (--arc.staggerCount > 0) {
        return;
    }
    arc.staggerCount = 5 + static_cast<s32>(xrand() & 1);

    const auto phase = static_cast<StaggerPhase>(arc.staggerPhase);
    constexpr HazStagger looksFor[] = {HazStagger::Statics, HazStagger::Dynamics, HazStagger::Npcs};
    if (Flags<HazStagger>::fromRaw(arc.staggerMask).has(looksFor[phase])) {
        StagColGeneral(*this, phase);
    }
    arc.staggerPhase = (arc.staggerPhase + 1) % PhaseCount;
}

// `time` counts from now, not from the launch, and can only shorten the flight. With 6.5 s in
// total, 6.0 left and a hit in 0.2, the end and the total both become 0.7, so the time flown stays
// 0.5 and the hazard does not jump along its path.
void NPCHazard::CollideResponse(const xSweptSphere& sweep, float time) {
    const float from = std::min(lifeTotal - lifeLeft, lifeTotal);
    lifeLeft = std::min(lifeLeft, time);
    arc.path.endTime = from + lifeLeft;
    lifeTotal = arc.path.endTime;
    xParabolaEvalPos(arc.path, arc.impactPos, arc.path.endTime);
    arc.impactNormal = sweep.world_polar;
    // `HAZ_FLAG_GROUNDHIT` keeps what `PreCollide` predicted, so code that asks how a flight ended
    // may need both flags.
    if (!sweep.hit_ent || sweep.hit_ent->baseType != BaseType::SimpleObject) {
        flags.set(HAZ_FLAG_HITSOLID);
    }
}
