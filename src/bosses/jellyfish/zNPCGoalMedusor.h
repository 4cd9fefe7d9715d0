#pragma once

/// The jellyfish boss's seven goals, 'NGM1' to 'NGM7'. Each reaches its boss as the owner of its
/// psyche.

#include "npc/goals/zNPCGoalCommon.h"

/// Drifts after the player, keeping its distance, until the next attack is due.
class zNPCGoalQMIdle : public zNPCGoalCommon {
public:
    float timer = 0.0f;  ///< Until the next attack.

    using zNPCGoalCommon::zNPCGoalCommon;
    GoalStep Enter(float dt, void* ctxt) override;
    GoalStep Exit(float dt, void* ctxt) override;
    GoalRequest Process(float dt, void* ctxt) override;
};

/// A fidget before an attack.
class zNPCGoalQMBored : public zNPCGoalCommon {
public:
    using zNPCGoalCommon::zNPCGoalCommon;
    GoalStep Enter(float dt, void* ctxt) override;
    GoalStep Exit(float dt, void* ctxt) override;
    GoalRequest Process(float dt, void* ctxt) override;
};

/// Brings out the children of the new round, a share in each of a few animation cycles.
class zNPCGoalQMSpawnKids : public zNPCGoalCommon {
public:
    float timer = 0.0f;  ///< Into the current cycle.
    s32 cycle = 0;       ///< Cycles begun.
    bool spawnedThisCycle = false;
    bool spewedThisCycle = false;
    s32 total = 0;  ///< Children of the round.
    s32 spawned = 0;

    using zNPCGoalCommon::zNPCGoalCommon;
    GoalStep Enter(float dt, void* ctxt) override;
    GoalStep Exit(float dt, void* ctxt) override;
    GoalRequest Process(float dt, void* ctxt) override;
};

class zNPCGoalQMTaunt : public zNPCGoalCommon {
public:
    using zNPCGoalCommon::zNPCGoalCommon;
    GoalStep Enter(float dt, void* ctxt) override;
    GoalStep Exit(float dt, void* ctxt) override;
    GoalRequest Process(float dt, void* ctxt) override;
};

/// One to three slams, each charged up and released as rings of shock waves.
class zNPCGoalQMShockGround : public zNPCGoalCommon {
public:
    float timer = 0.0f;  ///< Left in the current stage.
    s32 strikes = 0;     ///< Slams completed.

    using zNPCGoalCommon::zNPCGoalCommon;
    GoalStep Enter(float dt, void* ctxt) override;
    GoalStep Exit(float dt, void* ctxt) override;
    GoalRequest Process(float dt, void* ctxt) override;
};

class zNPCGoalQMDamage : public zNPCGoalCommon {
public:
    using zNPCGoalCommon::zNPCGoalCommon;
    GoalStep Enter(float dt, void* ctxt) override;
    GoalStep Exit(float dt, void* ctxt) override;
    GoalRequest Process(float dt, void* ctxt) override;
};

/// Ends the fight and vanishes.
class zNPCGoalQMDeath : public zNPCGoalCommon {
public:
    using zNPCGoalCommon::zNPCGoalCommon;
    GoalStep Enter(float dt, void* ctxt) override;
};
