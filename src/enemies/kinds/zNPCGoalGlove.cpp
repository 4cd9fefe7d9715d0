// The V-Evuv's whirl: spin-up, charges and returns, its hands, and what it throws up.

#include "collision/movers/xEntBoulder.h"
#include "effects/game/zFXBubbles.h"
#include "enemies/kinds/zNPCGlove.h"
#include "enemies/robot/zNPCGoalRoboDamage.h"
#include "enemies/robot/zNPCRobotAnims.h"
#include "foundation/math/xMath.h"
#include "foundation/math/xMatrix.h"
#include "npc/brain/xPsyche.h"
#include "npc/fx/zNPCParticleFamilies.h"
#include "npc/support/zNPCGeometry.h"
#include "npc/support/zNPCSndTable.h"
#include "player/zEntPlayerDamage.h"
#include "world/flow/zGlobals.h"

namespace {

/// What the whirl keeps out: every character's melee, and the bowling ball.
constexpr Flags<Vulnerable> whirlWards = {Vulnerable::GrumboMelee, Vulnerable::TewlaMelee,
                                          Vulnerable::BubbleBowl, Vulnerable::CorvelMelee};

constexpr float spinUpSeconds = 1.0f;
/// The hands are tested once the spin-up has this little left.
constexpr float handsFrom = 0.75f;
/// For so long it keeps on whirling, whatever the player does.
constexpr float freshSeconds = 0.25f;
/// A leg takes this many times as long as walking it would.
constexpr float legTimeFactor = 2.0f;
constexpr float chargeSpeedShare = 0.85f;  ///< Of `MoveSpeed`.
/// After so long in the whirl, whatever it runs into sends it off on a new charge.
constexpr float bounceAfterSeconds = 0.1f;
constexpr int fxPeriodFrames = 4;

// The hands.

constexpr float handShrink = 0.75f;
constexpr float ballLowest = -2.0f;
constexpr float ballHighest = 3.0f;
constexpr float ballNearest2 = 0.001f;
constexpr float ballFurthest2 = 16.0f;
constexpr float ballLeastSpeed = 3.0f;
constexpr float ballBounce = 1.25f;
/// Keeps the bounce's normal off the ground without turning the ball up.
constexpr float ballNormalLift = 0.00001f;

// The bubbles and the dust.

constexpr u32 turbulenceBubbles = 16;
constexpr int whirlwindDust = 4;
constexpr float dustRise = 0.55f;
constexpr float dustSlowest = 0.4f;
constexpr float dustFastest = 3.4f;

zNPCGlove& gloveOf(const zNPCGoalCommon& goal) {
    return *goal.npc<zNPCGlove>();
}

xBound sphereAt(const xVec3& center, float radius) {
    xBound bound;
    bound.kind = XBOUND_SPHERE;
    bound.sphere = {center, radius};
    return bound;
}

/// The player's bowling ball while it rolls near enough to be batted, and the way to bat it.
struct BallNear {
    xEntBoulder* ball = nullptr;
    xVec3 normal;  ///< Aside, and outward.
};

BallNear ballNear(const zNPCRobot& robot) {
    xEntBoulder* ball = globals.player.bowlBoulder;
    if (!ball || !xEntIsVisible(ball) || ball->lifeLeft <= 0.0f) {
        return {};
    }
    const xVec3 offset = xEntGetPos(ball) - robot.Pos();
    const float flat2 = offset.horizontal().length2();
    if (offset.y < ballLowest || offset.y > ballHighest || flat2 < ballNearest2 ||
        flat2 > ballFurthest2) {
        return {};
    }
    const xVec3 out = offset.horizontal().normal();
    return {ball, (out.cross(g_Y3) + out * 0.5f).normal()};
}

void batBall(const BallNear& near) {
    xVec3 vel = near.ball->vel;
    if (vel.length() < ballLeastSpeed) {
        vel = near.normal * ballLeastSpeed;
    }
    xVec3 normal = near.normal;
    normal.y = ballNormalLift;
    NPCC_Bounce(vel, normal, ballBounce);
    near.ball->vel = vel;
}

}  // namespace

zNPCGoalAlertGlove::zNPCGoalAlertGlove(GoalId id) : zNPCGoalCommon(id) {
    SetFlags({GoalFlag::Pushable, GoalFlag::Suspendable});
    flg_npcgable.set(GoalAbility::ReviewsCollisions);
}

void zNPCGoalAlertGlove::spinUp() {
    zNPCGlove& robot = gloveOf(*this);
    robot.flg_vuln.clear(whirlWards);
    tmr_spinup = spinUpSeconds;
    zNPC_SNDPlay3D(NpcLoopSound::GloveHover, &robot);
}

void zNPCGoalAlertGlove::spinDown() {
    gloveOf(*this).flg_vuln.set(whirlWards);
    zNPC_SNDStop(NpcLoopSound::GloveHover);
}

GoalStep zNPCGoalAlertGlove::Enter(float dt, void* ctxt) {
    CalcAttackVector();
    spinUp();
    return zNPCGoalCommon::Enter(dt, ctxt);
}

GoalStep zNPCGoalAlertGlove::Exit(float dt, void* ctxt) {
    spinDown();
    return xGoal::Exit(dt, ctxt);
}

GoalStep zNPCGoalAlertGlove::Suspend(float dt, void* ctxt) {
    spinDown();
    return xGoal::Suspend(dt, ctxt);
}

GoalStep zNPCGoalAlertGlove::Resume(float dt, void* ctxt) {
    spinUp();
    return zNPCGoalCommon::Resume(dt, ctxt);
}

