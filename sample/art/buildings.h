#pragma once

/// What the townsfolk have built.

#include <vector>

#include "sample/art/Feature.h"
#include "sample/art/colors.h"

namespace sample {

/// Timber and plaster under a steep roof, with the door toward +Z. The walls are 3 high.
Feature cottage(float width, float depth, authoring::Color roof);
xVec3 cottageChimneyTop(float width, float depth);

/// Where the roof of a `cottage` of that width and depth reaches, about the middle of its ground:
/// out to its eaves along the width and the depth, up to its eaves, and how far its ridge rises
/// over them.
struct CottageRoof {
    float halfWidth;
    float halfDepth;
    float eaves;
    float rise;
};
CottageRoof cottageRoof(float width, float depth);

/// A round house under a pointed roof, with walls of that height.
Feature roundHouse(float radius, float height, authoring::Color roof);

/// From the origin along +X. It can be jumped over.
Feature fence(float length);

Feature lampPost();
Feature well();
Feature marketStall(authoring::Color awning);

/// A plank walk with rails, in world coordinates.
Feature bridge(const xVec3& from, const xVec3& to, float width = 2.6f);

/// How high a wall bench's seat rises where it meets the wall, and how far its foot stands out.
inline constexpr float wallBenchTop = 1.65f;
inline constexpr float wallBenchDepth = 3.0f;

/// The front of a wall bench, out from the wall by `wallBenchDepth` at its foot.
struct BenchSection {
    float riser;      ///< How high the front rises at its brow.
    float riserLean;  ///< How far its foot stands out beyond its brow.
};
/// Its front is too high to walk up; its seat rises to `wallBenchTop` at the wall.
inline constexpr BenchSection usualBench = {.riser = 0.75f, .riserLean = 0.2f};
/// How much a wall bench's seat rises toward the wall, per unit across.
inline constexpr float wallBenchSlope = 0.3f;
/// How high the seat of a wall bench with that front stands `out` from the wall, inside its brow.
constexpr float wallBenchSeatAt(const BenchSection& section, float out) {
    return section.riser + wallBenchSlope * (wallBenchDepth - section.riserLean - out);
}
/// How high the seat of a wall bench with that front rises where it meets the wall.
constexpr float wallBenchTopOf(const BenchSection& section) {
    constexpr float withinTheWall = -0.2f;
    return wallBenchSeatAt(section, withinTheWall);
}
/// Low enough that a near camera, pressed back over it against the wall, sees the hero before it
/// down to his feet. What keeps him off it is its surface, which gives no footing. Its front
/// stands upright: leaning out, so low a front would push one who backs into it down into the
/// floor.
inline constexpr BenchSection lowBench = {.riser = 0.25f, .riserLean = 0.0f};
/// Nearly as low, but too high for those who walk about the sample's scenes, such as robots and
/// townsfolk, to step up: a critter steps up a front of 0.3, and would stand on the bench.
inline constexpr BenchSection npcProofBench = {.riser = 0.4f, .riserLean = 0.0f};

/// A banked bench at the foot of a room's wall, whose back stands against the wall from `from` to
/// `to`, on the floor that they lie on. The room is on the side toward which the wall turns when it
/// runs from +Z toward +X (an east wall runs north). A hero who backs into it stops at its riser,
/// which he does not walk up, about three short of the wall; its seat rises toward the wall more
/// gently than the line from his head back to the camera, which therefore stays that far from him.
/// `section` says how high its front rises and how it leans; the seat slopes alike in every one.
authoring::Mesh wallBench(const xVec3& from, const xVec3& to,
                          const BenchSection& section = usualBench);
/// How the benches end where the walls do not go all round.
enum class BenchEnds {
    Square,   ///< Cut off across: for an end that meets another wall or bench.
    Rounded,  ///< Swept round the wall's end, so that a hero who backs into it stays in the
              ///< picture.
    Lowered,  ///< Cut off across, but no higher there than its riser, its seat rising from the
              ///< end along the whole of its wall, as `loweredBenchEnd` lays it: for an end that a
              ///< hero backs into beside the wall, where a square end would stand as high as the
              ///< seat behind him and a rounded one would reach out across the way.
};

/// Wall benches along walls that run from corner to corner, each from its corner to the next, where
/// each corner turns away from the room, as round the outside of a house: a bench rounds every
/// corner between two walls. When the first corner is also the last, the walls go all round.
authoring::Mesh wallBenchRound(const std::vector<xVec3>& corners,
                               BenchEnds ends = BenchEnds::Square,
                               const BenchSection& section = usualBench);
/// The same with each end as its own: `first` at the first corner, `last` at the last.
authoring::Mesh wallBenchRound(const std::vector<xVec3>& corners, BenchEnds first, BenchEnds last,
                               const BenchSection& section);

/// The outer `width` of the seats of `wallBenchRound`'s benches along those walls, with square ends:
/// a strip laid just over the seat from the brow inward, which its owner lays as ground that gives
/// footing where the bench beneath it gives none. One who lands on such a bench slides down its
/// seat onto the strip and stands there, rather than hang on the brow where the bench's front
/// meets a wall or another bank.
authoring::Mesh wallBenchLipRound(const std::vector<xVec3>& corners, const BenchSection& section,
                                  float width);

/// The end of a wall bench that comes down to its riser, from `full`, where it has its whole
/// section, to its `end`, out of the wall along `out`: no higher at the end than its riser, its
/// seat rising from there to the wall's top behind it. The seat is laid as two slopes that both
/// lean toward the floor, the one toward the end and the other toward the front, so that none of it
/// lies level for one who lands on it to hang on.
authoring::Mesh loweredBenchEnd(const xVec3& full, const xVec3& end, const xVec3& out,
                                const BenchSection& section);

/// The corners of the walls of a `cottage` of that width and depth that stands at `ground` facing
/// `yaw`: clockwise seen from above, the first again at the end, as `wallBenchRound` takes walls
/// that go all round.
std::vector<xVec3> cottageWalls(const xVec3& ground, float yaw, float width, float depth);

/// A bank of turf all round such a cottage, with fronts of that section. It gives no footing, or a
/// hero would walk up it to the walls: its owner lays it as footless ground, from which one who
/// lands on it slides back off.
authoring::Mesh cottageBank(const xVec3& ground, float yaw, float width, float depth,
                            const BenchSection& section);

/// The faces of a room's walls that look into it, toward `middle`, or up. A fight's camera keeps
/// its distance behind the hero whatever stands there, so that with him by a wall it stands beyond
/// the wall: from there it looks through the wall's back, which has no faces, at the room and at
/// him.
authoring::Mesh seenFromWithin(const authoring::Mesh& walls, const xVec3& middle);

/// Stone steps that climb toward +Z, centred on the origin. They are walked as a ramp.
Feature stairs(const xVec3& size);

}  // namespace sample
