#pragma once

/// The pieces that the works' yards are built of, for each file that adds yards to it.

#include <initializer_list>
#include <string>
#include <vector>

#include "authoring/Scene.h"
#include "authoring/objects/Npc.h"
#include "sample/art/buildings.h"
#include "sample/Landscape.h"
#include "sample/scenes/worksPlan.h"

namespace sample::works {

/// A wall of riveted plates on the ground between two points, with posts along its top.
void fenceWall(Landscape& land, const xVec3& from, const xVec3& to);

/// A wall across the works at `z`, from fence to fence, with a gap in the middle.
void crossWall(Landscape& land, float z, float halfWidth);

/// A wall bench of the works, along a wall from `from` to `to` as `wallBench` takes them. Its front
/// is low enough that the camera, pressed back over it against the wall, sees a hero who backed
/// into it down to his boots, and too high for a robot to step up onto it. `first` is its end at
/// `from`, `last` at `to`: a `Lowered` one, beside a gap, comes down to its riser over its last
/// two along the wall.
authoring::Mesh ironBench(const xVec3& from, const xVec3& to, BenchEnds first = BenchEnds::Square,
                          BenchEnds last = BenchEnds::Square);

/// Wall benches of the works' iron. They give no footing, or a hero would walk up one to the wall
/// behind it: one who lands on a bench slides back off.
void ironBenches(Landscape& land, const authoring::Mesh& benches);

/// Benches along the side walls of a walled space of the works between `south` and `north`, whose
/// inner faces stand `side` either side of the middle, and along its walls across on either side
/// of their gaps, keep a hero who backs up to them in the picture.
void yardBenches(Landscape& land, float south, float north, float side);

/// The yard's fences and its gate, which sinks once the `counted` robots of the yard have died.
void addYard(authoring::Scene& scene, Landscape& land, int number,
             const std::vector<authoring::Npc*>& counted);

/// A gate at `exit` that sinks once the `counted` NPCs have died, and a checkpoint beyond it. The
/// count stays: a later life or visit finds the gate open.
void beatenGate(authoring::Scene& scene, Landscape& land, const std::string& place,
                const xVec3& exit, const std::vector<authoring::Npc*>& counted);

/// The tiki court between the seventh yard's gate and the eighth yard.
void addTikiCourt(authoring::Scene& scene, Landscape& land);

/// A robot's home in the middle of its yard, with arena, and the points it patrols between. A
/// robot that hovers has its home at its height.
authoring::Name yardHome(authoring::Scene& scene, int number,
                         std::initializer_list<xVec3> rounds = {}, float height = 0.0f,
                         float arena = yardArena);

/// The second hall's yards 8 to 10: the Doraro-Zoru, the Rir and its puppies, and the Chuck.
void addYardsEightToTen(authoring::Scene& scene, Landscape& land);

/// A pair of shorts at the gate of the yard before `yard`, to mend what it cost.
void shortsBefore(authoring::Scene& scene, int yard);

}  // namespace sample::works
