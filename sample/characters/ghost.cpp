/*
 * Builds the ghost as authored data: a skeleton, a mesh skinned to it, a table of clips computed
 * from functions of time, and optional emitters and sounds. graveyardGhost drives it all, making
 * one rig and handing it to both the body and the moves, so that a bone number means the same
 * thing in each. GhostBone ties rig, mesh and clips together, and its order has to match the order
 * in which ghostRig adds the bones. The model is finished and added before the ghost that names it
 * is placed, while the emitters know the ghost by its id alone.
 */
#include "sample/characters/ghost.h"

#include <cmath>

#include "authoring/ModelInfo.h"
#include "authoring/anim/AnimTable.h"
#include "authoring/anim/Clip.h"
#include "authoring/art/Image.h"
#include "authoring/art/Model.h"
#include "authoring/art/shapes.h"
#include "authoring/objects/Environment.h"
#include "authoring/objects/MovePoint.h"
#include "authoring/objects/Particles.h"
#include "bosses/base/bossTuningKeys.h"
#include "bosses/ghost/grimwakeSounds.h"
#include "bosses/ghost/grimwakeTweak.h"
#include "bosses/ghost/zNPCGrimwake.h"
#include "effects/emitters/zEmitterNames.h"
#include "foundation/math/xMath.h"
#include "npc/manager/zNPCTypeNames.h"
#include "render/anim/xAnimStateNames.h"
#include "sample/audio/Effect.h"
#include "sample/audio/timbres.h"
#include "sample/characters/clipMoves.h"
#include "sample/characters/lassoGuide.h"
#include "sample/resident/particles.h"

