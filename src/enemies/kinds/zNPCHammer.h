#pragma once

/// The Hammer: it chases the player, leading him, and brings its hammer down. The blow hurts on
/// contact, and where the head meets the ground a shockwave hurts a player nearby, shakes the
/// controller and stops nearby small robots from falling for a frame.

#include "enemies/robot/zNPCRobotAlert.h"
#include "enemies/robot/zNPCTypeRobot.h"
#include "npc/goals/zNPCGoalAnim.h"

#include <array>

struct zNPCHammer : zNPCRobot {
    /// The head of the hammer, which must reach the floor between 1.15 and 1.8 s of "Attack01".
    static constexpr int hammerBone = 24;

    using zNPCRobot::zNPCRobot;

    void ParseINI() override;
    void SelfSetup() override;
    u32 AnimPick(GoalId goal, GoalSpot spot, xGoal* which) override;

    /// The head in the world; the robot's own place for a model without the bone.
    xVec3 hammerHead() const;
};

/// Chases the player, swings when he is where the blow will land, and backs off after.
class zNPCGoalAlertHammer : public zNPCGoalCommon {
public:
    enum Stage : s32 { Start, Restart, Chase, Swing, BackOff };

    s32 stage = Start;
    float tmr_evade = 0.0f;  ///< Seconds of backing off left.

    explicit zNPCGoalAlertHammer(GoalId id);

    GoalStep Enter(float dt, void* ctxt) override;
    GoalRequest Process(float dt, void* ctxt) override;

    /// Whether a swing now would land on him.
    bool PlayerInSpot() const;
    void MoveChase(float dt);
    void MoveEvade(float dt);

private:
    StageCue cue;
};

enum class SwingFlag : u32 {
    Landed = 0x1,  ///< The player was hurt by this swing. The two are set together.
    Done = 0x2,
    Shockwave = 0x4,
    Rumbled = 0x8,
};

/// One swing of the hammer, sped up. It hurts at most once, by the blow or by the shockwave.
class zNPCGoalAttackHammer : public zNPCGoalPushAnim {
public:
    Flags<SwingFlag> flg_swing;
    xVec3 pos_hammer;  ///< The head this frame and the last.
    xVec3 pos_hammerOld;
    std::array<u32, 2> id_streak = {HAZ_NOSTREAK, HAZ_NOSTREAK};

    explicit zNPCGoalAttackHammer(GoalId id);

    GoalStep Enter(float dt, void* ctxt) override;
    GoalStep Exit(float dt, void* ctxt) override;
    GoalRequest Process(float dt, void* ctxt) override;

    /// A taunt or a calm that comes before the swing.
    GoalRequest ChkPrelimTran() const;
    void ModifyAnimSpeed() const;
    /// These two return whether they hurt the player.
    bool PlayerTests(const xVec3& head, float dt);
    bool ShockwaveTests(const xVec3& head, float dt);
    /// Stops the small robots nearby from falling.
    void TellBunnies() const;
    void FXStreakPrep();
    void FXStreakDone();
    void FXStreakUpdate(const xVec3& point) const;
};
