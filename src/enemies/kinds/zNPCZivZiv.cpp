/*
 * Sets a robot up as this kind: the three setup overrides run the robot's own step first, then add
 * the kind's sounds, particles, vulnerabilities and brain. The goal table reaches the brain
 * through `SelfSetup` and the animation table is searched by `AnimPick`, while `wouldBeWounded`
 * tells a hit that wounds from one that beats.
 */
#include "enemies/kinds/zNPCZivZiv.h"

#include "enemies/robot/zNPCRobotAnims.h"
#include "enemies/robot/zNPCRobotBrain.h"
#include "npc/fx/zNPCParticles.h"
#include "npc/manager/zNPCMessenger.h"
#include "npc/support/zNPCSndLists.h"

namespace {

using enum RoboAnim;

constexpr GoalId zivZivGoals[] = {GoalId::AlertZivZiv, GoalId::AttackZivZiv, GoalId::Wound};

constexpr SpotAnims zivZivAnims[] = {
    {GoalId::Alert, AlertIdle01, AlertIdle01, Move01, AlertIdle01},
    {GoalId::AlertZivZiv, AlertIdle01, AlertIdle01, Move01, AlertIdle01},
    {GoalId::AttackZivZiv, AttackBegin01, Attack01, Unknown, Unknown},
};

}  // namespace

void zNPCZivZiv::Init(xEntAsset* entAsset) {
    zNPCRobot::Init(entAsset);
    flg_vuln.clear(Vulnerable::Carry);
    NPAR_PartySetup(en_nparptyp::ZivZivGunk);
}

void zNPCZivZiv::ParseINI() {
    zNPCRobot::ParseINI();
    useSounds(g_sndTrax_ZivZiv);
}

void zNPCZivZiv::SelfSetup() {
    zNPCRobot::SelfSetup();
    extendBrain(
        {.detect = ROBO_grul_goAlertLobber, .alert = TART_grul_alert, .goals = zivZivGoals});
    xVec3 muzzle;
    // The position itself is dropped: the call only tests at setup whether the model has the
    // vertex, so that a lack is reported here.
    if (!GetVertPos(NpcVertex::Attack, muzzle)) {
        complainOfModel("attack vertex for its muzzle", "a point before its centre stands in");
    }
}

u32 zNPCZivZiv::AnimPick(GoalId goal, GoalSpot spot, xGoal* which) {
    return animPickFrom(zivZivAnims, goal, spot, which);
}

// With its last hit point it takes the blow as any robot does.
bool zNPCZivZiv::wouldBeWounded(const NPCMsg& msg) const {
    return msg.msgid == NpcMsgId::Damage && hitpoints > 1 && msg.infotype == NpcMsgInfo::Damage &&
           (msg.damage.type == NpcDamage::Melee || msg.damage.type == NpcDamage::Blast);
}
