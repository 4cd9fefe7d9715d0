#pragma once

/// Ways about the conveyor hall for a route that steers through it: over the floor round the pit,
/// along the walk that runs round the floor, and how far a hop carries across.

#include <iterator>

#include "foundation/math/xVec3.h"
#include "sample/scenes/conveyorPlan.h"
#include "tests/harness/Game.h"

/// How far across a jump, a second jump and the copter carry the player from standing at height
/// `from` to landing at height `to`: the jumps rise about 2.7, and the copter then sinks about 1 a
/// second while it goes 6.6 across.
float hopReach(float from, float to);

/// `v` on the floor's plane: its height dropped.
xVec3 level(xVec3 v);

/// Whether a place lies within the pit or near enough its brink to fall in.
bool insidePit(const xVec3& p);

/// A way over the floor round the pit: the first place to make for, and the whole length.
struct FloorWay {
    xVec3 next;
    float length = 0.0f;
};

/// The shortest way from `from` to `to` over the floor: straight on, or round one or two of the
/// corners outside the pit.
FloorWay floorWay(const xVec3& from, const xVec3& to);

/// The first place to make for on the shortest way over the floor.
xVec3 roundThePit(const xVec3& from, const xVec3& to);

/// How far out on the walk a place lies from its inner edge; below 0 over the floor.
float outFromTheEdge(const xVec3& place);

/// The ring of places round the middle of the walk, in order.
inline constexpr xVec3 walkRing[] = {
    {-22, sample::conveyorHall::walkHeight, -20}, {0, sample::conveyorHall::walkHeight, -20},
    {22, sample::conveyorHall::walkHeight, -20},  {22, sample::conveyorHall::walkHeight, 0},
    {22, sample::conveyorHall::walkHeight, 20},   {0, sample::conveyorHall::walkHeight, 20},
    {-22, sample::conveyorHall::walkHeight, 20},  {-22, sample::conveyorHall::walkHeight, 0},
};
inline constexpr int walkRingSize = static_cast<int>(std::size(walkRing));

/// The place on the ring nearest `place`.
int nearestOnTheRing(const xVec3& place);

/// The next place on the way along the walk from `from` to `to`, never across the floor.
xVec3 alongTheWalk(const xVec3& from, const xVec3& to, float margin);

/// How far out from the walk's inner edge the way along it keeps: by the keys, which run on past a
/// turn, well clear of the drop into the goo.
float walkMargin(const Game& game);
