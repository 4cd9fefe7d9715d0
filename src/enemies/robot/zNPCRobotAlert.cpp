#include "enemies/robot/zNPCRobotAlert.h"

#include "enemies/robot/zNPCGoalRobo.h"
#include "enemies/robot/zNPCTypeRobot.h"
#include "npc/brain/xPsyche.h"
#include "npc/support/zNPCGeometry.h"
#include "world/flow/zGlobals.h"

namespace {

/// Nearer than this, a robot steers by its fallback.
constexpr float steerDeadZone = 1.0f;

}  // namespace

void ROBO_TauntForever(const zNPCRobot& robot) {
    if (auto* taunt = robot.psy_instinct->GetGoal<zNPCGoalTaunt>(GoalId::Taunt)) {
        taunt->LoopCountSet(tauntForever);
    }
}

GoalRequest ROBO_TauntOrCalm(const zNPCRobot& robot, float justHurt, en_trantype tauntBy) {
    const GoalRequest taunt = {tauntBy, GoalId::Taunt};
    if (globals.player.health < 1) {
        ROBO_TauntForever(robot);
        return taunt;
    }
    if (globals.player.damageCooldown > justHurt) {
        return taunt;
    }
    if (robot.SomethingWonderful().any()) {
        return GoalRequest::set(GoalId::Idle);
    }
    return {};
}

void ROBO_Steer(zNPCRobot& robot, float dt, const xVec3& dir, const Steering& how) {
    robot.ThrottleAdjust(dt, how.speed, how.accel);
    const float turned = robot.TurnToFace(dt, dir, how.turnRate);
    robot.ThrottleApply(dt, NPCC_ang_toXZDir(robot.frame->rot.angle + turned), false);
}

void ROBO_SteerToPos(zNPCRobot& robot, float dt, const xVec3& target, const xVec3& fallback,
                     const Steering& how) {
    const xVec3 way = robot.XZVecToPos(target);
    const float distance = way.length();
    ROBO_Steer(robot, dt, distance < steerDeadZone ? fallback : way / distance, how);
}
