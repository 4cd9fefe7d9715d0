#pragma once

/// The goals that a boss's own class makes: the goal factory calls each class's `create` with the
/// boss as the user pointer, and the goal keeps that boss.

#include "npc/goals/zNPCGoalCommon.h"

/// The base of the goals of `Boss`.
template <class Boss>
class BossOwnGoal : public zNPCGoalCommon {
public:
    using Owner = Boss;

    BossOwnGoal(GoalId id, Boss& owner) : zNPCGoalCommon(id), owner(owner) {}

protected:
    Boss& owner;
};

/// Gives `Goal`, which derives from it, its `create` over the family's base `Base`. Null without
/// the boss, since its goals act on nothing else, and when there is no memory for the goal.
template <class Goal, class Base>
class BossOwnGoalOf : public Base {
public:
    using Base::Base;

    static xFactoryInst* create(u32 type, VrzMemGrow* grow, void* user) {
        if (!user) {
            return nullptr;
        }
        return new (type, grow) Goal(GoalId{type}, *static_cast<typename Base::Owner*>(user));
    }
};
