#pragma once

#include "npc/brain/GoalId.h"
#include "npc/brain/xFactory.h"

#include <span>

/// Tells the goal factory of every goal of the game.
void zNPCGoals_RegisterTypes(xFactory* factory);

/// Destroys a goal made by any of the goal factory's functions.
void GOALDestroy_Goal(xFactoryInst* goal);

/// A run of consecutive codes, from `first` to `last`, that one create function serves.
struct GoalRange {
    GoalId first;
    GoalId last;
    XGOFTypeInfo::Creator create;
};

/// Registers every code of each range with its create function and `GOALDestroy_Goal`.
void registerGoalRanges(xFactory* factory, std::span<const GoalRange> ranges);
