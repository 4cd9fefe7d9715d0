/*
 * Builds teleport boxes, bus stops and taxi stands out of markers, props and travel objects. A
 * stop or stand gets a pad with a sign, a hidden vehicle ahead of it and a camera that looks back
 * at the traveller, and its travel object ties these together by name. Offsets turn with the yaw,
 * z being the way the traveller faces.
 */
#include "sample/pieces/transport.h"

#include "authoring/art/shapes.h"
#include "authoring/objects/Camera.h"
#include "authoring/objects/Prop.h"
#include "sample/art/colors.h"
#include "sample/art/vehicles.h"
#include "sample/pieces/heading.h"
#include "sample/pieces/sharedModel.h"
#include "sample/pieces/talk.h"

namespace sample {
namespace {

using namespace authoring;

Mesh pad(Color color, Color trim) {
    const Mesh rim = lathe({{1.4f, 0}, {1.3f, 0.04f}, {1.05f, 0.04f}}, 16).faceted();
    // The disc ends at radius 1.05 and height 0.04, just where the rim's profile does, so no gap
    // shows between them.
    return lathe({{1.05f, 0.04f}, {0, 0.04f}}, 16).painted(color) +
           rim.paintedBy([=](const xVec3& at, const xVec3&) {
               // The angle runs from -8 to 8 segments, and adding 16 keeps it positive so that the
               // cast rounds down on both sides of zero: -10 degrees gives segment 15 and 10
               // degrees gives 16. Without it both would be 0, one segment of double width.
               const auto segment =
                   static_cast<int>(std::atan2(at.x, at.z) / radians(22.5f) + 16.0f);
               return segment % 2 == 0 ? trim : colors::ivory;
           });
}

/// A round board on a post beside the pad, with the emblem on both faces.
Mesh sign(Color color, const Mesh& emblem) {
    const Mesh board = cylinder(0.5f, 0.08f, 14).moved({0, -0.04f, 0}).painted(color) +
                       torus(0.5f, 0.06f, 14).painted(colors::ivory);
    // The board's edge reaches down to 2.45 - 0.5 = 1.95, just below the post's top at 2.0, so the
    // two join. The shift of 1.7 sets the post outside the pad's radius of 1.4.
    return (taper(0.08f, 0.06f, 2.0f, 6).painted(colors::darkWood) +
            (board.turnedX(90) + emblem.painted(colors::ivory)).moved({0, 2.45f, 0}))
        .moved({1.7f, 0, -0.4f});
}

Mesh busSign(Color color) {
    const Mesh snail = ellipsoid({0.2f, 0.2f, 0.08f}, 10).moved({-0.04f, 0.06f, 0}) +
                       limb({-0.3f, -0.17f, 0}, 0.055f, {0.2f, -0.16f, 0}, 0.07f, 6) +
                       limb({0.2f, -0.16f, 0}, 0.07f, {0.29f, 0.1f, 0}, 0.06f, 6);
    return pad(color, colors::brick) + sign(color, snail);
}

Mesh taxiSign() {
    const Mesh wings = ellipsoid({0.36f, 0.06f, 0.07f}, 8);
    const Mesh dragonfly = ellipsoid({0.06f, 0.33f, 0.08f}, 8) +
                           (wings.turnedZ(15) + wings.turnedZ(-15)).moved({0, 0.1f, 0});
    return pad(colors::gold, colors::ink) + sign(colors::amber, dragonfly);
}

// The camera stands 8 ahead, beyond the bus at 2.2 and the cab at 1.2, and looks back from a
// height of 2.2 at a point 1.6 above the ground.
Name watcher(Scene& scene, const Name& name, const xVec3& ground, float yaw) {
    return scene.cameraMarker(name.text + " CAMERA")
        .looks(ahead(ground, yaw, {0, 2.2f, 8.0f}), ahead(ground, yaw, {0, 1.6f, 0}));
}

}  // namespace

void teleportBoxes(Scene& scene, const std::string& name, const BoxPlace& a, const BoxPlace& b) {
    addTeleportBox(scene);
    const auto place = [&](const std::string& self, const BoxPlace& at, const std::string& other) {
        scene.place<TeleportBox>(self, scene.marker(self + " PLACE", at.ground))
            .leadsTo(other)
            .throwsToward(at.yaw, at.yaw);
    };
    // The first box names the second before that is placed, so the suffixes in both calls must
    // agree.
    place(name + " A", a, name + " B");
    place(name + " B", b, name + " A");
}

BusStop& busStop(Scene& scene, const Name& name, const xVec3& ground, float yaw,
                 BusPassenger passenger) {
    const bool forGrumbo = passenger == BusPassenger::Grumbo;
    // Stops share a sign by its model name, so each colour needs a name of its own.
    const Name signModel =
        sharedModel(scene, forGrumbo ? "bus sign, green" : "bus sign, blue",
                    [=] { return busSign(forGrumbo ? colors::deepMoss : colors::teal); });
    scene.prop(name.text + " SIGN", signModel).at(ground).facing(yaw).passable();

    // It stops between the camera and the player, who changes behind it.
    const Name bus = scene.prop(name.text + " BUS", snailCoach(scene))
                         .at(ahead(ground, yaw, {0, 0, 2.2f}))
                         .facing(yaw)
                         .hidden()
                         .passable();
    return scene.place<BusStop>(name, scene.marker(name.text + " PLACE", ground), passenger)
        .servedBy(bus, boardingTime)
        .watchedFrom(watcher(scene, name, ground, yaw));
}

TaxiStand& taxiStand(Scene& scene, const Name& name, const xVec3& ground, float yaw,
                     const std::string& destination, const Name& portal) {
    scene.prop(name.text + " SIGN", sharedModel(scene, "taxi sign model", taxiSign))
        .at(ground)
        .facing(yaw)
        .passable();

    // The player is asked as he steps onto the pad, so he stands at its near edge.
    const Name cab = scene.prop(name.text + " CAB", dragonflyCab(scene))
                         .at(ahead(ground, yaw, {0, 0, 1.2f}))
                         .facing(yaw)
                         .hidden()
                         .passable();
    const Name question = speech(scene, name.text + " QUESTION", "Dragonfly Cabs",
                                 {"Fly to " + stressed(destination) + "?" + yesOrNo});
    // The last time stays 0.4 short of driveTime when that changes, so driveTime must be longer
    // than 0.4.
    return scene.place<TaxiStand>(name, scene.marker(name.text + " PLACE", ground), portal)
        .asks(talkBox(scene, name.text + " TALK"), question)
        .servedBy(cab, boardingTime, driveTime - 0.4f)
        .watchedFrom(watcher(scene, name, ground, yaw));
}

}  // namespace sample
