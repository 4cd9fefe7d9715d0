#pragma once

/// The villain's fifteen goals, 'NGBK' to 'NGBY'. Each keeps the villain that owns it, which is the
/// user pointer of its `create`.

#include "bosses/base/bossOwnGoal.h"
#include "npc/goals/zNPCGoalCommon.h"
#include "platform/base/vectors.h"

struct zNPCBDorrig;

class zNPCGoalBDorrig : public BossOwnGoal<zNPCBDorrig> {
public:
    using BossOwnGoal::BossOwnGoal;
};

template <class Goal>
using zNPCGoalBDorrigOf = BossOwnGoalOf<Goal, zNPCGoalBDorrig>;

/// On the far ring to one side of the player while the robot attacks. The safety goal.
class zNPCGoalBDorrigIdle : public zNPCGoalBDorrigOf<zNPCGoalBDorrigIdle> {
public:
    using BossOwnGoalOf::BossOwnGoalOf;
    GoalStep Enter(float dt, void* ctxt) override;
    GoalStep Exit(float dt, void* ctxt) override;
    GoalRequest Process(float dt, void* ctxt) override;

private:
    /// Moves it to its side position `always`, or once it is due to move.
    void pickSide(bool always);
};

/// On the close ring, following the player, while the robot is dizzy.
class zNPCGoalBDorrigAttack : public zNPCGoalBDorrigOf<zNPCGoalBDorrigAttack> {
public:
    using BossOwnGoalOf::BossOwnGoalOf;
    GoalStep Enter(float dt, void* ctxt) override;
    GoalRequest Process(float dt, void* ctxt) override;
};

/// Hidden while the territory's cronies fight.
class zNPCGoalBDorrigAmbush : public zNPCGoalBDorrigOf<zNPCGoalBDorrigAmbush> {
public:
    using BossOwnGoalOf::BossOwnGoalOf;
    GoalStep Enter(float dt, void* ctxt) override;
    GoalRequest Process(float dt, void* ctxt) override;
};

/// Shows itself where the camera looks.
class zNPCGoalBDorrigFlank : public zNPCGoalBDorrigOf<zNPCGoalBDorrigFlank> {
public:
    using BossOwnGoalOf::BossOwnGoalOf;
    GoalStep Enter(float dt, void* ctxt) override;
    GoalStep Exit(float dt, void* ctxt) override;
    GoalRequest Process(float dt, void* ctxt) override;
};

/// Dodges along the ring between beams.
class zNPCGoalBDorrigEvade : public zNPCGoalBDorrigOf<zNPCGoalBDorrigEvade> {
public:
    using BossOwnGoalOf::BossOwnGoalOf;
    GoalStep Enter(float dt, void* ctxt) override;
    GoalStep Exit(float dt, void* ctxt) override;
    GoalRequest Process(float dt, void* ctxt) override;

    float next_move = 0.0f;  ///< The goal time of the next reposition.

private:
    void drawNextMove();
};

/// Circles the player on the arena floor, low down, and fires.
class zNPCGoalBDorrigHunt : public zNPCGoalBDorrigOf<zNPCGoalBDorrigHunt> {
public:
    using BossOwnGoalOf::BossOwnGoalOf;
    GoalStep Enter(float dt, void* ctxt) override;
    GoalStep Exit(float dt, void* ctxt) override;
    GoalRequest Process(float dt, void* ctxt) override;

    xVec3 last_player_pos = {};  ///< Kept from one hunt to the next.
};

/// Plays its animation and stays. Nothing sets the goals of this kind.
class zNPCGoalBDorrigPose : public zNPCGoalBDorrig {
public:
    using zNPCGoalBDorrig::zNPCGoalBDorrig;
};

class zNPCGoalBDorrigTaunt : public BossOwnGoalOf<zNPCGoalBDorrigTaunt, zNPCGoalBDorrigPose> {
public:
    using BossOwnGoalOf::BossOwnGoalOf;
};

class zNPCGoalBDorrigMove : public BossOwnGoalOf<zNPCGoalBDorrigMove, zNPCGoalBDorrigPose> {
public:
    using BossOwnGoalOf::BossOwnGoalOf;
};

/// Hit beside the robot: stunned, and then it gives the robot back its turn.
class zNPCGoalBDorrigStun : public zNPCGoalBDorrigOf<zNPCGoalBDorrigStun> {
public:
    using BossOwnGoalOf::BossOwnGoalOf;
    GoalStep Enter(float dt, void* ctxt) override;
    GoalStep Exit(float dt, void* ctxt) override;
    GoalRequest Process(float dt, void* ctxt) override;
};

/// Hit in a territory: it falls away, out of sight, and waits in ambush.
class zNPCGoalBDorrigFall : public zNPCGoalBDorrigOf<zNPCGoalBDorrigFall> {
public:
    using BossOwnGoalOf::BossOwnGoalOf;
    GoalStep Enter(float dt, void* ctxt) override;
    GoalStep Exit(float dt, void* ctxt) override;
    GoalRequest Process(float dt, void* ctxt) override;
};

/// As the stun, back to its idle. Nothing sets it.
class zNPCGoalBDorrigDizzy : public zNPCGoalBDorrigOf<zNPCGoalBDorrigDizzy> {
public:
    using BossOwnGoalOf::BossOwnGoalOf;
    GoalStep Enter(float dt, void* ctxt) override;
    GoalStep Exit(float dt, void* ctxt) override;
    GoalRequest Process(float dt, void* ctxt) override;
};

/// Warms the gun up, fires a stream of bolts at the player, and cools down.
class zNPCGoalBDorrigBeam : public zNPCGoalBDorrigOf<zNPCGoalBDorrigBeam> {
public:
    enum class Phase : s32 { WarmUp, Fire, CoolDown, Done };

    using BossOwnGoalOf::BossOwnGoalOf;
    GoalStep Enter(float dt, void* ctxt) override;
    GoalStep Exit(float dt, void* ctxt) override;
    GoalRequest Process(float dt, void* ctxt) override;

    float bolt_credit = 0.0f;  ///< Bolts owed; the fraction waits for the next step.
    Phase phase = Phase::WarmUp;

private:
    void fire(float dt);
};

class zNPCGoalBDorrigWall : public BossOwnGoalOf<zNPCGoalBDorrigWall, zNPCGoalBDorrigPose> {
public:
    using BossOwnGoalOf::BossOwnGoalOf;
};

class zNPCGoalBDorrigMissle : public BossOwnGoalOf<zNPCGoalBDorrigMissle, zNPCGoalBDorrigPose> {
public:
    using BossOwnGoalOf::BossOwnGoalOf;
};

class zNPCGoalBDorrigBomb : public BossOwnGoalOf<zNPCGoalBDorrigBomb, zNPCGoalBDorrigPose> {
public:
    using BossOwnGoalOf::BossOwnGoalOf;
};
