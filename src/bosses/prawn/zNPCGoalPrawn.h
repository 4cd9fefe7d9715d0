#pragma once

/// The prawn's five goals, 'NGM8' to 'NGM<': idle while the floor shows danger, the beam attack,
/// the bowling phase in which it can be hurt, the damage and the death. Each reaches its prawn as
/// the owner of its psyche.

#include "npc/goals/zNPCGoalCommon.h"

struct zNPCPrawn;

class zNPCGoalPrawn : public zNPCGoalCommon {
public:
    using zNPCGoalCommon::zNPCGoalCommon;

protected:
    zNPCPrawn& prawn() const;
};

/// Faces the player until the round's beam delay has passed.
class zNPCGoalPrawnIdle : public zNPCGoalPrawn {
public:
    using zNPCGoalPrawn::zNPCGoalPrawn;
    GoalStep Enter(float dt, void* ctxt) override;
    GoalStep Exit(float dt, void* ctxt) override;
    GoalRequest Process(float dt, void* ctxt) override;
};

/// Turns to one side of the player, fires, and sweeps the beam across him and back.
class zNPCGoalPrawnBeam : public zNPCGoalPrawn {
public:
    enum class Stage : s32 { Aim, Fire, Hold, Sweep, Stop, Done };

    using zNPCGoalPrawn::zNPCGoalPrawn;
    GoalStep Enter(float dt, void* ctxt) override;
    GoalStep Exit(float dt, void* ctxt) override;
    GoalRequest Process(float dt, void* ctxt) override;

    Stage stage = Stage::Aim;
    s32 sweeps = 0;
    float sweepDir = 1.0f;  ///< +1 or -1.

private:
    Stage updateAim();
    Stage update_fire();
    Stage updateHold();
    Stage updateSweep();
    Stage update_stop(float dt);
    void init_look_dir();
};

/// Marks a lane toward the prawn, then lights it for bowling.
class zNPCGoalPrawnBowl : public zNPCGoalPrawn {
public:
    using zNPCGoalPrawn::zNPCGoalPrawn;
    GoalStep Enter(float dt, void* ctxt) override;
    GoalStep Exit(float dt, void* ctxt) override;
    GoalRequest Process(float dt, void* ctxt) override;

    bool aiming = false;  ///< The lane is marked, not yet lit.
};

class zNPCGoalPrawnDamage : public zNPCGoalPrawn {
public:
    using zNPCGoalPrawn::zNPCGoalPrawn;
    GoalStep Enter(float dt, void* ctxt) override;
    GoalStep Exit(float dt, void* ctxt) override;
    GoalRequest Process(float dt, void* ctxt) override;
};

class zNPCGoalPrawnDeath : public zNPCGoalPrawn {
public:
    using zNPCGoalPrawn::zNPCGoalPrawn;
    GoalStep Enter(float dt, void* ctxt) override;
};
