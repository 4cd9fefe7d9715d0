/*
 * Builds the far scenery as one mesh round the origin, nested by distance: the sky sphere at 100,
 * clouds at 88, then two rings of hills at 84 and 80, so that hills cover clouds and nearer hills
 * cover farther ones. The colours are mixed from the daylight up front and the result is unlit.
 */
#include "sample/art/sky.h"

#include <cmath>
#include <numbers>

#include "authoring/art/noise.h"
#include "authoring/art/shapes.h"

namespace sample {
namespace {

using namespace authoring;

constexpr float radius = 100.0f;

/// A ring of hills that fades into the haze at its foot.
Mesh ridge(float distance, float height, Color haze, Color crest, u32 seed) {
    const Mesh ring = sheet(64, 1, [=](float u, float v) {
        const float angle = 2.0f * std::numbers::pi_v<float> * u;
        const float top = height * (0.2f + clouds(u, 0.0f, 9, seed));
        return xVec3{distance * std::sin(angle), v * top, distance * std::cos(angle)};
    });
    return ring.tintedBy([=](const Vertex& vertex) { return mix(haze, crest, vertex.uv.y); });
}

Mesh cloud(Dice& dice, Color lit, Color shaded) {
    Mesh puffs;
    for (const float along : {-1.0f, 0.0f, 1.0f}) {
        const float size = dice.between(3.5f, 5.0f) - 1.2f * std::abs(along);
        puffs += dome(size, 9).scaled({1.5f, 0.8f, 0.3f}).moved({along * 5.0f, 0, std::abs(along)});
    }
    // Tinted before the cloud is lifted into place, while y still counts from its own foot.
    return puffs.tintedBy(
        [=](const Vertex& vertex) { return mix(shaded, lit, vertex.position.y / 2.5f); });
}

}  // namespace

Mesh skyDome(const Daylight& daylight) {
    Mesh sky = sphere(radius, 24).insideOut().tintedBy([&](const Vertex& vertex) {
        return mix(daylight.haze, daylight.zenith,
                   smoothStep(-0.05f, 0.6f, vertex.position.y / radius));
    });

    constexpr int cloudCount = 11;
    const Color lit = mix(daylight.haze, daylight.sun * 2.4f, 0.5f) * 1.12f;
    // A fixed seed gives the same clouds on each call; heights and puff sizes draw from one
    // sequence, so an added draw changes those that follow.
    Dice dice(1);
    for (int index = 0; index < cloudCount; ++index) {
        const float height = dice.between(17.0f, 36.0f);
        // Moved out first and turned after, so that the turn swings the cloud round the viewer,
        // about 33 degrees a step.
        sky += cloud(dice, lit, mix(daylight.haze, daylight.zenith, 0.15f))
                   .moved({0, height, radius * 0.88f})
                   .turnedY(360.0f * index / cloudCount);
    }

    const Color distant = daylight.zenith * daylight.skyLight;
    sky += ridge(radius * 0.84f, 16.0f, daylight.haze, mix(daylight.haze, distant, 0.25f), 1);
    sky += ridge(radius * 0.8f, 9.0f, daylight.haze, mix(daylight.haze, distant, 0.4f), 2);
    return sky.unlit();
}

}  // namespace sample
