/*
 * Steps the prawn through its fight: idle, beam, bowling and back to idle, with damage and death
 * breaking in. Process waits for a time, a turn or an animation and then asks for the next goal.
 * The waits share the prawn's goalTime, which zNPCPrawn::Process advances and the goals set back
 * to 0 when a new wait begins. Goals steer by writing wantedDir, or set facePlayer and leave the
 * steering to the prawn.
 */
#include "bosses/prawn/zNPCGoalPrawn.h"

#include <cmath>

#include "bosses/prawn/prawnEffects.h"
#include "bosses/prawn/zNPCPrawn.h"
#include "foundation/math/xMath.h"
#include "world/flow/zGlobals.h"

namespace {

using prawn::tweak;
using floor_state_enum = zNPCPrawn::floor_state_enum;

/// A player whose facing is this short, squared, faces nowhere.
constexpr float noFacing2 = 0.001f;
/// An animation with less than this over a frame left has ended.
constexpr float endSlack = 0.001f;

// Also true when another animation is playing, so a wait cannot hang if the awaited one has
// already given way to the next. With a dt of 0.016, it ends once less than 0.017 seconds remain.
bool animEnding(const zNPCPrawn& prawn, SubBossAnim anim, float dt) {
    return prawn.AnimCurStateID() != subBossAnimHash(anim) ||
           prawn.AnimZoruRemain() < dt + endSlack;
}

/// The yaw from the prawn to the player, by their models' positions.
float yawToPlayer(const zNPCPrawn& prawn) {
    // Yaw 0 points along +z and grows toward +x, hence x before z in atan2. headingOf is the
    // inverse: a yaw of 90 degrees gives x 1 and z 0.
    const xVec3 to = xEntGetPos(&globals.player.ent) - prawn.get_center();
    return std::atan2(to.x, to.z);
}

xVec2 headingOf(float yaw) {
    return {std::sin(yaw), std::cos(yaw)};
}

}  // namespace

zNPCPrawn& zNPCGoalPrawn::prawn() const {
    // The cast is unchecked, so these goals may only be given to a psyche whose owner is a
    // zNPCPrawn.
    return *static_cast<zNPCPrawn*>(GetOwner());
}

// Idle.

GoalStep zNPCGoalPrawnIdle::Enter(float dt, void* ctxt) {
    zNPCPrawn& boss = prawn();
    boss.facePlayer = true;
    boss.goalTime = 0.0f;
    boss.set_floor_state(floor_state_enum::Danger, false, false);
    return zNPCGoalCommon::Enter(dt, ctxt);
}

GoalStep zNPCGoalPrawnIdle::Exit(float dt, void* ctxt) {
    return xGoal::Exit(dt, ctxt);
}

GoalRequest zNPCGoalPrawnIdle::Process(float dt, void* ctxt) {
    const zNPCPrawn& boss = prawn();
    if (boss.goalTime >= boss.byRound(tweak.beam.delay)) {
        return GoalRequest::set(GoalId::PrawnBeam);
    }
    return xGoal::Process(dt, ctxt);
}

// The beam attack.

GoalStep zNPCGoalPrawnBeam::Enter(float dt, void* ctxt) {
    zNPCPrawn& boss = prawn();
    // While facePlayer is set, fightFrame rewrites wantedDir every frame and would undo the aim
    // chosen below.
    boss.facePlayer = false;
    boss.set_floor_state(floor_state_enum::Beam, true, false);
    stage = Stage::Aim;
    sweeps = 0;

    // It starts on the side from which the player faces across it.
    const xVec3 theirs = xEntGetFrame(&globals.player.ent).at;
    if (theirs.length2() < noFacing2) {
        sweepDir = (xrand() & 1) ? 1.0f : -1.0f;
    } else {
        const xVec3 mine = boss.get_facing();
        // This is the sign of the turn from the prawn's facing to the player's. With the prawn
        // facing +z and the player facing +x it is 1 * 1 - 0 * 0 = 1, so the side is +1; exactly 0
        // also counts as +1.
        sweepDir = mine.z * theirs.x - theirs.z * mine.x < 0.0f ? -1.0f : 1.0f;
    }
    init_look_dir();

    prawn::play_sound(prawn::SOUND_BEAM_BEGIN, boss.beam.origin(), 1.0f);
    prawn::play_sound(prawn::SOUND_BEAM_LOOP, boss.beam.origin(), 1.0f);
    return zNPCGoalCommon::Enter(dt, ctxt);
}

