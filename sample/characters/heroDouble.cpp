/*
 * Builds a ten-unit boss out of primitive meshes and hands it to the scene ready to fight. Joint
 * constants feed both the rig and the meshes, and the left limbs are made first and mirrored to
 * give the right ones. heroDouble asks heroDoubleModel for the model information, which in turn
 * adds the figure and an animation table whose clips come from the small pose functions. Assets
 * are looked up by name before they are added, so later bosses in a scene reuse them. The bone
 * numbers, the rig's order and the poses all depend on each other and have to change together.
 */
#include "sample/characters/heroDouble.h"

#include <cmath>

#include "authoring/Error.h"
#include "authoring/anim/AnimTable.h"
#include "authoring/anim/Clip.h"
#include "authoring/art/Model.h"
#include "authoring/art/shapes.h"
#include "authoring/objects/Destructible.h"
#include "authoring/objects/Npc.h"
#include "authoring/objects/Platform.h"
#include "bosses/double/zNPCB_QZ1.h"
#include "bosses/double/zNPCGoalBossQZ1.h"
#include "foundation/math/xMath.h"
#include "npc/manager/zNPCTypeNames.h"
#include "render/anim/xAnimStateNames.h"
#include "sample/art/colors.h"
#include "sample/characters/corvelLook.h"
#include "sample/characters/mirror.h"

