#pragma once

#include "npc/goals/zNPCGoalCommon.h"
#include "platform/base/vectors.h"

#include <array>

/// The share of its top speed at which an NPC goes about its own business.
inline constexpr float strollingThrottle = 0.75f;

/// Takes the NPC from move point to move point: along their spline if they have one, else on a
/// curve that rounds the corners, else straight. It rests at points with a delay, wanders at those
/// that also have a zone, and goes back to idle where the path ends.
class zNPCGoalPatrol : public zNPCGoalCommon {
public:
    explicit zNPCGoalPatrol(GoalId id);

    GoalStep Enter(float dt, void* ctxt) override;
    GoalStep Exit(float dt, void* ctxt) override;
    GoalStep Resume(float dt, void* ctxt) override;
    GoalRequest Process(float dt, void* ctxt) override;

private:
    enum class Flag : u32 {
        Arrived = 0x1,  ///< And has not yet chosen what to do next.
        Waiting = 0x2,
        Wandering = 0x4,
        Smoothing = 0x8,
        CurveDue = 0x10,
    };

    void DoOnArriveStuff();
    void Chk_AutoSmooth();
    GoalRequest PickTransition();
    void waitAtPoint(float dt);
    void returnFromWander();

    void MoveNormal(float dt);
    void MoveSpline(float dt);
    void MoveAutoSmooth(float dt);
    void stepOntoDestination();
    void layOutCurve();

    Flags<Flag> flg_patrol;
    float tmr_wait = 0.0f;
    std::array<xVec3, 4> pos_smooth;
    int idx_smooth = 0;  ///< The one that it is steering for.
};
