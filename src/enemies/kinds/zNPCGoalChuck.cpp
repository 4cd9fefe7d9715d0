// The Chuck's hovering, its zooms across its arena, and its volleys.

#include "enemies/kinds/zNPCChuck.h"
#include "enemies/robot/zNPCRobotBrain.h"
#include "foundation/math/xMath.h"
#include "npc/brain/xPsyche.h"
#include "npc/support/zNPCGeometry.h"
#include "world/flow/zGameExtras.h"
#include "world/flow/zGlobals.h"

namespace {

constexpr float faceRate = 3.0f * pi;  ///< Radians a second.
/// It does not laugh at a player who has only been hurt.
constexpr float neverJustHurt = hugeFloat;

/// Seconds between volleys, give or take an eighth.
constexpr float volleySeconds = 4.0f;
// Used in place of `volleySeconds` while the expert cheat is on.
constexpr float expertVolleySeconds = 2.0f;

// The zoom.
constexpr float zoomSpeed = 6.0f;
constexpr float landingSpeed = 0.5f;  ///< Over the last half unit.
constexpr float landingDistance = 0.5f;
constexpr float backPastHome = 0.5f;  ///< Of the radius, for a Chuck outside its arena.
constexpr float nearestPlayer = 5.0f;
// In an arena of radius 30 the player is too near within 7.5 units; in one of radius 10 the fixed
// 5 units hold.
constexpr float nearestPlayerShare = 0.25f;  ///< Of the radius, when that is more.
constexpr float leastZoom = 8.0f;
constexpr float farSideShare = 0.8f;  ///< Of the radius, past home.
// Negative, because the direction it multiplies points from the Chuck to home, and this point must
// lie on the Chuck's own side.
constexpr float farBehind = -10.0f;   ///< Times the room behind it.
// Nearer home than this, there is no usable direction to it, and one is picked instead.
constexpr float atHome = 0.001f;
constexpr float shortestWay = 0.00001f;

constexpr RobotShot bomb = {
    .speed = 15.0f, .minRange = 3.0f, .vertex = NpcVertex::Attack, .maxLead = 4.0f};
constexpr float heldBombShows = 0.2f;  ///< Seconds into the throw.
constexpr int heldBombAtomic = 1;

zNPCChuck& chuckOf(const zNPCGoalCommon& goal) {
    return *goal.npc<zNPCChuck>();
}

const xVec3& playerPos() {
    return xEntGetPos(&globals.player.ent);
}

bool expert() {
    return zGameExtras_CheatFlags().has(CheatFlag::ExpertMode);
}

}  // namespace

// The hover.

zNPCGoalAlertChuck::zNPCGoalAlertChuck(GoalId id) : zNPCGoalCommon(id) {
    SetFlags({GoalFlag::Pushable, GoalFlag::Suspendable});
}

GoalStep zNPCGoalAlertChuck::Enter(float dt, void* ctxt) {
    stage = Start;
    chuckOf(*this).VelStop();
    return zNPCGoalCommon::Enter(dt, ctxt);
}

// The raised cue makes the stage count as newly begun, by which `Hover` knows to play its resume
// animation.
GoalStep zNPCGoalAlertChuck::Resume(float dt, void* ctxt) {
    cue.raise();
    return zNPCGoalCommon::Resume(dt, ctxt);
}

// Hovering is the rest state, and both volleys and zooms lead back to it. A stage that pushes a
// goal moves on first, so that the next call, after that goal has ended, finds the stage that
// follows.
GoalRequest zNPCGoalAlertChuck::Process(float dt, void* ctxt) {
    zNPCChuck& robot = chuckOf(*this);
    if (const GoalRequest calm = robotTauntOrCalm(robot, neverJustHurt)) {
        return calm;
    }
    if (!robot.npcset.allowDetect ||
        robot.arena.DstSqFromHome(playerPos()) > SQ(robotLobberReach(robot))) {
        return GoalRequest::set(GoalId::Idle);
    }
    const float between = expert() ? expertVolleySeconds : volleySeconds;

    const bool begun = cue.take(stage);
    GoalRequest request;
    switch (stage) {
        case Start:
            stage = Noticed;
            request = GoalRequest::push(GoalId::Notice);
            break;
        case Noticed:
            stage = Hover;
            robot.FacePlayer(dt, faceRate);
            robot.VelStop();
            break;
        case Hover:
            if (begun) {
                DoAutoAnim(GoalSpot::Resume);
            }
            robot.FacePlayer(dt, faceRate);
            // The volley goes before the zoom: the `break` below skips `chooseZoom`, so that a
            // volley and a zoom cannot both be chosen in one frame.
            if (tmr_attack < 0.0f && globals.player.damageCooldown <= 0.0f) {
                stage = Thrown;
                request = GoalRequest::push(GoalId::AttackChuck);
                break;
            }
            countDown(tmr_attack, dt);
            // May change the stage to one of the two zooms, which then starts in the next frame.
            if (robot.npcset.allowChase) {
                chooseZoom();
            }
            break;
        case ZoomAside:
        case ZoomAcross:
            robot.FacePlayer(dt, faceRate);
            if (ZoomMove(dt)) {
                stage = Hover;
                // A volley is due as soon as it is back in its hover, if the player can be hurt by
                // then.
                tmr_attack = -1.0f;
            }
            break;
        case Thrown:
            robot.FacePlayer(dt, faceRate);
            robot.VelStop();
            // Reached only when the volley is over, so the wait runs from the end of one volley
            // and not from its start.
            tmr_attack = jittered(between);
            stage = Hover;
            break;
    }
    cue.settle(stage);
    return request ? request : xGoal::Process(dt, ctxt);
}

