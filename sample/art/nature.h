#pragma once

/// What grows in the hollow, and the old bones that lie about in it. A seed picks a variation.

#include <span>
#include <vector>

#include "sample/art/Feature.h"
#include "sample/art/buildings.h"
#include "sample/art/colors.h"

namespace sample {

/// About 7 high.
Feature tree(u32 seed, authoring::Color leaves = colors::moss);
/// A pine whose boughs begin this high up its trunk.
inline constexpr float pineBoughsFrom = 1.7f;
Feature pine(u32 seed);

/// A low mound of turf round the foot of a tree that stands at `ground`, which gives no footing: a
/// hero who backs into the tree stops at the mound's foot, so far off the trunk that the camera
/// behind him sees over the mound. It reaches `treeMoundReach` out from the trunk's middle.
authoring::Mesh treeMound(const xVec3& ground);
inline constexpr float treeMoundReach = 3.5f;
/// How high the mound's turf stands `out` from the trunk's middle.
float treeMoundHeightAt(float out);

/// Low enough to wade through.
Feature bush(u32 seed, authoring::Color leaves = colors::deepMoss);
Feature grassTuft(u32 seed);
Feature flowers(u32 seed);
Feature reeds(u32 seed);

/// About 1 high and 2 across.
Feature rock(u32 seed);
/// A smaller rock half sunk into the turf, to set down on a tree's mound at the turf's height: low
/// enough to stay under the line from a hero who backs into the mound to the camera behind him,
/// and under the line from the camera down to his knees, where a whole rock would stop the camera
/// at his head or hide him.
Feature rockInTreeMound(u32 seed);

/// With glowing gills under a cap whose middle stands `capHeight` over its foot: about 2.5 high.
inline constexpr float lanternCapHeight = 2.1f;
Feature lanternMushroom(u32 seed, authoring::Color cap = colors::amber,
                        float capHeight = lanternCapHeight);

/// A mushroom with a flat top to stand on, at that height.
Feature toadstoolStep(float height, float radius, authoring::Color cap = colors::brick);

/// Two ribs that nearly meet overhead, with their feet on the X axis.
Feature ribArch(float span, float height);
/// Half how thick a rib of an arch of that span is at its foot, across the arch; along the arch's
/// axis the rib is drawn out by the stretch.
constexpr float ribArchRadius(float span) {
    return 0.3f + span * 0.035f;
}
inline constexpr float ribArchStretch = 1.4f;
/// Two ribs like those of `ribArch`, each standing on a shank of bone as slender as a lamp post
/// up to this height, where it swells into a knuckle and the rib begins: one who backs into a
/// shank slips round it, and the camera that passes the arch sees him past it.
inline constexpr float ribShankHeight = 2.8f;
inline constexpr float ribShankRadius = 0.2f;
Feature ribArchOnShanks(float span, float height);

/// Where one foot of a rib arch stands, and the arch's span.
struct RibFoot {
    xVec3 at;
    float span;
};
/// The narrowest outline round rib feet at the ground, and round other corners that stand among
/// them, such as a cottage's: from its northmost corner clockwise seen from above, back to that
/// corner again, on the ground of the first foot, or of the first other corner if there is none.
std::vector<xVec3> outlineRound(std::span<const RibFoot> row,
                                std::span<const xVec3> alsoRound = {});
/// A low bank of turf all round a row of rib feet on one side of their arches, with a ridge of
/// turf over the gaps between the feet, neither of which gives footing. A hero who backs into a
/// foot stops at the bank's foot, out from under the rib, and the camera behind him sees over the
/// bank instead of being pressed against the bone; one who jumps over the bank slides off the
/// ridge, back out over the bank, rather than stand in a gap between two bones. The bank reaches
/// `wallBenchDepth` out from the narrowest outline round the feet.
authoring::Mesh ribFeetBank(std::span<const RibFoot> row, const BenchSection& section);
/// The same ridge alone, over all that an outline from `outlineRound` holds: within a bank of
/// that section round it, it rises from the bank's back, so that one who comes over the bank
/// slides back off it rather than stand within.
authoring::Mesh ridgeWithin(const std::vector<xVec3>& outline, const BenchSection& section);
/// The same with its crest running toward `crestYaw` rather than north, so that what stands
/// within to either side of the crest's line has the ridge falling away along it, not toward it.
authoring::Mesh ridgeWithin(const std::vector<xVec3>& outline, const BenchSection& section,
                            float crestYaw);

/// One curved bone that leans toward +Z.
Feature tusk(float height);
/// How far out from its middle a `tusk` of that height stands at its root, where it is widest.
constexpr float tuskRootRadius(float height) {
    return height * 0.11f;
}

/// How a vertebra's side runs between its rims: pinched in at the middle, or straight down, so that
/// a stack of them has no rim standing out over the bone below it.
enum class VertebraSide { Waisted, Straight };

/// A stepping stone with a flat top at that height.
Feature vertebra(float height, float radius, VertebraSide side = VertebraSide::Waisted);

}  // namespace sample
