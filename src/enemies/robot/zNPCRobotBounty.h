#pragma once

/// The robot counters: one counter object of the level for each kind of robot, which the first
/// good death of a robot of that kind sets to 1.

#include "npc/manager/NpcType.h"
#include "world/scene/zSharedCounters.h"

inline constexpr int noRobotCounter = 0x7FFFFFFF;

/// Finds the counters by name, at every scene post-init.
void ROBO_PrepRoboCop();
/// `noRobotCounter` for a kind that has none.
int RoboToCntrIdx(NpcType type);
void CollectBountyOnRobot(NpcType type);
