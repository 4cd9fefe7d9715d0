#pragma once

/// The parts of the town that have files of their own.

#include <vector>

#include "sample/Landscape.h"
#include "sample/art/buildings.h"

namespace sample::town {

/// The section of the town's banks, whose fronts are low enough for the camera behind a hero who
/// backs into one to see him down to his knees.
inline constexpr BenchSection bankSection = npcProofBench;

/// A turfed bank along the walls that run from corner to corner, each from its corner to the next,
/// clockwise seen from above, so that the bank lies outside them. A hero who backs into a wall
/// stops at the bank's foot, and the camera behind him sees over the bank. The bank gives no
/// footing, or he would walk up it to the wall: one who lands on it slides back off.
authoring::Mesh bankAlong(const std::vector<xVec3>& corners, BenchEnds ends = BenchEnds::Square);
/// Round something round of twelve sides, such as `roundHouse`, but for a gap of that width before
/// its door (yaw 0 puts the door toward +Z). Its ends beside the gap are lowered, so that one who
/// backs along the way in into an end is seen over it.
authoring::Mesh bankRound(const xVec3& ground, float yaw, float radius, float doorGap = 0.0f);
/// Along its walls from `fromTurns` to `toTurns` of a full turn clockwise seen from above, counted
/// from +Z turned by the yaw.
authoring::Mesh bankPartRound(const xVec3& ground, float yaw, float radius, float fromTurns,
                              float toTurns, BenchEnds ends);
inline constexpr int roundSides = 12;

/// A `well` in a kerb round its ring, which keeps one who backs into it far enough off for the
/// camera's line back from him to pass over the ring, rather than stop against its rim and press
/// against him, and is low enough to see him over whole.
void kerbedWell(Landscape& land, const xVec3& ground, float yaw);

void addTownsfolk(authoring::Scene& scene, Landscape& land);

/// The works tower by the south road, and the scene that the way to the works shows once.
void addWorksTower(authoring::Scene& scene, Landscape& land);

/// The skull, the way up it, and the end of the game.
void addBell(authoring::Scene& scene, Landscape& land);

}  // namespace sample::town
