#pragma once

/// The goals in which an NPC stays where it is. Those that take it somewhere are in
/// zNPCGoalPatrol.h and zNPCGoalWander.h.

#include "npc/goals/zNPCGoalAnim.h"

enum class MoreFlag : u8;

enum class FidgetFlag : u32 { NeverFidgets = 0x1 };

/// Draws the time until the NPC's next fidget.
void restartFidgetTimer(zNPCCommon& npc);
/// Whether the NPC has come to a move point with a zone, and is allowed to wander in it.
bool mayWanderHere(const zNPCCommon& npc);

/// Stands at the bottom of most stacks, and pushes patrols, fidgets and wanderings.
class zNPCGoalIdle : public zNPCGoalCommon {
public:
    Flags<FidgetFlag> flg_idle;

    explicit zNPCGoalIdle(GoalId id);

    GoalStep Enter(float dt, void* ctxt) override;
    GoalStep Exit(float dt, void* ctxt) override;
    GoalStep Suspend(float dt, void* ctxt) override;
    GoalStep Resume(float dt, void* ctxt) override;
    GoalRequest Process(float dt, void* ctxt) override;
    bool NPCMessage(NPCMsg* msg) override;

private:
    void settle();
    GoalRequest somethingToDo() const;

    /// The idle animation waits until it is clear that the NPC will not walk straight on.
    bool startAnimPending = false;
};

class zNPCGoalFidget : public zNPCGoalPushAnim {
public:
    using zNPCGoalPushAnim::zNPCGoalPushAnim;

    GoalStep Enter(float dt, void* ctxt) override;
    GoalStep Exit(float dt, void* ctxt) override;
};

/// Holds the NPC until something else replaces it, fidgeting while its time lasts. It keeps a loop
/// count but does not play the loop, and on its next entry it goes on with the time left over.
class zNPCGoalWaiting : public zNPCGoalLoopAnim {
public:
    Flags<FidgetFlag> flg_waiting;
    float tmr_wait = 0.0f;

    explicit zNPCGoalWaiting(GoalId id);

    GoalStep Enter(float dt, void* ctxt) override;
    GoalStep Exit(float dt, void* ctxt) override;
    GoalStep Resume(float dt, void* ctxt) override;
    GoalRequest Process(float dt, void* ctxt) override;
};

enum class DeathManner : u32 {
    Bang = 0x0,
    Quiet = 0x1,  ///< Without the Death event.
    Whimper = 0x2,
};

/// Unseen, untouchable and not posed.
class zNPCGoalDead : public zNPCGoalCommon {
public:
    /// Chosen before each entry. A derived goal reads it before it calls this one's `Enter`.
    DeathManner flg_dead = DeathManner::Bang;

    explicit zNPCGoalDead(GoalId id);

    void DieQuietly() { flg_dead = DeathManner::Quiet; }
    void DieWithAWhimper() { flg_dead = DeathManner::Whimper; }
    void DieWithABang() { flg_dead = DeathManner::Bang; }

    GoalStep Enter(float dt, void* ctxt) override;
    GoalStep Exit(float dt, void* ctxt) override;

private:
    Flags<MoreFlag> flg_entSaved;
};

/// Switched off by the level, until NPC Set Active On.
class zNPCGoalLimbo : public zNPCGoalDead {
public:
    using zNPCGoalDead::zNPCGoalDead;

    GoalStep Enter(float dt, void* ctxt) override;
    bool NPCMessage(NPCMsg* msg) override;
};

/// Does nothing at all.
class zNPCGoalNoManLand : public zNPCGoalCommon {
public:
    using zNPCGoalCommon::zNPCGoalCommon;
};

/// The standard goals, 'NGN0' to 'NGN7', and the developers' aids 'NGX0' to 'NGX2'; null for any
/// other code, or when there is no memory. The user pointer is not used.
xFactoryInst* GOALCreate_Standard(u32 type, VrzMemGrow* grow, void* user);
