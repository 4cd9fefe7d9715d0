/*
 * Runs a wrestling boss fight as a chain of goals. A goal's Enter sets up its state, its Process
 * moves the boss and steps any inner stages, and a matching callback names the next goal or
 * returns an empty request to stay. Chases lead to melee or to a fixed cycle of bigger attacks
 * ending in a leap; after a leap the boss sits and can lose its head, which costs it health. The
 * goals share the boss's round, health and state flags, plus the globals sChaseTimer, sNumAttacks
 * and sHeadPopOffFactor, so a change in one goal can alter what another chooses.
 */
#include "bosses/wrestler/zNPCGoalBossTewla.h"

#include <algorithm>
#include <cmath>

#include "bosses/wrestler/tewlaSounds.h"
#include "bosses/wrestler/zNPCBTewla.h"
#include "collision/movers/xEntBoulder.h"
#include "effects/emitters/xParEmitter.h"
#include "effects/shrapnel/zShrapnel.h"
#include "foundation/math/xMath.h"
#include "foundation/math/xVec3.h"
#include "foundation/text/xStrHash.h"
#include "player/thrown/zThrown.h"
#include "player/zEntPlayer.h"
#include "player/zEntPlayerMotion.h"
#include "player/zEntPlayerSound.h"
#include "render/anim/xAnimPlay.h"
#include "render/model/xModel.h"
#include "sound/xSnd.h"
#include "world/events/zEvent.h"
#include "world/flow/zGlobals.h"

using namespace tewla;

namespace {

using enum BossAnim;

// Squared, so that distances compare without a root: 12 is about 3.46 units.
constexpr float meleeRangeSq = 12.0f;
constexpr float decisionDelay = 0.3f;
constexpr float chaseBeforeAttack = 2.5f;
constexpr float centreSnapSq = 9.0f;
// Measured in frames, not seconds: with dt at 0.02, an animation counts as ending once less than
// 0.034 seconds remain.
constexpr float endingMargin = 1.7f;
constexpr float tauntEndingMargin = 1.1f;
constexpr float sitSeconds = 5.0f;
constexpr float headHomeSeconds = 15.0f;
constexpr float shockSeconds = 3.0f;
constexpr float shockCameraBack = 1.5f;
constexpr float carriedFollowSeconds = 0.5f;
constexpr float scoreboardHeight = 10.0f;
constexpr float markerHeight = 0.1f;
constexpr float playerAirborneHeight = 0.25f;
constexpr float leapHeight = 7.0f;
constexpr float leapReach = 10.0f;
constexpr float leapCentreBox = 3.0f;
constexpr float landingHarmSeconds = 0.2f;
constexpr float landingBounceHeight = 5.25f;
constexpr float runSpeedFactor = 3.5f;
constexpr float slideSpeed = 10.0f;
constexpr float farRopesLead = 0.3f;
constexpr float roundTwoHeadSpeed = 5.0f;
constexpr float roundTwoHeadSpin = 4.712389f;
constexpr float roundTwoHeadFlight = 0.5f;
constexpr float busterVelocity = -2.5f;

zNPCBTewla& bossOf(const xGoal& goal) {
    return *static_cast<zNPCBTewla*>(goal.GetOwner());
}

// Scaling the margin by dt lets a goal act on one of the last frames of an animation, whatever the
// frame rate.
bool ending(const zNPCBTewla& boss, float dt, float margin = endingMargin) {
    return boss.AnimZoruRemain() < margin * dt;
}

GoalRequest go(GoalId id) {
    return GoalRequest::set(id);
}

/// The usual end of an attack: idle without control, taunt after a hit, else fight on.
GoalRequest afterAttack(zNPCBTewla& boss, bool meleeWhenClose) {
    // Lost control outranks everything else, and leaves PlayerHurt set when it returns here.
    if (!boss.controlOn()) {
        return go(GoalId::BossTewlaIdle);
    }
    // The flag is used up here, so one hit earns one taunt. It is tested before the range, so a
    // hit brings a taunt even when the player stands close enough for melee.
    if (boss.state.has(TewlaState::PlayerHurt)) {
        boss.state.clear(TewlaState::PlayerHurt);
        return go(GoalId::BossTewlaTaunt);
    }
    if (meleeWhenClose && boss.distSqToPlayer() < meleeRangeSq) {
        return go(GoalId::BossTewlaMelee);
    }
    return go(GoalId::BossTewlaChase);
}

xEntBoulder& head(zNPCBTewla& boss) {
    return *boss.headBoulder;
}

const xVec3& playerPos() {
    return xEntGetPos(&globals.player.ent);
}

// The first test matters when both pointers are null: without it, empty hands would match a
// missing head and count as carrying it.
bool carryingHead(const zNPCBTewla& boss) {
    return globals.player.carried &&
           globals.player.carried == static_cast<const xEnt*>(boss.headBoulder);
}

// Checks what is held first, so anything else the player carries stays in hand.
void releaseHead(zNPCBTewla& boss) {
    if (carryingHead(boss)) {
        zEntPlayerKillCarry();
    }
}

// Does nothing when the shrapnel asset, the entity or its model is missing, so callers can pass
// optional scenery straight in.
void launch(AssetView shrapnel, xEnt* from, const xVec3* velocity = nullptr) {
    if (shrapnel && from && from->model) {
        zShrapnelLaunch(shrapnel, from->model, velocity);
    }
}

/// A spin axis about the horizontal, chosen at random.
xVec3 randomSpinAxis() {
    // Choosing z from r gives a vector of length one: r at 0.6 gives z at 0.8. The max keeps the
    // root from a negative number should r exceed 1.
    const float r = xurand();
    return {r, 0, std::sqrt(std::max(0.0f, 1.0f - r * r))};
}

// Shows the first two model instances in the chain and lets the head bound meet the player again.
// It undoes takeHeadOffNeck, so the two must change the same flags and masks.
void putHeadOnNeck(zNPCBTewla& boss) {
    xModelInstance* neck = boss.model;
    neck->flags.set(ModelFlag::Visible);
    if (neck->next) {
        neck->next->flags.set(ModelFlag::Visible);
    }
    boss.bound(BoundHead).gatheredBy = CollisionClass::Player;
    boss.bound(BoundHead).pushedBy = CollisionClass::Player;
}

void takeHeadOffNeck(zNPCBTewla& boss) {
    xModelInstance* neck = boss.model;
    neck->flags.clear(ModelFlag::Visible);
    if (neck->next) {
        neck->next->flags.clear(ModelFlag::Visible);
    }
    boss.bound(BoundHead).gatheredBy = {};
    boss.bound(BoundHead).pushedBy = {};
}

// The camera is lowered once per landing, because the flag is cleared with it. Both leaving Sit
// and entering GetUp call this: after a sit the second call finds the flag clear, while a leap
// that goes straight to GetUp relies on that call.
void lowerSavedCamera(zNPCBTewla& boss) {
    if (boss.state.has(TewlaState::MatSmashCam)) {
        sCurrHeight -= playerPos().y;
    }
    boss.state.clear(TewlaState::MatSmashCam);
}

}  // namespace

// Idle.

GoalStep zNPCGoalBossTewlaIdle::Enter(float dt, void* ctxt) {
    zNPCBTewla& boss = bossOf(*this);
    time = 0.0f;
    // Held through idle and chase and cleared when either exits, so the flag is down once an
    // attack goal has begun.
    boss.state.set(TewlaState::RoundMayAdvance);
    boss.frame->vel = {};
    boss.setFootsteps(true);
    return zNPCGoalCommon::Enter(dt, ctxt);
}

