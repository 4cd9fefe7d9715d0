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
constexpr float travel = 0.1f;
constexpr float travelTime = 0.15f;

Mesh cap(Color color) {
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

}  // namespace sample
