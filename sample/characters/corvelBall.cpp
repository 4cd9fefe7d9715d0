/// Corvel rolled up: a ball of feathers with his scarf around it, and a face that peeks out when
/// it stops.

#include "authoring/ModelInfo.h"
#include "authoring/anim/AnimTable.h"
#include "authoring/art/Model.h"
#include "authoring/art/shapes.h"
#include "render/anim/xAnimStateNames.h"
#include "sample/art/colors.h"
#include "sample/characters/corvelLook.h"
#include "sample/characters/figure/anatomy.h"
#include "sample/characters/heroes.h"

namespace sample {

using namespace authoring;
using namespace corvel;

// Builds the ball on a small rig of its own, with the shell tied to one bone and Corvel's usual
// face to a child of it. The face can thus move against the shell while still rolling with it. The
// idle state swings the face from side to side, and the moving state draws it in.
void addCorvelBall(Package& package) {
    constexpr float radius = corvelBallRadius;
    Rig rig;
    const int ball = rig.add("ball", rig.add("root", -1, {}), {});
    const int peeking = rig.add("face", ball, {});

    Mesh feathers;
    for (int row = 0; row < 7; ++row) {
        const Mesh feather = blade({-0.02f, 0, -0.2f}, {0.03f, 0, 0.2f}, 0.2f, {1, 0, 0});
        // The feather is first pushed out to the side, then tilted 42 degrees off the x axis, then
        // spun about that axis. Seven steps of about 51.4 degrees close the ring, which is
        // mirrored for the other side.
        feathers += feather.moved({radius - 0.02f, 0, 0}).turnedZ(42).turnedX(row * 360.0f / 7);
    }
    const Mesh shell = sphere(radius - 0.02f, 14).painted(plumage) +
                       (feathers + feathers.mirroredX()).painted(sheen) +
                       torus(radius - 0.08f, 0.065f, 16).moved({0, -0.2f, 0}).painted(scarfRed);
    // Moving the head's centre to the origin first makes the face grow about its own middle.
    const Mesh features = face().moved(-headCentre).scaled(1.25f).moved({0, 0.04f, 0.2f});

    AnimTable table(AnimTableBuilder::BoulderVehicle);
    table.play(animState::idle01,
               addClip(
                   package, "CORVEL BALL PEEK", rig, 2.0f,
                   [=](Pose& pose, float time) { pose.turnY(peeking, 18.0f * wave(time / 2.0f)); },
                   10.0f));
    table.play(animState::move01,
               addClip(package, "CORVEL BALL TUCK", rig, 0.1f, [=](Pose& pose, float) {
                   pose.move(peeking, {0.0f, 0.0f, -0.07f});
               }));
    const Name model =
        package.model("corvel_ball", {shell.boundTo(ball) + features.boundTo(peeking), rig});
    addModelInfo(package, corvelBallModel,
                 {.parts = {{model}}, .animationTable = table.addTo(package, "corvel_ball.ATBL")});
}

}  // namespace sample