GoalRequest zNPCGoalBossTewlaIdle::Process(float dt, void* ctxt) {
    zNPCBTewla& boss = bossOf(*this);
    time += dt;
    boss.turnToward(playerPos(), 0.02f);
    boss.keepOnMat();
    const xVec3 toPlayer = (playerPos() - boss.Pos()).horizontal();
    // A player exactly at the boss's position on the ground plane gives a zero vector, which has
    // no direction, so the zero vector is used as it is and the speed below becomes 1.
    const xVec3 way = toPlayer.length2() > 0.0f ? toPlayer.normal() : g_O3;
    // Ties playback speed to where the player stands: straight ahead gives 1, fully along the
    // boss's right axis gives 0, and the opposite side gives 2.
    const float speed = 1.0f - way.dot(boss.model->mat[0].right);
    if (xAnimPlay* play = boss.model->anim) {
        for (xAnimSingle& layer : play->layers()) {
            layer.speed = speed;
        }
    }
    return xGoal::Process(dt, ctxt);
}

GoalStep zNPCGoalBossTewlaIdle::Exit(float dt, void* ctxt) {
    zNPCBTewla& boss = bossOf(*this);
    boss.state.clear(TewlaState::RoundMayAdvance);
    boss.setFootsteps(false);
    // Process may have left the layers at a speed from 0 to 2, which would carry over into the
    // next goal without this reset.
    if (xAnimPlay* play = boss.model->anim) {
        for (xAnimSingle& layer : play->layers()) {
            layer.speed = 1.0f;
        }
    }
    return zNPCGoalCommon::Exit(dt, ctxt);
}

GoalRequest tewla::idleCB(xGoal* goal, void*, float, void*) {
    const auto& idle = static_cast<const zNPCGoalBossTewlaIdle&>(*goal);
    zNPCBTewla& boss = bossOf(idle);
    // Idle is the waiting place between rounds and after defeat: while one of these conditions
    // holds the callback asks for nothing, so the boss stays here.
    if (boss.state.has(TewlaState::VisibilityDue) || !boss.controlOn() || boss.health == 0) {
        return {};
    }
    // The short wait keeps goals from switching back and forth on successive frames.
    if (idle.time <= decisionDelay) {
        return {};
    }
    return go(boss.distSqToPlayer() > meleeRangeSq ? GoalId::BossTewlaChase
                                                   : GoalId::BossTewlaMelee);
}

// Taunt.

GoalStep zNPCGoalBossTewlaTaunt::Enter(float dt, void* ctxt) {
    zNPCBTewla& boss = bossOf(*this);
    time = 0.0f;
    boss.frame->vel = {};
    boss.playSound(tewlaSound::b101WlTaunt, 0.77f, 30, 0.6f);
    return zNPCGoalCommon::Enter(dt, ctxt);
}

GoalRequest zNPCGoalBossTewlaTaunt::Process(float dt, void* ctxt) {
    zNPCBTewla& boss = bossOf(*this);
    time += dt;
    boss.turnToward(playerPos(), 0.1f);
    boss.keepOnMat();
    return xGoal::Process(dt, ctxt);
}

GoalRequest tewla::tauntCB(xGoal* goal, void*, float dt, void*) {
    const auto& taunt = static_cast<const zNPCGoalBossTewlaTaunt&>(*goal);
    zNPCBTewla& boss = bossOf(taunt);
    // A due visibility change cuts the taunt short after 0.3 seconds instead of waiting for the
    // animation to end.
    if (taunt.time > decisionDelay && boss.state.has(TewlaState::VisibilityDue)) {
        return go(GoalId::BossTewlaIdle);
    }
    // The narrower margin lets the taunt run nearer to its end than the attacks do: 0.022 seconds
    // left against 0.034 when dt is 0.02.
    if (!ending(boss, dt, tauntEndingMargin)) {
        return {};
    }
    if (!boss.controlOn()) {
        return go(GoalId::BossTewlaIdle);
    }
    return go(boss.distSqToPlayer() > meleeRangeSq ? GoalId::BossTewlaChase
                                                   : GoalId::BossTewlaMelee);
}

// Chase.

GoalStep zNPCGoalBossTewlaChase::Enter(float dt, void* ctxt) {
    zNPCBTewla& boss = bossOf(*this);
    boss.state.set(TewlaState::RoundMayAdvance);
    // Resets this goal's own clock but not sChaseTimer. That one adds up over several chases, so
    // time spent chasing before a melee or taunt still counts toward the next big attack; the
    // elbow drop, leap and rope run zero it on exit.
    time = 0.0f;
    boss.setFootsteps(true);
    return zNPCGoalCommon::Enter(dt, ctxt);
}

GoalRequest zNPCGoalBossTewlaChase::Process(float dt, void* ctxt) {
    zNPCBTewla& boss = bossOf(*this);
    sChaseTimer += dt;
    time += dt;
    boss.turnToward(playerPos(), 0.1f);
    boss.keepOnMat();
    // The velocity follows the way the boss faces, not the line to the player, so it curves round
    // while turnToward catches up.
    boss.frame->vel = boss.frame->mat.at * boss.cfg_npc->MoveSpeed;
    return xGoal::Process(dt, ctxt);
}

GoalStep zNPCGoalBossTewlaChase::Exit(float dt, void* ctxt) {
    zNPCBTewla& boss = bossOf(*this);
    boss.state.clear(TewlaState::RoundMayAdvance);
    boss.setFootsteps(false);
    return zNPCGoalCommon::Exit(dt, ctxt);
}

GoalRequest tewla::chaseCB(xGoal* goal, void*, float, void*) {
    const auto& chase = static_cast<const zNPCGoalBossTewlaChase&>(*goal);
    zNPCBTewla& boss = bossOf(chase);
    if (chase.time > decisionDelay && boss.state.has(TewlaState::VisibilityDue)) {
        return go(GoalId::BossTewlaIdle);
    }
    // Unlike the test above, this one ignores the 0.3 second delay, so a chase begun without
    // control ends at once.
    if (!boss.controlOn()) {
        return go(GoalId::BossTewlaIdle);
    }
    if (chase.time <= decisionDelay) {
        return {};
    }
    // Range comes before the timer, so a close player draws a melee even when a bigger attack is
    // due.
    if (boss.distSqToPlayer() < meleeRangeSq) {
        return go(GoalId::BossTewlaMelee);
    }
    const bool laterRound = boss.round >= 2;
    // The attack count picks the next move. Round 1 goes elbow drop, then leap. Later rounds go
    // elbow drop, rope run with clothesline, then leap. The elbow drop and the clothesline add one
    // on entry and the leap sets the count back to zero, which restarts the cycle.
    if (sChaseTimer > chaseBeforeAttack) {
        if (laterRound && sNumAttacks == 1) {
            return go(GoalId::BossTewlaRunToRope);
        }
        if (sNumAttacks == 0) {
            return go(GoalId::BossTewlaElbowDrop);
        }
        if ((!laterRound && sNumAttacks >= 1) || (laterRound && sNumAttacks >= 2)) {
            return go(GoalId::BossTewlaLeap);
        }
        return {};
    }
    // In round 1, after the elbow drop, a player within 3 units of the ring's centre draws the
    // leap early, without waiting for the 2.5 seconds of chasing.
    if (boss.round == 1 && sNumAttacks == 1 && playerPos().horizontal().length2() < centreSnapSq) {
        return go(GoalId::BossTewlaLeap);
    }
    return {};
}

// Melee.

