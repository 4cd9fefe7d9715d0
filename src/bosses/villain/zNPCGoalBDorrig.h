#pragma once

/// The villain's fifteen goals, 'NGBK' to 'NGBY'. Each keeps the villain that owns it, which is the
/// user pointer of its `create`.

#include "npc/goals/zNPCGoalCommon.h"
#include "platform/base/vectors.h"

struct zNPCBDorrig;

class zNPCGoalBDorrig : public zNPCGoalCommon {
public:
    zNPCGoalBDorrig(GoalId id, zNPCBDorrig& owner) : zNPCGoalCommon(id), owner(owner) {}

protected:
    zNPCBDorrig& owner;
};

/// Null without the villain: its goals act on nothing else.
template <class Goal>
xFactoryInst* createDorrigGoal(u32 type, VrzMemGrow* grow, void* user) {
    if (!user) {
        return nullptr;
    }
    return new (type, grow) Goal(GoalId{type}, *static_cast<zNPCBDorrig*>(user));
}

#define DORRIG_GOAL_CREATE(Goal)                                          \
    static xFactoryInst* create(u32 type, VrzMemGrow* grow, void* user) { \
        return createDorrigGoal<Goal>(type, grow, user);                  \
    }

/// On the far ring to one side of the player while the robot attacks. The safety goal.
class zNPCGoalBDorrigIdle : public zNPCGoalBDorrig {
public:
    using zNPCGoalBDorrig::zNPCGoalBDorrig;
    DORRIG_GOAL_CREATE(zNPCGoalBDorrigIdle)
    GoalStep Enter(float dt, void* ctxt) override;
    GoalStep Exit(float dt, void* ctxt) override;
    GoalRequest Process(float dt, void* ctxt) override;

private:
    /// Moves it to its side position `always`, or once it is due to move.
    void pick_side(bool always);
};

/// On the close ring, following the player, while the robot is dizzy.
class zNPCGoalBDorrigAttack : public zNPCGoalBDorrig {
public:
    using zNPCGoalBDorrig::zNPCGoalBDorrig;
    DORRIG_GOAL_CREATE(zNPCGoalBDorrigAttack)
    GoalStep Enter(float dt, void* ctxt) override;
    GoalRequest Process(float dt, void* ctxt) override;
};

/// Hidden while the territory's cronies fight.
class zNPCGoalBDorrigAmbush : public zNPCGoalBDorrig {
public:
    using zNPCGoalBDorrig::zNPCGoalBDorrig;
    DORRIG_GOAL_CREATE(zNPCGoalBDorrigAmbush)
    GoalStep Enter(float dt, void* ctxt) override;
    GoalRequest Process(float dt, void* ctxt) override;
};

/// Shows itself where the camera looks.
class zNPCGoalBDorrigFlank : public zNPCGoalBDorrig {
public:
    using zNPCGoalBDorrig::zNPCGoalBDorrig;
    DORRIG_GOAL_CREATE(zNPCGoalBDorrigFlank)
    GoalStep Enter(float dt, void* ctxt) override;
    GoalStep Exit(float dt, void* ctxt) override;
    GoalRequest Process(float dt, void* ctxt) override;
};

/// Dodges along the ring between beams.
class zNPCGoalBDorrigEvade : public zNPCGoalBDorrig {
public:
    using zNPCGoalBDorrig::zNPCGoalBDorrig;
    DORRIG_GOAL_CREATE(zNPCGoalBDorrigEvade)
    GoalStep Enter(float dt, void* ctxt) override;
    GoalStep Exit(float dt, void* ctxt) override;
    GoalRequest Process(float dt, void* ctxt) override;

    float next_move = 0.0f;  ///< The goal time of the next reposition.

private:
    void draw_next_move();
};

/// Circles the player on the arena floor, low down, and fires.
class zNPCGoalBDorrigHunt : public zNPCGoalBDorrig {
public:
    using zNPCGoalBDorrig::zNPCGoalBDorrig;
    DORRIG_GOAL_CREATE(zNPCGoalBDorrigHunt)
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

class zNPCGoalBDorrigTaunt : public zNPCGoalBDorrigPose {
public:
    using zNPCGoalBDorrigPose::zNPCGoalBDorrigPose;
    DORRIG_GOAL_CREATE(zNPCGoalBDorrigTaunt)
};

class zNPCGoalBDorrigMove : public zNPCGoalBDorrigPose {
public:
    using zNPCGoalBDorrigPose::zNPCGoalBDorrigPose;
    DORRIG_GOAL_CREATE(zNPCGoalBDorrigMove)
};

/// Hit beside the robot: stunned, and then it gives the robot back its turn.
class zNPCGoalBDorrigStun : public zNPCGoalBDorrig {
public:
    using zNPCGoalBDorrig::zNPCGoalBDorrig;
    DORRIG_GOAL_CREATE(zNPCGoalBDorrigStun)
    GoalStep Enter(float dt, void* ctxt) override;
    GoalStep Exit(float dt, void* ctxt) override;
    GoalRequest Process(float dt, void* ctxt) override;
};

/// Hit in a territory: it falls away, out of sight, and waits in ambush.
class zNPCGoalBDorrigFall : public zNPCGoalBDorrig {
public:
    using zNPCGoalBDorrig::zNPCGoalBDorrig;
    DORRIG_GOAL_CREATE(zNPCGoalBDorrigFall)
    GoalStep Enter(float dt, void* ctxt) override;
    GoalStep Exit(float dt, void* ctxt) override;
    GoalRequest Process(float dt, void* ctxt) override;
};

/// As the stun, back to its idle. Nothing sets it.
class zNPCGoalBDorrigDizzy : public zNPCGoalBDorrig {
public:
    using zNPCGoalBDorrig::zNPCGoalBDorrig;
    DORRIG_GOAL_CREATE(zNPCGoalBDorrigDizzy)
    GoalStep Enter(float dt, void* ctxt) override;
    GoalStep Exit(float dt, void* ctxt) override;
    GoalRequest Process(float dt, void* ctxt) override;
};

/// Warms the gun up, fires a stream of bolts at the player, and cools down.
class zNPCGoalBDorrigBeam : public zNPCGoalBDorrig {
public:
    enum class Phase : s32 { WarmUp, Fire, CoolDown, Done };

    using zNPCGoalBDorrig::zNPCGoalBDorrig;
    DORRIG_GOAL_CREATE(zNPCGoalBDorrigBeam)
    GoalStep Enter(float dt, void* ctxt) override;
    GoalStep Exit(float dt, void* ctxt) override;
    GoalRequest Process(float dt, void* ctxt) override;

    float bolt_credit = 0.0f;  ///< Bolts owed; the fraction waits for the next step.
    Phase phase = Phase::WarmUp;

private:
    void fire(float dt);
};

class zNPCGoalBDorrigWall : public zNPCGoalBDorrigPose {
public:
    using zNPCGoalBDorrigPose::zNPCGoalBDorrigPose;
    DORRIG_GOAL_CREATE(zNPCGoalBDorrigWall)
};

class zNPCGoalBDorrigMissle : public zNPCGoalBDorrigPose {
public:
    using zNPCGoalBDorrigPose::zNPCGoalBDorrigPose;
    DORRIG_GOAL_CREATE(zNPCGoalBDorrigMissle)
};

class zNPCGoalBDorrigBomb : public zNPCGoalBDorrigPose {
public:
    using zNPCGoalBDorrigPose::zNPCGoalBDorrigPose;
    DORRIG_GOAL_CREATE(zNPCGoalBDorrigBomb)
};

#undef DORRIG_GOAL_CREATE
