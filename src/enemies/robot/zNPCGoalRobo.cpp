/*
 * Runs the robot goals that the kinds share. The psyche calls `Enter`, then `Process` each update,
 * and the returned request says whether to stay, pop, push another goal or replace the stack's
 * goal. The Alert goal is the hub: it joins the shared battle on entry, leaves it on exit, pushes
 * Taunt when the player is hurt or dead, and falls back to Idle when the fight is off. Movement
 * goes through the robot's throttle and turning, in that goal's own `Process`.
 */
#include "enemies/robot/zNPCGoalRobo.h"

#include "collision/motion/zMovePoint.h"
#include "enemies/kinds/zNPCArfArf.h"
#include "enemies/robot/zNPCRobotAlert.h"
#include "enemies/robot/zNPCRobotAnims.h"
#include "enemies/robot/zNPCTypeRobot.h"
#include "foundation/math/xMath.h"
#include "npc/brain/xPsyche.h"
#include "npc/manager/zNPCMessenger.h"
#include "npc/support/zNPCGeometry.h"
#include "player/zEntPlayerDamage.h"
#include "world/events/zEvent.h"
#include "world/flow/zGlobals.h"

namespace {

constexpr float noticeTurnRate = 4.0f * pi;  ///< Radians a second.
constexpr float ownTurnRate = zNPCCommon::configured;
/// The player counts as just hurt while his cool-down is above this.
constexpr float justHurt = 0.5f;
constexpr float evadeSeconds = 5.0f;

// The reference is taken without a check, so these goals may only be given to the brain of a
// `zNPCRobot`.
zNPCRobot& robotOf(const zNPCGoalCommon& goal) {
    return *goal.npc<zNPCRobot>();
}

const xVec3& playerPos() {
    return xEntGetPos(&globals.player.ent);
}

/// Turns to the player unless he is within a unit.
void facePlayer(zNPCRobot& robot, float dt, float rate) {
    const xVec3 way = robot.XZVecToPos(playerPos());
    if (way.length2() > 1.0f) {
        robot.TurnToFace(dt, way.normal(), rate);
    }
}

// Slows along the direction the robot faces, so it rolls to a halt instead of stopping dead as
// `VelStop` makes it.
void brake(zNPCRobot& robot, float dt) {
    robot.ThrottleAdjust(dt, 0.0f, zNPCCommon::configured);
    robot.ThrottleApply(dt, NPCC_faceDir(&robot), false);
}

/// The way from home, level for a walker.
xVec3 fromHome(const zNPCRobot& robot) {
    // Height counts for a flyer only. A walker on a slope would otherwise never seem to be home
    // while it stands above or below the home point.
    xVec3 way = robot.Pos() - robot.arena.Pos();
    if (robot.flg_move.has(NpcMoveFlag::Walks)) {
        way.y = 0.0f;
    }
    return way;
}

}  // namespace

zNPCGoalNotice::zNPCGoalNotice(GoalId id) : zNPCGoalPushAnim(id) {
    SetFlags(GoalFlag::Pushable);
}

GoalRequest zNPCGoalNotice::Process(float dt, void* ctxt) {
    zNPCRobot& robot = robotOf(*this);
    facePlayer(robot, dt, noticeTurnRate);
    robot.VelStop();
    return zNPCGoalPushAnim::Process(dt, ctxt);
}

zNPCGoalTaunt::zNPCGoalTaunt(GoalId id) : zNPCGoalLoopAnim(id) {
    SetFlags(GoalFlag::Pushable);
}

GoalStep zNPCGoalTaunt::Enter(float dt, void* ctxt) {
    npc()->SndPlayRandom(NpcSound::Laugh);
    return zNPCGoalLoopAnim::Enter(dt, ctxt);
}

GoalRequest zNPCGoalTaunt::Process(float dt, void* ctxt) {
    zNPCRobot& robot = robotOf(*this);
    robot.VelStop();
    // Half a clip must still fit into the player's recovery, and never less than half a second.
    // With a clip of 2 seconds the laugh goes on while more than 1 second is left; with one of 0.6
    // seconds the floor of 0.5 applies.
    if (globals.player.damageCooldown > std::max(0.5f, 0.5f * robot.AnimDuration())) {
        keepLooping();
    }
    facePlayer(robot, dt, ownTurnRate);
    return zNPCGoalLoopAnim::Process(dt, ctxt);
}

zNPCGoalEvade::zNPCGoalEvade(GoalId id) : zNPCGoalCommon(id) {
    SetFlags(GoalFlag::Pushable);
}

GoalStep zNPCGoalEvade::Enter(float dt, void* ctxt) {
    // The lowest random bit picks the side, once for the whole goal.
    flg_evade = (xrand() & 1) ? EvadeSide::Left : EvadeSide::Right;
    return zNPCGoalCommon::Enter(dt, ctxt);
}