namespace {

constexpr int firstArmBound = BoundLeftArm;
constexpr int lastArmBound = 8;

// Melee empties the push masks of the arm bounds while it runs and restores them on exit, so the
// arms do not shove the player during a swing. An exit path that skipped the restore would leave
// the arms without push for later goals.
void setArmsPushing(zNPCBTewla& boss, bool pushing) {
    for (int index = firstArmBound; index <= lastArmBound; ++index) {
        boss.bound(index).pushedBy =
            pushing ? CollisionMask(CollisionClass::Player) : CollisionMask{};
    }
}

}  // namespace

GoalStep zNPCGoalBossTewlaMelee::Enter(float dt, void* ctxt) {
    zNPCBTewla& boss = bossOf(*this);
    time = 0.0f;
    // Drops a hit left over from an earlier attack, so that the taunt in meleeCB answers a hit
    // from this one.
    boss.state.clear(TewlaState::PlayerHurt);
    boss.frame->vel = {};
    setArmsPushing(boss, false);
    boss.playSound(tewlaSound::b101WlChop, 0.77f, 30, 0.6f);
    return zNPCGoalCommon::Enter(dt, ctxt);
}

GoalRequest zNPCGoalBossTewlaMelee::Process(float dt, void* ctxt) {
    zNPCBTewla& boss = bossOf(*this);
    time += dt;
    // The boss tracks the player only in this part of the swing, so a late sidestep can get clear.
    // The window opens again for a repeated chop because meleeCB sets time back to zero.
    if (time > 0.1f && time < 0.75f) {
        boss.turnToward(playerPos(), 0.1f);
    }
    boss.setHarmfulRange(firstArmBound, lastArmBound);
    return xGoal::Process(dt, ctxt);
}

GoalStep zNPCGoalBossTewlaMelee::Exit(float dt, void* ctxt) {
    setArmsPushing(bossOf(*this), true);
    return zNPCGoalCommon::Exit(dt, ctxt);
}

GoalRequest tewla::meleeCB(xGoal* goal, void*, float dt, void*) {
    auto& melee = static_cast<zNPCGoalBossTewlaMelee&>(*goal);
    zNPCBTewla& boss = bossOf(melee);
    if (!ending(boss, dt)) {
        return {};
    }
    if (!boss.controlOn()) {
        return go(GoalId::BossTewlaIdle);
    }
    if (boss.state.has(TewlaState::PlayerHurt)) {
        boss.state.clear(TewlaState::PlayerHurt);
        boss.comment(tewlaComment::tauntShift,
                     boss.round == 2 ? tewlaLine::tauntRound2 : tewlaLine::taunt);
        return go(GoalId::BossTewlaTaunt);
    }
    if (boss.distSqToPlayer() > meleeRangeSq) {
        return go(GoalId::BossTewlaChase);
    }
    // The boss chops again without leaving the goal. Enter does not run for that, so the clock and
    // the sound are renewed by hand.
    melee.time = 0.0f;
    boss.playSound(tewlaSound::b101WlChop, 0.77f, 30, 0.6f);
    return {};
}

// NoHead.

BossAnim noHeadAnim(const zNPCBTewla& boss, const xGoal* goal) {
    // Without a goal the stage counts as Off, which gives the opening animation. The cast is
    // unchecked, so a goal passed in must be a NoHead goal.
    const NoHeadStage stage =
        goal ? static_cast<const zNPCGoalBossTewlaNoHead*>(goal)->stage : NoHeadStage::Off;
    const bool round2 = boss.round == 2;
    switch (stage) {
        case NoHeadStage::Off:
            return round2 ? NoHeadGetUp01 : NoHeadShotUp01;
        case NoHeadStage::Headless:
            return round2 ? NoHeadIdle01 : NoHeadWaving01;
        case NoHeadStage::Shocked:
            return NoHeadShock01;
        case NoHeadStage::Returning:
            return NoHeadIdle01;
        case NoHeadStage::BackOn:
            return NoHeadReplace01;
        case NoHeadStage::HeadHit:
            return NoHeadHit01;
    }
    return Unknown;
}

// Callers set the stage first, because noHeadAnim chooses by stage. Zeroing time makes it count
// from the start of the new stage, which the limits in the step methods depend on.
void zNPCGoalBossTewlaNoHead::restart() {
    DoAutoAnim(GoalSpot::Start, true);
    time = 0.0f;
}

GoalStep zNPCGoalBossTewlaNoHead::Enter(float dt, void* ctxt) {
    zNPCBTewla& boss = bossOf(*this);
    boss.state.clear(TewlaState::Shocked);
    time = 0.0f;
    boss.frame->vel = {};
    // Replaces the level-only masks that popHead gave the head, so in round 2 it also checks
    // against static and dynamic things.
    if (boss.round == 2) {
        head(boss).checkMask = {CollisionClass::Static, CollisionClass::Dynamic,
                                CollisionClass::Level};
        head(boss).pushMask = {};
    }
    stage = NoHeadStage::Off;
    // Starts above the half-second limit in followHead, so the camera begins on the head instead
    // of acting as though the head had just been carried.
    sinceCarried = 1.0f;
    return zNPCGoalCommon::Enter(dt, ctxt);
}

// While the player carries the head, and for half a second after, the camera looks at the hazard
// side; otherwise it watches the head. The target is kept as an address, so it follows movement
// without being set again, and what it points to must stay alive.
void zNPCGoalBossTewlaNoHead::followHead(zNPCBTewla& boss) const {
    sCamSubTarget = sinceCarried < carriedFollowSeconds ? &boss.sideMid[tewlaHazardSide]
                                                        : &head(boss).bound.center();
}

void zNPCGoalBossTewlaNoHead::sendHeadHome(zNPCBTewla& boss) {
    stage = NoHeadStage::Returning;
    // Both ways into Returning call this before returningStep first reads the start position,
    // start rotation and return time.
    boss.CalcMagnetizeInfo();
    sUseBossCam = true;
    sCamSubTarget = &xEntGetPos(&boss);
    restart();
    releaseHead(boss);
    // Left in place, this target would still read as a throw at the boss the next time headless2
    // looked, and could send the head home at once.
    if (globals.player.lastThrowTarget == static_cast<xEnt*>(&boss)) {
        zThrown_Remove(boss.headBoulder);
        globals.player.lastThrowTarget = nullptr;
    }
}

void zNPCGoalBossTewlaNoHead::headless2(zNPCBTewla& boss, float dt) {
    // Tested before the timeout and the throw, so a shock on the same frame still costs the boss
    // health.
    if (boss.state.has(TewlaState::Shocked)) {
        head(boss).checkMask = {};
        head(boss).pushMask = {};
        // The shake in shockedStep swings about this position, so it must be saved before the
        // shaking starts.
        boss.savedHeadPos = xEntGetPos(boss.headBoulder);
        head(boss).spin = 0.0f;
        stage = NoHeadStage::Shocked;
        restart();
        // The line is picked from health before it drops: 6 gives the first line, 5 the second and
        // 4 the third. Moving the decrement above this would shift the choice by one.
        boss.say(tewlaLine::shock + (6 - boss.health));
        boss.commentState |= tewlaComment::damageDue;
        boss.health -= 1;
        boss.playSound(tewlaSound::b101WlDamage3, 1.155f, 80);
        boss.sendSelf(Event::NPCHPDecremented);
        boss.sparkIntensity[1] = 0.1f;
        zNPCBTewla_BossDamageEffect(boss.model, false);
        zNPCBTewla_BossDamageEffect(head(boss).model, false);
        launch(boss.shrapnel[2], boss.hazardScoreboard);
        return;
    }
    const bool thrownAtBoss = globals.player.lastThrowTarget == static_cast<xEnt*>(&boss);
    // The timeout also waits for the animation to end, so the stage can last a little over 15
    // seconds. A head thrown at the boss goes home at once.
    if ((time > headHomeSeconds && ending(boss, dt)) || thrownAtBoss) {
        sendHeadHome(boss);
        return;
    }
    boss.turnToward(head(boss).bound.center(), 0.1f);
    boss.keepOnMat();
    followHead(boss);
}

