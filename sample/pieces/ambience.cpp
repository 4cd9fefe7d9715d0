/*
 * Builds sounds and particle emitters around the points it is given. Smoke, fireflies and the
 * fountain each make a particle system named after the piece and then hand it to an emitter, while
 * the leaves use a ready system by name. The fountain also sets down a basin, whose water level
 * and spout height its droplets share.
 */
#include "sample/pieces/ambience.h"

#include "authoring/art/shapes.h"
#include "authoring/objects/Prop.h"
#include "sample/art/colors.h"
#include "sample/art/particleAtlas.h"
#include "sample/pieces/sharedModel.h"
#include "sample/resident/particles.h"

namespace sample {
namespace {

using namespace authoring;

constexpr u8 sceneryPriority = 20;
constexpr float waterLevel = 0.4f;
constexpr float spoutHeight = 1.5f;

/// A system for this piece alone.
ParticleSystem& ownSystem(Scene& scene, const Name& piece, const AtlasCells& cells) {
    // The settings chained on to a system, such as the height at which a fountain's drops bounce,
    // suit one piece in one place, so these pieces do not share. Two of them therefore need
    // different names.
    return atlasSystem(scene, piece.text + " SYSTEM", cells).priority(sceneryPriority).moving();
}

Mesh basinModel() {
    const Mesh rim = lathe({{2.05f, 0}, {2.0f, 0.55f}, {1.75f, 0.55f}, {1.7f, 0.3f}}, 14);
    const Mesh column = lathe({{0.42f, 0.3f},
                               {0.2f, 0.7f},
                               {0.18f, 1.1f},
                               {0.55f, 1.35f},
                               {0.14f, 1.38f},
                               {0.09f, spoutHeight},
                               {0, spoutHeight}},
                              10);
    // The water's radius of 1.8 is more than the rim's inner 1.7 to 1.75, so its edge is buried in
    // the stone.
    return rim.faceted().painted(colors::stone) + column.faceted().painted(colors::ivory) +
           cylinder(1.8f, waterLevel, 14).painted(rgb(0x48B4C8));
}

}  // namespace

void ambienceAround(Scene& scene, const xVec3& centre, const Name& west, const Name& east) {
    // From the centre each sound is about 14.6 units off, past the inner range but well inside the
    // outer one.
    constexpr xVec3 aside = {14, 4, 0};
    constexpr float innerRange = 12.0f;
    constexpr float outerRange = 50.0f;
    constexpr u8 volumePercent = 20;
    const auto place = [&](const std::string& side, const Name& sound, const xVec3& at) {
        scene.soundEffect("AMBIENCE " + side, sound)
            .at(at)
            .range(innerRange, outerRange)
            .volume(volumePercent)
            .fromTheStart();
    };
    place("WEST", west, centre + xVec3{-aside.x, aside.y, aside.z});
    place("EAST", east, centre + aside);
}

// clang-format off
Emitter& chimneySmoke(Scene& scene, const Name& name, const xVec3& top) {
    const Name system = ownSystem(scene, name, atlas::puffs)
        .accelerated({0.12f, -0.05f, 0.05f}).fading({0.5f, 0.65f, 0.35f, 0});
    return scene.emitter(name, system).at(top).seenWithin(90)
        .rate(5).life({3.0f, 4.0f}).size({0.35f, 0.5f}, {1.8f, 2.6f})
        .velocity({0, 1.0f, 0}, 18).color(rgb(0xD8D4D8), colors::ivory);
}

Emitter& fireflies(Scene& scene, const Name& name, const xVec3& center, float radius) {
    const Name system = ownSystem(scene, name, atlas::glow)
        .additive().with(ParSysFlag::TankSprites).wandering(12).fading({0, 1, 0.9f, 0});
    return scene.emitter(name, system).at(center).seenWithin(45).inSphere(radius)
        .rate(2 * radius).life({2.5f, 4.0f}).size({0.22f, 0.36f})
        .velocity({0.6f, 0, 0}, 360).color(rgb(0xE4FF6A), colors::gold);
}

Emitter& fountain(Scene& scene, const Name& name, const xVec3& ground) {
    scene.prop(name.text + " BASIN", sharedModel(scene, "stone basin with a spout", basinModel))
        .at(ground).collidesExactly();
    const Name system = ownSystem(scene, name, atlas::droplet)
        .accelerated({0, -9.8f, 0}).bouncingAt(ground.y + waterLevel, 0.25f, 0.6f)
        .fading({1, 0.9f, 0.8f, 0.1f});
    // A drop shot straight up at 4.8 rises about 1.18 above the spout and falls to the water after
    // some 1.17 seconds. Even the shortest life, 1.3, leaves it time to bounce.
    return scene.emitter(name, system).at(ground + xVec3{0, spoutHeight, 0}).seenWithin(50)
        .rate(130).life({1.3f, 1.5f}).size({0.08f, 0.14f}, {0.12f, 0.22f})
        .velocity({0, 4.8f, 0}, 24).color({}, rgb(0xA8E4F8));
}

Emitter& fallingLeaves(Scene& scene, const Name& name, const xVec3& crown, float radius,
                       float height) {
    constexpr float sinkSpeed = 0.9f;
    // Life follows from the height: 5 units at 0.9 a second give about 5.6 seconds.
    return scene.emitter(name, particles::leaves).at(crown).seenWithin(45).inCircle(radius)
        .rate(radius).life(height / sinkSpeed).size({0.28f, 0.4f})
        .velocity({0.2f, -sinkSpeed, 0}, 50);
}
// clang-format on

}  // namespace sample
