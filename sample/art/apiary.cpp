/*
 * Builds a hive, a bee and flowers as meshes of few faces, and a honeycomb as an image, all from
 * formulas and short profiles. Parts are shaped in simple axes of their own, then turned and moved
 * into place, and are painted before they are joined where their colours differ. One petal shape
 * serves for wings, leaves and blossoms alike. Nothing is kept between calls; a flower's seed
 * picks its colour.
 */
#include "sample/art/apiary.h"

#include <cmath>

#include "authoring/art/noise.h"
#include "authoring/art/shapes.h"
#include "sample/art/colors.h"
#include "sample/art/terrain.h"

namespace sample {
namespace {

using namespace authoring;

constexpr Color straw = rgb(0xE8BC5E);
constexpr float skepHeight = 1.7f;
constexpr Color petalColors[] = {colors::rose, rgb(0xFFFBF0), rgb(0xFF7A59), rgb(0xA596F2),
                                 colors::gold};

/// At that share of the hive's height.
float skepRadius(float share) {
    // The cube keeps the sides steep and closes the top quickly: 1 at the foot, about 0.94 halfway
    // up, 0 at the top. A share above 1 gives 0, not the root of a negative number.
    return std::sqrt(std::max(0.0f, 1.0f - share * share * share));
}

/// It lies along +Z from the origin, and curls up a little.
Mesh petal(float length, float width) {
    // A kite, widest at 65% of its length. It is a single sheet, so it needs both sides to be seen
    // from below.
    return polygon({{0, 0, 0},
                    {-width / 2, 0.1f * length, 0.65f * length},
                    {0, 0.1f * length, length},
                    {width / 2, 0.1f * length, 0.65f * length}})
        .twoSided();
}

}  // namespace

Mesh skep(bool coils) {
    const int rows = coils ? 16 : 4;
    std::vector<xVec2> profile;
    for (int row = 0; row <= rows; ++row) {
        const float share = static_cast<float>(row) / rows;
        // Every odd row juts out, which makes 8 coils of the 16 rows.
        const float bulge = coils && row % 2 ? 0.06f : 0.0f;
        profile.push_back({skepRadius(share) + bulge, skepHeight * share});
    }
    // Starting on the axis closes the hive's underside.
    profile.insert(profile.begin(), {0, 0});
    // Its middle lies just inside the wall, whose radius at that height is nearly 1, so only the
    // outer part shows.
    const Mesh door = ellipsoid({0.26f, 0.3f, 0.14f}, 6).moved({0, 0.3f, 0.96f});
    return lathe(profile, coils ? 12 : 7)
               .faceted()
               .paintedBy([](const xVec3&, const xVec3& normal) {
                   // Darkens the undersides of the lower coils. Higher up the hive narrows faster
                   // than a coil juts out, so no face there looks down.
                   return normal.y < 0.0f ? straw * 0.8f : straw;
               }) +
           door.painted(colors::ink);
}

Mesh bee() {
    const Mesh body = lathe({{0, -0.42f},
                             {0.12f, -0.27f},
                             {0.2f, -0.14f},
                             {0.22f, 0},
                             {0.19f, 0.14f},
                             {0.14f, 0.27f},
                             {0, 0.33f}},
                            7)
                          .paintedBy([](const xVec3& at, const xVec3&) {
                              // The bands' edges, at about -0.273, -0.136, 0.001, 0.138 and 0.275,
                              // fall close to the profile's rings, so the two must change
                              // together. At -0.2 the quotient is 1.53, which is band 1 and gold.
                              // The tail's tip gives just below 0, which the cast still makes 0.
                              const bool dark = static_cast<int>((at.y + 0.41f) / 0.137f) % 2 == 0;
                              return dark ? colors::ink : colors::gold;
                          });
    const Mesh wing = petal(0.45f, 0.26f).turnedX(-30).turnedY(105).moved({0.05f, 0.17f, 0.08f});
    return body.turnedX(90) + (wing + wing.mirroredX()).painted(rgb(0xEAF6FF));
}

Image honeycombImage() {
    constexpr int across = 4;
    return Image::painted(128, 128, [](float u, float v) {
        // The two nearest of the cells' middles, whose every other row is shifted by a half.
        float nearest = 9.0f;
        float next = 9.0f;
        u32 cell = 0;
        // The extra row and column on each side bring in the neighbours across the image's edges.
        // For the pattern to repeat, `across` must be even, or the shifted rows would not meet.
        for (int row = -1; row <= across; ++row) {
            for (int column = -1; column <= across; ++column) {
                const float distance =
                    std::hypot(u * across - column - 0.5f * (row & 1), (v * across - row) * 0.87f);
                // Must come before `nearest` changes, as the old nearest may become the second.
                // With 0.3 and 0.9 so far, a distance of 0.2 makes them 0.2 and 0.3.
                next = std::min(next, std::max(nearest, distance));
                if (distance < nearest) {
                    nearest = distance;
                    // Wraps round, so a cell cut by the edge has one number, and so one colour, on
                    // both sides: row -1 counts as 3 and column 4 as 0.
                    cell = (row + across) % across * across + (column + across) % across;
                }
            }
        }
        const Color filling = scramble(cell + 5) % 3 ? colors::amber : rgb(0xC9771E);
        // The two distances are equal on the border between cells, so a gap under 0.08 is pale wax
        // and one over 0.16 is all filling.
        return mix(rgb(0xFFE9A0), mix(filling * 1.1f, filling * 0.85f, 2.0f * nearest),
                   smoothStep(0.08f, 0.16f, next - nearest));
    });
}

Feature giantFlower(u32 seed, float height) {
    const float size = 0.9f + 0.13f * height;
    const xVec3 top = {0, height, 0.12f * height};
    // Slender enough that the camera, which passes it, sees past it either side of one who backs
    // into it.
    const Mesh stalk =
        tube(curveThrough({{0, -0.2f, 0}, {0, 0.6f * height, -0.02f * height}, top}, height / 4.0f),
             0.07f * size, 0.045f * size, 5);
    // Its leaves spread low from its foot, under the line from a camera behind one who backs into
    // the stalk to his head: higher up the stalk they hid him from it.
    constexpr float leafRoot = 0.45f;
    const Mesh leaf = petal(1.3f * size, 0.6f * size).moved({0, leafRoot, 0});
    const Color color = petalColors[seed % std::size(petalColors)];
    const Mesh heart =
        lathe({{0, -0.2f}, {0.3f, 0.04f}, {0.2f, 0.15f}, {0, 0.19f}}, 7).scaled(size);
    // Gold petals get a dark heart, since amber would hardly stand out from them.
    const Mesh head = petal(size, 0.5f * size).around(10).painted(color) +
                      heart.painted(color == colors::gold ? colors::darkWood : colors::amber);
    // Only the stalk is collided with. The head takes no light from the landscape, so its shading
    // is baked in here, and it is tilted before it is moved so that it turns about the stalk's
    // end.
    return {.solid = stalk.painted(colors::moss),
            .decor = leaf.turnedY(70).around(2).painted(colors::moss),
            .glowing =
                head.turnedX(50).moved(top).baked({0.3f, 1, 0.3f}, rgb(0x303030), rgb(0xD8D8D8))};
}

Feature lupin(u32 seed) {
    constexpr Color blossoms[] = {rgb(0x9C86F0), colors::rose, rgb(0x6FA4F2)};
    const Mesh spike = lathe({{0, 0.55f}, {0.16f, 0.7f}, {0, 1.5f}}, 4).faceted();
    // Without a solid part, it can be walked through.
    return {.decor = spike.painted(blossoms[seed % std::size(blossoms)]) +
                     (cone(0.04f, 0.9f, 3) + petal(0.5f, 0.2f).turnedX(-35).around(3))
                         .painted(colors::moss)};
}

}  // namespace sample
