#pragma once

/// The Zudiduz: it floats between the corners of its arena facing the player and, every two and a
/// half seconds or so, stops to spit a storm cloud that works over the arena.

#include "enemies/robot/zNPCRobotAlert.h"
#include "enemies/robot/zNPCTypeRobot.h"
#include "npc/goals/zNPCGoalAnim.h"

struct zNPCMonsoon : zNPCRobot {
    using zNPCRobot::zNPCRobot;

    void Init(xEntAsset* entAsset) override;
    void Process(xScene* scene, float dt) override;
    void ParseINI() override;
    void SelfSetup() override;
    u32 AnimPick(GoalId goal, GoalSpot spot, xGoal* which) override;

    /// The weather of an alert Zudiduz. Its storm is the cloud that it spits, so there is none.
    void FoulWeather() {}
};

/// Dances from corner to corner, and spits whenever it may.
class zNPCGoalAlertMonsoon : public zNPCGoalCommon {
public:
    enum Stage : s32 { Start, Noticed, GetBack, Dance, Spit };

    s32 stage = Start;
    float tmr_spit = 0.0f;  ///< Seconds until it may spit again.
    xVec3 pos_corner;

    explicit zNPCGoalAlertMonsoon(GoalId id);

    GoalStep Enter(float dt, void* ctxt) override;
    GoalStep Resume(float dt, void* ctxt) override;
    GoalRequest Process(float dt, void* ctxt) override;

    void MoveCorner(float dt);

private:
    StageCue cue;
};

/// One spit: a cloud at the attack window of its clip.
class zNPCGoalAttackMonsoon : public zNPCGoalPushAnim {
public:
    s32 cnt_cloud = 0;  ///< Clouds spat in this attack.

    explicit zNPCGoalAttackMonsoon(GoalId id);

    GoalStep Enter(float dt, void* ctxt) override;
    GoalRequest Process(float dt, void* ctxt) override;

    /// 1 when a cloud left, else 0.
    int SpitCloud();
};
