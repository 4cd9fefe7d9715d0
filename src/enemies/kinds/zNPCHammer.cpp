/*
 * Sets up a robot with a hammer and tells its goals which clip to play and where the hammer's head
 * is. The setup methods run the zNPCRobot step first, then add sounds, goals and complaints about
 * a model that lacks a part. Clips come from a fixed table.
 */
#include "enemies/kinds/zNPCHammer.h"

#include "enemies/robot/zNPCRobotAnims.h"
#include "enemies/robot/zNPCRobotBrain.h"
#include "foundation/math/xMatrix.h"
#include "npc/support/zNPCSndLists.h"
#include "render/model/xModel.h"

namespace {

using enum RoboAnim;

constexpr GoalId hammerGoals[] = {GoalId::AlertHammer, GoalId::AttackHammer};

constexpr SpotAnims hammerAnims[] = {
    {GoalId::Alert, Move01, Move01, Move01, Move01},
    {GoalId::AlertHammer, Move01, Move01, Move01, Move01},
    {GoalId::AttackHammer, Attack01, Attack01, AttackBegin01, Unknown},
    {GoalId::EvilGrum, StunBegin01, StunLoop01, Unknown, Unknown},
    {GoalId::Stunned, StunBegin01, StunLoop01, Unknown, Unknown},
    {GoalId::GrumCarry, GrumPickup01, GrumCarry01, Unknown, Unknown},
    {GoalId::GrumThrow, GrumThrowBegin01, GrumThrowBegin01, GrumThrowBegin01, GrumThrowBegin01},
};

}  // namespace

void zNPCHammer::ParseINI() {
    zNPCRobot::ParseINI();
    useSounds(g_sndTrax_Hammer);
}

void zNPCHammer::SelfSetup() {
    zNPCRobot::SelfSetup();
    extendBrain({.detect = ROBO_grul_goAlertMelee, .alert = HAMR_grul_alert, .goals = hammerGoals});
    // The same test as in hammerHead, so the complaint appears for just those models that get the
    // fallback.
    if (model->boneCount < hammerBone) {
        complainOfModel("bone 24 for its hammer's head", "its own place stands in");
    }
    // Only the result of the call matters here; the point itself is thrown away.
    xVec3 streakStart;
    if (!GetVertPos(NpcVertex::Attack, streakStart)) {
        complainOfModel("attack vertex for the start of its streaks",
                        "its bound's centre stands in");
    }
}

u32 zNPCHammer::AnimPick(GoalId goal, GoalSpot spot, xGoal* which) {
    return animPickFrom(hammerAnims, goal, spot, which);
}

xVec3 zNPCHammer::hammerHead() const {
    if (model->boneCount < hammerBone) {
        return Pos();
    }
    // The bone's position is relative to the model, so the root matrix carries it into the world.
    return xMat4x3Toworld(BoneMat(0), BonePos(hammerBone));
}
