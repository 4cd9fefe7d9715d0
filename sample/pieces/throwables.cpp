#include "sample/pieces/throwables.h"

#include "player/zPlayerModelNames.h"
#include "sample/art/colors.h"
#include "sample/art/leaf.h"
#include "sample/art/textures.h"
#include "sample/pieces/sharedModel.h"

namespace sample {
namespace {

using namespace authoring;

/// The game knows what can be thrown by the names of the models.
struct FruitLook {
    const char* model;
    Color skin;
};

/// By `Fruit`.
constexpr FruitLook fruitLooks[] = {
    {playerModel::fruitThrow, rgb(0xF08A30)},      {playerModel::fruitFreezy, rgb(0xA8E4FF)},
    {playerModel::fruitGlowBlue, rgb(0x5AA8FF)},   {playerModel::fruitGlowGreen, rgb(0x86F070)},
    {playerModel::fruitGlowOrange, rgb(0xFFB050)}, {playerModel::fruitGlowRed, rgb(0xFF6A68)},
    {playerModel::fruitGlowYellow, rgb(0xFFE860)},
};

/// Its crown stays within the height at which the next fruit is stacked.
Mesh crown(float top, Color leaves) {
    return cylinder(0.04f, 0.12f, 5).moved({0, top - 0.12f, 0}).painted(colors::darkWood) +
           leafBlade(0.3f, 0.2f, leaves).turnedX(-92).around(5).moved({0, top - 0.05f, 0});
}

Mesh lobed(Color skin, int lobes) {
    const Mesh lobe = ellipsoid({0.26f, 0.44f, 0.3f}, 8).moved({0, 0.44f, 0.19f});
    return lobe.around(lobes).paintedBy(
        [=](const xVec3& at, const xVec3&) { return mix(skin * 0.8f, skin, at.y / 0.6f); });
}

Mesh frostberry(Color ice) {
    const Mesh berry = sphere(0.4f, 8).scaled({1.1f, 0.92f, 1.1f}).faceted().painted(ice);
    const Mesh spike = cone(0.08f, 0.2f, 4).moved({0, 0.34f, 0}).painted(rgb(0xF4FCFF));
    const Mesh spikes = spike.turnedX(55).around(5) + spike.turnedX(100).turnedY(36).around(5);
    return (berry + spikes).moved({0, 0.37f, 0}) + crown(0.77f, colors::teal);
}

Mesh fruitModel(Fruit kind, Color skin) {
    if (kind == Fruit::Frostberry) {
        return frostberry(skin);
    }
    if (kind == Fruit::Gourd) {
        return lobed(skin, 7) + crown(0.92f, colors::moss);
    }
    return (lobed(skin, 5) + crown(0.92f, colors::deepMoss))
        .baked({0.3f, 0.9f, 0.3f}, rgb(0x404040), rgb(0xE0E0E0));
}

Mesh rockModel() {
    return ellipsoid({0.55f, 0.45f, 0.52f}, 7)
        .roughened(0.06f, 4)
        .moved({0, 0.42f, 0})
        .faceted()
        .paintedBy([](const xVec3&, const xVec3& normal) {
            return normal.y > 0.8f ? colors::moss : colors::stone;
        });
}

/// Plaster that has lain out in the weather since its cottage fell, dull and dusty beside the
/// cottages still standing.
constexpr Color weatheredPlaster = rgb(0xB7A68C);

/// The rubble stone of a wall's core, showing at the ends where the wall broke away.
Mesh brokenEnds(const xVec3& wallSize, int shape) {
    constexpr float thickness = 0.07f;
    constexpr float proud = 0.015f;  ///< Out from the plaster, not out past the lump's own size.
    const float x = (wallSize.x - thickness) / 2.0f + proud;
    const Mesh end = box({thickness, wallSize.y * 0.92f, wallSize.z * 0.9f})
                         .moved({x, 0.0f, 0});
    const Mesh ends = (end + end.mirroredX()).roughened(0.02f, shape + 1).faceted();
    return ends.tiled(tile::paving, 0.5f)
        .withMaterial({.texture = std::string(tile::paving), .color = colors::stone});
}

/// A lump of a fallen cottage: a piece of its plastered wall, broken off at both ends, with the
/// stub of a timber across each face, under a slab of its roof in one of the town's roof colours.
Mesh rubbleModel(int shape) {
    constexpr Color roofs[] = {colors::brick, colors::teal,  colors::amber,
                               colors::plum,  colors::brick, colors::amber};
    constexpr xVec3 wallSize = {0.8f, 0.45f, 0.7f};
    const Mesh wall = beveledBox(wallSize, 0.08f).roughened(0.05f, shape).faceted();
    const Mesh timber =
        box({0.84f, 0.09f, 0.08f}).moved({0, 0.26f, 0.35f}).around(2).painted(colors::darkWood);
    const Mesh tiles = box({0.9f, 0.1f, 0.8f}).turnedX(8.0f * shape - 20).moved({0, 0.47f, 0});
    const Mesh roof =
        tiles.tiled(tile::shingles, 1.2f)
            .withMaterial({.texture = std::string(tile::shingles), .color = roofs[shape]});
    const Mesh plastered = wall.tiled(tile::plaster, 1.5f)
                               .withMaterial({.texture = std::string(tile::plaster),
                                              .color = weatheredPlaster});
    return plastered + brokenEnds(wallSize, shape) + timber + roof;
}

Mesh stumpModel() {
    const Mesh trunk = lathe({{0, 0}, {0.5f, 0}, {0.4f, 0.2f}, {0.38f, 0.85f}}, 9);
    const Mesh cut = cylinder(0.37f, 0.02f, 9).moved({0, 0.84f, 0}).painted(rgb(0xE8C890));
    const Mesh spiral = torus(0.16f, 0.025f, 10).turnedX(90).moved({0, 0.5f, 0.37f}).around(3);
    return trunk.faceted().painted(colors::wood) + cut + spiral.painted(colors::teal);
}

Destructible& breaksOnLanding(Scene& scene, const Name& name, const Name& model,
                              const xVec3& ground) {
    return scene.destructible(name, model).at(ground).brokenBy({});
}

}  // namespace

Prop& fruit(Scene& scene, const Name& name, const xVec3& ground, Fruit kind) {
    const FruitLook& look = fruitLooks[static_cast<int>(kind)];
    const Name model = sharedModel(scene, look.model, [&] { return fruitModel(kind, look.skin); });
    return scene.prop(name, model).at(ground);
}

Destructible& throwingRock(Scene& scene, const Name& name, const xVec3& ground) {
    return breaksOnLanding(scene, name, sharedModel(scene, playerModel::reallyBigRock, rockModel),
                           ground);
}

Destructible& rubble(Scene& scene, const Name& name, const xVec3& ground, int shape) {
    const std::string model = std::string("b3_roof_chunk_sm_") + "abcdef"[shape % 6];
    const auto make = [=] { return rubbleModel(shape % 6); };
    return breaksOnLanding(scene, name, sharedModel(scene, model, make), ground);
}

Destructible& throwingStump(Scene& scene, const Name& name, const xVec3& ground) {
    return breaksOnLanding(scene, name, sharedModel(scene, playerModel::tikiWooden, stumpModel),
                           ground);
}

}  // namespace sample
