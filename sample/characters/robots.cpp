#include "sample/characters/robots.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>

#include "authoring/ModelInfo.h"
#include "authoring/anim/AnimTable.h"
#include "authoring/anim/Clip.h"
#include "authoring/art/Image.h"
#include "authoring/art/Model.h"
#include "authoring/art/shapes.h"
#include "npc/common/zNPCTuningKeys.h"
#include "npc/fx/zNPCTextureNames.h"
#include "npc/manager/zNPCTypeNames.h"
#include "render/anim/xAnimStateNames.h"
#include "sample/art/colors.h"
#include "sample/characters/clipMoves.h"
#include "sample/characters/lassoGuide.h"

namespace sample {
namespace {

using namespace authoring;

constexpr float turn = 6.2831853f;

/// In the order of the rig. Matrices are one more: the head is matrix 3.
enum RobotBone : int {
    Root,
    Body,
    Head,
    Mouth,
    AntennaLeft,
    AntennaRight,
    ShoulderLeft,
    ElbowLeft,
    WristLeft,
    HandLeft,
    ShoulderRight,
    ElbowRight,
    WristRight,
    ProdRight,
    HandRight,
    HipLeft,
    KneeLeft,
    FootLeft,
    HipRight,
    KneeRight,
    FootRight,
    HaftBase,
    Haft,
    HammerHead,
    BackHand,
    Back1,
    Back2,
    Back3,
    Back4,
    Back5,
    Back6,
    Back7,
    Back8,
    Back9,
    TopHand,
    Crown1,
    Crown2,
    Crown3,
    Crown4,
    CrownHand,
    Spare,
};

constexpr int matrixOf(RobotBone bone) {
    return bone + 1;
}
static_assert(matrixOf(Head) == 3 && matrixOf(Mouth) == 4 && matrixOf(HammerHead) == 24);
static_assert(matrixOf(HandLeft) == 10 && matrixOf(HandRight) == 15 && matrixOf(BackHand) == 25 &&
              matrixOf(TopHand) == 35 && matrixOf(CrownHand) == 40);

constexpr Color tin = rgb(0x9AA6B4);
constexpr Color rivet = rgb(0x3C4250);
constexpr Color rust = rgb(0xB0603A);
constexpr Color bulb = rgb(0xFFE46A);
constexpr Color bombBlack = rgb(0x2C2E3A);

// The rig and its moves.

struct RigBone {
    const char* name;
    int parent;
    xVec3 at;
};

// clang-format off
// Listed depth first: each bone's parent is the bone before it or one of that bone's forebears.
// The bones after the legs hang from the root.
constexpr RigBone rigBones[] = {
    {"root", -1, {}}, {"body", Root, {0, 0.5f, 0}}, {"head", Body, {0, 1.0f, 0}},
    {"mouth", Head, {0, 0.85f, 0.3f}}, {"antenna left", Head, {-0.15f, 1.3f, 0}},
    {"antenna right", Head, {0.15f, 1.3f, 0}},
    {"shoulder left", Body, {-0.45f, 0.8f, 0}}, {"elbow left", ShoulderLeft, {-0.6f, 0.6f, 0.15f}},
    {"wrist left", ElbowLeft, {-0.6f, 0.45f, 0.4f}}, {"hand left", WristLeft, {-0.6f, 0.4f, 0.55f}},
    {"shoulder right", Body, {0.45f, 0.8f, 0}}, {"elbow right", ShoulderRight, {0.6f, 0.6f, 0.15f}},
    {"wrist right", ElbowRight, {0.6f, 0.5f, 0.4f}}, {"prod right", WristRight, {0.6f, 0.5f, 0.6f}},
    {"hand right", ProdRight, {0.6f, 0.5f, 0.75f}},
    {"hip left", Root, {-0.2f, 0.35f, 0}}, {"knee left", HipLeft, {-0.2f, 0.18f, 0.05f}},
    {"foot left", KneeLeft, {-0.2f, 0.0f, 0}},
    {"hip right", Root, {0.2f, 0.35f, 0}}, {"knee right", HipRight, {0.2f, 0.18f, 0.05f}},
    {"foot right", KneeRight, {0.2f, 0.0f, 0}},
    {"haft base", Root, {0, 0.9f, -0.2f}}, {"haft", HaftBase, {0, 1.4f, -0.2f}},
    {"hammer head", Haft, {0, 2.0f, -0.2f}},
    {"back hand", Root, {0, 0.8f, -0.5f}},
    {"back 1", Root, {0, 0.7f, -0.3f}}, {"back 2", Back1, {0, 0.6f, -0.4f}},
    {"back 3", Back2, {0, 0.5f, -0.5f}}, {"back 4", Back3, {0, 0.4f, -0.6f}},
    {"back 5", Back4, {0, 0.3f, -0.7f}}, {"back 6", Back5, {0, 0.2f, -0.8f}},
    {"back 7", Back6, {0, 0.1f, -0.9f}}, {"back 8", Back7, {0, 0.05f, -1.0f}},
    {"back 9", Back8, {0, 0.0f, -1.1f}},
    {"top hand", Root, {0, 1.6f, 0}},
    {"crown 1", Root, {0, 1.35f, 0.1f}}, {"crown 2", Crown1, {0, 1.45f, 0.15f}},
    {"crown 3", Crown2, {0, 1.55f, 0.2f}}, {"crown 4", Crown3, {0, 1.65f, 0.25f}},
    {"crown hand", Crown4, {0, 1.75f, 0.3f}}, {"spare", Root, {}},
};
// clang-format on

/// Rises from 0 to 1 and falls back over `length`, holding between.
float swell(float time, float length, float rise = 0.15f) {
    const float up = std::clamp(time / rise, 0.0f, 1.0f);
    const float down = std::clamp((length - time) / rise, 0.0f, 1.0f);
    return std::min(up, down);
}

float share(float time, float length) {
    return std::clamp(time / length, 0.0f, 1.0f);
}

void bob(Pose& pose, float time, float period, float height) {
    pose.move(Body, {0, height * std::sin(turn * time / period), 0});
}

void step(Pose& pose, float time, float period) {
    const float swing = 30.0f * std::sin(turn * time / period);
    pose.turnX(HipLeft, swing).turnX(HipRight, -swing);
    pose.turnX(ShoulderLeft, -0.6f * swing).turnX(ShoulderRight, 0.6f * swing);
}

// The prod thrusts out between 0.25 and 1.0 s of the attack, and the jaw gapes over the
// Chomper's breath, from 0.5 to 0.83 s.
constexpr ClipMove robotMoves[] = {
    {animState::idle01, 2.0f,
     [](Pose& pose, float time, float) {
         bob(pose, time, 2.0f, 0.03f);
         pose.turnZ(AntennaLeft, 8.0f * std::sin(turn * time))
             .turnZ(AntennaRight, -8.0f * std::sin(turn * time));
     }},
    {animState::move01, 0.6f,
     [](Pose& pose, float time, float) {
         step(pose, time, 0.6f);
         bob(pose, time, 0.3f, 0.04f);
     }},
    {animState::fidget01, 1.5f,
     [](Pose& pose, float time, float length) {
         pose.turnY(Head, 40.0f * std::sin(turn * time / length) * swell(time, length));
     }},
    {animState::notice01, 0.6f,
     [](Pose& pose, float time, float length) {
         const float jolt = swell(time, length, 0.1f);
         pose.move(Body, {0, 0.15f * jolt, 0}).turnX(Head, -15.0f * jolt);
         pose.turnZ(AntennaLeft, -25.0f * jolt).turnZ(AntennaRight, 25.0f * jolt);
     }},
    {animState::taunt01, 1.0f,
     [](Pose& pose, float time, float length) {
         const float up = swell(time, length, 0.2f);
         pose.turnZ(ShoulderLeft, -70.0f * up).turnZ(ShoulderRight, 70.0f * up);
         pose.turnZ(Head, 12.0f * std::sin(turn * 3.0f * time) * up);
     }},
    {animState::danceBegin01, 0.4f,
     [](Pose& pose, float time, float length) {
         pose.turnZ(ShoulderLeft, -90.0f * share(time, length))
             .turnZ(ShoulderRight, 90.0f * share(time, length));
     }},
    {animState::danceLoop01, 0.8f,
     [](Pose& pose, float time, float) {
         const float beat = std::sin(turn * time / 0.8f);
         pose.turnZ(ShoulderLeft, -90.0f + 30.0f * beat).turnZ(ShoulderRight, 90.0f + 30.0f * beat);
         pose.turnZ(Head, 15.0f * beat);
         bob(pose, time, 0.4f, 0.06f);
     }},
    {animState::danceEnd01, 0.4f,
     [](Pose& pose, float time, float length) {
         pose.turnZ(ShoulderLeft, -90.0f * (1.0f - share(time, length)))
             .turnZ(ShoulderRight, 90.0f * (1.0f - share(time, length)));
     }},
    {animState::attack01, 1.2f,
     [](Pose& pose, float time, float) {
         const float thrust = std::clamp((time - 0.15f) / 0.15f, 0.0f, 1.0f) *
                              std::clamp((1.1f - time) / 0.1f, 0.0f, 1.0f);
         pose.move(ProdRight, {0, 0, 0.35f * thrust}).turnX(ShoulderRight, -20.0f * thrust);
         const float gape = std::clamp((time - 0.4f) / 0.1f, 0.0f, 1.0f) *
                            std::clamp((0.9f - time) / 0.07f, 0.0f, 1.0f);
         pose.turnX(Mouth, 35.0f * gape).turnX(Head, -10.0f * gape);
     }},
    {animState::hurtKnock01, 0.5f,
     [](Pose& pose, float time, float) { pose.turnX(Body, 360.0f * time / 0.5f); }},
    {animState::hurtBash01, 0.5f,
     [](Pose& pose, float time, float) { pose.turnZ(Body, 360.0f * time / 0.5f); }},
    {animState::death01, 1.2f,
     [](Pose& pose, float time, float length) {
         const float slump = share(time, length * 0.5f);
         pose.turnX(Body, 30.0f * slump).turnX(Head, 30.0f * slump);
         pose.turnZ(ShoulderLeft, 20.0f * slump).turnZ(ShoulderRight, -20.0f * slump);
     }},
    {animState::death02, 1.2f,
     [](Pose& pose, float time, float length) {
         const float slump = share(time, length * 0.5f);
         pose.turnZ(Body, -35.0f * slump).turnY(Head, 40.0f * slump);
     }},
    {animState::respawn01, 0.5f,
     [](Pose& pose, float time, float length) {
         pose.move(Body, {0, -0.2f * (1.0f - share(time, length)), 0});
     }},
};

/// The BzzT's head, from which its ray shines, hangs on a stalk below its saucer, at about the
/// height of the hero's chest.
constexpr xVec3 bzztHeadDrop = {0, -1.35f, 0};

/// The shared moves of the rig. The BzzT's table is its own, since its attack loops.
Name addRobotTable(Scene& scene, const Rig& rig, bool bzzt) {
    const Name tableName = bzzt ? "BZZT TABLE" : "FODDER TABLE";
    if (scene.has(tableName)) {
        return tableName;
    }
    AnimTable table(AnimTableBuilder::Fodder);
    for (const ClipMove& move : robotMoves) {
        const auto motion = move.motion;
        const float length = move.seconds;
        const std::string clipName = std::string(bzzt ? "BZZT " : "FODDER ") + move.state;
        const Name clip = addClip(scene, clipName, rig, length, [=](Pose& pose, float time) {
            motion(pose, time, length);
            if (bzzt) {
                pose.move(Head, bzztHeadDrop);
            }
        });
        table.play(move.state, clip);
    }
    return table.addTo(scene, tableName);
}

// The bodies.

Mesh eye(float x, float y, float z) {
    return sphere(0.07f, 6).moved({x, y, z}).painted(bulb).unlit();
}

Mesh antennae() {
    Mesh both;
    for (const auto& [bone, x] : {std::pair(AntennaLeft, -0.15f), {AntennaRight, 0.15f}}) {
        both += (cylinder(0.02f, 0.3f, 5).moved({x, 1.3f, 0}).painted(rivet) +
                 sphere(0.05f, 6).moved({x, 1.62f, 0}).painted(rust))
                    .boundTo(bone);
    }
    return both;
}

Mesh legs() {
    Mesh both;
    for (const auto& [hip, foot, x] :
         {std::tuple(HipLeft, FootLeft, -0.2f), {HipRight, FootRight, 0.2f}}) {
        both += limb({x, 0.4f, 0}, 0.07f, {x, 0.06f, 0.03f}, 0.05f)
                    .painted(rivet)
                    .boundBetween(hip, {x, 0.35f, 0}, foot, {x, 0.0f, 0});
        both += beveledBox({0.16f, 0.08f, 0.26f}, 0.02f)
                    .moved({x, 0, 0.05f})
                    .painted(rust)
                    .boundTo(foot);
    }
    return both;
}

Mesh arm(bool left) {
    const float x = left ? -0.5f : 0.5f;
    const RobotBone shoulder = left ? ShoulderLeft : ShoulderRight;
    const RobotBone elbow = left ? ElbowLeft : ElbowRight;
    return limb({x, 0.8f, 0}, 0.06f, {x * 1.2f, 0.55f, 0.2f}, 0.05f)
               .painted(rivet)
               .boundBetween(shoulder, {x, 0.8f, 0}, elbow, {x * 1.2f, 0.6f, 0.15f}) +
           limb({x * 1.2f, 0.55f, 0.2f}, 0.05f, {x * 1.2f, 0.5f, 0.45f}, 0.04f)
               .painted(rivet)
               .boundTo(elbow);
}

/// A tin can on legs, with a lamp for a face and a prod in its right fist.
Mesh zuruvuBody() {
    const Mesh can = cylinder(0.34f, 0.6f, 14).moved({0, 0.4f, 0}).painted(tin).boundTo(Body);
    const Mesh lid = (taper(0.36f, 0.2f, 0.2f, 14).moved({0, 1.0f, 0}).painted(rust) +
                      eye(-0.12f, 1.1f, 0.28f) + eye(0.12f, 1.1f, 0.28f))
                         .boundTo(Head);
    const Mesh prod =
        (cylinder(0.03f, 0.55f, 6).turnedX(90).moved({0.6f, 0.5f, 0.45f}).painted(rivet) +
         sphere(0.07f, 6).moved({0.6f, 0.5f, 1.0f}).painted(bulb).unlit())
            .boundTo(ProdRight);
    return can + lid + prod + antennae() + legs() + arm(true) + arm(false);
}

/// A round black bomb on stubby legs, with its fuse, which blinks, on its head.
Mesh fodBombBody() {
    const Mesh shell = sphere(0.42f, 14).moved({0, 0.72f, 0}).painted(bombBlack).boundTo(Body);
    const Mesh cap = (cylinder(0.12f, 0.12f, 10).moved({0, 1.12f, 0}).painted(tin) +
                      tube({{0, 1.24f, 0}, {0.06f, 1.36f, 0.02f}, {0.02f, 1.46f, 0}}, 0.025f, 0.02f)
                          .painted(rust) +
                      eye(-0.14f, 0.86f, 0.36f) + eye(0.14f, 0.86f, 0.36f))
                         .boundTo(Head);
    return shell + cap + legs();
}

/// A flying saucer of a robot, whose middle is its origin, with its eye hanging below it.
Mesh bzztBody() {
    const Mesh saucer =
        lathe({{0.02f, -0.16f},
               {0.35f, -0.1f},
               {0.55f, 0.0f},
               {0.35f, 0.1f},
               {0.18f, 0.2f},
               {0.02f, 0.24f}},
              16)
            .paintedBy([](const xVec3& at, const xVec3&) { return at.y > 0.05f ? tin : rust; });
    Mesh fins;
    for (const float yaw : {0.0f, 120.0f, 240.0f}) {
        fins += box({0.04f, 0.16f, 0.25f}).moved({0, -0.05f, -0.45f}).turnedY(yaw).painted(rivet);
    }
    // Around the head at rest, which its moves lower by the drop.
    const xVec3 head = rigBones[Head].at;
    const Mesh eye = (cylinder(0.03f, 0.45f, 6).moved({0, 0.05f, 0}).painted(rivet) +
                      sphere(0.11f, 8).painted(rgb(0x80FF80)).unlit())
                         .moved(head)
                         .boundTo(Head);
    return (saucer + fins).boundTo(Root) + eye;
}

/// A low box of teeth on legs, that breathes.
Mesh chomperBody() {
    const Mesh crate =
        beveledBox({0.7f, 0.5f, 0.6f}, 0.08f).moved({0, 0.45f, 0}).painted(rust).boundTo(Body);
    Mesh teeth;
    for (int tooth = 0; tooth < 5; ++tooth) {
        teeth += cone(0.05f, 0.12f, 4).turnedX(180).moved({-0.24f + 0.12f * tooth, 0.42f, 0.3f});
    }
    const Mesh jaw =
        (beveledBox({0.66f, 0.12f, 0.5f}, 0.04f).moved({0, 0.12f, 0.08f}).painted(tin) +
         teeth.painted(colors::ivory))
            .boundTo(Mouth);
    const Mesh brow = (box({0.5f, 0.1f, 0.1f}).moved({0, 0.75f, 0.25f}).painted(rivet) +
                       eye(-0.15f, 0.66f, 0.3f) + eye(0.15f, 0.66f, 0.3f))
                          .boundTo(Head);
    return crate + jaw + brow + legs();
}

/// A shiny beetle of tin, which nothing dents.
Mesh critterBody() {
    const Mesh shell = ellipsoid({0.25f, 0.15f, 0.32f}, 10)
                           .moved({0, 0.2f, 0})
                           .painted(rgb(0x3FA0A0))
                           .boundTo(Body);
    const Mesh face = (eye(-0.08f, 0.22f, 0.28f) + eye(0.08f, 0.22f, 0.28f)).boundTo(Head);
    Mesh feet;
    for (const float x : {-0.2f, 0.2f}) {
        for (const float z : {-0.15f, 0.15f}) {
            feet += sphere(0.05f, 5).moved({x, 0.05f, z}).painted(rivet);
        }
    }
    return shell + face + feet.boundTo(Root);
}

// The heavier kinds: the Hammer, the Zez-Ira, the V-Evuv and the Zudiduz. Their tables are their
// own, with the shared moves above and those of being stunned, carried and roped.

constexpr ClipMove caughtMoves[] = {
    {animState::hurtSmash01, 0.5f,
     [](Pose& pose, float time, float) { pose.turnY(Body, 360.0f * time / 0.5f); }},
    {animState::stunBegin01, 0.3f,
     [](Pose& pose, float time, float length) {
         pose.turnZ(Body, 15.0f * share(time, length)).turnX(Head, 25.0f * share(time, length));
     }},
    {animState::stunLoop01, 0.8f,
     [](Pose& pose, float time, float) {
         pose.turnZ(Body, 15.0f * std::cos(turn * time / 0.8f)).turnX(Head, 25.0f);
         pose.turnY(Head, 30.0f * std::sin(turn * time / 0.8f));
     }},
    {animState::lassoGrab01, 0.5f,
     [](Pose& pose, float time, float length) {
         const float squeeze = share(time, length);
         pose.turnZ(ShoulderLeft, 30.0f * squeeze).turnZ(ShoulderRight, -30.0f * squeeze);
     }},
    {animState::lassoHold01, 0.8f,
     [](Pose& pose, float time, float) {
         pose.turnZ(ShoulderLeft, 30.0f).turnZ(ShoulderRight, -30.0f);
         pose.turnZ(Body, 10.0f * std::sin(turn * time / 0.4f));
     }},
    // The yank ends with this, so it lasts as long as the flight should.
    {animState::lassoYank01, 1.2f,
     [](Pose& pose, float time, float) { pose.turnX(Body, 360.0f * time / 0.6f); }},
    {animState::grumPickup01, 0.4f,
     [](Pose& pose, float time, float length) { pose.turnX(Body, -20.0f * share(time, length)); }},
    {animState::grumCarry01, 0.8f,
     [](Pose& pose, float time, float) {
         pose.turnX(Body, -20.0f).turnZ(Head, 10.0f * std::sin(turn * time / 0.8f));
     }},
    {animState::grumThrowBegin01, 0.3f,
     [](Pose& pose, float time, float length) { pose.turnX(Body, 180.0f * share(time, length)); }},
    {animState::grumThrowLoop01, 0.5f,
     [](Pose& pose, float time, float) { pose.turnX(Body, 180.0f + 720.0f * time); }},
};

// The mallet swings over from behind and comes down ahead, its head on the floor from 1.12 to
// 1.7 s, where the game looks for the shockwave.
constexpr float malletWindUp = 0.8f;
constexpr float malletDown = 1.2f;
constexpr float malletUp = 1.7f;
constexpr float malletLift = -30.0f;
constexpr float malletFloor = 125.0f;

void swingMallet(Pose& pose, float time, float length) {
    float angle = 0.0f;
    if (time < malletWindUp) {
        angle = malletLift * std::sin(0.25f * turn * time / malletWindUp);
    } else if (time < malletDown) {
        const float swung = (time - malletWindUp) / (malletDown - malletWindUp);
        angle = malletLift + (malletFloor - malletLift) * swung;
    } else if (time < malletUp) {
        angle = malletFloor;
    } else {
        angle = malletFloor * (1.0f - share(time - malletUp, length - malletUp));
    }
    const float reach = std::clamp(angle / malletFloor, 0.0f, 1.0f);
    pose.move(HaftBase, {0, -0.3f * reach, 0.4f * reach}).turnX(HaftBase, angle);
    pose.turnX(Body, 20.0f * reach)
        .turnX(ShoulderLeft, -80.0f * reach)
        .turnX(ShoulderRight, -80.0f * reach);
}

constexpr ClipMove hammerMoves[] = {{animState::attack01, 2.0f, swingMallet}};

// The barrel lifts, and kicks at each blob, in the three windows of the model.
constexpr float blobKicks[] = {0.25f, 0.55f, 0.85f};

constexpr ClipMove zivZivMoves[] = {
    {animState::alertIdle01, 1.0f,
     [](Pose& pose, float time, float) {
         bob(pose, time, 1.0f, 0.03f);
         pose.turnX(Head, -10.0f + 4.0f * std::sin(turn * time));
     }},
    {animState::attackBegin01, 0.4f,
     [](Pose& pose, float time, float length) {
         pose.turnX(Head, -10.0f - 25.0f * share(time, length));
     }},
    {animState::attack01, 1.2f,
     [](Pose& pose, float time, float) {
         float kick = 0.0f;
         for (const float at : blobKicks) {
             kick = std::max(kick, std::clamp(1.0f - std::fabs(time - at) / 0.1f, 0.0f, 1.0f));
         }
         pose.turnX(Head, -35.0f + 12.0f * kick).move(Body, {0, -0.05f * kick, -0.08f * kick});
     }},
};

/// The fists that stand on the V-Evuv's back and crown come down to whirl round its middle with
/// the others, so that its top stays clear for a bounce.
constexpr float whirlRingHeight = 0.65f;
constexpr float whirlRingRadius = 1.0f;
constexpr xVec3 crownReach = {0, 0.4f, 0.2f};  ///< From the crown's first bone to its fist.

xVec3 turnedY(const xVec3& v, float radians) {
    return {v.x * std::cos(radians) + v.z * std::sin(radians), v.y,
            v.z * std::cos(radians) - v.x * std::sin(radians)};
}

/// Turns the whole of the V-Evuv about its upright, its loose fists `lowered` of the way down to
/// the ring that they whirl on.
void whirl(Pose& pose, float degrees, float lowered = 1.0f) {
    pose.turnY(Body, degrees);
    const float radians = degrees * turn / 360.0f;
    const struct {
        RobotBone bone;
        float ringTurn;  ///< Its place on the ring, in turns.
        xVec3 reach;     ///< From the bone to its fist.
    } loose[] = {{BackHand, 0.5f, {}}, {TopHand, 0.3f, {}}, {Crown1, 0.7f, crownReach}};
    for (const auto& [bone, ringTurn, reach] : loose) {
        const xVec3 rest = rigBones[bone].at;
        const xVec3 onRing = xVec3{whirlRingRadius * std::sin(turn * ringTurn), whirlRingHeight,
                                   whirlRingRadius * std::cos(turn * ringTurn)} -
                             reach;
        const xVec3 place = rest + (onRing - rest) * lowered;
        pose.move(bone, turnedY(place, radians) - rest).turnY(bone, degrees);
    }
    pose.turnZ(ShoulderLeft, -50.0f * lowered).turnZ(ShoulderRight, 50.0f * lowered);
}

constexpr float whirlTurnSeconds = 0.5f;

constexpr ClipMove gloveMoves[] = {
    {animState::attackBegin01, 1.0f,
     [](Pose& pose, float time, float length) {
         // Speeding up to a turn every half second.
         const float spun = share(time, length);
         whirl(pose, 360.0f * spun * spun * length / (2.0f * whirlTurnSeconds), spun);
     }},
    {animState::attackLoop01, whirlTurnSeconds,
     [](Pose& pose, float time, float length) { whirl(pose, 360.0f * time / length); }},
    {animState::attackEnd01, 0.5f,
     [](Pose& pose, float time, float length) {
         const float left = 1.0f - share(time, length);
         whirl(pose, 360.0f * (1.0f - left * left) * length / (2.0f * whirlTurnSeconds), left);
     }},
};

constexpr ClipMove monsoonMoves[] = {
    {animState::alertIdle01, 1.0f,
     [](Pose& pose, float time, float) { bob(pose, time, 1.0f, 0.08f); }},
    {animState::alertMove01, 1.0f,
     [](Pose& pose, float time, float) {
         bob(pose, time, 0.5f, 0.05f);
         pose.turnZ(Body, 10.0f * std::sin(turn * time));
     }},
    {animState::attackBegin01, 0.5f,
     [](Pose& pose, float time, float length) {
         pose.move(Body, {0, 0.15f * share(time, length), 0})
             .turnX(Head, -20.0f * share(time, length));
     }},
    {animState::attackLoop01, 0.8f,
     [](Pose& pose, float time, float) {
         const float puff = std::sin(0.5f * turn * time / 0.8f);
         pose.move(Body, {0, 0.15f - 0.2f * puff, 0}).turnX(Head, -20.0f + 30.0f * puff);
     }},
};

// The Doraro-Zoru dozes slumped, breathing slowly, and stands up straight to beam.
constexpr ClipMove doraroMoves[] = {
    {animState::idle01, 3.0f,
     [](Pose& pose, float time, float) {
         const float breath = std::sin(turn * time / 3.0f);
         pose.turnX(Head, 25.0f + 4.0f * breath).move(Body, {0, -0.06f + 0.03f * breath, 0});
     }},
    {animState::alertIdle01, 1.0f,
     [](Pose& pose, float time, float) {
         bob(pose, time, 1.0f, 0.02f);
         pose.turnX(Head, -5.0f);
     }},
    {animState::attack01, 0.6f,
     [](Pose& pose, float time, float) {
         pose.turnX(Head, -12.0f + 3.0f * std::sin(turn * time / 0.3f));
         pose.move(Body, {0, 0.02f * std::sin(turn * time / 0.15f), 0});
     }},
};

/// The Rir's hands hang from the crown's bones, which its moves bring down to its sides.
constexpr xVec3 rirLeftHand = {-0.75f, 0.75f, 0.2f};
constexpr xVec3 rirRightHand = {0.75f, 0.75f, 0.2f};

/// Moves the Rir's hands by these from where they are, the right one hanging from the left.
void moveHands(Pose& pose, const xVec3& left, const xVec3& right) {
    pose.move(Crown2, left).move(Crown3, right - left);
}

/// Every move of the Rir begins with its hands at its sides.
void handsAtRest(Pose& pose) {
    moveHands(pose, rirLeftHand - rigBones[Crown2].at, rirRightHand - rigBones[Crown3].at);
}

/// The Rir's throw: the left hand rises slowly, long enough for one who sees it coming up to step in
/// and spin the Rir before the puppy leaves it, swings over, letting go in the second window of the
/// model, and comes back down. In seconds.
constexpr float rirThrowRaised = 0.9f;
constexpr float rirThrowOver = rirThrowRaised + 0.2f;
constexpr float rirThrowBack = rirThrowOver + 0.05f;
constexpr float rirThrowLength = rirThrowBack + 0.3f;

// Its throw swings the left hand up and over; its swing brings both hands round in front of it.
constexpr ClipMove rirMoves[] = {
    {animState::attack02, rirThrowLength,
     [](Pose& pose, float time, float) {
         const float up = std::clamp(time / rirThrowRaised, 0.0f, 1.0f);
         const float over =
             std::clamp((time - rirThrowRaised) / (rirThrowOver - rirThrowRaised), 0.0f, 1.0f);
         const float back =
             std::clamp((time - rirThrowBack) / (rirThrowLength - rirThrowBack), 0.0f, 1.0f);
         const xVec3 raise = {0.15f, 0.85f, -0.4f};
         const xVec3 fling = {0.2f, -0.5f, 1.1f};
         moveHands(pose, (raise + fling * over) * (up * (1.0f - back)), xVec3{});
     }},
    {animState::attack03, 0.8f,
     [](Pose& pose, float time, float length) {
         const float swing = std::sin(0.5f * turn * share(time, length));
         const xVec3 front = {0, 0.05f, 0.9f};
         moveHands(pose, (front + xVec3{0.45f, 0, 0}) * swing,
                   (front - xVec3{0.45f, 0, 0}) * swing);
         pose.turnX(Body, 15.0f * swing);
     }},
    {animState::teleportBegin01, 0.3f,
     [](Pose& pose, float time, float length) {
         pose.move(Body, {0, 0.2f * share(time, length), 0});
     }},
    {animState::teleportLoop01, 0.4f,
     [](Pose& pose, float time, float) {
         pose.turnY(Body, 900.0f * time).move(Body, {0, 0.2f, 0});
     }},
    {animState::teleportEnd01, 0.3f,
     [](Pose& pose, float time, float length) {
         pose.move(Body, {0, 0.2f * (1.0f - share(time, length)), 0});
     }},
};

/// The puppy's two lights are on bones 5 and 9, which its moves bring to its nose and its tail.
constexpr xVec3 puppyNose = {0, 0.42f, 0.36f};
constexpr xVec3 puppyTail = {0, 0.4f, -0.3f};

void puppyLights(Pose& pose) {
    pose.move(AntennaLeft, puppyNose - rigBones[AntennaLeft].at);
    pose.move(WristLeft, puppyTail - rigBones[WristLeft].at);
}

constexpr ClipMove puppyMoves[] = {
    {animState::alertIdle01, 0.5f,
     [](Pose& pose, float time, float) { bob(pose, time, 0.5f, 0.03f); }},
    // One loop is the whole dash, which brings it from where it lands to the player.
    {animState::alertMove01, 1.0f,
     [](Pose& pose, float time, float) {
         step(pose, time, 0.25f);
         bob(pose, time, 0.125f, 0.04f);
     }},
    {animState::notice01, 0.6f,
     [](Pose& pose, float time, float) {
         pose.turnX(Head, -20.0f * std::fabs(std::sin(turn * time / 0.3f)));
     }},
    {animState::attackLoop01, 0.6f,
     [](Pose& pose, float time, float length) {
         const float leap = std::sin(0.5f * turn * share(time, length));
         pose.move(Body, {0, 0.4f * leap, 0.3f * leap}).turnX(Body, -20.0f * leap);
     }},
    {animState::launch01, 0.5f,
     [](Pose& pose, float time, float) { pose.turnX(Body, 360.0f * time / 0.5f); }},
    {animState::launchEnd01, 0.3f,
     [](Pose& pose, float time, float length) {
         pose.move(Body, {0, -0.1f * (1.0f - share(time, length)), 0});
     }},
};

// The Chuck hangs below its place, as the Zudiduz does, and throws from its right hand in the
// three windows of the model.
constexpr float chuckHang = 0.5f;
constexpr float bombThrows[] = {0.28f, 0.58f, 0.88f};

constexpr ClipMove chuckMoves[] = {
    {animState::alertIdle01, 1.0f,
     [](Pose& pose, float time, float) { bob(pose, time, 1.0f, 0.08f); }},
    {animState::alertMove01, 0.6f,
     [](Pose& pose, float time, float) {
         bob(pose, time, 0.3f, 0.05f);
         pose.turnX(Body, 15.0f);
     }},
    {animState::attack01, 1.2f,
     [](Pose& pose, float time, float) {
         float fling = 0.0f;
         for (const float at : bombThrows) {
             fling = std::max(fling, std::clamp(1.0f - std::fabs(time - at) / 0.12f, 0.0f, 1.0f));
         }
         pose.move(ShoulderRight, {0, 0.25f * fling, 0.3f * fling});
     }},
};

struct HeavyTable {
    RobotKind kind;
    AnimTableBuilder builder;
    const char* name;
    std::span<const ClipMove> moves;
    /// What every move of the kind does besides, to place the bones that it uses.
    void (*settle)(Pose& pose) = nullptr;
};

const HeavyTable heavyTables[] = {
    {RobotKind::Hammer, AnimTableBuilder::Hammer, "HAMMER", hammerMoves},
    {RobotKind::ZivZiv, AnimTableBuilder::ZivZiv, "ZIVZIV", zivZivMoves},
    {RobotKind::Glove, AnimTableBuilder::GRodo, "GLOVE", gloveMoves},
    {RobotKind::Monsoon, AnimTableBuilder::Monsoon, "MONSOON", monsoonMoves},
    {RobotKind::Doraro, AnimTableBuilder::DoraroZoru, "DORARO", doraroMoves},
    {RobotKind::Rir, AnimTableBuilder::ArfArf, "RIR", rirMoves, handsAtRest},
    {RobotKind::Puppy, AnimTableBuilder::ArfDog, "PUPPY", puppyMoves, puppyLights},
    {RobotKind::Chuck, AnimTableBuilder::Chuck, "CHUCK", chuckMoves},
};

bool isHeavy(RobotKind kind) {
    return std::ranges::any_of(heavyTables,
                               [&](const HeavyTable& row) { return row.kind == kind; });
}

/// The kind's own moves, the moves of being caught, and those shared moves that it does not
/// replace.
Name addHeavyTable(Scene& scene, const Rig& rig, RobotKind kind) {
    const HeavyTable& row = *std::ranges::find(heavyTables, kind, &HeavyTable::kind);
    const std::string tableName = std::string(row.name) + " TABLE";
    if (scene.has(tableName)) {
        return tableName;
    }
    AnimTable table(row.builder);
    const auto add = [&](const ClipMove& move) {
        const auto motion = move.motion;
        const float length = move.seconds;
        const auto settle = row.settle;
        const Name clip = addClip(scene, std::string(row.name) + " " + move.state, rig, length,
                                  [=](Pose& pose, float time) {
                                      if (settle) {
                                          settle(pose);
                                      }
                                      motion(pose, time, length);
                                  });
        table.play(move.state, clip);
    };
    const auto replaced = [&](const ClipMove& move) {
        return std::ranges::any_of(row.moves, [&](const ClipMove& own) {
            return std::string_view(own.state) == move.state;
        });
    };
    for (const std::span<const ClipMove> moves :
         {std::span<const ClipMove>(robotMoves), std::span<const ClipMove>(caughtMoves)}) {
        for (const ClipMove& move : moves) {
            if (!replaced(move)) {
                add(move);
            }
        }
    }
    for (const ClipMove& move : row.moves) {
        add(move);
    }
    return table.addTo(scene, tableName);
}

/// A squat iron barrel that carries a mallet over its shoulder.
Mesh hammerBody() {
    const Mesh barrel = (cylinder(0.45f, 0.75f, 14).moved({0, 0.3f, 0}) +
                         torus(0.46f, 0.05f, 14).moved({0, 0.45f, 0}) +
                         torus(0.46f, 0.05f, 14).moved({0, 0.95f, 0}))
                            .painted(rivet)
                            .boundTo(Body);
    const Mesh head = (dome(0.3f, 12).moved({0, 1.05f, 0}).painted(tin) +
                       eye(-0.12f, 1.18f, 0.24f) + eye(0.12f, 1.18f, 0.24f))
                          .boundTo(Head);
    const Mesh haft = cylinder(0.05f, 1.1f, 6)
                          .moved({0, 0.9f, -0.2f})
                          .painted(rust)
                          .boundBetween(HaftBase, {0, 0.9f, -0.2f}, Haft, {0, 1.4f, -0.2f});
    const Mesh mallet = beveledBox({0.75f, 0.45f, 0.45f}, 0.06f)
                            .moved({0, 1.85f, -0.2f})
                            .painted(tin)
                            .boundTo(HammerHead);
    return barrel + head + haft + mallet + legs() + arm(true) + arm(false);
}

/// A tar cannon on legs, with a tank of tar on its back.
Mesh zivZivBody() {
    const Mesh hull =
        beveledBox({0.8f, 0.55f, 0.8f}, 0.1f).moved({0, 0.4f, 0}).painted(tin).boundTo(Body);
    const Mesh cannon = (cylinder(0.16f, 0.6f, 10).turnedX(90).moved({0, 1.1f, 0.05f}) +
                         torus(0.17f, 0.04f, 10).turnedX(90).moved({0, 1.1f, 0.65f}))
                            .painted(bombBlack)
                            .boundTo(Head);
    const Mesh face = (eye(-0.18f, 0.85f, 0.41f) + eye(0.18f, 0.85f, 0.41f)).boundTo(Body);
    return hull + cannon + face + legs();
}

/// The tank of tar on the Zez-Ira's back, which sloshes.
ModelInfo::Part tarTank(Scene& scene) {
    const std::string infoName = "ZIVZIV TANK INFO";
    const ModelInfo::Part part = {infoName, ModelFlag::FollowBone, 0,
                                  static_cast<u8>(matrixOf(Body))};
    if (scene.has(infoName)) {
        return part;
    }
    // It follows the body's bone, so it is made about that.
    const Rig rig = {{{"root", -1, {}}, {"tank", 0, {0, 0.2f, -0.55f}}}};
    const Name slosh = addClip(scene, "ZIVZIV TANK SLOSH", rig, 1.2f, [](Pose& pose, float time) {
        pose.turnX(1, 6.0f * std::sin(turn * time / 1.2f));
    });
    AnimTable table(sauceTableBuilder);
    table.play(animState::zivZivSlosh01, slosh);
    const Name tank = scene.model(
        "ZIVZIV TANK", {(cylinder(0.25f, 0.6f, 10).moved({0, -0.1f, -0.55f}).painted(rust) +
                         dome(0.25f, 10).moved({0, 0.5f, -0.55f}).painted(bombBlack))
                            .boundTo(1),
                        rig});
    addModelInfo(scene, infoName,
                 {.parts = {{tank}}, .animationTable = table.addTo(scene, "ZIVZIV TANK TABLE")});
    return part;
}

/// A sleepy lamp-post of a robot, with a nightcap for a head.
Mesh doraroBody() {
    const Mesh trunk = (cylinder(0.35f, 0.7f, 14).moved({0, 0.15f, 0}) +
                        torus(0.36f, 0.05f, 14).moved({0, 0.5f, 0}))
                           .painted(rgb(0x5A6A9A))
                           .boundTo(Body);
    const Mesh head = (dome(0.32f, 12).moved({0, 0.9f, 0}).painted(tin) +
                       box({0.36f, 0.04f, 0.05f}).moved({0, 1.05f, 0.29f}).painted(rivet) +
                       cone(0.18f, 0.35f, 10).moved({0.05f, 1.2f, -0.05f}).painted(rgb(0x7A4A9A)))
                          .boundTo(Head);
    return trunk + head + antennae() + legs();
}

/// The eyes it opens when it wakes, on the parent's bones.
Mesh doraroEyes() {
    return (eye(-0.12f, 1.08f, 0.29f) + eye(0.12f, 1.08f, 0.29f) +
            sphere(0.06f, 6).moved({0, 0.95f, 0.31f}).painted(rgb(0x60E0FF)).unlit())
        .boundTo(Head);
}

/// A round-bellied dog-keeper, with big hands on the crown's bones.
Mesh rirBody() {
    const Mesh belly =
        ellipsoid({0.55f, 0.5f, 0.45f}, 14).moved({0, 0.75f, 0}).painted(rust).boundTo(Body);
    const Mesh head = (sphere(0.3f, 12).moved({0, 1.35f, 0.05f}).painted(tin) +
                       eye(-0.11f, 1.42f, 0.32f) + eye(0.11f, 1.42f, 0.32f) +
                       box({0.3f, 0.06f, 0.06f}).moved({0, 1.25f, 0.32f}).painted(rivet))
                          .boundTo(Head);
    Mesh hands;
    for (const RobotBone hand : {Crown2, Crown3}) {
        const xVec3 at = rigBones[hand].at;
        hands += (sphere(0.2f, 10).painted(tin) +
                  box({0.34f, 0.08f, 0.12f}).moved({0, -0.12f, 0.1f}).painted(rivet))
                     .moved(at)
                     .boundTo(hand);
    }
    return belly + head + hands + legs();
}

/// The kennel on its back.
Mesh rirKennel() {
    return (beveledBox({0.6f, 0.45f, 0.35f}, 0.05f).moved({0, 0.95f, -0.55f}).painted(tin) +
            box({0.22f, 0.25f, 0.05f}).moved({0, 0.88f, -0.74f}).painted(bombBlack))
        .boundTo(Body);
}

/// A small tin dog, its nose and tail lit by the game.
Mesh puppyBody() {
    const Mesh trunk = ellipsoid({0.2f, 0.18f, 0.32f}, 10)
                           .moved({0, 0.32f, 0})
                           .painted(rgb(0x8A9AA8))
                           .boundTo(Body);
    const Mesh head = (sphere(0.16f, 10).moved({0, 0.45f, 0.26f}).painted(tin) +
                       eye(-0.07f, 0.5f, 0.4f) + eye(0.07f, 0.5f, 0.4f) +
                       box({0.05f, 0.14f, 0.1f}).moved({-0.12f, 0.6f, 0.2f}).painted(rivet) +
                       box({0.05f, 0.14f, 0.1f}).moved({0.12f, 0.6f, 0.2f}).painted(rivet))
                          .boundTo(Head);
    Mesh paws;
    for (const float x : {-0.12f, 0.12f}) {
        for (const float z : {-0.18f, 0.18f}) {
            paws += cylinder(0.04f, 0.18f, 5).moved({x, 0.05f, z}).painted(rivet);
        }
    }
    return trunk + head + paws.boundTo(Root);
}

/// A winged barrel of water that hovers, its body hanging below its place.
Mesh chuckBody() {
    const Mesh barrel = (cylinder(0.32f, 0.55f, 12) + torus(0.33f, 0.04f, 12).moved({0, 0.4f, 0}))
                            .moved({0, -chuckHang - 0.25f, 0})
                            .painted(rgb(0x3A78B8))
                            .boundTo(Body);
    Mesh wings;
    for (const float side : {-1.0f, 1.0f}) {
        wings += box({0.5f, 0.04f, 0.25f}).moved({side * 0.5f, -chuckHang + 0.25f, -0.05f});
    }
    const Mesh face =
        (eye(-0.12f, -chuckHang + 0.1f, 0.3f) + eye(0.12f, -chuckHang + 0.1f, 0.3f)).boundTo(Head);
    const Mesh arm = limb({0.3f, -chuckHang, 0}, 0.05f, {0.5f, -chuckHang, 0.3f}, 0.04f)
                         .painted(rivet)
                         .boundTo(ShoulderRight);
    return barrel + wings.painted(tin).boundTo(Body) + face + arm;
}

/// The bomb in its hand, on the parent's bones.
Mesh chuckBomb() {
    return sphere(0.15f, 10)
        .moved({0.5f, -chuckHang, 0.35f})
        .painted(rgb(0x60A0FF))
        .boundTo(ShoulderRight);
}

/// A top of tin with five fists on arms, which whirls.
Mesh gloveBody() {
    const Mesh top =
        lathe({{0.02f, 0.05f}, {0.3f, 0.2f}, {0.45f, 0.55f}, {0.3f, 0.95f}, {0.02f, 1.05f}}, 14)
            .painted(rust)
            .boundTo(Body);
    const Mesh face = (eye(-0.12f, 0.75f, 0.38f) + eye(0.12f, 0.75f, 0.38f)).boundTo(Head);
    Mesh fists;
    const struct {
        RobotBone hand;
        RobotBone arm;
        xVec3 from;
    } hands[] = {
        {HandLeft, WristLeft, {-0.3f, 0.6f, 0.1f}}, {HandRight, WristRight, {0.3f, 0.6f, 0.1f}},
        {BackHand, BackHand, {0, 0.6f, -0.3f}},     {TopHand, TopHand, {0, 1.05f, 0}},
        {CrownHand, Crown4, {0, 1.0f, 0.15f}},
    };
    for (const auto& [hand, arm, from] : hands) {
        const xVec3 at = rigBones[hand].at;
        fists += limb(from, 0.05f, at, 0.04f).painted(rivet).boundTo(arm);
        fists += sphere(0.16f, 8).moved(at).painted(colors::ivory).boundTo(hand);
    }
    return top + face + fists;
}

/// The Zudiduz's place is at its flying height, and its body hangs below it, where a spin or a
/// punch from the ground reaches it.
constexpr float monsoonHang = 0.45f;
constexpr float monsoonRadius = 0.7f;

/// A small storm cloud with a face and a drain beneath, which floats.
Mesh monsoonBody() {
    Mesh puffs;
    const struct {
        xVec3 at;
        float radius;
    } clouds[] = {{{0, 0, 0}, 0.42f},
                  {{-0.35f, -0.1f, 0}, 0.3f},
                  {{0.35f, -0.1f, 0}, 0.3f},
                  {{0, -0.05f, -0.3f}, 0.32f},
                  {{0, 0.25f, 0.05f}, 0.28f}};
    for (const auto& [at, radius] : clouds) {
        puffs += sphere(radius, 10).moved(at - xVec3{0, monsoonHang, 0});
    }
    const Mesh body = puffs.painted(rgb(0x6E7686)).boundTo(Body);
    const Mesh face = (eye(-0.14f, 0.05f, 0.38f) + eye(0.14f, 0.05f, 0.38f) +
                       taper(0.08f, 0.14f, 0.25f, 8).moved({0, -0.5f, 0}).painted(rivet))
                          .moved({0, -monsoonHang, 0})
                          .boundTo(Head);
    return body + face;
}

/// Where Tewla's loop closes on each heavy kind, and how wide.
struct GuideRing {
    RobotBone bone;
    float radius;
};

/// A piece of the model that follows the body's own bones, such as the Doraro-Zoru's eyes.
ModelInfo::Part sharedPart(Scene& scene, const std::string& name, Mesh (*mesh)()) {
    if (!scene.has(name)) {
        scene.model(name, {mesh(), robotRig()});
    }
    return {name, ModelFlag::ShareParent, 0, 0};
}

ModelInfo::Part doraroEyesPart(Scene& scene) {
    return sharedPart(scene, "DORARO EYES", doraroEyes);
}

ModelInfo::Part rirKennelPart(Scene& scene) {
    return sharedPart(scene, "RIR KENNEL", rirKennel);
}

ModelInfo::Part chuckBombPart(Scene& scene) {
    return sharedPart(scene, "CHUCK BOMB", chuckBomb);
}

/// The Doraro-Zoru's night light, which the game holds over it and which glows as it bobs.
ModelInfo::Part nightLight(Scene& scene) {
    const std::string infoName = "DORARO LAMP INFO";
    const ModelInfo::Part part = {infoName, {}, 0, 0};
    if (scene.has(infoName)) {
        return part;
    }
    const Rig rig = {{{"root", -1, {}}, {"lamp", 0, {}}}};
    const Name glow = addClip(scene, "DORARO LAMP GLOW", rig, 2.63f,
                              [](Pose& pose, float time) { pose.turnY(1, 360.0f * time / 2.63f); });
    AnimTable table(AnimTableBuilder::NightLight);
    table.play(animState::lightIdle01, glow);
    const Name lamp = scene.model(
        "DORARO LAMP", {(sphere(0.22f, 10).painted(rgb(0xFFF2A0)).unlit() +
                         taper(0.12f, 0.3f, 0.18f, 10).moved({0, 0.12f, 0}).painted(rivet))
                            .boundTo(1),
                        rig});
    addModelInfo(scene, infoName,
                 {.parts = {{lamp}}, .animationTable = table.addTo(scene, "DORARO LAMP TABLE")});
    return part;
}

/// What the heavier kinds have besides a body.
struct HeavyTuning {
    RobotKind kind;
    int hitPoints;
    float attackRadius;  ///< How far a lobber reaches.
    float attackSize;    ///< The V-Evuv's hand spheres.
    /// The piece that takes the first place after the body, before the guides: the Zez-Ira's tank,
    /// the Doraro-Zoru's waking eyes, the Rir's kennel, the Chuck's bomb in hand.
    ModelInfo::Part (*prop)(Scene& scene);
    std::optional<GuideRing> guide;  ///< None for a kind that cannot be roped.
    /// The piece after the guides: the Doraro-Zoru's lamp.
    ModelInfo::Part (*lastProp)(Scene& scene);
    /// The attack windows of the model, in seconds.
    std::span<const std::pair<float, float>> windows;
};

/// The Zez-Ira's three blobs, and the Chuck's three bombs, leave in these windows of its attack.
constexpr std::pair<float, float> blobWindows[] = {{0.2f, 0.35f}, {0.5f, 0.65f}, {0.8f, 0.95f}};
/// The Rir lets go of a puppy in the second window of its throw, as its hand comes over.
constexpr std::pair<float, float> throwWindows[] = {{0.1f, 0.2f},
                                                    {rirThrowRaised + 0.1f, rirThrowOver + 0.05f}};
constexpr const char* windowNames[] = {npcTuningKey::attackFrames01, npcTuningKey::attackFrames01a,
                                       npcTuningKey::attackFrames01b};

// clang-format off
const HeavyTuning heavyTunings[] = {
    {RobotKind::Hammer, 1, 5.0f, 0.5f, nullptr, GuideRing{Body, 0.7f}, nullptr, {}},
    {RobotKind::ZivZiv, 3, 8.0f, 0.5f, tarTank, GuideRing{Body, 0.75f}, nullptr, blobWindows},
    {RobotKind::Glove, 1, 5.0f, 0.5f, nullptr, GuideRing{Body, 0.6f}, nullptr, {}},
    {RobotKind::Monsoon, 1, 12.0f, 0.5f, nullptr, GuideRing{Body, 0.7f}, nullptr, {}},
    {RobotKind::Doraro, 1, 5.0f, 0.5f, doraroEyesPart, GuideRing{Body, 0.6f}, nightLight, {}},
    {RobotKind::Rir, 3, 10.0f, 0.5f, rirKennelPart, GuideRing{Body, 0.8f}, nullptr, throwWindows},
    {RobotKind::Puppy, 1, 5.0f, 0.5f, nullptr, std::nullopt, nullptr, {}},
    {RobotKind::Chuck, 1, 12.0f, 0.5f, chuckBombPart, GuideRing{Body, 0.6f}, nullptr, blobWindows},
};
// clang-format on

void addHeavyParts(Scene& scene, NpcModel& model, RobotKind kind, const char* prefix) {
    const HeavyTuning& tuning = *std::ranges::find(heavyTunings, kind, &HeavyTuning::kind);
    model.set(npcTuningKey::hitPoints, static_cast<float>(tuning.hitPoints))
        .set(npcTuningKey::attackRadius, tuning.attackRadius)
        .set(npcTuningKey::attackSize01, tuning.attackSize);
    for (std::size_t window = 0; window < tuning.windows.size(); ++window) {
        const auto [from, to] = tuning.windows[window];
        model.set(windowNames[window], {from, to});
    }
    if (tuning.prop) {
        model.with(tuning.prop(scene));
    }
    if (tuning.guide) {
        // The hold, then the grab.
        const ModelInfo::Part guide =
            lassoGuide(scene, std::string(prefix) + " GUIDE", tuning.guide->radius,
                       static_cast<u8>(matrixOf(tuning.guide->bone)));
        model.with(guide).with(guide);
    }
    if (tuning.lastProp) {
        model.with(tuning.lastProp(scene));
    }
}

// The pictures that the kinds draw themselves with.

/// Four cells from dim to bright, in the order of the blinker's cells.
Color blinkerPicture(float u, float v) {
    const int cell = (u < 0.5f ? 0 : 1) + (v < 0.5f ? 0 : 2);
    const float cu = std::fmod(u, 0.5f) * 4.0f - 1.0f;
    const float cv = std::fmod(v, 0.5f) * 4.0f - 1.0f;
    const float glow = std::clamp(1.0f - std::sqrt(cu * cu + cv * cv), 0.0f, 1.0f);
    const float strength = 0.25f + 0.25f * cell;
    return rgb(0xFF3020, glow * strength + glow * glow * (1.0f - strength));
}

/// Bright along the middle, banded across, so that its scrolling shows.
Color rayPicture(float u, float v) {
    const float across = std::fabs(v - 0.5f) * 2.0f;
    const float core = std::clamp(1.0f - across * 1.6f, 0.0f, 1.0f);
    const float band = 0.7f + 0.3f * std::sin(turn * 4.0f * u);
    return rgb(0xFFFFFF, core * band);
}

/// Rings of light that run down the Doraro-Zoru's beam as it scrolls.
Color beamPicture(float u, float v) {
    const float rings = 0.55f + 0.45f * std::sin(turn * 2.0f * v);
    const float streaks = 0.8f + 0.2f * std::sin(turn * 4.0f * u);
    return rgb(0xC8F8FF, std::clamp(rings * streaks, 0.0f, 1.0f));
}

/// Soft spokes of light, for the turning fan above a dancing BzzT.
Color discoPicture(float u, float v) {
    const float spokes = 0.5f + 0.5f * std::sin(turn * 8.0f * u);
    return rgb(0xFFFFFF, spokes * std::clamp(1.0f - v, 0.0f, 1.0f));
}

void addKindPictures(Scene& scene, RobotKind kind) {
    if (kind == RobotKind::Doraro && !scene.has(npcTexture::doraroBeam)) {
        scene.bareTexture(npcTexture::doraroBeam, Image::painted(32, 32, beamPicture));
    }
    if ((kind == RobotKind::FodBomb || kind == RobotKind::Puppy) &&
        !scene.has(npcTexture::fodBombBlinker)) {
        scene.bareTexture(npcTexture::fodBombBlinker, Image::painted(64, 64, blinkerPicture));
    }
    if (kind == RobotKind::Bzzt && !scene.has(npcTexture::fodBzztDeathRay)) {
        scene.bareTexture(npcTexture::fodBzztDeathRay, Image::painted(32, 16, rayPicture));
        scene.bareTexture(npcTexture::fodBzztDisco, Image::painted(64, 32, discoPicture));
    }
}

/// Units a second, each second: they are up to speed in well under a second.
constexpr float robotAccel = 12.0f;

struct KindLook {
    RobotKind kind;
    const char* type;
    const char* model;
    Mesh (*body)();
    float radius;  ///< Of its bound.
    float centre;  ///< The height of its bound's centre above its position.
    float moveSpeed;
    float detectRadius;
    xVec3 attackVertex;  ///< "VtxAttack", where it strikes from.
    xVec3 wakeVertex;    ///< "VtxPropel", where it leaves bubbles as it goes.
    std::initializer_list<int> rewards;
};

// clang-format off
const KindLook kindLooks[] = {
    {RobotKind::Zuruvu, npcTypeName::fodder, "ZURUVU", zuruvuBody, 0.55f, 0.55f, 3.0f, 9.0f,
     {0.6f, 0.5f, 1.0f}, {0, 0.25f, -0.34f}, {5, 5}},
    {RobotKind::FodBomb, npcTypeName::fodbomb, "FODBOMB", fodBombBody, 0.5f, 0.6f, 3.0f, 9.0f,
     {0, 0.72f, 0.42f}, {0, 0.4f, -0.4f}, {5, 5}},
    {RobotKind::Bzzt, npcTypeName::fodbzzt, "BZZT", bzztBody, 0.55f, 0.1f, 3.0f, 9.0f,
     {0, 0.2f, 0.2f}, {0, 0.0f, -0.5f}, {5, 5}},
    {RobotKind::Chomper, npcTypeName::chomper, "CHOMPER", chomperBody, 0.5f, 0.5f, 3.0f, 9.0f,
     {0, 0.3f, 0.35f}, {0, 0.3f, -0.3f}, {5, 5, 5}},
    {RobotKind::Critter, npcTypeName::critter, "CRITTER", critterBody, 0.3f, 0.3f, 1.5f, 3.0f,
     {0, 0.2f, 0.3f}, {0, 0.15f, -0.3f}, {}},
    {RobotKind::Hammer, npcTypeName::hammer, "HAMMER", hammerBody, 0.7f, 0.7f, 3.5f, 10.0f,
     {0.375f, 2.075f, 0.025f}, {0, 0.3f, -0.45f}, {5, 5, 5}},
    {RobotKind::ZivZiv, npcTypeName::tartar, "ZIVZIV", zivZivBody, 0.65f, 0.65f, 2.0f, 10.0f,
     {0, 1.1f, 0.65f}, {0, 0.2f, -0.45f}, {5, 5, 5}},
    {RobotKind::Glove, npcTypeName::glove, "GLOVE", gloveBody, 0.6f, 0.6f, 3.0f, 10.0f,
     {0, 1.05f, 0}, {0, 0.1f, -0.3f}, {5, 5, 5}},
    {RobotKind::Monsoon, npcTypeName::monsoon, "MONSOON", monsoonBody, monsoonRadius, -monsoonHang,
     3.0f, 10.0f, {0, -0.95f, 0.1f}, {0, -0.3f, -0.4f}, {5, 5, 5}},
    {RobotKind::Doraro, npcTypeName::doraro, "DORARO", doraroBody, 0.5f, 0.65f, 1.0f, 6.0f,
     {0, 0.95f, 0.31f}, {0, 0.2f, -0.35f}, {5, 5, 5}},
    {RobotKind::Rir, npcTypeName::arfarf, "RIR", rirBody, 0.65f, 0.8f, 2.0f, 10.0f,
     {-0.75f, 0.75f, 0.2f}, {0, 0.3f, -0.5f}, {5, 5, 5, 5}},
    {RobotKind::Puppy, npcTypeName::arfdog, "PUPPY", puppyBody, 0.35f, 0.35f, 4.0f, 6.0f,
     {0, 0.45f, 0.4f}, {0, 0.3f, -0.3f}, {5}},
    {RobotKind::Chuck, npcTypeName::chuck, "CHUCK", chuckBody, 0.6f, -chuckHang, 3.0f, 10.0f,
     {0.5f, -chuckHang, 0.35f}, {0, -0.7f, -0.3f}, {5, 5, 5}},
};
// clang-format on

const KindLook& lookOf(RobotKind kind) {
    for (const KindLook& look : kindLooks) {
        if (look.kind == kind) {
            return look;
        }
    }
    return kindLooks[0];
}

}  // namespace

Rig robotRig() {
    Rig rig;
    for (const RigBone& bone : rigBones) {
        rig.add(bone.name, bone.parent, bone.at);
    }
    return rig;
}

Name robotModel(Scene& scene, RobotKind kind) {
    const KindLook& look = lookOf(kind);
    const std::string infoName = std::string(look.model) + " MODEL";
    if (scene.has(infoName)) {
        return infoName;
    }
    const Rig rig = robotRig();
    const Name body = scene.model(std::string(look.model) + " BODY", {look.body(), rig});
    NpcModel model(body, look.type);
    // The reticle takes the Doraro-Zoru's bound as a box.
    if (kind == RobotKind::Doraro) {
        model.boxBound({2.0f * look.radius, 2.0f * look.centre, 2.0f * look.radius});
    } else {
        model.sphereBound(look.radius).set(npcTuningKey::boundMainCenter, {0, look.centre, 0});
    }
    model
        .animatedBy(isHeavy(kind) ? addHeavyTable(scene, rig, kind)
                                  : addRobotTable(scene, rig, kind == RobotKind::Bzzt))
        .set(npcTuningKey::moveSpeed, look.moveSpeed)
        .set(npcTuningKey::factorAccel, robotAccel)
        .set(npcTuningKey::detectRadius, look.detectRadius)
        .set(npcTuningKey::stunTime, 3.0f)
        .vertex(npcTuningKey::vtxAttack, look.attackVertex)
        .vertex(npcTuningKey::vtxPropel, look.wakeVertex);
    if (look.rewards.size() > 0) {
        model.rewards(look.rewards);
    }
    if (isHeavy(kind)) {
        addHeavyParts(scene, model, kind, look.model);
    }
    addKindPictures(scene, kind);
    return model.addTo(scene, infoName);
}

Npc& robot(Scene& scene, const Name& name, RobotKind kind, const xVec3& position,
           const Name& home) {
    return scene.npc(name, robotModel(scene, kind)).at(position).follows(home);
}

}  // namespace sample
