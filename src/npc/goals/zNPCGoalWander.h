#pragma once

#include "npc/goals/zNPCGoalStd.h"
#include "platform/base/vectors.h"

/// Roams the zone of the NPC's current move point for as long as the point's delay, or for ever if
/// there is nowhere to go on to.
class zNPCGoalWander : public zNPCGoalCommon {
public:
    Flags<FidgetFlag> flg_wander;

    explicit zNPCGoalWander(GoalId id);

    GoalStep Enter(float dt, void* ctxt) override;
    GoalStep Resume(float dt, void* ctxt) override;
    GoalRequest Process(float dt, void* ctxt) override;

private:
    void CalcNewDir();
    /// Winds `tmr_remain` up again, unless it is time to leave.
    bool staysOn();
    void walk(float dt);

    float tmr_remain = 0.0f;
    float rad_wander = 0.0f;
    xVec3 pos_home;
    float tmr_minWalk = 0.0f;  ///< Until then it holds its course, even outside the zone.
    float tmr_maxWalk = 0.0f;  ///< Then it changes course, even inside.
    xVec3 dir_wander;
};
