// The Zez-Ira's watch and its volleys.

#include "enemies/fodder/zNPCFodderSteer.h"
#include "enemies/kinds/zNPCZivZiv.h"
#include "enemies/robot/zNPCRobotAnims.h"
#include "enemies/robot/zNPCRobotBrain.h"
#include "foundation/math/xMath.h"
#include "npc/brain/xPsyche.h"
#include "npc/hazard/zNPCHazard.h"
#include "npc/manager/zNPCMessenger.h"
#include "npc/support/zNPCGeometry.h"
#include "player/zEntPlayerMove.h"
#include "world/flow/zGameExtras.h"
#include "world/flow/zGlobals.h"

namespace {

constexpr float faceRate = 3.0f * pi;  ///< Radians a second.
constexpr Steering backHome = {
    .speed = 2.0f, .accel = zNPCCommon::configured, .turnRate = zNPCCommon::configured};
/// Shares of the arena's radius, squared: beyond the first it goes back, within the second it
/// has got back.
constexpr float strayed = 1.0f;
// Being squared, 0.5 stands for about 0.71 of the radius. The gap between the two shares keeps a
// robot at the edge from flitting between GetBack and Shoot on every step.
constexpr float gotBack = 0.5f;

/// Seconds between volleys.
constexpr float volleySeconds = 2.0f;
constexpr float expertVolleySeconds = 0.25f;
/// Where the player must be for a volley.
constexpr float volleyMostHeight = 12.0f;
constexpr float volleyLeastDistance2 = 1.0f;
// A cosine: the player must be within about 31 degrees of straight ahead.
constexpr float volleyLeastFacing = 0.86f;

/// Units a second of a blob on its way.
constexpr float blobSpeed = 8.0f;
constexpr float expertBlobSpeed = 22.5f;
constexpr float blobMostLead = 4.0f;
/// The first blob lands this far to one side of the aim point, the third as far to the other.
constexpr float blobMiss = 2.0f;
// A cosine of about 66 degrees; a blob that would leave further off the facing than this is lobbed
// straight ahead instead.
constexpr float blobLeastFacing = 0.4f;
constexpr float blobLeastRange = 5.0f;
constexpr float blobMostFlight = 1.0f;  ///< Seconds.
constexpr float landingRaise = 0.3f;

zNPCZivZiv& zivZivOf(const zNPCGoalCommon& goal) {
    return *goal.npc<zNPCZivZiv>();
}

bool expert() {
    return zGameExtras_CheatFlags().has(CheatFlag::ExpertMode);
}

float blobSpeedNow() {
    return expert() ? expertBlobSpeed : blobSpeed;
}

float missOfWindow(int window) {
    switch (window) {
        case 1:
            return blobMiss;
        case 3:
            return -blobMiss;
        default:
            return 0.0f;
    }
}

}  // namespace

// The watch.

zNPCGoalAlertZivZiv::zNPCGoalAlertZivZiv(GoalId id) : zNPCGoalCommon(id) {
    SetFlags({GoalFlag::Pushable, GoalFlag::Suspendable});
}

GoalStep zNPCGoalAlertZivZiv::Enter(float dt, void* ctxt) {
    stage = Settle;
    cnt_volley = 0;
    tmr_shot = 0.0f;
    zivZivOf(*this).VelStop();
    return zNPCGoalCommon::Enter(dt, ctxt);
}

GoalStep zNPCGoalAlertZivZiv::Resume(float dt, void* ctxt) {
    zivZivOf(*this).VelStop();
    cue.raise();
    return zNPCGoalCommon::Resume(dt, ctxt);
}