// The head is not detached in round 3, since Sit runs popHead only in the other rounds. That is
// why running out of time goes straight to BackOn, with no flight home and no call to
// putHeadOnNeck.
void zNPCGoalBossTewlaNoHead::headless3(zNPCBTewla& boss) {
    if (time > headHomeSeconds) {
        boss.setFootsteps(false);
        stage = NoHeadStage::BackOn;
        boss.playSound(tewlaSound::b101WlHeadback, 1.155f, 30, 0.8f);
        restart();
        boss.state.clear(TewlaState::DrawMarker);
        return;
    }
    if (boss.boundFlags[BoundHead].has(TewlaBoundFlag::HitByBash)) {
        stage = NoHeadStage::HeadHit;
        // Indexed before the health drops, so 3, 2 and 1 give the first, second and third line.
        boss.say(tewlaLine::headHit + (3 - boss.health));
        boss.commentState |= tewlaComment::damageDue;
        boss.health -= 1;
        boss.playSound(tewlaSound::b101WlDamage3, 1.155f, 80);
        boss.sendSelf(Event::NPCHPDecremented);
        // Tested after the decrement, so Death follows the lost-health event on the last hit.
        if (boss.health == 0) {
            boss.sendSelf(Event::Death);
        }
        zNPCBTewla_BossDamageEffect(boss.model, false);
        restart();
        boss.state.clear(TewlaState::DrawMarker);
        return;
    }
    boss.state.set(TewlaState::DrawMarker);
    boss.markerTexture = boss.targetTexture;
    boss.markerPos = boss.neckPoint();
    // The neck gives only x and z; the marker itself lies just above height zero.
    boss.markerPos.y = markerHeight;
}

void zNPCGoalBossTewlaNoHead::shockedStep(zNPCBTewla& boss) {
    if (time > shockSeconds) {
        stage = NoHeadStage::Returning;
        sUseBossCam = true;
        sCamSubTarget = &xEntGetPos(&boss);
        boss.CalcMagnetizeInfo();
        restart();
        boss.state.clear(TewlaState::Shocked);
        return;
    }
    // The camera returns to the boss halfway through the shock, while the head goes on shaking.
    if (time > shockCameraBack) {
        sCamSubTarget = &xEntGetPos(&boss);
    }
    xEntBoulder& boulder = head(boss);
    xVec3& pos = xEntGetPos(&boulder);
    // Each position is worked out from the saved one, so the shake cannot drift. It stays within
    // 0.1 on either axis, and the unequal rates keep it from being a plain circle. Zeroing spin
    // and velocity below leaves no motion of the boulder's own.
    pos.x = boss.savedHeadPos.x + 0.1f * std::cos(31.0f * time);
    pos.z = boss.savedHeadPos.z + 0.1f * std::sin(42.0f * time);
    boulder.spin = 0.0f;
    boulder.vel = {};
}

void zNPCGoalBossTewlaNoHead::returningStep(zNPCBTewla& boss) {
    // The share of the flight done so far. With no return time it is set to 2, which finishes the
    // flight on this step and avoids dividing by zero.
    const float share = boss.headReturnTime > 0.0f ? time / boss.headReturnTime : 2.0f;
    xEntBoulder& boulder = head(boss);
    if (share > 1.0f) {
        stage = NoHeadStage::BackOn;
        boss.playSound(tewlaSound::b101WlHeadback, 1.155f, 30, 0.8f);
        restart();
        // The loose head is removed in the same step that shows the one on the neck, so the two do
        // not stay on screen together.
        zEntEvent(&boulder, Event::Kill);
        putHeadOnNeck(boss);
        return;
    }
    // The neck moves with the animation, so the goal is measured again on each step. At a share of
    // 0.25 the head sits at three quarters of the start plus one quarter of the current neck
    // position, with its rotation blended by the same share.
    const xMat4x3 neck = boss.headMatrix();
    boss.headTargetRot = xQuatFromMat(neck);
    boss.headTargetPos = boss.neckPoint();
    const xQuat turned = xQuatSlerp(boss.headStartRot, boss.headTargetRot, share);
    xMat4x3& placed = boulder.model->mat[0];
    xQuatToMat(turned, placed);
    placed.pos = boss.headStartPos * (1.0f - share) + boss.headTargetPos * share;
    boulder.vel = {};
}

GoalRequest zNPCGoalBossTewlaNoHead::Process(float dt, void* ctxt) {
    zNPCBTewla& boss = bossOf(*this);
    time += dt;
    // Updated before the stages run, because followHead reads it on the same frame.
    sinceCarried = carryingHead(boss) ? 0.0f : sinceCarried + dt;
    switch (stage) {
        case NoHeadStage::Off:
            if (ending(boss, dt)) {
                stage = NoHeadStage::Headless;
                restart();
                if (boss.round == 3) {
                    boss.setFootsteps(true);
                }
                // A pending damage line keeps the general reaction from being asked for as well.
                if ((boss.commentState & tewlaComment::damageDue) == 0 && boss.round >= 2) {
                    boss.comment(tewlaComment::reactionShift, boss.round == 2
                                                                  ? tewlaLine::reactionRound2
                                                                  : tewlaLine::reactionRound3);
                }
            }
            if (boss.round == 2) {
                followHead(boss);
            }
            break;
        case NoHeadStage::Headless:
            if (boss.round == 2) {
                headless2(boss, dt);
            } else {
                headless3(boss);
            }
            break;
        case NoHeadStage::Shocked:
            shockedStep(boss);
            break;
        case NoHeadStage::Returning:
            returningStep(boss);
            break;
        case NoHeadStage::BackOn:
        case NoHeadStage::HeadHit:
            break;
    }
    return xGoal::Process(dt, ctxt);
}

GoalRequest tewla::noHeadCB(xGoal* goal, void*, float dt, void*) {
    const auto& noHead = static_cast<const zNPCGoalBossTewlaNoHead&>(*goal);
    // The other stages move on inside Process, so an animation ending in one of them must not end
    // the goal.
    const bool done = noHead.stage == NoHeadStage::BackOn || noHead.stage == NoHeadStage::HeadHit;
    return done && ending(bossOf(noHead), dt) ? go(GoalId::BossTewlaIdle) : GoalRequest();
}

// ElbowDrop.

GoalStep zNPCGoalBossTewlaElbowDrop::Enter(float dt, void* ctxt) {
    zNPCBTewla& boss = bossOf(*this);
    time = 0.0f;
    boss.state.clear(TewlaState::PlayerHurt);
    // Counted on entry, so a drop that is cut short still moves the attack cycle on.
    sNumAttacks += 1;
    boss.frame->vel = {};
    boss.playSound(tewlaSound::b101WlDrop, 0.77f, 30, 0.65f);
    boss.playSound(tewlaSound::b101WlDrop, 0.77f, 30, 1.3f);
    boss.playSound(tewlaSound::b101WlHitring, 0.77f, 30, 2.25f);
    shockwaveStarted = false;
    return zNPCGoalCommon::Enter(dt, ctxt);
}