// The guard waits for the spin-up, and the watch on the player for a quarter of a second.
GoalRequest zNPCGoalAlertGlove::Process(float dt, void* ctxt) {
    zNPCGlove& robot = gloveOf(*this);
    if (tmr_spinup < 0.0f) {
        if (const GoalRequest calm = robotTauntOrCalm(robot, robotJustHurt)) {
            return calm;
        }
        if (!robot.arena.IncludesNPC(robot, 0.0f)) {
            return GoalRequest::set(GoalId::Idle);
        }
    }
    if (psyche->TimerGet() > freshSeconds && !robot.arena.IncludesPlayer(0.0f)) {
        return GoalRequest::set(GoalId::Idle);
    }

    if (flg_return && tmr_leg < 0.0f) {
        CalcAttackVector();
    }
    const xVec3 way = robot.XZVecToPos(flg_return ? pos_start : pos_target);
    const xVec3 dir = way.length2() > 0.0f ? way.normal() : NPCC_faceDir(&robot);
    robot.ThrottleAccel(dt, true, chargeSpeedShare);
    robot.TurnToFace(dt, dir, zNPCCommon::configured);
    robot.ThrottleApply(dt, dir, false);

    if (tmr_spinup < handsFrom) {
        const bool hurt = CheckHandBones();
        if (!flg_return && (hurt || tmr_leg < 0.0f)) {
            flg_return = 1;
            tmr_leg =
                legTimeFactor * robot.XZVecToPos(pos_start).length() / robot.cfg_npc->MoveSpeed;
        }
    }
    if (--cnt_fx < 0) {
        cnt_fx = fxPeriodFrames - 1;
        if (robot.AnimCurStateID() != stateIDOf(RoboAnim::AttackBegin01)) {
            FXWhirlwind();
            FXTurbulence();
        }
    }
    countDown(tmr_leg, dt);
    countDown(tmr_spinup, dt);
    return xGoal::Process(dt, ctxt);
}

// It bounces off what it runs into onto a new charge, and whirls the NPCs it meets away. The
// floor that it whirls on is among the level's contacts of every frame, and pushes only upward: it
// is no reason for a new charge.
bool zNPCGoalAlertGlove::CollReview(void*) {
    zNPCGlove& robot = gloveOf(*this);
    const ContactReview review = robotReviewContacts(robot, PushAlong::ToHit, false);
    if (psyche->TimerGet() > bounceAfterSeconds && review.pushOut.horizontal().length2() > 0.0f) {
        CalcAttackVector();
    }
    if (review.hurting) {
        robot.Damage(NpcDamage::DamagingSurface, nullptr, nullptr);
    }
    return false;
}

void zNPCGoalAlertGlove::CalcAttackVector() {
    zNPCGlove& robot = gloveOf(*this);
    const xVec3 way = robot.XZVecToPlayer();
    len_charge = way.length();
    dir_charge = len_charge > 0.0f ? way / len_charge : NPCC_faceDir(&robot);
    pos_start = robot.Pos();
    pos_target = pos_start + dir_charge * len_charge;
    flg_return = 0;
    tmr_leg = legTimeFactor * len_charge / robot.cfg_npc->MoveSpeed;
}

bool zNPCGoalAlertGlove::CheckHandBones() {
    zNPCGlove& robot = gloveOf(*this);
    BallNear ball;
    skipballchecks = 1 - skipballchecks;
    if (skipballchecks == 0) {
        ball = ballNear(robot);
    }
    bool hurt = false;
    const int hands = robot.handsOfModel();
    for (int hand = 0; hand < hands; ++hand) {
        xBound sphere = sphereAt(robot.handWorldPos(g_idx_handbone[hand], handShrink),
                                 robot.cfg_npc->AttackSize01);
        if (NPCC_chk_hitPlyr(sphere)) {
            zEntPlayer_DamageNPCKnockBack(&robot, 1, robot.Pos());
            hurt = true;
        }
        if (ball.ball && NPCC_chk_hitEnt(ball.ball, sphere)) {
            batBall(ball);
        }
    }
    return hurt;
}

void zNPCGoalAlertGlove::FXTurbulence() {
    if (xurand() < 0.5f) {
        return;
    }
    const zNPCGlove& robot = gloveOf(*this);
    const int hands = robot.handsOfModel();
    for (int hand = 0; hand < hands; ++hand) {
        if (xurand() < 0.5f) {
            continue;
        }
        const int bone = g_idx_handbone[hand];
        const xVec3 out =
            xMat3x3RMulVec(robot.BoneMat(0), robot.BonePos(bone)).horizontal().normal();
        const xVec3 across = out.cross(g_Y3);
        const xVec3 posSpread = g_Y3 * (0.1f * (2.0f * xurand() - 1.0f)) + out * (0.1f * xurand());
        const xVec3 velSpread = g_Y3 * -0.5f - out + across * 4.0f;
        zFX_SpawnBubbleTrailNoNegRandVel(robot.handWorldPos(bone, 1.0f), turbulenceBubbles,
                                         &posSpread, &velSpread);
    }
}

// The higher a speck starts, the flatter and slower it flies.
void zNPCGoalAlertGlove::FXWhirlwind() {
    const zNPCGlove& robot = gloveOf(*this);
    for (int speck = 0; speck < whirlwindDust; ++speck) {
        const float rise = xurand();
        const xVec3 pos = robot.Pos() + g_Y3 * (dustRise * rise);
        const xVec3 way = {4.0f * (xurand() - 0.5f), 0.4f * (1.0f - rise),
                           4.0f * (xurand() - 0.5f)};
        NPAR_EmitGloveDust(pos, way.normal() * LERP(1.0f - rise, dustSlowest, dustFastest));
    }
}
