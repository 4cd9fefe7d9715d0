#pragma once

/// The goals that carry a robot from being hurt to being dead and, for a robot that a spawning
/// machine owns, back to life. Every hit sets the damage goal, which takes all the robot's hit
/// points and chooses how it dies: knocked away, bashed into the screen, or at once.

#include "npc/goals/zNPCGoalStd.h"
#include "npc/hazard/zNPCHazard.h"
#include "platform/base/vectors.h"

struct NPCDamageInfo;
struct zMovePoint;
struct NPCSpawnInfo;
struct NPCStunInfo;
struct zNPCRobot;

/// Dizzy, counting the stun down, with the glyph blinking near the end.
class zNPCGoalStunned : public zNPCGoalCommon {
public:
    explicit zNPCGoalStunned(GoalId id);

    /// Only ever lengthens the stun.
    void InputInfo(const NPCStunInfo& stun);
    GoalStep Enter(float dt, void* ctxt) override;
    GoalRequest Process(float dt, void* ctxt) override;
};

enum class DamageOutcome : u32 { Die = 0x1, Knock = 0x2, Bash = 0x4, DieToo = 0x8 };

class zNPCGoalDamage : public zNPCGoalCommon {
public:
    Flags<DamageOutcome> flg_damage;

    explicit zNPCGoalDamage(GoalId id);

    void InputInfo(const NPCDamageInfo& damage);
    GoalRequest Process(float dt, void* ctxt) override;
    bool NPCMessage(NPCMsg* msg) override;
};

enum class KnockFlag : u32 { Ground = 0x1, Bounced = 0x2, HadGravity = 0x4, Hazard = 0x8 };

/// The robot flies away from the blow until it lands or meets a wall.
class zNPCGoalKnock : public zNPCGoalCommon {
public:
    Flags<KnockFlag> flg_knock;
    xVec3 pos_knockFrom;
    int cnt_ground = 0;  ///< Frames.
    u32 idx_streak = HAZ_NOSTREAK;

    explicit zNPCGoalKnock(GoalId id);

    void InputInfo(const NPCDamageInfo& damage);
    GoalStep Enter(float dt, void* ctxt) override;
    GoalStep Exit(float dt, void* ctxt) override;
    GoalRequest Process(float dt, void* ctxt) override;
    bool CollReview(void* data) override;

    void StreakPrep();
    void StreakUpdate();
    void StreakDone();
};

/// Thrown into the screen, for one loop of its animation.
class zNPCGoalBashed : public zNPCGoalLoopAnim {
public:
    explicit zNPCGoalBashed(GoalId id);

    GoalStep Enter(float dt, void* ctxt) override;
    GoalRequest Process(float dt, void* ctxt) override;
};

enum class WoundFlag : u32 { Ground = 0x1, Bounced = 0x2, Hazard = 0x8 };

/// The hit that a robot of several hit points survives: it reels back, and fights on.
class zNPCGoalWound : public zNPCGoalPushAnim {
public:
    xVec3 dir_wound;
    Flags<WoundFlag> flg_wound;

    explicit zNPCGoalWound(GoalId id);

    GoalStep Enter(float dt, void* ctxt) override;
    GoalRequest Process(float dt, void* ctxt) override;
    bool CollReview(void* data) override;
    bool NPCMessage(NPCMsg* msg) override;
};

/// Dead, hidden at its start position. It takes every message, and only a respawn brings it back.
class zNPCGoalAfterlife : public zNPCGoalDead {
public:
    explicit zNPCGoalAfterlife(GoalId id);

    GoalStep Enter(float dt, void* ctxt) override;
    bool NPCMessage(NPCMsg* msg) override;
    /// The announcement, the reward, the bounty, the flash and the pieces.
    void DieTheGoodDeath();
};

/// Grows the robot back at its spawn point, once the parts from its machine have arrived.
class zNPCGoalRespawn : public zNPCGoalCommon {
public:
    static constexpr float appearSeconds = 0.35f;
    static constexpr int waveCount = 8;

    float tmr_appear = 0.0f;
    float tmr_delay = 0.0f;  ///< Below 0 once the parts have arrived.
    int cnt_waves = 0;
    xVec3 pos_spawn;

    explicit zNPCGoalRespawn(GoalId id);

    void InputInfo(const NPCSpawnInfo& spawn);
    GoalStep Enter(float dt, void* ctxt) override;
    GoalStep Exit(float dt, void* ctxt) override;
    GoalRequest Process(float dt, void* ctxt) override;

    /// The flight time of the parts, or -1 when none fly.
    float LaunchRoboBits();
    void DoAppearFX(float dt);
    /// Resets the robot where it was spawned, at home there.
    void KickFromTheNest();
};

/// The Tubelet's death: it spins down, shrinking, and floats off.
class zNPCGoalDeflate : public zNPCGoalCommon {
public:
    float spd_deflate = 0.0f;
    int cnt_loops = 0;
    float scl_deflate = 1.0f;

    explicit zNPCGoalDeflate(GoalId id);

    GoalStep Enter(float dt, void* ctxt) override;
    GoalStep Exit(float dt, void* ctxt) override;
    GoalRequest Process(float dt, void* ctxt) override;
};

/// What a flying robot met in its last collision pass.
struct ContactReview {
    bool floor = false;
    bool hurting = false;
    bool bounced = false;  ///< Off something that does not hurt, where bounces count.
    xVec3 bounceVelocity;  ///< The velocity of the frame before, bounced.
    xVec3 pushOut;         ///< What all the contacts together push the robot by.
};

/// How a flying robot pushes the NPCs that it hits.
enum class PushAlong { Heading, ToHit };

/// Counts the contacts, and damages the NPCs among them.
ContactReview robotReviewContacts(zNPCRobot& robot, PushAlong push, bool mayBounce);
