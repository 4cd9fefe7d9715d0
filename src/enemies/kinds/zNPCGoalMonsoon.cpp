// The Zudiduz's dance between the corners of its arena, and its spitting.

#include "enemies/kinds/zNPCMonsoon.h"
#include "enemies/robot/zNPCRobotBrain.h"
#include "foundation/math/xMath.h"
#include "npc/brain/xPsyche.h"
#include "npc/hazard/zNPCHazard.h"
#include "npc/support/zNPCGeometry.h"
#include "world/flow/zGlobals.h"

namespace {

constexpr float faceRate = 3.0f * pi;  ///< Radians a second.
/// Shares of the arena's radius, squared: beyond the first it goes back, within the second it
/// has got back.
constexpr float strayed = 1.1f;
// The gap between the two shares keeps the robot from switching back and forth at the edge: with a
// radius of 10 it turns back beyond about 10.5 units and dances again within about 7.1.
constexpr float gotBack = 0.5f;
constexpr float homingSpeed = 4.0f;

constexpr float spitSeconds = 2.5f;
/// Dancing, in units a second: slow before a spit and near a corner.
constexpr float danceSpeed = 3.5f;
constexpr float slowSpeed = 1.5f;
constexpr float slowBeforeSpit = 1.0f;  ///< Seconds.
constexpr float cornerReached = 0.5f;
constexpr float cornerNear = 1.41421356f;
/// A smaller arena has no corners to dance between.
constexpr float leastDanceRadius = 2.0f;
/// `CornerOfArena` picks its own distance.
constexpr float cornerDistance = -1.0f;

/// Where a cloud starts, under it and to one side.
constexpr float cloudDrop = 1.0f;
constexpr float cloudAside = 0.2f;

zNPCMonsoon& monsoonOf(const zNPCGoalCommon& goal) {
    return *goal.npc<zNPCMonsoon>();
}

const xVec3& playerPos() {
    return xEntGetPos(&globals.player.ent);
}

}  // namespace

// The dance.

zNPCGoalAlertMonsoon::zNPCGoalAlertMonsoon(GoalId id) : zNPCGoalCommon(id) {
    SetFlags({GoalFlag::Pushable, GoalFlag::Suspendable});
}

GoalStep zNPCGoalAlertMonsoon::Enter(float dt, void* ctxt) {
    stage = Start;
    // Zero is not yet below zero, so one pass of the dance counts down before the first spit can
    // come.
    tmr_spit = 0.0f;
    // Its own place counts as a corner already reached, so the first `MoveCorner` that may move it
    // picks a real one.
    pos_corner = monsoonOf(*this).Pos();
    return zNPCGoalCommon::Enter(dt, ctxt);
}

GoalStep zNPCGoalAlertMonsoon::Resume(float dt, void* ctxt) {
    // After the notice or a spit the dance is entered afresh through `Noticed`. A robot still too
    // far out is sent to `GetBack` by the check in `Process`, whatever stage it resumes in.
    stage = Noticed;
    return zNPCGoalCommon::Resume(dt, ctxt);
}

// It fights on as far out as it notices: giving up any nearer would notice him again in the same
// step, over and over.
GoalRequest zNPCGoalAlertMonsoon::Process(float dt, void* ctxt) {
    zNPCMonsoon& robot = monsoonOf(*this);
    if (const GoalRequest calm = robotTauntOrCalm(robot, robotJustHurt)) {
        return calm;
    }
    if (!robot.npcset.allowDetect || !robot.arena.IsReady() ||
        robot.arena.DstSqFromHome(playerPos()) > SQ(robotLobberReach(robot))) {
        return GoalRequest::set(GoalId::Idle);
    }

    bool cued = cue.take(stage);
    // The cue was taken for the stage before this change, so it is set by hand; otherwise
    // `GetBack` would not start its animation on this pass.
    if (stage != GetBack && robot.arena.PctFromHome(robot.Pos()) > strayed) {
        stage = GetBack;
        cued = true;
    }
    GoalRequest request;
    switch (stage) {
        case Start:
            stage = Noticed;
            robot.FacePlayer(dt, faceRate);
            request = GoalRequest::push(GoalId::Notice);
            break;
        case Noticed:
            stage = Dance;
            break;
        case GetBack:
            robot.FacePlayer(dt, faceRate);
            robot.MoveTowardsArena(dt, homingSpeed);
            if (robot.arena.PctFromHome(robot.Pos()) < gotBack) {
                stage = Dance;
            }
            if (cued) {
                DoAutoAnim(GoalSpot::FirstCue);
            }
            break;
        case Dance:
            // The timer runs in this stage alone, so the time between spits is time spent dancing.
            // When it runs out while the player is still recovering, the dance goes on until he
            // can be hurt.
            if (tmr_spit < 0.0f && globals.player.damageCooldown <= 0.0f) {
                stage = Spit;
                break;
            }
            countDown(tmr_spit, dt);
            if (cued) {
                DoAutoAnim(GoalSpot::Resume);
                robot.VelStop();
                // A corner outside the arena would draw the robot out of it. Its own place takes
                // over, and `MoveCorner` at once picks another.
                if (!robot.arena.IncludesPos(pos_corner, 0.0f)) {
                    pos_corner = robot.Pos();
                }
            }
            robot.FacePlayer(dt, faceRate);
            MoveCorner(dt);
            break;
        case Spit:
            // Refilled before the push, so that the dance does not lead straight into another spit
            // when it resumes.
            tmr_spit = jittered(spitSeconds);
            stage = Dance;
            request = GoalRequest::push(GoalId::AttackMonsoon);
            break;
    }
    cue.settle(stage);
    return request ? request : xGoal::Process(dt, ctxt);
}

