#pragma once

/// Goals for looking at a model. They take all mail, and only the developers' messages end them.

#include "npc/goals/zNPCGoalAnim.h"

struct xAnimState;

class zNPCGoalDEV : public zNPCGoalCommon {
public:
    explicit zNPCGoalDEV(GoalId id) : zNPCGoalCommon(id) { noAutoAnims(); }

protected:
    void poseForCamera(float dt) const;
};

/// Plays every state of the table in turn.
class zNPCGoalDEVAnimCycle : public zNPCGoalDEV {
public:
    using zNPCGoalDEV::zNPCGoalDEV;

    GoalStep Enter(float dt, void* ctxt) override;
    GoalRequest Process(float dt, void* ctxt) override;
    bool NPCMessage(NPCMsg* msg) override;

private:
    /// The first state follows the last, and none. Null without a table.
    const xAnimState* ASTGetNext(const xAnimState* state) const;
    void playStateAfter(const xAnimState* state);
};

/// Repeats the state that is playing, on a turntable.
class zNPCGoalDEVAnimSpin : public zNPCGoalDEV {
public:
    using zNPCGoalDEV::zNPCGoalDEV;

    GoalStep Enter(float dt, void* ctxt) override;
    GoalStep Exit(float dt, void* ctxt) override;
    GoalRequest Process(float dt, void* ctxt) override;
    bool NPCMessage(NPCMsg* msg) override;

private:
    void ASTMolestAnim(u32 stateID);
    void ASTUnmolestAnim() { repeating.end(); }

    RepeatingState repeating;
};

/// Stands and faces +Z.
class zNPCGoalDEVHero : public zNPCGoalDEV {
public:
    using zNPCGoalDEV::zNPCGoalDEV;

    GoalRequest Process(float dt, void* ctxt) override;
    bool NPCMessage(NPCMsg* msg) override;
};
