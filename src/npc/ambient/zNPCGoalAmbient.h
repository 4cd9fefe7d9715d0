#pragma once

/// The jellyfish's own goals: the zap, the bump that follows a blow, and the birth of one that a
/// boss spawns.

#include "npc/goals/zNPCGoalAnim.h"
#include "platform/base/vectors.h"

struct zLightning;
struct zNPCJelly;

/// Charges for half a second with bolts crawling over the bell, then lets them strike the player.
class zNPCGoalJellyAttack : public zNPCGoalPushAnim {
public:
    static constexpr int boltCount = 3;

    u32 flg_zap = 0;
    zLightning* zap[boltCount] = {};  ///< Null where one could not be made.

    explicit zNPCGoalJellyAttack(GoalId id);

    GoalStep Enter(float dt, void* ctxt) override;
    GoalStep Exit(float dt, void* ctxt) override;
    GoalRequest Process(float dt, void* ctxt) override;

    void ZapperStart();
    void ZapperStop();
    void ZapperUpdate();
};

/// Glides away from the blow, fast at first and then settling, and takes a hit point. The last one
/// fades the jellyfish out with the animation.
class zNPCGoalJellyBumped : public zNPCGoalPushAnim {
public:
    static constexpr u32 noStreakHandle = 0xDEAD;

    xVec3 pos_hitFrom;  ///< Fled from instead of the player, when given.
    xVec3 pos_start;
    xVec3 pos_end;
    u32 sid_streak = noStreakHandle;

    explicit zNPCGoalJellyBumped(GoalId id);

    GoalStep Enter(float dt, void* ctxt) override;
    GoalStep Exit(float dt, void* ctxt) override;
    GoalRequest Process(float dt, void* ctxt) override;

    /// Away from the blow, along the ground.
    void ExtractAimDir(xVec3& out);
    /// As far along `direction` as the way is clear, at most 4. Returns the distance.
    float CalcEndPoint(xVec3& out, const xVec3& direction);
    void MoveSwoosh(float dt);
    void PlayWithAnimSpd();
    void StreakPrep();
    void StreakDone();
    void StreakUpdate();
};

/// Sinks from where it was born to the first point of its path.
class zNPCGoalJellyBirth : public zNPCGoalCommon {
public:
    xVec3 pos_birth;
    float tmr_birth = 0.0f;  ///< Counts down, and ends nothing.

    explicit zNPCGoalJellyBirth(GoalId id);

    GoalStep Enter(float dt, void* ctxt) override;
    GoalRequest Process(float dt, void* ctxt) override;

    void BirthInfoSet(const xVec3& pos, float time);
};

/// The jellyfish's goals, 'NGJ0' to 'NGJ2'; null for any other code, or when there is no memory.
xFactoryInst* GOALCreate_Ambient(u32 type, VrzMemGrow* grow, void* user);