void zNPCGoalAlertMonsoon::MoveCorner(float dt) {
    zNPCMonsoon& robot = monsoonOf(*this);
    // With no chase allowed, or no arena of a useful size, the robot keeps facing the player but
    // is given no movement.
    if (!robot.npcset.allowChase || !robot.arena.IsReady() ||
        robot.arena.Radius(1.0f) <= leastDanceRadius) {
        return;
    }
    if (xVec3Dist(robot.Pos(), pos_corner) < cornerReached) {
        pos_corner = robot.CornerOfArena(cornerDistance);
    }
    const xVec3 way = pos_corner - robot.Pos();
    // A timer below zero does not slow it: while a recovering player holds up the spit, the robot
    // dances at full speed. A corner 1.2 units away does slow it, and at less than 0.5 units the
    // next corner has already been picked.
    const bool slow = (tmr_spit >= 0.0f && tmr_spit < slowBeforeSpit) || way.length() < cornerNear;
    robot.ThrottleAdjust(dt, slow ? slowSpeed : danceSpeed, zNPCCommon::configured);
    robot.ThrottleApply(dt, xVec3Normalized(way), false);
}

// The spit.

zNPCGoalAttackMonsoon::zNPCGoalAttackMonsoon(GoalId id) : zNPCGoalPushAnim(id) {
    SetFlags(GoalFlag::Pushable);
}

GoalStep zNPCGoalAttackMonsoon::Enter(float dt, void* ctxt) {
    cnt_cloud = 0;
    flg_pushanim.set(PushAnimFlag::FollowsFirstChange);
    return zNPCGoalPushAnim::Enter(dt, ctxt);
}

GoalRequest zNPCGoalAttackMonsoon::Process(float dt, void* ctxt) {
    zNPCMonsoon& robot = monsoonOf(*this);
    // Swapped in, so the taunt or the calm takes the spit's place instead of lying on top of it.
    if (const GoalRequest calm = robotTauntOrCalm(robot, robotJustHurt, en_trantype::Swap)) {
        return calm;
    }
    robot.FacePlayer(dt, faceRate);
    robot.VelStop();
    // The flag is set in `Enter`, and no cloud is spat until it has gone.
    const bool attacking = !flg_pushanim.has(PushAnimFlag::FollowsFirstChange);
    // A failed `SpitCloud` adds nothing to the count, so later attack frames try again; a cloud
    // that started ends the trying for this goal.
    if (attacking && cnt_cloud == 0 && robot.IsAttackFrame(-1.0f, 0) != 0) {
        cnt_cloud += SpitCloud();
    }
    return zNPCGoalPushAnim::Process(dt, ctxt);
}

int zNPCGoalAttackMonsoon::SpitCloud() {
    zNPCMonsoon& robot = monsoonOf(*this);
    if (!xEntIsVisible(&robot) || npcCutsceneIsPlaying()) {
        return 0;
    }
    NPCHazard* cloud = HAZ_Acquire();
    if (!cloud) {
        return 0;
    }
    if (!cloud->ConfigHelper(NPC_HAZ_MONCLOUD)) {
        // The hazard is already acquired here, so it has to be given back before leaving.
        cloud->Discard();
        return 0;
    }
    cloud->SetNPCOwner(&robot);
    const float side = (xrand() & 1) ? cloudAside : -cloudAside;
    const xVec3 start = robot.Pos() - g_Y3 * cloudDrop + NPCC_rightDir(&robot) * side;
    // The cloud is tied to the arena if there is one, and otherwise to where the robot stands,
    // within its attack radius. Both are set before `Start`.
    if (robot.arena.IsReady()) {
        cloud->cloud.anchor = robot.arena.Pos();
        cloud->cloud.leash = robot.arena.Radius(1.0f);
    } else {
        cloud->cloud.anchor = robot.Pos();
        cloud->cloud.leash = robot.cfg_npc->AttackRadius;
    }
    cloud->Start(&start, -1.0f);
    return 1;
}
