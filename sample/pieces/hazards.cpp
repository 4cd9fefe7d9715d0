/*
 * Hazards are built from painted meshes and wired up with events sent between the scene's objects.
 * The generator and its timer keep each other going, a gust shares one volume between its wind and
 * its debris, and a goo pool sends itself its ripples when the scene is prepared. The thistle
 * functions only return meshes for a caller to place.
 */
#include "sample/pieces/hazards.h"

#include "authoring/art/Image.h"
#include "authoring/art/noise.h"
#include "authoring/art/shapes.h"
#include "authoring/objects/Logic.h"
#include "authoring/objects/Volume.h"
#include "foundation/math/xVec3.h"
#include "sample/art/colors.h"
#include "sample/pieces/sharedModel.h"

namespace sample {
namespace {

using namespace authoring;

// The coil's ball and both ends of the arc use this point, so the arc stays on the balls if it
// moves.
constexpr xVec3 electrode = {0, 0.8f, 0};

Mesh coil() {
    Mesh mesh = taper(0.42f, 0.32f, 0.2f, 6).faceted().painted(colors::slate) +
                cylinder(0.1f, electrode.y, 8).painted(colors::ivory) +
                sphere(0.17f, 10).moved(electrode).painted(rgb(0xA8E4FF));
    // Each winding is smaller and higher than the last: radii 0.23, 0.19 and 0.15 at heights 0.28,
    // 0.41 and 0.54.
    for (int winding = 0; winding < 3; ++winding) {
        mesh += torus(0.23f - 0.04f * winding, 0.055f, 10)
                    .moved({0, 0.28f + 0.13f * winding, 0})
                    .painted(colors::amber);
    }
    return mesh;
}

/// Its mouth is at the origin, and opens toward +Z.
Mesh windHorn() {
    const Mesh outside = lathe(
        {{0, -1.8f}, {0.5f, -1.6f}, {0.36f, -1.1f}, {0.48f, -0.4f}, {0.85f, 0}, {0.68f, 0}}, 10);
    const Mesh throat = lathe({{0.68f, 0}, {0.3f, -0.35f}, {0, -0.45f}}, 10);
    return (outside.painted(colors::ivory) + throat.painted(colors::darkWood)).turnedX(90);
}

Color gooColor(float u, float v) {
    const Color slime = mix(rgb(0x5B2E8C), rgb(0x9A48C8), clouds(u, v, 3, 11));
    const Cell blister = cellAt(u, v, 5, 12);
    // The blend starts at 0.4 on the cell borders, so the light veins keep some slime in them, and
    // reaches pure slime 0.07 away.
    return mix(rgb(0xD594F2), slime, smoothStep(0.0f, 0.07f, blister.toEdge) * 0.6f + 0.4f);
}

}  // namespace

Generator& generatorPair(Scene& scene, const Name& name, const xVec3& ground,
                         const xVec3& otherGround, float onSeconds, float offSeconds) {
    const Name model = sharedModel(scene, "generator coil", coil);
    const Name other = scene.prop(name.text + " RECEIVER", model).at(otherGround);
    auto& generator = scene.place<Generator>(name, model).at(ground);
    generator.arcsFrom(electrode).arcsTo(other, electrode).switchedOn();
    // With `onSeconds` at 0 the arc stays on for good and `offSeconds` has no effect.
    if (onSeconds > 0.0f) {
        const Name timer = scene.timer(name.text + " TIMER")
                               .seconds(offSeconds)
                               .on(Event::Expired, name, Event::On);
        // Going off restarts the timer, and its end switches the generator on again: 2 seconds on
        // and 3 off repeat every 5. Reset comes before Run so that each pause is counted from its
        // full length.
        generator.staysOnFor(onSeconds)
            .on(Event::Off, timer, Event::Reset)
            .on(Event::Off, timer, Event::Run);
    }
    return generator;
}

Gust& gust(Scene& scene, const Name& name, const xVec3& lower, const xVec3& upper,
           const xVec3& velocity) {
    // The horn is placed by this direction, so the velocity must not be zero.
    const xVec3 heading = velocity.normal();
    const float yaw = std::atan2(heading.x, heading.z) / radians(1.0f);
    // From the middle of the box, the horn goes back by half the box's size against the wind, to
    // the side it blows from: for x from 0 to 10 and wind along +X, that is x = 0. The pitch is
    // negated so that a rising wind tips the mouth up.
    scene.prop(name.text + " HORN", sharedModel(scene, "wind horn", windHorn))
        .at((lower + upper - (upper - lower) * heading) * 0.5f)
        .turned(yaw, -std::asin(heading.y) / radians(1.0f), 0.0f);
    const Name volume = scene.volume(name.text + " VOLUME").box(lower, upper);
    return scene.place<Gust>(name, volume, velocity).blowsDebris(0.3f, volume);
}

Prop& gooPool(Scene& scene, const Name& name, const xVec3& center, float width, float length) {
    if (!scene.has("pool goo.rw3")) {
        scene.texture("pool goo", Image::painted(64, 64, gooColor));
    }
    // The goo effect makes its waves of these vertices.
    const int cells = std::clamp(static_cast<int>(std::max(width, length)), 2, 24);
    // The grid has about one cell for each unit of the longer side, held between 2 and 24: a pool
    // of 10 by 6 gets 10, one of 30 gets 24.
    const Mesh surface = plane(width, length, cells).tiled("pool goo", 4.0f).unlit();
    constexpr EventParams ripples = {0.07f, 2.0f, 0.07f, 1.2f};
    return scene.prop(name, scene.model(name.text + " model", surface))
        .at(center)
        .asGoo(gooDepth)
        .on(Event::ScenePrepare, name, Event::GooSetWarbCoeffs, ripples);
}

Mesh thistleBed() {
    return lathe({{thistleRadius, 0}, {thistleRadius - 0.2f, 0.08f}, {0, 0.1f}}, 10)
        .faceted()
        .painted(colors::deepMoss);
}

Mesh thistleSpikes() {
    Mesh spikes;
    // Nine steps of 40 degrees close the circle, while the distance cycles through a quarter, a
    // half and three quarters of the radius. Each distance thus gets three spikes, 120 degrees
    // apart. Their feet at 0.05 are below the bed's surface, so no gap shows.
    for (int spike = 0; spike < 9; ++spike) {
        const float along = thistleRadius * 0.75f * static_cast<float>(spike % 3 + 1) / 3.0f;
        spikes += cone(0.07f, 0.35f, 4).moved({along, 0.05f, 0}).turnedY(40.0f * spike);
    }
    return spikes;
}

}  // namespace sample
