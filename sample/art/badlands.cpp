/*
 * Builds banded rock, dunes, peaks and small scenery out of generated shapes, and paints three
 * textures to cover them. The meshes refer to "strata", "sand" and "snow" by name only, so the
 * package that holds them also needs `addBadlandsTextures`. Larger land comes back as a plain
 * Mesh; smaller things come back as a Feature, split into solid, decor and glowing parts. Seeds
 * drive the random variation.
 */
#include "sample/art/badlands.h"

#include <cmath>

#include "authoring/art/Image.h"
#include "authoring/art/noise.h"
#include "authoring/art/shapes.h"
#include "foundation/math/xMath.h"
#include "sample/art/nature.h"
#include "sample/art/textures.h"

namespace sample {
namespace {

using namespace authoring;

constexpr Color snowWhite = rgb(0xF4F8FF);
constexpr Color ochre = rgb(0xDC9A58);
constexpr Color rust = rgb(0xBC6C48);

// Scales v to a bed number and bends the boundaries with noise. Where noise pushes v past 1, the
// remainder wraps to the first bed instead of reading beyond the array: v = 0.98 with a noise of 1
// gives a depth of 8.24, hence bed 0.
Color strata(float u, float v) {
    constexpr Color beds[] = {ochre, rust,          rgb(0xE8B878), rgb(0xD08850),
                              ochre, rgb(0xF0D0A0), rgb(0xC87A4C), rgb(0xE0A868)};
    const float depth = (v + 0.05f * noise(u, v, 4, 21)) * std::size(beds);
    return beds[static_cast<int>(depth) % std::size(beds)] * (0.93f + 0.1f * clouds(u, v, 8, 22));
}

// The sine takes whole multiples of u and v, so that its own phase meets itself at the texture's
// edges: seven ripples along v, slanted by one across u. Noise only bends them.
Color sand(float u, float v) {
    const float ripple = std::sin(twoPi * (7.0f * v + u + 1.3f * noise(u, v, 3, 23)));
    return mix(rgb(0xE2B070), rgb(0xF2CC90), clouds(u, v, 3, 24)) * (0.97f + 0.03f * ripple);
}

Color snow(float u, float v) {
    return mix(rgb(0xD8E4F6), snowWhite, smoothStep(0.25f, 0.65f, clouds(u, v, 4, 25)));
}

Mesh stone(const xVec3& radii, u32 seed) {
    return ellipsoid(radii, 6).roughened(radii.y * 0.2f, seed).faceted();
}

}  // namespace

void addBadlandsTextures(Package& package) {
    constexpr int side = 128;
    package.texture("strata", Image::painted(side, side, strata));
    package.texture("sand", Image::painted(side, side, sand));
    package.texture("snow", Image::painted(side, side, snow));
}

Mesh mesa(const Patch& top, float foot, std::string_view texture) {
    Mesh mesh = plateau(top, top.centre.y - foot, texture);
    for (Material& material : mesh.materials) {
        if (material.texture == tile::rock) {
            material.texture = "strata";
        }
    }
    // The tints that liven up moss would turn sand and snow green.
    for (Vertex& vertex : mesh.vertices) {
        // Green alone sets the grey, which keeps the variation in brightness but never lets it
        // fall under 0.8: a green of 0.6 becomes 0.8, while 0.95 stays.
        vertex.color.g = vertex.color.b = vertex.color.r = std::max(vertex.color.g, 0.8f);
    }
    return mesh;
}

Mesh duneSea(float size) {
    constexpr int cells = 44;
    const auto pointAt = [=](float u, float v) {
        // One minus the absolute sine peaks sharply where the sine crosses zero and is rounded at
        // the bottom, so each full wave yields two narrow crests with broad troughs between.
        const float swell = std::sin(twoPi * (6.0f * u + 4.0f * v + 1.5f * noise(u, v, 5, 26)));
        return xVec3{(u - 0.5f) * size, 5.0f * (1.0f - std::abs(swell)), (v - 0.5f) * size};
    };
    return sheet(cells, cells, pointAt).smoothed().tiled("sand", 22.0f);
}

Mesh farPeak(u32 seed, float radius, float height, float snowLine) {
    constexpr xVec2 outline[] = {{1, 0},         {0.78f, 0.16f}, {0.7f, 0.36f}, {0.52f, 0.46f},
                                 {0.44f, 0.64f}, {0.24f, 0.82f}, {0, 1}};
    std::vector<xVec2> profile;
    for (const xVec2& point : outline) {
        profile.push_back({point.x * radius, point.y * height});
    }
    return lathe(profile, 9)
        .roughened(radius * 0.09f, seed)
        .faceted()
        .paintedBy([=](const xVec3& at, const xVec3& normal) {
            // Height is tested first, so snow covers steep and gentle faces alike. Below it, faces
            // that slope less than 60 degrees from level are ochre and steeper ones rust.
            return at.y > snowLine ? snowWhite : normal.y > 0.5f ? ochre : rust;
        });
}

Feature hoodoo(u32 seed) {
    const Mesh neck =
        lathe({{1.1f, -0.1f}, {0.7f, 0.9f}, {0.8f, 1.6f}, {0.4f, 2.6f}, {0.5f, 3.3f}}, 7)
            .roughened(0.08f, seed)
            .faceted()
            .tiled("strata", 5.0f);
    // The capstone spans about 3.05 to 3.95, so that the neck, which ends at 3.3, runs up into it
    // and leaves no gap.
    return {.solid = neck + stone({1.1f, 0.45f, 0.95f}, seed).moved({0, 3.5f, 0}).painted(rust)};
}

Feature dryGrass(u32 seed) {
    return {.decor = grassTuft(seed).decor.scaled(1.2f).painted(rgb(0xB8A858))};
}

Feature pebbles(u32 seed) {
    return {.decor = stone({0.3f, 0.18f, 0.24f}, seed).painted(rust) +
                     stone({0.16f, 0.11f, 0.14f}, seed).moved({0.45f, 0, 0.1f}).painted(ochre)};
}

// Keeps the boughs of `pine` but replaces its solid part with a slim trunk, which ends 1.3 above
// where the lifted boughs begin. The snow must rise by the same `boughsLifted` to stay on them.
Feature snowyPine(u32 seed) {
    constexpr float boughsLifted = snowyPineBoughsFrom - pineBoughsFrom;
    Feature tree = pine(seed);
    tree.solid = lathe({{0.18f, -0.1f}, {0.1f, snowyPineBoughsFrom + 1.3f}}, 5)
                     .faceted()
                     .painted(colors::darkWood);
    tree.decor = tree.decor.moved({0, boughsLifted, 0});
    for (int tier = 0; tier < 4; ++tier) {
        tree.decor += cone(1.62f - 0.33f * tier, 1.8f, 7)
                          .faceted()
                          .painted(snowWhite)
                          .turnedY(tier * 25.0f)
                          .moved({0, 2.45f + boughsLifted + 1.25f * tier, 0});
    }
    return tree;
}

Feature snowDrift(u32 seed) {
    return {.decor = dome(1.0f, 7)
                         .roughened(0.1f, seed)
                         .scaled({1.0f, 0.3f, 0.65f})
                         .smoothed()
                         .moved({0, -0.04f, 0})
                         .tiled("snow", 7.0f)};
}

Feature iceCrystals(u32 seed) {
    Dice dice(seed);
    Mesh cluster;
    for (int shard = 0; shard < 4; ++shard) {
        const float length = dice.between(0.5f, 1.2f);
        // The tilt about X has to come before the turn about Y, or the shards would all lean the
        // same way instead of outward round the cluster.
        cluster += lathe({{0.1f, -0.1f}, {0.16f, length * 0.75f}, {0, length}}, 4)
                       .faceted()
                       .turnedX(dice.between(8.0f, 35.0f))
                       .turnedY(shard * 95.0f);
    }
    return {.glowing = cluster.paintedBy([](const xVec3&, const xVec3& normal) {
        return mix(rgb(0x78C4E8), rgb(0xD8F6FF), 0.5f + 0.5f * normal.x);
    })};
}

Feature pennants(float span) {
    constexpr float height = 5.0f;
    constexpr Color cloths[] = {colors::teal, colors::gold, colors::brick, colors::ivory};
    // A span of 8 gives 11 pennants between 12 knots. Under 0.7 the count is zero: the loop is
    // skipped, `knot` never divides by it, and only the poles remain.
    const int count = static_cast<int>(span / 0.7f);
    const auto knot = [&](int index) {
        // Runs from -1 at one pole to 1 at the other, so the parabola below leaves the ends at 5
        // and sags to 4.4 in the middle.
        const float along = 2.0f * index / count - 1.0f;
        return xVec3{along * span / 2.0f, height - 0.6f * (1.0f - along * along), 0.0f};
    };
    const Mesh pole = taper(0.13f, 0.08f, height + 0.2f, 5).moved({span / 2.0f, 0, 0});
    Feature line = {.solid = pole.around(2).painted(colors::darkWood)};
    for (int index = 0; index < count; ++index) {
        const xVec3 tip = (knot(index) + knot(index + 1)) / 2.0f + xVec3{0, -0.65f, 0.12f};
        line.decor += polygon({knot(index), knot(index + 1), tip})
                          .twoSided()
                          .painted(cloths[index % std::size(cloths)]);
    }
    return line;
}

}  // namespace sample
