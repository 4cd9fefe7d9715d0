/*
 * Builds the teleport box, the snail coach and the dragonfly cab, each a mesh bound to a small
 * rig, with motions that pose its bones by the time. The motions find bones by the names given to
 * `rig.add`, so the two must change together. Parts are put in their place in the model before
 * they are bound, and a bone's place is the point its part turns about. Both vehicles go through
 * `addVehicle` and take their path from `journey`.
 */
#include "sample/art/vehicles.h"

#include "authoring/ModelInfo.h"
#include "authoring/anim/AnimTable.h"
#include "authoring/anim/Clip.h"
#include "authoring/art/Model.h"
#include "authoring/art/noise.h"
#include "authoring/art/shapes.h"
#include "foundation/math/xVec3.h"
#include "render/anim/xAnimStateNames.h"
#include "sample/art/colors.h"
#include "world/objects/zEntTeleportBox.h"

namespace sample {
namespace {

using namespace authoring;

// The teleport box. The game looks for the player a little behind its origin.

constexpr xVec3 boxMiddle = {0, 0, -0.16f};
constexpr float boxHalf = 0.76f;
constexpr float boxHeight = 0.62f;

Model teleportBox() {
    Rig rig;
    const int body = rig.add("body", rig.add("root", -1, {}), boxMiddle);
    const int left = rig.add("left", body, boxMiddle + xVec3{boxHalf, boxHeight, 0});
    const int right = rig.add("right", body, boxMiddle + xVec3{-boxHalf, boxHeight, 0});

    const Mesh wall = boxBetween({-boxHalf, 0, boxHalf - 0.07f}, {boxHalf, boxHeight, boxHalf});
    const Mesh post =
        box({0.15f, boxHeight + 0.02f, 0.15f}).moved({boxHalf - 0.04f, 0, boxHalf - 0.04f});
    const Mesh star = lathe({{0.22f, 0}, {0, 0.03f}}, 4).faceted().painted(colors::gold);
    Mesh chest = (wall.painted(colors::plum * 1.15f) + post.painted(colors::gold) +
                  star.turnedX(90).moved({0, boxHeight / 2, boxHalf}))
                     .around(4);
    for (int ring = 0; ring < 4; ++ring) {
        chest += lathe({{0.18f * (ring + 1), 0.02f}, {0.18f * ring, 0.02f}}, 10)
                     .painted(mix(rgb(0xE8FFF8), colors::teal, ring / 3.0f));
    }
    const Mesh lid =
        boxBetween({0.01f, 0, -boxHalf}, {boxHalf, 0.05f, boxHalf}).painted(colors::plum * 1.35f) +
        star.moved({boxHalf / 2, 0.05f, 0});
    const xVec3 onTop = boxMiddle + g_Y3 * boxHeight;
    return {chest.moved(boxMiddle).boundTo(body) + lid.moved(onTop).boundTo(left) +
                lid.mirroredX().moved(onTop).boundTo(right),
            rig};
}

/// Open lids hang down outside, where they do not catch the player.
void openLids(Pose& pose, float amount) {
    // A closed left lid points from its hinge toward -X; turned by -235 degrees it passes upright
    // and ends 55 degrees below level on the outside. The right one mirrors it.
    pose.turnZ("left", -235.0f * amount).turnZ("right", 235.0f * amount);
}

void rattle(Pose& pose, float time, float strength) {
    pose.turnZ("body", 5.0f * strength * std::sin(40.0f * time))
        .move("body", g_Y3 * (0.06f * strength));
}

/// Past the last of the game's cues, at 1.2 seconds.
constexpr float journeyClipTime = 1.4f;

// `addTeleportBox` builds the clips' full names from these. `closedtoopen` ends at an amount of 1,
// where `open` starts, and `open` sways through one full wave in its 2 seconds, so that it can
// repeat without a jump.
const struct {
    const char* name;
    float duration;
    Motion motion;
} boxClips[] = {
    {"closed", 2.0f,
     [](Pose& pose, float time) {
         openLids(pose, 0.03f * smoothStep(0.3f, 0.0f, std::abs(time - 1.0f)));
     }},
    {"open", 2.0f,
     [](Pose& pose, float time) { openLids(pose, 1.0f + 0.015f * std::sin(pi * time)); }},
    {"closedtoopen", 0.7f,
     [](Pose& pose, float time) { openLids(pose, smoothStep(0.0f, 0.5f, time)); }},
    {"teleport", 0.5f, [](Pose& pose, float time) { rattle(pose, time, 1.0f); }},
    {"jumpin_teleport", journeyClipTime,
     [](Pose& pose, float time) {
         // The product is a window in time: 0 until 0.3, 1 from 0.5 to 0.9, and 0 again from 1.2.
         // The lids shut and the box rattles by the same amount.
         const float shut = smoothStep(0.3f, 0.5f, time) * smoothStep(1.2f, 0.9f, time);
         openLids(pose, 1.0f - shut);
         rattle(pose, time, shut);
     }},
    {"teleport_jumpout", journeyClipTime,
     [](Pose& pose, float time) {
         openLids(pose, 1.0f);
         rattle(pose, time, smoothStep(0.0f, 0.1f, time) * smoothStep(0.5f, 0.3f, time));
     }},
};

// The bus and the taxi.

/// From -1 through a rest at 0 to 1.
float journey(float time) {
    // The vehicle stands still for this long both before and after `boardingTime`, which has to be
    // greater, or `leg` would not be positive. Squaring lets the speed fall to nothing at the stop
    // and grow from nothing after it. With a `boardingTime` of 2, say, `leg` is 1.5: the result is
    // -1 at 0, -0.25 at 0.75, 0 from 1.5 to 2.5 and 1 at 4.
    constexpr float rest = 0.5f;
    constexpr float leg = boardingTime - rest;
    return SQ(std::max(0.0f, time - boardingTime - rest) / leg) -
           SQ(std::max(0.0f, leg - time) / leg);
}

Name addVehicle(Package& package, const std::string& name, Model (*make)(), const Motion& drive) {
    const Name info = name + ".MINF";
    // A further call for the same vehicle and package finds the info and returns its name without
    // building anything, which is why `make` comes as a function and not as a finished model.
    if (!package.has(info)) {
        const Model model = make();
        AnimTable table(AnimTableBuilder::AutoEventSmall);
        table.play(animState::idle01,
                   addClip(
                       package, name + " idle", model.rig, 1.0f, [](Pose&, float) {}, 1.0f));
        table.play(animState::anim02,
                   addClip(package, name + " drive", model.rig, driveTime, drive));
        addModelInfo(package, info,
                     {.parts = {{package.model(name, model)}},
                      .animationTable = table.addTo(package, name + ".ATBL")});
    }
    return info;
}

/// Looking along +X.
Mesh eye(float radius) {
    return sphere(radius, 8).painted(colors::ivory) +
           sphere(radius * 0.55f, 6)
               .moved({radius * 0.55f, 0, radius * 0.15f})
               .painted(colors::ink);
}

Mesh onBothSides(const Mesh& mesh) {
    return mesh + mesh.scaled({1, 1, -1});
}

Model snail() {
    constexpr Color skin = rgb(0xC9D98A);
    constexpr xVec3 shellAt = {-0.3f, 1.75f, 0};
    constexpr xVec3 headAt = {2.0f, 1.5f, 0};
    Rig rig;
    const int foot = rig.add("foot", rig.add("root", -1, {}), {});
    // The shell turns about a point near its underside, so that it rocks on the snail's back
    // rather than spins about its own middle.
    const int shellBone = rig.add("shell", foot, {-0.3f, 0.5f, 0});
    const int neck = rig.add("neck", foot, {1.5f, 0.4f, 0});

    const Mesh sole =
        limb({-2.3f, 0.15f, 0}, 0.15f, {1.4f, 0.45f, 0}, 0.5f, 10).scaled({1, 1, 1.5f});
    const Mesh stalk =
        tube({headAt, headAt + xVec3{0.1f, 0.9f, 0.3f}}, 0.09f, 0.05f).painted(skin) +
        eye(0.17f).moved(headAt + xVec3{0.1f, 0.95f, 0.3f});
    const Mesh cap =
        cylinder(0.26f, 0.2f, 8).painted(colors::slate) +
        ellipsoid({0.3f, 0.03f, 0.22f}, 8).moved({0.2f, 0.02f, 0}).painted(colors::ink);
    const Mesh head = limb({1.5f, 0.5f, 0}, 0.48f, headAt, 0.42f, 10).painted(skin) +
                      onBothSides(stalk) + cap.moved(headAt + xVec3{0.05f, 0.36f, 0});

    std::vector<xVec3> spiral;
    // The band winds inward by 20 degrees a step, 600 in all, while its reach shrinks from 1.36 to
    // about 0.12. The square root puts each point on the shell's surface, so 1.45 and 0.95 must
    // match the ellipsoid below, and the reach must not pass 1.45.
    for (int step = 0; step <= 30; ++step) {
        const float reach = 1.36f * (1.0f - step / 33.0f);
        const float angle = step * twoPi / 18.0f;
        spiral.push_back({reach * std::sin(angle), -reach * std::cos(angle),
                          0.95f * std::sqrt(1.0f - SQ(reach / 1.45f))});
    }
    const Mesh window =
        ellipsoid({0.2f, 0.2f, 0.08f}, 8).painted(colors::lampLight) +
        torus(0.21f, 0.04f, 10).turnedX(90).moved({0, 0, 0.03f}).painted(colors::darkWood);
    Mesh side = tube(spiral, 0.08f, 0.05f, 5).painted(colors::ivory);
    for (const float angle : {-55.0f, 0.0f, 55.0f}) {
        // Tilted about its own middle first, then moved out to the shell's surface, then carried
        // round to its angle; tilted last, it would swing off the shell.
        side += window.turnedX(-38).moved({0, 1.16f, 0.56f}).turnedZ(angle);
    }
    const Mesh shell =
        ellipsoid({1.45f, 1.45f, 0.95f}, 16).painted(colors::brick * 1.1f) + onBothSides(side);
    return {sole.painted(skin).boundTo(foot) + shell.moved(shellAt).boundTo(shellBone) +
                head.boundTo(neck),
            rig};
}

void crawl(Pose& pose, float time) {
    // Full from 1.3 to 1.4 seconds, when it tips the shell 9 degrees forward. These times are
    // fixed, so they do not follow a change of `boardingTime` as the path and the turn of the head
    // do.
    const float braking = smoothStep(0.6f, 1.3f, time) * smoothStep(1.9f, 1.4f, time);
    pose.move("foot", g_X3 * (12.0f * journey(time)))
        .turnZ("shell", 2.0f * std::sin(9.0f * time) - 9.0f * braking)
        .turnZ("neck", 6.0f * std::sin(7.0f * time))
        .turnY("neck", -35.0f * smoothStep(0.7f, 0.3f, std::abs(time - boardingTime)));
}

Model dragonfly() {
    constexpr xVec3 chest = {0, 3.2f, 0};
    Rig rig;
    const int body = rig.add("body", rig.add("root", -1, {}), chest);
    const int nearWings = rig.add("near wings", body, chest);
    const int farWings = rig.add("far wings", body, chest);

    const Mesh tail = limb({-0.5f, 0, 0}, 0.26f, {-2.8f, 0.25f, 0}, 0.1f).painted(colors::teal);
    const Mesh insect = ellipsoid({0.75f, 0.42f, 0.42f}, 10).painted(colors::teal * 1.15f) + tail +
                        sphere(0.34f, 8).moved({0.9f, 0.05f, 0}).painted(colors::teal) +
                        onBothSides(eye(0.22f).moved({1.05f, 0.22f, 0.2f}));
    const Mesh wing =
        ellipsoid({0.34f, 0.03f, 1.3f}, 8).moved({0, 0.35f, 1.4f}).painted(rgb(0xDFF4FF));
    const Mesh wings = (wing.turnedY(14) + wing.turnedY(-18)).moved(chest);

    // The outline runs up the outside, over the rim and back down to a floor at 1.2 in the middle.
    // Its points at 1.1 and 1.35 bound the chequered band painted below.
    const Mesh bowl = lathe({{0, 0},
                             {0.75f, 0},
                             {1.0f, 0.6f},
                             {1.05f, 1.1f},
                             {1.05f, 1.35f},
                             {1.0f, 1.6f},
                             {0.9f, 1.6f},
                             {0, 1.2f}},
                            12);
    const Mesh basket = bowl.paintedBy([](const xVec3& at, const xVec3&) {
        const bool chequer = static_cast<int>(xatan2(at.x, at.z) * 12.0f / twoPi) % 2 == 0;
        return at.y > 1.1f && at.y < 1.35f && chequer ? colors::ink : colors::gold;
    });
    const Mesh cords = tube({{0.68f, 1.6f, 0.68f}, chest}, 0.025f, 0.025f, 4).around(4);
    return {(insect.moved(chest) + basket + cords.painted(colors::oldBone)).boundTo(body) +
                wings.boundTo(nearWings) + wings.scaled({1, 1, -1}).boundTo(farWings),
            rig};
}

void fly(Pose& pose, float time) {
    const float way = journey(time);
    const float flap = 22.0f * std::sin(twoPi * 7.0f * time);
    // The absolute value brings the cab down from a height of 7 to the stop and up again after it,
    // while X runs on from -9 through 0. Its nose is 14 degrees up at the start and tips down as
    // it leaves.
    pose.move("body", {9.0f * way, 7.0f * std::abs(way), 0})
        .turnZ("body", -14.0f * way)
        .turnX("near wings", flap)
        .turnX("far wings", -flap);
}

}  // namespace

void addTeleportBox(Package& package) {
    const Name name = teleportBoxModelName;
    if (package.has(name)) {
        return;
    }
    const Model model = teleportBox();
    package.model(name, model);
    for (const auto& [clip, duration, motion] : boxClips) {
        addClip(package, std::string("teleportation_box_") + clip + ".anm", model.rig, duration,
                motion);
    }
}

Name snailCoach(Package& package) {
    return addVehicle(package, "snail coach", snail, crawl);
}

Name dragonflyCab(Package& package) {
    return addVehicle(package, "dragonfly cab", dragonfly, fly);
}

}  // namespace sample
