/*
 * Runs the boss's fight as five goals that hand over to one another. Idle leads to a taunt or a
 * smash, a player close to the feet turns idle, taunt or smash into a stomp, and a hit target
 * turns a smash into a deflation; stomp and deflation lead back to idle. The goals share the last
 * target hit, the deflated flags and the taunt cooldown. A smash clears the hit on entry and the
 * deflation reads it to choose its arm, so nothing may clear it between the two.
 */
#include "bosses/double/zNPCGoalBossQZ1.h"

#include <algorithm>
#include <cassert>

#include "bosses/double/zNPCB_QZ1.h"
#include "platform/kit/atomic.h"
#include "platform/kit/geometry.h"
#include "render/anim/xAnimPlay.h"
#include "render/anim/xAnimTable.h"
#include "render/model/xModel.h"

namespace {

using enum BossAnim;

constexpr float idleSeconds = 0.75f;
constexpr float tauntCooldownSeconds = 5.0f;

constexpr float stompRingDelay = 0.25f;
constexpr float stompLeastSeconds = 1.5f;
constexpr float stompLeaveRadius = 9.5f;

/// When the arms have come down in "SmashStart".
constexpr float armsDownTime = 0.7666667f;
constexpr float smashSeconds = 4.7666664f;
/// Out of reach and out of the way, until the arms are down again.
constexpr float targetParkingHeight = 100.0f;

/// The hit animation's last moment is not part of the morph.
constexpr float morphEndMargin = 0.05f;

constexpr Flags<RpGeometryPart> vertexLock = RpGeometryPart::Vertices;

zNPCB_QZ1& bossOf(const xGoal& goal) {
    return *static_cast<zNPCB_QZ1*>(goal.GetOwner());
}

/// The animation playing ends within this step.
bool animEndsNow(const zNPCB_QZ1& boss, float dt) {
    // The extra tenth catches a remainder just over one step: with steps of 0.02 seconds, 0.021
    // left still counts as the end.
    return boss.AnimZoruRemain() < 1.1f * dt;
}

bool playing(const zNPCB_QZ1& boss, BossAnim state) {
    return boss.AnimCurStateID() == bossAnimHash(state);
}

void placeTarget(xEnt& target, const xVec3& place) {
    xEntGetPos(&target) = place;
    // The centre must be set before the callback runs, since the target's callback reads the bound
    // and not the place it is given.
    target.bound.center() = place;
    target.boundUpdate(&target, place);
}

void followArms(zNPCB_QZ1& boss) {
    for (const QZ1Side side : {QZ1Side::Left, QZ1Side::Right}) {
        // A deflated arm's target is left where the last smash parked it, so that arm cannot be
        // hit twice.
        if (!sQZ1_deflated[static_cast<int>(side)]) {
            placeTarget(*boss.armTarget(side), boss.armTagCentre(side));
        }
    }
}

void parkTargets(zNPCB_QZ1& boss) {
    for (const QZ1Side side : {QZ1Side::Left, QZ1Side::Right}) {
        xEnt& target = *boss.armTarget(side);
        xVec3 place = xEntGetPos(&target);
        place.y = targetParkingHeight;
        placeTarget(target, place);
    }
}

void writeVertices(RpGeometry* geometry, const auto& write) {
    // RenderWare wants vertex changes made between lock and unlock, and the flag tells it which
    // data to rebuild for drawing.
    RpGeometryLock(geometry, vertexLock);
    write();
    rpGeometryUnlock(geometry);
}

}  // namespace

// Idle.

GoalStep zNPCGoalBossQZ1Idle::Enter(float dt, void* ctxt) {
    timer = 0.0f;
    bossOf(*this).frame->vel = {};
    return zNPCGoalCommon::Enter(dt, ctxt);
}

GoalRequest zNPCGoalBossQZ1Idle::Process(float dt, void* ctxt) {
    zNPCB_QZ1& boss = bossOf(*this);
    if (playing(boss, Idle01)) {
        timer += dt;
        boss.tauntCooldown -= dt;
    }
    QZ1_FaceTarget(boss, dt);
    return xGoal::Process(dt, ctxt);
}

