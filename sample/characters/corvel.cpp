/// Corvel, a young crow: all head and eyes, in a scarf too long for him.

#include "authoring/ModelInfo.h"
#include "authoring/art/Image.h"
#include "authoring/art/Model.h"
#include "authoring/art/shapes.h"
#include "effects/zEffectTextureNames.h"
#include "player/zEntPlayerDome.h"
#include "player/zPlayerRig.h"
#include "render/anim/xAnimStateNames.h"
#include "sample/art/colors.h"
#include "sample/characters/corvelLook.h"
#include "sample/characters/figure/anatomy.h"
#include "sample/characters/heroMoves.h"
#include "sample/characters/heroes.h"

namespace sample {

using namespace authoring;
using namespace corvel;

namespace {

// Models the crow from simple shapes and adds him to a package as skinned parts, loose bubbles, a
// frond and shadows. The measurements here and the bone numbers fixed in figure() make one shared
// Figure, and the mesh functions use it to tie their shapes to joints before the results are added
// together. addCorvel and addDomeSuit both draw on body() and leftWing(), so a change to either
// function shows in both outfits. Shapes are mostly given in figure space, with +x on his left,
// and many paired pieces are modelled there and mirrored. The frond and the bubbles are placed
// about origins of their own.
constexpr Build build = {
    .hip = {0.1f, 0.33f, 0.0f},
    .ankleHeight = 0.04f,
    .chest = {0.0f, 0.52f, 0.0f},
    .girth = 0.21f,
    .shoulder = {0.19f, 0.62f, 0.0f},
    .elbow = playerRig::corvelLimbs.elbow,
    .hand = playerRig::corvelLimbs.hand,
    .neck = {0.0f, 0.7f, 0.0f},
    .jawHinge = {0.0f, 0.82f, 0.17f},
    .gape = 42.0f,
    .headTip = 6.0f,
    .eye = {0.095f, 0.945f, 0.165f},
    .eyeRadius = 0.098f,
    .scarf = {{{0.0f, 0.69f, -0.19f}, {0.0f, 0.53f, -0.28f}}},
    .tail = {{{0.0f, 0.34f, -0.14f}, {0.0f, 0.31f, -0.27f}, {0.0f, 0.29f, -0.4f}}},
};

constexpr xVec3 forward = {0.0f, 0.0f, 1.0f};
constexpr xVec3 upward = {0.0f, 1.0f, 0.0f};
// The alpha of 0.45 serves the helmet and shoe bubbles. The dome glass keeps this colour but
// replaces the alpha in its texture.
constexpr Color soapFilm = rgb(0xC4F0FF, 0.45f);

Mesh head() {
    // The root sits at a quarter of the tip's sideways offset, so the tufts spread from nearly one
    // spot on the crown: a tip at x = 0.1 grows from x = 0.025.
    const auto tuft = [](float left, float height, float back) {
        return limb({left / 4, 1.06f, 0.03f}, 0.05f, {left, height, -back}, 0.012f, 5);
    };
    const Mesh cheek = blade({0.12f, 0.87f, 0.03f}, {0.31f, 0.8f, -0.04f}, 0.09f, forward) +
                       blade({0.12f, 0.84f, 0.03f}, {0.27f, 0.74f, -0.02f}, 0.08f, forward);
    const Mesh tufts =
        (tuft(0.01f, 1.26f, 0.02f) + tuft(0.1f, 1.21f, 0.08f) + tuft(-0.08f, 1.2f, 0.1f))
            .painted(sheen) +
        (cheek + cheek.mirroredX()).painted(plumage);
    // He is mostly seen from behind.
    const Mesh napeSide =
        blade({0.06f, 1.04f, -0.12f}, {0.13f, 0.85f, -0.2f}, 0.09f, {0.4f, 0.3f, -1});
    const Mesh nape = blade({0, 1.06f, -0.13f}, {0, 0.83f, -0.26f}, 0.11f, {0, 0.3f, -1}) +
                      napeSide + napeSide.mirroredX();
    const Mesh skull = ellipsoid({0.245f, 0.22f, 0.225f}, 14).moved(headCentre).painted(plumage);
    // face() comes back already tied to the head, jaw and eyes, so it is added outside on(). Tying
    // it to the head again would take the lower bill off the jaw.
    return figure().on(Joint::Head, skull + tufts + nape.painted(sheen)) + face();
}

Mesh scarf() {
    const Mesh collar = torus(0.165f, 0.058f, 14).turnedX(6).moved({0, 0.69f, 0});
    const Mesh knot = sphere(0.06f, 6).moved(build.scarf[0]);
    const auto streamer = [](float left, float length) {
        // A stretch covers a fraction of the streamer's length. Neighbouring stretches share an
        // end value (0.7, then 0.85), so the red and gold bands meet without a gap.
        const auto stretch = [=](float from, float to, Color color) {
            return sheet(1, 2,
                         [=](float u, float v) {
                             // Distance down the streamer drives both its drop and its width. For
                             // the longer one, along reaches 0.42 at the tip, where the centre has
                             // moved 0.189 sideways and 0.361 down, and the width has grown from
                             // 0.1 to about 0.159.
                             const float along = std::lerp(from, to, v) * length;
                             const float across = (u - 0.5f) * (0.1f + 0.14f * along);
                             return build.scarf[0] + xVec3{across + left * along, -0.86f * along,
                                                           -0.5f * along - 0.02f};
                         })
                .twoSided()
                .painted(color);
        };
        return stretch(0.0f, 0.7f, scarfRed) + stretch(0.7f, 0.85f, colors::gold) +
               stretch(0.85f, 1.0f, scarfRed);
    };
    return figure().on(Joint::Chest, (collar + knot).painted(scarfRed)) +
           figure().along(Joint::Scarf, Joint::ScarfEnd,
                          streamer(0.45f, 0.42f) + streamer(-0.45f, 0.33f));
}

Mesh tailFan() {
    const xVec3& root = build.tail[0];
    const Mesh outer = blade(root, {0.15f, 0.28f, -0.46f}, 0.13f, upward);
    const Mesh middle = blade(root, {0.0f, 0.3f, -0.53f}, 0.14f, upward);
    return figure().along(Joint::Tail, Joint::TailEnd,
                          (outer + outer.mirroredX()).painted(plumage) + middle.painted(sheen));
}

Mesh body() {
    const Figure& crow = figure();
    const Mesh trunk = ellipsoid({0.215f, 0.25f, 0.205f}).moved({0, 0.48f, 0}).painted(plumage);
    const Mesh breast = ellipsoid({0.145f, 0.17f, 0.11f}).moved({0, 0.47f, 0.125f}).painted(down);
    const Mesh thigh = ellipsoid({0.07f, 0.1f, 0.075f}, 7).moved(build.hip - upward * 0.03f);
    const Mesh leg = leftLeg(crow, 0.028f, 0.024f) + leftFoot(crow, 0.045f, {3, 0.15f, 0.028f, 32});
    // The trunk and breast still need tying to the torso, while the head, scarf and tail arrive
    // tied to their own joints. The leg and thigh are built for the left, and bothSides supplies
    // the right.
    return crow.onTorso(trunk + breast) + head() + scarf() + tailFan() +
           crow.bothSides(leg.painted(colors::amber) +
                          crow.on(Joint::LeftThigh, thigh.painted(plumage)));
}

/// An arm with flight feathers down its back edge, and three more for fingers.
Mesh leftWing() {
    const Figure& crow = figure();
    const xVec3 along = (build.hand - build.elbow).normal();
    // Perpendicular to both the forearm and the forward axis, so the feathers' faces lie in the
    // plane that the wing spreads in.
    const xVec3 flat = along.cross(forward);
    const auto feather = [&](Joint joint, const xVec3& root, float back, float length) {
        // A larger back value sweeps the feather further behind the arm, and a negative one leans
        // it ahead. Normalising before scaling keeps the feather at the given length whatever its
        // sweep.
        const xVec3 tip = root + (along - forward * back).normal() * length;
        return crow.on(joint, blade(root, tip, 0.1f, flat));
    };
    const Mesh flight = feather(Joint::LeftArm, (build.shoulder + build.elbow) / 2, 1.3f, 0.2f) +
                        feather(Joint::LeftForearm, build.elbow, 0.9f, 0.25f);
    Mesh fingers;
    for (const float back : {-0.35f, 0.1f, 0.55f}) {
        // The fingers start 0.07 short of the hand's point, towards the elbow, so that their roots
        // are buried in the arm. The three back values fan them from slightly ahead to behind.
        fingers += feather(Joint::LeftHand, build.hand - along * 0.07f, back, 0.22f);
    }
    return leftArm(crow, 0.062f, 0.045f).painted(plumage) + (flight + fingers).painted(sheen);
}

Mesh wand() {
    // The build describes the left hand, so its point is mirrored to find the right hand, which
    // holds the wand.
    const xVec3 grip = playerRig::mirrored(build.hand);
    const xVec3 middle = (playerRig::wandNeck + playerRig::wandTip) / 2;
    // Half the distance from neck to tip, less 0.02. The ring therefore follows any change to
    // those two points in playerRig.
    const float radius = (playerRig::wandTip - middle).length() - 0.02f;
    const Mesh stick = limb(grip - forward * 0.08f, 0.024f, playerRig::wandNeck, 0.02f, 6);
    const Mesh ring = torus(radius, 0.028f, 14).turnedZ(45).moved(middle);
    const Mesh bead = sphere(0.045f, 7).moved(playerRig::wandNeck);
    return figure().on(Joint::RightHand, stick.painted(colors::ivory) + bead.painted(scarfRed) +
                                             ring.painted(rgb(0x48E0D0)));
}

/// The belt that he hangs by, and the down that it ruffles up.
Mesh harness() {
    const Mesh belt = torus(0.19f, 0.035f, 12).moved({0, 0.38f, 0}).painted(colors::gold);
    const Mesh fluff = sphere(0.09f, 7).roughened(0.015f).moved({0, 0.38f, -0.19f}).painted(down);
    return figure().on(Joint::Hips, belt + fluff);
}

/// From his belt to the tether bone, which the game puts at the hook.
Mesh cord() {
    const xVec3 belt = {0.0f, 0.38f, -0.2f};
    const xVec3& hook = figure().place(Joint::Tether);
    // The sheet has one step in v, so it makes just two rings: v = 0 at the hook and v = 1 at the
    // belt. The two wave calls, a quarter apart, carry u around the ring.
    const auto ringAt = [&](float u, float v) {
        // At the belt the ring stands upright, to lie level when he hangs face down.
        const float across = 0.04f * wave(u);
        const float deep = 0.04f * wave(u + 0.25f);
        return v < 0.5f ? hook + xVec3{across, 0, deep} : belt + xVec3{across, -deep, 0};
    };
    Mesh rope = sheet(6, 1, ringAt);
    for (Vertex& vertex : rope.vertices) {
        // The hook's ring follows the tether bone alone and the belt's ring the hips alone, with
        // no blending. The faces between them stretch as the two bones move apart.
        const Joint end = vertex.uv.y < 0.5f ? Joint::Tether : Joint::Hips;
        vertex.bones = {static_cast<u8>(figure().bone(end))};
    }
    return rope.twoSided().painted(scarfRed);
}

/// The few triangles that his shadow is drawn from.
Mesh bodyShadow() {
    const Figure& crow = figure();
    return crow.onTorso(sphere(0.23f, 7).moved({0, 0.48f, 0})) +
           crow.on(Joint::Head, sphere(0.25f, 7).moved(headCentre) +
                                    cone(0.08f, 0.3f, 4).turnedX(90).moved(build.jawHinge)) +
           crow.on(Joint::Tail, blade(build.tail[0], {0, 0.3f, -0.52f}, 0.3f, upward)) +
           crow.bothSides(
               crow.on(Joint::LeftFoot, box({0.12f, 0.05f, 0.2f}).moved({0.1f, 0, 0.05f})));
}

Mesh wingShadow() {
    // Adds the forearm's own length again beyond the hand, so that the thin tube also covers the
    // reach of the finger feathers.
    const xVec3 tip = build.hand * 2 - build.elbow;
    return figure().along(Joint::LeftArm, Joint::LeftForearm,
                          tube({build.shoulder, build.elbow, tip}, 0.08f, 0.06f, 4));
}

Name addBubble(Package& package, const char* name, const Mesh& shape) {
    const Name model = package.model(
        name, shape.withMaterial({.texture = effectTexture::cameraReflection, .color = soapFilm}));
    // Blending lets what is behind the film show through, and leaving depth unwritten keeps the
    // film from hiding things drawn after it. The flags are set by model name, so the model is
    // added first.
    setPipeFlags(package, model,
                 PipeFlags()
                     .setBlend(PipeBlend::SrcAlpha, PipeBlend::InvSrcAlpha)
                     .setDepth(PipeDepth::NoWrite));
    return model;
}

/// What he rides down slides: a frond of hart's-tongue fern, with a curl that flaps in the wind.
Name addTongue(Package& package) {
    Rig rig;
    // The frond's origin is the Board joint. Subtracting that joint's height puts the deck 0.03
    // above zero in figure space, whatever the height of the joint.
    const float deck = 0.03f - figure().place(Joint::Board).y;
    const int middle = rig.add("middle", rig.add("root", -1, {}), {0, deck, 0});
    const int nose = rig.add("nose", middle, {0, deck, 0.3f});

    const auto pointAt = [=](float u, float v) {
        const float across = 2.0f * u - 1.0f;
        // This is the half width: 0.02 at either end and 0.29 in the middle. The max keeps a tiny
        // negative from rounding at the tip out of the square root, which would give NaN.
        const float width = 0.02f + 0.27f * std::sqrt(std::max(0.0f, wave(v / 2.0f)));
        // The edges rise by 0.05, and the sixth power holds the curl back to the nose: it lifts
        // the leaf about 0.004 at v = 0.5 but 0.25 at v = 1.
        return xVec3{across * width, deck + 0.05f * across * across + 0.25f * std::pow(v, 6.0f),
                     1.35f * v - 0.6f};
    };
    const Mesh leaf = sheet(4, 10, pointAt).paintedBy([](const xVec3& at, const xVec3&) {
        // Using the absolute x makes the stripes mirror each other across the midrib, slanting
        // towards the nose as they run outwards.
        const bool vein = wave(3.7f * at.z - 3.0f * std::fabs(at.x)) > 0.0f;
        return vein ? rgb(0x9CDC50) : rgb(0x70C040);
    });
    const Mesh stalk = limb({0, deck + 0.08f, -0.78f}, 0.025f, {0, deck, -0.5f}, 0.02f, 5);
    // The hold passes from the middle bone to the nose bone between z = 0.2 and z = 0.6, so a flap
    // bends the front and leaves the part he rides on still.
    const Mesh frond = (leaf.twoSided() + stalk.painted(colors::deepMoss))
                           .boundBetween(middle, {0, deck, 0.2f}, nose, {0, deck, 0.6f});

    const auto flap = [&](const char* name, float degrees) {
        return addClip(package, name, rig, 0.3f, [=](Pose& pose, float time) {
            // One whole wave fits the 0.3 second clip, so it repeats without a jump. The offset of
            // 0.5 makes the swing uneven: 5 degrees gives -7.5 to 2.5, and 14 gives -21 to 7.
            pose.turnX(nose, degrees * (wave(time / 0.3f) - 0.5f));
        });
    };
    const Name skimming = flap("FROND SKIM", 5.0f);
    const Name flying = flap("FROND FLY", 14.0f);
    AnimTable table(AnimTableBuilder::CorvelTongue);
    for (const char* state :
         {animState::tongueSlide01, animState::tongueStart01, animState::tongueLand01}) {
        table.play(state, skimming);
    }
    for (const char* state : {animState::tongueJump01, animState::tongueJumpXtra01,
                              animState::tongueDJumpApex01, animState::tongueFall01}) {
        table.play(state, flying);
    }
    return addModelInfo(package, "corvel_tongue.MINF",
                        {.parts = {{package.model("corvel_tongue", {frond, rig})}},
                         .animationTable = table.addTo(package, "corvel_tongue.ATBL")});
}

}  // namespace

const Figure& corvel::figure() {
    using namespace playerRig;
    // A matrix's number is one more than its bone's.
    static const Figure crow(build, {{Joint::Hips, heroBone::cordTop - 1},
                                     {Joint::Board, heroBone::tongue - 1},
                                     {Joint::Head, heroBone::helmet - 1},
                                     {Joint::LeftHand, heroBone::leftHand - 1},
                                     {Joint::RightHand, heroBone::rightHand - 1},
                                     {Joint::Tether, heroBone::cordBottom - 1},
                                     {Joint::LeftFoot, heroBone::leftFoot - 1},
                                     {Joint::RightFoot, heroBone::rightFoot - 1}});
    return crow;
}

Mesh corvel::face() {
    const Figure& crow = figure();
    // The sign of height picks the half of the bill. With 0.8, a point at y = 0.1 goes to 0.08 and
    // one at -0.1 is flattened to -0.01; with -0.6 the lower side keeps its depth instead. The
    // droop grows with the square of the distance, so the bill curves down towards its tip.
    const auto bill = [](float length, float height, float droop) {
        const Mesh half = lathe({{0, 0}, {0.1f, 0}, {0.095f, 0.35f}, {0.06f, 0.7f}, {0, 1}}, 8);
        return half.turnedX(90).warped([=](const xVec3& at) {
            const float y = at.y * height > 0.0f ? at.y * std::fabs(height) : at.y * 0.1f;
            return build.jawHinge + xVec3{at.x, y - droop * at.z * at.z, at.z * length};
        });
    };
    const Mesh gullet = ellipsoid({0.07f, 0.04f, 0.09f}, 6).moved({0, 0.812f, 0.2f});
    return crow.on(Joint::Head, bill(0.31f, 0.8f, 0.035f).smoothed().painted(colors::amber) +
                                    gullet.painted(rgb(0x902838))) +
           crow.on(Joint::Jaw, bill(0.25f, -0.6f, 0.02f).smoothed().painted(rgb(0xE08428))) +
           crow.bothSides(leftEye(crow, {rgb(0x38A8E0), plumage, down}));
}

void addCorvel(Package& package) {
    const Figure& crow = figure();
    // For parts on the same rig as the body, which they mark by sharing their parent. The frond
    // and bubbles skip this helper, since they are not built on the crow's rig.
    const auto skinned = [&](const char* name, const Mesh& mesh) {
        return ModelInfo::Part{package.model(name, {mesh, crow.rig()}), ModelFlag::ShareParent};
    };
    const auto shadow = [&](const char* name, const Mesh& mesh) {
        return skinned(name, mesh.painted(plumage));
    };
    const Mesh wing = leftWing();
    // Taking away the neck moves the bubble's origin there, which puts its centre at {0, 0.19,
    // 0.07}. The shoes are likewise modelled around an origin of their own.
    const Mesh helmet = sphere(0.42f, 14).moved(headCentre - build.neck + forward * 0.05f);
    const Mesh shoe = ellipsoid({0.19f, 0.17f, 0.24f}).moved({0, 0, 0.05f});

    // The player's code knows the parts by their places in this chain.
    addModelInfo(package, corvelModel,
                 {.parts = {{package.model(corvel::bodyModel, {body(), crow.rig()})},
                            skinned(corvel::leftWingModel, wing),
                            skinned(corvel::rightWingModel, crow.rightOf(wing)),
                            skinned("corvel_harness", harness()),
                            skinned("corvel_cord", cord()),
                            skinned("corvel_wand", wand()),
                            {addTongue(package)},
                            {addBubble(package, "corvel_helmet", helmet)},
                            {addBubble(package, "corvel_left_shoe", shoe)},
                            {addBubble(package, "corvel_right_shoe", shoe)},
                            shadow("corvel_wand_shadow", wand()),
                            shadow("corvel_arm_l_shadow", wingShadow()),
                            shadow("corvel_arm_r_shadow", crow.rightOf(wingShadow())),
                            shadow("corvel_body_shadow", bodyShadow())},
                  .animationTable = addCorvelMoves(package, crow)});
}

void addDomeSuit(Package& scene) {
    const Figure& crow = figure();
    const Mesh collar = torus(0.23f, 0.05f, 14).moved({0, 0.68f, 0.02f});
    const Mesh valve = cylinder(0.06f, 0.07f, 8).moved({0, 1.33f, 0.09f});
    const Mesh tank = limb({0, 0.42f, -0.27f}, 0.1f, {0, 0.58f, -0.27f}, 0.1f);
    const Mesh glass = sphere(0.42f, 14).moved({0, 0.93f, 0.09f});

    // A model has one opacity for all its materials, so the glass takes its own from a texture.
    scene.texture("dome_glass", Image::painted(32, 32, [](float, float v) {
                      // The band is 0.06 of the height, about two of the 32 rows, and makes a
                      // brighter streak around the glass.
                      const bool glint = v > 0.16f && v < 0.22f;
                      return soapFilm.withAlpha(glint ? 0.7f : 0.28f);
                  }));

    // The glass comes last, to be drawn over what it holds.
    const Mesh suited =
        body() + crow.on(Joint::Chest, tank.painted(colors::teal)) +
        crow.on(Joint::Head, (collar + valve).painted(colors::gold) + glass.textured("dome_glass"));
    const Mesh wing = leftWing();
    // The wings go in ahead of the suited mesh because the glass is the last piece of that mesh.
    // Put after it, they would be drawn over the glass.
    scene.model(domeSuitModelName, {{wing, crow.rightOf(wing), suited}, crow.rig()});
    addDomeSuitMoves(scene, crow);
}

}  // namespace sample