// The checks run in order of rank: a taunt or a calm, then giving up, then having strayed, and
// only then the stage's own work. Shoot is the only stage that can ask for another goal.
GoalRequest zNPCGoalAlertZivZiv::Process(float dt, void* ctxt) {
    zNPCZivZiv& robot = zivZivOf(*this);
    if (const GoalRequest calm = robotTauntOrCalm(robot, robotJustHurt)) {
        return calm;
    }
    // It fights on as far out as it notices: giving up any nearer would notice him again in the
    // same step, over and over.
    if (!robot.npcset.allowDetect ||
        robot.arena.DstSqFromHome(xEntGetPos(&globals.player.ent)) > SQ(robotLobberReach(robot))) {
        // The distance tested is the player's from the arena's home, so it makes no difference
        // where the robot itself stands.
        return GoalRequest::set(GoalId::Idle);
    }

    const bool cued = cue.take(stage);
    if (stage != GetBack && robot.arena.PctFromHome(robot.Pos()) > strayed) {
        stage = GetBack;
        DoAutoAnim(GoalSpot::FirstCue);
    }
    GoalRequest request;
    switch (stage) {
        case Settle:
            robot.VelStop();
            stage = Shoot;
            cnt_volley = 0;
            break;
        case GetBack:
            GetInArena(dt);
            if (robot.arena.PctFromHome(robot.Pos()) < gotBack) {
                // Settle runs on the next step and sets cnt_volley back to 0, so the watch has to
                // arm itself again before it fires.
                stage = Settle;
            }
            break;
        case Shoot:
            robot.VelStop();
            if (cued) {
                DoAutoAnim(GoalSpot::Resume);
            }
            request = HoppyUpdate(dt);
            break;
    }
    cue.settle(stage);
    return request ? request : xGoal::Process(dt, ctxt);
}

// Turns to the player on every step, but asks for a volley only once the timer is below 0 and he
// is in place. A failed test leaves the timer alone, so the volley can come as soon as he steps
// into view.
GoalRequest zNPCGoalAlertZivZiv::HoppyUpdate(float dt) {
    zNPCZivZiv& robot = zivZivOf(*this);
    robot.FacePlayer(dt, faceRate);
    countDown(tmr_shot, dt);
    if (tmr_shot >= 0.0f) {
        return {};
    }
    const xVec3 toPlayer = robot.XYZVecToPos(xEntGetPos(&globals.player.ent));
    // The distance is tested before the facing, so normal() is never reached with a vector of
    // almost no length.
    if (std::fabs(toPlayer.y) > volleyMostHeight || toPlayer.length2() < volleyLeastDistance2 ||
        toPlayer.normal().dot(NPCC_faceDir(&robot)) < volleyLeastFacing) {
        return {};
    }
    // The first step to pass after Enter or Settle only arms the count. The timer stays below 0,
    // so the next step that passes fires; later volleys skip this because the count stays at 1.
    if (cnt_volley == 0) {
        cnt_volley = 1;
        return {};
    }
    tmr_shot = expert() ? expertVolleySeconds : volleySeconds;
    return GoalRequest::push(GoalId::AttackZivZiv);
}

void zNPCGoalAlertZivZiv::GetInArena(float dt) {
    zNPCZivZiv& robot = zivZivOf(*this);
    steerToward(robot, dt, robot.arena.Pos(), NPCC_rightDir(&robot), backHome);
}

bool zNPCGoalAlertZivZiv::NPCMessage(NPCMsg* msg) {
    if (msg->msgid != NpcMsgId::Damage) {
        return false;
    }
    // A wound already running or about to run swallows the message, so a second hit cannot stack
    // another Wound on top.
    if (psyche->GIDInStack(GoalId::Wound) || psyche->GIDOfPending() == GoalId::Wound) {
        return true;
    }
    if (!zivZivOf(*this).wouldBeWounded(*msg)) {
        return false;
    }
    // The watch comes back from the wound in Shoot, even if it was on its way home. Process sends
    // it home again only if it is still beyond the full radius.
    stage = Shoot;
    cue.raise();
    psyche->GoalPush(GoalId::Wound);
    return true;
}

// The volley.

zNPCGoalAttackZivZiv::zNPCGoalAttackZivZiv(GoalId id) : zNPCGoalPushAnim(id) {
    SetFlags(GoalFlag::Pushable);
}

GoalStep zNPCGoalAttackZivZiv::Enter(float dt, void* ctxt) {
    zivZivOf(*this).VelStop();
    flg_pushanim.set(PushAnimFlag::FollowsFirstChange);
    // The lowest attack window that may still fire, counted from 1 so that a window of 0 never
    // matches.
    cnt_blob = 1;
    flg_aim = {};
    pos_aim = g_O3;
    return zNPCGoalPushAnim::Enter(dt, ctxt);
}

