// Corvel's cruise bubble: a minnow of soap film, its splash, and the overlay that is seen from it.

#include <cmath>

#include "authoring/ModelInfo.h"
#include "authoring/anim/AnimTable.h"
#include "authoring/anim/Clip.h"
#include "authoring/art/Image.h"
#include "authoring/art/Model.h"
#include "authoring/art/noise.h"
#include "authoring/art/shapes.h"
#include "authoring/objects/Shrapnel.h"
#include "effects/shrapnel/zShrapnelNames.h"
#include "effects/zEffectTextureNames.h"
#include "foundation/math/xMath.h"
#include "player/cruise/cruiseTweak.h"
#include "player/zPlayerModelNames.h"
#include "render/anim/xAnimStateNames.h"
#include "sample/art/colors.h"
#include "sample/resident/resident.h"
#include "world/scene/zSceneCode.h"

namespace sample {
namespace {

using namespace authoring;

constexpr Color foam = rgb(0xE6FAFF);
constexpr Color lagoon = rgb(0x58C8F0);

// The missile. Bones cannot scale, so it has one on each half-axis and every vertex follows them
// in proportion to its coordinates: moving the six outward then swells it evenly.

constexpr float lobeReach = 1.5f;
constexpr int wakeBone = 7;  // The game lets the wake out of this one.
constexpr float tailEnd = -0.62f;

int lobe(int axis, float side) {
    return 1 + 2 * axis + (side < 0.0f ? 1 : 0);
}

xVec3 along(int axis, float distance) {
    xVec3 offset;
    offset[axis] = distance;
    return offset;
}

Rig missileRig() {
    Rig rig;
    rig.add("root", -1, {});
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {lobeReach, -lobeReach}) {
            rig.add("lobe " + std::to_string(lobe(axis, side)), 0, along(axis, side));
        }
    }
    // Below the path, or a camera that follows it would see the ribbons edge on.
    rig.add("wake", 0, {0, -0.25f, tailEnd});
    return rig;
}

void swell(Pose& pose, const xVec3& size) {
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {lobeReach, -lobeReach}) {
            pose.move(lobe(axis, side), along(axis, side * (size[axis] - 1.0f)));
        }
    }
    pose.move(wakeBone, {0, 0, tailEnd * (size.z - 1.0f)});
}

Mesh boundToLobes(Mesh mesh) {
    for (Vertex& vertex : mesh.vertices) {
        vertex.bones = {};
        vertex.weights = {1.0f};
        for (int axis = 0; axis < 3; ++axis) {
            // A weight of 0 would end the vertex's list of bones.
            const float weight = std::fabs(vertex.position[axis]) / lobeReach + 0.0001f;
            vertex.bones[axis + 1] = static_cast<u8>(lobe(axis, vertex.position[axis]));
            vertex.weights[axis + 1] = weight;
            vertex.weights[0] -= weight;
        }
    }
    return mesh;
}

Mesh minnow() {
    const Mesh body = lathe({{0, tailEnd},
                             {0.07f, -0.54f},
                             {0.17f, -0.38f},
                             {0.29f, -0.22f},
                             {0.36f, -0.05f},
                             {0.36f, 0.1f},
                             {0.3f, 0.24f},
                             {0.17f, 0.35f},
                             {0, 0.39f}},
                            18)
                          .turnedX(90);
    const Mesh fin = ellipsoid({0.2f, 0.03f, 0.1f}, 10).turnedY(35);
    const Mesh flipper = fin.moved({0.44f, -0.06f, -0.12f});
    const Mesh fluke = fin.turnedY(12).moved({0.13f, 0, tailEnd - 0.08f});
    const Mesh fins = flipper + flipper.mirroredX() + (fluke + fluke.mirroredX()).turnedZ(90);
    return boundToLobes((body + fins).textured("cruise_bubble_film").unlit());
}

/// Bands of colour that swirl as on a real bubble.
Color film(float u, float v) {
    const float band = twoPi * (1.5f * v + noise(u, v, 3, 7));
    return mix(mix(rgb(0x1878D8), rgb(0x9048C8), std::sin(band)), colors::teal, std::cos(band));
}

xVec3 wobble(float time, float amount) {
    const float squash = amount * std::sin(twoPi * time / 0.4f);
    return {1.0f + squash, 1.0f - squash, 1.0f + 0.5f * squash};
}