/// It turns to a point one arc to the side of the player.
void zNPCGoalPrawnBeam::init_look_dir() {
    // With the player at yaw 10 degrees, an arc of 30 and sweepDir +1, the prawn turns to yaw 40.
    prawn().wantedDir = headingOf(yawToPlayer(prawn()) + sweepDir * tweak.beam.sweepArc);
}

GoalStep zNPCGoalPrawnBeam::Exit(float dt, void* ctxt) {
    zNPCPrawn& boss = prawn();
    // The beam burns through the holds, the sweeps and the closing animation, and is stopped here.
    // The turn limits that update_fire replaced are restored here too, so an interrupted attack
    // leaves neither behind.
    boss.beam.stop();
    boss.yawAccel = tweak.turn_accel;
    boss.yawMaxVel = boss.cfg_npc->TurnSpeed;
    prawn::kill_sound(prawn::SOUND_BEAM_LOOP);
    return xGoal::Exit(dt, ctxt);
}

GoalRequest zNPCGoalPrawnBeam::Process(float dt, void* ctxt) {
    switch (stage) {
        case Stage::Aim:
            stage = updateAim();
            break;
        case Stage::Fire:
            stage = update_fire();
            break;
        case Stage::Hold:
            stage = updateHold();
            break;
        case Stage::Sweep:
            stage = updateSweep();
            break;
        case Stage::Stop:
            stage = update_stop(dt);
            break;
        case Stage::Done:
            break;
    }
    if (stage == Stage::Done) {
        return GoalRequest::set(GoalId::PrawnBowl);
    }
    return xGoal::Process(dt, ctxt);
}

zNPCGoalPrawnBeam::Stage zNPCGoalPrawnBeam::updateAim() {
    return prawn().turning() ? Stage::Aim : Stage::Fire;
}

// Lasts one frame. The sweep's turn limits are set only now, so the aiming turn before it still
// uses the usual ones.
zNPCGoalPrawnBeam::Stage zNPCGoalPrawnBeam::update_fire() {
    zNPCPrawn& boss = prawn();
    boss.beam.start();
    boss.goalTime = 0.0f;
    boss.yawAccel = tweak.beam.sweepAccel;
    boss.yawMaxVel = tweak.beam.sweepMaxVel;
    return Stage::Hold;
}

zNPCGoalPrawnBeam::Stage zNPCGoalPrawnBeam::updateHold() {
    zNPCPrawn& boss = prawn();
    if (boss.goalTime < tweak.beam.sweepDelay) {
        return Stage::Hold;
    }
    // The side flips before each sweep, because the beam already stands at the end it started
    // from. With two sweeps and a start at +1, it crosses to -1, returns to +1 and then stops.
    if (sweeps < boss.byRound(tweak.beam.sweepAmount)) {
        ++sweeps;
        sweepDir = -sweepDir;
        return Stage::Sweep;
    }
    boss.AnimStart(subBossAnimHash(SubBossAnim::AttackEnd01));
    return Stage::Stop;
}

