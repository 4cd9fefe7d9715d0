/*
 * Builds the goals that make up a robot's brain and holds the rules that move it between calm and
 * alert. zNPCRobot::SelfSetup registers the robot with the behaviour manager and fills the base
 * brain between BrainBegin and BrainEnd; extendBrain later opens that brain again for a kind,
 * hangs a detection rule on the calm goals, replaces the rule of Alert and adds the kind's own
 * goals. The rules find their robot through the goal's psyche and answer with a GoalRequest; an
 * empty one asks for no change.
 */
#include "enemies/robot/zNPCRobotBrain.h"

#include "enemies/robot/zNPCTypeRobot.h"
#include "npc/brain/xBehaveMgr.h"
#include "npc/brain/xPsyche.h"
#include "world/flow/zGlobals.h"

namespace {

constexpr float calmSeconds = 10.0f;
/// The robot must be this far inside its arena, and the player this far.
constexpr float robotMargin = 0.75f;
constexpr float playerMargin = 0.5f;
/// A lobber's reach is its attack radius, but at least this share of its arena's.
constexpr float lobberReachOfArena = 1.5f;
constexpr float lobberNoticeShare = 0.8f;
// Measured upwards from the arena's position; a player below it is not ruled out by height.
constexpr float lobberMostHeight = 8.0f;

// The cast is unchecked, so these rules may only be hung on goals whose psyche belongs to a
// zNPCRobot.
zNPCRobot& robotOf(const xGoal* goal) {
    return *static_cast<zNPCRobot*>(goal->GetPsyche()->GetClient());
}

/// What every detection rule asks first.
bool mayNotice(zNPCRobot& robot) {
    // The order counts: Refresh must succeed before the arena is asked about the robot, and the
    // callers use the arena only after this has returned true.
    return globals.player.health >= 1 && robot.SomethingWonderful().none() &&
           robot.npcset.allowDetect && robot.arena.Refresh(robot) &&
           robot.arena.IncludesNPC(robot, robotMargin);
}

}  // namespace

float robotLobberReach(const zNPCRobot& robot) {
    // With an attack radius of 5 and an arena radius of 4 the reach is max(5, 1.5 * 4) = 6.
    return std::max(robot.cfg_npc->AttackRadius, lobberReachOfArena * robot.arena.Radius(1.0f));
}

GoalRequest DUMY_grul_returnToIdle(xGoal* goal, void*, float, void*) {
    return goal->GetPsyche()->TimerGet() > calmSeconds ? GoalRequest::set(GoalId::Idle)
                                                       : GoalRequest();
}

GoalRequest ROBO_grul_goAlertMelee(xGoal* goal, void*, float, void*) {
    zNPCRobot& robot = robotOf(goal);
    if (!mayNotice(robot) || !robot.arena.IncludesPlayer(playerMargin)) {
        return {};
    }
    return GoalRequest::set(GoalId::Alert);
}

GoalRequest ROBO_grul_goAlertLobber(xGoal* goal, void*, float, void*) {
    zNPCRobot& robot = robotOf(goal);
    if (!mayNotice(robot)) {
        return {};
    }
    const float reach = robotLobberReach(robot);
    const xVec3 toPlayer = xEntGetPos(&globals.player.ent) - robot.arena.Pos();
    // Both distances start at the arena, not at the robot, so the answer does not change as it
    // wanders. A reach of 10 notices up to 8 units away on the level, compared as squares: 64.
    if (toPlayer.y > lobberMostHeight ||
        toPlayer.horizontal().length2() > SQ(lobberNoticeShare * reach)) {
        return {};
    }
    return GoalRequest::set(GoalId::Alert);
}

void zNPCRobot::SelfSetup() {
    psy_instinct = xBehaveMgr_GetSelf()->Subscribe(this);
    xPsyche* psyche = psy_instinct;
    psyche->BrainBegin();
    // This rule stays only on plain robots: extendBrain replaces it when the kind brings an alert
    // rule.
    psyche->addGoalWith(GoalId::Alert, DUMY_grul_returnToIdle);
    AddBaseline(psyche, {});
    AddStunThrow(psyche);
    AddLassoing(psyche);
    AddDamage(psyche);
    AddSpawning(psyche);
    AddScripting(psyche, {});
    AddMiscTypical(psyche);
    psyche->BrainEnd();
    psyche->SetSafety(GoalId::Idle);
}

void zNPCRobot::AddStunThrow(xPsyche* psyche) {
    psyche->AddGoal(GoalId::EvilGrum);
    psyche->AddGoal(GoalId::Stunned);
    // Robots of 2 or more hit points cannot be picked up and thrown.
    if (cfg_npc->HitPoints < 2) {
        psyche->AddGoal(GoalId::GrumCarry);
        psyche->AddGoal(GoalId::GrumThrow);
    }
}

void zNPCRobot::AddLassoing(xPsyche* psyche) {
    // Read once, while the brain is built: a robot given Rope later still lacks these goals.
    if (!flg_vuln.has(Vulnerable::Rope)) {
        return;
    }
    psyche->AddGoal(GoalId::LassoBase);
    psyche->AddGoal(GoalId::LassoGrab);
    psyche->AddGoal(GoalId::LassoThrow);
}

void zNPCRobot::AddDamage(xPsyche* psyche) {
    psyche->AddGoal(GoalId::Damage);
    psyche->AddGoal(GoalId::Knock);
    psyche->AddGoal(GoalId::Bashed);
}

void zNPCRobot::AddSpawning(xPsyche* psyche) {
    // Reset and DuploOwner fetch this goal and use it without a null test, so a brain must have
    // it.
    psyche->AddGoal(GoalId::Afterlife);
    psyche->AddGoal(GoalId::Respawn);
}

void zNPCRobot::AddMiscTypical(xPsyche* psyche) {
    psyche->AddGoal(GoalId::Notice);
    psyche->AddGoal(GoalId::Taunt);
    psyche->AddGoal(GoalId::NoManLand);
}

// Needs the brain that SelfSetup built: the Alert goal is used below without a null test.
void zNPCRobot::extendBrain(const RobotBrain& brain) {
    xPsyche* psyche = psy_instinct;
    if (brain.detect) {
        for (const GoalId calm :
             {GoalId::Idle, GoalId::Fidget, GoalId::Waiting, GoalId::Patrol, GoalId::Wander}) {
            // A brain need not have all the calm goals; those it lacks are passed over.
            if (xGoal* goal = psyche->getGoal(calm)) {
                goal->SetCallbacks(brain.detect);
            }
        }
    }
    if (brain.alert) {
        psyche->getGoal(GoalId::Alert)->SetCallbacks(nullptr, brain.alert);
    }
    // The brain was closed by SelfSetup, so it is opened again before goals are added, then closed
    // and given its safety goal once more.
    psyche->BrainExtend();
    for (const GoalId goal : brain.goals) {
        psyche->AddGoal(goal);
    }
    psyche->BrainEnd();
    psyche->SetSafety(GoalId::Idle);
}
