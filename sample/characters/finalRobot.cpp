#include "sample/characters/finalRobot.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "authoring/anim/AnimTable.h"
#include "authoring/anim/Clip.h"
#include "authoring/art/shapes.h"
#include "authoring/objects/Destructible.h"
#include "authoring/objects/Platform.h"
#include "authoring/objects/Prop.h"
#include "bosses/finalRobot/qz2Rounds.h"
#include "bosses/finalRobot/qz2Sounds.h"
#include "bosses/finalRobot/qz2Tweak.h"
#include "bosses/finalRobot/zNPCB_QZ2.h"
#include "foundation/math/xMath.h"
#include "npc/manager/zNPCTypeNames.h"
#include "render/anim/xAnimStateNames.h"
#include "render/anim/zAnimTableAsset.h"
#include "sample/art/colors.h"
#include "sample/art/textures.h"
#include "sample/audio/Effect.h"
#include "sample/audio/timbres.h"
#include "sample/characters/clipMoves.h"
#include "sample/characters/corvelLook.h"
#include "sample/characters/mirror.h"

namespace sample {
namespace {

using namespace authoring;
using namespace timbres;

/// The bones, in the order of the rig. The game knows a bone by its matrix, its number here plus
/// one: the body is matrix 2, the head 4, the chest 6 and the hands 16 and 21. The hands hang from
/// the root, so that a move places each where it must strike; the forearms stretch to them.
enum RobotBone : int {
    Root,
    Body,
    Spine,
    Head,
    Crest,
    Chest,
    CollarLeft,
    ShoulderLeft,
    ElbowLeft,
    CollarRight,
    ShoulderRight,
    ElbowRight,
    ThighLeft,
    ShinLeft,
    FootLeft,
    HandLeft,
    ThighRight,
    ShinRight,
    FootRight,
    Plinth,
    HandRight,
    BoneCount,
};
static_assert(HandLeft + 1 == 16 && HandRight + 1 == 21 && Head + 1 == 4 && Chest + 1 == 6,
              "the game reads the hands at matrices 16 and 21, the head at 4, the chest at 6");

constexpr xVec3 headJoint = {0, 17.5f, 0};
constexpr xVec3 shoulderJoint = {4.8f, 15.5f, 0};
constexpr xVec3 elbowJoint = {7.2f, 11.6f, 0};
constexpr xVec3 wristPoint = {8.9f, 8.3f, 0.1f};
constexpr xVec3 hipJoint = {2.0f, 7.0f, 0};
constexpr xVec3 kneeJoint = {2.2f, 3.5f, 0};
constexpr xVec3 ankleJoint = {2.2f, 0.7f, 0.2f};

/// Hand 0's slab on its model: one face, the opposite face, and the middle, where its bone is.
constexpr xVec3 handLower = {7.733f, 6.602f, -1.906f};
constexpr xVec3 handUpper = {12.781f, 8.075f, 2.259f};
constexpr xVec3 handMiddle = (handLower + handUpper) * 0.5f;
constexpr float handHalfHeight = (handUpper.y - handLower.y) * 0.5f;

Rig robotRig() {
    Rig rig;
    rig.add("root", -1, {});
    rig.add("body", Root, {0, 7.5f, 0});
    rig.add("spine", Body, {0, 11.0f, 0});
    rig.add("head", Spine, headJoint);
    rig.add("crest", Head, {0, 20.5f, 0});
    rig.add("chest", Spine, {0, 13.0f, 0});
    rig.add("collar left", Chest, {2.5f, 15.5f, 0});
    rig.add("shoulder left", CollarLeft, shoulderJoint);
    rig.add("elbow left", ShoulderLeft, elbowJoint);
    rig.add("collar right", Chest, {-2.5f, 15.5f, 0});
    rig.add("shoulder right", CollarRight, mirrored(shoulderJoint));
    rig.add("elbow right", ShoulderRight, mirrored(elbowJoint));
    rig.add("thigh left", Root, hipJoint);
    rig.add("shin left", ThighLeft, kneeJoint);
    rig.add("foot left", ShinLeft, ankleJoint);
    rig.add("hand left", Root, handMiddle);
    rig.add("thigh right", Root, mirrored(hipJoint));
    rig.add("shin right", ThighRight, mirrored(kneeJoint));
    rig.add("foot right", ShinRight, mirrored(ankleJoint));
    rig.add("plinth", Root, {});
    rig.add("hand right", Root, mirrored(handMiddle));
    return rig;
}

constexpr Color tin = rgb(0x8FA3B8);
constexpr Color brightTin = rgb(0xC4D2E0);
constexpr Color darkTin = rgb(0x4E5A6C);
constexpr Color rivet = rgb(0xD8C070);
constexpr Color visor = rgb(0xFF5A3C);
constexpr Color socket = rgb(0x2A2E3A);

// The model.

/// A head built facing +Z and laid on its back: every move stands it up again by turning the head
/// bone a quarter turn, so that the bone's up axis looks out of the face, where the slugs leave.
Mesh head() {
    const xVec3 centre = headJoint + xVec3{0, 1.8f, 0.2f};
    Mesh skull = beveledBox({4.2f, 3.4f, 3.8f}, 0.4f).moved(centre).painted(brightTin);
    skull += cylinder(1.2f, 1.2f, 10).moved(headJoint + xVec3{0, -0.6f, 0}).painted(darkTin);
    skull += box({3.4f, 0.8f, 0.3f}).moved(centre + xVec3{0, 0.4f, 1.95f}).painted(visor);
    skull += cone(0.7f, 1.8f, 8).turnedX(90).moved(centre + xVec3{0, -0.6f, 2.1f}).painted(rivet);
    Mesh crest = box({0.4f, 1.6f, 2.6f}).moved({0, 21.2f, 0}).painted(corvel::scarfRed);
    const Mesh laid = (skull.boundTo(Head) + crest.boundTo(Crest)).moved(-headJoint).turnedX(-90);
    return laid.moved(headJoint);
}

Mesh torso() {
    Mesh trunk = beveledBox({8.0f, 11.0f, 4.0f}, 0.5f).moved({0, 11.5f, 0}).painted(tin);
    trunk += box({3.2f, 2.6f, 2.2f}).moved({0, 11.4f, 3.05f}).painted(darkTin);
    trunk += box({6.0f, 1.2f, 4.4f}).moved({0, 8.0f, 0}).painted(darkTin);
    for (const float x : {-3.2f, 3.2f}) {
        for (const float y : {7.2f, 15.6f}) {
            trunk += sphere(0.3f, 6).moved({x, y, 2.05f}).painted(rivet);
        }
    }
    const Mesh pelvis = beveledBox({6.0f, 2.0f, 3.6f}, 0.3f).moved({0, 6.6f, 0}).painted(darkTin);
    return pelvis.boundTo(Body) + trunk.boundBetween(Body, {0, 8, 0}, Chest, {0, 13, 0});
}

Mesh leftArm() {
    const Mesh shoulder = sphere(1.5f, 10).moved(shoulderJoint).painted(darkTin);
    const Mesh upper = limb(shoulderJoint, 1.0f, elbowJoint, 0.85f, 8).painted(tin);
    const Mesh piston = limb(elbowJoint, 0.7f, wristPoint, 0.6f, 8).painted(darkTin);
    return shoulder.boundTo(ShoulderLeft) + upper.boundTo(ShoulderLeft) +
           piston.boundBetween(ElbowLeft, elbowJoint, HandLeft, wristPoint);
}

Mesh leftLeg() {
    const Mesh thigh = limb(hipJoint, 1.3f, kneeJoint, 1.1f, 8).painted(darkTin);
    const Mesh shin = limb(kneeJoint, 1.1f, ankleJoint, 0.9f, 8).painted(tin);
    const Mesh foot = beveledBox({2.2f, 1.0f, 3.4f}, 0.2f).moved({2.2f, 0, 0.8f}).painted(darkTin);
    return thigh.boundTo(ThighLeft) + shin.boundTo(ShinLeft) + foot.boundTo(FootLeft);
}

/// The right side: the left mirrored, on the right side's bones.
Mesh rightOf(const Mesh& left) {
    constexpr std::pair<u8, u8> sides[] = {{CollarLeft, CollarRight}, {ShoulderLeft, ShoulderRight},
                                           {ElbowLeft, ElbowRight},   {ThighLeft, ThighRight},
                                           {ShinLeft, ShinRight},     {FootLeft, FootRight},
                                           {HandLeft, HandRight}};
    return mirroredOnto(left, sides);
}

Mesh body() {
    const Mesh arm = leftArm();
    const Mesh leg = leftLeg();
    return head() + torso() + arm + rightOf(arm) + leg + rightOf(leg);
}

/// A flat piece through `corners` whose every vertex faces `outward`, so that a node pinned to
/// one of them by its normal stands out of the surface.
Mesh plate(std::vector<xVec3> corners, const xVec3& outward) {
    const xVec3 normal = (corners[1] - corners[0]).cross(corners[2] - corners[0]);
    if (normal.dot(outward) < 0.0f) {
        std::reverse(corners.begin(), corners.end());
    }
    Mesh piece = polygon(corners);
    for (Vertex& vertex : piece.vertices) {
        vertex.normal = outward.normal();
    }
    return piece.painted(socket);
}

/// Hand 0: a slab with a corner at each of the game's eight tags, and under it the socket of its
/// node, whose two points are vertices of a plate that faces down, out of the palm.
Mesh leftHand() {
    Mesh slab = boxBetween(handLower, handUpper).painted(tin);
    for (int knuckle = 0; knuckle < 4; ++knuckle) {
        const float z = -1.4f + 1.1f * knuckle;
        slab += cylinder(0.4f, 0.5f, 6).turnedZ(90).moved({12.9f, 7.34f, z}).painted(rivet);
    }
    const xVec3 near = {9.769f, 6.602f, 0.119f};
    const xVec3 far = {9.769f, 6.602f, 1.281f};
    slab += plate({near, far, far + xVec3{0.9f, 0, 0}, near + xVec3{0.9f, 0, 0}}, {0, -1, 0});
    return slab.boundTo(HandLeft);
}

/// The seven body nodes' points, by the game's rows, and the way each faces.
struct NodeSocket {
    std::vector<xVec3> points;
    xVec3 outward;
};

const std::vector<NodeSocket>& bodySockets() {
    static const std::vector<NodeSocket> sockets = {
        {{{3.167f, 7.652f, 2.051f}, {2.423f, 7.988f, 2.058f}, {3.555f, 8.631f, 2.058f}}, {0, 0, 1}},
        {{{3.993f, 14.411f, 2.019f}, {2.816f, 14.778f, 2.019f}, {3.899f, 14.949f, 2.019f}},
         {0, 0, 1}},
        {{{4.377f, 10.433f, -0.135f}, {4.542f, 11.823f, -0.267f}}, {1, 0, 0}},
        {{{-3.102f, 7.363f, 2.051f}, {-3.304f, 8.160f, 2.055f}, {-2.493f, 7.565f, 2.051f}},
         {0, 0, 1}},
        {{{-4.010f, 13.799f, 2.091f}, {-4.009f, 15.017f, 2.110f}, {-3.392f, 14.420f, 2.110f}},
         {0, 0, 1}},
        {{{-4.486f, 10.148f, -0.174f}, {-4.486f, 11.007f, -0.109f}}, {-1, 0, 0}},
        {{{-0.002f, 11.142f, 4.366f}, {-0.002f, 11.616f, 4.203f}}, {0, 0, 1}},
    };
    return sockets;
}

/// The carrier of the body's nodes: a plate at each, three points for those pinned by three,
/// and for those pinned by a point and its normal a plate through both points.
Mesh nodeCarrier() {
    Mesh carrier;
    for (const NodeSocket& socket : bodySockets()) {
        std::vector<xVec3> corners = socket.points;
        if (corners.size() == 2) {
            const xVec3 along = corners[1] - corners[0];
            const xVec3 across = along.cross(socket.outward).normal() * 0.5f;
            corners = {corners[0], corners[1], corners[1] + across, corners[0] + across};
        }
        carrier += plate(corners, socket.outward);
    }
    return carrier.boundTo(Chest);
}

// Moves. Each is a function of time for the rig above.

float smooth(float share) {
    const float clamped = std::clamp(share, 0.0f, 1.0f);
    return clamped * clamped * (3.0f - 2.0f * clamped);
}

float mix(float from, float to, float share) {
    return from + (to - from) * share;
}

/// Where a hand is: `azimuth` degrees from its own side round to the front, its middle `reach`
/// from the axis and `height` up, rolled `roll` degrees about its length (180 turns the palm up).
struct HandPlace {
    float azimuth;
    float reach;
    float height;
    float roll = 0.0f;
};

HandPlace blend(const HandPlace& from, const HandPlace& to, float share) {
    return {mix(from.azimuth, to.azimuth, share), mix(from.reach, to.reach, share),
            mix(from.height, to.height, share), mix(from.roll, to.roll, share)};
}

constexpr HandPlace handAtIdle = {12.0f, 9.6f, 10.6f};
/// Resting on the inner part of the platform in front, palm up, so that the node on its underside
/// is on top; one who keeps to the platform's outer end is left alone. The slab runs 2.5 out from
/// its middle, and stops half a unit short of one who stands there, as it comes down too.
constexpr HandPlace handOnRing = {90.0f, 8.9f, flipperTop + handHalfHeight + 0.05f, 180.0f};
constexpr HandPlace handRaised = {-35.0f, 10.25f, 13.5f};
constexpr HandPlace chopHigh = {90.0f, 10.25f, 16.0f};
/// Down into the platform in front, so that its box overlaps the platform's.
constexpr HandPlace chopDown = {90.0f, 10.25f, flipperTop - 0.2f};

/// Places hand `side` (0 on +X, 1 on -X) and swings its arm after it.
void placeHand(Pose& pose, int side, const HandPlace& place) {
    const float sign = side == 0 ? 1.0f : -1.0f;
    const float angle = place.azimuth * twoPi / 360.0f;
    const xVec3 rest = side == 0 ? handMiddle : mirrored(handMiddle);
    const xVec3 to = {sign * place.reach * std::cos(angle), place.height,
                      place.reach * std::sin(angle)};
    const RobotBone hand = side == 0 ? HandLeft : HandRight;
    const RobotBone shoulder = side == 0 ? ShoulderLeft : ShoulderRight;
    pose.move(hand, to - rest).turnX(hand, place.roll).turnY(hand, -sign * place.azimuth);
    pose.turnZ(shoulder, sign * (place.height - rest.y) * 3.5f)
        .turnY(shoulder, -sign * place.azimuth * 0.8f);
}

void placeHands(Pose& pose, const HandPlace& left, const HandPlace& right) {
    placeHand(pose, 0, left);
    placeHand(pose, 1, right);
}

/// Every pose stands the head up first (see `head`).
void standHead(Pose& pose) {
    pose.turnX(Head, 90.0f);
}

void breathe(Pose& pose, float time, float period) {
    const float phase = twoPi * time / period;
    standHead(pose);
    pose.turnX(Spine, 1.5f * std::sin(phase)).turnY(Head, 0.0f);
    pose.turnZ(Head, 4.0f * std::sin(phase * 0.5f));
}

HandPlace bobbing(const HandPlace& place, float time, float period, float phase = 0.0f) {
    HandPlace moved = place;
    moved.height += 0.3f * std::sin(twoPi * time / period + phase);
    return moved;
}

void idle(Pose& pose, float time) {
    breathe(pose, time, 2.0f);
    placeHands(pose, bobbing(handAtIdle, time, 2.0f), bobbing(handAtIdle, time, 2.0f, 1.5f));
}

/// The hand of `side` does `move` while the other idles.
template <class Move>
void oneHand(Pose& pose, float time, int side, Move move) {
    breathe(pose, time, 2.0f);
    const HandPlace active = move(time);
    const HandPlace other = bobbing(handAtIdle, time, 2.0f);
    placeHands(pose, side == 0 ? active : other, side == 0 ? other : active);
    pose.turnY(Spine, (side == 0 ? 1.0f : -1.0f) * 8.0f * smooth(active.azimuth / 90.0f));
}

HandPlace swipeBegin(float time) {
    if (time < 0.25f) {
        return blend(handAtIdle, handRaised, smooth(time / 0.25f));
    }
    // The sweep round to the front: over a hundred units a second, faster than hurts.
    return blend(handRaised, handOnRing, std::clamp((time - 0.25f) / 0.2f, 0.0f, 1.0f));
}

HandPlace swipeLoop(float time) {
    HandPlace place = handOnRing;
    place.azimuth += 0.6f * std::sin(twoPi * time * 3.0f);
    return place;
}

HandPlace swipeEnd(float time) {
    return blend(handOnRing, handAtIdle, smooth(time / 0.5f));
}

HandPlace chopBegin(float time) {
    return blend(handAtIdle, chopHigh, smooth(time / 0.6f));
}

HandPlace chopLoop(float time) {
    // Down in a twelfth of a second, over a hundred units a second, and held there: the arm's
    // swing slows the hand's last stretch, which must still be fast enough to hurt, since only
    // a hurting hand strikes the platform.
    return blend(chopHigh, chopDown, std::clamp(time / 0.08f, 0.0f, 1.0f));
}

HandPlace chopEnd(float time) {
    return blend(chopDown, handAtIdle, smooth(time / 0.5f));
}

constexpr HandPlace karateGuard = {62.0f, 7.5f, 12.5f, 90.0f};

void karate(Pose& pose, float time, float share) {
    breathe(pose, time, 1.0f);
    pose.turnX(Head, -12.0f * share).turnX(Spine, 6.0f * share);
    const HandPlace guard = bobbing(karateGuard, time, 0.5f);
    placeHands(pose, blend(handAtIdle, guard, share), blend(handAtIdle, guard, share));
}

void dizzy(Pose& pose, float time) {
    const float phase = twoPi * time / 2.0f;
    standHead(pose);
    pose.turnZ(Head, 14.0f * std::sin(phase)).turnX(Head, 10.0f * std::cos(phase));
    pose.turnZ(Spine, 5.0f * std::sin(phase)).turnX(Spine, -4.0f);
    constexpr HandPlace slack = {25.0f, 9.0f, 8.8f};
    placeHands(pose, bobbing(slack, time, 2.0f), bobbing(slack, time, 2.0f, 3.0f));
}

void hit(Pose& pose, float time, float length, float strength) {
    const float jolt = std::sin(pi * std::clamp(time / length, 0.0f, 1.0f));
    standHead(pose);
    pose.turnX(Spine, -14.0f * strength * jolt).turnX(Head, -20.0f * strength * jolt);
    const HandPlace flung = {-20.0f, 10.0f, 14.0f};
    placeHands(pose, blend(handAtIdle, flung, jolt), blend(handAtIdle, flung, jolt));
}

/// The hand of `side` slaps the robot's own face, and it reels.
void smack(Pose& pose, float time, int side) {
    const float slap = std::sin(pi * std::clamp(time / 0.8f, 0.0f, 1.0f));
    standHead(pose);
    pose.turnZ(Head, (side == 0 ? -1.0f : 1.0f) * 25.0f * slap);
    const HandPlace face = {88.0f, 4.0f, 18.0f, 90.0f};
    const HandPlace striking = blend(handOnRing, face, slap);
    placeHands(pose, side == 0 ? striking : handAtIdle, side == 0 ? handAtIdle : striking);
}

void taunt(Pose& pose, float time) {
    const float up = std::sin(pi * std::clamp(time / 1.5f, 0.0f, 1.0f));
    breathe(pose, time, 0.5f);
    pose.turnX(Head, -15.0f * up);
    const HandPlace high = {0.0f, 8.0f, 17.0f};
    placeHands(pose, bobbing(blend(handAtIdle, high, up), time, 0.25f),
               bobbing(blend(handAtIdle, high, up), time, 0.25f, 3.0f));
}

// clang-format off
constexpr ClipMove robotMoves[] = {
    {animState::idle01, 2.0f, [](Pose& pose, float time, float) { idle(pose, time); }},
    {animState::idle02, 2.0f, [](Pose& pose, float time, float) { idle(pose, time); pose.turnY(Head, 20.0f * std::sin(pi * time)); }},
    {animState::taunt01, 1.5f, [](Pose& pose, float time, float) { taunt(pose, time); }},
    {animState::smackLeft01, 0.8f, [](Pose& pose, float time, float) { smack(pose, time, 0); }},
    {animState::smackRight01, 0.8f, [](Pose& pose, float time, float) { smack(pose, time, 1); }},
    {animState::chopLeftBegin, 0.6f, [](Pose& pose, float time, float) { oneHand(pose, time, 0, chopBegin); }},
    {animState::chopLeftLoop, 0.6f, [](Pose& pose, float time, float) { oneHand(pose, time, 0, chopLoop); }},
    {animState::chopLeftEnd, 0.5f, [](Pose& pose, float time, float) { oneHand(pose, time, 0, chopEnd); }},
    {animState::chopRightBegin, 0.6f, [](Pose& pose, float time, float) { oneHand(pose, time, 1, chopBegin); }},
    {animState::chopRightLoop, 0.6f, [](Pose& pose, float time, float) { oneHand(pose, time, 1, chopLoop); }},
    {animState::chopRightEnd, 0.5f, [](Pose& pose, float time, float) { oneHand(pose, time, 1, chopEnd); }},
    {animState::swipeLeftBegin, 0.5f, [](Pose& pose, float time, float) { oneHand(pose, time, 0, swipeBegin); }},
    {animState::swipeLeftLoop, 1.0f, [](Pose& pose, float time, float) { oneHand(pose, time, 0, swipeLoop); }},
    {animState::swipeLeftEnd, 0.5f, [](Pose& pose, float time, float) { oneHand(pose, time, 0, swipeEnd); }},
    {animState::swipeRightBegin, 0.5f, [](Pose& pose, float time, float) { oneHand(pose, time, 1, swipeBegin); }},
    {animState::swipeRightLoop, 1.0f, [](Pose& pose, float time, float) { oneHand(pose, time, 1, swipeLoop); }},
    {animState::swipeRightEnd, 0.5f, [](Pose& pose, float time, float) { oneHand(pose, time, 1, swipeEnd); }},
    {animState::dizzy01, 2.0f, [](Pose& pose, float time, float) { dizzy(pose, time); }},
    {animState::hit01, 1.0f, [](Pose& pose, float time, float) { hit(pose, time, 1.0f, 1.0f); }},
    {animState::hit02, 1.0f, [](Pose& pose, float time, float) { hit(pose, time, 1.0f, 1.6f); }},
    {animState::returnIdle01, 0.6f, [](Pose& pose, float time, float) { idle(pose, time); }},
    {animState::karateStart, 0.6f, [](Pose& pose, float time, float) { karate(pose, time, smooth(time / 0.6f)); }},
    {animState::karateLoop, 1.0f, [](Pose& pose, float time, float) { karate(pose, time, 1.0f); }},
    {animState::karateEnd, 0.5f, [](Pose& pose, float time, float) { karate(pose, time, 1.0f - smooth(time / 0.5f)); }},
};
// clang-format on

Name addRobotMoves(Scene& scene) {
    const Rig& rig = finalRobotRig();
    AnimTable table(AnimTableBuilder::BossQZ2);
    playMoves(table, scene, "FINAL ROBOT", rig, robotMoves);
    return table.addTo(scene, "FINAL ROBOT TABLE");
}

// clang-format off
const Effect robotSounds[] = {
    {qz2Sound::rqzLaugh,      {{horn, 0, .25f, 150, 5}, {horn, .3f, .25f, 140, 5}, {horn, .6f, .4f, 130, -8}}, .7f},
    {qz2Sound::rqzKah,        {{metal, 0, .3f, 330, -3}, {whoosh, 0, .3f, 900, 6, .6f}}, .7f},
    {qz2Sound::rqzChopWindup, {{creak, 0, .5f, 180, 9}, {hum, 0, .5f, 90, 7, .5f}}, .6f},
    {qz2Sound::rqzChopSwing,  {{whoosh, 0, .3f, 500, -12}, {metal, .05f, .2f, 220, -5, .4f}}, .7f},
    {qz2Sound::rqzSwipe,      {{whoosh, 0, .45f, 420, -9}, {wind, 0, .45f, 700, -5, .5f}}, .7f},
    {qz2Sound::rqzFootLoop,   {{hum, 0, 1, 140}, {hum, 0, 1, 210, 0, .3f}, {whistle, 0, 1, 1100, 0, .15f}}, .4f, 1},
    {qz2Sound::rqzArmhit1,    {{thud, 0, .3f, 110, -5}, {metal, 0, .4f, 260, -4, .6f}}, .8f},
    {qz2Sound::rqzArmhit2,    {{metal, 0, .3f, 380, -6}, {thud, 0, .2f, 150, -3, .6f}}, .7f},
    {qz2Sound::rqzArmsmash,   {{metal, 0, .5f, 200, -7}, {burst, 0, .4f, 600, -4, .7f}}, .8f},
    {qz2Sound::rqzFootImpact, {{thud, 0, .5f, 70, -6}, {crackle, .05f, .4f, 400, -3, .5f}}, .8f},
};
// clang-format on

/// Such as "PLAT_QZ_FLIPPER_01": the game finds these objects by their numbers.
std::string twoDigits(const char* stem, int number) {
    return stem + std::string(number < 10 ? "0" : "") + std::to_string(number);
}

/// A gem that glows when the robot's light is on it: big enough that a cruise missile steered by
/// the keys, which weaves about its line, meets it rather than the armour or a hand beside it.
Name nodeModel(Scene& scene) {
    const Name name = "qz node model";
    if (!scene.has(name)) {
        const Mesh gem = (ellipsoid({0.825f, 0.825f, 0.525f}, 10).painted(rgb(0x70F0FF)) +
                          torus(0.9f, 0.18f, 12).painted(rivet))
                             .moved({0, 0, 0.25f});
        scene.model(name, gem);
    }
    return name;
}

Name slugModel(Scene& scene) {
    const Name name = "qz slug model";
    if (!scene.has(name)) {
        const Mesh slug = (ellipsoid({0.9f, 0.9f, 1.4f}, 10).painted(rgb(0xFFB040)) +
                           torus(0.8f, 0.2f, 12).painted(rgb(0xFF5A3C)))
                              .unlit();
        scene.model(name, slug);
    }
    return name;
}

void addSlugsAndNodes(Scene& scene, const xVec3& ground) {
    const Name slug = slugModel(scene);
    for (const char* name : qz2::slugNames) {
        scene.prop(name, slug).at(ground + xVec3{0, 24, 0});
    }
    const Name gem = nodeModel(scene);
    for (int number = 1; number <= 9; ++number) {
        // Not saved: the robot's reset makes them whole again.
        scene.destructible(qz2::nodeName(number), gem).at(ground + xVec3{0, -10, 0}).takesHits(1);
    }
}

}  // namespace

const Rig& finalRobotRig() {
    static const Rig built = robotRig();
    return built;
}

Model finalRobotFigure() {
    const Mesh hand = leftHand();
    return {{body(), hand, rightOf(hand), nodeCarrier()}, finalRobotRig()};
}

void finalRobotStands(Pose& pose, float time) {
    idle(pose, time);
}

Npc& finalRobot(Scene& scene, const Name& name, const xVec3& ground, float yaw) {
    const Name body = scene.model(npcModelName::bossQzBodyBind, finalRobotFigure());
    const Name info = NpcModel(body, npcTypeName::bosscorvy)
                          .animatedBy(addRobotMoves(scene))
                          .sphereBound(3.0f)
                          .set(qz2::tuningKey::karateEmitOffset, xVec3{0, 1.5f, 6.0f})
                          .set(qz2::tuningKey::karateAimDist, 3.0f)
                          // The chest's armour ends inside the torso's sides, so that the nodes
                          // there stand clear of it and a missile can reach them from in front.
                          .set("bounds[1].extent", xVec3{3.8f, 2.8f, 2.5f})
                          .addTo(scene, name.text + " MODEL");
    addEffects(scene, robotSounds);
    addSlugsAndNodes(scene, ground);
    return scene.npc(name, info).at(ground).facing(yaw);
}

xVec3 flipperTopAt(const xVec3& centre, int index) {
    const float angle = twoPi * static_cast<float>(index) / flipperCount;
    return centre +
           xVec3{flipperRadius * std::sin(angle), flipperTop, flipperRadius * std::cos(angle)};
}

void flipperRing(Scene& scene, const xVec3& centre) {
    constexpr float thickness = 0.8f;
    const Mesh slab = beveledBox({3.5f, thickness, 3.4f}, 0.12f).tiled(tile::planks, 1.5f) +
                      box({0.5f, 0.2f, 2.8f}).moved({0, -0.5f, 0}).painted(rivet);
    const Name model = scene.model("qz flipper model", slab);
    for (int index = 0; index < flipperCount; ++index) {
        const std::string name = twoDigits(qz2::flipperStem, index + 1);
        const xVec3 top = flipperTopAt(centre, index);
        Platform& platform = scene.platform(name, model)
                                 .at(top - xVec3{0, thickness / 2, 0})
                                 .facing(360.0f * static_cast<float>(index) / flipperCount)
                                 .collidesExactly();
        // The ring stays in the opening's view, round the cutscene's robot.
        platform.record.baseFlags.set(BaseFlag::ShownInCutscenes);
    }
}

}  // namespace sample
