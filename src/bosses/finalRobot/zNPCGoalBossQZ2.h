#pragma once

/// The final robot's ten goals, 'NGBA' to 'NGBJ'. Each keeps the robot that owns it, which is the
/// user pointer of its `create`, and asks it for the next goal by its round.

#include "bosses/base/bossOwnGoal.h"
#include "npc/goals/zNPCGoalCommon.h"

struct zNPCB_QZ2;

class zNPCGoalBossQZ2 : public BossOwnGoal<zNPCB_QZ2> {
public:
    using BossOwnGoal::BossOwnGoal;

protected:
    /// Whether the animation that plays now is over by the end of this step.
    bool animDone(float dt) const;
    /// The player stands on a platform that lies in front of the robot.
    bool can_start() const;
};

template <class Goal>
using zNPCGoalBossQZ2Of = BossOwnGoalOf<Goal, zNPCGoalBossQZ2>;

/// Control is off while the presenter says his first line.
class zNPCGoalBossQZ2Intro : public zNPCGoalBossQZ2Of<zNPCGoalBossQZ2Intro> {
public:
    using BossOwnGoalOf::BossOwnGoalOf;
    GoalStep Enter(float dt, void* ctxt) override;
    GoalStep Exit(float dt, void* ctxt) override;
    GoalRequest Process(float dt, void* ctxt) override;
};

/// Waits out the delay of the row's last entry, once back in Idle01.
class zNPCGoalBossQZ2Idle : public zNPCGoalBossQZ2Of<zNPCGoalBossQZ2Idle> {
public:
    using BossOwnGoalOf::BossOwnGoalOf;
    GoalStep Enter(float dt, void* ctxt) override;
    GoalRequest Process(float dt, void* ctxt) override;

    bool wait_idle = false;
};

class zNPCGoalBossQZ2Taunt : public zNPCGoalBossQZ2Of<zNPCGoalBossQZ2Taunt> {
public:
    using BossOwnGoalOf::BossOwnGoalOf;
    GoalStep Enter(float dt, void* ctxt) override;
    GoalRequest Process(float dt, void* ctxt) override;
};

/// Waits, safe, for the villain to be done.
class zNPCGoalBossQZ2Dizzy : public zNPCGoalBossQZ2Of<zNPCGoalBossQZ2Dizzy> {
public:
    using BossOwnGoalOf::BossOwnGoalOf;
    GoalStep Enter(float dt, void* ctxt) override;
    GoalStep Exit(float dt, void* ctxt) override;
    GoalRequest Process(float dt, void* ctxt) override;

    bool dizzy = false;  ///< Cleared on entry; nothing sets it.
};

/// A node was lost.
class zNPCGoalBossQZ2Hit : public zNPCGoalBossQZ2Of<zNPCGoalBossQZ2Hit> {
public:
    using BossOwnGoalOf::BossOwnGoalOf;
    GoalStep Enter(float dt, void* ctxt) override;
    GoalStep Exit(float dt, void* ctxt) override;
    GoalRequest Process(float dt, void* ctxt) override;
};

/// The player is on the arena floor: the robot rises and sends the villain after him.
class zNPCGoalBossQZ2Hunt : public zNPCGoalBossQZ2Of<zNPCGoalBossQZ2Hunt> {
public:
    using BossOwnGoalOf::BossOwnGoalOf;
    GoalStep Enter(float dt, void* ctxt) override;
    GoalStep Exit(float dt, void* ctxt) override;
    GoalRequest Process(float dt, void* ctxt) override;

    bool sicced = false;
};

/// A hand sweeps onto the platforms and rests there.
class zNPCGoalBossQZ2Swipe : public zNPCGoalBossQZ2Of<zNPCGoalBossQZ2Swipe> {
public:
    using BossOwnGoalOf::BossOwnGoalOf;
    GoalStep Enter(float dt, void* ctxt) override;
    GoalStep Exit(float dt, void* ctxt) override;
    GoalRequest Process(float dt, void* ctxt) override;

    bool started = false, holding = false, vuln_said = false;
    u32 begin = 0, loop = 0, end = 0;
};

/// A hand strikes the platform in front; a chop that follows a chop skips the wind-up.
class zNPCGoalBossQZ2Chop : public zNPCGoalBossQZ2Of<zNPCGoalBossQZ2Chop> {
public:
    using BossOwnGoalOf::BossOwnGoalOf;
    GoalStep Enter(float dt, void* ctxt) override;
    GoalStep Exit(float dt, void* ctxt) override;
    GoalRequest Process(float dt, void* ctxt) override;

    bool started = false, quick = false;
    u32 begin = 0, loop = 0, end = 0;
};

/// Three slugs at the player's platform and its two neighbours.
class zNPCGoalBossQZ2Karate : public zNPCGoalBossQZ2Of<zNPCGoalBossQZ2Karate> {
public:
    using BossOwnGoalOf::BossOwnGoalOf;
    GoalStep Enter(float dt, void* ctxt) override;
    GoalStep Exit(float dt, void* ctxt) override;
    GoalRequest Process(float dt, void* ctxt) override;

    bool emitted[3] = {};
    bool started = false;
};

/// The last node is gone; it stays here.
class zNPCGoalBossQZ2Death : public zNPCGoalBossQZ2Of<zNPCGoalBossQZ2Death> {
public:
    using BossOwnGoalOf::BossOwnGoalOf;
    GoalStep Enter(float dt, void* ctxt) override;
};

/// Karate's platforms: the player's and its two neighbours, round the ring.
int ringNeighbour(int platform, int step);
