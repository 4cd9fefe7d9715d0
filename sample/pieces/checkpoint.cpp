/*
 * Sets up a checkpoint from a pole with a pennant, a marker to restart at and a trigger around the
 * pole. When the player enters, a dispatcher sets the checkpoint, while a script switches the
 * trigger off, hoists the pennant and leaves it waving. The first checkpoint in a scene also adds
 * the pole's model and animations, which later ones reuse.
 */
#include "sample/pieces/checkpoint.h"

#include "authoring/anim/AnimTable.h"
#include "authoring/anim/Clip.h"
#include "authoring/art/Model.h"
#include "authoring/art/noise.h"
#include "authoring/art/shapes.h"
#include "authoring/objects/CollisionTable.h"
#include "authoring/objects/Logic.h"
#include "authoring/objects/Prop.h"
#include "foundation/math/xVec3.h"
#include "sample/art/colors.h"
#include "world/entity/zEntAnim.h"

namespace sample {
namespace {

using namespace authoring;

/// The game knows this model by name, and gives it the collision of a pole.
const Name poleModel = checkpointModelName;
const Name poleAnimations = "checkpoint animations";

constexpr float poleHeight = 3.6f;
constexpr float hoistTime = 0.7f;
// These two places serve both the bones and the binding of the cloth, so a change here moves
// skeleton and skin together.
constexpr xVec3 hoist = {0, 3.0f, 0};
constexpr xVec3 fly = {0.6f, 3.0f, 0};

// As the animation events number them.
constexpr float hoisting = 2.0f;
constexpr float flying = 3.0f;

Model pole() {
    Rig rig;
    const int root = rig.add("root", -1, {});
    const int hoistBone = rig.add("hoist", root, hoist);
    const int flyBone = rig.add("fly", hoistBone, fly);

    const Mesh post = lathe({{0.5f, 0}, {0.42f, 0.2f}, {0.2f, 0.32f}, {0, 0.32f}}, 7)
                          .faceted()
                          .painted(colors::stone) +
                      taper(0.085f, 0.055f, poleHeight, 8).painted(colors::ivory) +
                      sphere(0.14f, 8).moved({0, poleHeight, 0}).painted(colors::gold);
    const Mesh cloth =
        sheet(6, 3, [](float u, float v) {
            return hoist + xVec3{0.06f + 1.3f * u, (v - 0.5f) * (0.8f - 0.76f * u), 0};
        }).paintedBy([](const xVec3& at, const xVec3&) {
            // The sheet's second column of six spans x from about 0.277 to 0.493, so these limits
            // colour just that column.
            return at.x > 0.28f && at.x < 0.49f ? colors::ivory : rgb(0xFF5A48);
        });
    // A sheet shows from one side, so a reversed copy backs it, 0.008 away.
    const Mesh thick = cloth.moved({0, 0, 0.004f}) + cloth.insideOut().moved({0, 0, -0.004f});
    return {post.boundTo(root) + thick.boundBetween(hoistBone, hoist, flyBone, fly + g_X3 * 0.3f),
            rig};
}

/// At 0 the pennant hangs limp at the foot of the pole.
void wave(Pose& pose, float time, float raised) {
    // At a raised value of 0.5 the pennant is 0.9 below its full height, droops by half and sways
    // half as far. The sway repeats every second, the length of the waving clip, so the loop has
    // no jump.
    pose.move("hoist", {0, -1.8f * (1.0f - raised), 0})
        .turnZ("fly", -50.0f * (1.0f - raised))
        .turnZ("hoist", -30.0f * (1.0f - raised))
        .turnY("hoist", 12.0f * raised * std::sin(twoPi * time))
        .turnY("fly", 30.0f * raised * std::sin(twoPi * time - 1.5f));
}

void addPole(Scene& scene) {
    const Model model = pole();
    scene.model(poleModel, model);
    const Name limp = addClip(scene, "checkpoint limp", model.rig, 1.0f,
                              [](Pose& pose, float time) { wave(pose, time, 0.0f); });
    const Name rising =
        addClip(scene, "checkpoint rising", model.rig, 1.0f, [](Pose& pose, float time) {
            // Starting the sway at -hoistTime brings it to phase 0 just as the pennant is fully
            // up, at 0.7 seconds, which is the pose that the waving clip starts from.
            wave(pose, time - hoistTime, smoothStep(0.0f, hoistTime, time));
        });
    const Name waving = addClip(scene, "checkpoint waving", model.rig, 1.0f,
                                [](Pose& pose, float time) { wave(pose, time, 1.0f); });
    // The order counts: limp comes first, and hoisting and flying pick rising as 2 and waving as
    // 3.
    addAnimList(scene, poleAnimations, limp, {rising, waving});
    // As through a lamp post, rather than stop against the pole at the head of one who backs into
    // it; so thin a pole hides little of him.
    scene.table<CollisionTable>().letsCameraThrough(poleModel);
}

}  // namespace

std::string checkpointPole(const std::string& name) {
    return name + " POLE";
}

Trigger& checkpoint(Scene& scene, const Name& name, const xVec3& ground, float yaw, float reach) {
    if (!scene.has(poleModel)) {
        addPole(scene);
    }
    const Name flag = scene.prop(checkpointPole(name.text), poleModel)
                          .at(ground)
                          .facing(yaw)
                          .withAnimations(poleAnimations);
    // This is the pole's own x axis after its turn: yaw 0 gives +x and yaw 90 gives -z. The player
    // restarts two units along it, clear of the pole.
    const xVec3 side = {std::cos(radians(yaw)), 0.0f, -std::sin(radians(yaw))};
    const Name start = scene.marker(name.text + " START", ground + side * 2.0f);

    // An angle of 0 would mean the way that the player happens to face.
    const float startYaw = yaw != 0.0f ? yaw : 360.0f;
    const Name script = scene.script(name.text + " SCRIPT")
                            .at(0.0f, name, Event::Disable)
                            .at(0.0f, flag, Event::AnimPlay, hoisting)
                            .at(hoistTime, flag, Event::AnimPlayLoop, flying);
    return scene.trigger(name)
        .cylinder(ground, reach, reach)
        .on(Event::EnterPlayer, scene.dispatcher(name.text + " DISPATCHER"), Event::SetCheckPoint,
            startYaw, start)
        .on(Event::EnterPlayer, script, Event::Run);
}

}  // namespace sample