namespace sample {
namespace {

using namespace authoring;
using namespace timbres;

/// The bones, in the order of the rig. The game knows a bone by its matrix, which is its number
/// here plus one: the chest is matrix 2, the eyes 10 and 13, the nose 17, the hands 32 and 40 and
/// the lasso's aim 47.
enum GhostBone : int {
    // Numbering starts at 0 without gaps, so a bone inserted before the end shifts the matrix of
    // each bone after it. Counting down, EyeLeft is 9 and so matrix 10, and Aim is 46 and so
    // matrix 47.
    Root,
    Chest,
    Neck,
    Head,
    Brow,
    HoodTip,
    HoodBack,
    Jaw,
    CheekLeft,
    EyeLeft,
    LidLeft,
    CheekRight,
    EyeRight,
    LidRight,
    Snout,
    SnoutTip,
    Nose,
    Collar,
    CollarLeft,
    CollarRight,
    SleeveLeft1,
    SleeveLeft2,
    SleeveLeft3,
    SleeveLeft4,
    SleeveRight1,
    SleeveRight2,
    SleeveRight3,
    SleeveRight4,
    ShoulderLeft,
    UpperArmLeft,
    ElbowLeft,
    HandLeft,
    FingerLeft,
    ThumbLeft,
    ClawLeft,
    ShoulderRight,
    UpperArmRight,
    ElbowRight,
    WristRight,
    HandRight,
    FingerRight,
    ThumbRight,
    ClawRight,
    Spine1,
    Spine2,
    Spine3,
    Aim,
    Tail1,
    Tail2,
    Tail3,
};

/// The ghost faces +Z; its right is +X. Its origin is the middle of its body.
Rig ghostRig() {
    Rig rig;
    // The calls below must keep the order of GhostBone, since a bone's number is its place in the
    // rig and parents are given by enum value. Positions are in the ghost's own space, not
    // relative to the parent: the head is at y 1.45 above a neck at 1.1, inside a hood whose mesh
    // spans 1.2 to 2.3.
    const auto add = [&](const char* name, int parent, const xVec3& at) {
        rig.add(name, parent, at);
    };
    add("root", -1, {});
    add("chest", Root, {0, 0.6f, 0});
    add("neck", Chest, {0, 1.1f, 0});
    add("head", Neck, {0, 1.45f, 0.05f});
    add("brow", Head, {0, 1.65f, 0.35f});
    add("hood tip", Brow, {0, 2.25f, -0.1f});
    add("hood back", Head, {0, 1.5f, -0.4f});
    add("jaw", Head, {0, 1.25f, 0.3f});
    add("cheek left", Head, {-0.25f, 1.4f, 0.3f});
    add("eye left", Head, {-0.17f, 1.55f, 0.42f});
    add("lid left", EyeLeft, {-0.17f, 1.62f, 0.44f});
    add("cheek right", Head, {0.25f, 1.4f, 0.3f});
    add("eye right", Head, {0.17f, 1.55f, 0.42f});
    add("lid right", EyeRight, {0.17f, 1.62f, 0.44f});
    add("snout", Head, {0, 1.42f, 0.45f});
    add("snout tip", Snout, {0, 1.3f, 0.62f});
    add("nose", Snout, {0, 1.36f, 0.66f});
    add("collar", Chest, {0, 1.0f, 0});
    add("collar left", Collar, {-0.45f, 1.0f, 0});
    add("collar right", Collar, {0.45f, 1.0f, 0});
    for (const char* side : {"left", "right"}) {
        const float x = side[0] == 'l' ? -0.62f : 0.62f;
        // Read before the four bones are added, so it is the number of the sleeve's first bone: 20
        // on the left, 24 on the right. Piece 0 hangs from the chest and the others from the piece
        // before, so left piece 2, bone 22, gets parent 20 + 2 - 1 = 21. The left side has to come
        // first to match the enum.
        const int first = rig.size();
        for (int piece = 0; piece < 4; ++piece) {
            const std::string name = std::string("sleeve ") + side + " " + std::to_string(piece);
            // The pieces step outward and down: on the right, x runs 0.62, 0.775, 0.93, 1.085
            // while y runs 0.8, 0.6, 0.4, 0.2.
            rig.add(name, piece == 0 ? Chest : first + piece - 1,
                    {x * (1.0f + 0.25f * piece), 0.8f - 0.2f * piece, -0.1f});
        }
    }
    add("shoulder left", Chest, {-0.6f, 0.95f, 0});
    add("upper arm left", ShoulderLeft, {-0.85f, 0.75f, 0.1f});
    add("elbow left", UpperArmLeft, {-1.05f, 0.5f, 0.25f});
    add("hand left", ElbowLeft, {-1.15f, 0.2f, 0.6f});
    add("finger left", HandLeft, {-1.15f, 0.05f, 0.8f});
    add("thumb left", HandLeft, {-1.0f, 0.15f, 0.75f});
    add("claw left", HandLeft, {-1.25f, 0.05f, 0.75f});
    add("shoulder right", Chest, {0.6f, 0.95f, 0});
    add("upper arm right", ShoulderRight, {0.85f, 0.75f, 0.1f});
    add("elbow right", UpperArmRight, {1.05f, 0.5f, 0.25f});
    // The right arm has a wrist and the left has none. The shoulders, 28 and 35, are therefore
    // seven apart but the hands, 31 and 39, are eight apart, and no single offset leads from a
    // left bone to its right twin.
    add("wrist right", ElbowRight, {1.1f, 0.35f, 0.42f});
    add("hand right", WristRight, {1.15f, 0.2f, 0.6f});
    add("finger right", HandRight, {1.15f, 0.05f, 0.8f});
    add("thumb right", HandRight, {1.0f, 0.15f, 0.75f});
    add("claw right", HandRight, {1.25f, 0.05f, 0.75f});
    add("spine 1", Chest, {0, 0.3f, -0.2f});
    add("spine 2", Spine1, {0, 0.0f, -0.25f});
    add("spine 3", Spine2, {0, -0.3f, -0.2f});
    add("aim", Chest, {0, 0.9f, 0});
    add("tail 1", Root, {0, -0.4f, 0});
    add("tail 2", Tail1, {0, -0.9f, -0.1f});
    add("tail 3", Tail2, {0, -1.4f, -0.25f});
    return rig;
}

// The dissolve emitter starts in this same colour and the eye glows start in the lantern colour
// below, each written out again there, so a change here needs the same change there to keep them
// matched.
constexpr Color shroud = rgb(0xB8E4E0);
constexpr Color lantern = rgb(0xFFE46A);
constexpr Color wart = rgb(0x8FB89A);

Mesh ghostBody() {
    // The skin is shared between Tail3 at y -1.4 and Tail1 at y -0.4. Tail2 is not named here but
    // still bends it, because Tail3 hangs from Tail2 and inherits its turn.
    const Mesh tail = lathe({{0.04f, -1.7f}, {0.25f, -1.2f}, {0.45f, -0.6f}, {0.58f, -0.2f}}, 14)
                          .boundBetween(Tail3, {0, -1.4f, 0}, Tail1, {0, -0.4f, 0});
    // Profile points are radius, then height. The torso starts on the tail's last ring, 0.58 at
    // -0.2, and ends on the hood's first, 0.5 at 1.2. With 14 sides on all three, the rings meet
    // point for point, so a changed end or side count must be changed on both sides of the join.
    const Mesh torso =
        lathe({{0.58f, -0.2f}, {0.68f, 0.4f}, {0.7f, 0.9f}, {0.5f, 1.2f}}, 14).boundTo(Chest);
    const Mesh hood =
        lathe({{0.5f, 1.2f}, {0.55f, 1.5f}, {0.45f, 1.85f}, {0.2f, 2.15f}, {0.02f, 2.3f}}, 14)
            .boundTo(Head);
    const Mesh face = ellipsoid({0.34f, 0.3f, 0.12f}, 10)
                          .moved({0, 1.48f, 0.4f})
                          .painted(rgb(0x1E2A3A))
                          .boundTo(Head);
    Mesh eyes;
    // The face reaches forward to z 0.4 + 0.12 = 0.52, and the eyes to 0.5 + 0.08 = 0.58, so they
    // stand proud of it. Each has its own bone and can turn apart from the head.
    for (const auto& [bone, x] : {std::pair(EyeLeft, -0.17f), {EyeRight, 0.17f}}) {
        eyes += sphere(0.08f, 8).moved({x, 1.55f, 0.5f}).painted(lantern).unlit().boundTo(bone);
    }
    const Mesh nose =
        cone(0.09f, 0.3f, 8).turnedX(100).moved({0, 1.42f, 0.5f}).painted(wart).boundTo(Nose);
    Mesh arms;
    for (const float side : {-1.0f, 1.0f}) {
        const bool left = side < 0;
        const int shoulder = left ? ShoulderLeft : ShoulderRight;
        const int elbow = left ? ElbowLeft : ElbowRight;
        const int hand = left ? HandLeft : HandRight;
        // The arm is written once, for the right side at +X. Multiplying a point by this flips its
        // x for the left arm and leaves y and z alone.
        const xVec3 mirror = {side, 1, 1};
        arms +=
            limb(xVec3{0.6f, 0.95f, 0} * mirror, 0.16f, xVec3{1.05f, 0.5f, 0.25f} * mirror, 0.11f)
                .boundBetween(shoulder, xVec3{0.6f, 0.95f, 0} * mirror, elbow,
                              xVec3{1.05f, 0.5f, 0.25f} * mirror);
        arms += limb(xVec3{1.05f, 0.5f, 0.25f} * mirror, 0.11f, xVec3{1.15f, 0.2f, 0.6f} * mirror,
                     0.08f)
                    .boundTo(elbow);
        // The claws are tilted meshes rather than plain points, so they are built for the right
        // hand and the finished mesh is mirrored for the left.
        Mesh claws = sphere(0.13f, 8).moved({1.15f, 0.2f, 0.6f});
        for (const float spread : {-0.07f, 0.0f, 0.07f}) {
            claws += cone(0.03f, 0.22f, 5).turnedX(110).moved({1.15f + spread, 0.15f, 0.68f});
        }
        arms += (left ? claws.mirroredX() : claws).boundTo(hand);
    }
    // The face, eyes and nose are added outside the painted sum, so they keep the colours they
    // were given above.
    return (tail + torso + hood + arms).painted(shroud) + face + eyes + nose;
}

// Moves. Each is a function of time for the rig above.

void drift(Pose& pose, float time, float period) {
    // The three tail bones run 0.8 radians behind one another, and swing wider towards the tip, so
    // the wave travels down the tail. The tail hangs from the root, not the chest, and so does not
    // bob with it. A looping clip must last a whole number of periods to meet its own start:
    // taunt01 lasts 1.5 seconds with a period of 0.75, which makes two beats.
    const float phase = twoPi * time / period;
    pose.move(Chest, {0, 0.08f * std::sin(phase), 0})
        .turnX(Tail1, 10.0f * std::sin(phase))
        .turnX(Tail2, 14.0f * std::sin(phase - 0.8f))
        .turnX(Tail3, 18.0f * std::sin(phase - 1.6f))
        .turnZ(ShoulderLeft, -8.0f * std::sin(phase))
        .turnZ(ShoulderRight, 8.0f * std::sin(phase));
}

/// Rises from 0 to 1 and falls back over `length`, holding between.
float swell(float time, float length, float rise = 0.25f) {
    // Times before 0 or after `length` clamp to 0, so a caller may shift the time to start late.
    // If `length` is shorter than two rises the top is never reached: with length 0.4 and rise
    // 0.25 the peak is 0.2 / 0.25 = 0.8. `rise` must not be zero, as both lines divide by it.
    const float up = std::clamp(time / rise, 0.0f, 1.0f);
    const float down = std::clamp((length - time) / rise, 0.0f, 1.0f);
    return std::min(up, down);
}

// Each entry gives a state, its length in seconds, and a function that is handed the pose, the
// time and that length. The functions capture nothing, so a move can depend on these three alone.
constexpr ClipMove ghostMoves[] = {
    {animState::idle01, 2.0f, [](Pose& pose, float time, float) { drift(pose, time, 2.0f); }},
    {animState::fidget01, 1.6f,
     [](Pose& pose, float time, float length) {
         // Shakes off the rope.
         drift(pose, time, 1.6f);
         // The head shakes 2.5 times a second, four whole shakes in 1.6 seconds. The swell brings
         // the shake in from nothing and back to nothing, so the clip starts and ends with the
         // head straight.
         pose.turnY(Head, 30.0f * std::sin(twoPi * 2.5f * time) * swell(time, length));
     }},
    {animState::fidget02, 1.0f,
     [](Pose& pose, float time, float length) {
         // Spreads its arms as it forms again.
         const float open = swell(time, length, 0.4f);
         // Opposite signs on the two shoulders make the arms mirror each other. They are fully
         // open from 0.4 to 0.6 seconds.
         pose.turnZ(ShoulderLeft, -45.0f * open).turnZ(ShoulderRight, 45.0f * open);
         drift(pose, time, 1.0f);
     }},
    {animState::fidget03, 2.0f,
     [](Pose& pose, float time, float) {
         // Wipes its nose on the back of its right hand.
         drift(pose, time, 2.0f);
         // Shifting the time by a second keeps the arm down until 1.0. It is up by 1.2, starts
         // down at 1.5 and is back at 1.7, before the clip ends at 2.0.
         const float wipe = swell(time - 1.0f, 0.7f, 0.2f);
         pose.turnX(ShoulderRight, -70.0f * wipe)
             .turnY(ShoulderRight, -40.0f * wipe)
             .turnX(ElbowRight, -50.0f * wipe)
             .turnY(Head, 15.0f * wipe);
     }},
    {animState::taunt01, 1.5f,
     [](Pose& pose, float time, float length) {
         const float up = swell(time, length, 0.3f);
         pose.turnZ(ShoulderLeft, 60.0f * up).turnZ(ShoulderRight, -60.0f * up);
         drift(pose, time, 0.75f);
     }},
    {animState::death01, 1.0f,
     [](Pose& pose, float time, float length) {
         const float slump = std::clamp(time / length, 0.0f, 1.0f);
         // The head is carried by the chest, so at the end it is bowed 35 + 25 = 60 degrees in
         // all. The clamp keeps the slump from going past that.
         pose.turnX(Chest, 35.0f * slump).turnX(Head, 25.0f * slump);
     }},
    {animState::attackWindup01, 0.5f,
     [](Pose& pose, float time, float length) {
         // The head ends at -20 degrees, which is where attackLoop01 starts and oscillates and
         // where attackEnd01 begins its return to 0. The three clips share that number and must
         // change together.
         pose.turnX(Head, -20.0f * std::clamp(time / length, 0.0f, 1.0f));
         drift(pose, time, 1.0f);
     }},
    {animState::attackLoop01, 1.0f,
     [](Pose& pose, float time, float) {
         pose.turnX(Head, -20.0f + 3.0f * std::sin(twoPi * time));
         drift(pose, time, 1.0f);
     }},
    {animState::attackEnd01, 0.4f,
     [](Pose& pose, float time, float length) {
         pose.turnX(Head, -20.0f * (1.0f - std::clamp(time / length, 0.0f, 1.0f)));
     }},
    {animState::attack02Windup01, 0.6f,
     [](Pose& pose, float time, float length) {
         // Draws breath.
         const float t = std::clamp(time / length, 0.0f, 1.0f);
         // This ends 15 degrees back, while the loop holds the chest 18 degrees forward. The lunge
         // between them lies in the change of clip and is in neither one.
         pose.turnX(Chest, -15.0f * t).turnX(Head, -10.0f * t);
     }},
    {animState::attack02Loop01, 1.0f,
     [](Pose& pose, float time, float) {
         pose.turnX(Chest, 18.0f).turnX(Head, 20.0f + 4.0f * std::sin(twoPi * 2.0f * time));
         pose.turnZ(ShoulderLeft, -25.0f).turnZ(ShoulderRight, 25.0f);
         drift(pose, time, 1.0f);
     }},
    {animState::attack02End01, 0.6f,
     [](Pose& pose, float time, float length) {
         // Runs from 1 to 0, so the chest and head start at the loop's 18 and 20 degrees and
         // return to rest.
         const float t = 1.0f - std::clamp(time / length, 0.0f, 1.0f);
         pose.turnX(Chest, 18.0f * t).turnX(Head, 20.0f * t);
     }},
    {animState::lassoGrab01, 1.6f,
     [](Pose& pose, float time, float) {
         // Writhes in the loop.
         const float writhe = std::sin(twoPi * 3.0f * time);
         // The chest's turn does not reach the tail, which hangs from the root, so Tail2 is given
         // its own writhe on the same beat.
         pose.turnY(Chest, 20.0f * writhe)
             .turnZ(ShoulderLeft, 40.0f)
             .turnZ(ShoulderRight, -40.0f)
             .turnX(Head, -15.0f)
             .turnX(Tail2, 25.0f * writhe);
     }},
};

Name addGhostMoves(Scene& scene, const Rig& rig) {
    AnimTable table(AnimTableBuilder::Grimwake);
    playMoves(table, scene, "GHOST", rig, ghostMoves);
    return table.addTo(scene, "GHOST TABLE");
}

// Effects.

/// A bright core with a blue rim, along u.
Color beamPicture(float, float v) {
    // `across` is 0 on the beam's middle line and 1 at either edge, and the core is gone by 0.4.
    // At v 0.6, across is 0.2, core 0.5 and rim 0.8, so the alpha is the larger of 0.5 and 0.64.
    // The first argument is unused: the picture is the same all along the beam.
    const float across = std::fabs(v - 0.5f) * 2.0f;
    const float core = std::clamp(1.0f - across * 2.5f, 0.0f, 1.0f);
    const float rim = std::clamp(1.0f - across, 0.0f, 1.0f);
    return mix(rgb(0x5AA8FF, rim * 0.8f), rgb(0xFFFFFF), core).withAlpha(std::max(core, rim * rim));
}

void addGhostEmitters(Scene& scene, const Name& ghost) {
    scene.bareTexture(grimwakeBeamTexture, Image::painted(64, 16, beamPicture));
    // Emitters made through this start switched off, and nothing here turns them on. Their names
    // come from emitterName, so they must not be made up locally.
    const auto fired = [&](const char* name, const char* system) -> Emitter& {
        return scene.emitter(name, system).off();
    };
    fired(emitterName::grimwakePlasma, particles::glows)
        .rate(90)
        .life({0.15f, 0.3f})
        .size(0.5f, 0.1f)
        .color(rgb(0xDDF0FF), rgb(0x4070FF, 0))
        .velocity({0, 1, 0}, 120);
    fired(emitterName::grimwakeSparks, particles::sparks)
        .rate(60)
        .life({0.3f, 0.6f})
        .size(0.08f)
        .color(rgb(0xFFF2B0), rgb(0xFF8030, 0))
        .velocity({0, 4, 0}, 150);
    fired(emitterName::grimwakeLight, particles::glows)
        .rate(12)
        .life(0.12f)
        .size(2.2f, 2.6f)
        .color(rgb(0x9CC8FF, 0.5f), rgb(0x9CC8FF, 0));
    for (const char* eye : {emitterName::grimwakeEyeglow0, emitterName::grimwakeEyeglow1}) {
        fired(eye, particles::glows)
            .rate(40)
            .life(0.1f)
            .size(0.35f, 0.2f)
            .color(rgb(0xFFE46A, 0.8f), rgb(0xFFB040, 0));
    }
    fired(emitterName::grimwakeDeath, particles::glows).rate(30).life(1.0f).size(0.4f);

    // These three stream from the ghost's own body while it fades.
    const xPEObject body = {ghost.id};
    // The emitters refer to the ghost by id, which its name already provides, so they can be added
    // before the ghost itself is placed.
    for (const auto& [name, from, to] :
         {std::tuple(emitterName::grimwakeDissolve, rgb(0xB8E4E0, 0.7f), rgb(0x6080A0, 0)),
          {emitterName::grimwakeFadeout, rgb(0xE0FFF8, 0.9f), rgb(0x80A0C0, 0)},
          {emitterName::grimwakeFadein, rgb(0x90FFE0, 0.9f), rgb(0xFFFFFF, 0)}}) {
        fired(name, particles::glows)
            .shape(EmitterShape::Object, body)
            .rate(70)
            .life({0.5f, 0.9f})
            .size(0.3f, 0.05f)
            .color(from, to)
            .velocity({0, 0.8f, 0}, 90);
    }

    const Color flames[] = {rgb(0xFFE080, 0.9f), rgb(0xFF8A30, 0.9f), rgb(0xFF5020, 0.8f)};
    const char* flameNames[] = {emitterName::grimwakeFlameLight, emitterName::grimwakeFlameNormal,
                                emitterName::grimwakeFlameSpray};
    // The two arrays are matched by index. The starting size shrinks with it, 0.9, 0.7, 0.5, and
    // each flame fades to a clear version of its own colour rather than to black.
    for (int kind = 0; kind < 3; ++kind) {
        fired(flameNames[kind], particles::fire)
            .rate(60)
            .life({0.5f, 0.9f})
            .size(0.9f - 0.2f * kind, 0.2f)
            .color(flames[kind], flames[kind].withAlpha(0))
            .velocity({0, 1.5f, 0}, 40);
    }
    fired(emitterName::grimwakeFlameSnot, particles::drops)
        .rate(12)
        .life({0.4f, 0.7f})
        .size(0.12f, 0.06f)
        .color(rgb(0x9CE070), rgb(0x5C9040, 0.4f))
        .velocity({}, 30);
    // With 40 puffs a second living 5 to 6 seconds, some 200 to 240 are alive at once, far more
    // than for the other emitters. Raising the rate or the life multiplies that.
    fired(emitterName::grimwakeSlimeTrail, particles::glows)
        .rate(40)
        .life({5.0f, 6.0f})
        .size(0.7f, 0.5f)
        .color(rgb(0x86E05A, 0.6f), rgb(0x3C7020, 0))
        .inCircle(0.35f);
    fired(emitterName::grimwakeHandTrail, particles::glows)
        .rate(60)
        .life({0.3f, 0.5f})
        .size(0.2f, 0.02f)
        .color(rgb(0xC8F0FF, 0.6f), rgb(0x80A0FF, 0))
        .along({}, {});
    fired(emitterName::grimwakeBlob, particles::fire)
        .rate(20)
        .life({0.4f, 0.6f})
        .size(0.5f, 0.15f)
        .color(rgb(0xFFB040), rgb(0xC03010, 0))
        .velocity({0, 0, 3});
}

// clang-format off
const Effect ghostSounds[] = {
    {grimwakeSound::gkEyebeamLoop, {{hum, 0, .5f, 880}, {crackle, 0, .5f, 4200, 0, .35f}}, .35f, .5f},
    {grimwakeSound::gkFlameLoop,   {{crackle, 0, 1, 900, 0, .8f}, {wind, 0, 1, 500, 0, .6f}}, .35f, 1},
    {grimwakeSound::gkVaporLoop,   {{wind, 0, 2, 650, 0, .7f}, {whistle, .2f, 1.6f, 330, -3, .2f}}, .3f, 2},
    {grimwakeSound::gkFloatLoop,   {{hum, 0, 1, 196}, {hum, 0, 1, 294, 0, .4f}}, .3f, 1},
    {grimwakeSound::gkGas,         {{bubble, 0, .2f, 260, -12}, {whoosh, .05f, .5f, 500, -7, .6f},
                                     {whistle, .15f, .5f, 700, -19, .4f}}, .6f},
    {grimwakeSound::gkRevert,      {{whistle, 0, .4f, 330, 12}, {chime, .3f, .3f, 990}}, .5f},
};
// clang-format on

}  // namespace

Npc& graveyardGhost(Scene& scene, const Name& name, const GhostArena& arena) {
    // The same rig goes to the body and to the moves. Building them from different rigs would let
    // bone numbers drift apart.
    const Rig rig = ghostRig();
    const Name body = scene.model(name.text + " BODY", {ghostBody(), rig});
    NpcModel model(body, npcTypeName::grimwake);
    model.animatedBy(addGhostMoves(scene, rig))
        .sphereBound(0.9f)
        .set(bossTuningKey::groundY, arena.groundY);
    if (arena.withGuide) {
        // The loop closes about its chest.
        constexpr u8 chestMatrix = 2;
        // The matrix is the bone's number plus one, so this has to stay Chest + 1 if the enum
        // changes.
        model.with(lassoGuide(scene, "GHOST GUIDE", 0.75f, chestMatrix));
    }
    // All settings are made on the model before addTo hands it to the scene and gives back the
    // name the ghost is placed with.
    for (const auto& [key, value] : arena.tuning) {
        model.set(key, value);
    }
    const Name info = model.addTo(scene, name.text + " MODEL");
    if (arena.withEffects) {
        addGhostEmitters(scene, name);
        addEffects(scene, ghostSounds);
    }
    // The ghost is drawn after the scene, in the level's light: let that be the models' light.
    Environment& environment = scene.environment();
    // The id comes from the environment's record as it stands at this call, so the models' light
    // kit has to be chosen before the ghost is added. This is done even when the effects are left
    // out.
    environment.levelLights(Name("the models' light kit", environment.record.objectLightKit));
    Npc& ghost = scene.npc(name, info).at(arena.orbitCentre);
    // An empty name means there is no move point to rise from, and the ghost is then left without
    // one.
    if (!arena.firstMovePoint.text.empty()) {
        ghost.follows(arena.firstMovePoint);
    }
    return ghost;
}

}  // namespace sample
