#pragma once

/// The Zez-Ira: it keeps to its yard, turns to face the player and lobs three blobs of tar a
/// volley, one to each side of where he will be and one at it. Spins and blasts wound it while it
/// has hit points to spare.

#include "enemies/robot/zNPCRobotAlert.h"
#include "enemies/robot/zNPCTypeRobot.h"
#include "npc/goals/zNPCGoalAnim.h"

struct zNPCZivZiv : zNPCRobot {
    using zNPCRobot::zNPCRobot;

    void Init(xEntAsset* entAsset) override;
    void ParseINI() override;
    void SelfSetup() override;
    u32 AnimPick(GoalId goal, GoalSpot spot, xGoal* which) override;

    /// Whether a hit of this message leaves it wounded rather than beaten.
    bool wouldBeWounded(const NPCMsg& msg) const;
};

/// Faces the player from within its yard and fires a volley whenever it may.
class zNPCGoalAlertZivZiv : public zNPCGoalCommon {
public:
    enum Stage : s32 { Settle = 1, GetBack = 2, Shoot = 3 };

    s32 stage = Settle;
    s32 cnt_volley = 0;     ///< 0 until the first check that it could shoot.
    float tmr_shot = 0.0f;  ///< Seconds until the next volley may leave.

    explicit zNPCGoalAlertZivZiv(GoalId id);

    GoalStep Enter(float dt, void* ctxt) override;
    GoalStep Resume(float dt, void* ctxt) override;
    GoalRequest Process(float dt, void* ctxt) override;
    bool NPCMessage(NPCMsg* msg) override;

    /// The volley, when it is due and the player is before it.
    GoalRequest HoppyUpdate(float dt);
    void GetInArena(float dt);

private:
    StageCue cue;
};

/// One volley: a blob at each of the clip's attack windows.
class zNPCGoalAttackZivZiv : public zNPCGoalPushAnim {
public:
    enum class Aim : u32 { Taken = 0x1 };

    Flags<Aim> flg_aim;
    s32 cnt_blob = 1;  ///< The attack window to shoot at next, counting from 1.
    xVec3 pos_aim;

    explicit zNPCGoalAttackZivZiv(GoalId id);

    GoalStep Enter(float dt, void* ctxt) override;
    GoalRequest Process(float dt, void* ctxt) override;
    bool NPCMessage(NPCMsg* msg) override;

    /// Where the player will be when a blob gets there, once a volley.
    void CacheAimPoint();
    /// Whether a blob left.
    bool ShootBlob(float dt, int window);
};