GoalRequest zNPCGoalAttackZivZiv::Process(float dt, void* ctxt) {
    zNPCZivZiv& robot = zivZivOf(*this);
    if (robot.AnimCurStateID() == stateIDOf(RoboAnim::Attack01)) {
        const int window = robot.IsAttackFrame(-1.0f, 0);
        // Each window fires once. In window 1 the count goes from 1 to 2 when the blob leaves, so
        // the rest of that window no longer matches, and window 2 does. A failed shot leaves the
        // count alone and is tried again on the next step; a window missed altogether is skipped
        // by the max.
        cnt_blob = std::max(cnt_blob, window);
        if (window == cnt_blob) {
            CacheAimPoint();
            if (ShootBlob(dt, window)) {
                ++cnt_blob;
            }
        }
    }
    return zNPCGoalPushAnim::Process(dt, ctxt);
}

// The aim is taken once a volley, at its first shot, so the later blobs spread about the same
// point even if the player has moved on.
void zNPCGoalAttackZivZiv::CacheAimPoint() {
    if (flg_aim.has(Aim::Taken)) {
        return;
    }
    const zNPCZivZiv& robot = zivZivOf(*this);
    const float lead =
        xVec3Dist(robot.Pos(), xEntGetPos(&globals.player.ent)) / std::max(blobSpeedNow(), 0.25f);
    // The lead is the time a blob needs to cover the distance: 16 units at 8 a second look 2 s
    // ahead, while 40 units would give 5 s and are held to 4.
    zEntPlayer_PredictPos(pos_aim, std::min(lead, blobMostLead), 1.0f, true);
    flg_aim.set(Aim::Taken);
}

bool zNPCGoalAttackZivZiv::ShootBlob(float, int window) {
    zNPCZivZiv& robot = zivZivOf(*this);
    NPCHazard* blob = HAZ_Acquire();
    if (!blob) {
        return false;
    }
    if (!blob->ConfigHelper(NPC_HAZ_TTFLIGHT)) {
        // The hazard is already acquired, so it has to be given back when it cannot be configured.
        blob->Discard();
        return false;
    }
    const xVec3& facing = NPCC_faceDir(&robot);
    // A point half a unit ahead of the centre and half a unit above it, set before GetVertPos is
    // asked for the attack vertex.
    xVec3 muzzle = robot.Center() + xVec3{facing.x * 0.5f, 0.5f, facing.z * 0.5f};
    robot.GetVertPos(NpcVertex::Attack, muzzle);

    xVec3 dir;
    xVec3 landing;
    const float distance = NPCC_aimMiss(dir, muzzle, pos_aim, missOfWindow(window), &landing);
    // With no usable direction, or one too far off the facing, the blob goes 5 units straight
    // ahead. A nearer aim point is pushed out to 5 units along its own direction, so blobs do not
    // drop at the robot's feet.
    if (distance < 0.001f || dir.dot(facing) < blobLeastFacing) {
        landing = robot.Pos() + facing * blobLeastRange;
    } else if (distance < blobLeastRange) {
        landing = robot.Pos() + dir * blobLeastRange;
    }
    landing.y += landingRaise;

    blob->SetNPCOwner(&robot);
    blob->arc.target = landing;
    // Flight time follows from distance: 6 units at 8 a second take 0.75 s. From 8 units on, or
    // 22.5 for an expert, it stays at 1 s and the blob covers the ground faster.
    blob->Start(&muzzle, std::min(distance / blobSpeedNow(), blobMostFlight));
    return true;
}

bool zNPCGoalAttackZivZiv::NPCMessage(NPCMsg* msg) {
    if (!zivZivOf(*this).wouldBeWounded(*msg)) {
        return false;
    }
    // The wound replaces the volley instead of being pushed over it, so the rest of the blobs are
    // dropped and the volley is not resumed afterwards.
    psyche->GoalSwap(GoalId::Wound);
    return true;
}
