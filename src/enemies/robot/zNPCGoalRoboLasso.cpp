/*
 * Runs a robot through being stunned, carried and thrown by Grumbo, and roped. A stunned robot
 * stays under zNPCGoalEvilGrum, which pushes the Stunned goal until the timer on the robot falls
 * below 0. A roped one stays under zNPCGoalLassoBase, which reads the stage of the lasso record
 * and pushes the grab or the throw; both of these finish in the Damage goal. The goals share the
 * robot's stun glyph, its vulnerability bits and its lasso record, so what one goal changes on
 * entry, another may rely on.
 */
#include "enemies/robot/zNPCGoalRoboLasso.h"

#include "enemies/kinds/zNPCSlick.h"
#include "enemies/robot/zNPCGoalRoboDamage.h"
#include "enemies/robot/zNPCRobotAnims.h"
#include "enemies/robot/zNPCTypeRobot.h"
#include "foundation/input/xPad.h"
#include "foundation/math/xMath.h"
#include "foundation/math/xMatrix.h"
#include "npc/brain/xPsyche.h"
#include "npc/manager/zNPCMessenger.h"
#include "npc/support/zNPCGeometry.h"
#include "npc/support/zNPCGlyph.h"
#include "player/anim/zPlayerAnimTewla.h"
#include "world/flow/zGlobals.h"

namespace {

/// The stun glyph's spin, about x, in each frame however long.
constexpr float ang_delta = 0.0366519f;
constexpr xVec3 scale = {0.75f, 0.75f, 0.75f};
// Two fifths of the normal size: 0.3 against 0.75.
constexpr xVec3 carriedGlyphScale = {0.3f, 0.3f, 0.3f};
/// While carried, the glyph stays shown this high above the robot.
constexpr float carriedGlyphHeight = 0.5f;
// A constant given in place of a running timer, so the time left that the glyph is told never
// shrinks during the carry.
constexpr float carriedGlyphTimeLeft = 5.0f;

// Turned from the direction to the camera: added for a throw to the right, subtracted for one to
// the left.
constexpr float g_ang_yankDir = 1.0471976f;  ///< 60 degrees.
constexpr float yankPitch = pi / 6.0f;
// Divided by the robot's mass factor, which counts as at least 0.5: a factor of 1 gives 75, 3
// gives 25, and 0.25 gives 150.
constexpr float yankSpeed = 75.0f;
constexpr float yankSeconds = 0.07f;  ///< Before contacts end the yank.
// Two full turns a second, so half a turn takes a quarter of a second.
constexpr float heldTurnRate = 4.0f * pi;

/// These face the player while they hang in the rope; the others turn their backs.
constexpr NpcType facesWhileHeld[] = {NpcType::Monsoon, NpcType::Doraro, NpcType::Tubelet,
                                      NpcType::Chuck, NpcType::Slick};

zNPCRobot& robotOf(const zNPCGoalCommon& goal) {
    return *goal.npc<zNPCRobot>();
}

// A robot without a lasso record reads as Free, so callers need no null test of their own.
LassoStage lassoStage(const zNPCRobot& robot) {
    const zNPCLassoInfo* info = robot.GimmeLassInfo();
    return info ? info->stage : LassoStage::Free;
}

}  // namespace

// The stun.

zNPCGoalEvilGrum::zNPCGoalEvilGrum(GoalId id) : zNPCGoalCommon(id) {
    SetFlags({GoalFlag::Suspendable, GoalFlag::Recovery});
}

// Hands the stun to the robot's Stunned goal, not to this one. False means that the psyche has no
// such goal and the stun was not taken.
bool zNPCGoalEvilGrum::InputStun(const NPCStunInfo& stun) {
    auto* stunned = psyche->getGoal<zNPCGoalStunned>(GoalId::Stunned);
    if (!stunned) {
        return false;
    }
    stunned->InputInfo(stun);
    return true;
}

GoalStep zNPCGoalEvilGrum::Enter(float dt, void* ctxt) {
    zNPCRobot& robot = robotOf(*this);
    // Only the Glove gains this vulnerability here, and Exit takes it away again under the same
    // test.
    if (robot.SelfType() == NpcType::Glove) {
        robot.flg_vuln.set(Vulnerable::GrumboMelee);
    }
    GlyphStart();
    return zNPCGoalCommon::Enter(dt, ctxt);
}

