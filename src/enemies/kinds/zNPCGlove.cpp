/*
 * Prepares a robot that charges with whirling hands, and tells where those hands are. ParseINI
 * makes sure its speed can end a charge, and SelfSetup adds its goal and checks the model for hand
 * bones. The bone list ties these together: handsOfModel counts how many of its entries the model
 * has, and handWorldPos places one of them in the world.
 */
#include "enemies/kinds/zNPCGlove.h"

#include "enemies/robot/zNPCRobotAnims.h"
#include "enemies/robot/zNPCRobotBrain.h"
#include "foundation/math/xMatrix.h"
#include "npc/fx/zNPCParticles.h"
#include "npc/support/zNPCSndLists.h"
#include "render/model/xModel.h"

#include <cstdio>

const int g_idx_handbone[] = {10, 15, 25, 35, 40, -1};
int skipballchecks = 1;

namespace {

using enum RoboAnim;

constexpr GoalId gloveGoals[] = {GoalId::AlertGlove};

constexpr SpotAnims gloveAnims[] = {
    {GoalId::AlertGlove, AttackBegin01, AttackLoop01, AttackLoop01, AttackLoop01},
    {GoalId::EvilGrum, StunBegin01, StunLoop01, Unknown, Unknown},
    {GoalId::Stunned, StunBegin01, StunLoop01, Unknown, Unknown},
    {GoalId::GrumCarry, GrumPickup01, GrumCarry01, Unknown, Unknown},
    {GoalId::GrumThrow, GrumThrowBegin01, GrumThrowBegin01, GrumThrowBegin01, GrumThrowBegin01},
};

// Leaves out the closing -1, so 5 hands.
constexpr int handCount = std::size(g_idx_handbone) - 1;
/// Its charges are timed by its speed, which must be above 0.
constexpr float defaultMoveSpeed = 2.0f;

}  // namespace

void zNPCGlove::Init(xEntAsset* entAsset) {
    zNPCRobot::Init(entAsset);
    NPAR_PartySetup(en_nparptyp::GloveDust);
}

void zNPCGlove::ParseINI() {
    zNPCRobot::ParseINI();
    useSounds(g_sndTrax_Glove);
    if (cfg_npc->MoveSpeed <= 0.0f) {
        std::fprintf(stderr,
                     "robot %08x: a MoveSpeed of %g would never end a charge, so it is %g\n", id,
                     cfg_npc->MoveSpeed, defaultMoveSpeed);
        cfg_npc->MoveSpeed = defaultMoveSpeed;
    }
}

void zNPCGlove::SelfSetup() {
    zNPCRobot::SelfSetup();
    extendBrain({.detect = ROBO_grul_goAlertMelee, .alert = GLOV_grul_alert, .goals = gloveGoals});
    if (handsOfModel() < handCount) {
        char lacks[48];
        // The count of hands found is also the index of the first one missing. With a boneCount of
        // 30, bones 10, 15 and 25 are there, so the count is 3 and bone 35 is named. The test
        // above keeps the index off the closing -1.
        std::snprintf(lacks, sizeof lacks, "bone %d for a hand", g_idx_handbone[handsOfModel()]);
        complainOfModel(lacks, "it whirls with the hands before it");
    }
}

u32 zNPCGlove::AnimPick(GoalId goal, GoalSpot spot, xGoal* which) {
    return animPickFrom(gloveAnims, goal, spot, which);
}

// The bones are listed from the lowest, so a smaller model keeps the first few hands.
int zNPCGlove::handsOfModel() const {
    int count = 0;
    while (count < handCount && g_idx_handbone[count] <= model->boneCount) {
        ++count;
    }
    return count;
}

xVec3 zNPCGlove::handWorldPos(int bone, float shrink) const {
    // Shrinking comes before the turn, so it draws the hand in towards the robot's origin: 1
    // leaves it on its bone and 0 puts it at Pos(). The matrix only rotates here, which is why the
    // position is added afterwards.
    return xMat3x3RMulVec(BoneMat(0), BonePos(bone) * shrink) + Pos();
}