GoalRequest zNPCGoalBossTewlaElbowDrop::Process(float dt, void* ctxt) {
    zNPCBTewla& boss = bossOf(*this);
    time += dt;
    // Before this moment the drop harms nobody; from here on the boss's whole set of bounds does.
    if (time > 0.75f) {
        boss.setHarmfulRange(0, tewlaBoundCount - 1);
    }
    if (time > boss.elbowDropShockwaveTime) {
        // The time test stays true for the rest of the goal, so the flag holds the shockwave to
        // one per drop.
        if (!shockwaveStarted) {
            shockwaveStarted = true;
            boss.startShockwave();
        }
    } else if (time > boss.elbowDropTurnTime) {
        boss.turnToward(playerPos(), 0.1f);
        boss.keepOnMat();
    }
    return xGoal::Process(dt, ctxt);
}

GoalStep zNPCGoalBossTewlaElbowDrop::Exit(float dt, void* ctxt) {
    // Makes the next chase build up its full 2.5 seconds before another big attack.
    sChaseTimer = 0.0f;
    return zNPCGoalCommon::Exit(dt, ctxt);
}

GoalRequest tewla::elbowDropCB(xGoal* goal, void*, float dt, void*) {
    const auto& drop = static_cast<const zNPCGoalBossTewlaElbowDrop&>(*goal);
    zNPCBTewla& boss = bossOf(drop);
    if (drop.time > decisionDelay && boss.state.has(TewlaState::VisibilityDue)) {
        return go(GoalId::BossTewlaIdle);
    }
    return ending(boss, dt) ? afterAttack(boss, true) : GoalRequest();
}

// Leap.

GoalStep zNPCGoalBossTewlaLeap::Enter(float dt, void* ctxt) {
    zNPCBTewla& boss = bossOf(*this);
    time = 0.0f;
    stage = LeapStage::Crouch;
    boss.state.clear({TewlaState::PlayerHurt, TewlaState::Bounced});
    // A ground position in two numbers: the y of this vector holds the world z.
    target = {playerPos().x, playerPos().z};
    if (boss.round == 2) {
        // In round 2 the landing point is kept away from the hazard side. A player 4 units from
        // its midpoint moves the target out to 10 units along the same line. A player exactly on
        // the midpoint gives no direction, so the line toward the ring's centre is used.
        const xVec3& mid = boss.sideMid[tewlaHazardSide];
        const xVec2 fromSide = target - xVec2{mid.x, mid.z};
        const float apart = fromSide.length();
        if (apart < leapReach) {
            const xVec2 way = apart > 0.0f ? fromSide / apart : xVec2{-mid.x, -mid.z}.normal();
            target = xVec2{mid.x, mid.z} + way * leapReach;
        }
    }
    // Targets within 3 units of the centre on both axes become the exact centre.
    if (std::fabs(target.x) < leapCentreBox && std::fabs(target.y) < leapCentreBox) {
        target = {};
    }
    // The cap comes last so that it holds after the adjustments above. A target of (12, 9) is 15
    // units out and is scaled to (8, 6).
    if (const float reach = target.length(); reach > leapReach) {
        target = target * (leapReach / reach);
    }
    // Kept relative to the target, so Rise can shrink it to zero and arrive exactly there.
    startOffset = xVec2{boss.Pos().x, boss.Pos().z} - target;
    sNumAttacks = 0;
    boss.frame->vel = {};
    return zNPCGoalCommon::Enter(dt, ctxt);
}

void zNPCGoalBossTewlaLeap::start(zNPCBTewla& boss, BossAnim anim) {
    anid_played = boss.AnimStart(bossAnimHash(anim), true);
    time = 0.0f;
}

void zNPCGoalBossTewlaLeap::land(zNPCBTewla& boss) {
    stage = LeapStage::Land;
    boss.startShockwave();
    xSndPlay(xStrHash(tewlaSound::b101WlButt), 1.0f, 0.0f, 0x80, {}, nullptr,
             sound_category::Effects, 0.0f);
    start(boss, Leap04);
    // Fall stops slightly before its animation is over, when the curve is still above the mat:
    // 0.95 seconds into a one-second fall it gives about 0.68. Setting the height to zero closes
    // that gap.
    boss.frame->mat.pos.y = 0.0f;
}

namespace {

void bouncePlayer() {
    zJumpParam jump = {.height = landingBounceHeight, .holdZoru = 0.3f, .cutWindow = 0.0f};
    // Has to run before the jump starts, since both calls share this one parameter block.
    CalcJumpImpulse(&jump, nullptr);
    zEntPlayerJumpStart(&globals.player.ent, &jump);
    zEntPlayer_SNDPlay(PlayerSound::Jump);
    globals.player.jumpState = JumpState::Airborne;
    globals.player.bounceRequested = true;
}

}  // namespace

GoalRequest zNPCGoalBossTewlaLeap::Process(float dt, void* ctxt) {
    zNPCBTewla& boss = bossOf(*this);
    time += dt;
    const float remaining = boss.AnimZoruRemain();
    const float duration = boss.AnimDuration();
    // A missing or empty animation gives zero here instead of a division by zero.
    const float invDuration = duration > 0.0f ? 1.0f / duration : 0.0f;
    xVec3& pos = boss.frame->mat.pos;
    switch (stage) {
        case LeapStage::Crouch:
            if (ending(boss, dt)) {
                stage = LeapStage::Rise;
                boss.playSound(tewlaSound::b101WlJump, 0.77f, 30);
                start(boss, Leap02);
            }
            break;
        case LeapStage::Rise:
            if (ending(boss, dt)) {
                stage = LeapStage::Fall;
                start(boss, Leap03);
            } else {
                // The share falls from 1 to 0 as the animation runs. Height climbs quickly and
                // then slows: halfway through it is 7 times 0.75, or 5.25. The ground distance
                // shrinks evenly, so the boss is over the target at the top and Fall has only the
                // height to change.
                const float share = remaining * invDuration;
                pos.y = leapHeight * (1.0f - share * share);
                pos.x = target.x + startOffset.x * share;
                pos.z = target.y + startOffset.y * share;
            }
            break;
        case LeapStage::Fall:
            boss.setHarmfulRange(0, tewlaBoundCount - 1);
            if (ending(boss, dt)) {
                land(boss);
            } else {
                // Mirrors the rise: the drop begins slowly and speeds up, with the height again at
                // 5.25 halfway through.
                pos.y = leapHeight - leapHeight * invDuration * invDuration * time * time;
            }
            break;
        case LeapStage::Land:
            if (time < landingHarmSeconds) {
                boss.setHarmfulRange(0, tewlaBoundCount - 1);
                boss.state.set(TewlaState::MatSmashCam);
                // A player on the ground who was not hurt is thrown into the air, once per
                // landing. The Bounced flag is needed because this window spans several frames.
                if (!boss.state.hasAny({TewlaState::PlayerHurt, TewlaState::Bounced}) &&
                    boss.playerOnGround()) {
                    boss.state.set(TewlaState::Bounced);
                    bouncePlayer();
                }
            }
            break;
    }
    return xGoal::Process(dt, ctxt);
}

GoalStep zNPCGoalBossTewlaLeap::Exit(float dt, void* ctxt) {
    sChaseTimer = 0.0f;
    return zNPCGoalCommon::Exit(dt, ctxt);
}