GoalRequest zNPCGoalEvade::Process(float dt, void* ctxt) {
    // The timer is the psyche's, so the goal needs no counter of its own that `Enter` would have
    // to reset.
    if (psyche->TimerGet() > evadeSeconds) {
        return GoalRequest::pop();
    }
    zNPCRobot& robot = robotOf(*this);
    facePlayer(robot, dt, ownTurnRate);
    brake(robot, dt);
    return xGoal::Process(dt, ctxt);
}

zNPCGoalGoHome::zNPCGoalGoHome(GoalId id) : zNPCGoalCommon(id) {
    SetFlags(GoalFlag::Pushable);
}

// The way home goes to the throttle unnormalised, as the levels are tuned to.
GoalRequest zNPCGoalGoHome::Process(float dt, void* ctxt) {
    zNPCRobot& robot = robotOf(*this);
    const xVec3 way = -fromHome(robot);
    if (way.length2() < 0.3f * robot.arena.Radius(1.0f)) {
        robot.ThrottleAdjust(dt, 0.0f, zNPCCommon::configured);
        // Near home the robot first brakes, and the goal stays with an empty request until the
        // throttle is below 0.5. Popping at once would hand a robot still at speed to the goal
        // beneath.
        return robot.spd_throttle < 0.5f ? GoalRequest::pop() : GoalRequest();
    }
    robot.TurnToFace(dt, way, ownTurnRate);
    robot.ThrottleAdjust(dt, 5.0f, zNPCCommon::configured);
    robot.ThrottleApply(dt, way, false);
    return xGoal::Process(dt, ctxt);
}

zNPCGoalAlert::zNPCGoalAlert(GoalId id) : zNPCGoalCommon(id) {
    SetFlags({GoalFlag::Suspendable, GoalFlag::Recovery, GoalFlag::RunsRules});
    // The start animation is played by hand in `Process`, once it is certain that the goal will
    // neither taunt nor give up in that update.
    noAutoAnims();
}

GoalStep zNPCGoalAlert::Enter(float dt, void* ctxt) {
    zNPCRobot& robot = robotOf(*this);
    // Being alerted is not the same as seeing the player: the sighting is recorded only if this
    // robot may detect, has an arena and finds him inside it.
    if (robot.npcset.allowDetect && robot.arena.IsReady() && robot.arena.IncludesPlayer(0.0f)) {
        robot.ISeePlayer();
    }
    robot.SndPlayRandom(NpcSound::Alert);
    robot.battle = &g_GlobalBattleData;
    robot.battle->JoinBattle(&robot);
    flg_alertStart = 1;
    return zNPCGoalCommon::Enter(dt, ctxt);
}

GoalStep zNPCGoalAlert::Exit(float dt, void* ctxt) {
    zNPCRobot& robot = robotOf(*this);
    // The pointer doubles as the mark of membership, so leaving is skipped when there is no
    // battle, and clearing it keeps a later exit from leaving twice.
    if (robot.battle) {
        robot.battle->LeaveBattle(&robot);
    }
    robot.battle = nullptr;
    flg_alertStart = 1;
    return xGoal::Exit(dt, ctxt);
}

GoalRequest zNPCGoalAlert::Process(float dt, void* ctxt) {
    zNPCRobot& robot = robotOf(*this);
    auto* taunt = psyche->getGoal<zNPCGoalTaunt>(GoalId::Taunt);
    // The order of the tests matters. A dead player is checked first, because he may also have a
    // cool-down running and would then get a single laugh instead of the endless one. A brain
    // without a Taunt goal yields null, and both cases fall through to the normal alert.
    if (globals.player.health < 1 && taunt) {
        taunt->LoopCountSet(tauntForever);
        return GoalRequest::push(GoalId::Taunt);
    }
    if (globals.player.damageCooldown > justHurt && taunt) {
        taunt->LoopCountSet(1);
        return GoalRequest::push(GoalId::Taunt);
    }
    if (robot.SomethingWonderful().any() || !robot.arena.IsReady()) {
        return GoalRequest::set(GoalId::Idle);
    }
    // The mark outlives a push of Taunt made above, so the start animation still plays on the
    // first update that gets this far.
    if (flg_alertStart) {
        DoAutoAnim(GoalSpot::Start);
        flg_alertStart = 0;
    }
    facePlayer(robot, dt, ownTurnRate);
    brake(robot, dt);
    return xGoal::Process(dt, ctxt);
}

zNPCGoalChase::zNPCGoalChase(GoalId id) : zNPCGoalCommon(id) {
    SetFlags(GoalFlag::Pushable);
}

GoalRequest zNPCGoalChase::Process(float dt, void* ctxt) {
    zNPCRobot& robot = robotOf(*this);
    xVec3 way = fromHome(robot);
    if (flg_chase.has(ChaseFlag::HeadsHome)) {
        if (way.length2() > 3.0f) {
            flg_chase.clear(ChaseFlag::HeadsHome);
        }
        way = -way;
    } else if (way.length2() < 1.0f) {
        flg_chase.set(ChaseFlag::HeadsHome);
    }
    robot.TurnToFace(dt, way, ownTurnRate);
    robot.ThrottleAdjust(dt, 2.0f * robot.cfg_npc->MoveSpeed, zNPCCommon::configured);
    robot.ThrottleApply(dt, way, false);
    return xGoal::Process(dt, ctxt);
}

