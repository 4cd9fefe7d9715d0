/*
 * Sets up a flying robot that cannot be carried, with its sounds, goals and clips, and runs its
 * weather while it is alert. Each override calls the zNPCRobot version first and then adds to it,
 * except AnimPick, which reads a fixed table.
 */
#include "enemies/kinds/zNPCMonsoon.h"

#include "enemies/robot/zNPCRobotAnims.h"
#include "enemies/robot/zNPCRobotBrain.h"
#include "npc/brain/xPsyche.h"
#include "npc/fx/zNPCParticles.h"
#include "npc/support/zNPCSndLists.h"

namespace {

using enum RoboAnim;

constexpr GoalId monsoonGoals[] = {GoalId::AlertMonsoon, GoalId::AttackMonsoon};

constexpr SpotAnims monsoonAnims[] = {
    {GoalId::Alert, AlertIdle01, AlertIdle01, AlertMove01, AlertIdle01},
    {GoalId::AlertMonsoon, AlertIdle01, AlertIdle01, AlertMove01, AlertIdle01},
    {GoalId::AttackMonsoon, AttackBegin01, AttackLoop01, AttackLoop01, AttackLoop01},
};

}  // namespace

// It hovers: no gravity, and no falling.
void zNPCMonsoon::Init(xEntAsset* entAsset) {
    zNPCRobot::Init(entAsset);
    // These changes follow the base Init so that they have the last word on the flags.
    flg_move.clear(NpcMoveFlag::Walks);
    flg_move.set(NpcMoveFlag::Flies);
    flg_vuln.clear(Vulnerable::Carry);
    NPAR_PartySetup(en_nparptyp::MonsoonRain);
}

void zNPCMonsoon::Process(xScene* scene, float dt) {
    zNPCRobot::Process(scene, dt);
    // Alert counts at any depth of the stack, even beneath another goal; a negative index means it
    // is absent.
    if (psy_instinct && psy_instinct->IndexInStack(GoalId::Alert) >= 0) {
        FoulWeather();
    }
}

void zNPCMonsoon::ParseINI() {
    zNPCRobot::ParseINI();
    useSounds(g_sndTrax_Monsoon);
}

void zNPCMonsoon::SelfSetup() {
    zNPCRobot::SelfSetup();
    extendBrain(
        {.detect = ROBO_grul_goAlertLobber, .alert = MOON_grul_alert, .goals = monsoonGoals});
}

u32 zNPCMonsoon::AnimPick(GoalId goal, GoalSpot spot, xGoal* which) {
    return animPickFrom(monsoonAnims, goal, spot, which);
}
