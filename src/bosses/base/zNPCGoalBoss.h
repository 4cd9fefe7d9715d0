#pragma once

/// How the goal factory makes the bosses' goals, and the two goals that stand in for a boss's own.

#include "npc/goals/zNPCGoalCommon.h"

/// Plays what its NPC picks for it, and stays until another goal is set.
class zNPCGoalExist : public zNPCGoalCommon {
public:
    using zNPCGoalCommon::zNPCGoalCommon;
};

/// The sub-bosses' counterpart of `zNPCGoalExist`.
class zNPCGoalHere : public zNPCGoalCommon {
public:
    using zNPCGoalCommon::zNPCGoalCommon;
};

/// The goals 'NGB0' to 'NGB@' and 'NGBZ' to 'NGBc'; null for any other code, and for a goal whose
/// class the game lacks. The user pointer is not used.
xFactoryInst* GOALCreate_Boss(u32 type, VrzMemGrow* grow, void* user);
/// The goals 'NGM0' to 'NGM<', in the same way.
xFactoryInst* GOALCreate_SubBoss(u32 type, VrzMemGrow* grow, void* user);

/// Tells the goal factory of the bosses' goals.
void zNPCBossGoalsRegisterTypes(xFactory* factory);
