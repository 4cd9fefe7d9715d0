/*
 * Turns the base robot into a flier that lobs bombs, by changing its movement flags, rules, goals
 * and animations. Each override calls the base version first and then adjusts what that set up.
 * The behaviour itself runs in the alert and attack goals that SelfSetup adds to the brain.
 */
#include "enemies/kinds/zNPCChuck.h"

#include "enemies/robot/zNPCRobotAnims.h"
#include "enemies/robot/zNPCRobotBrain.h"
#include "npc/brain/xPsyche.h"
#include "npc/fx/zNPCParticles.h"
#include "npc/goals/zNPCGoalStd.h"
#include "npc/goals/zNPCGoalWander.h"
#include "npc/support/zNPCSndLists.h"

namespace {

using enum RoboAnim;

constexpr GoalId chuckGoals[] = {GoalId::AlertChuck, GoalId::AttackChuck};

constexpr SpotAnims chuckAnims[] = {
    {GoalId::AlertChuck, AlertIdle01, AlertIdle01, AlertMove01, AlertIdle01},
    {GoalId::Chase, AlertMove01, AlertMove01, AlertMove01, AlertMove01},
    {GoalId::AttackChuck, Attack01, Attack01, Attack01, Attack01},
};

constexpr int heldBombAtomic = 1;

}  // namespace

void zNPCChuck::Init(xEntAsset* entAsset) {
    zNPCRobot::Init(entAsset);
    flg_move.clear(NpcMoveFlag::Walks);
    flg_move.set(NpcMoveFlag::Flies);
    flg_vuln.clear({Vulnerable::Carry, Vulnerable::Throw});
    idx_headBone = -1;
    NPAR_PartySetup(en_nparptyp::ChuckSplash);
}

void zNPCChuck::Reset() {
    zNPCRobot::Reset();
    // Every reset starts with an empty hand, even if the robot was reset in the middle of a throw.
    ModelAtomicHide(heldBombAtomic);
}

void zNPCChuck::ParseINI() {
    zNPCRobot::ParseINI();
    useSounds(g_sndTrax_Chuck);
}

// It never fidgets: it hovers, watching.
void zNPCChuck::SelfSetup() {
    zNPCRobot::SelfSetup();
    extendBrain({.detect = ROBO_grul_goAlertLobber, .alert = CHUK_grul_alert, .goals = chuckGoals});
    xPsyche* psyche = psy_instinct;
    // Each of the three resting goals keeps its own fidget flags, so each must be told separately.
    // A goal the brain does not have is passed over.
    if (auto* idle = psyche->getGoal<zNPCGoalIdle>(GoalId::Idle)) {
        idle->flg_idle.set(FidgetFlag::NeverFidgets);
    }
    if (auto* wander = psyche->getGoal<zNPCGoalWander>(GoalId::Wander)) {
        wander->flg_wander.set(FidgetFlag::NeverFidgets);
    }
    if (auto* waiting = psyche->getGoal<zNPCGoalWaiting>(GoalId::Waiting)) {
        waiting->flg_waiting.set(FidgetFlag::NeverFidgets);
    }
    xVec3 hand;
    // Only the answer matters here: the position is dropped, and a model without the vertex is
    // reported once at setup rather than at each throw.
    if (!GetVertPos(NpcVertex::Attack, hand)) {
        complainOfModel("attack vertex for its throwing hand", "its bombs leave before its centre");
    }
}

u32 zNPCChuck::AnimPick(GoalId goal, GoalSpot spot, xGoal* which) {
    return animPickFrom(chuckAnims, goal, spot, which);
}
