/*
 * Assembles the town's large set pieces from simple solids and sorts their parts into the solid,
 * decor and glowing meshes of a `Feature`. Most pieces are modelled about their own origin, to be
 * placed by the caller, while `backbone` and `bunting` follow the points they are given.
 * Symmetrical parts are modelled on the +X side and doubled by `bothSides`. Since turning,
 * mirroring and copying round work about the origin, the order of the calls in a chain decides
 * where a part ends up.
 */
#include "sample/art/landmarks.h"

#include <cmath>

#include "authoring/art/shapes.h"
#include "sample/art/terrain.h"
#include "sample/art/textures.h"

namespace sample {
namespace {

using namespace authoring;

Mesh bothSides(const Mesh& half) {
    // Mirrors across x = 0 of the space the half is in at that moment, so a part that has its own
    // centre has to be doubled before it is moved into place.
    return half + half.mirroredX();
}

Mesh asBone(const Mesh& mesh) {
    return mesh.tiled(tile::bone, 7.0f);
}

Mesh teeth() {
    Mesh row;
    for (int tooth = 0; tooth < 6; ++tooth) {
        // Starting at 0.14 rather than 0 keeps the two front teeth apart: they stand at x = 0.54
        // and -0.54 with a radius of 0.5. The ellipse of 3.9 by 7 lies just inside the muzzle's
        // 4.5 by 7.8.
        const float angle = 0.14f + 0.25f * tooth;
        const float length = tooth == 2 ? 2.3f : 1.6f;
        row += cone(0.5f, length, 6)
                   .turnedX(180)
                   .moved({3.9f * std::sin(angle), 1.9f, 8.5f + 7.0f * std::cos(angle)});
    }
    return bothSides(row).painted(colors::ivory);
}

/// A dark hollow in a rim of bone, looking along +Z.
Mesh socket(float radius) {
    return ellipsoid({radius, radius, radius * 0.3f}, 10).painted(colors::ink) +
           asBone(torus(radius, radius * 0.2f, 12).turnedX(90));
}

// Shared by the socket and the glowing eye, so that they stay aligned. The eye's own offset is
// given in the socket's frame: its front reaches z = 0.8, past the hollow's 0.51.
Mesh placedAsEye(const Mesh& mesh) {
    return bothSides(mesh.turnedX(-18).turnedY(29).moved({3.7f, 6.3f, 6.6f}));
}

}  // namespace

Feature greatSkull() {
    const Mesh cranium = ellipsoid({8, 6.3f, 8}, 20).moved({0, 3.9f, 0});
    const Mesh muzzle = dome(1, 16).scaled({4.5f, 3.8f, 7.8f}).moved({0, 1.6f, 8.5f});
    const Mesh maw = cylinder(1, 1.7f, 16).scaled({3.5f, 1, 6.6f}).moved({0, 0, 8.5f});
    // A flat disc with the muzzle's outline closes the dome from below. The maw is 1.7 high and so
    // passes the disc at 1.6, which leaves no slit between them.
    const Mesh palate = lathe({{0, 0}, {1, 0}}, 16).scaled({4.5f, 1, 7.8f}).moved({0, 1.6f, 8.5f});
    const Mesh horn =
        tube(curveThrough({{4, 8, 3}, {7.2f, 10, 5}, {8.8f, 13.5f, 6}, {7.2f, 17.5f, 6.5f}}, 1.2f),
             1.35f, 0.05f, 8);
    const Mesh nostril = socket(0.6f).turnedX(-48).turnedY(22).moved({1.2f, 3.7f, 14.6f});
    return {
        .solid = asBone(cranium + muzzle + palate) + maw.painted(colors::ink),
        .decor = asBone(bothSides(horn)) + teeth() + placedAsEye(socket(1.7f)) + bothSides(nostril),
        .glowing = placedAsEye(sphere(0.45f, 8).moved({0, -0.1f, 0.35f})).painted(colors::amber)};
}

Feature backbone(const std::vector<xVec3>& points) {
    const std::vector<xVec3> curve = curveThrough(points, 2.8f);
    Mesh bones;
    for (std::size_t joint = 1; joint < curve.size(); ++joint) {
        const xVec3 along = curve[joint] - curve[joint - 1];
        const float length = along.length();
        const xVec3 middle = curve[joint - 1] + along / 2.0f;
        // The bone is modelled from 0 to `length` along +Y, aimed along the curve and moved to its
        // start; it needs a length well over 0.2 for its rings to stay in order. The three spines
        // are moved but not aimed, so they point up and along X whichever way the backbone runs.
        bones +=
            lathe({{0, 0}, {1.5f, 0.1f}, {1.05f, length / 2}, {1.5f, length - 0.1f}, {0, length}},
                  8)
                .aimed(along)
                .moved(curve[joint - 1]) +
            (cone(0.7f, 3.4f, 5) + bothSides(cone(0.6f, 2.8f, 5).turnedZ(85))).moved(middle);
    }
    return {.decor = asBone(bones)};
}

Feature bellFrame() {
    constexpr float half = 2.1f;
    const Mesh post = box({0.36f, bellBeamHeight + 0.3f, 0.36f}).moved({half, 0, half});
    const Mesh plate = box({2 * half, 0.3f, 0.3f}).moved({0, bellBeamHeight, half});
    const Mesh axle = box({0.3f, 0.3f, 2 * half}).moved({0, bellBeamHeight, 0});
    const Mesh roof = lathe({{0, 0.1f}, {3.9f, 0}, {3.9f, 0}, {1.7f, 1.3f}, {0, 3.6f}}, 4)
                          .turnedY(45)
                          .faceted()
                          .moved({0, bellBeamHeight + 0.25f, 0});
    return {.solid = post.around(4).painted(colors::darkWood),
            .decor = (plate.around(4) + axle).painted(colors::darkWood) +
                     roof.tiled(tile::shingles, 3.0f).tinted(colors::teal * 1.15f) +
                     sphere(0.3f, 7).moved({0, bellBeamHeight + 3.9f, 0}).painted(colors::gold)};
}

Mesh bell() {
    const Mesh bronze = lathe(
        {{1.2f, 0}, {1.12f, 0.2f}, {0.8f, 0.6f}, {0.66f, 1.4f}, {0.45f, 1.75f}, {0, 1.85f}}, 14);
    // This profile runs from the crown down to the mouth, the other way from the bronze's, so that
    // its surface is turned inward. The limb below is clapper and hanger in one: it passes the
    // crown at 1.85 to reach the yoke.
    const Mesh inside = lathe({{0, 1.3f}, {0.6f, 0.7f}, {1.2f, 0}}, 14);
    return bronze.painted(colors::gold) + inside.painted(colors::clay * 0.6f) +
           limb({0, 0, 0}, 0.2f, {0, bellLength, 0}, 0.12f).painted(colors::slate);
}

Mesh millSails() {
    const Mesh sail = box({0.16f, 4.4f, 0.16f}).painted(colors::darkWood) +
                      box({1.2f, 3.2f, 0.05f}).moved({0.65f, 1.1f, 0}).painted(colors::ivory) +
                      box({1.24f, 0.4f, 0.08f}).moved({0.65f, 3.4f, 0}).painted(colors::brick);
    // `around` copies about Y, so the sail is laid flat, copied and stood up again. The axle is
    // added afterwards, or it would be copied too.
    return sail.turnedX(90).around(4).turnedX(-90) +
           limb({0, 0, -1.6f}, 0.25f, {0, 0, 0.1f}, 0.3f).painted(colors::wood);
}

Feature bunting(const xVec3& from, const xVec3& to) {
    constexpr Color dyes[] = {colors::brick, colors::gold, colors::teal, colors::ivory,
                              colors::rose};
    const xVec3 middle = (from + to) / 2.0f - xVec3{0, (to - from).length() * 0.07f, 0};
    const std::vector<xVec3> line = curveThrough({from, middle, to}, 1.0f);
    Mesh flags = tube(line, 0.03f, 0.03f, 3).painted(colors::darkWood);
    for (std::size_t knot = 1; knot < line.size(); ++knot) {
        const xVec3 tip = (line[knot - 1] + line[knot]) / 2.0f - xVec3{0, 0.9f, 0};
        flags += polygon({line[knot - 1], tip, line[knot]})
                     .twoSided()
                     .painted(dyes[knot % std::size(dyes)]);
    }
    return {.glowing = flags};  // Thin cloth shows its colour from both sides.
}

Feature hangingLantern(float drop, Color paper) {
    // The frame is 1.2 high and centred here, so it shows 0.05 above and below the paper, which is
    // 1.1 high.
    const xVec3 middle = {0, -drop, 0};
    return {.decor = (cylinder(0.03f, drop, 3) + cylinder(0.3f, 1.2f, 6).moved({0, -0.6f, 0}))
                         .moved(middle)
                         .painted(colors::darkWood),
            .glowing = ellipsoid({0.7f, 0.55f, 0.7f}, 8).moved(middle).painted(paper)};
}

Feature barrow() {
    constexpr float depth = 7.0f;
    const Mesh wall = boxBetween({barrowPassageHalfWidth, 0, -depth}, {2.6f, 4, -0.3f});
    const Mesh ceiling = boxBetween({-2.6f, 3.8f, -depth}, {2.6f, 4.3f, -0.3f});
    const Mesh end = boxBetween({-2.6f, 0, -depth - 0.5f}, {2.6f, 4, -depth});
    const Mesh floor =
        boxBetween({-barrowPassageHalfWidth, 0, -depth}, {barrowPassageHalfWidth, 0.05f, -0.6f});
    const auto darkens = [](const Vertex& vertex) {
        // The tint grows with the depth: a vertex at z = -0.3 has a weight of 0.04, one at -3.5
        // would have 0.5, and the back at -7 has the full dark tint.
        return mix({}, colors::ink * 0.4f, -vertex.position.z / depth);
    };
    const Mesh passage =
        (bothSides(wall) + ceiling + end + floor).tiled(tile::paving, 4).tintedBy(darkens);
    const Mesh mound = bothSides(ellipsoid({2.6f, 5.2f, 5.0f}, 9).moved({4.7f, 0, -3.8f})) +
                       ellipsoid({5.2f, 1.7f, 4.9f}, 9).moved({0, 5.3f, -3.8f}) +
                       ellipsoid({5.5f, 5.6f, 2.0f}, 9).moved({0, 0, -9.0f}) +
                       // Where each flank meets the back, so that no cleft opens between them.
                       bothSides(ellipsoid({2.2f, 5.4f, 1.8f}, 9).moved({3.4f, 0, -7.3f}));
    return {.solid = passage + mound.roughened(0.25f).faceted().paintedBy(
                                   [](const xVec3&, const xVec3& normal) {
                                       return normal.y > 0.7f ? colors::moss : colors::stone;
                                   })};
}

Feature bench() {
    return {
        .solid = box({2.2f, 0.12f, 0.7f}).moved({0, 0.35f, 0}).tiled(tile::planks, 2.0f),
        .decor = bothSides(box({0.25f, 0.35f, 0.55f}).moved({0.8f, 0, 0})).painted(colors::stone)};
}

Mesh glowWorm() {
    constexpr Color glow = rgb(0xD8FF6A);
    Mesh worm = sphere(0.26f, 8).moved({0, 0.62f, 0.42f}).painted(colors::amber) +
                bothSides(sphere(0.05f, 5).moved({0.1f, 0.68f, 0.65f}) +
                          limb({0.08f, 0.8f, 0.42f}, 0.02f, {0.2f, 1.1f, 0.5f}, 0.04f, 4))
                    .painted(colors::ink);
    for (int ring = 0; ring < 4; ++ring) {
        const float radius = 0.22f + 0.04f * ring;
        // Rings 1 to 3 rest on the ground, as their centres are one radius up, while ring 0 is
        // raised to 0.34 to carry the head.
        worm += sphere(radius, 8)
                    .moved({0, ring == 0 ? 0.34f : radius, 0.3f - 0.3f * ring})
                    .painted(mix(colors::moss, glow, ring / 2.0f));
    }
    return worm.baked({0, 1, 0}, rgb(0x404040), rgb(0xD0D0D0));
}

}  // namespace sample
