/*
 * Assembles buttons out of generated meshes and sets what presses them and how they move. Most go
 * through one helper, which makes the model in its waiting and pressed colours, sets down a fixed
 * socket and returns the button for the caller to add hits and a slide to. The cruise target does
 * without the helper, since it hangs from a reed as tall as its caller asks.
 */
#include "sample/pieces/buttons.h"

#include "authoring/art/shapes.h"
#include "authoring/objects/Prop.h"
#include "sample/art/colors.h"
#include "sample/pieces/sharedModel.h"

namespace sample {
namespace {

using namespace authoring;

constexpr Color waiting = rgb(0xF0483C);
constexpr Color pressed = rgb(0x5CCB5A);
constexpr Color bubbleBlue = rgb(0x38A8E0);
// At the end of its slide a face still shows above its socket: the cap's top goes from 0.18 to
// 0.08 over a lip of 0.07, and the slab's from 0.16 to 0.06 over 0.04.
constexpr float travel = 0.1f;
constexpr float travelTime = 0.15f;

Mesh cap(Color color) {
    // The spots rise 0.01 above the cap's flat top, since faces in one plane would flicker.
    const Mesh spot = cylinder(0.13f, 0.01f, 8).moved({0.42f, 0.18f, 0});
    return lathe({{0.85f, 0}, {0.82f, 0.11f}, {0.62f, 0.18f}, {0, 0.18f}}, 16).painted(color) +
           (spot.around(5) + cylinder(0.16f, 0.19f, 8)).painted(colors::ivory);
}

Mesh roundSocket() {
    return lathe({{1.12f, 0}, {1.0f, 0.07f}, {0.88f, 0.07f}, {0.84f, 0.01f}}, 16)
        .faceted()
        .painted(colors::stone);
}

Mesh slab(Color color) {
    return beveledBox({1.8f, 0.16f, 1.8f}, 0.05f).painted(colors::oldBone) +
           box({0.9f, 0.175f, 0.9f}).turnedY(45).painted(color);
}

Mesh squareSocket() {
    return beveledBox({2.15f, 0.04f, 2.15f}, 0.015f).painted(colors::slate);
}

// The rings grow thicker toward the middle, 0.26, 0.275 and 0.29, so that each shows in front of
// the wider one. The quarter turn stands the face upright, to look along z, the axis on which wall
// buttons slide.
Mesh target(Color color) {
    return (taper(0.5f, 0.45f, 0.26f, 16).painted(color) +
            cylinder(0.32f, 0.275f, 16).painted(colors::ivory) +
            cylinder(0.17f, 0.29f, 12).painted(color))
        .turnedX(90);
}

Mesh wallSocket() {
    const Mesh stud = sphere(0.045f, 6).moved({0.58f, 0.08f, 0}).painted(colors::gold);
    return (taper(0.7f, 0.65f, 0.08f, 8).faceted().painted(colors::darkWood) + stud.around(8))
        .turnedX(90);
}

/// A throwing target's face is broader than a wall button's, as a throw is less exact than a blow.
constexpr float throwingTargetScale = 1.5f;

Mesh raisedTarget(Color color) {
    // Only width and height are scaled, so the face stands as far out as a wall button's and the
    // same travel suits it. The rise is in the mesh, which leaves the button's origin below the
    // face.
    return target(color)
        .scaled({throwingTargetScale, throwingTargetScale, 1.0f})
        .moved({0, throwingTargetRise, 0});
}

Mesh raisedWallSocket() {
    // At 0.7 times 1.2, or 0.84, the plate still shows around a face of 0.5 times 1.5, or 0.75.
    constexpr float rim = 1.2f;
    return wallSocket().scaled({rim, rim, 1.0f}).moved({0, throwingTargetRise, 0});
}

/// How much larger than a button's face the cruise bubble's target is. The bubble is steered from
/// far off, and by keys only in eighths of a turn, late: one that passes a hand's breadth aside of
/// a face of a button's size still strikes this one.
constexpr float roundelScale = 1.6f;

/// It can be read from both sides, and from far away.
Mesh roundel(Color color) {
    const auto disc = [](float radius, float thickness) {
        return cylinder(radius, thickness, 20).moved({0, -0.5f * thickness, 0});
    };
    return (disc(0.9f, 0.2f).painted(color) + disc(0.62f, 0.24f).painted(colors::ivory) +
            ellipsoid({0.36f, 0.24f, 0.36f}).painted(color) +
            torus(0.92f, 0.09f, 20).painted(colors::gold))
        .scaled({roundelScale, roundelScale, roundelScale})
        .turnedX(90);
}

/// A crook that stands beside the origin and holds a cord above it, clear of a roundel there.
Mesh reed(float height) {
    std::vector<xVec3> path = {{1.9f * roundelScale, 0, 0},
                               {1.75f * roundelScale, 0.5f * height, 0}};
    // The roundel's disc has a radius of 0.9 times the scale, so the cord ends at its upper edge.
    const float cordTop = height + 0.9f * roundelScale;
    for (int step = 0; step <= 6; ++step) {
        // The angle runs to 150 degrees, where the tip is nearly over the origin: 0.75 + 0.85
        // times the cosine is about 0.01.
        const float angle = radians(25.0f * static_cast<float>(step));
        path.push_back({(0.75f + 0.85f * std::cos(angle)) * roundelScale,
                        cordTop + std::sin(angle) * roundelScale, 0});
    }
    const Mesh leaf = ellipsoid({0.16f, 0.9f, 0.04f}, 6).moved({0, 0.8f, 0}).turnedX(22);
    return tube(path, 0.17f, 0.06f).painted(colors::deepMoss) +
           leaf.around(5).moved(path.front()).painted(colors::moss) +
           limb(path.back(), 0.03f, {0, cordTop, 0}, 0.03f, 5).painted(colors::oldBone);
}

// The name is the stem of three model names, so a look with other shapes needs a name of its own.
struct ButtonLook {
    std::string name;
    Mesh (*face)(Color);
    Mesh (*socket)();
};

Button& addButton(Scene& scene, const Name& name, const ButtonLook& look, const xVec3& position,
                  float yaw = 0.0f) {
    const Name up = sharedModel(scene, look.name, [&] { return look.face(waiting); });
    const Name down = sharedModel(scene, look.name + " down", [&] { return look.face(pressed); });
    const Name socket = sharedModel(scene, look.name + " socket", look.socket);
    scene.prop(name.text + " SOCKET", socket).at(position).facing(yaw).passable();
    return scene.button(name, up).whenDown(down).at(position).facing(yaw);
}

}  // namespace

Button& floorButton(Scene& scene, const Name& name, const xVec3& ground) {
    using enum ButtonHit;
    return addButton(scene, name, {"floor button", cap, roundSocket}, ground)
        .collidesExactly()
        .pressedBy(anyWeight | ButtonHits{BubbleBounce, GrumboSlam})
        .slides(Axis::Y, -travel, travelTime);
}

Button& pressurePlate(Scene& scene, const Name& name, const xVec3& ground) {
    return addButton(scene, name, {"pressure plate", slab, squareSocket}, ground)
        .heldBy(anyWeight)
        .slides(Axis::Y, -travel, travelTime);
}

Button& wallButton(Scene& scene, const Name& name, const xVec3& center, float yaw) {
    using enum ButtonHit;
    return addButton(scene, name, {"wall button", target, wallSocket}, center, yaw)
        .pressedBy(anyMelee | ButtonHits{BubbleBash, Boulder, CruiseBubble, Thrown, ThrownFruit})
        .slides(Axis::Z, -travel, travelTime);
}

Button& throwingTarget(Scene& scene, const Name& name, const xVec3& origin, float yaw) {
    using enum ButtonHit;
    return addButton(scene, name, {"throwing target", raisedTarget, raisedWallSocket}, origin, yaw)
        .pressedBy({Thrown, ThrownFruit})
        .slides(Axis::Z, -travel, travelTime);
}

Button& cruiseTarget(Scene& scene, const Name& name, const xVec3& ground, float height, float yaw) {
    const Name up = sharedModel(scene, "cruise target", [] { return roundel(bubbleBlue); });
    const Name down = sharedModel(scene, "cruise target down", [] { return roundel(pressed); });
    // The reed's shape depends on the height, so its model is named after this one target instead
    // of being shared.
    scene.prop(name.text + " REED", scene.model(name.text + " reed model", reed(height)))
        .at(ground)
        .facing(yaw)
        .passable();
    return scene.button(name, up)
        .whenDown(down)
        .at(ground + xVec3{0, height, 0})
        .facing(yaw)
        .pressedBy(ButtonHit::CruiseBubble)
        .slides(Axis::Y, -travel, travelTime);
}

}  // namespace sample