GoalStep zNPCGoalEvilGrum::Exit(float dt, void* ctxt) {
    zNPCRobot& robot = robotOf(*this);
    if (robot.SelfType() == NpcType::Glove) {
        robot.flg_vuln.clear(Vulnerable::GrumboMelee);
    }
    // Below 0 is what Process reads as no stun left, so no remaining time carries over to the next
    // one.
    robot.tmr_stunned = -1.0f;
    GlyphStop();
    return xGoal::Exit(dt, ctxt);
}

// A timer of exactly 0 still pushes Stunned; only a value below 0 sends the robot back to Alert.
GoalRequest zNPCGoalEvilGrum::Process(float, void*) {
    return robotOf(*this).tmr_stunned < 0.0f ? GoalRequest::set(GoalId::Alert)
                                             : GoalRequest::push(GoalId::Stunned);
}

bool zNPCGoalEvilGrum::NPCMessage(NPCMsg* msg) {
    if (msg->msgid != NpcMsgId::Stun) {
        return false;
    }
    // Replaces the time left, even with a shorter one.
    robotOf(*this).tmr_stunned = jittered(msg->stun.seconds);
    return true;
}

void zNPCGoalEvilGrum::GlyphStart() {
    zNPCRobot& robot = robotOf(*this);
    // May give null. The robot is then stunned without a glyph, which is why every use of the
    // pointer in these goals tests it first.
    robot.glyf_stun = GLYF_Acquire(NPCGLYPH_DAZED);
    if (!robot.glyf_stun) {
        return;
    }
    robot.glyf_stun->Enable(true);
    xMat3x3 spin;
    // About 2.1 degrees a frame, so a full turn takes some 171 frames.
    xMat3x3RotX(spin, ang_delta);
    robot.glyf_stun->RotSet(spin, false);
    robot.glyf_stun->ScaleSet(&scale);
}

void zNPCGoalEvilGrum::GlyphStop() {
    zNPCRobot& robot = robotOf(*this);
    if (robot.glyf_stun) {
        robot.glyf_stun->Discard();
        // Cleared so that a second stop, or one after the throw has already discarded the glyph,
        // does nothing.
        robot.glyf_stun = nullptr;
    }
}

// Grumbo's hands.

zNPCGoalGrumCarry::zNPCGoalGrumCarry(GoalId id) : zNPCGoalCommon(id) {
    SetFlags(GoalFlag::Pushable);
}

GoalStep zNPCGoalGrumCarry::Enter(float dt, void* ctxt) {
    zNPCRobot& robot = robotOf(*this);
    if (robot.glyf_stun) {
        robot.glyf_stun->ScaleSet(&carriedGlyphScale);
    }
    return zNPCGoalCommon::Enter(dt, ctxt);
}

GoalRequest zNPCGoalGrumCarry::Process(float dt, void* ctxt) {
    robotOf(*this).SyncStunGlyph(dt, carriedGlyphTimeLeft, carriedGlyphHeight);
    return xGoal::Process(dt, ctxt);
}

zNPCGoalGrumThrow::zNPCGoalGrumThrow(GoalId id) : zNPCGoalCommon(id) {
    flg_npcgable.set(GoalAbility::ReviewsCollisions);
}

GoalStep zNPCGoalGrumThrow::Enter(float dt, void* ctxt) {
    zNPCRobot& robot = robotOf(*this);
    // The glyph goes as the throw starts. The null pointer keeps GlyphStop from discarding it
    // again.
    if (robot.glyf_stun) {
        robot.glyf_stun->Discard();
        robot.glyf_stun = nullptr;
    }
    return zNPCGoalCommon::Enter(dt, ctxt);
}

// The rope.

zNPCGoalLassoBase::zNPCGoalLassoBase(GoalId id) : zNPCGoalCommon(id) {
    SetFlags({GoalFlag::Suspendable, GoalFlag::Recovery});
}

GoalStep zNPCGoalLassoBase::Enter(float dt, void* ctxt) {
    zNPCRobot& robot = robotOf(*this);
    // The type test is what makes the cast below valid.
    if (robot.SelfType() == NpcType::Slick) {
        static_cast<zNPCSlick&>(robot).RopePopsShield();
    }
    robot.Vibrate(NpcVibration::Soft, -1.0f);
    return zNPCGoalCommon::Enter(dt, ctxt);
}

