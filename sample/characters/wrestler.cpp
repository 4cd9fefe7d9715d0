/*
 * Builds a wrestler boss and, apart from him, his head as a boulder. Bones are named by matrix
 * number and turned into rig numbers by rigBone, which the rig, the meshes and the poses rely on.
 * wrestlerFigure joins the meshes with the one shared rig, and wrestler adds that figure, its
 * table of moves and an NPC to the scene. The moves are functions of time built from a few partial
 * poses, such as sit and flex, so that one clip can begin where another ends. wrestlerHead has a
 * small rig and table of its own.
 */
#include "sample/characters/wrestler.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "authoring/ModelInfo.h"
#include "authoring/anim/AnimTable.h"
#include "authoring/anim/Clip.h"
#include "authoring/art/Model.h"
#include "authoring/art/shapes.h"
#include "bosses/wrestler/tewlaSceneNames.h"
#include "foundation/math/xMath.h"
#include "npc/common/zNPCTuningKeys.h"
#include "npc/manager/zNPCTypeNames.h"
#include "player/zPlayerModelNames.h"
#include "render/anim/xAnimStateNames.h"
#include "sample/art/colors.h"

namespace sample {

using namespace authoring;

namespace {

/// The bones by the numbers of their matrices, which the boss's tables use; the rig numbers them
/// from 0, one less. The fillers carry nothing but keep the numbering.
enum Matrix : int {
    // Names without a number follow on from the one before, and wrestlerRig has to add exactly one
    // bone for each matrix from 1 to 49, in this order. Dropping a filler would shift every later
    // bone: without one of the twelve after Head, LeftArm would land on 17.
    Root = 1,
    Hips,
    Chest,
    Neck,
    Head,
    HeadFiller,  // 6 to 17
    LeftArm = 18,
    LeftForearm,
    LeftHand,
    LeftFinger,  // 21 to 23
    RightCollar = 24,
    RightArm,
    RightForearm,
    RightHand,
    RightFinger,       // 28 to 30
    ChestFiller = 31,  // 31 to 33
    Belly = 34,
    BellyFiller,
    Waist,
    WaistFiller,
    Trunks,
    HipFiller,  // 39 and 40
    LeftThigh = 41,
    LeftShin,
    LeftFoot,
    LeftToe,
    HipFiller2,
    RightThigh,
    RightShin,
    RightFoot,
    RightToe,
};

// Matrix names must pass through here before they reach a mesh or a pose. Head is matrix 5 but
// bone 4; passed on raw, it would pick the first head filler.
constexpr int rigBone(int matrix) {
    return matrix - 1;
}

/// The left side is at -X, the boss's right at +X.
constexpr xVec3 hipsAt = {0, 2.6f, 0};
constexpr xVec3 chestAt = {0, 3.8f, 0};
constexpr xVec3 neckAt = {0, 4.7f, 0.1f};
constexpr xVec3 headAt = {0, 5.0f, 0.2f};
// From here on the joints are given for the left side only; mirrored makes the right one, so a
// change here alters both sides alike. The rig and the meshes both read these points, which keeps
// the limbs on their joints.
constexpr xVec3 shoulder = {-1.5f, 4.4f, 0};
constexpr xVec3 elbow = {-2.5f, 3.6f, 0.2f};
constexpr xVec3 wrist = {-3.2f, 2.9f, 0.4f};
constexpr xVec3 hip = {-0.7f, 2.4f, 0};
constexpr xVec3 knee = {-0.8f, 1.5f, 0.1f};
constexpr xVec3 ankle = {-0.8f, 0.9f, 0.1f};
constexpr xVec3 toe = {-0.8f, 0.3f, 0.8f};

constexpr xVec3 mirrored(const xVec3& left) {
    return {-left.x, left.y, left.z};
}

Rig wrestlerRig() {
    Rig rig;
    // Takes the parent as a matrix number, with 0 for no parent, since matrices count from 1. The
    // new bone's own number is simply its place in the order of calls.
    const auto add = [&](const char* name, int parentMatrix, const xVec3& at) {
        rig.add(name, parentMatrix == 0 ? -1 : rigBone(parentMatrix), at);
    };
    add("root", 0, {});
    add("hips", Root, hipsAt);
    add("chest", Hips, chestAt);
    add("neck", Chest, neckAt);
    add("head", Neck, headAt);
    for (int filler = HeadFiller; filler < LeftArm; ++filler) {
        add("head filler", Head, headAt + xVec3{0, 0.5f, 0});
    }
    add("left arm", Chest, shoulder);
    add("left forearm", LeftArm, elbow);
    add("left hand", LeftForearm, wrist);
    // The fingers take matrices 21 to 23, spaced 0.1 apart in depth. No mesh is bound to them, as
    // the fist follows the hand.
    for (int finger = 0; finger < 3; ++finger) {
        add("left finger", LeftHand,
            wrist + xVec3{-0.3f, -0.3f, 0.1f * static_cast<float>(finger)});
    }
    // Only the right arm has a collar between it and the chest. That extra bone is why the two
    // arms can't be numbered by one fixed pattern from their first joint.
    add("right collar", Chest, {0.8f, 4.4f, 0});
    add("right arm", RightCollar, mirrored(shoulder));
    add("right forearm", RightArm, mirrored(elbow));
    add("right hand", RightForearm, mirrored(wrist));
    for (int finger = 0; finger < 3; ++finger) {
        add("right finger", RightHand,
            mirrored(wrist) + xVec3{0.3f, -0.3f, 0.1f * static_cast<float>(finger)});
    }
    for (int filler = ChestFiller; filler < Belly; ++filler) {
        add("chest filler", Chest, chestAt);
    }
    // Belly, waist and trunks form a chain, each hanging from the one before, with fillers hanging
    // off it. Turning Belly therefore carries the others along, but the painted trunks are bound
    // to Hips and stay put.
    add("belly", Hips, {0, 3.0f, 0.6f});
    add("belly filler", Belly, {0, 3.0f, 0.6f});
    add("waist", Belly, {0, 2.3f, 0.4f});
    add("waist filler", Waist, {0, 2.3f, 0.4f});
    add("trunks", Waist, {0, 1.9f, 0});
    add("hip filler", Hips, hipsAt);
    add("hip filler", Hips, hipsAt);
    add("left thigh", Hips, hip);
    add("left shin", LeftThigh, knee);
    add("left foot", LeftShin, ankle);
    add("left toe", LeftFoot, toe);
    add("hip filler", Hips, hipsAt);
    add("right thigh", Hips, mirrored(hip));
    add("right shin", RightThigh, mirrored(knee));
    add("right foot", RightShin, mirrored(ankle));
    add("right toe", RightFoot, mirrored(toe));
    return rig;
}

// Built on the first call and kept until the program ends, so the figure and every body clip share
// one rig and the reference stays valid.
const Rig& rig() {
    static const Rig built = wrestlerRig();
    return built;
}

constexpr Color fur = rgb(0xB0784A);
constexpr Color furLight = rgb(0xE4C49A);
constexpr Color mask = rgb(0xC8283C);
constexpr Color maskTrim = rgb(0xF2D04A);
constexpr Color trunks = rgb(0x6A3AA8);
constexpr Color boots = rgb(0x2C2C3C);
constexpr Color glove = rgb(0xE8E2D4);

// The models, in chain order.

/// The mask's crown: the chain's first model, which hides with the head.
Mesh crown() {
    // Sits around the same head as face, but is a mesh of its own so that it can be the first in
    // the chain. Its centre is 0.05 above the face's, so moving one without the other opens a gap
    // or sinks the cap into the skull.
    const xVec3 centre = headAt + xVec3{0, 1.15f, 0.1f};
    const Mesh cap = dome(1.2f, 14).moved(centre + xVec3{0, 0.1f, 0}).painted(mask);
    const Mesh ears = sphere(0.35f, 8).moved(centre + xVec3{-0.8f, 0.9f, 0}) +
                      sphere(0.35f, 8).moved(centre + xVec3{0.8f, 0.9f, 0});
    const Mesh stripe = torus(1.1f, 0.12f).moved(centre + xVec3{0, 0.1f, 0});
    return (cap + ears.painted(fur) + stripe.painted(maskTrim)).boundTo(rigBone(Head));
}

Mesh face() {
    const xVec3 centre = headAt + xVec3{0, 1.1f, 0.1f};
    const Mesh skull = ellipsoid({1.15f, 1.05f, 1.1f}, 14).moved(centre).painted(mask);
    const Mesh muzzle =
        ellipsoid({0.6f, 0.45f, 0.5f}, 10).moved(centre + xVec3{0, -0.35f, 0.8f}).painted(furLight);
    // Painted once at the origin, then placed twice, so both eyes stay identical.
    const Mesh eye = ellipsoid({0.28f, 0.2f, 0.1f}, 8).painted(colors::ivory);
    const Mesh eyes =
        eye.moved(centre + xVec3{-0.4f, 0.2f, 1.0f}) + eye.moved(centre + xVec3{0.4f, 0.2f, 1.0f});
    const Mesh nose = sphere(0.14f, 6).moved(centre + xVec3{0, -0.2f, 1.3f}).painted(boots);
    return (skull + muzzle + eyes + nose).boundTo(rigBone(Head));
}

/// One side's arm and leg: `side` is -1 for the left, 1 for the right.
Mesh limbs(int arm, int forearm, int thigh, int shin, float side) {
    // The side picks the joints while the other arguments pick the bones, so the two must agree:
    // left bones with a side of 1 would give a right limb that moves with the left. Radii match
    // where pieces meet, 0.55 at both elbow and knee, so the outline has no step.
    const xVec3 s = side < 0 ? shoulder : mirrored(shoulder);
    const xVec3 e = side < 0 ? elbow : mirrored(elbow);
    const xVec3 w = side < 0 ? wrist : mirrored(wrist);
    const xVec3 h = side < 0 ? hip : mirrored(hip);
    const xVec3 k = side < 0 ? knee : mirrored(knee);
    const xVec3 a = side < 0 ? ankle : mirrored(ankle);
    const Mesh upper = limb(s, 0.7f, e, 0.55f, 10).painted(fur).boundTo(rigBone(arm));
    const Mesh lower = limb(e, 0.55f, w, 0.45f, 10).painted(fur).boundTo(rigBone(forearm));
    const Mesh leg = limb(h, 0.75f, k, 0.55f, 10).painted(fur).boundTo(rigBone(thigh));
    const Mesh shinMesh = limb(k, 0.55f, a, 0.5f, 10).painted(boots).boundTo(rigBone(shin));
    return upper + lower + leg + shinMesh;
}

Mesh body() {
    const Mesh chest =
        ellipsoid({1.6f, 1.3f, 1.15f}, 14).moved(chestAt + xVec3{0, 0.1f, 0}).painted(fur);
    const Mesh belly = ellipsoid({1.2f, 1.0f, 0.8f}, 12).moved({0, 3.2f, 0.45f}).painted(furLight);
    const Mesh pants = ellipsoid({1.3f, 0.75f, 1.0f}, 12).moved({0, 2.45f, 0}).painted(trunks);
    const Mesh belt = torus(1.15f, 0.14f).moved({0, 2.9f, 0}).painted(maskTrim);
    const Mesh neck = limb(neckAt, 0.55f, headAt + xVec3{0, 0.4f, 0}, 0.5f, 10).painted(fur);
    // The chest is the only piece tied to two bones, Hips and Chest, so that the torso bends
    // between them. The other pieces follow a single bone rigidly.
    return chest.boundBetween(rigBone(Hips), hipsAt, rigBone(Chest), chestAt) +
           belly.boundTo(rigBone(Belly)) + (pants + belt).boundTo(rigBone(Hips)) +
           neck.boundTo(rigBone(Neck)) + limbs(LeftArm, LeftForearm, LeftThigh, LeftShin, -1) +
           limbs(RightArm, RightForearm, RightThigh, RightShin, 1);
}

// Takes the ankle's position and splits the boot in two, so that the front can bend with the toe
// bone while the heel stays with the foot.
Mesh boot(const xVec3& at, int foot, int toeBone) {
    const Mesh heel = beveledBox({0.95f, 0.9f, 1.1f}, 0.15f).moved(at + xVec3{0, -0.45f, 0.1f});
    const Mesh front = beveledBox({0.9f, 0.5f, 0.7f}, 0.12f).moved(at + xVec3{0, -0.65f, 0.8f});
    return heel.painted(boots).boundTo(rigBone(foot)) +
           front.painted(boots).boundTo(rigBone(toeBone));
}

Mesh fist(const xVec3& at, int hand) {
    return ellipsoid({0.6f, 0.55f, 0.6f}, 10)
        .moved(at + xVec3{0, -0.2f, 0.1f})
        .painted(glove)
        .boundTo(rigBone(hand));
}

// Its moves.

float smooth(float share) {
    // Eases in and out, with no speed at either end: 0.25 gives about 0.16, 0.5 gives 0.5. The
    // clamp lets callers pass a time before the start or past the end, so (time - 0.35) / 0.3
    // stays 0 until 0.35 seconds and 1 after 0.65.
    const float clamped = std::clamp(share, 0.0f, 1.0f);
    return clamped * clamped * (3.0f - 2.0f * clamped);
}

float wave(float time, float period) {
    return std::sin(twoPi * time / period);
}

// The period of 2 seconds equals the length of the two idle clips that use it, so they loop
// without a jump.
void breathe(Pose& pose, float time) {
    const float w = wave(time, 2.0f);
    pose.move(rigBone(Chest), {0, 0.05f * w, 0});
    pose.turnZ(rigBone(LeftArm), 3 * w).turnZ(rigBone(RightArm), -3 * w);
}

/// Arms raised in a strongman's pose.
void flex(Pose& pose, float share) {
    // The arms take opposite signs because the sides mirror each other. A share between 0 and 1
    // gives a partial pose, which other moves use to fade it in or out.
    pose.turnZ(rigBone(LeftArm), -60 * share).turnZ(rigBone(RightArm), 60 * share);
    pose.turnZ(rigBone(LeftForearm), -80 * share).turnZ(rigBone(RightForearm), 80 * share);
}

/// From standing at 0 to sitting on the mat at 1, legs spread forward.
void sit(Pose& pose, float share) {
    // At a share of 1 the hips drop from 2.6 to 0.9 above the ground. Falling, landing, sitting
    // and getting up all use this one pose with different shares, so changing it keeps them
    // joined.
    pose.move(rigBone(Hips), {0, -1.7f * share, -0.3f * share});
    for (const auto& [thigh, shin, side] :
         {std::tuple{LeftThigh, LeftShin, -1.0f}, {RightThigh, RightShin, 1.0f}}) {
        pose.turnX(rigBone(thigh), -80 * share).turnZ(rigBone(thigh), side * 35 * share);
        pose.turnX(rigBone(shin), 10 * share);
    }
    pose.turnX(rigBone(Chest), -10 * share);
    pose.turnZ(rigBone(LeftArm), 30 * share).turnZ(rigBone(RightArm), -30 * share);
}

/// The leg that steps, lifted high with its knee up, as a sumo stomps.
void stomp(Pose& pose, int thigh, int shin, float lift) {
    // The shin hangs from the thigh, so its 90 degrees against the thigh's -70 leave it only 20
    // from upright at full lift.
    pose.turnX(rigBone(thigh), -70 * lift).turnX(rigBone(shin), 90 * lift);
}

void walk(Pose& pose, float time, float period) {
    // Each leg takes one half of the sine, so they never lift together. At phase 0.25 the left is
    // fully up, the hips are 0.35 higher and the chest is turned 10 degrees; at 0.75 the right is
    // up and the chest turns the other way. The period has to equal the clip's length for the
    // steps to loop.
    const float phase = std::fmod(time / period, 1.0f);
    const float left = std::max(0.0f, std::sin(twoPi * phase));
    const float right = std::max(0.0f, -std::sin(twoPi * phase));
    stomp(pose, LeftThigh, LeftShin, left);
    stomp(pose, RightThigh, RightShin, right);
    pose.move(rigBone(Hips), {0, 0.35f * std::max(left, right), 0});
    pose.turnY(rigBone(Chest), 10 * (left - right));
    pose.turnZ(rigBone(LeftArm), 25).turnZ(rigBone(RightArm), -25);
}

void run(Pose& pose, float time, float period) {
    walk(pose, time, period);
    pose.turnX(rigBone(Chest), 20);
}

void idle(Pose& pose, float time) {
    breathe(pose, time);
    pose.turnZ(rigBone(LeftArm), 20).turnZ(rigBone(RightArm), -20);
}

void taunt(Pose& pose, float time) {
    // Goes up in 0.4 seconds, holds, and comes down between 1.2 and 1.5, so the pose is back at
    // rest before the clip ends at 1.6. Multiplying the head's tilt and the bounce by it fades
    // them together.
    const float up = smooth(time / 0.4f) * (1 - smooth((time - 1.2f) / 0.3f));
    flex(pose, up);
    pose.turnX(rigBone(Head), -15 * up);
    pose.move(rigBone(Hips), {0, 0.15f * std::fabs(wave(time, 0.5f)) * up, 0});
}

/// A double chop: both arms swing in from the sides and cross in front.
void melee(Pose& pose, float time) {
    // Three stages that overlap in their effect: the arms go up by 0.3 seconds, swing across from
    // 0.35 to 0.65 and return from 0.8 to 1.1. The left arm thus goes from -70 degrees to 10 as
    // the swing completes, then to 0 within the clip's 1.2 seconds.
    const float raise = smooth(time / 0.3f);
    const float swing = smooth((time - 0.35f) / 0.3f);
    const float back = smooth((time - 0.8f) / 0.3f);
    const float arms = raise * (1 - back);
    pose.turnZ(rigBone(LeftArm), -70 * arms * (1 - swing) + 10 * swing * (1 - back));
    pose.turnZ(rigBone(RightArm), 70 * arms * (1 - swing) - 10 * swing * (1 - back));
    pose.turnY(rigBone(LeftArm), -80 * swing * (1 - back));
    pose.turnY(rigBone(RightArm), 80 * swing * (1 - back));
    pose.turnX(rigBone(Chest), 15 * swing * (1 - back));
}

/// Up on its toes with an elbow raised, a hop, and down full length onto the mat.
void elbowDrop(Pose& pose, float time) {
    const float raise = smooth(time / 0.6f);
    const float hop = std::clamp((time - 0.9f) / 0.9f, 0.0f, 1.0f);
    // Completes at wrestlerElbowLands, so the pose is fully down at that moment. The constant has
    // to stay above 1.6, or the division fails or runs backwards, and below 2.45, where getting up
    // begins.
    const float fall = smooth((time - 1.6f) / (wrestlerElbowLands - 1.6f));
    const float rise = smooth((time - 2.45f) / 0.55f);
    const float down = fall * (1 - rise);
    pose.turnZ(rigBone(RightArm), 60 * raise * (1 - rise))
        .turnZ(rigBone(RightForearm), 100 * raise * (1 - rise));
    // The hop peaks at 1.6 above standing at 1.35 seconds. The fall starts at 1.6, while the hop
    // is still in the air, and fades the hop out as it pulls the hips down by 1.9 and forward by
    // 0.8.
    pose.move(rigBone(Hips),
              {0, 1.6f * std::sin(3.14159f * hop) * (1 - fall) - 1.9f * down, 0.8f * down});
    pose.turnX(rigBone(Chest), 70 * down).turnZ(rigBone(Chest), -15 * down);
    pose.turnX(rigBone(LeftThigh), -20 * down).turnX(rigBone(RightThigh), -20 * down);
}

void crouch(Pose& pose, float share) {
    pose.move(rigBone(Hips), {0, -0.9f * share, 0});
    for (const auto& [thigh, shin] : {std::pair{LeftThigh, LeftShin}, {RightThigh, RightShin}}) {
        pose.turnX(rigBone(thigh), -50 * share).turnX(rigBone(shin), 80 * share);
    }
    pose.turnZ(rigBone(LeftArm), 40 * share).turnZ(rigBone(RightArm), -40 * share);
}

// The four leap clips hand over to one another. This one ends in a full crouch, the rise starts
// from it and ends flexed, the fall starts flexed and ends half seated, and the landing goes on
// from half to fully seated. Changing an end value here means changing the next start.
void leapCrouch(Pose& pose, float time) {
    crouch(pose, smooth(time / 0.5f));
}

void leapRise(Pose& pose, float time) {
    crouch(pose, 1 - smooth(time / 0.3f));
    flex(pose, smooth(time / 0.6f));
}

void leapFall(Pose& pose, float time) {
    flex(pose, 1 - smooth(time / 0.4f));
    sit(pose, smooth(time / 0.6f) * 0.5f);
}

void leapLand(Pose& pose, float time) {
    sit(pose, 0.5f + 0.5f * smooth(time / 0.3f));
    // A dip of 0.15 on impact, deepest at 0.15 seconds. Without the limit of 1, the sine would go
    // on past 0.3 seconds and lift the chest.
    pose.move(rigBone(Chest), {0, -0.15f * std::sin(3.14159f * std::min(1.0f, time / 0.3f)), 0});
}

void sitting(Pose& pose, float time) {
    sit(pose, 1);
    pose.turnX(rigBone(Head), 5 * wave(time, 1.6f));
}

void sitShock(Pose& pose, float time) {
    sit(pose, 1);
    // The angle is in radians, so 40 a second is a tremble of a bit over six shakes per second.
    pose.turnZ(rigBone(Chest), 6 * std::sin(40 * time)).turnX(rigBone(Head), -20);
}

// Starts from the full seat that sitting holds, and reaches standing exactly as its clip of 1
// second ends.
void getUp(Pose& pose, float time) {
    sit(pose, 1 - smooth(time / 1.0f));
}

/// Back against the ropes, arms out behind: the rebound.
void clotheslineBegin(Pose& pose, float time) {
    // Half a sine: deepest at 0.5 seconds, back to upright at 1, and held there by the limit.
    const float lean = std::sin(3.14159f * std::min(1.0f, time / 1.0f));
    pose.turnX(rigBone(Chest), -25 * lean);
    pose.turnZ(rigBone(LeftArm), -50 * lean).turnZ(rigBone(RightArm), 50 * lean);
}

/// Sliding on its back across the ring, limbs out sideways.
void clotheslineSlide(Pose& pose, float time) {
    // Apart from the chest's tremble, the pose is constant. That tremble has a period of 0.3,
    // which fits twice into the clip's 0.6 seconds.
    pose.move(rigBone(Hips), {0, -1.4f, 0});
    pose.turnZ(rigBone(LeftThigh), -75).turnZ(rigBone(RightThigh), 75);
    pose.turnZ(rigBone(LeftArm), -80).turnZ(rigBone(RightArm), 80);
    pose.turnX(rigBone(Chest), -10 + 3 * wave(time, 0.3f));
}

void clotheslineEnd(Pose& pose, float time) {
    // Fades out the hip, thigh and arm values of clotheslineSlide, which are repeated here. They
    // have to be changed in both places, or the boss will jump as the slide ends.
    const float up = smooth(time / 0.8f);
    pose.move(rigBone(Hips), {0, -1.4f * (1 - up), 0});
    pose.turnZ(rigBone(LeftThigh), -75 * (1 - up)).turnZ(rigBone(RightThigh), 75 * (1 - up));
    pose.turnZ(rigBone(LeftArm), -80 * (1 - up)).turnZ(rigBone(RightArm), 80 * (1 - up));
}

/// Headless, it gets up and gropes about.
void noHeadGetUp(Pose& pose, float time) {
    getUp(pose, time);
}

void noHeadIdle(Pose& pose, float time) {
    breathe(pose, time);
    pose.turnY(rigBone(Chest), 20 * wave(time, 2.0f));
    pose.turnZ(rigBone(LeftArm), -40 + 15 * wave(time, 1.0f));
    pose.turnZ(rigBone(RightArm), 40 - 15 * wave(time, 1.0f));
}

/// Sitting, the neck shoots the head up ahead of the body, within a bubble bash of the mat, and the
/// legs fling wide, so that the mat under the head lies open between the boots for the hero to
/// stand on.
void neckOut(Pose& pose, float share) {
    // Head hangs from Neck, so moving the neck by 2.6 forward and 0.5 down brings the face and
    // crown with it while the body stays seated.
    sit(pose, 1);
    pose.move(rigBone(Neck), {0, -0.5f * share, 2.6f * share});
    pose.turnY(rigBone(LeftThigh), -30 * share).turnY(rigBone(RightThigh), 30 * share);
}

// Reaches full stretch at 0.5 seconds of its 0.6, the pose that noHeadWaving and noHeadHit start
// from.
void noHeadShotUp(Pose& pose, float time) {
    neckOut(pose, smooth(time / 0.5f));
}

void noHeadWaving(Pose& pose, float time) {
    neckOut(pose, 1);
    // The height runs at twice the rate of the sideways sway, so the head traces a figure of
    // eight. Both fit the clip's 1.5 seconds, so the path closes.
    pose.move(rigBone(Head), {0.25f * wave(time, 1.5f), 0.1f * wave(time, 0.75f), 0});
    pose.turnZ(rigBone(LeftArm), 20 * wave(time, 0.7f))
        .turnZ(rigBone(RightArm), -20 * wave(time, 0.7f));
}

void noHeadShock(Pose& pose, float time) {
    noHeadIdle(pose, time);
    pose.turnZ(rigBone(Chest), 8 * std::sin(45 * time));
    pose.turnZ(rigBone(LeftArm), -50).turnZ(rigBone(RightArm), 50);
}

void noHeadReplace(Pose& pose, float time) {
    // Runs from 1 to 0 and scales both the nodding and the flex, so the head wobbles less and less
    // and the arms come to rest with it.
    const float settle = 1 - smooth(time / 1.0f);
    pose.turnX(rigBone(Head), 20 * settle * std::sin(12 * time));
    flex(pose, 0.5f * settle);
}

void noHeadHit(Pose& pose, float time) {
    // The neck is pulled in to a share of 0.6 at 0.4 seconds, 1.56 forward instead of 2.6, and is
    // back at full stretch when the clip ends at 0.8, as the head snaps back and returns.
    neckOut(pose, 1 - 0.4f * std::sin(3.14159f * std::min(1.0f, time / 0.8f)));
    pose.turnX(rigBone(Head), -25 * std::sin(3.14159f * std::min(1.0f, time / 0.8f)));
}

struct ClipRow {
    const char* state;
    float seconds;
    Motion motion;
};

// Lengths and motions have to be changed together, since the motions hold their own timings. Walk
// and run take their period as an argument, so their lambdas repeat the row's length.
const std::vector<ClipRow>& clipRows() {
    static const std::vector<ClipRow> rows = {
        {animState::idle01, 2.0f, idle},
        {animState::taunt01, 1.6f, taunt},
        {animState::run01, 0.7f, [](Pose& pose, float time) { run(pose, time, 0.7f); }},
        {animState::walk01, 1.2f, [](Pose& pose, float time) { walk(pose, time, 1.2f); }},
        {animState::melee01, 1.2f, melee},
        {animState::elbowDrop01, 3.0f, elbowDrop},
        {animState::leap01, 0.5f, leapCrouch},
        {animState::leap02, 0.8f, leapRise},
        {animState::leap03, 0.6f, leapFall},
        {animState::leap04, 0.6f, leapLand},
        {animState::sit01, 1.6f, sitting},
        {animState::sitShock01, 1.0f, sitShock},
        {animState::getUp01, 1.0f, getUp},
        {animState::clBegin01, 1.0f, clotheslineBegin},
        {animState::clLoop01, 0.6f, clotheslineSlide},
        {animState::clEnd01, 0.8f, clotheslineEnd},
        {animState::noHeadIdle01, 2.0f, noHeadIdle},
        {animState::noHeadWaving01, 1.5f, noHeadWaving},
        {animState::noHeadGetUp01, 1.0f, noHeadGetUp},
        {animState::noHeadShotUp01, 0.6f, noHeadShotUp},
        {animState::noHeadShock01, 1.0f, noHeadShock},
        {animState::noHeadReplace01, 1.0f, noHeadReplace},
        {animState::noHeadHit01, 0.8f, noHeadHit},
    };
    return rows;
}

Name addMoves(Scene& scene) {
    const Name name = "WRESTLER TABLE";
    // The table's name is the same for every wrestler, so a scene that has it already has the
    // clips too, and neither is added again.
    if (scene.has(name)) {
        return name;
    }
    AnimTable table(AnimTableBuilder::BossTewla);
    for (const ClipRow& row : clipRows()) {
        table.play(row.state, addClip(scene, std::string("WRESTLER ") + row.state, rig(),
                                      row.seconds, row.motion));
    }
    return table.addTo(scene, name);
}

/// The head boulder's three states hold the head still; its table is the game's own.
Name addHeadMoves(Scene& scene, const Rig& headRig) {
    // Idle and carried share the still clip, while shocked gets a shake of 12 degrees either way.
    // The bone number 1 there is the head in the two-bone rig of wrestlerHead, not a Matrix value.
    AnimTable table(AnimTableBuilder::BossTewlaHead);
    const Name still = addClip(scene, "WRESTLER HEAD STILL", headRig, 1.0f, [](Pose&, float) {});
    const Name shaking =
        addClip(scene, "WRESTLER HEAD SHAKE", headRig, 0.5f,
                [](Pose& pose, float time) { pose.turnZ(1, 12 * std::sin(40 * time)); });
    table.play(animState::idle01, still);
    table.play(animState::carried01, still);
    table.play(animState::shocked01, shaking);
    return table.addTo(scene, "WRESTLER HEAD TABLE");
}

}  // namespace

// The order of the meshes is the chain's order, with the crown first and the face second. Keep it
// when adding a piece, since whatever picks a model by its place depends on it.
Model wrestlerFigure() {
    return {
        {crown(), face(), body(), boot(mirrored(ankle), RightFoot, RightToe),
         boot(ankle, LeftFoot, LeftToe), fist(wrist, LeftHand), fist(mirrored(wrist), RightHand)},
        rig()};
}

// Works from the bottom up, as each step needs the name that the last one returned: the body's
// model, then the model information with its moves, then the NPC standing on the ground point.
Npc& wrestler(Scene& scene, const Name& name, const xVec3& ground, float yaw) {
    const Name body = scene.model(npcModelName::bossVkBind, wrestlerFigure());
    const Name info = NpcModel(body, npcTypeName::bosstewla)
                          .animatedBy(addMoves(scene))
                          .sphereBound(0.8f)
                          .set(npcTuningKey::moveSpeed, 2.2f)
                          .addTo(scene, "WRESTLER MODEL");
    return scene.npc(name, info).at(ground).facing(yaw);
}

Boulder& wrestlerHead(Scene& scene, const xVec3& parking) {
    // Only a root and the head, bones 0 and 1. All of the mesh is bound to bone 1, the one that
    // the shake turns.
    Rig headRig;
    headRig.add("root", -1, {});
    headRig.add("head", 0, {});
    // The pieces repeat the sizes and colours of face and crown, but around a centre close to the
    // origin instead of above the head joint. Ears and nose are left off. A change to the mask has
    // to be made in both places for the loose head to match the worn one.
    const xVec3 centre = {0, 0.036f, 0.11f};
    const Mesh skull = ellipsoid({1.15f, 1.05f, 1.1f}, 14).moved(centre).painted(mask);
    const Mesh cap = dome(1.2f, 14).moved(centre + xVec3{0, 0.1f, 0}).painted(mask);
    const Mesh muzzle =
        ellipsoid({0.6f, 0.45f, 0.5f}, 10).moved(centre + xVec3{0, -0.35f, 0.8f}).painted(furLight);
    const Mesh eyes = ellipsoid({0.28f, 0.2f, 0.1f}, 8)
                          .painted(colors::ivory)
                          .moved(centre + xVec3{-0.4f, 0.2f, 1.0f}) +
                      ellipsoid({0.28f, 0.2f, 0.1f}, 8)
                          .painted(colors::ivory)
                          .moved(centre + xVec3{0.4f, 0.2f, 1.0f});
    const Mesh stripe = torus(1.1f, 0.12f).moved(centre + xVec3{0, 0.1f, 0}).painted(maskTrim);
    const Name model =
        scene.model(playerModel::wrestlerHead,
                    Model((skull + cap + muzzle + eyes + stripe).boundTo(1), headRig));
    // A boulder takes plain model information, so the part and the table are filled in by hand
    // here, where the boss uses NpcModel. The model has to be in the scene first to give its name.
    ModelInfo info;
    info.parts.push_back({.model = model});
    info.animationTable = addHeadMoves(scene, headRig);
    const Name headInfo = addModelInfo(scene, "WRESTLER HEAD MODEL", info);
    return scene.boulder(tewlaObject::headBoulder, headInfo)
        .at(parking)
        .gravity(20.0f)
        .bounces(0.2f)
        .friction(0.6f);
}

}  // namespace sample
