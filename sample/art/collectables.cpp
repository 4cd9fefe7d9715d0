/*
 * Builds the meshes of the things that can be picked up out of simple solids, paints them, and
 * bakes a fixed light into their colours. `collectable` sends a shiny to `gem` and another kind to
 * its maker in the `items` table. A maker joins and paints its parts, then passes the whole
 * through `lit` or `cutLikeAGem`, which read the normals and return an unlit mesh. A turn that
 * belongs to the pose therefore comes before that last step, since a later one would carry the
 * baked light along with it.
 */
#include "sample/art/collectables.h"

#include <cmath>

#include "authoring/art/shapes.h"
#include "authoring/objects/Pickup.h"
#include "sample/art/colors.h"

namespace sample {
namespace {

using namespace authoring;
using namespace colors;

constexpr Color white = rgb(0xFFFFFF);
constexpr Color deepGold = rgb(0xE89B1C);
constexpr Color cherry = rgb(0xE83A4A);

/// Alike from the front and the back, since the light turns with it.
Mesh lit(const Mesh& mesh) {
    const auto light = [](const Vertex& vertex) {
        const xVec3& normal = vertex.normal;
        // The weight of white is 0.95 for a face toward +Z or -Z, 0.85 for one facing up, 0.4 for
        // one facing sideways and -0.05 for one facing down, so undersides take the darker colour.
        return mix(rgb(0xA89CA8), white, 0.4f + 0.45f * normal.y + 0.55f * std::abs(normal.z));
    };
    return mesh.tintedBy(light).unlit();
}

Mesh slab(const xVec3& size, const xVec3& center, Color color) {
    return boxBetween(center - size * 0.5f, center + size * 0.5f).painted(color);
}

Mesh bead(float radius, const xVec3& center, Color color) {
    return sphere(radius, 8).moved(center).painted(color);
}

/// Facets that face different ways differ sharply, so that it flashes as it turns.
Mesh cutLikeAGem(const Mesh& mesh, Color color) {
    // Faceting goes first, since the colour is taken from the facet's normal. Facing +Z the glint
    // is sin 2, about 0.91, and the body is about 1.0 of the colour; facing -Z the glint is -0.91
    // and the body about 0.71.
    const Mesh cut = mesh.faceted().paintedBy([=](const xVec3&, const xVec3& normal) {
        const float glint = std::sin(5.0f * normal.x + 2.0f * normal.z + 3.0f * normal.y);
        const Color body = color * (0.86f + 0.16f * glint + 0.12f * normal.y);
        return mix(body, white, 0.4f * std::max(glint, 0.0f) * normal.y + 0.15f * normal.y);
    });
    return cut.unlit();
}

/// The dearer, the larger and the more finely cut.
Mesh gem(ShinyColor color) {
    // Rank counts back from the end of the enum, so its first colour is the dearest. With five
    // colours that one has rank 4, eight sides and a scale of 1.44, and the last has rank 0, six
    // sides and a scale of 1.
    const int rank = shinyColorCount - 1 - static_cast<int>(color);
    const int sides = rank < 2 ? 6 : 8;
    const Mesh stone =
        lathe({{0, -0.27f}, {0.21f, 0.03f}, {0.21f, 0.07f}, {0.12f, 0.19f}, {0, 0.21f}}, sides);
    return cutLikeAGem(stone.scaled(xVec3{1.0f, 1.0f, 0.75f} * (1.0f + 0.11f * rank)),
                       colorOf(color));
}

Mesh spatula() {
    Mesh blade = beveledBox({0.44f, 0.1f, 0.05f}, 0.015f).moved({0, 0.52f, 0}) +
                 beveledBox({0.38f, 0.13f, 0.05f}, 0.015f).moved({0, 0.14f, 0});
    // The slats fan out, as they are turned about their own feet and then moved. With half their
    // width, 0.035, the outer ones reach about 0.19 at the foot and 0.22 at the top, the half
    // widths of the two bars.
    for (const float across : {-1.0f, -0.333f, 0.333f, 1.0f}) {
        blade +=
            box({0.07f, 0.3f, 0.04f}).turnedZ(-5.5f * across).moved({0.156f * across, 0.25f, 0});
    }
    const Mesh neck = lathe({{0.03f, -0.14f}, {0.022f, 0.04f}, {0.05f, 0.16f}}, 6);
    const Mesh grip = limb({0, -0.5f, 0}, 0.065f, {0, -0.17f, 0}, 0.048f);
    const Mesh rings = torus(0.05f, 0.02f, 8).moved({0, -0.14f, 0}) +
                       torus(0.05f, 0.016f, 8).turnedX(90).moved({0, -0.6f, 0});
    return lit(((blade + neck + rings).painted(gold) + grip.painted(deepGold)).turnedZ(-12));
}

/// Spotted bloomers with a bow.
Mesh underwear(Color cloth, Color trim) {
    const xVec3 flattened = {1.0f, 1.0f, 0.62f};
    const Mesh seat =
        lathe({{0, -0.06f}, {0.27f, -0.02f}, {0.29f, 0.1f}, {0.24f, 0.22f}, {0, 0.2f}});
    const Mesh puff = lathe({{0, -0.22f}, {0.12f, -0.22f}, {0.165f, -0.1f}, {0.14f, 0.08f}}, 10);
    const Mesh cuff = torus(0.12f, 0.03f, 10).moved({0, -0.22f, 0});
    const Mesh leg =
        (puff.painted(cloth) + cuff.painted(trim)).turnedZ(14).moved({0.125f, -0.02f, 0});
    Mesh spots;
    // Placed on the seat before the whole is flattened: the first lies 0.28 from the axis, where
    // the seat's radius is about 0.29, so about half of the spot shows. A seat of another shape
    // needs new places here.
    for (const xVec3& at : {xVec3{0.16f, 0.08f, 0.232f}, xVec3{0.15f, -0.13f, 0.148f}}) {
        spots += ellipsoid({0.04f, 0.04f, 0.025f}, 6).moved(at).painted(trim);
    }
    spots += spots.mirroredX();
    const Mesh band = torus(0.24f, 0.04f, 12).moved({0, 0.22f, 0}).painted(trim);
    return lit(
        (seat.painted(cloth) + leg + leg.mirroredX() + band + spots.around(2)).scaled(flattened));
}

Mesh sock() {
    constexpr int stripes = 5;
    Mesh wool = limb({0, -0.2f, 0}, 0.115f, {0.22f, -0.26f, 0}, 0.1f).painted(moss) +
                bead(0.105f, {-0.03f, -0.235f, 0}, amber) +
                bead(0.097f, {0.245f, -0.266f, 0}, amber);
    // Five bands of 0.1 stacked from -0.2 end at 0.3, where the cuff sits. With an odd number,
    // both the lowest band, next to the moss foot, and the highest are moss.
    for (int stripe = 0; stripe < stripes; ++stripe) {
        wool += cylinder(0.112f, 0.1f, 10)
                    .moved({0, 0.1f * stripe - 0.2f, 0})
                    .painted(stripe % 2 == 0 ? moss : ivory);
    }
    wool += torus(0.11f, 0.04f, 10).moved({0, 0.3f, 0}).painted(amber);
    return lit(wool.scaled({1.0f, 1.0f, 0.75f}).moved({-0.08f, 0.02f, 0}).turnedZ(-10));
}

Mesh ticket() {
    Mesh card = slab({0.62f, 0.34f, 0.02f}, {}, ivory) +
                slab({0.12f, 0.34f, 0.03f}, {-0.25f, 0, 0}, brick) +
                ellipsoid({0.07f, 0.07f, 0.02f}, 8).moved({0.2f, 0, 0}).painted(teal);
    for (const float height : {-0.08f, 0.0f, 0.08f}) {
        card += slab({0.22f, 0.025f, 0.03f}, {-0.02f, height, 0}, slate);
    }
    return lit(card.turnedZ(12));
}

Mesh key() {
    const Mesh bow = torus(0.13f, 0.04f, 10).turnedX(90).moved({0, 0.23f, 0});
    const Mesh shank = limb({0, -0.34f, 0}, 0.035f, {0, 0.08f, 0}, 0.035f, 6);
    return lit((bow + shank).painted(amber) + bead(0.06f, {0, 0.06f, 0}, teal) +
               slab({0.15f, 0.06f, 0.04f}, {0.09f, -0.3f, 0}, amber) +
               slab({0.11f, 0.06f, 0.04f}, {0.07f, -0.18f, 0}, amber));
}

Mesh sundae() {
    const Mesh glass = lathe({{0, -0.36f},
                              {0.15f, -0.36f},
                              {0.03f, -0.3f},
                              {0.03f, -0.2f},
                              {0.18f, -0.08f},
                              {0.23f, 0.04f}},
                             10);
    return lit(glass.painted(rgb(0xBFE8F5)) + bead(0.14f, {-0.09f, 0.06f, 0}, rose) +
               bead(0.14f, {0.09f, 0.06f, 0}, clay) + bead(0.13f, {0, 0.2f, 0}, ivory) +
               bead(0.05f, {0, 0.36f, 0}, cherry) +
               limb({0.08f, 0.15f, 0}, 0.02f, {0.22f, 0.38f, 0}, 0.02f, 5).painted(amber));
}

Mesh ball() {
    return lit(sphere(0.32f, 12)
                   .paintedBy([](const xVec3& at, const xVec3&) {
                       // The poles beyond 0.27 are gold, and between them the sign of x times z
                       // gives opposite quarters the same colour. The tilt comes after the
                       // painting, so the pattern tilts too.
                       return std::abs(at.y) > 0.27f ? gold : at.x * at.z > 0.0f ? teal : ivory;
                   })
                   .turnedZ(20));
}

Mesh antidote() {
    const Mesh flask = lathe({{0, -0.3f},
                              {0.16f, -0.28f},
                              {0.24f, -0.12f},
                              {0.19f, 0.04f},
                              {0.07f, 0.13f},
                              {0.07f, 0.27f}},
                             10);
    return lit(flask.paintedBy([](const xVec3& at, const xVec3&) {
        return at.y < 0.04f ? rgb(0x5FE08A) : rgb(0xCDEFF2);
    }) + taper(0.06f, 0.085f, 0.1f, 8).moved({0, 0.26f, 0}).painted(wood));
}

Mesh steeringWheel() {
    // Built lying flat, since `around` spreads its copies about Y, and stood up to face +Z at the
    // end. The spokes reach 0.36, past the rim's outer edge at 0.295, which leaves the handles.
    const Mesh spokes = limb({}, 0.02f, {0, 0, 0.36f}, 0.03f, 5).around(8);
    const Mesh wheel = (torus(0.26f, 0.035f, 16) + spokes).painted(wood) + bead(0.08f, {}, gold);
    return lit(wheel.turnedX(90));
}

Mesh balloon() {
    const Mesh skin = lathe({{0.04f, -0.22f},
                             {0.02f, -0.17f},
                             {0.16f, -0.04f},
                             {0.24f, 0.14f},
                             {0.18f, 0.32f},
                             {0, 0.39f}});
    const Mesh string = tube(
        {{0, -0.2f, 0}, {0.03f, -0.3f, 0}, {-0.03f, -0.4f, 0}, {0.01f, -0.5f, 0}}, 0.01f, 0.01f, 4);
    return lit(skin.painted(cherry) + string.painted(ivory));
}

Mesh painting() {
    // The top and the right side, turned half round about Z, also give the bottom and the left.
    // That works because the frame is centred on the origin.
    const Mesh rail = slab({0.64f, 0.06f, 0.08f}, {0, 0.24f, 0}, gold) +
                      slab({0.06f, 0.42f, 0.08f}, {0.29f, 0, 0}, gold);
    return lit(rail + rail.turnedZ(180) + slab({0.54f, 0.44f, 0.02f}, {}, rgb(0x8CCBF0)) +
               dome(0.26f, 8).scaled({1.0f, 0.85f, 0.1f}).moved({0, -0.22f, 0}).painted(moss) +
               ellipsoid({0.06f, 0.06f, 0.02f}, 8).moved({0.15f, 0.11f, 0}).painted(lampLight));
}

Mesh padlock() {
    // The shackle is stretched about its own centre before it is moved, and its lower part is
    // hidden in the body, whose top is at 0.06. The keyhole is 0.01 thicker than the body, so it
    // shows on both faces.
    return lit(beveledBox({0.44f, 0.36f, 0.18f}, 0.05f).moved({0, -0.3f, 0}).painted(amber) +
               torus(0.14f, 0.04f, 12)
                   .turnedX(90)
                   .scaled({1.0f, 1.4f, 1.0f})
                   .moved({0, 0.09f, 0})
                   .painted(stone) +
               slab({0.06f, 0.15f, 0.19f}, {0, -0.12f, 0}, ink));
}

Mesh crystal() {
    const Mesh spar = lathe({{0, 0}, {0.1f, 0.08f}, {0.12f, 0.54f}, {0, 0.72f}}, 6);
    const Mesh cluster = spar + spar.scaled(0.62f).turnedZ(34).around(3);
    return cutLikeAGem(cluster.moved({0, -0.34f, 0}), rgb(0xB9A4F5));
}

Mesh cannon() {
    const Mesh barrel = lathe(
        {{0, -0.28f}, {0.14f, -0.2f}, {0.1f, 0.26f}, {0.13f, 0.28f}, {0.13f, 0.34f}, {0, 0.3f}},
        10);
    const Mesh wheel = cylinder(0.16f, 0.05f, 10).turnedX(90).moved({-0.05f, -0.13f, 0.13f});
    return lit(barrel.turnedZ(-65).painted(slate) +
               (wheel + wheel.scaled({1.0f, 1.0f, -1.0f})).painted(wood));
}

/// In the order of `PickupItem`.
constexpr Mesh (*items[pickupItemCount])() = {
    spatula,
    [] { return underwear(white, cherry); },
    [] { return underwear(gold, lampLight); },
    ticket,
    key,
    sundae,
    sock,
    ball,
    antidote,
    steeringWheel,
    balloon,
    painting,
    padlock,
    crystal,
    cannon,
};

}  // namespace

Color colorOf(ShinyColor shiny) {
    // Indexed by the enum's value without a check, so the colours have to stay in its order and a
    // new one needs an entry here.
    constexpr Color gemColors[] = {rgb(0xB44CF0), rgb(0x3494FF), rgb(0x2CD868), rgb(0xFFD42A),
                                   rgb(0xFF4252)};
    return gemColors[static_cast<int>(shiny)];
}

Mesh collectable(PickupKind kind) {
    // `index` picks the colour of a shiny or the place in `items`, with no check of its range. An
    // item left out at the end of that table would still compile, as a null pointer that is called
    // here.
    return kind.isShiny() ? gem(ShinyColor{kind.index}) : items[kind.index]();
}

Name collectableModel(PickupKind kind) {
    return nameOf(kind).text + " model";
}

}  // namespace sample
