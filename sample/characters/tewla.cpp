/// Tewla, a lanky crested newt with a neckerchief and a coil of rope.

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

// Only her left side is given, at +X, and bothSides makes the right from it. The elbow and hand
// come from playerRig::tewlaLimbs, so a change to those limbs also moves the arm modelled here.
constexpr Build build = {
    .hip = {0.085f, 0.5f, 0.0f},
    .ankleHeight = 0.045f,
    .chest = {0.0f, 0.7f, 0.0f},
    .girth = 0.15f,
    .shoulder = {0.125f, 0.88f, 0.0f},
    .elbow = playerRig::tewlaLimbs.elbow,
    .hand = playerRig::tewlaLimbs.hand,
    .neck = {0.0f, 1.0f, 0.0f},
    .jawHinge = {0.0f, 1.12f, -0.12f},
    .gape = 22.0f,
    .headTip = 8.0f,
    .eye = {0.1f, 1.275f, 0.12f},
    .eyeRadius = 0.088f,
    .scarf = {{{0.0f, 0.97f, -0.09f}, {0.0f, 0.9f, -0.14f}}},
    .tail = {{{0.0f, 0.51f, -0.07f}, {0.0f, 0.37f, -0.3f}, {0.0f, 0.3f, -0.56f}}},
};

constexpr Color skin = rgb(0xF88030);
constexpr Color underside = rgb(0xFFDC78);
constexpr Color speckle = rgb(0xA83C20);
constexpr Color frill = rgb(0xF05878);
constexpr Color kerchief = rgb(0x20B0A8);
constexpr Color hemp = rgb(0xE0C488);

constexpr xVec3 tailTip = {0.0f, 0.46f, -0.88f};

// Body's tail tube and the crest in frills both run along this path, so a change here moves skin
// and crest together. It starts inside the trunk, passes through the second and third tail joints
// of build, and runs 0.32 past the last of them in Z to tailTip.
std::vector<xVec3> tailPath() {
    return {{0, 0.55f, 0}, {0, 0.44f, -0.17f}, build.tail[1], {0, 0.32f, -0.43f},
            build.tail[2], {0, 0.34f, -0.73f}, tailTip};
}

Mesh head(const Figure& newt) {
    constexpr WideHead shape = {.centre = {0.0f, 1.1f, 0.06f},
                                .radii = {0.205f, 0.17f, 0.245f},
                                .chinDepth = 0.1f,
                                .smile = 0.055f,
                                .skin = skin,
                                .chin = underside,
                                .lips = speckle};
    // spotOn is given the radii but not the centre, so the marks lie on a head centred on the
    // origin. One side is made here, and its mirror is added in the call below.
    const Mesh marks = spotOn(shape.radii, {0.17f, 0.45f, 1}, 0.013f) +
                       spotOn(shape.radii, {0.55f, 0.5f, -0.7f}, 0.035f);
    return wideHead(newt, shape, (marks + marks.mirroredX()).painted(speckle)) +
           newt.bothSides(leftEye(newt, {rgb(0x40B060), skin, speckle}));
}

Mesh outfit(const Figure& newt) {
    const Mesh band = torus(0.082f, 0.036f, 10).moved({0, 0.96f, 0});
    // The scale of -1 turns the four-sided cone over so that its point hangs down her chest, and
    // 0.4 flattens it from front to back.
    const Mesh bib =
        cone(0.115f, 0.19f, 4).scaled({1, -1, 0.4f}).turnedX(-18).moved({0, 0.96f, 0.085f});
    // The blade is rooted on the scarf's first joint, so it swings from the knot. Its mirror image
    // is bound to the same pair of joints, so the two ends move together.
    const Mesh end = blade(build.scarf[0], {0.09f, 0.8f, -0.2f}, 0.08f, {0, 0.5f, -1});
    const Mesh belt =
        torus(0.135f, 0.024f, 12).turnedZ(-8).moved({0, 0.56f, 0}).painted(colors::darkWood) +
        sphere(0.035f, 6).moved({0, 0.56f, 0.15f}).painted(colors::gold);
    // The same ring is used twice, the second turned 14 degrees and set 0.025 further out, which
    // reads as wound rope. It is not mirrored, so the coil hangs on her left hip alone.
    const Mesh loop = torus(0.1f, 0.017f, 10).turnedZ(100);
    const Mesh coil =
        loop.moved({0.175f, 0.47f, -0.02f}) + loop.turnedY(14).moved({0.2f, 0.46f, -0.02f});
    return newt.on(Joint::Chest, (band + bib).painted(kerchief)) +
           newt.along(Joint::Scarf, Joint::ScarfEnd, (end + end.mirroredX()).painted(kerchief)) +
           newt.on(Joint::Hips, belt + coil.painted(hemp));
}

