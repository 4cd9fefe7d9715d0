/*
 * Builds the lake and the set pieces of a swamp out of simple shapes. The lake, the boardwalk and
 * the lantern are put straight into the caller's scene or landscape, while the plants, the post
 * and the cage come back as a Feature or Mesh about their own origin, for the caller to place. A
 * Feature sorts its meshes into solid, decor and glowing parts. The seeded plants draw from a Dice
 * one value after another, so adding, dropping or reordering a draw changes what later draws give
 * for the same seed.
 */
#include "sample/scenes/QB01_scenery.h"

#include "authoring/art/Image.h"
#include "authoring/art/Model.h"
#include "authoring/art/noise.h"
#include "authoring/objects/Lighting.h"
#include "authoring/objects/Logic.h"
#include "authoring/objects/Prop.h"
#include "authoring/objects/Surface.h"
#include "foundation/math/xVec3.h"
#include "sample/art/buildings.h"
#include "sample/art/textures.h"
#include "sample/art/timber.h"
#include "sample/pieces/hazards.h"
#include "sample/pieces/slender.h"
#include "sample/scenes/mirelakePlan.h"

namespace sample::mirelake {
namespace {

using namespace authoring;
using namespace mirelake;

/// The glints lie where `glints` scatters them.
Color waterColor(float u, float v, u32 glints) {
    const Color deep = mix(rgb(0x24405E), rgb(0x35637A), clouds(u, v, 3, 21));
    // The edges run backwards, so the glint is full on a cell's border and gone 0.06 away from it.
    const float glint = smoothStep(0.06f, 0.0f, cellAt(u, v, 4, glints).toEdge);
    return mix(deep, rgb(0x8C9CC0), 0.3f * glint);
}

/// The glints come and go, three pages of them in no order, while the water sways a little.
Name lakeSurface(Scene& scene) {
    Group& pages = scene.group("LAKE GLINTS");
    for (u32 page = 0; page < 3; ++page) {
        // Seeds 22, 23 and 24. The clouds keep seed 21 on each page, so only the glints change as
        // the pages flip.
        const u32 glints = 22 + page;
        pages.add(scene.texture(
            "lake water " + std::to_string(page),
            Image::painted(128, 128, [=](float u, float v) { return waterColor(u, v, glints); })));
    }
    return scene.surface(lakeSurfaceName)
        .flipBook(pages, 2.5f, TextureAnimMode::Random)
        .oscillates({0, 0}, {0.04f, 0.07f}, {0.25f, 0.18f})
        .name();
}

Mesh blossom() {
    const Mesh petal = cone(0.09f, 0.3f, 3).turnedX(50).painted(colors::rose);
    return petal.around(6) + cone(0.08f, 0.14f, 4).painted(colors::gold);
}

}  // namespace

// `centre` is at shore height: the surface is lowered to waterLevel and the bed lies 3 below the
// shore, 2.2 under the water. The mesh asks by name for the first page that lakeSurface paints, so
// the two names must change together.
void addWater(Scene& scene, Landscape& land, const xVec3& centre, float width, float length) {
    constexpr int freezesByItself = 1;
    constexpr EventParams ripples = {0.06f, 1.5f, 0.06f, 1.0f};
    const Name surfaceName = lakeSurface(scene);
    const Mesh surface = plane(width, length, 20).tiled("lake water 0", 7.0f).unlit();
    Prop& water = scene.prop(lakeName, scene.model("lake model", surface));
    water.at(centre + g_Y3 * waterLevel)
        .withSurface(surfaceName)
        .asGoo(gooDepth, freezesByItself)
        .on(Event::SceneEnter, water, Event::GooSetWarbCoeffs, ripples);
    land.solid(plane(width, length).moved(centre - g_Y3 * 3.0f).painted(colors::ink));
}

void boardwalk(Landscape& land, const xVec3& start, float length, float width) {
    // Rounded down, so a bay is 2.5 long or more: a length of 11 gives 4 bays of 2.75 and five
    // pairs of piles. The length must be at least 2.5, since the piles are spaced by dividing by
    // this count.
    const int bays = static_cast<int>(length / 2.5f);
    const Mesh deck = sheet(3, 2 * bays, [=](float u, float v) {
        return xVec3{width * (u - 0.5f), 0.04f, length * v};
    });
    const Mesh frame = boxBetween({-width / 2, -0.25f, 0}, {width / 2, 0.02f, length});
    Feature walk = {.solid = deck.tiled(tile::planks, 2.5f) + frame.painted(colors::darkWood)};
    const Mesh pile = cylinder(0.17f, 1.9f, 6).faceted().painted(colors::wood * 0.75f);
    for (int bay = 0; bay <= bays; ++bay) {
        // Multiplying by the float length first keeps the division from being done in whole
        // numbers.
        const Mesh placed = pile.moved({width / 2 + 0.1f, -1.6f, length * bay / bays});
        walk.decor += placed + placed.mirroredX();
    }
    land.put(walk, start);
}

void lantern(Scene& scene, Landscape& land, const xVec3& ground) {
    // The count is read before the post and the light are added, so both share one number and the
    // next lantern gets another.
    const std::string name = "LANTERN " + std::to_string(scene.objects().size());
    slender(scene, land, name + " POST", "lamp post model", lampPost(), ground);
    land.keepClear(ground, 0.6f);
    scene.light(name)
        .at(ground + g_Y3 * 2.4f)
        .color(rgb(0xFFA848))
        .radius(7.0f)
        .effect(LightEffect::Flicker);
}

// Only the trunk is solid; crown and strands are decor.
Feature willow(u32 seed) {
    Dice dice(seed);
    const xVec3 crown = {dice.between(-0.6f, 0.6f), 5.0f, dice.between(-0.6f, 0.6f)};
    const Color leaves = mix(colors::moss, colors::teal, dice.between(0.1f, 0.6f));
    Feature tree = {
        .solid = tube(curveThrough({{0, -0.3f, 0}, {0.3f, 2.2f, 0}, crown}, 1.3f), 0.55f, 0.25f)
                     .painted(colors::darkWood),
        .decor = ellipsoid({2.3f, 1.2f, 2.3f}, 8)
                     .roughened(0.2f, seed)
                     .faceted()
                     .moved(crown)
                     .painted(leaves)};
    constexpr int strands = 16;
    for (int strand = 0; strand < strands; ++strand) {
        const float drop = dice.between(1.8f, 3.2f);
        // Each strand is moved out from the axis, then turned by its share of the circle, 22.5
        // degrees, and only then lifted to the crown; turning it after the lift would swing it
        // about the origin instead. With the crown at 5 and drops of 1.8 to 3.2, the tips hang 1.8
        // to 3.2 above the ground.
        tree.decor += lathe({{0, -drop}, {0.3f, -0.3f}, {0, 0.4f}}, 4)
                          .faceted()
                          .moved({dice.between(1.8f, 2.2f), 0, 0})
                          .turnedY(360.0f * strand / strands)
                          .moved(crown)
                          .painted(leaves * dice.between(0.8f, 1.1f));
    }
    return tree;
}

// All of it is decor, with nothing solid. The boughs leave the trunk at 1.6, 2.1 and 2.6, each
// turned 130 degrees on from the last.
Feature drownedTree(u32 seed) {
    Dice dice(seed);
    const xVec3 top = {dice.between(-1, 1), dice.between(4, 6), dice.between(-1, 1)};
    Mesh wood = tube(curveThrough({{0, -0.5f, 0}, {0.2f, 2, 0}, top}, 1.4f), 0.45f, 0.05f, 5);
    for (int bough = 0; bough < 3; ++bough) {
        const float height = 1.6f + 0.5f * bough;
        wood += tube({{0, height, 0}, {1.1f, height + 0.5f, 0}, {1.5f, height + 1.7f, 0.3f}}, 0.17f,
                     0.02f, 4)
                    .turnedY(130.0f * bough);
    }
    return {.decor = wood.painted(mix(colors::darkWood, colors::slate, 0.4f))};
}

Feature waterLilies(u32 seed) {
    Dice dice(seed);
    Feature lilies = {.glowing = blossom().moved({0, 0.14f, 0})};
    for (int leaf = 0; leaf < 3; ++leaf) {
        lilies.decor += lathe({{dice.between(0.3f, 0.5f), 0.13f}, {0, 0.15f}}, 7)
                            .moved({0.6f * leaf, 0, 0})
                            .turnedY(100.0f * leaf)
                            .painted(colors::deepMoss * dice.between(1.0f, 1.3f));
    }
    return lilies;
}

Feature targetPost(float height) {
    // The post stands behind the board, whose face ends at z = -0.01, just short of the origin's
    // plane. For a height of 3 the board spans 2.2 to 3.8, centred on 3, and the post reaches 4.
    const Mesh post = cylinder(0.2f, height + 1.0f, 6).moved({0, 0, -0.35f});
    const Mesh board = beveledBox({1.6f, 1.6f, 0.16f}, 0.05f).moved({0, height - 0.8f, -0.09f});
    return {.solid = post.painted(colors::darkWood) + board.painted(colors::wood)};
}

// The lid, 1.1 in radius, covers the bars' upper ends, which lean in to 0.6. The thin rod on top
// runs from 3 up to 8, so the mesh's bounds are far taller than the cage itself.
Mesh boneCage() {
    const Mesh bar =
        tube({{1.7f, 0, 0}, {1.8f, 1.2f, 0}, {1.5f, 2.2f, 0}, {0.6f, 2.8f, 0}}, 0.07f, 0.09f, 5);
    const Mesh lid = lathe({{0, 2.6f}, {1.1f, 2.6f}, {0.6f, 3.0f}, {0, 3.1f}}, 8).faceted();
    return bar.around(14).painted(colors::ivory) +
           (lid + torus(1.7f, 0.1f, 14).moved({0, 0.1f, 0})).painted(colors::teal) +
           cylinder(0.05f, 5.0f, 4).moved({0, 3.0f, 0}).painted(colors::oldBone);
}

// Three rings of one leaf, split only for their colours. Neighbours share a radius, 1.6 or 0.3, at
// height 0 and all have 14 sides, so their edges meet without a gap; change these together.
Mesh giantLily() {
    return lathe({{0, -0.4f}, {1.6f, -0.35f}, {1.75f, 0.04f}, {1.6f, 0}}, 14)
               .painted(colors::plum) +
           lathe({{1.6f, 0}, {0.3f, 0}}, 14).painted(colors::moss) +
           lathe({{0.3f, 0}, {0, 0}}, 14).painted(colors::gold);
}

}  // namespace sample::mirelake
