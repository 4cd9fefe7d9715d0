/*
 * Grows the plants, rocks and bones of the landscape, and the mossy banks round the feet of trees
 * and ribs. Where a shape varies, it does so by its seed, through `Dice` and `roughened`, so the
 * order of the draws is part of the result. For the banks, `outlineRound` gives a closed, convex
 * outline, `wallBenchRound` lays the slope outside it, and `ridgeWithin` covers the inside from
 * the same corners and section, so that the two surfaces meet.
 */
#include "sample/art/nature.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "authoring/art/noise.h"
#include "authoring/art/shapes.h"
#include "foundation/math/xMath.h"
#include "sample/art/buildings.h"
#include "sample/art/terrain.h"
#include "sample/art/textures.h"
#include "sample/pieces/heading.h"

namespace sample {
namespace {

using namespace authoring;

/// A faceted lump of leaves, sunnier on top.
Mesh foliage(const xVec3& radii, Color leaves, u32 seed) {
    // The order matters: the lump is made uneven, then cut into facets, and the paint then reads
    // the facets' normals. Facing down gives the darker mix, facing up the leaves' colour times
    // 1.18.
    return ellipsoid(radii, 7)
        .roughened(radii.y * 0.12f, seed)
        .faceted()
        .paintedBy([=](const xVec3&, const xVec3& normal) {
            return mix(leaves * rgb(0xC8E0E0), leaves * 1.18f, 0.5f + 0.5f * normal.y);
        });
}

/// Thin blades that lean away from the origin.
Mesh blades(Dice& dice, int count, float height, Color color) {
    Mesh mesh;
    for (int blade = 0; blade < count; ++blade) {
        // Two draws for a blade, from dice that the caller may go on using: another draw here
        // would change the heights of the flowers that follow.
        const float tall = height * dice.between(0.6f, 1.0f);
        const float shade = dice.between(0.9f, 1.2f);
        Mesh leaf = polygon({{-0.06f, 0, 0.06f}, {0.06f, 0, 0.06f}, {0, tall, 0.25f}}).twoSided();
        for (Vertex& vertex : leaf.vertices) {
            vertex.normal = xVec3::m_UnitAxisY;  // Lit like the ground that it grows from.
        }
        // Steps of 137 degrees keep the blades from lining up: five of them stand at 0, 137, 274,
        // 51 and 188 degrees.
        mesh += leaf.painted(color * shade).turnedY(blade * 137.0f);
    }
    return mesh;
}

Mesh asBone(const Mesh& mesh) {
    // The green tint is full at y = 0, half gone at 0.8 and gone at 1.6, so a bone has to stand at
    // its final height above the ground when it comes here.
    return mesh.tiled(tile::bone, 5.0f).tintedBy([](const Vertex& vertex) {
        return mix(rgb(0xB9D0A0), {}, smoothStep(0.0f, 1.6f, vertex.position.y));
    });
}

}  // namespace

Feature tree(u32 seed, Color leaves) {
    Dice dice(seed);
    const xVec3 crown = xVec3{0, 5.2f, 0} + dice.inCube(0.4f);
    const Mesh trunk = lathe({{0.75f, -0.1f}, {0.42f, 0.6f}, {0.32f, 2.2f}, {0.26f, 4.6f}}, 6);
    Feature tree = {.solid = trunk.roughened(0.06f, seed).faceted().painted(colors::wood * 0.8f),
                    .decor = foliage({2.0f, 1.6f, 2.0f}, leaves, seed).moved(crown)};
    for (int lump = 0; lump < 3; ++lump) {
        const xVec3 at = {1.5f, dice.between(3.7f, 4.6f), 0};
        // Moved out by 1.5 and then turned, so that the lumps stand round the trunk a third of a
        // turn apart.
        tree.decor +=
            foliage({1.4f, 1.05f, 1.4f}, leaves, seed + lump).moved(at).turnedY(lump * 120.0f);
    }
    return tree;
}

Feature pine(u32 seed) {
    Feature pine = {
        .solid = lathe({{0.4f, -0.1f}, {0.2f, 3.0f}}, 5).faceted().painted(colors::darkWood)};
    for (int tier = 0; tier < 4; ++tier) {
        // The tiers are 2.4 high but only 1.25 apart, so each reaches 1.15 into the next and hides
        // the trunk between them.
        pine.decor +=
            cone(2.1f - 0.42f * tier, 2.4f, 7)
                .roughened(0.1f, seed + tier)
                .faceted()
                .painted(mix(colors::deepMoss, colors::teal, 0.35f) * (0.9f + 0.1f * tier))
                .turnedY(tier * 25.0f)
                .moved({0, pineBoughsFrom + 1.25f * tier, 0});
    }
    return pine;
}

namespace {

/// Round the trunk a little above its foot, which the mound buries.
constexpr float trunkRadius = 0.5f;
// An exact comparison of floats at compile time: the radius, the bench's depth and the published
// reach have to be changed together.
static_assert(trunkRadius + wallBenchDepth == treeMoundReach);
constexpr int moundSides = 12;

}  // namespace

Mesh treeMound(const xVec3& ground) {
    std::vector<xVec3> corners;
    // Runs to `moundSides` inclusive, so that the 13th corner comes back to the first and closes
    // the ring. It goes from +Z by way of +X, the same way round as `outlineRound`.
    for (int corner = 0; corner <= moundSides; ++corner) {
        const float angle = twoPi * corner / moundSides;
        corners.push_back(ground +
                          xVec3{trunkRadius * std::sin(angle), 0, trunkRadius * std::cos(angle)});
    }
    return wallBenchRound(corners, BenchEnds::Square, npcProofBench)
        .tiled(tile::moss, tile::turfTileSize);
}

float treeMoundHeightAt(float out) {
    // `out` is measured from the trunk's axis, the bench from its back: 0.9 out is 0.4 along the
    // bench. Within the trunk the height at the back is used. The section has to be the one that
    // `treeMound` lays.
    return wallBenchSeatAt(npcProofBench, std::max(out - trunkRadius, 0.0f));
}

Feature bush(u32 seed, Color leaves) {
    return {.decor = foliage({0.8f, 0.6f, 0.8f}, leaves, seed).moved({0, 0.3f, 0}) +
                     foliage({0.55f, 0.42f, 0.55f}, leaves, seed + 1).moved({0.7f, 0.2f, 0.2f})};
}

Feature grassTuft(u32 seed) {
    Dice dice(seed);
    return {.decor = blades(dice, 5, 0.45f, rgb(0x7DB955))};
}

Feature flowers(u32 seed) {
    constexpr Color petals[] = {colors::rose, colors::ivory, colors::gold, rgb(0x9DB4F2)};
    Dice dice(seed);
    Feature flowers = {.decor = blades(dice, 3, 0.3f, colors::moss)};
    for (int flower = 0; flower < 3; ++flower) {
        const float height = dice.between(0.22f, 0.4f);
        const Mesh head = lathe({{0, -0.07f}, {0.11f, 0.02f}, {0, 0}}, 5);
        // The seed picks one colour for all three flowers: seed 6 gives 6 % 4 = 2, gold. Head and
        // stalk are joined at the foot before they lean, so they tilt as one.
        flowers.decor += (head.painted(petals[seed % std::size(petals)]).moved({0, height, 0}) +
                          lathe({{0.015f, 0}, {0.015f, height}}, 3).painted(colors::deepMoss))
                             .turnedX(12)
                             .moved({0, 0, 0.14f})
                             .turnedY(flower * 120.0f);
    }
    return flowers;
}

Feature reeds(u32 seed) {
    Dice dice(seed);
    const Mesh stalk = lathe({{0.02f, 0}, {0.015f, 1.3f}}, 3).painted(colors::deepMoss) +
                       limb({0, 1.2f, 0}, 0.05f, {0, 1.5f, 0}, 0.05f, 4).painted(colors::darkWood);
    return {.decor = blades(dice, 6, 1.2f, colors::moss) + stalk.turnedX(7).around(2)};
}

Feature rock(u32 seed) {
    const Mesh lump =
        ellipsoid({1.0f, 0.75f, 0.85f}, 7).roughened(0.14f, seed).moved({0, 0.25f, 0});
    return {.solid = lump.faceted().paintedBy([](const xVec3&, const xVec3& normal) {
        return normal.y > 0.85f ? colors::moss : colors::stone;
    })};
}

Feature rockInTreeMound(u32 seed) {
    constexpr float size = 0.55f;
    constexpr float sunk = 0.25f;
    Feature stone = rock(seed);
    // Scaled first, so that `sunk` is in final units: before roughening, the top at 1.0 comes to
    // 0.55 and then to 0.3.
    stone.solid = stone.solid.scaled(size).moved({0, -sunk, 0});
    return stone;
}

Feature lanternMushroom(u32 seed, Color cap, float capHeight) {
    Dice dice(seed);
    const xVec3 top = {dice.between(-0.3f, 0.3f), capHeight, 0.3f};
    // The stem's middle point is fixed at a height of 1.1, so `capHeight` has to be well above
    // that, or the stem would double back.
    const Mesh stem = tube(curveThrough({{0, -0.1f, 0}, {0, 1.1f, -0.08f}, top}, 0.6f), 0.2f, 0.1f);
    return {
        .solid = stem.painted(colors::ivory),
        .decor =
            lathe({{0.8f, 0}, {0.66f, 0.3f}, {0.36f, 0.52f}, {0, 0.6f}}, 9).painted(cap).moved(top),
        .glowing = lathe({{0, -0.24f}, {0.4f, -0.16f}, {0.8f, 0}}, 9)
                       .painted(colors::lampLight)
                       .moved(top)};
}

Feature toadstoolStep(float height, float radius, Color cap) {
    // The cap takes the top 0.55. The stem's rings stay in order only while 0.6 of `neck` is below
    // `neck` - 0.1, that is for a height over 0.8: a height of 2 gives rings at 0.87, 1.35 and
    // 1.45.
    const float neck = height - 0.55f;
    const Mesh stem = lathe({{radius * 0.42f, -0.1f},
                             {radius * 0.28f, neck * 0.6f},
                             {radius * 0.3f, neck - 0.1f},
                             {radius * 0.95f, neck}},
                            10);
    const xVec2 brim = {radius * 0.9f, height};
    // The brim is given twice, so that the side and the flat top each have a ring of their own at
    // the edge.
    const Mesh top =
        lathe({{radius * 0.95f, neck}, {radius, neck + 0.25f}, brim, brim, {0, height}}, 12);
    const Mesh spot = lathe({{radius * 0.13f, 0}, {0, 0.004f}}, 7).painted(colors::ivory);
    return {.solid = stem.painted(colors::ivory) + top.painted(cap),
            .decor = spot.moved({radius * 0.6f, height + 0.002f, 0}).around(5)};
}

Feature ribArch(float span, float height) {
    const float foot = span / 2.0f;
    const float girth = ribArchRadius(span);
    const std::vector<xVec3> spine = {{foot, -0.4f, 0},
                                      {foot * 1.06f, height * 0.35f, 0},
                                      {foot * 0.76f, height * 0.75f, 0},
                                      {foot * 0.12f, height, 0}};
    // One half, from the buried foot to just short of the middle, where the slightly wider sphere
    // closes the tube. With a span of 8 the spines end at x = 0.48 and -0.48, so the halves do not
    // join. The step of the curve grows with the height, which keeps the number of rings about the
    // same.
    const Mesh rib = tube(curveThrough(spine, height / 7.0f), girth, girth * 0.3f, 7) +
                     sphere(girth * 0.33f, 6).moved(spine.back());
    return {.solid = asBone((rib + rib.mirroredX()).scaled({1, 1, ribArchStretch}))};
}

Feature ribArchOnShanks(float span, float height) {
    const float foot = span / 2.0f;
    const float girth = ribArchRadius(span);
    const xVec3 knuckle = {foot, ribShankHeight, 0};
    // Where it bows out widest, above the knuckle.
    const float widest = std::max(height * 0.45f, ribShankHeight + 0.6f);
    // `widest` has to stay below three quarters of the height for the spine to keep rising, so an
    // arch needs to be clearly taller than its shanks.
    const std::vector<xVec3> spine = {knuckle,
                                      {foot * 1.04f, widest, 0},
                                      {foot * 0.76f, height * 0.75f, 0},
                                      {foot * 0.12f, height, 0}};
    const Mesh shank = tube({{foot, -0.4f, 0}, knuckle}, ribShankRadius, ribShankRadius * 0.8f, 7);
    const Mesh rib = tube(curveThrough(spine, height / 7.0f), girth * 0.8f, girth * 0.3f, 7) +
                     sphere(girth * 0.33f, 6).moved(spine.back()) +
                     sphere(girth * 0.7f, 7).moved(knuckle);
    // Only the rib is drawn out along the axis: the shank stays round.
    const Mesh bone = rib.scaled({1, 1, ribArchStretch}) + shank;
    return {.solid = asBone(bone + bone.mirroredX())};
}

// The convex hull, seen from above, of the given corners and of a 12-sided ellipse round each
// foot, which has the rib's radius across and its stretched radius along Z. At least one of the
// two spans must hold something. The corners lie level, at the height of the first foot or,
// without feet, of the first given corner.
std::vector<xVec3> outlineRound(std::span<const RibFoot> row, std::span<const xVec3> alsoRound) {
    constexpr int sides = 12;
    std::vector<xVec2> points;
    for (const xVec3& corner : alsoRound) {
        points.push_back({corner.x, corner.z});
    }
    for (const auto& [at, span] : row) {
        const float across = ribArchRadius(span);
        const float along = across * ribArchStretch;
        for (int corner = 0; corner < sides; ++corner) {
            const float angle = twoPi * corner / sides;
            points.push_back({at.x + across * std::sin(angle), at.z + along * std::cos(angle)});
        }
    }
    // The hull's two chains, each turning one way only as it runs from the southmost point to the
    // northmost, by z and then x.
    std::ranges::sort(
        points, [](const xVec2& a, const xVec2& b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
    const auto turn = [](const xVec2& a, const xVec2& b, const xVec2& c) {
        // Positive when c lies to the left of the way from a to b, with z taken as up: (0, 0), (1,
        // 1), (0, 2) gives 2, so the east chain keeps the middle point and the west chain drops
        // it.
        return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    };
    enum class Side { West, East };
    const auto chain = [&](Side side) {
        const float keptTurn = side == Side::East ? 1.0f : -1.0f;
        std::vector<xVec2> kept;
        for (const xVec2& point : points) {
            // A turn of 0 also drops the middle point, which removes repeated points and those on
            // a straight side.
            while (kept.size() >= 2 &&
                   keptTurn * turn(kept[kept.size() - 2], kept.back(), point) <= 0) {
                kept.pop_back();
            }
            kept.push_back(point);
        }
        return kept;
    };
    const std::vector<xVec2> west = chain(Side::West);
    const std::vector<xVec2> east = chain(Side::East);
    const float ground = row.empty() ? alsoRound.front().y : row.front().at.y;
    std::vector<xVec3> corners;
    // Down the east side from the north, then up the west side back to the north.
    for (auto point = east.rbegin(); point != east.rend(); ++point) {
        corners.push_back({point->x, ground, point->y});
    }
    // Skips the southmost point, which the east chain has just added, but repeats the northmost to
    // close the outline. The square from (0, 0) to (2, 2) gives (2, 2), (2, 0), (0, 0), (0, 2),
    // (2, 2).
    for (auto point = west.begin() + 1; point != west.end(); ++point) {
        corners.push_back({point->x, ground, point->y});
    }
    return corners;
}

namespace {

/// How far the outline reaches west and east at that z, which lies within it.
xVec2 acrossOutlineAt(const std::vector<xVec3>& corners, float z) {
    xVec2 reach = {std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest()};
    for (std::size_t side = 0; side + 1 < corners.size(); ++side) {
        const xVec3& from = corners[side];
        const xVec3& to = corners[side + 1];
        // A side counts if it crosses or touches z. Level sides are left out, as the division
        // below would be by zero; their ends are found through the neighbouring sides.
        if ((from.z - z) * (to.z - z) > 0 || from.z == to.z) {
            continue;
        }
        const float x = from.x + (to.x - from.x) * (z - from.z) / (to.z - from.z);
        reach = {std::min(reach.x, x), std::max(reach.y, x)};
    }
    return reach;
}

}  // namespace

// From the bank's back on one side up to a ridge along the outline's middle and down to the
// bank's back on the other, so that nothing lies level within it.
Mesh ridgeWithin(const std::vector<xVec3>& corners, const BenchSection& section) {
    constexpr float rise = 0.6f;
    constexpr float steepest = 0.5f;  ///< Of the rise over the half width, where it narrows.
    constexpr float rowLength = 0.5f;
    const auto [south, north] = std::ranges::minmax(corners, {}, &xVec3::z);
    const float length = north.z - south.z;
    // The height of the bank's back, so that the ridge starts without a step.
    const float edge = corners.front().y + wallBenchSeatAt(section, 0.0f);
    const int rows = std::max(2, static_cast<int>(std::ceil(length / rowLength)));
    // Two columns put a vertex line at u = 0.5, on the crest. With an odd number no line would run
    // there and the ridge would be cut off flat.
    constexpr int columns = 2;
    return sheet(columns, rows,
                 [&](float u, float v) {
                     // Just inside the ends, where the outline's width is still to be found.
                     constexpr float inside = 0.001f;
                     const float z = south.z + length * std::clamp(v, inside, 1.0f - inside);
                     const xVec2 reach = acrossOutlineAt(corners, z);
                     const float half = (reach.y - reach.x) / 2;
                     // A half width of 2 gives the full rise of 0.6, while one of 0.8 gives 0.4,
                     // so the ridge sinks toward the narrow ends.
                     const float up =
                         std::min(rise, half * steepest) * (1.0f - std::abs(2 * u - 1));
                     return xVec3{reach.x + (reach.y - reach.x) * u, edge + up, z};
                 })
        .tiled(tile::moss, tile::turfTileSize);
}

Mesh ridgeWithin(const std::vector<xVec3>& corners, const BenchSection& section, float crestYaw) {
    // Laid along +Z within the outline turned back by the crest's heading, and turned with it.
    const xVec3 pivot = corners.front();
    std::vector<xVec3> turned;
    for (const xVec3& corner : corners) {
        const xVec3 local = ahead({}, -crestYaw, (corner - pivot).horizontal());
        turned.push_back({local.x, corner.y, local.z});
    }
    // The inner call adds the ground's height, taken from the first corner. It is removed before
    // the turn, and moving by the pivot then puts it back together with x and z.
    return ridgeWithin(turned, section).moved({0, -pivot.y, 0}).turnedY(crestYaw).moved(pivot);
}

Mesh ribFeetBank(std::span<const RibFoot> row, const BenchSection& section) {
    const std::vector<xVec3> corners = outlineRound(row);
    return wallBenchRound(corners, BenchEnds::Square, section)
               .tiled(tile::moss, tile::turfTileSize) +
           ridgeWithin(corners, section);
}

Feature tusk(float height) {
    const std::vector<xVec3> spine = {
        {0, -0.3f, 0}, {0, height * 0.5f, 0}, {0, height, height * 0.3f}};
    return {.solid = asBone(
                tube(curveThrough(spine, height / 5.0f), tuskRootRadius(height), 0.02f, 7))};
}

Feature vertebra(float height, float radius, VertebraSide side) {
    const xVec2 brim = {radius * 0.92f, height};
    const float waist = side == VertebraSide::Waisted ? 0.8f : 1.0f;
    const Mesh body = lathe({{radius, -0.1f},
                             {radius * waist, height * 0.5f},
                             {radius, height - 0.2f},
                             brim,
                             brim,
                             {0, height}},
                            10);
    // Starts at 0.7 of the radius, inside even the waisted body at 0.8, so that no gap opens at
    // its root.
    const Mesh spur =
        limb({radius * 0.7f, height * 0.4f, 0}, 0.22f, {radius * 1.3f, height * 0.55f, 0}, 0.1f, 5);
    return {.solid = asBone(body), .decor = asBone(spur + spur.mirroredX())};
}

}  // namespace sample
