#pragma once

/// The conveyor boss's ten goals. Each counts its own time ("zoru", seconds since it was entered or
/// its stage restarted); what comes next is decided by the rule callback that the boss installs
/// (`idleCB` and the others), which `xGoal::Process` calls at the end of each step.

#include "npc/goals/zNPCGoalCommon.h"
#include "platform/base/vectors.h"

/// The goals in which it stands where it is and turns to face the player.
class zNPCGoalBossGrumFacing : public zNPCGoalCommon {
public:
    float timer = 0.0f;

    using zNPCGoalCommon::zNPCGoalCommon;

    GoalRequest Process(float dt, void* ctxt) override;
};

class zNPCGoalBossGrumIdle : public zNPCGoalBossGrumFacing {
public:
    using zNPCGoalBossGrumFacing::zNPCGoalBossGrumFacing;

    GoalStep Enter(float dt, void* ctxt) override;
};

class zNPCGoalBossGrumTaunt : public zNPCGoalBossGrumFacing {
public:
    using zNPCGoalBossGrumFacing::zNPCGoalBossGrumFacing;

    GoalStep Enter(float dt, void* ctxt) override;
};

/// A point lost: the player passes through the bounds while it lasts.
class zNPCGoalBossGrumHit : public zNPCGoalBossGrumFacing {
public:
    using zNPCGoalBossGrumFacing::zNPCGoalBossGrumFacing;

    GoalStep Enter(float dt, void* ctxt) override;
    GoalStep Exit(float dt, void* ctxt) override;
};

/// One glob, aimed where the player will be when it lands.
class zNPCGoalBossGrumSpit : public zNPCGoalCommon {
public:
    enum class Stage : s32 { Lick, Spit, Spit2 };

    float timer = 0.0f;
    Stage stage = Stage::Lick;
    float spitTimer = 0.0f;

    using zNPCGoalCommon::zNPCGoalCommon;

    GoalStep Enter(float dt, void* ctxt) override;
    GoalRequest Process(float dt, void* ctxt) override;
};

/// Registered, but no round asks for it.
class zNPCGoalBossGrumRun : public zNPCGoalCommon {
public:
    float timer = 0.0f;
    u32 runSound = 0;

    using zNPCGoalCommon::zNPCGoalCommon;

    GoalStep Enter(float dt, void* ctxt) override;
    GoalStep Exit(float dt, void* ctxt) override;
    GoalRequest Process(float dt, void* ctxt) override;
};

/// A fan of globs from the smacking hand.
class zNPCGoalBossGrumSmack : public zNPCGoalCommon {
public:
    float timer = 0.0f;
    float sprayOwed = 0.0f;

    using zNPCGoalCommon::zNPCGoalCommon;

    GoalStep Enter(float dt, void* ctxt) override;
    GoalRequest Process(float dt, void* ctxt) override;
};

/// The freeze breath of the last round.
class zNPCGoalBossGrumFreeze : public zNPCGoalCommon {
public:
    float timer = 0.0f;

    using zNPCGoalCommon::zNPCGoalCommon;

    GoalStep Enter(float dt, void* ctxt) override;
    GoalRequest Process(float dt, void* ctxt) override;
};

/// Calls a robot chuck into the arena. Registered, but no round asks for it.
class zNPCGoalBossGrumSpawn : public zNPCGoalCommon {
public:
    enum class Stage : u32 { Waiting = 1, Looped = 2, Spawned = 3 };

    float timer = 0.0f;
    Stage stage = Stage::Waiting;

    using zNPCGoalCommon::zNPCGoalCommon;

    GoalStep Enter(float dt, void* ctxt) override;
    GoalRequest Process(float dt, void* ctxt) override;
};

/// Across the floor, spraying globs, until it stops dizzy and sits.
class zNPCGoalBossGrumSpin : public zNPCGoalCommon {
public:
    enum class Stage : u32 { Begin, Spinning, Stop, Dizzy, Fall, Sit, GetUp };

    float timer = 0.0f;
    Stage stage = Stage::Begin;
    xVec3 spinVel;
    xVec3 circlePoints[4];
    s32 nextCirclePoint = 0;
    u32 spinSound = 0;
    u32 spurtSound = 0;

    using zNPCGoalCommon::zNPCGoalCommon;

    GoalStep Enter(float dt, void* ctxt) override;
    GoalStep Exit(float dt, void* ctxt) override;
    GoalRequest Process(float dt, void* ctxt) override;

    void stopLoops();
};

/// To the fudge machine, a pull of the handle, and a vomit of globs.
class zNPCGoalBossGrumFudge : public zNPCGoalCommon {
public:
    enum class Stage : s32 { Turn, Run, Face, Jump, Land, Blow, Done };

    float timer = 0.0f;
    Stage stage = Stage::Turn;
    float playSpeed = 1.0f;
    float sprayOwed = 0.0f;
    u32 vomitSound = 0;

    using zNPCGoalCommon::zNPCGoalCommon;

    GoalStep Enter(float dt, void* ctxt) override;
    GoalRequest Process(float dt, void* ctxt) override;

    void stopVomit();
};

/// The rule callbacks, which the boss installs on its goals.
namespace grumbo {

GoalRequest idleCB(xGoal* goal, void* data, float dt, void* ctxt);
GoalRequest tauntCB(xGoal* goal, void* data, float dt, void* ctxt);
GoalRequest hitCB(xGoal* goal, void* data, float dt, void* ctxt);
GoalRequest spitCB(xGoal* goal, void* data, float dt, void* ctxt);
GoalRequest runCB(xGoal* goal, void* data, float dt, void* ctxt);
GoalRequest smackCB(xGoal* goal, void* data, float dt, void* ctxt);
GoalRequest freezeCB(xGoal* goal, void* data, float dt, void* ctxt);
GoalRequest spawnCB(xGoal* goal, void* data, float dt, void* ctxt);
GoalRequest spinCB(xGoal* goal, void* data, float dt, void* ctxt);
GoalRequest fudgeCB(xGoal* goal, void* data, float dt, void* ctxt);

}  // namespace grumbo