namespace sample {

using namespace authoring;

namespace {

// The values are indices into the rig, so they must run in the order in which doubleRig adds its
// bones: Root is 0, Chest 2, RightFoot 13. A bone put into one list and not the other would shift
// every binding and pose after it.
enum Bone {
    Root,
    Hips,
    Chest,
    Head,
    LeftArm,
    LeftForearm,
    RightArm,
    RightForearm,
    LeftThigh,
    LeftShin,
    LeftFoot,
    RightThigh,
    RightShin,
    RightFoot,
};

/// The left side's joints; the right side's have x negated.
constexpr xVec3 shoulder = {2.8f, 7.4f, 0.4f};
// Joints are given in the figure's own space, not as offsets from their parents. That lets the
// same constants serve as bone positions in doubleRig and as the ends of the limbs in the meshes.
constexpr xVec3 elbow = {7.3f, 5.9f, 1.4f};
constexpr xVec3 wrist = {9.6f, 4.9f, 1.8f};
constexpr xVec3 hip = {1.2f, 3.9f, 0.0f};
constexpr xVec3 knee = {1.2f, 2.0f, 0.1f};
constexpr xVec3 ankle = {1.2f, 0.4f, 0.1f};

// Parents are named by their Bone value, so each has to be added before its children.
Rig doubleRig() {
    Rig rig;
    rig.add("root", -1, {});
    rig.add("hips", Root, {0, 4.0f, 0});
    rig.add("chest", Hips, {0, 6.0f, 0});
    rig.add("head", Chest, {0, 8.2f, 0.3f});
    rig.add("left arm", Chest, shoulder);
    rig.add("left forearm", LeftArm, elbow);
    rig.add("right arm", Chest, mirrored(shoulder));
    rig.add("right forearm", RightArm, mirrored(elbow));
    rig.add("left thigh", Hips, hip);
    rig.add("left shin", LeftThigh, knee);
    rig.add("left foot", LeftShin, ankle);
    rig.add("right thigh", Hips, mirrored(hip));
    rig.add("right shin", RightThigh, mirrored(knee));
    rig.add("right foot", RightShin, mirrored(ankle));
    return rig;
}

// Built on the first call and then shared, so the figure and all its clips agree on one skeleton.
const Rig& rig() {
    static const Rig built = doubleRig();
    return built;
}

constexpr Color plumage = corvel::plumage * 0.8f;
constexpr Color knuckleGold = rgb(0xFFD34E);
constexpr Color beakYellow = rgb(0xF4B63A);
constexpr Color legOrange = rgb(0xD9803A);
constexpr Color eyeRed = rgb(0xE03A3A);

// The model.

Mesh body() {
    const Mesh torso = ellipsoid({2.6f, 2.3f, 1.8f}, 14).moved({0, 6.4f, 0}).painted(plumage);
    const Mesh belly =
        ellipsoid({1.9f, 1.7f, 1.0f}, 12).moved({0, 5.7f, 0.95f}).painted(corvel::down);
    const Mesh pelvis = ellipsoid({1.9f, 1.1f, 1.4f}, 12).moved({0, 4.3f, 0}).painted(plumage);
    // One ball, at {2.5, 7.4, 0.3}, which trunk mirrors for the other side. With a radius of 1.25
    // it spans x from 1.25 to 3.75, so it covers the seam between the torso, which ends at 2.6,
    // and the arm, which starts at 2.8.
    const Mesh shoulders = sphere(1.25f, 10).moved(shoulder + xVec3{-0.3f, 0, -0.1f});
    const Mesh scarf = torus(1.15f, 0.32f).moved({0, 7.95f, 0.3f}).painted(corvel::scarfRed);
    const Mesh trunk = torso + belly + (shoulders + shoulders.mirroredX()).painted(corvel::sheen);

    const xVec3 headCentre = {0, 9.0f, 0.4f};
    const Mesh skull = ellipsoid({1.35f, 1.25f, 1.3f}, 14).moved(headCentre).painted(plumage);
    const Mesh beak = cone(0.42f, 1.3f, 8).turnedX(90).moved(headCentre + xVec3{0, -0.25f, 1.1f});
    // The red pupil reaches z 1.93 and the white ball 1.81, so the pupil stands about 0.12 out of
    // it and is not swallowed.
    const Mesh eye = sphere(0.36f, 8).painted(colors::ivory).moved({0.55f, 9.25f, 1.45f}) +
                     sphere(0.17f, 6).painted(eyeRed).moved({0.58f, 9.25f, 1.76f});
    const Mesh face = beak.painted(beakYellow) + eye + eye.mirroredX();
    // The trunk blends from Hips at height 4.5 to Chest at 6.5, so that it bends over that stretch
    // instead of breaking at a joint. The scarf goes with the Head and turns when the head does.
    return pelvis.boundTo(Hips) + trunk.boundBetween(Hips, {0, 4.5f, 0}, Chest, {0, 6.5f, 0}) +
           (skull + face + scarf).boundTo(Head);
}

// The thigh's mesh blends into the shin's bone along its length, which keeps the knee closed when
// armsDown folds the leg. The shin and the foot are rigid.
Mesh leftLeg() {
    const Mesh thigh = limb(hip, 0.95f, knee, 0.7f).painted(plumage);
    const Mesh shin = limb(knee, 0.55f, ankle, 0.42f).painted(legOrange);
    const Mesh foot = beveledBox({1.2f, 0.5f, 1.9f}, 0.15f).moved({1.19f, 0, 0.6f});
    return thigh.boundBetween(LeftThigh, hip, LeftShin, knee) + shin.boundTo(LeftShin) +
           foot.painted(legOrange).boundTo(LeftFoot);
}

Mesh legs() {
    const Mesh left = leftLeg();
    // These pairs say which right bone takes over from each left one. They cover the three bones
    // that leftLeg binds to; a further bone used there needs its pair here.
    constexpr std::pair<u8, u8> sides[] = {
        {LeftThigh, RightThigh}, {LeftShin, RightShin}, {LeftFoot, RightFoot}};
    return left + mirroredOnto(left, sides);
}

/// The left arm, unskinned: a brawny upper arm and forearm, a fist, and the gold knuckle plate
/// where the tags are.
Mesh leftArmShape() {
    const Mesh upper = limb(shoulder, 1.05f, elbow, 0.9f, 10).painted(corvel::sheen);
    const Mesh forearm = limb(elbow, 0.95f, wrist, 0.75f, 10).painted(plumage);
    const xVec3 fistCentre = {10.0f, 4.7f, 1.95f};
    const Mesh fist = ellipsoid({0.8f, 0.8f, 0.85f}, 10).moved(fistCentre);
    // The target's sphere lies around the knuckle, clear of the fist, so that a throw reaches it.
    const xVec3 tagCentre = (BossArmTags[0] + BossArmTags[1] + BossArmTags[2] + BossArmTags[3]) / 4;
    // The knuckle ends at the mean of the four tags, so it follows them if they are moved. The
    // last point in onArmLine is written out by hand and would have to be moved too.
    const Mesh knuckle = limb(fistCentre, 0.22f, tagCentre, 0.3f, 6);
    return upper + forearm + fist.painted(corvel::down) + knuckle.painted(knuckleGold);
}

// `side` is 1 for the left arm and -1 for the right, and must agree with a shape that is already
// mirrored: only the blend's two ends are flipped here.
Mesh skinnedArm(const Mesh& shape, Bone upper, Bone lower, float side) {
    // The blend covers 0.9 on each side of the elbow, along the upper arm's direction. For the
    // left arm it runs from about {6.47, 6.18, 1.21} to {8.14, 5.62, 1.59}; what lies before that
    // follows the upper bone, and what lies beyond it the lower.
    const xVec3 along = (elbow - shoulder).normal() * 0.9f;
    const xVec3 from = elbow - along;
    const xVec3 to = elbow + along;
    return shape.boundBetween(upper, {side * from.x, from.y, from.z}, lower,
                              {side * to.x, to.y, to.z});
}

/// The nearest point to `place` on the arm's middle line, from the shoulder to the knuckles.
xVec3 onArmLine(const xVec3& place) {
    const xVec3 joints[] = {shoulder, elbow, wrist, {11.6f, 4.3f, 2.3f}};
    xVec3 best = joints[0];
    // Four joints make three segments. `place` is projected onto each, and the share is clamped so
    // that the point can't leave the segment. Neighbouring joints must differ, or the division by
    // the squared length would be by zero.
    for (int index = 0; index + 1 < 4; ++index) {
        const xVec3 span = joints[index + 1] - joints[index];
        const float share =
            std::clamp((place - joints[index]).dot(span) / span.length2(), 0.f, 1.f);
        const xVec3 point = joints[index] + span * share;
        if ((point - place).length2() < (best - place).length2()) {
            best = point;
        }
    }
    return best;
}

/// Flat as an empty sack, sagging, and a little wider: each vertex stays the same vertex.
Mesh deflated(const Mesh& arm) {
    // Starting from a copy keeps the triangles, the bone weights and the vertex order; only
    // positions are rewritten below.
    Mesh flat = arm;
    for (Vertex& vertex : flat.vertices) {
        // The right arm is folded onto the left by dropping the sign of x, so one middle line
        // serves both, and copysign puts the sign back at the end. This relies on an arm staying
        // on its own side of x = 0.
        const xVec3 left = {std::fabs(vertex.position.x), vertex.position.y, vertex.position.z};
        const xVec3 middle = onArmLine(left);
        const xVec3 out = left - middle;
        // Height shrinks to 0.18 and then sinks by 0.35. A vertex 1 above the middle line ends
        // 0.17 below it, and one 1 below ends 0.53 below, so a thickness of 2 becomes 0.36.
        const xVec3 squashed = middle + xVec3{out.x * 0.9f, out.y * 0.18f - 0.35f, out.z * 1.25f};
        vertex.position = {std::copysign(squashed.x, vertex.position.x), squashed.y, squashed.z};
    }
    return flat;
}

}  // namespace

Model heroDoubleFigure() {
    const Mesh leftShape = leftArmShape();
    const Mesh left = skinnedArm(leftShape, LeftArm, LeftForearm, 1.0f);
    const Mesh right = skinnedArm(leftShape.mirroredX(), RightArm, RightForearm, -1.0f);
    const std::size_t room = zNPCGoalBossQZ1Deflate::vertexRoom;
    // Checking the left arm is enough: the right one is its mirror image, and the deflated ones
    // are copies with the same number of vertices.
    if (left.vertices.size() > room) {
        throw Error("the hero double's arm has more vertices than its deflation takes");
    }
    return {{body(), legs(), left, right, deflated(left), deflated(right)}, rig()};
}

namespace {

// Its moves.

float smooth(float share) {
    // Clamping first lets callers pass shares outside 0 to 1: reel passes negative ones while it
    // waits, and taunt passes up to 6. The curve is flat at both ends: 0.25 gives about 0.16, and
    // 0.5 gives 0.5.
    const float clamped = std::clamp(share, 0.0f, 1.0f);
    return clamped * clamped * (3.0f - 2.0f * clamped);
}

/// From standing at 0 to crouched at 1, with both forearms flat on the floor and the fists ahead of
/// its sides.
void armsDown(Pose& pose, float share) {
    // The drop fits the knee bend at full crouch. Thigh and shin are 1.9 and 1.6 long, and at 57
    // degrees each loses about 0.455 of its height: 3.5 * 0.455 is about 1.6, so the feet end on
    // the floor. Change one of the two and the other has to follow.
    constexpr float drop = 1.6f;
    constexpr float kneeBend = 57.0f;
    constexpr float armDrop = 43.0f;
    constexpr float elbowBend = 53.0f;
    constexpr float armForward = 15.0f;
    pose.move(Hips, {0, -drop * share, 0});
    for (const auto& [thigh, shin, foot] :
         {std::tuple{LeftThigh, LeftShin, LeftFoot}, {RightThigh, RightShin, RightFoot}}) {
        // The turns add up down the leg: -57 at the thigh, 114 at the shin and -57 at the foot
        // come to 0, which keeps the sole level at every share.
        pose.turnX(thigh, -kneeBend * share).turnX(shin, 2 * kneeBend * share);
        pose.turnX(foot, -kneeBend * share);
    }
    // Mirroring in x reverses turns about y and z, so the right arm takes the opposite signs.
    // Turns about x, as in the legs, are the same on both sides.
    pose.turnZ(LeftArm, -armDrop * share).turnY(LeftArm, -armForward * share);
    pose.turnZ(RightArm, armDrop * share).turnY(RightArm, armForward * share);
    pose.turnZ(LeftForearm, elbowBend * share).turnZ(RightForearm, -elbowBend * share);
}

/// Both arms raised to strike.
void armsUp(Pose& pose, float share) {
    pose.turnZ(LeftArm, 32 * share).turnZ(RightArm, -32 * share);
    pose.turnX(Chest, -6 * share);
}

void breathe(Pose& pose, float time, float period) {
    // The wave is 0 at both ends of a whole period. The idles last 2 seconds with a period of 2,
    // so they loop without a jump.
    const float wave = std::sin(2 * pi * time / period);
    pose.move(Chest, {0, 0.06f * wave, 0});
    pose.turnZ(LeftArm, 2 * wave).turnZ(RightArm, -2 * wave);
}

void idle(Pose& pose, float time) {
    breathe(pose, time, 2.0f);
}

void lookAbout(Pose& pose, float time) {
    breathe(pose, time, 2.0f);
    pose.turnY(Head, 25 * std::sin(pi * time));
}

/// Beats its chest twice a second, with its head thrown back.
void taunt(Pose& pose, float time) {
    // `beat` swings between 0 and 1 twice a second, which takes the forearms from 80 to 110
    // degrees inward. The head is fully back after a third of a second and stays there.
    const float beat = 0.5f + 0.5f * std::sin(4 * pi * time);
    pose.turnX(Head, -12 * smooth(time * 3)).turnY(LeftArm, -35).turnY(RightArm, 35);
    pose.turnY(LeftForearm, -80 - 30 * beat).turnY(RightForearm, 80 + 30 * beat);
}

void smashStart(Pose& pose, float time) {
    // Both times must lie within the clip's 1.1 seconds. From 0.74 on, the fall is held at 1, so
    // the clip ends in the full crouch with which smashLoop begins.
    constexpr float raised = 0.45f;
    constexpr float landed = 0.74f;
    if (time < raised) {
        armsUp(pose, smooth(time / raised));
        return;
    }
    // The raised pose fades evenly while the crouch grows with the square, so the blow gathers
    // speed. Halfway, at 0.595 seconds, the arms are still half raised and the crouch is only a
    // quarter in.
    const float fall = std::clamp((time - raised) / (landed - raised), 0.0f, 1.0f);
    armsUp(pose, 1 - fall);
    armsDown(pose, fall * fall);
}

void smashLoop(Pose& pose, float time) {
    armsDown(pose, 1);
    pose.turnX(Chest, 1.5f * std::sin(2 * pi * time));
}

void smashEnd(Pose& pose, float time) {
    // Standing again after 0.7 seconds, which leaves the last 0.1 of the clip at rest.
    armsDown(pose, 1 - smooth(time / 0.7f));
}

/// The hit arm shudders, and both come back up.
void reel(Pose& pose, float time, Bone hitArm, float side) {
    // Must equal the length that addMoves gives the two hit clips, or the shudder would not have
    // faded to nothing at their end.
    constexpr float duration = 1.2f;
    // The arms stay down for 0.3 seconds, are half up at 0.7 and fully up at 1.1, since smooth
    // clamps the share at both ends.
    const float rising = 1 - smooth((time - 0.3f) / (duration - 0.4f));
    armsDown(pose, rising);
    const float fading = 1 - time / duration;
    pose.turnZ(hitArm, side * 9 * std::sin(38 * time) * fading);
    pose.turnX(Head, 10 * fading).turnZ(Chest, side * 6 * fading);
}

/// A hop on both feet; it lands as the clip ends.
void stomp(Pose& pose, float time) {
    // Half a sine wave over the clip's 0.6 seconds: the hips are 0.7 up at 0.3 seconds and back in
    // place at the end.
    const float height = std::sin(pi * time / 0.6f);
    pose.move(Hips, {0, 0.7f * height, 0});
    pose.turnZ(LeftArm, 12 * height).turnZ(RightArm, -12 * height);
}

void rumble(Pose& pose, float time) {
    pose.turnZ(Chest, 3 * std::sin(40 * time)).move(Hips, {0, -0.3f, 0});
}

// `motion` gets the time in seconds, not as a share. Several motions have their clip's length
// written into them, so a change to `seconds` needs a look at the motion as well.
struct Clip {
    const char* state;
    float seconds;
    Motion motion;
};

Name addMoves(Scene& scene, const Name& name) {
    const Clip clips[] = {
        {animState::idle01, 2.0f, idle},
        {animState::idle02, 2.0f, lookAbout},
        {animState::taunt01, 2.0f, taunt},
        {animState::smashStart, 1.1f, smashStart},
        {animState::smashLoop, 1.0f, smashLoop},
        {animState::smashEnd, 0.8f, smashEnd},
        {animState::attackStomp, 0.6f, stomp},
        {animState::attackRumble, 1.0f, rumble},
        {animState::smashHitLeft, 1.2f,
         [](Pose& pose, float time) { reel(pose, time, LeftArm, 1); }},
        {animState::smashHitRight, 1.2f,
         [](Pose& pose, float time) { reel(pose, time, RightArm, -1); }},
    };
    AnimTable table(AnimTableBuilder::BossQZ1);
    for (const Clip& clip : clips) {
        // Clip names are built from a fixed prefix, not from the table's name, so this may run
        // only once in a scene. heroDoubleModel sees to that by looking for the table first.
        const std::string name = std::string("HERO DOUBLE ") + clip.state;
        table.play(clip.state, addClip(scene, name, rig(), clip.seconds, clip.motion));
    }
    return table.addTo(scene, name);
}

/// What the helpers look like to the level; the boss takes over their models.
Name helperModel(Scene& scene) {
    const Name name = "hero double helper";
    return scene.has(name) ? name : scene.model(name, sphere(0.5f, 6).painted(knuckleGold));
}

}  // namespace

Name heroDoubleModel(Scene& scene) {
    return heroDoubleModel(scene, "HERO DOUBLE MODEL", heroDoubleFigure());
}

Name heroDoubleModel(Scene& scene, const Name& name, const Model& figure) {
    // An existing name wins and `figure` is then ignored, so a different figure needs a name of
    // its own.
    if (scene.has(name)) {
        return name;
    }
    const Name standard = "HERO DOUBLE MODEL";
    // The standard model's body goes under the name in npcModelName; others get their own name
    // with BODY after it, so that several can stand in one scene.
    const Name body = scene.model(
        name.id == standard.id ? std::string(npcModelName::bossQzMuscleBind) : name.text + " BODY",
        figure);
    // One table serves every figure. Its clips are made on rig(), so another figure must have the
    // same bones in the same order.
    const Name moves = "HERO DOUBLE TABLE";
    return NpcModel(body, npcTypeName::bossQz1)
        .animatedBy(scene.has(moves) ? moves : addMoves(scene, moves))
        .sphereBound(2.5f)
        .addTo(scene, name);
}

Npc& heroDouble(Scene& scene, const Name& name, const xVec3& ground, float yaw, const Name& model) {
    Npc& boss = scene.npc(name, model ? model : heroDoubleModel(scene)).at(ground).facing(yaw);
    const Name helper = helperModel(scene);
    // The helpers' names are fixed, so a scene has room for one such boss.
    scene.platform(qz1BodyCollisionName, helper).at(ground);
    for (const char* arm : qz1ArmCollisionNames) {
        scene.platform(arm, helper).at(ground).collidesExactly();
    }
    for (const char* target : qz1ArmTargetNames) {
        // The targets start 100 above the ground, far over the figure's head, and only throwables
        // are set to break them.
        scene.destructible(target, helper)
            .at(ground + xVec3{0, 100, 0})
            .brokenBy(DestructHit::Throwable);
    }
    return boss;
}

}  // namespace sample