zNPCGoalPrawnBeam::Stage zNPCGoalPrawnBeam::updateSweep() {
    zNPCPrawn& boss = prawn();
    // The end is worked out anew each frame, so the sweep follows a player who moves.
    const float end = yawToPlayer(boss) + sweepDir * tweak.beam.sweepArc;
    const xVec3 facing = boss.get_facing();
    const float current = std::atan2(facing.x, facing.z);
    // Wraps the remaining turn into -180 to 180 degrees. With end at -170 and current at 170, the
    // plain difference is -340, but this gives 20, the short way round. The inner fmod can be
    // negative, which the added twoPi corrects.
    const float d = std::fmod(std::fmod(pi + end - current, twoPi) + twoPi, twoPi) - pi;
    // The sweep goes on while the remaining turn has the sign of sweepDir; once the facing has
    // passed the end, the sign differs.
    if ((d < 0.0f) == (sweepDir < 0.0f)) {
        // Aims half an arc past the end, so that the turn does not brake before it.
        boss.wantedDir = headingOf(end + 0.5f * sweepDir * tweak.beam.sweepArc);
        return Stage::Sweep;
    }
    boss.goalTime = 0.0f;
    // Asking for the direction it already faces drops the target beyond the end, so the prawn
    // settles here for the next hold.
    boss.wantedDir = xVec2{facing.x, facing.z}.normal();
    return Stage::Hold;
}

zNPCGoalPrawnBeam::Stage zNPCGoalPrawnBeam::update_stop(float dt) {
    return animEnding(prawn(), SubBossAnim::AttackEnd01, dt) ? Stage::Done : Stage::Stop;
}

// Bowling.

GoalStep zNPCGoalPrawnBowl::Enter(float dt, void* ctxt) {
    zNPCPrawn& boss = prawn();
    boss.facePlayer = true;
    boss.set_floor_state(floor_state_enum::AimLane, false, false);
    boss.goalTime = 0.0f;
    aiming = true;
    return zNPCGoalCommon::Enter(dt, ctxt);
}

GoalStep zNPCGoalPrawnBowl::Exit(float dt, void* ctxt) {
    // Runs on a hit as well as when the time is up; the damage and idle goals each ask for Danger
    // on entry.
    prawn().set_floor_state(floor_state_enum::Begin, true, false);
    return xGoal::Exit(dt, ctxt);
}

GoalRequest zNPCGoalPrawnBowl::Process(float dt, void* ctxt) {
    zNPCPrawn& boss = prawn();
    if (aiming) {
        if (boss.goalTime >= tweak.aim_lane.duration) {
            boss.set_floor_state(floor_state_enum::Lane, false, false);
            aiming = false;
            // Restarting the clock gives the lit lane its full duration, not what the marking left
            // over.
            boss.goalTime = 0.0f;
        }
    } else if (boss.goalTime >= boss.byRound(tweak.lane.duration)) {
        return GoalRequest::set(GoalId::PrawnIdle);
    }
    return xGoal::Process(dt, ctxt);
}

// Damage and death.

GoalStep zNPCGoalPrawnDamage::Enter(float dt, void* ctxt) {
    prawn().set_floor_state(floor_state_enum::Danger, false, false);
    return zNPCGoalCommon::Enter(dt, ctxt);
}

GoalStep zNPCGoalPrawnDamage::Exit(float dt, void* ctxt) {
    // set_life leaves the round alone when it starts this goal, so the new round and its spawners
    // begin only once the hurt is over.
    prawn().update_round();
    return xGoal::Exit(dt, ctxt);
}

GoalRequest zNPCGoalPrawnDamage::Process(float dt, void* ctxt) {
    const zNPCPrawn& boss = prawn();
    const u32 state = boss.AnimCurStateID();
    const bool hurting = state == subBossAnimHash(SubBossAnim::Damage01) ||
                         state == subBossAnimHash(SubBossAnim::Damage02);
    if (hurting && boss.AnimZoruRemain() >= dt + endSlack) {
        return xGoal::Process(dt, ctxt);
    }
    return GoalRequest::set(boss.life > 0 ? GoalId::PrawnIdle : GoalId::PrawnDeath);
}

GoalStep zNPCGoalPrawnDeath::Enter(float dt, void* ctxt) {
    // decompose clears fightActive, after which zNPCPrawn::Process no longer steps the goals.
    prawn().decompose();
    return zNPCGoalCommon::Enter(dt, ctxt);
}
