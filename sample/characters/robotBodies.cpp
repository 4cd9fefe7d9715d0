/*
 * Makes the meshes of a family of small robots from simple shapes, one function to a body or to an
 * extra part such as eyes, a kennel or a bomb. Parts are modelled where they stand at rest,
 * painted, and bound to bones of the shared robot rig, then summed into the mesh that is returned.
 * The helpers at the top supply eyes, antennae, legs and arms at fixed places, so a body that uses
 * them has to be shaped to meet them. Some parts read their place from rigBones and so follow the
 * rig.
 */
#include <tuple>
#include <utility>

#include "authoring/art/shapes.h"
#include "sample/art/colors.h"
#include "sample/characters/robotRig.h"

namespace sample::robots {

using namespace authoring;

namespace {

// Left unbound: the caller adds it to a group and binds the whole group. It is painted and unlit
// here, so the group must not be painted again afterwards.
Mesh eye(float x, float y, float z) {
    return sphere(0.07f, 6).moved({x, y, z}).painted(bulb).unlit();
}

Mesh antennae() {
    Mesh both;
    // The first entry names std::pair, and the bare braces after it take their type from it.
    // legs() does the same with std::tuple.
    for (const auto& [bone, x] : {std::pair(AntennaLeft, -0.15f), {AntennaRight, 0.15f}}) {
        both += (cylinder(0.02f, 0.3f, 5).moved({x, 1.3f, 0}).painted(rivet) +
                 sphere(0.05f, 6).moved({x, 1.62f, 0}).painted(rust))
                    .boundTo(bone);
    }
    return both;
}

// The legs stand at x -0.2 and 0.2 and reach up to y 0.4, so a body needs to come down to about
// that height to meet them.
Mesh legs() {
    Mesh both;
    for (const auto& [hip, foot, x] :
         {std::tuple(HipLeft, FootLeft, -0.2f), {HipRight, FootRight, 0.2f}}) {
        // The leg is shared between hip and foot along its length, so it bends as the foot moves,
        // while the shoe below is stiff on the foot.
        both += limb({x, 0.4f, 0}, 0.07f, {x, 0.06f, 0.03f}, 0.05f)
                    .painted(rivet)
                    .boundBetween(hip, {x, 0.35f, 0}, foot, {x, 0.0f, 0});
        both += beveledBox({0.16f, 0.08f, 0.26f}, 0.02f)
                    .moved({x, 0, 0.05f})
                    .painted(rust)
                    .boundTo(foot);
    }
    return both;
}

// The sign of x mirrors the arm. The elbow is at 1.2 times the shoulder's x, 0.6 for the right,
// and the fist ends at (0.6, 0.5, 0.45).
Mesh arm(bool left) {
    const float x = left ? -0.5f : 0.5f;
    const RobotBone shoulder = left ? ShoulderLeft : ShoulderRight;
    const RobotBone elbow = left ? ElbowLeft : ElbowRight;
    return limb({x, 0.8f, 0}, 0.06f, {x * 1.2f, 0.55f, 0.2f}, 0.05f)
               .painted(rivet)
               .boundBetween(shoulder, {x, 0.8f, 0}, elbow, {x * 1.2f, 0.6f, 0.15f}) +
           limb({x * 1.2f, 0.55f, 0.2f}, 0.05f, {x * 1.2f, 0.5f, 0.45f}, 0.04f)
               .painted(rivet)
               .boundTo(elbow);
}

}  // namespace

/// A tin can on legs, with a lamp for a face and a prod in its right fist.
Mesh zuruvuBody() {
    // The can stands from y 0.4, the top of the legs, to 1.0, where the lid begins.
    const Mesh can = cylinder(0.34f, 0.6f, 14).moved({0, 0.4f, 0}).painted(tin).boundTo(Body);
    const Mesh lid = (taper(0.36f, 0.2f, 0.2f, 14).moved({0, 1.0f, 0}).painted(rust) +
                      eye(-0.12f, 1.1f, 0.28f) + eye(0.12f, 1.1f, 0.28f))
                         .boundTo(Head);
    // Starts at the point where the right arm ends. The quarter turn lays the rod along +Z, from
    // 0.45 to 1.0, and the bulb sits on its tip. It has a bone of its own, so it can move apart
    // from the arm.
    const Mesh prod =
        (cylinder(0.03f, 0.55f, 6).turnedX(90).moved({0.6f, 0.5f, 0.45f}).painted(rivet) +
         sphere(0.07f, 6).moved({0.6f, 0.5f, 1.0f}).painted(bulb).unlit())
            .boundTo(ProdRight);
    return can + lid + prod + antennae() + legs() + arm(true) + arm(false);
}

/// A round black bomb on stubby legs, with its fuse, which blinks, on its head.
Mesh fodBombBody() {
    const Mesh shell = sphere(0.42f, 14).moved({0, 0.72f, 0}).painted(bombBlack).boundTo(Body);
    // The cap is 0.12 tall from y 1.12, just inside the top of the shell at 1.14, and the fuse
    // starts where the cap ends, at 1.24.
    const Mesh cap = (cylinder(0.12f, 0.12f, 10).moved({0, 1.12f, 0}).painted(tin) +
                      tube({{0, 1.24f, 0}, {0.06f, 1.36f, 0.02f}, {0.02f, 1.46f, 0}}, 0.025f, 0.02f)
                          .painted(rust) +
                      eye(-0.14f, 0.86f, 0.36f) + eye(0.14f, 0.86f, 0.36f))
                         .boundTo(Head);
    return shell + cap + legs();
}

/// A flying saucer of a robot, whose middle is its origin, with its eye hanging below it.
Mesh bzztBody() {
    // The profile is pairs of radius and height, turned round the upright axis in 16 steps. The
    // colour goes by height, so the three points above 0.05 are tin and the others rust.
    const Mesh saucer =
        lathe({{0.02f, -0.16f},
               {0.35f, -0.1f},
               {0.55f, 0.0f},
               {0.35f, 0.1f},
               {0.18f, 0.2f},
               {0.02f, 0.24f}},
              16)
            .paintedBy([](const xVec3& at, const xVec3&) { return at.y > 0.05f ? tin : rust; });
    Mesh fins;
    for (const float yaw : {0.0f, 120.0f, 240.0f}) {
        // Moved out first and turned afterwards, so each fin swings round the saucer's middle;
        // turned first, the three would stand in the same place.
        fins += box({0.04f, 0.16f, 0.25f}).moved({0, -0.05f, -0.45f}).turnedY(yaw).painted(rivet);
    }
    // Around the head at rest, which its moves lower by the drop.
    const xVec3 head = rigBones[Head].at;
    // Made round the origin and then moved to the bone's place. This name hides the eye() helper
    // for the rest of the function.
    const Mesh eye = (cylinder(0.03f, 0.45f, 6).moved({0, 0.05f, 0}).painted(rivet) +
                      sphere(0.11f, 8).painted(rgb(0x80FF80)).unlit())
                         .moved(head)
                         .boundTo(Head);
    // It has no legs, and the hull is on Root, so a move of the Head bone lowers the eye and
    // leaves the saucer where it is.
    return (saucer + fins).boundTo(Root) + eye;
}

/// A low box of teeth on legs, that breathes.
Mesh chomperBody() {
    const Mesh crate =
        beveledBox({0.7f, 0.5f, 0.6f}, 0.08f).moved({0, 0.45f, 0}).painted(rust).boundTo(Body);
    Mesh teeth;
    for (int tooth = 0; tooth < 5; ++tooth) {
        // Half a turn points the cones down. The five are 0.12 apart, from x -0.24 to 0.24, so
        // they are centred on the face.
        teeth += cone(0.05f, 0.12f, 4).turnedX(180).moved({-0.24f + 0.12f * tooth, 0.42f, 0.3f});
    }
    // The teeth share the jaw's bone and move with it, apart from the crate, which is on Body.
    const Mesh jaw =
        (beveledBox({0.66f, 0.12f, 0.5f}, 0.04f).moved({0, 0.12f, 0.08f}).painted(tin) +
         teeth.painted(colors::ivory))
            .boundTo(Mouth);
    const Mesh brow = (box({0.5f, 0.1f, 0.1f}).moved({0, 0.75f, 0.25f}).painted(rivet) +
                       eye(-0.15f, 0.66f, 0.3f) + eye(0.15f, 0.66f, 0.3f))
                          .boundTo(Head);
    return crate + jaw + brow + legs();
}

/// A shiny beetle of tin, which nothing dents.
Mesh critterBody() {
    const Mesh shell = ellipsoid({0.25f, 0.15f, 0.32f}, 10)
                           .moved({0, 0.2f, 0})
                           .painted(rgb(0x3FA0A0))
                           .boundTo(Body);
    const Mesh face = (eye(-0.08f, 0.22f, 0.28f) + eye(0.08f, 0.22f, 0.28f)).boundTo(Head);
    // Four plain feet instead of legs(). They are bound to Root, so they stay put when a move
    // rocks the shell on Body.
    Mesh feet;
    for (const float x : {-0.2f, 0.2f}) {
        for (const float z : {-0.15f, 0.15f}) {
            feet += sphere(0.05f, 5).moved({x, 0.05f, z}).painted(rivet);
        }
    }
    return shell + face + feet.boundTo(Root);
}

/// A squat iron barrel that carries a mallet over its shoulder.
Mesh hammerBody() {
    // The barrel runs from y 0.3 to 1.05, where the dome of the head sits. The paint is put on the
    // sum, since barrel and hoops share one colour.
    const Mesh barrel = (cylinder(0.45f, 0.75f, 14).moved({0, 0.3f, 0}) +
                         torus(0.46f, 0.05f, 14).moved({0, 0.45f, 0}) +
                         torus(0.46f, 0.05f, 14).moved({0, 0.95f, 0}))
                            .painted(rivet)
                            .boundTo(Body);
    const Mesh head = (dome(0.3f, 12).moved({0, 1.05f, 0}).painted(tin) +
                       eye(-0.12f, 1.18f, 0.24f) + eye(0.12f, 1.18f, 0.24f))
                          .boundTo(Head);
    // The haft runs from y 0.9, inside the barrel, to 2.0, and its binding passes from HaftBase to
    // Haft between 0.9 and 1.4, so it bends near its foot. The mallet round its top has a bone of
    // its own.
    const Mesh haft = cylinder(0.05f, 1.1f, 6)
                          .moved({0, 0.9f, -0.2f})
                          .painted(rust)
                          .boundBetween(HaftBase, {0, 0.9f, -0.2f}, Haft, {0, 1.4f, -0.2f});
    const Mesh mallet = beveledBox({0.75f, 0.45f, 0.45f}, 0.06f)
                            .moved({0, 1.85f, -0.2f})
                            .painted(tin)
                            .boundTo(HammerHead);
    return barrel + head + haft + mallet + legs() + arm(true) + arm(false);
}

/// A tar cannon on legs, with a tank of tar on its back.
Mesh zivZivBody() {
    const Mesh hull =
        beveledBox({0.8f, 0.55f, 0.8f}, 0.1f).moved({0, 0.4f, 0}).painted(tin).boundTo(Body);
    // The cannon takes the Head bone, so a move that turns the head aims it. The ring sits at z
    // 0.65, where the barrel, 0.6 long from 0.05, ends.
    const Mesh cannon = (cylinder(0.16f, 0.6f, 10).turnedX(90).moved({0, 1.1f, 0.05f}) +
                         torus(0.17f, 0.04f, 10).turnedX(90).moved({0, 1.1f, 0.65f}))
                            .painted(bombBlack)
                            .boundTo(Head);
    // Bound to Body, unlike the eyes of the other robots here, because they sit on the hull and
    // must not turn with the cannon.
    const Mesh face = (eye(-0.18f, 0.85f, 0.41f) + eye(0.18f, 0.85f, 0.41f)).boundTo(Body);
    return hull + cannon + face + legs();
}

/// A sleepy lamp-post of a robot, with a nightcap for a head.
Mesh doraroBody() {
    const Mesh trunk = (cylinder(0.35f, 0.7f, 14).moved({0, 0.15f, 0}) +
                        torus(0.36f, 0.05f, 14).moved({0, 0.5f, 0}))
                           .painted(rgb(0x5A6A9A))
                           .boundTo(Body);
    // The bar across the face is at the height of the eyes that doraroEyes() adds, which are large
    // enough to cover it.
    const Mesh head = (dome(0.32f, 12).moved({0, 0.9f, 0}).painted(tin) +
                       box({0.36f, 0.04f, 0.05f}).moved({0, 1.05f, 0.29f}).painted(rivet) +
                       cone(0.18f, 0.35f, 10).moved({0.05f, 1.2f, -0.05f}).painted(rgb(0x7A4A9A)))
                          .boundTo(Head);
    return trunk + head + antennae() + legs();
}

/// The eyes it opens when it wakes, on the parent's bones.
Mesh doraroEyes() {
    // A mesh apart from the body, in the same rest coordinates and on the same bone, so it fits
    // the face without being moved. A change to the head's place in doraroBody() has to be made
    // here too.
    return (eye(-0.12f, 1.08f, 0.29f) + eye(0.12f, 1.08f, 0.29f) +
            sphere(0.06f, 6).moved({0, 0.95f, 0.31f}).painted(rgb(0x60E0FF)).unlit())
        .boundTo(Head);
}

/// A round-bellied dog-keeper, with big hands on the crown's bones.
Mesh rirBody() {
    const Mesh belly =
        ellipsoid({0.55f, 0.5f, 0.45f}, 14).moved({0, 0.75f, 0}).painted(rust).boundTo(Body);
    const Mesh head = (sphere(0.3f, 12).moved({0, 1.35f, 0.05f}).painted(tin) +
                       eye(-0.11f, 1.42f, 0.32f) + eye(0.11f, 1.42f, 0.32f) +
                       box({0.3f, 0.06f, 0.06f}).moved({0, 1.25f, 0.32f}).painted(rivet))
                          .boundTo(Head);
    Mesh hands;
    for (const RobotBone hand : {Crown2, Crown3}) {
        // Each hand is made round the origin and moved to its bone's rest place, so it stays on
        // the bone if the rig changes.
        const xVec3 at = rigBones[hand].at;
        hands += (sphere(0.2f, 10).painted(tin) +
                  box({0.34f, 0.08f, 0.12f}).moved({0, -0.12f, 0.1f}).painted(rivet))
                     .moved(at)
                     .boundTo(hand);
    }
    return belly + head + hands + legs();
}

/// The kennel on its back.
Mesh rirKennel() {
    // Modelled in the body's coordinates, against its back. The dark doorway stands slightly out
    // from the rear face, so that the two do not flicker through each other.
    return (beveledBox({0.6f, 0.45f, 0.35f}, 0.05f).moved({0, 0.95f, -0.55f}).painted(tin) +
            box({0.22f, 0.25f, 0.05f}).moved({0, 0.88f, -0.74f}).painted(bombBlack))
        .boundTo(Body);
}

/// A small tin dog, its nose and tail lit by the game.
Mesh puppyBody() {
    const Mesh trunk = ellipsoid({0.2f, 0.18f, 0.32f}, 10)
                           .moved({0, 0.32f, 0})
                           .painted(rgb(0x8A9AA8))
                           .boundTo(Body);
    const Mesh head = (sphere(0.16f, 10).moved({0, 0.45f, 0.26f}).painted(tin) +
                       eye(-0.07f, 0.5f, 0.4f) + eye(0.07f, 0.5f, 0.4f) +
                       box({0.05f, 0.14f, 0.1f}).moved({-0.12f, 0.6f, 0.2f}).painted(rivet) +
                       box({0.05f, 0.14f, 0.1f}).moved({0.12f, 0.6f, 0.2f}).painted(rivet))
                          .boundTo(Head);
    // The paws are on Root and reach from y 0.05 up into the belly, so the trunk can bob without a
    // gap showing.
    Mesh paws;
    for (const float x : {-0.12f, 0.12f}) {
        for (const float z : {-0.18f, 0.18f}) {
            paws += cylinder(0.04f, 0.18f, 5).moved({x, 0.05f, z}).painted(rivet);
        }
    }
    return trunk + head + paws.boundTo(Root);
}

/// A winged barrel of water that hovers, its body hanging below its place.
Mesh chuckBody() {
    // Heights are counted down from the origin by chuckHang, which puts the body below the model's
    // place. The barrel reaches from 0.25 under that level to 0.3 above it.
    const Mesh barrel = (cylinder(0.32f, 0.55f, 12) + torus(0.33f, 0.04f, 12).moved({0, 0.4f, 0}))
                            .moved({0, -chuckHang - 0.25f, 0})
                            .painted(rgb(0x3A78B8))
                            .boundTo(Body);
    Mesh wings;
    for (const float side : {-1.0f, 1.0f}) {
        wings += box({0.5f, 0.04f, 0.25f}).moved({side * 0.5f, -chuckHang + 0.25f, -0.05f});
    }
    const Mesh face =
        (eye(-0.12f, -chuckHang + 0.1f, 0.3f) + eye(0.12f, -chuckHang + 0.1f, 0.3f)).boundTo(Head);
    // The robot has a right arm alone, and this local hides the arm() helper. Its fist ends at z
    // 0.3, where chuckBomb() puts the bomb.
    const Mesh arm = limb({0.3f, -chuckHang, 0}, 0.05f, {0.5f, -chuckHang, 0.3f}, 0.04f)
                         .painted(rivet)
                         .boundTo(ShoulderRight);
    return barrel + wings.painted(tin).boundTo(Body) + face + arm;
}

/// The bomb in its hand, on the parent's bones.
Mesh chuckBomb() {
    // On the arm's bone, so the bomb swings with the hand although it is a separate mesh. Its
    // place repeats the end of the arm in chuckBody(), and the two must change together.
    return sphere(0.15f, 10)
        .moved({0.5f, -chuckHang, 0.35f})
        .painted(rgb(0x60A0FF))
        .boundTo(ShoulderRight);
}

/// A top of tin with five fists on arms, which whirls.
Mesh gloveBody() {
    const Mesh top =
        lathe({{0.02f, 0.05f}, {0.3f, 0.2f}, {0.45f, 0.55f}, {0.3f, 0.95f}, {0.02f, 1.05f}}, 14)
            .painted(rust)
            .boundTo(Body);
    const Mesh face = (eye(-0.12f, 0.75f, 0.38f) + eye(0.12f, 0.75f, 0.38f)).boundTo(Head);
    Mesh fists;
    // For each fist: the bone that carries it, the bone that carries its arm, and the point on the
    // top where the arm starts. The back and top fists use one bone for both, so there arm and
    // fist move as one piece.
    const struct {
        RobotBone hand;
        RobotBone arm;
        xVec3 from;
    } hands[] = {
        {HandLeft, WristLeft, {-0.3f, 0.6f, 0.1f}}, {HandRight, WristRight, {0.3f, 0.6f, 0.1f}},
        {BackHand, BackHand, {0, 0.6f, -0.3f}},     {TopHand, TopHand, {0, 1.05f, 0}},
        {CrownHand, Crown4, {0, 1.0f, 0.15f}},
    };
    for (const auto& [hand, arm, from] : hands) {
        // The arm ends at the hand bone's rest place and the fist is centred there, so both follow
        // the rig.
        const xVec3 at = rigBones[hand].at;
        fists += limb(from, 0.05f, at, 0.04f).painted(rivet).boundTo(arm);
        fists += sphere(0.16f, 8).moved(at).painted(colors::ivory).boundTo(hand);
    }
    return top + face + fists;
}

/// A small storm cloud with a face and a drain beneath, which floats.
Mesh monsoonBody() {
    Mesh puffs;
    // The places are round the cloud's own middle, and the radii are large enough that the outer
    // four puffs overlap the central one and leave no gaps.
    const struct {
        xVec3 at;
        float radius;
    } clouds[] = {{{0, 0, 0}, 0.42f},
                  {{-0.35f, -0.1f, 0}, 0.3f},
                  {{0.35f, -0.1f, 0}, 0.3f},
                  {{0, -0.05f, -0.3f}, 0.32f},
                  {{0, 0.25f, 0.05f}, 0.28f}};
    for (const auto& [at, radius] : clouds) {
        puffs += sphere(radius, 10).moved(at - xVec3{0, monsoonHang, 0});
    }
    const Mesh body = puffs.painted(rgb(0x6E7686)).boundTo(Body);
    // Laid out round the cloud's middle like the puffs, then lowered as a group by the same
    // monsoonHang, so that face and cloud stay together whatever its value.
    const Mesh face = (eye(-0.14f, 0.05f, 0.38f) + eye(0.14f, 0.05f, 0.38f) +
                       taper(0.08f, 0.14f, 0.25f, 8).moved({0, -0.5f, 0}).painted(rivet))
                          .moved({0, -monsoonHang, 0})
                          .boundTo(Head);
    return body + face;
}

}  // namespace sample::robots
