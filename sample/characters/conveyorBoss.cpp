/*
 * Builds a boss out of code: a rig whose bone numbers match what the game expects, a mesh bound to
 * those bones, clips posed by functions of time, and the models, debris and sounds of its attacks.
 * Placing the boss first adds the effects, then asks for its model, which in turn makes the
 * animation table and its clips. Model and clips share one rig, and the bone numbers tie them
 * together, so a change to the bones touches the rig, the meshes and the poses alike. The model
 * and the table are made once for a scene and found by name after that.
 */
#include "sample/characters/conveyorBoss.h"

#include <algorithm>
#include <cmath>

#include "authoring/anim/AnimTable.h"
#include "authoring/art/Model.h"
#include "authoring/art/shapes.h"
#include "authoring/objects/Shrapnel.h"
#include "bosses/conveyor/grumboSceneNames.h"
#include "bosses/conveyor/grumboSoundNames.h"
#include "bosses/conveyor/zNPCBGrumbo.h"
#include "foundation/math/xMath.h"
#include "npc/manager/zNPCTypeNames.h"
#include "render/anim/xAnimStateNames.h"
#include "render/anim/zAnimTableAsset.h"
#include "sample/art/colors.h"
#include "sample/audio/Effect.h"
#include "sample/audio/timbres.h"