GoalRequest idleCB(xGoal* goal, void*, float, void*) {
    const auto& idle = static_cast<const zNPCGoalBossQZ1Idle&>(*goal);
    const zNPCB_QZ1& boss = bossOf(idle);
    if (const GoalRequest stomp = QZ1_CheckFeetStomp(boss)) {
        return stomp;
    }
    if (idle.timer > idleSeconds) {
        // The cooldown runs down only while idling, about 0.75 seconds a visit. From 5 it is still
        // above zero after six visits (5 - 4.5) and below it after the seventh, so some six
        // smashes lie between two taunts.
        return GoalRequest::set(boss.tauntCooldown < 0.0f ? GoalId::BossQZ1Taunt
                                                          : GoalId::BossQZ1Smash);
    }
    return {};
}

// Taunt.

GoalStep zNPCGoalBossQZ1Taunt::Enter(float dt, void* ctxt) {
    timer = 0.0f;
    // Set on entry, so a taunt cut short by a stomp still costs the full cooldown.
    bossOf(*this).tauntCooldown = tauntCooldownSeconds;
    return zNPCGoalCommon::Enter(dt, ctxt);
}

GoalRequest zNPCGoalBossQZ1Taunt::Process(float dt, void* ctxt) {
    timer += dt;
    QZ1_FaceTarget(bossOf(*this), dt);
    return xGoal::Process(dt, ctxt);
}

GoalRequest tauntCB(xGoal* goal, void*, float dt, void*) {
    const zNPCB_QZ1& boss = bossOf(*goal);
    if (const GoalRequest stomp = QZ1_CheckFeetStomp(boss)) {
        return stomp;
    }
    return animEndsNow(boss, dt) ? GoalRequest::set(GoalId::BossQZ1Idle) : GoalRequest();
}

// Stomp.

GoalStep zNPCGoalBossQZ1Stomp::Enter(float dt, void* ctxt) {
    timer = 0.0f;
    return zNPCGoalCommon::Enter(dt, ctxt);
}

GoalRequest zNPCGoalBossQZ1Stomp::Process(float dt, void* ctxt) {
    zNPCB_QZ1& boss = bossOf(*this);
    timer += dt;
    QZ1_FaceTarget(boss, dt);
    const xAnimSingle* layer = boss.AnimCurSingle();
    // Time that runs backwards, say from 0.98 to 0.03, means the looping animation has begun
    // again, which marks one stamp. A drop in the goal's first quarter second sends no rings.
    const bool wrapped = layer && layer->lastZoru > layer->zoru;
    if (timer > stompRingDelay && wrapped) {
        for (const xVec3& centre : boss.feetRingCentres()) {
            AddStompRing(boss, centre);
        }
    }
    return xGoal::Process(dt, ctxt);
}

GoalRequest stompCB(xGoal* goal, void*, float dt, void*) {
    const auto& stomp = static_cast<const zNPCGoalBossQZ1Stomp&>(*goal);
    const zNPCB_QZ1& boss = bossOf(stomp);
    // The player must get farther away than the 8 units that start a stomp. At 9 units a running
    // stomp goes on but a new one would not begin, so the boss does not flicker between goals at
    // the edge.
    const bool done = stomp.timer > stompLeastSeconds &&
                      boss.XYZDstSqToPlayer() > SQ(stompLeaveRadius) && animEndsNow(boss, dt);
    return done ? GoalRequest::set(GoalId::BossQZ1Idle) : GoalRequest();
}

// Smash.

GoalStep zNPCGoalBossQZ1Smash::Enter(float dt, void* ctxt) {
    // Cleared here and not on exit, because the deflation that follows a smash still needs it. A
    // hit left from before would end this smash at once.
    sQZ1_armTgtHit = nullptr;
    timer = 0.0f;
    return zNPCGoalCommon::Enter(dt, ctxt);
}

GoalRequest zNPCGoalBossQZ1Smash::Process(float dt, void* ctxt) {
    zNPCB_QZ1& boss = bossOf(*this);
    timer += dt;
    // In "SmashLoop" the arms count as down at any time; otherwise the clock must have passed
    // 0.7667 seconds. The goal lasts 4.7667, so the targets are within reach for about four
    // seconds.
    if (playing(boss, SmashLoop) || boss.AnimZoruCurrent() > armsDownTime) {
        followArms(boss);
    }
    return xGoal::Process(dt, ctxt);
}

