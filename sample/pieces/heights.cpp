/*
 * Builds the models for a bungee rig, a swing point and hanging ornaments, and places them in a
 * scene together with two ways to start a rescue. Mesh builders in the unnamed namespace shape
 * each thing about its own origin, and the public functions hand them to `sharedModel` under a
 * name, then position the object. Ornament models have their foot at the origin and their pivot
 * `length` above it, so mesh and placement must agree on that length.
 */
#include "sample/pieces/heights.h"

#include "authoring/objects/Player.h"
#include "authoring/objects/Surface.h"
#include "foundation/math/xVec3.h"
#include "player/zPlayerModelNames.h"
#include "sample/art/colors.h"
#include "sample/art/leaf.h"
#include "sample/pieces/sharedModel.h"

namespace sample {
namespace {

using namespace authoring;

// These shape the rig and also place the hook in `bungeeRig`, so the ring that is seen stays where
// the rope is tied.
constexpr float hookReach = 4.0f;
constexpr float hookHeight = 3.0f;

Mesh bungeeRigModel() {
    const xVec3 hook = {0, hookHeight, hookReach};
    const xVec3 foot = {2.0f, -0.1f, -0.6f};
    const xVec3 tip = hook + xVec3{-0.1f, 1.3f, 0};
    std::vector<xVec3> curve;
    // The bound lies past 1 so that t = 1 is taken too, which makes nine points and ends the curve
    // on `tip`.
    for (float t = 0.0f; t < 1.01f; t += 0.125f) {
        const xVec3 bend = {2.3f, 4.6f, 0.0f};
        // A quadratic Bezier curve, which `bend` pulls on without lying on it: halfway, the rib
        // passes (1.625, 3.35, 0.85).
        curve.push_back(LERP(t, LERP(t, foot, bend), LERP(t, bend, tip)));
    }
    const Mesh rib = tube(curve, 0.26f, 0.1f, 7).painted(colors::ivory) +
                     dome(0.5f, 8).moved(foot).painted(colors::moss);
    const Mesh lashing = sphere(0.22f, 8).moved(hook + g_Y3 * 1.3f) +
                         cylinder(0.05f, 1.0f, 6).moved(hook + g_Y3 * 0.3f);
    return rib + rib.mirroredX() + lashing.painted(colors::brick) +
           torus(0.3f, 0.06f, 12).turnedX(90).moved(hook).painted(colors::gold);
}

/// The game spins it, and ties the rope 0.6 below the middle of its bound.
Mesh swingPointModel() {
    // As the rope is tied by the bound, a change to the height of the wings or the stalk also
    // moves the knot against the seed.
    const Mesh wings =
        leafBlade(0.9f, 0.42f, colors::rose).turnedX(-72).around(3).moved({0, 0.42f, 0});
    const Mesh seed = ellipsoid({0.24f, 0.32f, 0.24f}, 8).moved({0, 0.2f, 0});
    const Mesh stalk = cylinder(0.05f, 0.7f, 6).moved({0, -0.7f, 0}).painted(colors::darkWood);
    return wings + stalk + (seed + sphere(0.13f, 8).moved({0, -0.73f, 0})).painted(colors::gold);
}

/// From its pivot, `length` over its foot, down to `bottom`.
Mesh vine(float bottom, float length = ornamentLength) {
    // Nine knots wind down a thin spiral. Their number is fixed, so a longer vine spaces its
    // leaves wider: from 2 down to 0.25 they are about 0.22 apart.
    std::vector<xVec3> path;
    Mesh leaves;
    for (int knot = 0; knot <= 8; ++knot) {
        const float angle = 2.2f * knot;
        path.push_back(
            {0.03f * std::sin(angle), LERP(knot / 8.0f, length, bottom), 0.03f * std::cos(angle)});
        leaves += leafBlade(0.28f, 0.18f, colors::moss)
                      .turnedX(-125)
                      .turnedY(137.0f * knot)
                      .moved(path.back());
    }
    return tube(path, 0.035f, 0.025f, 5).painted(colors::deepMoss) + leaves;
}

Mesh vineModel() {
    const Mesh bell = lathe({{0.16f, 0}, {0.09f, 0.08f}, {0.08f, 0.2f}, {0, 0.27f}}, 7).twoSided();
    return vine(0.25f) + bell.painted(colors::rose);
}

// `length` stretches the vine alone, whose end at 0.62 is hidden in the cap. The light is added
// after the baking and left unlit, so that no shading darkens it.
Mesh lanternModel(float length) {
    const Mesh cap = cone(0.3f, 0.2f, 8).moved({0, 0.46f, 0}).painted(colors::brick);
    const Mesh base = taper(0.1f, 0.17f, 0.07f, 8).painted(colors::darkWood);
    const Mesh light = ellipsoid({0.21f, 0.24f, 0.21f}, 8).moved({0, 0.28f, 0});
    return (vine(0.62f, length) + cap + base)
               .baked({0.3f, 0.9f, -0.3f}, rgb(0x807860), rgb(0xA0A0A0)) +
           light.painted(colors::lampLight).unlit();
}

Hangable& ornament(Scene& scene, const Name& name, const Name& model, const xVec3& pivot,
                   float length = ornamentLength) {
    return scene.hangable(name, model).at(pivot - g_Y3 * length).hangs(length, length + 0.5f);
}

}  // namespace

BungeeHook& bungeeRig(Scene& scene, const Name& name, const xVec3& edge, float yaw, float depth) {
    const xVec3 outward = {std::sin(radians(yaw)), 0.0f, std::cos(radians(yaw))};
    const Prop& rig =
        scene.prop(name.text + " RIG", sharedModel(scene, "bungee rig", bungeeRigModel))
            .at(edge)
            .facing(yaw)
            .passable();
    addBungeeDropOff(scene, name.text + " LANDING", edge - outward * 2.0f);
    // `depth` counts from the ledge but the bounce from the hook, hence the sum: a depth of 10
    // gives 3 and 13.
    return scene.place<BungeeHook>(name, rig, outward * hookReach + g_Y3 * hookHeight)
        .bounces(hookHeight, hookHeight + depth)
        .viewedToward(yaw);
}

Prop& swingPoint(Scene& scene, const Name& name, const xVec3& position) {
    const Name model = sharedModel(scene, playerModel::trailerHitch, swingPointModel);
    return scene.prop(name, model).at(position).passable();
}

Hangable& hangingLantern(Scene& scene, const Name& name, const xVec3& pivot, float length) {
    // The length is part of the name because models are shared by name; without it, a lantern of
    // another length would get the first one's vine. A length of 3.5 gives "hanging lantern
    // 3.500000".
    const Name model = length == ornamentLength ? Name("hanging lantern")
                                                : Name("hanging lantern " + std::to_string(length));
    return ornament(scene, name, sharedModel(scene, model, [&] { return lanternModel(length); }),
                    pivot, length);
}

Hangable& hangingVine(Scene& scene, const Name& name, const xVec3& pivot) {
    return ornament(scene, name, sharedModel(scene, "hanging vine", vineModel), pivot);
}

Trigger& rescueZone(Scene& scene, const Name& name, const xVec3& lower, const xVec3& upper) {
    // The event is sent to the player by object name, so no `Player` has to be passed in.
    return scene.trigger(name)
        .box(lower, upper)
        .on(Event::EnterPlayer, std::string(Player::objectName), Event::OutOfBounds);
}

Name outOfBoundsGround(Scene& scene, const Name& name, float seconds) {
    return scene.surface(name).outOfBounds(seconds).name();
}

}  // namespace sample
