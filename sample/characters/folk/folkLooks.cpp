/*
 * Models the bodies of the townsfolk from simple painted solids, all on one build, so that clips
 * made for one kind also fit another. `creature` makes what the furred kinds and the beetle share,
 * coloured and sized by a `Coat`, and each body function adds clothes, ears or a shell. Most
 * shapes are placed directly on the standing figure; those for `pairOnHead`, and quills and spots,
 * are made about the middle of their ellipsoid and moved afterwards. Binding a shape to a joint
 * comes last and decides what it moves with. The bubble body goes without `creature` and has a
 * single skin.
 */
#include "sample/characters/folk/folkLooks.h"

#include "authoring/art/shapes.h"
#include "sample/art/colors.h"
#include "sample/characters/figure/anatomy.h"

namespace sample {

using namespace authoring;

// The standing figure looks toward +Z with its left side on +X. Rigs and skins both rest on these
// numbers, so a change reaches the whole cast. Many shapes below repeat the heights by hand and
// have to be moved along with them.
constexpr Build folkBuild = {
    .hip = {0.12f, 0.28f, 0.0f},
    .ankleHeight = 0.045f,
    .chest = {0.0f, 0.5f, 0.0f},
    .girth = 0.25f,
    .shoulder = {0.2f, 0.64f, 0.02f},
    .elbow = {0.29f, 0.53f, 0.02f},
    .hand = {0.35f, 0.41f, 0.04f},
    .neck = {0.0f, 0.73f, 0.0f},
    .jawHinge = {0.0f, 0.83f, 0.06f},
    .gape = 32.0f,
    .headTip = 14.0f,
    .eye = {0.095f, 0.99f, 0.185f},
    .eyeRadius = 0.066f,
    .tail = {{{0.0f, 0.3f, -0.18f}, {0.0f, 0.34f, -0.42f}, {0.0f, 0.58f, -0.54f}}},
};

namespace {

constexpr xVec3 bellyCentre = {0.0f, 0.47f, 0.0f};
constexpr xVec3 headCentre = {0.0f, 0.92f, 0.02f};
constexpr xVec3 headRadii = {0.25f, 0.22f, 0.225f};
constexpr float noseHeight = 0.89f;

struct Coat {
    Color fur;
    Color front;  ///< Chest and muzzle.
    Color paws;
    Color nose;
    float girth;
    // A position and not a length: the z of the snout's tip. The beetle's 0.25 hardly passes the
    // front of the head, at 0.02 + 0.225 = 0.245, while the mole's 0.37 sticks well out.
    float snoutReach;
    float pawRadius = 0.048f;
};

// Cloth and quills are shaped from these radii too, so clothes follow the wearer's girth: the
// mole's 0.3 gives a depth of 0.276.
xVec3 bellyRadiiOf(const Coat& coat) {
    return {coat.girth, 0.3f, coat.girth * 0.92f};
}

/// Cloth over part of the belly, between two corners given in turns around it and up from the
/// waist.
Mesh cloth(const Coat& coat, const xVec2& from, const xVec2& to, float clearance) {
    // Larger pieces get more cells: the front patch, 0.2 turns wide, has 4 across and a belt right
    // round has 16. The 2 keeps even a thin strip from ending up with none.
    const auto cells = [](float turns) { return 2 + static_cast<int>(turns * 14.0f); };
    return sheet(cells(to.x - from.x), cells(to.y - from.y), [=](float u, float v) {
        const float around = std::lerp(from.x, to.x, u);
        // Runs from the top down as v grows. Reversing it would turn the faces of the sheet the
        // other way.
        const float up = std::lerp(to.y, from.y, v);
        const float ring = wave(up + 0.25f);
        // A unit direction from the middle of the belly: 0 turns is straight ahead, 0.25 the left
        // side and 0.5 the back.
        const xVec3 way = {ring * wave(around), wave(up), ring * wave(around + 0.25f)};
        return bellyCentre + way * (bellyRadiiOf(coat) + xVec3::create(clearance));
    });
}

// The upper part is bound to the head and the lower to the jaw, so the mouth opens between them.
// The dark red piece stays with the head and shows as the jaw drops. The chin keeps 0.07 behind
// the tip of the nose, at z 0.30 for the mole.
Mesh muzzle(const Figure& figure, const Coat& coat) {
    const xVec3 tip = {0.0f, noseHeight, coat.snoutReach};
    const xVec3 chin = {0.0f, 0.815f, coat.snoutReach - 0.07f};
    const Mesh upper = limb({0.0f, 0.89f, 0.14f}, 0.095f, tip, 0.042f).painted(coat.front) +
                       sphere(0.042f, 8).moved(tip + xVec3{0, 0.015f, 0.025f}).painted(coat.nose) +
                       limb({0, 0.82f, 0.15f}, 0.06f, chin + xVec3{0, 0.02f, -0.02f}, 0.03f, 6)
                           .painted(rgb(0x80283C));
    const Mesh lower = limb({0.0f, 0.795f, 0.11f}, 0.072f, chin, 0.034f, 7).painted(coat.front);
    return figure.on(Joint::Head, upper) + figure.on(Joint::Jaw, lower);
}

/// All that the kinds have in common.
Mesh creature(const Figure& figure, const Coat& coat, const EyeColors& eyes) {
    const Mesh belly = ellipsoid(bellyRadiiOf(coat), 12).moved(bellyCentre).painted(coat.fur) +
                       cloth(coat, {-0.1f, -0.13f}, {0.1f, 0.14f}, 0.011f).painted(coat.front);
    const Mesh cheek = spotOn(headRadii, {0.7f, -0.15f, 0.7f}, 0.042f).painted(colors::rose);
    const Mesh head = ellipsoid(headRadii, 12).painted(coat.fur) + cheek + cheek.mirroredX();
    const float paw = coat.pawRadius;
    // Only the left side is modelled, and `bothSides` supplies the right. The digits of the hand
    // are sized from the paw, so the mole's radius of 0.075 makes them 0.1125 where the usual
    // 0.048 makes them 0.072.
    const Mesh limbs =
        (leftArm(figure, 0.062f, 0.042f) + leftLeg(figure, 0.085f, 0.042f)).painted(coat.fur) +
        (leftHand(figure, paw, {3, 1.5f * paw, 0.36f * paw, 30, 0.7f}) +
         leftFoot(figure, 0.058f, {3, 0.14f, 0.024f, 20, 0.8f}))
            .painted(coat.paws);
    return figure.onTorso(belly) + figure.on(Joint::Head, head.moved(headCentre)) +
           muzzle(figure, coat) + figure.bothSides(limbs + leftEye(figure, eyes));
}

/// Given about the middle of the head, for its left side.
Mesh pairOnHead(const Figure& figure, const Mesh& left) {
    return figure.on(Joint::Head, (left + left.mirroredX()).moved(headCentre));
}

Mesh roundEar(float radius, Color fur, const xVec3& place) {
    const Mesh ear = ellipsoid({radius, radius, 0.028f}, 10).painted(fur) +
                     ellipsoid({radius * 0.68f, radius * 0.68f, 0.02f}, 8)
                         .moved({0, 0, 0.016f})
                         .painted(colors::rose);
    return ear.turnedY(18).moved(place);
}

Mesh whiskers(const Coat& coat) {
    // Taken relative to the middle of the head, because `pairOnHead` adds `headCentre` again.
    const xVec3 root = xVec3{0.04f, noseHeight, coat.snoutReach - 0.04f} - headCentre;
    Mesh all;
    for (const float rise : {0.035f, -0.025f}) {
        all += tube({root, root + xVec3{0.19f, rise, -0.02f}}, 0.006f, 0.002f, 3);
    }
    return all.painted(colors::ivory);
}

/// Rows of quills on the back of an ellipsoid about the origin, swept backward.
Mesh quills(const xVec3& radii, float fromUp, float toUp, int rows) {
    Mesh all;
    for (int row = 0; row < rows; ++row) {
        // Needs at least two rows, as one would divide zero by zero.
        const float up = std::lerp(fromUp, toUp, row / (rows - 1.0f));
        const float ring = wave(up + 0.25f);
        // Rows thin out toward the pole as the ring shrinks: up to 7 quills at the waist, 8 in odd
        // rows, and 3 near the top. Three is the least, so the division by `count - 1` below
        // holds.
        const int count = 3 + static_cast<int>(4.5f * std::abs(ring)) + row % 2;
        for (int index = 0; index < count; ++index) {
            const float around = std::lerp(0.29f, 0.71f, index / (count - 1.0f));
            const xVec3 way = {ring * wave(around), wave(up), ring * wave(around + 0.25f)};
            const Color shade = (row + index) % 3 == 0 ? rgb(0xA87C50) : rgb(0x6C4830);
            // Rooted at 0.88 of the radii, under the skin, so that no gap shows at the base of a
            // tilted quill.
            all += cone(0.07f, 0.22f, 4)
                       .aimed(way + xVec3{0.0f, 0.15f, -0.45f})
                       .moved(way * radii * 0.88f)
                       .painted(shade);
        }
    }
    return all;
}

}  // namespace

Mesh moleBody(const Figure& mole) {
    constexpr Coat coat = {rgb(0x645C78), rgb(0x948CA4), colors::rose, rgb(0xF87890),
                           0.3f,          0.37f,         0.075f};
    // Each layer needs more clearance than the one below it, or they would cut into each other:
    // the front patch has 0.011, the apron 0.024, the string round the waist 0.031 and the pocket
    // 0.035.
    const Mesh apron = cloth(coat, {-0.16f, -0.15f}, {0.16f, 0.0f}, 0.024f).painted(colors::moss) +
                       cloth(coat, {-0.1f, 0.0f}, {0.1f, 0.12f}, 0.024f).painted(colors::moss) +
                       cloth(coat, {0.0f, -0.01f}, {1.0f, 0.015f}, 0.031f).painted(colors::wood) +
                       cloth(coat, {-0.06f, -0.1f}, {0.06f, -0.04f}, 0.035f).painted(colors::ivory);
    const Mesh spectacle = torus(0.078f, 0.011f, 10)
                               .turnedX(90)
                               .moved(folkBuild.eye - headCentre + xVec3{-0.008f, 0, 0.06f})
                               .painted(colors::gold);
    const Mesh helmet = (dome(0.19f, 10).scaled({1, 0.72f, 1}) + cylinder(0.235f, 0.018f, 10))
                            .painted(colors::amber) +
                        sphere(0.05f, 7).moved({0, 0.075f, 0.165f}).painted(colors::lampLight);
    // Ends at z -0.38, before the build's second tail point at -0.42, so the first tail joint
    // alone can carry it.
    const Mesh tail = limb(folkBuild.tail[0], 0.04f, {0, 0.3f, -0.38f}, 0.015f, 5);
    return creature(mole, coat, {colors::darkWood, coat.fur, colors::ink}) + mole.onTorso(apron) +
           pairOnHead(mole, spectacle + whiskers(coat)) +
           mole.on(Joint::Head, helmet.turnedX(-16).moved({0, 1.085f, -0.025f})) +
           mole.on(Joint::Tail, tail.painted(coat.paws));
}

Mesh dormouseBody(const Figure& mouse) {
    constexpr Coat coat = {rgb(0xE8A858), rgb(0xFCEED0), rgb(0xF8B8A8),
                           rgb(0xE86878), 0.22f,         0.27f};
    const auto& [root, middle, end] = folkBuild.tail;
    // The pieces meet at the build's own tail points with matching radii, 0.085 at the middle, so
    // the tail stays whole as it bends. It is long enough to need both tail joints.
    const Mesh tail =
        (limb(root, 0.04f, middle, 0.085f) + limb(middle, 0.085f, end, 0.115f)).painted(coat.fur) +
        limb(end, 0.113f, {0, 0.8f, -0.5f}, 0.05f).painted(coat.front);
    // Leaves a tenth of a turn open at the front, from 0.95 round to 0.05, where the paler front
    // patch shows through.
    const Mesh waistcoat =
        cloth(coat, {0.05f, -0.05f}, {0.95f, 0.16f}, 0.022f).painted(rgb(0x5888D8));
    const Mesh acornCap = dome(0.11f, 8).scaled({1, 0.75f, 1}).painted(colors::wood) +
                          cylinder(0.014f, 0.13f, 4).painted(colors::darkWood);
    return creature(mouse, coat, {colors::darkWood, coat.fur, colors::wood}) +
           mouse.onTorso(waistcoat) + mouse.along(Joint::Tail, Joint::TailEnd, tail) +
           pairOnHead(mouse, roundEar(0.135f, coat.fur, {0.23f, 0.21f, -0.03f}) + whiskers(coat)) +
           mouse.on(Joint::Head, acornCap.turnedZ(10).moved({-0.01f, 1.115f, 0.01f}));
}

Mesh hedgehogBody(const Figure& hog) {
    constexpr Coat coat = {rgb(0xDCB888), rgb(0xF8E8C8), rgb(0xA87858), colors::ink, 0.29f, 0.33f};
    const Mesh kerchief = torus(0.17f, 0.045f, 10).moved({0, 0.725f, 0.02f}) +
                          blade({0, 0.73f, 0.19f}, {0, 0.52f, 0.29f}, 0.19f, {0, 0.3f, 1});
    // The dark cloth reaches from 0.27 to 0.73 turns, a little past the quills at 0.29 to 0.71, so
    // no light fur shows between them.
    const Mesh back =
        cloth(coat, {0.27f, -0.16f}, {0.73f, 0.2f}, 0.012f).painted(colors::darkWood) +
        quills(bellyRadiiOf(coat), -0.08f, 0.13f, 4).moved(bellyCentre);
    // Nobody has had the heart to tell her about the berry.
    const Mesh crown = quills(headRadii, -0.03f, 0.24f, 5) +
                       sphere(0.06f, 7).moved({0.12f, 0.32f, -0.1f}).painted(colors::brick);
    return creature(hog, coat, {colors::deepMoss, coat.fur, colors::darkWood}) +
           hog.onTorso(back + kerchief.painted(colors::brick)) +
           hog.on(Joint::Head, crown.moved(headCentre)) +
           pairOnHead(hog, roundEar(0.062f, coat.fur, {0.21f, 0.14f, 0.04f}));
}

/// One film all over: each part is a closed skin, and few of them overlap, since every layer of
/// film that a pixel looks through adds its own reflections.
Mesh bubbleBody(const Figure& figure) {
    constexpr xVec3 bellyRadii = {0.27f, 0.3f, 0.25f};
    constexpr xVec3 snoutRadii = {0.085f, 0.075f, 0.09f};
    const Mesh head = ellipsoid(headRadii, 14) + ellipsoid(snoutRadii, 8).moved({0, -0.05f, 0.2f});
    // With no jaw, eyes, hands or feet, the snout is simply part of the head and does not open
    // when a clip moves the jaw.
    return figure.onTorso(ellipsoid(bellyRadii, 14).moved(bellyCentre)) +
           figure.on(Joint::Head, head.moved(headCentre)) +
           figure.bothSides(leftArm(figure, 0.05f, 0.04f) + leftLeg(figure, 0.07f, 0.045f));
}

Mesh beetleBody(const Figure& beetle) {
    constexpr Coat coat = {rgb(0x50608C), rgb(0x8C9CC0), rgb(0x343C5C),
                           rgb(0x343C5C), 0.25f,         0.25f};
    constexpr xVec3 caseRadii = {0.2f, 0.34f, 0.23f};
    Mesh wingCase = ellipsoid(caseRadii, 10).painted(colors::teal);
    for (const xVec3& way : {xVec3{0.4f, 0.55f, -0.8f}, {0.75f, 0, -0.7f}, {0.3f, -0.45f, -0.9f}}) {
        wingCase += spotOn(caseRadii, way, 0.05f).painted(colors::gold);
    }
    // The spots are already on, so they turn with the case. Its middle is 0.115 off the midline
    // and its radius 0.2, so the mirrored halves overlap down the back and leave no gap.
    wingCase = wingCase.turnedZ(7).turnedX(12).moved({0.115f, 0.47f, -0.14f});

    const xVec3 feelerTip = {0.24f, 0.42f, 0.1f};
    const Mesh feeler =
        tube({{0.07f, 0.18f, 0}, {0.11f, 0.35f, -0.02f}, feelerTip}, 0.016f, 0.01f, 4)
            .painted(coat.paws) +
        sphere(0.038f, 6).moved(feelerTip).painted(colors::gold);
    // Both halves of this side of the moustache meet here with the same radius of 0.046, so they
    // join without a step.
    const xVec3 droop = {0.12f, -0.075f, 0.245f};
    const Mesh moustache = (limb({0.025f, -0.04f, 0.265f}, 0.03f, droop, 0.046f, 6) +
                            limb(droop, 0.046f, {0.23f, -0.02f, 0.21f}, 0.01f, 6))
                               .painted(rgb(0xFFFFFF));
    const Mesh chain = torus(0.19f, 0.012f, 10).turnedX(28).moved({0, 0.66f, 0.04f}) +
                       ellipsoid({0.055f, 0.055f, 0.018f}, 8).moved({0, 0.53f, 0.235f});
    return creature(beetle, coat, {colors::amber, coat.fur, rgb(0xFFFFFF)}) +
           beetle.onTorso(wingCase + wingCase.mirroredX() + chain.painted(colors::gold)) +
           pairOnHead(beetle, feeler + moustache);
}

}  // namespace sample