GoalStep zNPCGoalBossQZ1Smash::Exit(float dt, void* ctxt) {
    parkTargets(bossOf(*this));
    return zNPCGoalCommon::Exit(dt, ctxt);
}

GoalRequest smashCB(xGoal* goal, void*, float, void*) {
    const auto& smash = static_cast<const zNPCGoalBossQZ1Smash&>(*goal);
    // Asked before the stomp: if a stomp won, the next smash would clear the hit and it would be
    // lost.
    if (sQZ1_armTgtHit) {
        return GoalRequest::set(GoalId::BossQZ1Deflate);
    }
    if (const GoalRequest stomp = QZ1_CheckFeetStomp(bossOf(smash))) {
        return stomp;
    }
    return smash.timer > smashSeconds ? GoalRequest::set(GoalId::BossQZ1Idle) : GoalRequest();
}

// Deflate.

GoalStep zNPCGoalBossQZ1Deflate::Enter(float dt, void* ctxt) {
    zNPCB_QZ1& boss = bossOf(*this);
    timer = 0.0f;
    const QZ1Side hit = sQZ1_armTgtHit == boss.armTargetLeft ? QZ1Side::Left : QZ1Side::Right;
    side = hit;
    RpGeometry* arm = boss.armModel(hit)->data->geometry;
    const RpGeometry* flat = boss.deflatedArmModel(hit)->data->geometry;
    armGeometry = arm;
    vertexCount = boss.armMorphVertices[static_cast<int>(hit)];
    assert(vertexCount <= std::min({arm->numVertices, flat->numVertices, vertexRoom}));
    armVertices = arm->morphTargets.front().verts;
    deflatedVertices = flat->morphTargets.front().verts;
    // This copy is both the start of the blend and what Exit puts back into the geometry.
    std::copy_n(armVertices, vertexCount, startVertices);

    const xAnimState* reel =
        boss.AnimFindState(bossAnimHash(hit == QZ1Side::Left ? SmashHitLeft : SmashHitRight));
    // A reel of 2.05 seconds gives a span of 2 and a rate of 0.5, so half a second in, a quarter
    // of the blend is done.
    const float span = boss.AnimDuration(reel) - morphEndMargin;
    morphRate = span > 0.0f ? 1.0f / span : 0.0f;
    return zNPCGoalCommon::Enter(dt, ctxt);
}

GoalRequest zNPCGoalBossQZ1Deflate::Process(float dt, void* ctxt) {
    timer += dt;
    const float share = morphRate > 0.0f ? std::min(1.0f, timer * morphRate) : 1.0f;
    writeVertices(armGeometry, [&] {
        for (u32 index = 0; index < vertexCount; ++index) {
            // Blends from the saved start, not from the last step's result, so rounding does not
            // build up and the share alone sets the shape.
            armVertices[index] =
                startVertices[index] * (1.0f - share) + deflatedVertices[index] * share;
        }
    });
    return xGoal::Process(dt, ctxt);
}

GoalStep zNPCGoalBossQZ1Deflate::Exit(float dt, void* ctxt) {
    zNPCB_QZ1& boss = bossOf(*this);
    const QZ1Side hit = side;
    // The full arm's geometry was changed in place, so it must be restored for the arm to be whole
    // when a reset shows it again. The swap to the flat model happens however far the blend has
    // come.
    writeVertices(armGeometry, [&] { std::copy_n(startVertices, vertexCount, armVertices); });
    boss.armModel(hit)->flags.clear(ModelFlag::Visible);
    xModelInstance* flat = boss.deflatedArmModel(hit);
    flat->flags.set(ModelFlag::Visible);
    if (xEnt* collision = boss.armCollision(hit)) {
        collision->model->data = flat->data;
        collision->model->mat = flat->mat;
    }
    sQZ1_deflated[static_cast<int>(hit)] = true;
    return zNPCGoalCommon::Exit(dt, ctxt);
}

GoalRequest deflateCB(xGoal* goal, void*, float dt, void*) {
    return animEndsNow(bossOf(*goal), dt) ? GoalRequest::set(GoalId::BossQZ1Idle) : GoalRequest();
}
