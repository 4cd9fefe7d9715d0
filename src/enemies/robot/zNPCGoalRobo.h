#pragma once

/// The robot goals that belong to no one kind: noticing, taunting, the generic Alert goal under
/// every kind's own, and a few ways to move about. The stun, carry, lasso, damage and respawn
/// goals are in zNPCGoalRoboLasso.h and zNPCGoalRoboDamage.h.

#include "npc/goals/zNPCGoalAnim.h"

struct zNPCRobot;

/// Turns to the player, stopped, for as long as "Notice01" plays.
class zNPCGoalNotice : public zNPCGoalPushAnim {
public:
    explicit zNPCGoalNotice(GoalId id);

    GoalRequest Process(float dt, void* ctxt) override;
};

/// Laughs, and goes on laughing while the player recovers. Whoever pushes it sets the loops.
class zNPCGoalTaunt : public zNPCGoalLoopAnim {
public:
    explicit zNPCGoalTaunt(GoalId id);

    GoalStep Enter(float dt, void* ctxt) override;
    GoalRequest Process(float dt, void* ctxt) override;
};

enum class EvadeSide : u32 { Left = 0x1, Right = 0x2 };

class zNPCGoalEvade : public zNPCGoalCommon {
public:
    Flags<EvadeSide> flg_evade;

    explicit zNPCGoalEvade(GoalId id);

    GoalStep Enter(float dt, void* ctxt) override;
    GoalRequest Process(float dt, void* ctxt) override;
};

class zNPCGoalGoHome : public zNPCGoalCommon {
public:
    explicit zNPCGoalGoHome(GoalId id);

    GoalRequest Process(float dt, void* ctxt) override;
};

/// Under every kind's own alert goal, which its rule pushes. It taunts a player who is dead or
/// has just been hurt, and gives up when the player cannot be fought.
class zNPCGoalAlert : public zNPCGoalCommon {
public:
    u16 flg_alertStart = 0;  ///< Its animation has yet to start.

    explicit zNPCGoalAlert(GoalId id);

    GoalStep Enter(float dt, void* ctxt) override;
    GoalStep Exit(float dt, void* ctxt) override;
    GoalRequest Process(float dt, void* ctxt) override;
};

enum class ChaseFlag : u32 { HeadsHome = 0x1 };

/// Runs out from home and back.
class zNPCGoalChase : public zNPCGoalCommon {
public:
    Flags<ChaseFlag> flg_chase;

    explicit zNPCGoalChase(GoalId id);

    GoalRequest Process(float dt, void* ctxt) override;
};

enum class AttackHit : u32 { Landed = 0x1, Done = 0x2 };

/// One blow of "Attack01", which hurts at most once.
class zNPCGoalAttackCQC : public zNPCGoalPushAnim {
public:
    Flags<AttackHit> flg_attack;

    explicit zNPCGoalAttackCQC(GoalId id);

    GoalStep Enter(float dt, void* ctxt) override;
    GoalRequest Process(float dt, void* ctxt) override;
};

/// Jumps to the robot's destination move point, touching nothing on the way.
class zNPCGoalTeleport : public zNPCGoalCommon {
public:
    explicit zNPCGoalTeleport(GoalId id);

    GoalStep Enter(float dt, void* ctxt) override;
    GoalStep Exit(float dt, void* ctxt) override;
    GoalRequest Process(float dt, void* ctxt) override;
    bool NPCMessage(NPCMsg* msg) override;
};

/// Every robot's goal, 'NGR0' to 'NGRk'; null for a code without a class ('NGRf', 'NGRh'), any
/// other code, or when there is no memory. The user pointer is not used.
xFactoryInst* GOALCreate_Robotic(u32 type, VrzMemGrow* grow, void* user);
