#pragma once

/// What the robots' moves, bodies and model table share: the rig's bones and their matrices, the
/// paint, the timings and hangs that a kind's moves or body and its tuning both name, and the
/// builders of the animation tables and bodies. Only the robots' own files read it; the game sees
/// them through robots.h.

#include "authoring/Scene.h"
#include "authoring/art/Color.h"
#include "authoring/art/Mesh.h"
#include "authoring/art/Rig.h"
#include "foundation/math/xMath.h"
#include "sample/characters/robots.h"

namespace sample::robots {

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

inline constexpr authoring::Color tin = authoring::rgb(0x9AA6B4);
inline constexpr authoring::Color rivet = authoring::rgb(0x3C4250);
inline constexpr authoring::Color rust = authoring::rgb(0xB0603A);
inline constexpr authoring::Color bulb = authoring::rgb(0xFFE46A);
inline constexpr authoring::Color bombBlack = authoring::rgb(0x2C2E3A);

struct RigBone {
    const char* name;
    int parent;
    xVec3 at;
};

// clang-format off
// Listed depth first: each bone's parent is the bone before it or one of that bone's forebears.
// The bones after the legs hang from the root.
inline constexpr RigBone rigBones[] = {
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

/// The Rir's throw: the left hand rises slowly, long enough for one who sees it coming up to step
/// in and spin the Rir before the puppy leaves it, swings over, letting go in the second window of
/// the model, and comes back down. In seconds.
inline constexpr float rirThrowRaised = 0.9f;
inline constexpr float rirThrowOver = rirThrowRaised + 0.2f;
inline constexpr float rirThrowBack = rirThrowOver + 0.05f;
inline constexpr float rirThrowLength = rirThrowBack + 0.3f;

/// The Chuck hangs below its place, as the Zudiduz does.
inline constexpr float chuckHang = 0.5f;

/// The Zudiduz's place is at its flying height, and its body hangs below it, where a spin or a
/// punch from the ground reaches it.
inline constexpr float monsoonHang = 0.45f;

// The moves.

/// The shared moves of the rig. The BzzT's table is its own, since its attack loops.
authoring::Name addRobotTable(authoring::Scene& scene, const authoring::Rig& rig, bool bzzt);

/// Whether the kind is one of the heavier ones, whose tables are their own.
bool isHeavy(RobotKind kind);

/// The kind's own moves, the moves of being caught, and those shared moves that it does not
/// replace.
authoring::Name addHeavyTable(authoring::Scene& scene, const authoring::Rig& rig, RobotKind kind);

// The bodies, about the rig's bones at rest.

authoring::Mesh zuruvuBody();
authoring::Mesh fodBombBody();
authoring::Mesh bzztBody();
authoring::Mesh chomperBody();
authoring::Mesh critterBody();
authoring::Mesh hammerBody();
authoring::Mesh zivZivBody();
authoring::Mesh doraroBody();
authoring::Mesh rirBody();
authoring::Mesh puppyBody();
authoring::Mesh chuckBody();
authoring::Mesh gloveBody();
authoring::Mesh monsoonBody();

/// The eyes the Doraro-Zoru opens when it wakes, on the parent's bones.
authoring::Mesh doraroEyes();
/// The kennel on the Rir's back.
authoring::Mesh rirKennel();
/// The bomb in the Chuck's hand, on the parent's bones.
authoring::Mesh chuckBomb();

}  // namespace sample::robots