GoalStep zNPCGoalLassoBase::Exit(float dt, void* ctxt) {
    robotOf(*this).LassoNotify(LassoEvent::Ended);
    return xGoal::Exit(dt, ctxt);
}

// Chooses again from the record each time it runs: a stage that is neither Grabbed nor Released
// ends the roping and returns the robot to Alert.
GoalRequest zNPCGoalLassoBase::Process(float, void*) {
    switch (lassoStage(robotOf(*this))) {
        case LassoStage::Grabbed:
            return GoalRequest::push(GoalId::LassoGrab);
        case LassoStage::Released:
            return GoalRequest::push(GoalId::LassoThrow);
        default:
            return GoalRequest::set(GoalId::Alert);
    }
}

zNPCGoalLassoGrab::zNPCGoalLassoGrab(GoalId id) : zNPCGoalCommon(id) {
    SetFlags(GoalFlag::Pushable);
}

GoalRequest zNPCGoalLassoGrab::Process(float dt, void* ctxt) {
    zNPCRobot& robot = robotOf(*this);
    const u32 playing = robot.AnimCurStateID();
    const bool grabbing = playing == stateIDOf(RoboAnim::LassoGrab01);
    const bool holding = playing == stateIDOf(RoboAnim::LassoHold01);
    // The notices go out before the stage is read below, so a stage that they change is acted on
    // in the same frame. The end of the grab is told to robot and player, the end of the hold to
    // the robot alone.
    if (animEndsWithin(dt)) {
        if (grabbing) {
            robot.LassoNotify(LassoEvent::GrabEnd);
            zEntPlayer_LassoNotify(LassoEvent::GrabEnd);
        } else if (holding) {
            robot.LassoNotify(LassoEvent::Yank);
        }
    }

    switch (lassoStage(robot)) {
        case LassoStage::Released:
            robot.Vibrate(NpcVibration::Hard, -1.0f);
            return GoalRequest::swap(GoalId::LassoThrow);
        case LassoStage::Grabbed:
            break;
        // The rope is already off, so no Ended notice is sent, unlike in the default case.
        case LassoStage::Free:
            robot.Vibrate(NpcVibration::Hard, -1.0f);
            return GoalRequest::set(GoalId::Damage);
        default:
            robot.LassoNotify(LassoEvent::Ended);
            robot.Vibrate(NpcVibration::Hard, -1.0f);
            return GoalRequest::set(GoalId::Damage);
    }

    robot.LassoSyncAnims(LassoGuide::Hold);
    if (grabbing) {
        robot.Vibrate(NpcVibration::ShortSoft, -1.0f);
    } else if (holding) {
        robot.Vibrate(NpcVibration::ShortNormal, -1.0f);
    }
    robot.VelStop();
    DoTurnAway(dt);
    return xGoal::Process(dt, ctxt);
}

void zNPCGoalLassoGrab::DoTurnAway(float dt) {
    zNPCRobot& robot = robotOf(*this);
    if (std::ranges::find(facesWhileHeld, robot.SelfType()) != std::end(facesWhileHeld)) {
        robot.FacePlayer(dt, heldTurnRate);
    } else {
        robot.FaceAntiPlayer(dt, heldTurnRate);
    }
}

zNPCGoalLassoThrow::zNPCGoalLassoThrow(GoalId id) : zNPCGoalCommon(id) {
    SetFlags(GoalFlag::Pushable);
    flg_npcgable.set(GoalAbility::ReviewsCollisions);
}

GoalStep zNPCGoalLassoThrow::Enter(float dt, void* ctxt) {
    zNPCRobot& robot = robotOf(*this);
    flg_yank = {};
    tmr_yank = 0.0f;
    // Must be read before the next line turns gravity on, since Exit uses it to put the old state
    // back.
    flg_yank.set(YankFlag::HadGravity, robot.physicsFlags.has(PhysicsFlag::Gravity));
    robot.physicsFlags.set(PhysicsFlag::Gravity);

    // Without a pad the stick counts as centred, and the side is then picked at random.
    const float stick = globals.pad ? globals.pad->mainStick.x : 0.0f;
    const float threshold = globals.g.AnalogMin;
    if (stick > threshold) {
        ApplyYank(Side::Right);
    } else if (stick < -threshold) {
        ApplyYank(Side::Left);
    } else {
        ApplyYank((xrand() & 1) ? Side::Left : Side::Right);
    }
    robot.flg_vuln.clear(Vulnerable::Rope);
    return zNPCGoalCommon::Enter(dt, ctxt);
}

