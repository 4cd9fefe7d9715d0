#pragma once

/// What the townsfolk have built.

#include <vector>

#include "sample/art/Feature.h"
#include "sample/art/colors.h"

namespace sample {

/// Timber and plaster under a steep roof, with the door toward +Z. The walls are 3 high.
Feature cottage(float width, float depth, authoring::Color roof);
xVec3 cottageChimneyTop(float width, float depth);

/// A round house under a pointed roof, with walls of that height.
Feature roundHouse(float radius, float height, authoring::Color roof);

/// From the origin along +X. It can be jumped over.
Feature fence(float length);

Feature lampPost();
Feature well();
Feature marketStall(authoring::Color awning);

/// A plank walk with rails, in world coordinates.
Feature bridge(const xVec3& from, const xVec3& to, float width = 2.6f);

/// A banked bench at the foot of a room's wall, whose back stands against the wall from `from` to
/// `to`, on the floor that they lie on. The room is on the side toward which the wall turns when it
/// runs from +Z toward +X (an east wall runs north). A hero who backs into it stops at its riser,
/// too high to walk up, about three short of the wall; its seat rises toward the wall more gently
/// than the line from his head back to the camera, which therefore stays that far from him.
authoring::Mesh wallBench(const xVec3& from, const xVec3& to);
/// How the benches end where the walls do not go all round.
enum class BenchEnds {
    Square,   ///< Cut off across: for an end that meets another wall or bench.
    Rounded,  ///< Swept round the wall's end, so that a hero who backs into it stays in the
              ///< picture.
};

/// Wall benches along walls that run from corner to corner, each from its corner to the next, where
/// each corner turns away from the room, as round the outside of a house: a bench rounds every
/// corner between two walls. When the first corner is also the last, the walls go all round.
authoring::Mesh wallBenchRound(const std::vector<xVec3>& corners,
                               BenchEnds ends = BenchEnds::Square);
/// How high a wall bench's seat rises where it meets the wall, and how far its foot stands out.
inline constexpr float wallBenchTop = 1.65f;
inline constexpr float wallBenchDepth = 3.0f;

/// Stone steps that climb toward +Z, centred on the origin. They are walked as a ramp.
Feature stairs(const xVec3& size);

}  // namespace sample
