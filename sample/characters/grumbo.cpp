/// Grumbo, a big gentle toad in dungarees.

#include "authoring/ModelInfo.h"
#include "authoring/art/Model.h"
#include "authoring/art/shapes.h"
#include "player/zPlayerRig.h"
#include "sample/art/colors.h"
#include "sample/characters/figure/anatomy.h"
#include "sample/characters/heroMoves.h"
#include "sample/characters/heroes.h"

namespace sample {

using namespace authoring;

namespace {

// Paired joints are given for his left side alone, which is +X here, and the right is mirrored
// from it. The elbow and hand come from the player rig's own limbs, so his arms agree with it.
constexpr Build build = {
    .hip = {0.24f, 0.38f, 0.0f},
    .ankleHeight = 0.07f,
    .chest = {0.0f, 0.64f, 0.0f},
    .girth = 0.42f,
    .shoulder = {0.41f, 0.85f, 0.02f},
    .elbow = playerRig::grumboLimbs.elbow,
    .hand = playerRig::grumboLimbs.hand,
    .neck = {0.0f, 0.95f, -0.08f},
    .jawHinge = {0.0f, 1.04f, -0.2f},
    .gape = 19.0f,
    .headTip = 14.0f,
    .eye = {0.18f, 1.26f, 0.19f},
    .eyeRadius = 0.115f,
};

constexpr Color hide = rgb(0x84A04C);
constexpr Color wart = rgb(0x587C30);
constexpr Color throat = rgb(0xEEE4A4);
constexpr Color denim = rgb(0x4470B0);
constexpr Color fadedDenim = rgb(0x6C98D0);

// The belly mesh and onBelly share this centre and these radii, so the clothes follow if his shape
// changes.
constexpr xVec3 bellyCentre = {0.0f, 0.62f, 0.02f};
constexpr xVec3 bellyRadii = {0.47f, 0.44f, 0.43f};

/// A point just off his belly: `around` in turns from the front, `up` in turns from the waist.
xVec3 onBelly(float around, float up, float clearance) {
    // With `wave` a sine counted in turns, the ring is 1 at the waist and 0 at the top and bottom,
    // up 0.25 and -0.25. At around 0, up 0 and clearance 0.018 the point is at z 0.02 + 0.43 +
    // 0.018 = 0.468, his front; around 0.25 is his left.
    const float ring = wave(up + 0.25f);
    return bellyCentre + xVec3{(bellyRadii.x + clearance) * ring * wave(around),
                               (bellyRadii.y + clearance) * wave(up),
                               (bellyRadii.z + clearance) * ring * wave(around + 0.25f)};
}

/// Cloth over that part of his belly, between two (around, up) corners.
Mesh cloth(const xVec2& from, const xVec2& to, float clearance, Color color) {
    // The added 1 gives even a narrow strip a cell: a strap 0.035 turns wide gets 1, the bib at
    // 0.19 gets 4 and a full wrap gets 18.
    const auto cells = [](float turns) { return 1 + static_cast<int>(turns * 17.0f); };
    return sheet(cells(to.x - from.x), cells(to.y - from.y),
                 [=](float u, float v) {
                     // v runs down from the upper edge, so seen from outside u goes right and v
                     // goes down. Reversing one of them alone would flip the sheet's winding.
                     return onBelly(std::lerp(from.x, to.x, u), std::lerp(to.y, from.y, v),
                                    clearance);
                 })
        .painted(color);
}

Mesh dungarees() {
    const Mesh strap = cloth({0.055f, 0.07f}, {0.09f, 0.17f}, 0.025f, denim) +
                       cloth({0.41f, 0.0f}, {0.45f, 0.17f}, 0.025f, denim);
    const Mesh buttons = sphere(0.042f, 7).moved(onBelly(0.072f, 0.07f, 0.03f)) +
                         sphere(0.036f, 7).moved(onBelly(0.43f, -0.005f, 0.025f));
    const Mesh left = strap + buttons.painted(colors::gold);
    // Overlapping pieces have different clearances, 0.018 for the trousers, then 0.022 for the
    // bib, 0.025 for the straps and 0.034 for the pocket, so that no two lie on the same surface
    // and flicker. The amber patch is outside the mirrored part, so it appears once, behind him on
    // his right.
    return cloth({0.0f, -0.25f}, {1.0f, 0.005f}, 0.018f, denim) +
           cloth({-0.095f, 0.0f}, {0.095f, 0.08f}, 0.022f, denim) +
           cloth({-0.045f, -0.015f}, {0.045f, 0.05f}, 0.034f, fadedDenim) +
           cloth({0.52f, -0.1f}, {0.6f, -0.035f}, 0.032f, colors::amber) + left + left.mirroredX();
}

Mesh head(const Figure& toad) {
    constexpr WideHead shape = {.centre = {0.0f, 1.01f, 0.08f},
                                .radii = {0.43f, 0.23f, 0.39f},
                                .chinDepth = 0.19f,
                                .smile = 0.085f,
                                .skin = hide,
                                .chin = throat,
                                .lips = wart * 0.6f};
    Mesh marks = spotOn(shape.radii, {0.13f, 0.55f, 1}, 0.02f).painted(shape.lips) +
                 spotOn(shape.radii, {0.95f, 0.3f, 0.6f}, 0.05f).painted(rgb(0xE8A070));
    for (const xVec3& way : {xVec3{0.25f, 1, -0.5f}, {0.9f, 0.6f, -0.5f}, {0.35f, 0.4f, -1}}) {
        marks += spotOn(shape.radii, way, 0.055f).painted(wart);
    }
    // He keeps so still that something has taken root.
    const Mesh toadstool =
        cylinder(0.02f, 0.12f, 5).painted(colors::ivory) +
        dome(0.075f, 8).scaled({1, 0.7f, 1}).moved({0, 0.11f, 0}).painted(colors::brick);
    // The marks are drawn for one side and mirrored, but the toadstool is added after that and
    // stays single.
    return wideHead(toad, shape,
                    marks + marks.mirroredX() + toadstool.turnedZ(-12).moved({0, 0.2f, -0.08f})) +
           toad.bothSides(leftEye(toad, {colors::amber, hide, wart}));
}

Mesh body(const Figure& toad) {
    // The top is pressed flat, or it would show in his open mouth.
    const Mesh belly = (ellipsoid(bellyRadii, 16).moved(bellyCentre).painted(hide) + dungarees())
                           .warped([](const xVec3& at) {
                               // The two heights are equal at about 0.886, so the flattening
                               // starts there without a step. The crown comes down from 1.06 to
                               // 0.62 + 0.318 = 0.938. The dungarees are warped along with the
                               // skin, which keeps the straps lying on it.
                               return xVec3{at.x, std::min(at.y, 0.62f + 0.3f * at.y), at.z};
                           });
    const Mesh arm =
        leftArm(toad, 0.125f, 0.085f) + leftHand(toad, 0.105f, {3, 0.16f, 0.04f, 36, 1.25f});
    const xVec3& ankle = toad.place(Joint::LeftFoot);
    const Mesh cuff = torus(0.115f, 0.04f, 10).moved(ankle + xVec3{0, 0.07f, 0});
    const Mesh leg = leftLeg(toad, 0.17f, 0.085f).painted(denim) +
                     toad.on(Joint::LeftShin, cuff.painted(fadedDenim)) +
                     leftFoot(toad, 0.125f, {3, 0.27f, 0.045f, 27, 1.2f}).painted(hide);
    // The head is already whole, while the arm and leg are left-hand parts that bothSides doubles.
    return toad.onTorso(belly) + head(toad) + toad.bothSides(arm.painted(hide) + leg);
}

}  // namespace

void addGrumbo(Package& package) {
    // One figure serves the mesh, the rig and the clips, so all three agree on where his joints
    // are.
    const Figure toad(build);
    addModelInfo(package, Name("Grumbo", playerRig::grumboModelID),
                 {.parts = {{package.model("grumbo_body", {body(toad), toad.rig()})}},
                  .animationTable = addGrumboMoves(package, toad)});
}

}  // namespace sample