GoalRequest tewla::leapCB(xGoal* goal, void*, float dt, void*) {
    const auto& leap = static_cast<const zNPCGoalBossTewlaLeap&>(*goal);
    zNPCBTewla& boss = bossOf(leap);
    // Crouch, Rise and Fall reach the end of their animations too, so the stage must be tested as
    // well.
    if (leap.stage != LeapStage::Land || !ending(boss, dt)) {
        return {};
    }
    // Hitting the player skips the sit, and with it the chance to pop the head. PlayerHurt stays
    // set here so that afterAttack, called from getUpCB, can still answer with a taunt.
    return go(boss.state.has(TewlaState::PlayerHurt) ? GoalId::BossTewlaGetUp
                                                     : GoalId::BossTewlaSit);
}

// Sit.

BossAnim sitAnim(const xGoal* goal) {
    const bool hit =
        goal && static_cast<const zNPCGoalBossTewlaSit*>(goal)->flags.has(SitFlag::ScoreboardHit);
    return hit ? SitShock01 : Sit01;
}

GoalStep zNPCGoalBossTewlaSit::Enter(float dt, void* ctxt) {
    zNPCBTewla& boss = bossOf(*this);
    time = 0.0f;
    // The flags limit the head pop and the scoreboard hit to one per sit, so they must start
    // empty.
    flags = {};
    boss.frame->vel = {};
    if (boss.round == 1 && (boss.commentState & tewlaComment::damageDue) == 0) {
        boss.comment(tewlaComment::reactionShift, tewlaLine::sitReaction);
    }
    return zNPCGoalCommon::Enter(dt, ctxt);
}

void zNPCGoalBossTewlaSit::popHead(zNPCBTewla& boss) {
    flags.set(SitFlag::HeadOff);
    boss.playSound(tewlaSound::b101WlHeadoff1, 2.31f, 30);
    // From here time measures the head's flight, which sitCB compares with flightTime.
    time = 0.0f;
    xEntBoulder& boulder = head(boss);
    zEntEvent(&boulder, Event::Reset);
    xEntShow(&boulder);
    if (!boulder.isActive()) {
        xEntBoulderActivate(&boulder);
    }
    boulder.moreFlags.set(MoreFlag::Grabbable);
    // For the flight the head meets only the level, not the boss it starts inside or the player
    // beside it.
    boulder.checkMask = CollisionClass::Level;
    boulder.pushMask = CollisionClass::Level;
    xMat4x3& placed = boulder.model->mat[0];
    placed = boss.headMatrix();
    boulder.bound.center() = boss.bound(BoundHead).bound.center();
    // The bound's centre is not the model's origin. Subtracting the local offset, turned into the
    // head's axes, puts the model where its centre matches the bound.
    placed.pos = boulder.bound.center() -
                 (placed.right * boulder.localCenter.x + placed.up * boulder.localCenter.y +
                  placed.at * boulder.localCenter.z);
    takeHeadOffNeck(boss);

    const float factor = sHeadPopOffFactor;
    // In round 1 this is the height to rise. A full pop gives 10, the height hitScoreboard needs
    // the head to pass; a factor of 0.8 gives 2.4, and 0.2 is lifted to the minimum of 1.
    const float force = boss.round == 1 && factor >= 1.0f ? 10.0f : std::max(1.0f, 3.0f * factor);
    boulder.rollAxis = randomSpinAxis();
    if (boss.round == 1) {
        const float gravity = boulder.boulderAsset->gravity.get();
        // The launch speed that reaches the wanted height under the boulder's gravity, with
        // flightTime covering both the way up and the way down. A height of 5 under gravity 10
        // gives speed 10 and a flight of 2 seconds.
        const float speed = std::sqrt(2.0f * force * gravity);
        boulder.vel = {0, speed, 0};
        flightTime = 2.0f * speed / gravity;
        // Whole turns spread over the flight bring the head back to the rotation it left with. A
        // factor of 0.8 gives two turns.
        const float turns = factor >= 1.0f ? 3.0f : factor > 0.7f ? 2.0f : 1.0f;
        boulder.spin = twoPi * turns / flightTime;
    } else {
        sCamSubTarget = &boulder.bound.center();
        // The negated position points toward the ring's centre, so the head flies inward. A head
        // already at the centre has no such direction and gets a fixed one, for a velocity of (5,
        // 10, 0).
        xVec3 way = -boulder.bound.center();
        way = way.length() < 0.001f ? xVec3{1, 2, 0} : xVec3{way.normal().x, 2, way.normal().z};
        boulder.vel = way * roundTwoHeadSpeed;
        boulder.spin = roundTwoHeadSpin;
        flightTime = roundTwoHeadFlight;
    }
    // Marks the pop as used, since Process and sitCB act on values above zero.
    sHeadPopOffFactor = -1.0f;
}

void zNPCGoalBossTewlaSit::hitScoreboard(zNPCBTewla& boss) {
    flags.set(SitFlag::ScoreboardHit);
    // Chosen before the decrement: health 9, 8 and 7 give the first, second and third line.
    boss.say(tewlaLine::scoreboardHit + (9 - boss.health));
    boss.commentState |= tewlaComment::damageDue;
    boss.health -= 1;
    boss.playSound(tewlaSound::b101WlDamage3, 1.155f, 80);
    boss.sendSelf(Event::NPCHPDecremented);
    const xVec3 at = head(boss).bound.center();
    const bool centred = std::fabs(at.x) < leapCentreBox && std::fabs(at.z) < leapCentreBox;
    const bool intactUp = boss.scoreboard && xEntIsVisible(boss.scoreboard);
    // A hit near the centre strikes the scoreboard. The hit that brings health to 6, which ends
    // round 1, breaks a scoreboard still intact wherever the head is, so that round does not close
    // with it whole.
    if (centred || (boss.health == 6 && intactUp)) {
        boss.sparkIntensity[0] = 0.1f;
        if (intactUp) {
            xEntShow(boss.bustedScoreboard);
            xEntHide(boss.scoreboard);
            const xVec3 down = {0, busterVelocity, 0};
            launch(boss.shrapnel[0], boss.scoreboard, &down);
        } else {
            launch(boss.shrapnel[1], boss.bustedScoreboard);
        }
    } else {
        // The two diagonals split the ring into four parts, one light rig to each: (8, 0) picks
        // rig 1, (0, -8) rig 2, (-8, 0) rig 0 and (0, 8) rig 3.
        const int rig = at.x > at.z ? (at.x < -at.z ? 2 : 1) : (at.x < -at.z ? 0 : 3);
        launch(boss.shrapnel[3], boss.lightRigs[rig]);
    }
    zNPCBTewla_BossDamageEffect(boss.model, false);
    zNPCBTewla_BossDamageEffect(head(boss).model, false);
    // Comes after ScoreboardHit is set, because sitAnim reads that flag to choose the shock
    // animation.
    DoAutoAnim(GoalSpot::Start, true);
}

GoalRequest zNPCGoalBossTewlaSit::Process(float dt, void* ctxt) {
    zNPCBTewla& boss = bossOf(*this);
    time += dt;
    if (carryingHead(boss)) {
        head(boss).vel = {};
    }
    // Shows the landing spot under a player at least 0.25 up, for as long as the head is still on.
    if (!flags.has(SitFlag::HeadOff) && playerPos().y >= playerAirborneHeight) {
        boss.state.set(TewlaState::DrawMarker);
        boss.markerTexture = boss.footTargetTexture;
        boss.markerPos = {playerPos().x, markerHeight, playerPos().z};
    } else {
        boss.state.clear(TewlaState::DrawMarker);
    }
    if (sHeadPopOffFactor > 0.0f && !flags.has(SitFlag::HeadOff) && boss.round != 3) {
        popHead(boss);
    }
    if (boss.round == 1 && flags.has(SitFlag::HeadOff) && !flags.has(SitFlag::ScoreboardHit) &&
        head(boss).bound.center().y > scoreboardHeight) {
        hitScoreboard(boss);
    }
    return xGoal::Process(dt, ctxt);
}

