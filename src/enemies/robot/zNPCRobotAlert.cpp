/*
 * Chooses the request that breaks off a fight: the player's death is tested first, then his damage
 * cool-down, then the robot's distractions, and the first match wins.
 */
#include "enemies/robot/zNPCRobotAlert.h"

#include "enemies/robot/zNPCGoalRobo.h"
#include "enemies/robot/zNPCTypeRobot.h"
#include "npc/brain/xPsyche.h"
#include "world/flow/zGlobals.h"

void robotTauntForever(const zNPCRobot& robot) {
    if (auto* taunt = robot.psy_instinct->getGoal<zNPCGoalTaunt>(GoalId::Taunt)) {
        taunt->LoopCountSet(tauntForever);
    }
}

GoalRequest robotTauntOrCalm(const zNPCRobot& robot, float justHurt, en_trantype tauntBy) {
    const GoalRequest taunt = {tauntBy, GoalId::Taunt};
    if (globals.player.health < 1) {
        robotTauntForever(robot);
        return taunt;
    }
    // Strictly above: with `justHurt` at 0.5, a cool-down of exactly 0.5 brings no taunt.
    if (globals.player.damageCooldown > justHurt) {
        return taunt;
    }
    if (robot.SomethingWonderful().any()) {
        return GoalRequest::set(GoalId::Idle);
    }
    return {};
}