Mesh body(const Figure& newt) {
    constexpr xVec3 centre = {0.0f, 0.69f, 0.0f};
    constexpr xVec3 radii = {0.15f, 0.28f, 0.135f};
    // The spots are placed from the radii alone, so the trunk has to stay about the origin until
    // they are on it. The move to centre comes last and sets it between 0.41 and 0.97 in height.
    const Mesh spots =
        spotOn(radii, {0.6f, 0.35f, -0.7f}, 0.035f) + spotOn(radii, {0.75f, -0.1f, -0.6f}, 0.028f);
    // The pale ellipsoid reaches 0.15 forward against the trunk's 0.135, so it shows as a belly
    // patch. At the sides it is 0.11 against 0.15 and stays hidden inside.
    const Mesh trunk = ellipsoid(radii).painted(skin) +
                       (spots + spots.mirroredX()).painted(speckle) +
                       ellipsoid({0.11f, 0.22f, 0.1f}, 10).moved({0, 0, 0.05f}).painted(underside);
    // The neck starts at 0.88, inside the trunk, so no gap shows at its base. Binding it between
    // chest and head lets it bend when she looks around, where one bone would leave it stiff.
    const Mesh neck = limb({0, 0.88f, 0}, 0.075f, {0, 1.0f, 0}, 0.07f)
                          .boundBetween(newt.bone(Joint::Chest), {0, 0.92f, 0},
                                        newt.bone(Joint::Head), {0, 1.02f, 0});
    const Mesh tail = newt.along(Joint::Tail, Joint::TailEnd, tube(tailPath(), 0.105f, 0.008f, 8));
    const Mesh limbs = leftArm(newt, 0.045f, 0.032f) + leftLeg(newt, 0.066f, 0.034f);
    const Mesh paws = leftHand(newt, 0.046f, {3, 0.1f, 0.018f, 36, 1.4f}) +
                      leftFoot(newt, 0.055f, {3, 0.16f, 0.022f, 28, 1.3f});
    return newt.onTorso(trunk.moved(centre)) + (neck + tail).painted(skin) + head(newt) +
           outfit(newt) + newt.bothSides(limbs.painted(skin) + paws.painted(underside));
}

/// Her gills and the crest down her tail: single sheets, which the game draws from both sides.
Mesh frills(const Figure& newt) {
    // A petal is a flat four-cornered leaf, widest 62% of the way from root to tip. The first gill
    // rises 0.21 from the cheek, so its widest point is about 0.13 up.
    const auto petal = [](const xVec3& root, const xVec3& tip, const xVec3& halfWidth) {
        const xVec3 widest = root + (tip - root) * 0.62f;
        return polygon({root, widest + halfWidth, tip, widest - halfWidth});
    };
    const xVec3 cheek = {0.14f, 1.17f, -0.04f};
    const Mesh gills = petal(cheek, {0.3f, 1.38f, -0.12f}, {0.04f, -0.03f, 0}) +
                       petal(cheek, {0.4f, 1.25f, -0.13f}, {0.015f, -0.048f, 0}) +
                       petal(cheek, {0.36f, 1.09f, -0.11f}, {-0.015f, -0.045f, 0});
    Mesh crest;
    const std::vector<xVec3> path = tailPath();
    // Five triangles come from the seven points. Each base runs from the point before i to the
    // point after it, so neighbours overlap and leave no gaps. The lift of the peaks shrinks
    // towards the tip, from 0.188 at the first to 0.1 at the last. The bound keeps path[i + 1] in
    // range.
    for (std::size_t i = 1; i + 1 < path.size(); ++i) {
        const xVec3 peak = (path[i] + path[i + 1]) / 2 + xVec3{0, 0.21f - 0.022f * i, -0.06f};
        crest += polygon({path[i - 1], path[i + 1], peak});
    }
    // Lit as if they faced the sky, so that both sides look alike.
    Mesh all = newt.bothSides(newt.on(Joint::Head, gills)) +
               newt.along(Joint::Tail, Joint::TailEnd, crest);
    for (Vertex& vertex : all.vertices) {
        vertex.normal = {0.0f, 1.0f, 0.0f};
    }
    return all.painted(frill);
}

/// What she rides down slides.
Mesh lilyPad(const Figure& newt) {
    // The profile leaves the axis along the underside, turns up at the rim and returns to the axis
    // above, which closes the pad. After scaling it reaches about 0.39 to each side and 0.6 fore
    // and aft.
    const Mesh pad = lathe({{0, 0}, {0.4f, 0.01f}, {0.46f, 0.08f}, {0.39f, 0.04f}, {0, 0.03f}}, 12);
    // The petals are set around the origin first and then moved, so they ring the flower's own
    // centre near the front of the pad.
    const Mesh bloom =
        blade({}, {0.1f, 0.1f, 0}, 0.07f, {0, 1, 0}).around(5).moved({0, 0.05f, 0.47f});
    return newt.on(Joint::Board,
                   pad.scaled({0.85f, 1, 1.3f}).moved({0, -0.04f, 0}).painted(rgb(0x48B868)) +
                       bloom.painted(colors::rose));
}

}  // namespace

void addTewla(Package& package) {
    const Figure newt(build);
    // Every part is built on the same rig. The frills and lily pad need that, because ShareParent
    // has them follow the body's bones instead of their own.
    const auto part = [&](const char* name, const Mesh& mesh) {
        return package.model(name, {mesh, newt.rig()});
    };
    addModelInfo(package, Name("Tewla", playerRig::tewlaModelID),
                 {.parts = {{part("tewla_body", body(newt))},
                            {part("tewla_frills", frills(newt)), ModelFlag::ShareParent},
                            {part("tewla_lily_pad", lilyPad(newt)), ModelFlag::ShareParent}},
                  .animationTable = addTewlaMoves(package, newt)});
}

}  // namespace sample