GoalStep zNPCGoalBossTewlaSit::Exit(float dt, void* ctxt) {
    zNPCBTewla& boss = bossOf(*this);
    boss.state.clear(TewlaState::DrawMarker);
    lowerSavedCamera(boss);
    return zNPCGoalCommon::Exit(dt, ctxt);
}

GoalRequest tewla::sitCB(xGoal* goal, void*, float, void*) {
    const auto& sit = static_cast<const zNPCGoalBossTewlaSit&>(*goal);
    zNPCBTewla& boss = bossOf(sit);
    // Round 3 goes straight to NoHead, with no loose head and no flight to wait for.
    if (boss.round == 3 && sHeadPopOffFactor > 0.0f) {
        boss.playSound(tewlaSound::b101WlHeadoff1, 2.31f, 30);
        return go(GoalId::BossTewlaNoHead);
    }
    if (sit.flags.has(SitFlag::HeadOff)) {
        // Round 1 ends in GetUp, which puts the head back, while round 2 leaves it off for NoHead.
        if (sit.time > sit.flightTime) {
            return go(boss.round == 1 ? GoalId::BossTewlaGetUp : GoalId::BossTewlaNoHead);
        }
        return {};
    }
    return sit.time > sitSeconds ? go(GoalId::BossTewlaGetUp) : GoalRequest();
}

// GetUp.

GoalStep zNPCGoalBossTewlaGetUp::Enter(float dt, void* ctxt) {
    zNPCBTewla& boss = bossOf(*this);
    time = 0.0f;
    boss.state.clear(TewlaState::DrawMarker);
    // Runs whether or not the head came off, so the boss stands up whole from either a leap or a
    // sit. The loose head is removed and taken from the player's hands before the one on the neck
    // is shown.
    zEntEvent(boss.headBoulder, Event::Kill);
    releaseHead(boss);
    putHeadOnNeck(boss);
    boss.frame->vel = {};
    lowerSavedCamera(boss);
    return zNPCGoalCommon::Enter(dt, ctxt);
}

GoalRequest zNPCGoalBossTewlaGetUp::Process(float dt, void* ctxt) {
    time += dt;
    return xGoal::Process(dt, ctxt);
}

GoalRequest tewla::getUpCB(xGoal* goal, void*, float dt, void*) {
    zNPCBTewla& boss = bossOf(*goal);
    if (!ending(boss, dt)) {
        return {};
    }
    // The nine points of health split into three per round, with rounds closing at 6, 3 and 0.
    // Testing this first sends a finished round to idle before a taunt or a new attack can be
    // chosen.
    const bool roundOver = (boss.round == 1 && boss.health <= 6) ||
                           (boss.round == 2 && boss.health <= 3) ||
                           (boss.round == 3 && boss.health <= 0);
    if (roundOver || !boss.controlOn()) {
        return go(GoalId::BossTewlaIdle);
    }
    return afterAttack(boss, true);
}

// RunToRope.

namespace {

// Tells which side of the run point's plane the boss is on. With the run point at x 10 and a
// normal of (-1, 0, 0), a boss at x 11 gives 1 and has passed, while one at x 9 gives -1 and has
// not.
bool passed(const zNPCBTewla& boss, int side) {
    return (boss.sideRunPoint[side] - boss.Pos()).dot(boss.sideNormal[side]) > 0.0f;
}

/// The side most square to the player, of the two best the nearer.
int pickRunSide(const zNPCBTewla& boss) {
    // Sides 0 and 4 are left out of the choice.
    constexpr int candidates[] = {1, 2, 3, 5, 6, 7};
    const xVec3 toPlayer = (playerPos() - boss.Pos());
    const xVec3 way = toPlayer.length2() > 0.0f ? toPlayer.normal() : g_O3;
    int best = -1;
    int second = -1;
    float bestC = hugeFloat;
    float secondC = hugeFloat;
    for (const int side : candidates) {
        if (passed(boss, side)) {
            continue;
        }
        const xVec3 v = boss.sideRunPoint[side] - boss.Pos();
        const float length = v.length();
        // A boss standing on the run point would cause a division by zero below.
        if (length < 0.00001f) {
            continue;
        }
        // The size of the cosine between the player's direction and the side's: 0 when they are
        // square to each other, 1 when they are in line, in front or behind. Smaller is better.
        const float c = std::fabs(way.dot(v) / length);
        if (c < bestC) {
            // The old best moves down to second place, so after the loop these are the two lowest
            // values found.
            second = best;
            secondC = bestC;
            best = side;
            bestC = c;
        } else if (c < secondC) {
            second = side;
            secondC = c;
        }
    }
    // With no usable side left, side 1 is the fallback, so the result can still be used as an
    // index.
    if (best < 0) {
        return 1;
    }
    if (second < 0) {
        return best;
    }
    const float toBest = (boss.sideRunPoint[best] - boss.Pos()).length2();
    const float toSecond = (boss.sideRunPoint[second] - boss.Pos()).length2();
    return toSecond < toBest ? second : best;
}

}  // namespace

GoalStep zNPCGoalBossTewlaRunToRope::Enter(float dt, void* ctxt) {
    zNPCBTewla& boss = bossOf(*this);
    time = 0.0f;
    boss.runSide = pickRunSide(boss);
    // Four sides further round, wrapping past the last: with eight sides, 2 pairs with 6 and 7
    // with 3.
    boss.farSide = (boss.runSide + 4) % tewlaSides;
    boss.setFootsteps(true);
    return zNPCGoalCommon::Enter(dt, ctxt);
}

GoalRequest zNPCGoalBossTewlaRunToRope::Process(float dt, void* ctxt) {
    zNPCBTewla& boss = bossOf(*this);
    time += dt;
    boss.turnToward(boss.sideRunPoint[boss.runSide], 0.1f);
    boss.keepOnMat();
    boss.frame->vel = boss.frame->mat.at * (runSpeedFactor * boss.cfg_npc->MoveSpeed);
    return xGoal::Process(dt, ctxt);
}

GoalStep zNPCGoalBossTewlaRunToRope::Exit(float dt, void* ctxt) {
    sChaseTimer = 0.0f;
    return zNPCGoalCommon::Exit(dt, ctxt);
}

GoalRequest tewla::runToRopeCB(xGoal* goal, void*, float, void*) {
    zNPCBTewla& boss = bossOf(*goal);
    if (!boss.controlOn()) {
        return go(GoalId::BossTewlaIdle);
    }
    if (passed(boss, boss.runSide)) {
        // Silenced here because Exit does not do it. The idle path above leaves the sound alone,
        // since idle turns footsteps on itself.
        boss.setFootsteps(false);
        return go(GoalId::BossTewlaClothesline);
    }
    return {};
}

// Clothesline.

BossAnim clotheslineAnim(const xGoal* goal) {
    const auto* line = static_cast<const zNPCGoalBossTewlaClothesline*>(goal);
    if (!line || line->stage == ClotheslineStage::Begin) {
        return CLBegin01;
    }
    // The loop plays only until the far ropes start; from then on, and through End, the closing
    // animation is used.
    return line->stage == ClotheslineStage::Slide && !line->farRopesStarted ? CLLoop01 : CLEnd01;
}

