// A puppy's flight, and its bark, dash and pounce.

#include "collision/shapes/xCollis.h"
#include "effects/tanks/zParPTank.h"
#include "enemies/kinds/zNPCArfArf.h"
#include "foundation/math/xMath.h"
#include "npc/brain/xPsyche.h"
#include "npc/goals/zNPCGoalStd.h"
#include "npc/hazard/zNPCHazard.h"
#include "npc/manager/zNPCMessenger.h"
#include "npc/support/zNPCGeometry.h"
#include "world/flow/zGlobals.h"
#include "world/scene/zScene.h"

#include <array>

namespace {

// This sets how long a flight takes: a target 15 units off is reached in one second.
constexpr float flightSpeed = 15.0f;  ///< Along the way, units a second.
// Bends the computed path only; the puppy's own gravity is switched off while it flies.
constexpr float flightGravity = 5.0f;
constexpr float shortestFlight = 1.0f;  ///< In units: a nearer target is flown to as if this far.
/// Past its target it may fall on for this long before the flight is given up.
constexpr float flightOvertime = 5.0f;
constexpr float leastFacingSpeed = 0.00001f;

constexpr float bubblesAfter = 0.04f;  ///< Seconds into the flight.
// Also the size of the arrays in `BubTrailCone`, which makes no more than this at once.
constexpr int bubblesInRing = 15;
constexpr xVec3 bubbleSpread = {0.01f, 0.01f, 0.01f};
// The last part is negative: the bubbles drift out sideways and back against the `at` axis.
constexpr xVec3 bubbleVelocity = {3.0f, 2.5f, -2.0f};
constexpr float bubbleSize = 1.0f;

constexpr float barkTurnRate = 4.0f * pi;
constexpr float dashSpeed = 4.0f;
// From rest, the dash is at full speed after a fifth of a second.
constexpr float dashAccel = 20.0f;

zNPCArfDog& puppyOf(const zNPCGoalCommon& goal) {
    return *goal.npc<zNPCArfDog>();
}

/// Whether the puppy should drop its attack and stand.
bool calledOff(const zNPCArfDog& puppy) {
    return puppy.SomethingWonderful().any() || !puppy.npcset.allowDetect;
}

}  // namespace

// The attack.

zNPCGoalAlertPuppy::zNPCGoalAlertPuppy(GoalId id) : zNPCGoalCommon(id) {
    SetFlags({GoalFlag::Pushable, GoalFlag::Suspendable});
}

GoalStep zNPCGoalAlertPuppy::Enter(float dt, void* ctxt) {
    stage = Bark;
    return zNPCGoalCommon::Enter(dt, ctxt);
}

// Bark, dash and pounce are goals pushed one after another. The stage moves on before each push,
// so that the next call, when the pushed goal is over, starts the following one.
GoalRequest zNPCGoalAlertPuppy::Process(float dt, void* ctxt) {
    zNPCArfDog& puppy = puppyOf(*this);
    if (puppy.SomethingWonderful().any()) {
        return GoalRequest::set(GoalId::Idle);
    }
    switch (stage) {
        case Bark:
            stage = Dash;
            return GoalRequest::push(GoalId::DogBark);
        case Dash:
            stage = Pounce;
            return GoalRequest::push(GoalId::DogDash);
        case Pounce:
            stage = Done;
            return GoalRequest::push(GoalId::DogPounce);
        case Done:
            // How it dies must be set before the goal is entered. The pounce has already made its
            // blast, so this death is the quiet one.
            psyche->getGoal<zNPCGoalDead>(GoalId::Afterlife)->DieWithAWhimper();
            return GoalRequest::set(GoalId::Afterlife);
    }
    return xGoal::Process(dt, ctxt);
}

// The flight.

zNPCGoalDogLaunch::zNPCGoalDogLaunch(GoalId id) : zNPCGoalCommon(id) {
    SetFlags(GoalFlag::Pushable);
}

// Only stores the flight; the caller must then set the goal to start it. `silent` decides what
// follows the landing: a silent puppy goes idle, any other attacks.
void zNPCGoalDogLaunch::ViciousAttack(const xVec3& start, const xVec3& target, zMovePoint* point,
                                      bool silent) {
    flg_launch = {};
    flg_launch.set(LaunchFlag::Silent, silent);
    pos_start = start;
    pos_target = target;
    puppyOf(*this).MvptReset(point);
    flg_info.set(GoalInfo::InputGiven);
}

void zNPCGoalDogLaunch::SilentSwimout(const xVec3& start, const xVec3& target, zMovePoint* point) {
    ViciousAttack(start, target, point, true);
}

