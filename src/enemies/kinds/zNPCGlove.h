#pragma once

/// The V-Evuv: it spins up into a whirlwind and charges, again and again, at the spot where the
/// player stood, and goes back to where the charge began. Its whirling hands hurt the player, knock
/// other NPCs about, bat the bowling ball aside, and throw dust and bubbles.

#include "enemies/robot/zNPCRobotAlert.h"
#include "enemies/robot/zNPCTypeRobot.h"
#include "npc/goals/zNPCGoalCommon.h"

struct zNPCGlove : zNPCRobot {
    using zNPCRobot::zNPCRobot;

    void Init(xEntAsset* entAsset) override;
    void ParseINI() override;
    void SelfSetup() override;
    u32 AnimPick(GoalId goal, GoalSpot spot, xGoal* which) override;

    /// Of the hands in `g_idx_handbone`, those that its model has, and where one is in the world.
    int handsOfModel() const;
    xVec3 handWorldPos(int bone, float shrink) const;
};

/// The V-Evuv's hand bones, ended by -1.
extern const int g_idx_handbone[];
/// The ball is looked for only on every second test of the hands, of all V-Evuvs together.
extern int skipballchecks;

/// The whirl, which is the V-Evuv's attack.
class zNPCGoalAlertGlove : public zNPCGoalCommon {
public:
    float tmr_leg = 0.0f;  ///< Seconds left in this charge or return.
    float tmr_spinup = 0.0f;
    xVec3 pos_start;
    xVec3 pos_target;
    xVec3 dir_charge;  ///< On the ground, of unit length.
    float len_charge = 0.0f;
    s32 flg_return = 0;  ///< 1 while it goes back to `pos_start`.
    s32 cnt_fx = 0;      ///< Frames until the next dust and bubbles.

    explicit zNPCGoalAlertGlove(GoalId id);

    GoalStep Enter(float dt, void* ctxt) override;
    GoalStep Exit(float dt, void* ctxt) override;
    GoalStep Suspend(float dt, void* ctxt) override;
    GoalStep Resume(float dt, void* ctxt) override;
    GoalRequest Process(float dt, void* ctxt) override;
    bool CollReview(void* data) override;

    /// A new charge, at where the player stands now.
    void CalcAttackVector();
    /// Whether a hand touched the player.
    bool CheckHandBones();
    void FXTurbulence();
    void FXWhirlwind();

private:
    void spinUp();
    void spinDown();
};