namespace {

void bounceRopes(zNPCBTewla& boss, int side, float which) {
    for (xEnt* rope : boss.ropes[side]) {
        zEntEvent(rope, Event::AnimPlay, {which});
        rope->model->flags.set(ModelFlag::Evaluate);
        xEntShow(rope);
    }
    if (xEnt* low = boss.lowRopes[side]) {
        xEntHide(low);
    }
}

// Keeps the address of the limb's bound rather than a copy, so the spring follows the limb until
// endSlide clears it. The random phases and directions keep the limbs from swinging together.
void giveSpring(TewlaLimbSpring& spring, const xEnt& limb) {
    spring.bound = &limb.bound;
    spring.phase0 = xurand();
    spring.phase1 = xurand();
    spring.speed0 = (xrand() & 1) != 0 ? 0.05f : -0.05f;
    spring.speed1 = (xrand() & 1) != 0 ? 0.05f : -0.05f;
}

constexpr float runRopes = 2.0f;
constexpr float farRopes = 3.0f;

}  // namespace

GoalStep zNPCGoalBossTewlaClothesline::Enter(float dt, void* ctxt) {
    zNPCBTewla& boss = bossOf(*this);
    time = 0.0f;
    stage = ClotheslineStage::Begin;
    farRopesStarted = false;
    sNumAttacks += 1;
    boss.frame->vel = {};
    boss.playSound(tewlaSound::b101Ring1, 0.77f, 80);
    boss.playSound(tewlaSound::b101Ring2, 0.77f, 80, 1.75f);
    bounceRopes(boss, boss.runSide, runRopes);
    // Begin slides the boss from here to the run point, which it may have overshot or missed to
    // one side.
    startPos = boss.Pos();
    return zNPCGoalCommon::Enter(dt, ctxt);
}

void zNPCGoalBossTewlaClothesline::startFarRopes(zNPCBTewla& boss) {
    // Set before the animation is chosen, because clotheslineAnim looks at this flag during the
    // slide.
    farRopesStarted = true;
    bounceRopes(boss, boss.farSide, farRopes);
    DoAutoAnim(GoalSpot::Start, true);
}

void zNPCGoalBossTewlaClothesline::beginSlide(zNPCBTewla& boss) {
    stage = ClotheslineStage::Slide;
    // The first clothesline gets its line without a draw; later ones speak only when the masked
    // random bits are all zero.
    if ((boss.commentState & tewlaComment::clotheslineSaid) == 0 ||
        (xrand() & tewlaComment::oneInFourBits) == 0) {
        boss.say(tewlaLine::clothesline);
        boss.commentState |= tewlaComment::clotheslineSaid;
    }
    boss.feetLoopSound =
        xSndPlay3D(xStrHash(tewlaSound::b101WlFeetLoop), 0.77f, 0.0f, 0x80, {},
                   static_cast<const xEnt*>(&boss), 30.0f, sound_category::Effects, 0.0f);
    const bool arms = boss.round == 3;
    boss.state.set(TewlaState::LegsStretched);
    boss.state.set(TewlaState::ArmsStretched, arms);
    time = 0.0f;
    DoAutoAnim(GoalSpot::Start, true);
    // Points from the far side back to the run side, while the slide goes the other way, so the
    // boss crosses the ring facing away from where it is heading.
    xVec3 across = boss.sideRunPoint[boss.runSide] - boss.sideRunPoint[boss.farSide];
    across.y = 0.0f;
    xMat4x3& frame = boss.frame->mat;
    frame.at = across.normal();
    // Rebuilt from up and the new forward axis, so the frame's axes stay square to each other.
    frame.right = frame.up.cross(frame.at);
    // Time to cover the ring's diameter: a radius of 10 gives 2 seconds.
    crossingTime = 2.0f * sRadiusOfRing / slideSpeed;
    giveSpring(sLeftLegSpring, boss.bound(BoundLeftLeg));
    giveSpring(sRightLegSpring, boss.bound(BoundRightLeg));
    if (arms) {
        giveSpring(sLeftArmSpring, boss.bound(BoundLeftArm));
        giveSpring(sRightArmSpring, boss.bound(BoundRightArm));
    }
}

void zNPCGoalBossTewlaClothesline::endSlide(zNPCBTewla& boss) {
    stage = ClotheslineStage::End;
    boss.playSound(tewlaSound::b101Ring4, 0.77f, 80, 0.5f);
    if (boss.feetLoopSound != 0) {
        xSndStop(boss.feetLoopSound);
        boss.feetLoopSound = 0;
    }
    boss.state.clear({TewlaState::LegsStretched, TewlaState::ArmsStretched});
    time = 0.0f;
    // A long frame can jump past the whole 0.3 second lead, in which case the far ropes are set
    // off here instead.
    if (!farRopesStarted) {
        startFarRopes(boss);
    }
    farRopesStarted = false;
    for (TewlaLimbSpring* spring :
         {&sLeftArmSpring, &sRightArmSpring, &sLeftLegSpring, &sRightLegSpring}) {
        // Clears all four springs, though the arms are given theirs only in round 3, so none keeps
        // pointing at a bound after the slide.
        spring->bound = nullptr;
    }
}

GoalRequest zNPCGoalBossTewlaClothesline::Process(float dt, void* ctxt) {
    zNPCBTewla& boss = bossOf(*this);
    time += dt;
    const xVec3& runPoint = boss.sideRunPoint[boss.runSide];
    const xVec3& farPoint = boss.sideRunPoint[boss.farSide];
    switch (stage) {
        case ClotheslineStage::Begin:
            if (ending(boss, dt)) {
                beginSlide(boss);
            } else {
                boss.turnToward(boss.Pos() + (runPoint - farPoint), 0.1f);
                // Glides to the run point during the first second and then holds there, so the
                // slide starts from that exact point. At 0.25 seconds the boss is a quarter of the
                // way.
                boss.frame->mat.pos =
                    time < 1.0f ? startPos * (1.0f - time) + runPoint * time : runPoint;
            }
            break;
        case ClotheslineStage::Slide: {
            if (time > crossingTime) {
                endSlide(boss);
                break;
            }
            // The far ropes start shortly before the boss arrives: at 1.7 seconds of a 2 second
            // crossing.
            if (!farRopesStarted && time > crossingTime - farRopesLead) {
                startFarRopes(boss);
            }
            const float share = crossingTime > 0.0f ? time / crossingTime : 1.0f;
            // Position comes from the clock and not from velocity, so the boss stays on the
            // straight line between the two run points.
            boss.frame->mat.pos = farPoint * share + runPoint * (1.0f - share);
            const bool arms = boss.round == 3;
            boss.setHarmful({BoundLeftLeg, BoundLeftFoot, BoundRightLeg, BoundRightFoot});
            if (arms) {
                boss.setHarmful({BoundLeftArm, BoundLeftHand, BoundRightArm, BoundRightHand});
            }
            boss.state.set(TewlaState::LegsStretched);
            boss.state.set(TewlaState::ArmsStretched, arms);
            break;
        }
        case ClotheslineStage::End:
            if (time > 0.5f) {
                boss.setFootsteps(true);
            }
            break;
    }
    return xGoal::Process(dt, ctxt);
}

GoalRequest tewla::clotheslineCB(xGoal* goal, void*, float dt, void*) {
    const auto& line = static_cast<const zNPCGoalBossTewlaClothesline&>(*goal);
    zNPCBTewla& boss = bossOf(line);
    // Begin also runs its animation to the end, so the stage is tested first.
    if (line.stage != ClotheslineStage::End || !ending(boss, dt)) {
        return {};
    }
    boss.setFootsteps(false);
    // Passing false rules out a melee here: a close player is met with a chase, which makes its
    // own range check after 0.3 seconds.
    return afterAttack(boss, false);
}