// Sets a direction, a distance and a zoom stage, or leaves all three alone. Outside its arena a
// Chuck heads home whatever the player does; inside, it moves only when he is too near, and then
// whichever way leads farther from him.
void zNPCGoalAlertChuck::chooseZoom() {
    zNPCChuck& robot = chuckOf(*this);
    const xVec3 home = robot.arena.Pos();
    const xVec3 toHome = (home - robot.Pos()).horizontal();
    const float d = toHome.length();
    const float radius = robot.arena.Radius(1.0f);
    const float room = radius - d;
    // With a radius of 20 and home 24 units off, `dst_zoom` is 24 + 10 = 34, which leads past home
    // and well inside. The division needs no test, as `d` is more than the radius here.
    if (room < 0.0f) {
        dir_zoom = toHome / d;
        dst_zoom = d + backPastHome * radius;
        stage = ZoomAcross;
        return;
    }
    const float near = std::max(nearestPlayer, nearestPlayerShare * radius);
    const float across = farSideShare * radius + d;
    // It stays if the player is far enough off, or if both ways are too short to be worth a zoom.
    if (robot.XZVecToPos(playerPos()).length2() > SQ(near) ||
        (room < leastZoom && across < leastZoom)) {
        return;
    }
    xVec3 v;
    if (d <= atHome) {
        // Right above home either side is as good, so a random bit decides.
        v = NPCC_rightDir(&robot) * ((xrand() & coinFlipBit) ? 1.0f : -1.0f);
    } else {
        v = toHome / d;
    }
    const xVec3 farSide = home + v * across;
    const xVec3 behind = home + v * (farBehind * room);
    // Take a radius of 20 and the player right by the Chuck. At 19 from home the two points are 54
    // and 9 units from him, so it crosses, with 35 to go. At 6 from home they are 28 and 134, so
    // it backs off by the 14 units of room behind it. The points serve only to compare the two
    // ways.
    if (NPCC_DstSqPlyrToPos(farSide) > NPCC_DstSqPlyrToPos(behind)) {
        dir_zoom = v;
        dst_zoom = across;
        stage = ZoomAcross;
    } else {
        dir_zoom = -v;
        dst_zoom = room;
        stage = ZoomAside;
    }
}

// One frame of the zoom. It returns true when the zoom is over, which a negative `dst_zoom` stands
// for.
bool zNPCGoalAlertChuck::ZoomMove(float dt) {
    zNPCChuck& robot = chuckOf(*this);
    robot.ThrottleAdjust(dt, dst_zoom < landingDistance ? landingSpeed : zoomSpeed,
                         zNPCCommon::configured);
    // Along its way, it also climbs or sinks to the height of home.
    xVec3 w = robot.arena.Pos() - robot.Pos();
    // `dir_zoom` has unit length on the ground, so the difference in height sets the slope: one
    // unit above or below home gives 45 degrees.
    w.x = dir_zoom.x;
    w.z = dir_zoom.z;
    const float length = w.length();
    if (length > dst_zoom || length < shortestWay) {
        dst_zoom = -1.0f;
    } else {
        const xVec3 way = w / length;
        robot.ThrottleApply(dt, way, false);
        dst_zoom -= dt * robot.spd_throttle * (std::fabs(way.x) + std::fabs(way.z));
    }
    return dst_zoom < 0.0f;
}

// The volley.

zNPCGoalAttackChuck::zNPCGoalAttackChuck(GoalId id) : zNPCGoalPushAnim(id) {
    SetFlags(GoalFlag::Pushable);
}

// `cnt_bomb` is the number of the next bomb, and also of the attack window in which it may go.
GoalStep zNPCGoalAttackChuck::Enter(float dt, void* ctxt) {
    zNPCChuck& robot = chuckOf(*this);
    cnt_bomb = 1;
    robot.ModelAtomicHide(heldBombAtomic);
    robot.SndPlayRandom(NpcSound::WepLaunch);
    return zNPCGoalPushAnim::Enter(dt, ctxt);
}

// Hidden here too, for a volley that is cut short with the bomb already in hand.
GoalStep zNPCGoalAttackChuck::Exit(float dt, void* ctxt) {
    chuckOf(*this).ModelAtomicHide(heldBombAtomic);
    return zNPCGoalPushAnim::Exit(dt, ctxt);
}

GoalRequest zNPCGoalAttackChuck::Process(float dt, void* ctxt) {
    // The goal is about to change, so no bomb may be shown or thrown any more.
    if (psyche->GIDOfPending() != GoalId::None) {
        return {};
    }
    zNPCChuck& robot = chuckOf(*this);
    robot.VelStop();
    robot.FacePlayer(dt, faceRate);
    if (robot.AnimZoruCurrent() > heldBombShows && cnt_bomb == 1) {
        robot.ModelAtomicShow(heldBombAtomic);
    }
    // The count rises only when a bomb has really gone. A failed launch is tried again while the
    // same window lasts; after that, later windows no longer match the count.
    if (robot.IsAttackFrame(-1.0f, 0) == cnt_bomb && BombzAway()) {
        ++cnt_bomb;
        robot.ModelAtomicHide(heldBombAtomic);
    }
    return zNPCGoalPushAnim::Process(dt, ctxt);
}

bool zNPCGoalAttackChuck::BombzAway() {
    zNPCChuck& robot = chuckOf(*this);
    robot.SndPlayRandom(NpcSound::Attack);
    return robot.LaunchProjectile(NPC_HAZ_CHUCKBOMB, bomb);
}
