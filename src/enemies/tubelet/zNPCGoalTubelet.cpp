// The Tubelet's alert: home, and the spiral flame that it sprays as it spins there.

#include "collision/shapes/xCollis.h"
#include "enemies/robot/zNPCRobotAlert.h"
#include "enemies/tubelet/zNPCTubelet.h"
#include "foundation/math/xMath.h"
#include "npc/fx/zNPCParticleFamilies.h"
#include "npc/support/zNPCGeometry.h"
#include "npc/support/zNPCSndTable.h"
#include "world/flow/zGlobals.h"
#include "world/scene/zScene.h"

#include <algorithm>
#include <cmath>

namespace {

/// The player must have been out of the arena this long before it calms down.
constexpr float playerGraceSeconds = 0.25f;

/// An arena wider than this has room for it to stop short of home.
constexpr float homeSlackBeyond = 15.0f;
constexpr float homeReached = 1.0f;
constexpr float homeNear = 2.0f;
/// Its speeds, in units a second, and how fast it gets to them.
constexpr float runSpeed = 7.2f;
constexpr float runAccel = 5.5f;
constexpr float creepSpeed = 0.25f;
constexpr float creepAccel = 0.5f;

/// A bonked Tubelet's turn loses this much each frame.
constexpr float bonkedTurnKept = 0.97f;
/// The spin slows by this, in radians a second, each second.
constexpr float spinSlowing = 2.0f * pi;

/// The flame sprays while the frame's turn lies between 5 and 5.5 degrees: faster, it is reined in;
/// slower, it winds up.
constexpr float turnTooFast = 0.0959931f;
constexpr float turnFlaming = 0.0872665f;
constexpr float turnReined = 0.8f;

constexpr float flameReach = 10.0f;
constexpr float flameShortest = 0.25f;
constexpr float flameSpeed = 5.0f;
/// Frames between two measurements of its reach: this, or one more.
constexpr s32 losCheckFrames = 5;

zNPCTubelet& tubeletOf(const zNPCGoalCommon& goal) {
    return *goal.npc<zNPCTubelet>();
}

}  // namespace

zNPCGoalAlertTubelet::zNPCGoalAlertTubelet(GoalId id) : zNPCGoalCommon(id) {
    SetFlags({GoalFlag::Pushable, GoalFlag::Suspendable, GoalFlag::RunsPreCalc});
    flg_npcgauto.set(GoalAutoAnim::Watched);
}

GoalStep zNPCGoalAlertTubelet::Enter(float dt, void* ctxt) {
    tubeletOf(*this).state_band = BandState::Alert;
    return zNPCGoalCommon::Enter(dt, ctxt);
}

GoalStep zNPCGoalAlertTubelet::Resume(float dt, void* ctxt) {
    tubeletOf(*this).state_band = BandState::Alert;
    return zNPCGoalCommon::Resume(dt, ctxt);
}

GoalStep zNPCGoalAlertTubelet::Exit(float dt, void* ctxt) {
    zNPC_SNDStop(NpcLoopSound::TubeAttack);
    tubeletOf(*this).flg_ruskAttack = false;
    return xGoal::Exit(dt, ctxt);
}

GoalRequest zNPCGoalAlertTubelet::ChkPrelimTran() {
    zNPCTubelet& tubelet = tubeletOf(*this);
    GoalRequest calm;
    if (globals.player.health < 1) {
        robotTauntForever(tubelet);
        calm = GoalRequest::push(GoalId::Taunt);
    } else if (tubelet.SomethingWonderful().any() || !tubelet.arena.IncludesNPC(tubelet, 0.0f) ||
               (GetPsyche()->TimerGet() > playerGraceSeconds &&
                !tubelet.arena.IncludesPlayer(0.0f))) {
        calm = GoalRequest::set(GoalId::Idle);
    }
    if (calm) {
        tubelet.state_band = BandState::Calm;
    }
    return calm;
}

GoalRequest zNPCGoalAlertTubelet::Process(float dt, void* ctxt) {
    if (const GoalRequest calm = ChkPrelimTran()) {
        return calm;
    }
    zNPCTubelet& tubelet = tubeletOf(*this);
    tubelet.Chk_IsBonked();
    const bool whole = tubelet.hitpoints > 0;
    if (whole) {
        tubeletShowWhole(tubelet);
    }
    const bool atHome = MoveToHome(dt);

    float& turn = tubelet.frame->drot.angle;
    if (tubelet.spd_spin > 0.0f) {
        turn -= tubelet.spd_spin * dt;
        tubelet.spd_spin -= spinSlowing * dt;
        tubelet.frame->mode.set(FrameMode::AddRotation);
    } else if (!whole) {
        turn *= bonkedTurnKept;
        tubelet.frame->mode.set(FrameMode::AddRotation);
    }

    if (whole) {
        RuskAttackParSys(dt, atHome);
        if (atHome && !tubelet.flg_ruskAttack) {
            RuskAttackBegin();
        }
    }
    return xGoal::Process(dt, ctxt);
}

bool zNPCGoalAlertTubelet::MoveToHome(float dt) {
    zNPCTubelet& tubelet = tubeletOf(*this);
    const float slack = std::max(0.0f, tubelet.arena.Radius(1.0f) - homeSlackBeyond);
    const xVec3 toHome = (tubelet.arena.Pos() - tubelet.Pos()).horizontal();
    const float distance = toHome.length();
    if (distance < homeReached + slack) {
        tubelet.VelStop();
        return true;
    }
    if (distance > homeNear + slack) {
        tubelet.ThrottleAdjust(dt, runSpeed, runAccel);
    } else {
        tubelet.ThrottleAdjust(dt, creepSpeed, creepAccel);
    }
    tubelet.ThrottleApply(dt, toHome / distance, false);
    return false;
}

void zNPCGoalAlertTubelet::RuskAttackParSys(float dt, bool atHome) {
    zNPCTubelet& tubelet = tubeletOf(*this);
    float& turn = tubelet.frame->drot.angle;
    if (std::fabs(turn) > turnTooFast) {
        turn *= turnReined;
    } else if (std::fabs(turn) < turnFlaming) {
        turn -= turnFlaming * dt;
    } else if (atHome) {
        EmitSteam();
    }
    tubelet.frame->mode.set(FrameMode::AddRotation);
}

void zNPCGoalAlertTubelet::RuskAttackBegin() {
    zNPCTubelet& tubelet = tubeletOf(*this);
    tubelet.flg_ruskAttack = true;
    zNPC_SNDPlay3D(NpcLoopSound::TubeAttack, &tubelet);
}

void zNPCGoalAlertTubelet::EmitSteam() {
    zNPCTubelet& tubelet = tubeletOf(*this);
    xVec3 origin;
    if (!tubelet.GetVertPos(NpcVertex::Attack, origin)) {
        origin = tubelet.Center();
    }
    const xVec3 along = NPCC_faceDir(&tubelet);
    if (--cnt_losCheck < 0) {
        xCollis wall = {.flags = xCollisAllVectors};
        const bool blocked = !tubelet.HaveLOSToPos(origin + along * flameReach, flameReach,
                                                   globals.sceneCur, nullptr, &wall);
        len_flame = blocked && wall.hit() ? wall.dist : flameReach;
        cnt_losCheck = losCheckFrames + static_cast<s32>(xrand() & 1);
        len_flame = std::clamp(len_flame, flameShortest, flameReach);
    }
    NPAR_EmitTubeSpiral(origin, along * flameSpeed, len_flame / flameSpeed);
}