void addMissile(Package& package) {
    const Rig rig = missileRig();
    const auto blown = [](Pose& pose, float time) {
        const float grown = LERP(smoothStep(0.1f, 0.6f, time), 0.05f, 1.0f);
        swell(pose, wobble(time, 0.14f) * grown);
    };
    const auto swimming = [](Pose& pose, float time) {
        swell(pose, wobble(time, 0.05f));
        pose.move(lobe(2, -1.0f), {0.25f * std::sin(twoPi * time / 0.4f), 0, 0});
    };
    AnimTable table(AnimTableBuilder::CruiseBubble);
    table.play(animState::fire, addClip(package, animState::cruiseBubbleFire, rig, 0.8f, blown));
    table.play(animState::fly, addClip(package, "cruise_bubble_fly", rig, 0.4f, swimming));

    package.texture("cruise_bubble_film", Image::painted(64, 64, film));
    const Name model = package.model("cruise_bubble_bind.dff", {minnow(), rig});
    setPipeFlags(package, model, PipeFlags().setBlend(PipeBlend::SrcAlpha, PipeBlend::InvSrcAlpha));

    // Bubbles and reflections add light, and at full strength would be plain white by day.
    addModelInfo(package, cruise_bubble::missileModelName,
                 {.parts = {{model}},
                  .animationTable = table.addTo(package, "cruise_bubble.ATBL"),
                  .parameters = {{cruise_bubble::tweakKey::envAlpha, "0.75"},
                                 {cruise_bubble::tweakKey::envCoeff, "0.2"},
                                 {cruise_bubble::tweakKey::fresnelCoeff, "0.4"},
                                 {cruise_bubble::tweakKey::trailBubbleRate, "9"},
                                 {cruise_bubble::tweakKey::blastEmit, "90"},
                                 {cruise_bubble::tweakKey::blastRadius, "0.5"}}});
}

// The splash.

/// A ring that breaks up into spray.
Color flash(float u, float v) {
    const float radius = 2.0f * std::hypot(u - 0.5f, v - 0.5f);
    const float turn = std::atan2(v - 0.5f, u - 0.5f) / twoPi + 0.5f;
    const float rim = 0.62f + 0.3f * noise(turn, 0.5f, 22, 3);
    const float ring =
        smoothStep(0.25f, 0.6f, radius) * smoothStep(rim + 0.06f, rim - 0.1f, radius);
    return mix(lagoon, foam, ring).withAlpha(0.75f * ring + smoothStep(0.45f, 0.0f, radius));
}

void addSplash(Package& package) {
    package.bareTexture(effectTexture::cruiseExplode, Image::painted(128, 128, flash));

    const Mesh drop =
        lathe({{0, -0.22f}, {0.08f, -0.02f}, {0.1f, 0.06f}, {0.06f, 0.13f}, {0, 0.15f}}, 8);
    Shrapnel spray;
    spray.debris(package.model("cruise_bubble_droplet.dff", drop.turnedX(90).painted(foam).unlit()))
        .gravity(9.0f)
        .lasting(0.9f);
    spray.addTo(package, shrapnelName::cruiseDroplet);
}

// The overlay. Its models lie in the XY plane, and one unit fills their square on the screen.

/// Part of a flat ring. The texture's v runs inward.
Mesh arc(float inner, float outer, float fromDegrees, float toDegrees, int steps, int rings = 1) {
    return sheet(steps, rings, [=](float u, float v) {
        const float angle = degreesToRadians(LERP(u, fromDegrees, toDegrees));
        return xVec3{std::cos(angle), std::sin(angle), 0.0f} * LERP(v, outer, inner);
    });
}

/// With a dark edge, so that it shows against the sky.
Mesh edgedArc(float inner, float outer, float from, float to, Color color) {
    constexpr float edge = 0.025f;
    const float overhang = edge / degreesToRadians(outer);
    return arc(inner - edge, outer + edge, from - overhang, to + overhang, 16)
               .painted(colors::ink) +
           arc(inner, outer, from, to, 16).painted(color);
}

Mesh fourfold(const Mesh& mesh) {
    return (mesh + mesh.turnedZ(90) + mesh.turnedZ(180) + mesh.turnedZ(270)).unlit();
}

Mesh reticle() {
    return fourfold(edgedArc(0.3f, 0.35f, 15, 75, foam) + edgedArc(0.22f, 0.46f, -3, 3, lagoon)) +
           edgedArc(0.025f, 0.05f, 0, 360, foam).unlit();
}

Mesh targetLock() {
    return fourfold(edgedArc(0.45f, 0.53f, 22, 68, colors::gold) +
                    edgedArc(0.53f, 0.66f, 41, 49, colors::amber));
}

/// Streaks of rushing air. The game adds them to the picture and scrolls them along v.
Color wind(float u, float v) {
    constexpr float lanes = 64.0f;
    Dice dice(static_cast<u32>(u * lanes));
    const float phase = std::fmod(v + dice.between(0.0f, 1.0f), 1.0f);
    const float length = dice.between(0.2f, 0.6f);
    const float streak = smoothStep(0.0f, 0.05f, phase) * smoothStep(length, 0.05f, phase);
    const float across = std::sin(pi * std::fmod(u * lanes, 1.0f));
    return lagoon * 0.22f + foam * (0.6f * streak * SQ(SQ(across)));
}

/// Clear in the middle, and reaching into the screen's corners.
Mesh speedFrame() {
    return arc(0.36f, 0.9f, 0, 360, 32, 4)
        .textured("cruise_wind")
        .tintedBy([](const Vertex& vertex) { return Color{} * SQ(1.0f - vertex.uv.y); })
        .unlit();
}

void addOverlay(Package& package) {
    package.texture("cruise_wind", Image::painted(512, 32, wind));
    package.model(playerModel::missileReticleIcon, reticle());
    package.model(playerModel::missileLockIcon, targetLock());
    package.model(playerModel::missileFrameIcon, speedFrame());
}

}  // namespace

void addCruiseBubble(Disc& disc) {
    Package& package = disc.resident(bootPackageCode);
    addMissile(package);
    addSplash(package);
    addOverlay(package);
}

}  // namespace sample