void zNPCGoalLassoThrow::ApplyYank(Side side) {
    zNPCRobot& robot = robotOf(*this);
    flg_yank.set(YankFlag::ToTheLeft, side == Side::Left);
    tmr_yank = yankSeconds;
    const xVec3 toCamera = robot.XZVecToPos(globals.camera.matrix.pos);
    // With the camera almost straight above or below there is no direction to normalise, so the
    // player's facing is used.
    const xVec3 way = toCamera.length2() < 0.001f * 0.001f ? NPCC_faceDir(&globals.player.ent)
                                                           : toCamera.normal();
    const float turn = side == Side::Right ? g_ang_yankDir : -g_ang_yankDir;
    xMat3x3 heading;
    // With the camera at heading 0, a right throw leaves at 60 degrees and a left one at -60, both
    // pitched by 30.
    NPCC_rotHPB(heading, NPCC_dir_toXZAng(way) + turn, yankPitch, 0.0f);
    const xVec3 launch = xMat3x3RMulVec(heading, {0.0f, 0.0f, 1.0f});
    robot.frame->vel =
        robot.frame->oldVel + launch * (yankSpeed / std::max(robot.cfg_npc->FactorMass, 0.5f));
    robot.frame->mode.set(FrameMode::VelocitySet);
}

bool zNPCGoalLassoThrow::CollReview(void*) {
    zNPCRobot& robot = robotOf(*this);
    // Bounces count only once the yank timer is below 0, so a wall touched at the start does not
    // end the throw.
    const ContactReview review = robotReviewContacts(robot, PushAlong::Heading, tmr_yank < 0.0f);
    // Ground follows the latest pass, while Hazard and Bounced stay set until the next Enter, so
    // Process cannot miss them.
    flg_yank.set(YankFlag::Ground, review.floor);
    if (review.hurting) {
        flg_yank.set(YankFlag::Hazard);
    }
    if (review.bounced) {
        flg_yank.set(YankFlag::Bounced);
        robot.frame->vel = review.bounceVelocity;
        robot.frame->mode.set(FrameMode::VelocitySet);
    }
    return true;
}

// The lasso record is open to reading only while the robot can be roped, which it cannot in
// flight: the bit is raised for the moment of the read.
GoalRequest zNPCGoalLassoThrow::Process(float dt, void* ctxt) {
    zNPCRobot& robot = robotOf(*this);
    const bool couldRope = robot.flg_vuln.has(Vulnerable::Rope);
    robot.flg_vuln.set(Vulnerable::Rope);
    const LassoStage stage = lassoStage(robot);
    // Puts the bit back as it was, whether it was set or clear.
    robot.flg_vuln.set(Vulnerable::Rope, couldRope);

    // A hazard, a counted bounce, a stage other than Released or the end of the animation finishes
    // the flight. Robot and player are both told before the damage goal takes over.
    if (flg_yank.hasAny({YankFlag::Hazard, YankFlag::Bounced}) || stage != LassoStage::Released ||
        animEndsWithin(dt)) {
        robot.LassoNotify(LassoEvent::Ended);
        zEntPlayer_LassoNotify(LassoEvent::Ended);
        return GoalRequest::set(GoalId::Damage);
    }
    countDown(tmr_yank, dt);
    const xVec3 flight = robot.frame->vel.horizontal();
    // A robot moving straight up or down has no heading, so it keeps its facing. ZivZiv flies
    // backwards.
    if (flight.length2() > 0.001f * 0.001f) {
        const xVec3 facing = flight.normal();
        robot.TurnToFace(dt, robot.SelfType() == NpcType::ZivZiv ? -facing : facing, heldTurnRate);
    }
    robot.colFreq = 0;
    return xGoal::Process(dt, ctxt);
}

GoalStep zNPCGoalLassoThrow::Exit(float dt, void* ctxt) {
    zNPCRobot& robot = robotOf(*this);
    // Gravity stays on for a robot that had it before the throw.
    if (!flg_yank.has(YankFlag::HadGravity)) {
        robot.physicsFlags.clear(PhysicsFlag::Gravity);
    }
    return xGoal::Exit(dt, ctxt);
}
