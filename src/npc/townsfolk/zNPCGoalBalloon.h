#pragma once

/// The balloon kid's bad day: he rides his balloon, falls off it, and weeps.

#include "npc/goals/zNPCGoalCommon.h"

/// Lies under the ride, and keeps the kid from being hurt or sent elsewhere meanwhile.
class zNPCGoalBalloon : public zNPCGoalCommon {
public:
    explicit zNPCGoalBalloon(GoalId id);

    GoalRequest Process(float dt, void* ctxt) override;
    bool NPCMessage(NPCMsg* msg) override;
};

class zNPCGoalBoyRide : public zNPCGoalCommon {
public:
    explicit zNPCGoalBoyRide(GoalId id);

    GoalStep Enter(float dt, void* ctxt) override;
    GoalStep Exit(float dt, void* ctxt) override;
    GoalRequest Process(float dt, void* ctxt) override;
    bool NPCMessage(NPCMsg* msg) override;
};

class zNPCGoalBoyFall : public zNPCGoalCommon {
public:
    enum class Landing { NotYet, OnGround, InGoo };

    Landing flg_landed = Landing::NotYet;

    explicit zNPCGoalBoyFall(GoalId id);

    GoalStep Enter(float dt, void* ctxt) override;
    GoalRequest Process(float dt, void* ctxt) override;
    bool CollReview(void* data) override;
};

/// Lasts for minutes. A blow sets him spinning.
class zNPCGoalBoyWeep : public zNPCGoalCommon {
public:
    explicit zNPCGoalBoyWeep(GoalId id);

    GoalStep Enter(float dt, void* ctxt) override;
    GoalRequest Process(float dt, void* ctxt) override;
    bool NPCMessage(NPCMsg* msg) override;

private:
    float tmr_weep = 0.0f;
    float spd_spin = 0.0f;
};

/// Nothing but an animation.
class zNPCGoalBoySwim : public zNPCGoalCommon {
public:
    explicit zNPCGoalBoySwim(GoalId id);
};
