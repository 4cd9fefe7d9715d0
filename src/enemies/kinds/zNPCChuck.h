#pragma once

/// The Chuck: a flying robot that hovers facing the player and throws volleys of up to three water
/// bombs. A player who comes near between volleys makes it zoom off to the far side of its arena,
/// from where it throws again at once.

#include "enemies/robot/zNPCRobotAlert.h"
#include "enemies/robot/zNPCTypeRobot.h"
#include "npc/goals/zNPCGoalAnim.h"

struct zNPCChuck : zNPCRobot {
    using zNPCRobot::zNPCRobot;

    void Init(xEntAsset* entAsset) override;
    void Reset() override;
    void ParseINI() override;
    void SelfSetup() override;
    u32 AnimPick(GoalId goal, GoalSpot spot, xGoal* which) override;
};

/// Hovers, throws a volley when it is due, and zooms away from a player who comes near.
class zNPCGoalAlertChuck : public zNPCGoalCommon {
public:
    enum Stage : s32 {
        Start = 0,
        Noticed = 1,
        Hover = 3,
        ZoomAside = 4,
        ZoomAcross = 5,
        Thrown = 6
    };

    s32 stage = Start;
    float tmr_attack = 0.0f;  ///< Seconds to the next volley.
    xVec3 dir_zoom;           ///< Level and of unit length.
    float dst_zoom = 0.0f;    ///< Still to fly.

    explicit zNPCGoalAlertChuck(GoalId id);

    GoalStep Enter(float dt, void* ctxt) override;
    GoalStep Resume(float dt, void* ctxt) override;
    GoalRequest Process(float dt, void* ctxt) override;

    /// Whether the zoom is over.
    bool ZoomMove(float dt);

private:
    /// Sets off on a zoom when it strays from its arena or the player comes near.
    void chooseZoom();

    StageCue cue;
};

/// One volley: a bomb at each attack window of "Attack01", up to three.
class zNPCGoalAttackChuck : public zNPCGoalPushAnim {
public:
    s32 cnt_bomb = 1;  ///< The window of the next bomb, counting from 1.

    explicit zNPCGoalAttackChuck(GoalId id);

    GoalStep Enter(float dt, void* ctxt) override;
    GoalStep Exit(float dt, void* ctxt) override;
    GoalRequest Process(float dt, void* ctxt) override;

    /// Whether a bomb left.
    bool BombzAway();
};
