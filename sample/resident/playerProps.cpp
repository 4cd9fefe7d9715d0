#include <algorithm>

#include "authoring/art/Image.h"
#include "authoring/art/Model.h"
#include "player/zPlayerModelNames.h"
#include "sample/art/colors.h"
#include "sample/art/leaf.h"
#include "sample/pieces/talk.h"
#include "sample/resident/resident.h"
#include "ui/text/zTextBoxNames.h"
#include "world/scene/zSceneCode.h"

namespace sample {
namespace {

using namespace authoring;

// The Warden's paw is laid out as it is seen: +X to the right, +Y up and +Z toward the viewer. The
// screen is 2.5 wide, and the player is held at x = -0.5.

constexpr Color bark = rgb(0x8A6242);

Mesh finger(const xVec3& knuckle, const xVec3& joint, const xVec3& tip) {
    const Mesh claw = cone(0.04f, 0.1f, 6).aimed(tip - joint).moved(tip + (tip - joint) * 0.15f);
    return (limb(knuckle, 0.085f, joint, 0.072f) + limb(joint, 0.072f, tip, 0.056f))
               .painted(bark * 1.15f) +
           claw.painted(colors::ivory);
}

Mesh leafCuff(float x, float length, Color color, float turn) {
    const Mesh leaf = leafBlade(length, 0.2f, color).turnedX(22).moved({0, 0, 0.16f});
    return leaf.around(8).turnedY(turn).turnedZ(90).moved({x, 0, 0});
}

/// The paw is drawn without a depth test, so what is nearer must come later.
Mesh backToFront(Mesh mesh) {
    std::erase_if(mesh.triangles, [&](const Triangle& t) { return mesh.normalOf(t).z < -0.5f; });
    std::ranges::stable_sort(mesh.triangles, {}, [&](const Triangle& triangle) {
        const auto [a, b, c] = triangle.corners;
        return (mesh.vertices[a].position + mesh.vertices[b].position + mesh.vertices[c].position)
            .z;
    });
    return mesh;
}

Mesh paw() {
    Mesh limbs = limb({0.0f, 0, 0}, 0.15f, {1.5f, 0.06f, 0}, 0.2f).painted(colors::deepMoss) +
                 ellipsoid({0.24f, 0.23f, 0.14f}).moved({-0.1f, -0.03f, 0}).painted(bark);
    for (const float y : {-0.19f, -0.07f, 0.05f}) {
        limbs +=
            finger({-0.2f, 0.8f * y, 0.04f}, {-0.36f, y - 0.02f, 0.08f}, {-0.5f, y - 0.04f, 0.05f});
    }
    limbs += finger({-0.08f, 0.12f, 0}, {-0.17f, 0.25f, 0}, {-0.28f, 0.29f, 0});
    for (int row = 0; row < 5; ++row) {
        const Color green = row % 2 == 0 ? colors::moss : mix(colors::moss, colors::teal, 0.5f);
        limbs += leafCuff(0.3f + 0.2f * row, 0.32f, green, 22.5f * row);
    }
    const Mesh toadstool = cylinder(0.018f, 0.1f, 6).painted(colors::ivory) +
                           dome(0.06f, 8).moved({0, 0.09f, 0}).painted(colors::amber);
    limbs +=
        toadstool.moved({0.34f, 0.2f, 0.06f}) + toadstool.scaled(0.7f).moved({0.44f, 0.2f, 0.1f});

    // The game rolls it by a quarter turn, and does not scale its depth.
    return backToFront(limbs)
        .baked({-0.3f, 0.7f, 0.65f}, rgb(0xB0A890), rgb(0x8890A0))
        .turnedZ(-90)
        .scaled({1.0f, 1.0f, 0.4f});
}

/// A golden leaf with its tip on the origin. One is drawn above the target and one below.
Mesh reticle() {
    const Mesh blade = leafBlade(0.3f, 0.24f, colors::gold).turnedZ(180).moved({0, 0.3f, 0});
    const Mesh stalk = cylinder(0.018f, 0.1f, 5).moved({0, 0.28f, 0}).painted(colors::amber);
    return (blade + stalk).unlit();
}

Color rope(float u, float v) {
    const float strand = 0.5f + 0.5f * std::sin(6.2831853f * (8.0f * u + v));
    return mix(rgb(0x6E3C1C), rgb(0xF6DFA4), strand);
}

void addWords(Scene& scene) {
    talkBox(scene, textBoxName::outOfBounds);
    speech(scene, textName::outOfBounds, "The Warden",
           {"Hrrm. Little ones do not belong out here. Hold still, and I will put you back by "
            "your last " +
            stressed("pennant") + "."});

    const std::string letGo = "{i:button_B} Let go";
    addText(scene, textName::bungeeHelp, "{i:button_A} Dive    " + letGo);
    addText(scene, textName::bungeeHelpNoDive, letGo);
    scene.place<TextBox>(textBoxName::bungeeHelp)
        .at({200, 420, 240, 34})
        .margins(8, 6)
        .centered()
        .colored(colors::ivory)
        .backdrop(colors::ink.withAlpha(0.7f));
}

}  // namespace

void addPlayerProps(Disc& disc) {
    Scene& boot = disc.resident(bootPackageCode);
    boot.model(playerModel::rescueHand, paw());
    boot.model(playerModel::targetHand, reticle());
    boot.bareTexture(lassoRopeTexture, Image::painted(64, 16, rope));
    addWords(disc.resident(mnu5PackageCode));
}

}  // namespace sample