// A puppy is thrown whole: one that died by the player's hand flies with all its hit points, so
// that it can be hit again.
GoalStep zNPCGoalDogLaunch::Enter(float dt, void* ctxt) {
    zNPCArfDog& puppy = puppyOf(*this);
    // Undoes the whimper that the end of an earlier attack may have left on the same goal.
    psyche->getGoal<zNPCGoalDead>(GoalId::Afterlife)->DieWithABang();
    // The position is set at once, in the model and in the frame, so that the first step of the
    // path is measured from the start and not from where the puppy last was.
    puppy.MatPosSet(&pos_start);
    puppy.frame->mat.pos = pos_start;
    puppy.frame->mode.set(FrameMode::PositionSet);
    puppy.MvptReset(puppy.nav_curr);
    puppy.arena.Cycle(puppy, false);
    puppy.hitpoints = puppy.cfg_npc->HitPoints;
    // The path carries it, not gravity.
    puppy.physicsFlags.clear(PhysicsFlag::Gravity);
    tmr_flight = -1.0f;
    PreCollide();
    // A puppy need not have a spawner, hence the test.
    if (puppy.npc_duplodude) {
        puppy.npc_duplodude->DuploNotice(SpawnerNotice::ChildRetired, &puppy);
    }
    // The input is used up: another flight needs its own start and target.
    flg_info = {};
    return zNPCGoalCommon::Enter(dt, ctxt);
}

GoalStep zNPCGoalDogLaunch::Exit(float dt, void* ctxt) {
    zNPCArfDog& puppy = puppyOf(*this);
    // Gravity comes back only for a puppy that walks.
    puppy.physicsFlags.set(PhysicsFlag::Gravity, puppy.flg_move.has(NpcMoveFlag::Walks));
    return xGoal::Exit(dt, ctxt);
}

// Works out the whole path at launch, and how long the puppy can follow it. Only the level's fixed
// geometry is tested, so whatever else is in the way plays no part in the timing.
void zNPCGoalDogLaunch::PreCollide() {
    zNPCArfDog& puppy = puppyOf(*this);
    const xVec3 way = pos_target - pos_start;
    // Also keeps `seconds` above zero when the start and the target are the same point.
    const float distance = std::max(shortestFlight, way.length());
    const float seconds = distance / flightSpeed;
    xVec3 velocity = way / seconds;
    // The upward part makes up for the fall, so that the path passes through the target after
    // `seconds`. For a target 15 units off on the level, that is 15 forward and 2.5 up, with the
    // top 0.625 units up after half a second.
    velocity.y += 0.5f * flightGravity * seconds;
    puppy.frame->vel = velocity;
    puppy.frame->mode.set(FrameMode::VelocitySet);
    parabola = {.start = pos_start,
                .velocity = velocity,
                .gravity = flightGravity,
                .startTime = 0.0f,
                .endTime = flightOvertime + seconds};
    xCollis contact;
    if (xParabolaHitsEnv(parabola, globals.sceneCur->env, contact)) {
        flg_launch.set(LaunchFlag::HitsLevel);
        // For a parabola, the contact's `dist` is used as the time of the hit, not as a length.
        tmr_flight = contact.dist;
    } else {
        flg_launch.clear(LaunchFlag::HitsLevel);
        tmr_flight = parabola.endTime;
    }
}

GoalRequest zNPCGoalDogLaunch::Process(float dt, void* ctxt) {
    zNPCArfDog& puppy = puppyOf(*this);
    if (BallisticUpdate(dt)) {
        // The time ran out with nothing under it, so it did not land anywhere and is sent to the
        // damage goal.
        if (!flg_launch.has(LaunchFlag::HitsLevel)) {
            return GoalRequest::set(GoalId::Damage);
        }
        return GoalRequest::set(flg_launch.has(LaunchFlag::Silent) ? GoalId::Idle : GoalId::Alert);
    }
    FurryFlurry();
    puppy.colFreq = 0;  // So that its next pass is in the next frame, and every frame after.
    return xGoal::Process(dt, ctxt);
}

// Moves the puppy one frame along its path, and returns true once the flight time is used up.
bool zNPCGoalDogLaunch::BallisticUpdate(float dt) {
    zNPCArfDog& puppy = puppyOf(*this);
    xEntFrame& frame = *puppy.frame;
    if (tmr_flight < 0.0f) {
        frame.vel = g_O3;
        frame.mode.set(FrameMode::VelocitySet);
        return true;
    }
    countDown(tmr_flight, dt);
    // The place on the path comes from the time spent in this goal, held to the end of the
    // parabola.
    const float t = std::min(psyche->TimerGet(), parabola.endTime);
    xVec3 along;
    xParabolaEvalPos(parabola, along, t);
    // The step is measured from where the puppy really is to where the path says it should be, so
    // that small errors do not add up from frame to frame.
    frame.dpos = along - frame.mat.pos;
    frame.mode.set(FrameMode::AddPosition);
    // Its motion is all in the step along the path.
    frame.vel = g_O3;
    xVec3 heading;
    xParabolaEvalVel(parabola, heading, t);
    heading.y = 0.0f;
    const float speed = heading.length();
    // In a flight straight up or down there is no heading to divide by, and the puppy keeps the
    // way it faced.
    if (speed > leastFacingSpeed) {
        frame.mat.at = heading / speed;
        frame.mat.up = g_Y3;
        // Up crossed with forward gives right: for a heading of (0, 0, 1) it is (1, 0, 0).
        frame.mat.right = g_Y3.cross(frame.mat.at);
        frame.mode.set(FrameMode::RotationSet);
    }
    return false;
}