namespace sample {

using namespace authoring;

namespace {

using namespace timbres;

/// The bones, in the order of the rig; the game knows each by its matrix, its number here plus one.
/// Those that the game does not use are spares, which hold the numbering.
enum Bone : int {
    // A bone without a number follows the one before it. One put in among these moves those after
    // it, as far as the next fixed number.
    Root,
    Hips,
    LeftThigh,
    Facing = 3,  ///< Matrix 4: it is turned about, so that its -z is the way the boss looks.
    RightThigh,
    Spine,
    Chest,
    Neck,
    Head,
    MouthLeft = 18,   ///< Matrix 19.
    MouthRight = 22,  ///< Matrix 23.
    LeftShoulder,
    LeftElbow,
    LeftHand,
    LeftLegBound = 38,  ///< Matrix 39.
    BellyBound,         ///< Matrix 40.
    RightShoulder,
    RightFist,           ///< Matrix 42, which smacks.
    RightLegBound = 44,  ///< Matrix 45.
    BackBound,           ///< Matrix 46.
    BoneCount,
};
// These stop the build if the numbering strays from the game's tables, at the points that they
// check. BackBound, for example, is 45 here and must be matrix 46 there.
static_assert(BoneCount == grumBoneCount);
static_assert(MouthLeft + 1 == sBone[static_cast<int>(GrumBone::MouthLeft)]);
static_assert(RightFist + 1 == sBone[static_cast<int>(GrumBone::SmackHand)]);
static_assert(BackBound + 1 == sBone[static_cast<int>(GrumBone::Bound3)]);

constexpr xVec3 hip = {0.55f, 1.5f, 0};
constexpr xVec3 shoulder = {1.15f, 3.0f, 0};
constexpr xVec3 elbow = {1.8f, 2.4f, 0.15f};
constexpr xVec3 hand = {2.1f, 1.75f, 0.35f};
constexpr xVec3 headCentre = {0, 3.75f, 0.1f};

// The left side is +x, so only x changes sign: the hand at 2.1 gives a right hand at -2.1, at the
// same height and depth.
constexpr xVec3 mirrored(const xVec3& left) {
    return {-left.x, left.y, left.z};
}

// Bones take their numbers from the order in which they are added, so this order must be that of
// `Bone`, with a parent before its children. Positions are in the space of the whole model, not
// relative to the parent; the meshes are built around the same points.
Rig bossRig() {
    Rig rig;
    // Fills the numbers up to, but not including, `upTo`, so that the next bone added gets exactly
    // that number. After the head the rig has 9 bones, so nine spares, 9 to 17, come before the
    // left of the mouth at 18.
    const auto spares = [&](int parent, int upTo, const xVec3& at) {
        while (rig.size() < upTo) {
            rig.add("spare " + std::to_string(rig.size()), parent, at);
        }
    };
    rig.add("root", -1, {});
    rig.add("hips", Root, {0, 1.6f, 0});
    rig.add("left thigh", Hips, hip);
    rig.add("facing", Hips, {0, 1.6f, 0});
    rig.add("right thigh", Hips, mirrored(hip));
    rig.add("spine", Hips, {0, 2.2f, 0});
    rig.add("chest", Spine, {0, 2.9f, 0});
    rig.add("neck", Chest, {0, 3.35f, 0});
    rig.add("head", Neck, headCentre);
    spares(Head, MouthLeft, headCentre);
    rig.add("mouth left", Head, {0.22f, 3.6f, 0.62f});
    spares(Head, MouthRight, headCentre);
    rig.add("mouth right", Head, {-0.22f, 3.6f, 0.62f});
    rig.add("left shoulder", Chest, shoulder);
    rig.add("left elbow", LeftShoulder, elbow);
    rig.add("left hand", LeftElbow, hand);
    spares(LeftHand, LeftLegBound, hand);
    rig.add("left leg bound", Hips, {0.6f, 1.0f, 0});
    rig.add("belly bound", Hips, {0, 2.2f, 0});
    // Unlike the left shoulder, this one hangs from the hips, so turning the spine or moving the
    // chest does not carry the right arm along.
    rig.add("right shoulder", Hips, mirrored(shoulder));
    rig.add("right fist", RightShoulder, mirrored(hand));
    spares(RightFist, RightLegBound, mirrored(hand));
    rig.add("right leg bound", Hips, {-0.6f, 1.0f, 0});
    rig.add("back bound", RightLegBound, {0, 3.0f, -0.7f});
    return rig;
}

constexpr Color tin = rgb(0x9C8FB4);
constexpr Color tinDark = rgb(0x5E5478);
constexpr Color rivet = rgb(0xE8C070);
constexpr Color gooGreen = rgb(0x7BD23C);
constexpr Color eyeRed = rgb(0xFF4A3A);
constexpr Color ice = rgb(0xBFE8FF);
/// The shell is added to what lies behind it.
constexpr Color iceGlaze = rgb(0x36587A);

Mesh body() {
    const Mesh belly = ellipsoid({1.25f, 1.05f, 1.05f}, 14).moved({0, 2.2f, 0}).painted(tin);
    const Mesh chest = ellipsoid({1.05f, 0.8f, 0.9f}, 12).moved({0, 2.95f, 0}).painted(tinDark);
    const Mesh rivets = sphere(0.09f, 6).moved({0, 2.3f, 1.05f}).painted(rivet).around(8);
    const Mesh skull = ellipsoid({0.62f, 0.55f, 0.6f}, 12).moved(headCentre).painted(tin);
    const Mesh jaw = boxBetween({-0.4f, 3.42f, 0.2f}, {0.4f, 3.62f, 0.7f}).painted(tinDark);
    const Mesh eye = sphere(0.12f, 6).moved({0.24f, 3.92f, 0.6f}).painted(eyeRed).unlit();
    const Mesh head = skull + jaw + eye + eye.mirroredX();
    // The belly is shared between two bones, from the hips at a height of 1.6 to the spine at 2.6,
    // so it bends when the boss leans; the other parts follow one bone each.
    return belly.boundBetween(Hips, {0, 1.6f, 0}, Spine, {0, 2.6f, 0}) +
           (chest + rivets).boundTo(Chest) + head.boundTo(Head) +
           cylinder(0.12f, 0.3f, 6).moved({0, 1.6f, 0}).painted(tinDark).boundTo(Facing);
}

Mesh limbs() {
    const Mesh leftArm = limb(shoulder, 0.35f, elbow, 0.3f).painted(tinDark).boundTo(LeftShoulder) +
                         limb(elbow, 0.3f, hand, 0.28f).painted(tin).boundTo(LeftElbow) +
                         sphere(0.38f, 8).moved(hand).painted(tin).boundTo(LeftHand);
    // Only the upper arm is here. The right side has no elbow bone, so its forearm is part of the
    // fist.
    const Mesh rightArm = limb(mirrored(shoulder), 0.38f, mirrored(elbow), 0.32f)
                              .painted(tinDark)
                              .boundTo(RightShoulder);
    // Left unbound while it is built, so that the same shape can be bound to the left thigh and
    // its mirror image to the right one.
    const Mesh leg = limb(hip, 0.38f, {0.6f, 0.2f, 0.05f}, 0.3f).painted(tinDark) +
                     boxBetween({0.3f, 0, -0.2f}, {0.9f, 0.25f, 0.6f}).painted(tin);
    return leftArm + rightArm + leg.boundTo(LeftThigh) + leg.mirroredX().boundTo(RightThigh);
}

// Forearm, ball and knuckles are one rigid piece on the fist's bone. That bone is a child of the
// right shoulder, so turning the shoulder swings it all.
Mesh fist() {
    const Mesh knuckles = sphere(0.16f, 6).moved({0, 0, 0.42f}).around(4);
    return (limb(mirrored(elbow), 0.32f, mirrored(hand), 0.3f).painted(tin) +
            (sphere(0.55f, 10) + knuckles).moved(mirrored(hand)).painted(rivet))
        .boundTo(RightFist);
}

/// A tank of goo on its back, which it shows only in cutscenes.
Mesh gooTank() {
    return (cylinder(0.45f, 0.9f, 10).painted(tinDark) +
            dome(0.45f, 10).moved({0, 0.9f, 0}).painted(gooGreen))
        .moved({0, 2.5f, -1.0f})
        .boundTo(Chest);
}

// Its moves.

float smooth(float share) {
    // The clamp lets callers pass any time: before the start gives 0 and past the end gives 1, so
    // `smooth((time - 0.65f) / 0.3f)` waits until 0.65 s by itself. A quarter of the way gives
    // about 0.16, a slow start.
    const float clamped = std::clamp(share, 0.0f, 1.0f);
    return clamped * clamped * (3.0f - 2.0f * clamped);
}

// Runs from -1 to 1 and back once in `period` seconds. A clip whose length is a whole number of
// periods ends where it began, as the idle clip of 2 s does.
float wave(float time, float period) {
    return std::sin(twoPi * time / period);
}

/// Every pose turns the facing bone about, and breathes.
void base(Pose& pose, float time) {
    // The eyes and feet are modelled towards +z, so this bone needs the half turn for its -z to
    // point the same way.
    pose.turnY(Facing, 180);
    pose.move(Chest, {0, 0.04f * wave(time, 2.0f), 0});
}

void idle(Pose& pose, float time) {
    base(pose, time);
    pose.turnZ(LeftShoulder, -4 * wave(time, 2.0f)).turnZ(RightShoulder, 4 * wave(time, 2.0f));
}

void lookAbout(Pose& pose, float time) {
    base(pose, time);
    pose.turnY(Head, 30 * wave(time, 2.0f));
}

void taunt(Pose& pose, float time) {
    base(pose, time);
    // Brings the wave into 0 to 1, so the arms swing between 40 and 65 degrees and never back
    // through rest.
    const float beat = 0.5f + 0.5f * wave(time, 0.35f);
    pose.turnX(Head, -15 * smooth(time * 3)).turnY(LeftShoulder, -40 - 25 * beat);
    pose.turnY(RightShoulder, 40 + 25 * beat).turnX(LeftElbow, -60);
}

void run(Pose& pose, float time) {
    base(pose, time);
    const float stride = wave(time, 0.5f);
    pose.turnX(LeftThigh, 35 * stride).turnX(RightThigh, -35 * stride);
    pose.turnX(LeftShoulder, -30 * stride).turnX(RightShoulder, 30 * stride);
    // Taking the size of the stride without its sign lifts the hips twice in each cycle, once for
    // each leg.
    pose.move(Hips, {0, 0.1f * std::fabs(stride), 0}).turnX(Spine, 10);
}

/// The fist rises, and comes down between 0.65 and 1 s.
void smack(Pose& pose, float time) {
    base(pose, time);
    // The first factor lifts the fist by 0.6 s, and the second takes the lift away from 0.65 to
    // 0.95 s. At 0.8 s half is left, -60 degrees, and the downward swing has added about 10. The
    // arm then stays 40 degrees past rest until the clip ends.
    const float raise = smooth(time / 0.6f) * (1 - smooth((time - 0.65f) / 0.3f));
    pose.turnX(RightShoulder, -120 * raise + 40 * smooth((time - 0.7f) / 0.3f));
    pose.turnZ(Spine, -10 * raise);
}

void hurt(Pose& pose, float time) {
    base(pose, time);
    const float jolt = 1 - smooth(time / 1.2f);
    // Half a sine wave: up 0.6 at 0.25 s and down again at 0.5 s. The `min` holds it on the ground
    // from then on, while the jolt goes on fading.
    pose.move(Hips, {0, 0.6f * std::sin(pi * std::min(time / 0.5f, 1.0f)), 0});
    pose.turnX(Spine, -20 * jolt).turnZ(Head, 15 * wave(time, 0.2f) * jolt);
}

// A share of 0 stands and 1 sits. Falling ends at 1, sitting holds 1 and getting up starts from 1,
// so the three clips meet without a jump.
void sitting(Pose& pose, float share) {
    pose.move(Hips, {0, -1.0f * share, 0});
    pose.turnX(LeftThigh, -80 * share).turnX(RightThigh, -80 * share);
}

void getUp(Pose& pose, float time) {
    base(pose, time);
    sitting(pose, 1 - smooth(time / 1.1f));
}

/// Breathes in, and out between 1.25 and 1.75 s.
void freeze(Pose& pose, float time) {
    base(pose, time);
    const float inhale = smooth(time / 1.2f) * (1 - smooth((time - 1.2f) / 0.2f));
    // The head tips back 25 degrees with the breath and swings to 15 degrees forward by 1.55 s,
    // where it stays for the rest of the clip.
    pose.turnX(Head, -25 * inhale + 15 * smooth((time - 1.25f) / 0.3f));
    pose.move(Chest, {0, 0.15f * inhale, 0});
}

void fudgeJump(Pose& pose, float time) {
    base(pose, time);
    // The hop peaks at 0.7 s and lands at 1.4 s. The clamp keeps the boss on the ground for the
    // last 0.2 s of the clip.
    const float hop = std::sin(pi * std::clamp(time / 1.4f, 0.0f, 1.0f));
    pose.move(Hips, {0, 1.2f * hop, 0}).turnX(LeftShoulder, -150 * hop);
    pose.turnX(RightShoulder, -150 * hop);
}

void fudgeBlow(Pose& pose, float time) {
    base(pose, time);
    pose.turnX(Head, 20 + 5 * wave(time, 0.25f)).turnX(Spine, 15);
}

void lick(Pose& pose, float time) {
    base(pose, time);
    // Nothing clamps the time here, so the 0.8 must match the clip's length for the head to end at
    // rest. The spit depends on its 0.5 in the same way.
    pose.turnX(Head, -20 * std::sin(pi * time / 0.8f));
}

void spit(Pose& pose, float time) {
    base(pose, time);
    pose.turnX(Head, 25 * std::sin(pi * time / 0.5f));
}

void spawn(Pose& pose, float time) {
    base(pose, time);
    pose.turnY(Chest, 40 * wave(time, 2.2f)).turnX(LeftShoulder, -90 * smooth(time));
}

void spinBegin(Pose& pose, float time) {
    base(pose, time);
    // Ends with the hips at -60 degrees and the arms out at 70, which is where the spin takes
    // over. Change these together with the spin's.
    pose.turnY(Hips, -60 * smooth(time / 0.6f));
    pose.turnZ(LeftShoulder, 70 * smooth(time / 0.6f))
        .turnZ(RightShoulder, -70 * smooth(time / 0.6f));
}

/// Two turns a second, arms out.
void spinning(Pose& pose, float time) {
    base(pose, time);
    // After 1 s the angle is -780, which is -60 less two full turns, so the clip repeats without a
    // jump.
    pose.turnY(Hips, -60 - 720 * time / 1.0f);
    pose.turnZ(LeftShoulder, 70).turnZ(RightShoulder, -70);
}

void spinStop(Pose& pose, float time) {
    base(pose, time);
    // Starts at 1, so the arms leave from the 70 degrees that they have in the spin, and come down
    // to rest as the clip ends at 0.8 s.
    const float ease = 1 - smooth(time / 0.8f);
    pose.turnZ(LeftShoulder, 70 * ease).turnZ(RightShoulder, -70 * ease);
    pose.turnY(Hips, 90 * ease);
}

void dizzy(Pose& pose, float time) {
    base(pose, time);
    // The clip of 1.2 s holds two sways of 0.6 s and three of 0.4 s, so both end where they began.
    pose.turnZ(Spine, 12 * wave(time, 0.6f)).turnY(Head, 25 * wave(time, 0.4f));
}

void dizzyFall(Pose& pose, float time) {
    base(pose, time);
    sitting(pose, smooth(time / 0.7f));
}

void dizzySit(Pose& pose, float time) {
    base(pose, time);
    sitting(pose, 1);
    pose.turnZ(Head, 14 * wave(time, 1.5f));
}

struct ClipRow {
    const char* state;
    float seconds;
    Motion motion;
};

// Returns the table's name at once if the scene already has it, so the clips are not made again.
Name addMoves(Scene& scene) {
    const Name name = "GRUM BOSS TABLE";
    if (scene.has(name)) {
        return name;
    }
    // The lengths go with the times written into the poses above; changing one here alone cuts a
    // move short or makes it hold its last pose.
    const ClipRow clips[] = {
        {animState::idle01, 2.0f, idle},
        {animState::idle02, 2.0f, lookAbout},
        {animState::taunt01, 2.4f, taunt},
        {animState::run01, 0.5f, run},
        {animState::melee01, 1.4f, smack},
        {animState::hit01, 1.2f, hurt},
        {animState::hit02, 1.2f, hurt},
        {animState::getUp01, 1.2f, getUp},
        {animState::freeze01, 2.4f, freeze},
        {animState::fudgeJump01, 1.6f, fudgeJump},
        {animState::fudgeBlow01, 1.0f, fudgeBlow},
        {animState::fudgeDone01, 1.0f, idle},
        {animState::lick01, 0.8f, lick},
        {animState::spit01, 0.5f, spit},
        {animState::spit02, 0.5f, spit},
        {animState::spawn01, 2.2f, spawn},
        {animState::spinBegin01, 0.6f, spinBegin},
        {animState::spinning01, 1.0f, spinning},
        {animState::spinStop01, 0.8f, spinStop},
        {animState::dizzy01, 1.2f, dizzy},
        {animState::dizzyFall01, 0.8f, dizzyFall},
        {animState::dizzySit01, 1.5f, dizzySit},
    };
    AnimTable table(AnimTableBuilder::BossGrumbo);
    for (const ClipRow& clip : clips) {
        // The state is part of the clip's name, so the two hits, which share a motion, still get a
        // clip each.
        table.play(clip.state, addClip(scene, std::string("GRUM BOSS ") + clip.state,
                                       conveyorBossRig(), clip.seconds, clip.motion));
    }
    return table.addTo(scene, name);
}

// What it throws and leaves.

void addEffectModels(Scene& scene) {
    scene.model(grumboObject::spitModel,
                ellipsoid({0.22f, 0.22f, 0.3f}, 8).painted(gooGreen).unlit());
    scene.model(grumboObject::splatModel,
                lathe({{0.45f, 0}, {0.3f, 0.06f}, {0, 0.08f}}, 10).painted(gooGreen).unlit());
    scene.model(grumboObject::iceShard, cone(0.26f, 1.8f, 5).painted(ice).unlit());
    // Stands on its own origin and reaches from 0.05 to 1.7 in height, so it fits inside the ice
    // shell, which is 1.9 high.
    const Mesh statue = ellipsoid({0.42f, 0.55f, 0.4f}, 10).moved({0, 0.6f, 0}) +
                        sphere(0.35f, 10).moved({0, 1.35f, 0.05f});
    // Drawn after the scene, where no light kit reaches: they carry their own shading.
    scene.model(grumboObject::frozenPlayer, statue.painted(rgb(0x7FA8D8)).unlit());
    scene.model(grumboObject::iceShell,
                boxBetween({-0.65f, 0, -0.6f}, {0.65f, 1.9f, 0.6f}).painted(iceGlaze).unlit());

    const Name splinter =
        scene.model("b2 box splinter", box({0.5f, 0.12f, 0.12f}).painted(colors::darkWood));
    const Name drop = scene.model("b2 goo drop", sphere(0.16f, 5).painted(gooGreen).unlit());
    const Name chip = scene.model("b2 ice chip", box({0.18f, 0.18f, 0.18f}).painted(ice).unlit());
    // Throws the pieces out evenly in a ring. Of 8 splinters, number 2 is at a quarter turn: it
    // starts 0.3 along x and flies at 3 along x and 5 upwards. Under a gravity of 14 it is back at
    // its starting height after about 0.7 s, within its 1.2 s of life.
    const auto scatter = [&](const Name& piece, int count, float speed, const char* asset) {
        Shrapnel shrapnel;
        for (int index = 0; index < count; ++index) {
            const float angle = twoPi * static_cast<float>(index) / static_cast<float>(count);
            shrapnel.debris(piece)
                .from(onModel({0.3f * std::sin(angle), 0.4f, 0.3f * std::cos(angle)}))
                .thrown({speed * std::sin(angle), 5.0f, speed * std::cos(angle)})
                .gravity(14.0f)
                .lasting(1.2f);
        }
        shrapnel.addTo(scene, asset);
    };
    scatter(splinter, 8, 3.0f, grumboObject::boxShrapnel);
    scatter(drop, 6, 2.0f, grumboObject::boxSplash);
    scatter(chip, 6, 2.5f, grumboObject::iceBreak);
}

// clang-format off
const Effect bossSounds[] = {
    {grumboSound::b201RgChestbang1,     {{thud, 0, .15f, 110}}, .6f},
    {grumboSound::b201RgChestbang2,     {{thud, 0, .15f, 120}}, .6f},
    {grumboSound::b201RgChestbang3,     {{thud, 0, .15f, 105}}, .6f},
    {grumboSound::b201RgChestbang4,     {{thud, 0, .15f, 125}}, .6f},
    {grumboSound::b201RgChestbang5,     {{thud, 0, .15f, 100}}, .6f},
    {grumboSound::b201RgChestbang6,     {{thud, 0, .2f, 90}, {metal, 0, .2f, 700, 0, .3f}}, .7f},
    {grumboSound::b201RgHurtJump,       {{spring, 0, .3f, 300, 12}}, .6f},
    {grumboSound::b201RgHurtTalk,       {{horn, 0, .4f, 220, -5}}, .5f},
    {grumboSound::b201RgHurtTalkAlt,    {{horn, 0, .4f, 260, -7}}, .5f},
    {grumboSound::b201RgSpit,           {{bubble, 0, .2f, 400, -6}, {whoosh, 0, .2f, 900, 0, .5f}}, .6f},
    {grumboSound::b201RgSpitalt,        {{bubble, 0, .2f, 340, -4}, {whoosh, 0, .2f, 800, 0, .5f}}, .6f},
    {grumboSound::b201RgRunLoop,        {{thud, 0, .25f, 90}, {thud, .25f, .25f, 95}}, .5f, .5f},
    {grumboSound::b201RgSmack,          {{thud, 0, .3f, 70}, {bubble, .05f, .3f, 300, -8}}, .7f},
    {grumboSound::b201RgInhale,         {{wind, 0, 1.2f, 500, 5, .6f}}, .5f},
    {grumboSound::b201RgExhale,         {{wind, 0, .6f, 900, -6, .8f}, {whistle, 0, .6f, 1200, -3, .2f}}, .6f},
    {grumboSound::b201RgSpinStart,      {{whoosh, 0, .5f, 500, 7}}, .6f},
    {grumboSound::b201RgSpinLoop,       {{whoosh, 0, .5f, 600, 0}, {whoosh, .25f, .25f, 700}}, .5f, .5f},
    {grumboSound::b201RgSpinSpurtLoop,  {{bubble, 0, .25f, 300}, {bubble, .25f, .25f, 360}}, .4f, .5f},
    {grumboSound::b201RgSpinDizzy,      {{whistle, 0, .8f, 900, -12, .5f}}, .5f},
    {grumboSound::b201RgSpinFall,       {{thud, 0, .35f, 60}, {metal, 0, .3f, 500, -5, .3f}}, .7f},
    {grumboSound::b201RgSpinSpurt1,     {{bubble, 0, .15f, 300, -5}}, .5f},
    {grumboSound::b201RgSpinSpurt2,     {{bubble, 0, .15f, 330, -5}}, .5f},
    {grumboSound::b201RgSpinSpurt3,     {{bubble, 0, .15f, 360, -5}}, .5f},
    {grumboSound::b201RgSpinSpurt4,     {{bubble, 0, .15f, 390, -5}}, .5f},
    {grumboSound::b201RgSpinSpurt5,     {{bubble, 0, .15f, 420, -5}}, .5f},
    {grumboSound::b201RgSpinSpurt6,     {{bubble, 0, .15f, 450, -5}}, .5f},
    {grumboSound::b201RgFudgeFilling,   {{bubble, 0, .8f, 200, 5, .7f}}, .5f},
    {grumboSound::b201RgFudgePull,      {{creak, 0, .5f, 300, -4}}, .6f},
    {grumboSound::b201RgFudgeDismount,  {{thud, 0, .3f, 80}}, .6f},
    {grumboSound::b201RgFudgeVomitLoop, {{bubble, 0, .3f, 180}, {bubble, .3f, .3f, 220}}, .5f, .6f},
    {grumboSound::b201RgFreeze,         {{crackle, 0, .6f, 3000, 0, .6f}, {chime, 0, .5f, 1800}}, .6f},
    {grumboSound::b201IceShatter,       {{crackle, 0, .3f, 4200, 0, .8f}, {chime, 0, .3f, 2400}}, .7f},
    {grumboSound::b201LassoActivation,  {{metal, 0, .3f, 600, -5}, {creak, .1f, .4f, 250}}, .6f},
    {grumboSound::b201BoxLanding,       {{wood, 0, .2f, 180}, {thud, 0, .2f, 110}}, .6f},
    {grumboSound::b201BoxSplash,        {{bubble, 0, .4f, 200, -6}, {rustle, 0, .3f, 900, 0, .4f}}, .6f},
};
// clang-format on

}  // namespace

// Built on the first call and kept for the rest of the program, so the reference stays valid and
// the clips and the model use the very same bones.
const Rig& conveyorBossRig() {
    static const Rig built = bossRig();
    return built;
}

// Gives code elsewhere the idle pose, which is otherwise private here.
void conveyorBossStands(Pose& pose, float time) {
    idle(pose, time);
}

// The name serves as the key as well: if the scene has it, the model was built before and is used
// again.
Name conveyorBossModel(Scene& scene) {
    const Name info = npcTypeName::bossgrum;
    if (scene.has(info)) {
        return info;
    }
    // The parts go in as a list and are not added into one mesh, which keeps the tank separate
    // from the body.
    const Name bind = scene.model(npcModelName::bossGrumboBind,
                                  {{body(), limbs(), fist(), gooTank()}, conveyorBossRig()});
    return NpcModel(bind, npcTypeName::bossgrum)
        .animatedBy(addMoves(scene))
        .boxBound({2.6f, 4.2f, 2.6f})
        .addTo(scene, info);
}

// Call this once for a scene: the effects are added without the check for an earlier copy that the
// model and the table have. The boss that it returns can be set up further by the caller.
Npc& conveyorBoss(Scene& scene, const Name& name, const xVec3& ground, float yaw) {
    addEffectModels(scene);
    // The six spurts climb from 300 to 450 Hz in steps of 30. Looped rows are filled to the end by
    // their notes: the run is two thuds of 0.25 s in a loop of 0.5 s, so the steps stay even
    // across the join.
    addEffects(scene, bossSounds);
    return scene.npc(name, conveyorBossModel(scene)).at(ground).facing(yaw);
}

}  // namespace sample