zNPCGoalAttackCQC::zNPCGoalAttackCQC(GoalId id) : zNPCGoalPushAnim(id) {
    SetFlags(GoalFlag::Pushable);
}

GoalStep zNPCGoalAttackCQC::Enter(float dt, void* ctxt) {
    flg_attack = {};
    return zNPCGoalPushAnim::Enter(dt, ctxt);
}

GoalRequest zNPCGoalAttackCQC::Process(float dt, void* ctxt) {
    zNPCRobot& robot = robotOf(*this);
    robot.ThrottleAdjust(dt, 0.0f, 10.0f);
    robot.ThrottleApply(dt, NPCC_faceDir(&robot), false);
    // A blow counts only during the attack clip, inside its attack window, and before it has
    // landed. The flags are set on contact alone, so a fist that misses in one frame is tested
    // again in the next, while one that hits cannot hurt twice.
    const bool striking = robot.AnimCurStateID() == stateIDOf(RoboAnim::Attack01) &&
                          robot.IsAttackFrame(-1.0f, 0) == 1 &&
                          !flg_attack.hasAny({AttackHit::Landed, AttackHit::Done});
    xBound fist;
    if (striking && robot.GetVertPos(NpcVertex::Attack, fist.sphere.center)) {
        fist.kind = XBOUND_SPHERE;
        fist.sphere.r = robot.cfg_npc->AttackSize01;
        if (NPCC_chk_hitPlyr(fist)) {
            zEntPlayer_DamageNPCKnockBack(&robot, 1, robot.Pos());
            flg_attack.set({AttackHit::Landed, AttackHit::Done});
        }
    }
    return xGoal::Process(dt, ctxt);
}

zNPCGoalTeleport::zNPCGoalTeleport(GoalId id) : zNPCGoalCommon(id) {
    SetFlags(GoalFlag::Pushable);
}

GoalStep zNPCGoalTeleport::Enter(float dt, void* ctxt) {
    zNPCRobot& robot = robotOf(*this);
    robot.flg_move.clear(NpcMoveFlag::Walks);
    robot.flg_move.set(NpcMoveFlag::Flies);
    // A destination equal to the current point would make a jump to where the robot already is, so
    // the path is moved on first.
    if (!robot.nav_dest || robot.nav_dest == robot.nav_curr) {
        robot.MvptCycle();
    }
    robot.gatheredBy = {};
    robot.pushedBy = {};
    // Cleared so that nothing stops or pushes the robot between the points. `Exit` brings the
    // collision flags back with `RestoreColFlags`, so every way out of this goal has to pass
    // through it.
    robot.flg_colCheck = {};
    robot.flg_penCheck = {};
    robot.physicsFlags.clear(PhysicsFlag::Gravity);
    return zNPCGoalCommon::Enter(dt, ctxt);
}

GoalStep zNPCGoalTeleport::Exit(float dt, void* ctxt) {
    zNPCRobot& robot = robotOf(*this);
    robot.flg_move.set(NpcMoveFlag::Walks);
    robot.flg_move.clear(NpcMoveFlag::Flies);
    robot.RestoreColFlags();
    return xGoal::Exit(dt, ctxt);
}

GoalRequest zNPCGoalTeleport::Process(float dt, void*) {
    // Once a change of goal is waiting, moving on would risk a second arrival event and a second
    // step along the path.
    if (psyche->GIDOfPending() != GoalId::None) {
        return {};
    }
    zNPCRobot& robot = robotOf(*this);
    // Only the ArfArf's brain has this goal.
    zMovePoint* target = static_cast<zNPCArfArf&>(robot).GetTelepoint();
    robot.FacePlayer(dt, 3.0f * pi);
    bool arrived = true;
    if (target) {
        const xVec3 way = target->pos - robot.Pos();
        const float distance = way.length();
        const float speed = robot.ThrottleAdjust(dt, 12.0f, 15.0f);
        // Snaps to the point when the next step would pass it, which prevents circling around it.
        // At speed 12 and 60 updates a second a step is 0.2, so from 0.15 away the robot is placed
        // exactly. The tiny distance is caught as well, since the direction below divides by it.
        if (distance < 0.00001f || speed * dt > distance) {
            robot.frame->mat.pos = target->pos;
            robot.frame->mode.set(FrameMode::PositionSet);
            robot.VelStop();
        } else {
            robot.ThrottleApply(dt, way / distance, true);
            arrived = false;
        }
    } else {
        robot.VelStop();
    }
    if (!arrived) {
        return {};
    }
    if (target) {
        zEntEvent(target, Event::Arrive);
    }
    // Moves the path on after the event has gone to the point reached. Without a target the robot
    // counts as arrived, so the goal pops instead of waiting for ever.
    robot.MvptCycle();
    return GoalRequest::pop();
}

bool zNPCGoalTeleport::NPCMessage(NPCMsg* msg) {
    // Damage is answered here without any effect, so a hit does not break the jump off.
    return msg->msgid == NpcMsgId::Damage;
}