void zNPCGoalDogLaunch::FurryFlurry() {
    if (psyche->TimerGet() <= bubblesAfter) {
        return;
    }
    const zNPCArfDog& puppy = puppyOf(*this);
    BubTrailCone(puppy.Center(), bubblesInRing, bubbleSpread, bubbleVelocity, puppy.BoneMat(0));
}

void zNPCGoalDogLaunch::BubTrailCone(const xVec3& centre, int count, const xVec3& posSpread,
                                     const xVec3& velSpread, const xMat4x3& frame) {
    std::array<xVec3, bubblesInRing> positions;
    std::array<xVec3, bubblesInRing> velocities;
    const int made = std::min(count, bubblesInRing);
    for (int i = 0; i < made; ++i) {
        // Each bubble has its own slice of 24 degrees, a full turn over 15, and a random place in
        // it. The divisor is the full ring and not `made`, so a smaller count fills only part of
        // the circle.
        const float angle = (static_cast<float>(i) + xurand()) * 2.0f * pi / bubblesInRing;
        const float c = icos(angle);
        const float s = isin(angle);
        positions[i] = centre + frame.at * (posSpread.z * xurand()) +
                       frame.right * (posSpread.x * c) + frame.up * (posSpread.y * s);
        velocities[i] = frame.at * (velSpread.z * xurand()) + frame.right * (velSpread.x * c) +
                        frame.up * (velSpread.y * s);
    }
    zParPTankSpawnBubbles(positions.data(), velocities.data(), static_cast<u32>(made), bubbleSize);
}

// The bark and the dash.

zNPCGoalDogBark::zNPCGoalDogBark(GoalId id) : zNPCGoalLoopAnim(id) {}

GoalRequest zNPCGoalDogBark::Process(float dt, void* ctxt) {
    zNPCArfDog& puppy = puppyOf(*this);
    if (calledOff(puppy)) {
        return GoalRequest::set(GoalId::Idle);
    }
    // This turning aims the dash, which runs straight on the way the puppy faces at the end of the
    // bark.
    puppy.FacePlayer(dt, barkTurnRate);
    puppy.VelStop();
    return zNPCGoalLoopAnim::Process(dt, ctxt);
}

zNPCGoalDogDash::zNPCGoalDogDash(GoalId id) : zNPCGoalLoopAnim(id) {}

GoalRequest zNPCGoalDogDash::Process(float dt, void* ctxt) {
    zNPCArfDog& puppy = puppyOf(*this);
    if (calledOff(puppy)) {
        return GoalRequest::set(GoalId::Idle);
    }
    HoundPlayer(dt);
    return zNPCGoalLoopAnim::Process(dt, ctxt);
}

// Straight on, as it faced when the bark ended.
void zNPCGoalDogDash::HoundPlayer(float dt) {
    zNPCArfDog& puppy = puppyOf(*this);
    puppy.ThrottleAdjust(dt, dashSpeed, dashAccel);
    puppy.ThrottleApply(dt, NPCC_faceDir(&puppy), false);
}

// The pounce.

zNPCGoalDogPounce::zNPCGoalDogPounce(GoalId id) : zNPCGoalPushAnim(id) {
    SetFlags(GoalFlag::Pushable);
}

GoalStep zNPCGoalDogPounce::Enter(float dt, void* ctxt) {
    // Zero means that the blast is still owed.
    flgAux = 0;
    return zNPCGoalPushAnim::Enter(dt, ctxt);
}

GoalStep zNPCGoalDogPounce::Exit(float dt, void* ctxt) {
    // The blast comes with the end of the pounce, whether it ran its course or was broken off,
    // unless a hit came first.
    if (!flgAux) {
        Detonate();
    }
    return zNPCGoalPushAnim::Exit(dt, ctxt);
}

bool zNPCGoalDogPounce::NPCMessage(NPCMsg* msg) {
    if (msg->msgid == NpcMsgId::Damage) {
        // A puppy that is hit in its pounce does not blow up on leaving it. The message is not
        // claimed, so the damage takes its usual course.
        flgAux = 1;
    }
    return false;
}

void zNPCGoalDogPounce::Detonate() {
    zNPCArfDog& puppy = puppyOf(*this);
    puppy.SndPlayRandom(NpcSound::WarnBang);
    NPCHazard* blast = HAZ_Acquire();
    // There may be no free hazard; then the puppy ends with the sound alone.
    if (!blast) {
        return;
    }
    if (!blast->ConfigHelper(NPC_HAZ_PUPPYNUKE)) {
        // A hazard that was acquired but cannot be set up must be given back, or it would stay
        // taken.
        blast->Discard();
        return;
    }
    blast->SetNPCOwner(&puppy);
    blast->Start(&puppy.Center(), -1.0f);
}
