/*
 * Builds body parts from simple solids, mostly around the origin, then moves them to the figure's
 * joints and binds them there with `figure.on`. Limbs are the exception, being laid directly
 * between joint positions. Parts that must move separately, such as an eyelid or a jaw, are bound
 * to joints of their own before being joined into one mesh.
 */
#include "sample/characters/figure/anatomy.h"

#include "authoring/art/shapes.h"
#include "sample/art/colors.h"

namespace sample {

using namespace authoring;

namespace {

/// Two rods, so that the joint keeps its thickness however far it bends.
Mesh jointedLimb(const Figure& figure, const std::array<Joint, 3>& joints, float startRadius,
                 float endRadius) {
    const auto [upper, lower, end] = joints;
    // Both rods take this radius at the shared joint, so their ends match there: 0.1 and 0.06 meet
    // at 0.08.
    const float middleRadius = (startRadius + endRadius) / 2.0f;
    return figure.on(upper,
                     limb(figure.place(upper), startRadius, figure.place(lower), middleRadius)) +
           figure.on(lower, limb(figure.place(lower), middleRadius, figure.place(end), endRadius));
}

/// Fanned out about +Z, in the ground plane.
Mesh fan(const Digits& digits) {
    const Mesh digit =
        limb({}, digits.radius, {0.0f, 0.0f, digits.length}, digits.radius * digits.tip, 5);
    Mesh all;
    for (int index = 0; index < digits.count; ++index) {
        // Centring the index keeps the fan symmetrical: three digits at a spread of 30 stand at
        // -30, 0 and 30 degrees, four at -45, -15, 15 and 45. A count of zero gives an empty mesh.
        all += digit.turnedY((index - (digits.count - 1) / 2.0f) * digits.spread);
    }
    return all;
}

/// A cap on a ball about the origin, looking along +Z and reaching `degrees` from its middle.
Mesh cap(float ballRadius, float degrees) {
    std::vector<xVec2> profile;
    for (const float share : {1.0f, 0.5f, 0.0f}) {
        const float turns = degrees * share / 360.0f;
        // A quarter period turns the sine into a cosine, so the profile runs from the rim of the
        // cap to its pole, where the radius is 0.
        profile.push_back({ballRadius * wave(turns), ballRadius * wave(turns + 0.25f)});
    }
    return lathe(profile, 10).turnedX(90.0f);
}

}  // namespace

Mesh leftArm(const Figure& figure, float shoulderRadius, float wristRadius) {
    return jointedLimb(figure, {Joint::LeftArm, Joint::LeftForearm, Joint::LeftHand},
                       shoulderRadius, wristRadius);
}

Mesh leftLeg(const Figure& figure, float hipRadius, float ankleRadius) {
    return jointedLimb(figure, {Joint::LeftThigh, Joint::LeftShin, Joint::LeftFoot}, hipRadius,
                       ankleRadius);
}

Mesh leftHand(const Figure& figure, float palmRadius, const Digits& fingers) {
    const Build& build = figure.build();
    const Mesh hand = sphere(palmRadius, 7) + fan(fingers).turnedX(-90.0f).turnedY(60.0f);
    // The hand is aimed while still at the origin, along the line from elbow to hand, so that it
    // continues the forearm. Moving it first would swing it away from its joint.
    return figure.on(Joint::LeftHand, hand.aimed(build.hand - build.elbow).moved(build.hand));
}

Mesh leftFoot(const Figure& figure, float heelRadius, const Digits& toes) {
    const xVec3& ankle = figure.place(Joint::LeftFoot);
    // Height and centre are both 0.8 of the ankle's height, so the heel rests on the ground: an
    // ankle at 0.1 puts it between 0 and 0.16.
    const Mesh heel = ellipsoid({heelRadius, ankle.y * 0.8f, heelRadius * 1.25f}, 7)
                          .moved({0.0f, ankle.y * 0.8f, heelRadius * 0.3f});
    const Mesh foot = heel + fan(toes).moved({0.0f, toes.radius * 1.1f, 0.0f});
    // The foot already stands on the ground, so only the ankle's X and Z are applied.
    return figure.on(Joint::LeftFoot, foot.turnedY(10.0f).moved({ankle.x, 0.0f, ankle.z}));
}

Mesh leftEye(const Figure& figure, const EyeColors& colors) {
    const float radius = figure.build().eyeRadius;
    const Color white = rgb(0xFFFFFF);
    // Each cap lies on a slightly larger ball than the one beneath, which keeps the surfaces from
    // coinciding. The lid's 1.11 clears them all, so it can close over the pupil.
    const Mesh pupil = cap(radius * 1.02f, 34.0f).painted(colors.iris) +
                       cap(radius * 1.04f, 24.0f).painted(colors::ink * 0.5f) +
                       cap(radius * 1.06f, 9.0f).turnedX(-13.0f).turnedY(10.0f).painted(white);
    const Mesh ball = sphere(radius, 10).painted(white) + pupil.turnedX(-8.0f);
    const Mesh lid = dome(radius * 1.11f, 12).turnedX(-62.0f).painted(colors.lid);
    const Mesh socket = dome(radius * 1.07f, 10).turnedX(-95.0f).painted(colors.lid);
    const xVec3 arch = {0.1f, 1.2f, 0.4f};
    // The brow is laid out in eye radii and then scaled, so it keeps its proportions on eyes of
    // any size.
    const Mesh brow = (limb({-0.45f, 1.05f, 0.5f}, 0.11f, arch, 0.14f, 5) +
                       limb(arch, 0.14f, {0.68f, 0.98f, 0.3f}, 0.08f, 5))
                          .scaled(radius)
                          .painted(colors.brow);
    return (figure.on(Joint::Head, socket) + figure.on(Joint::LeftEye, ball) +
            figure.on(Joint::LeftLid, lid) + figure.on(Joint::LeftBrow, brow))
        .moved(figure.build().eye);
}

Mesh wideHead(const Figure& figure, const WideHead& head, const Mesh& marks) {
    constexpr int sides = 16;
    const xVec3& radii = head.radii;
    const auto smiling = [&](const Mesh& mesh) {
        return mesh.warped([&](const xVec3& at) {
            // The lift grows with the square of the distance from the middle: halfway to a corner
            // it is a quarter of `smile`. Both halves go through this same warp, so their edges
            // still meet when the mouth is shut.
            const float toCorner = at.x / radii.x;
            return head.centre + at + xVec3{0.0f, head.smile * toCorner * toCorner, 0.0f};
        });
    };
    const auto lining = [&](float height, Color color) {
        return cone(0.98f, 1.0f, sides).scaled({radii.x, height, radii.z}).painted(color);
    };
    std::vector<xVec3> lipLine;
    // Steps from -4 to 4 of 16 cover turns from -0.25 to 0.25, which is the front half of the rim,
    // from one corner of the mouth to the other.
    for (int step = -sides / 4; step <= sides / 4; ++step) {
        const float turns = static_cast<float>(step) / sides;
        lipLine.push_back({radii.x * wave(turns), 0.0f, radii.z * wave(turns + 0.25f)});
    }

    const Mesh upper = dome(1.0f, sides).scaled(radii).painted(head.skin) + marks +
                       tube(lipLine, 0.009f, 0.009f, 4).painted(head.lips) +
                       lining(-0.01f, rgb(0x682030));
    const Mesh lower = dome(1.0f, sides)
                           .scaled({radii.x, -head.chinDepth, radii.z})
                           .paintedBy([&](const xVec3& at, const xVec3&) {
                               return at.z > 0.0f ? head.chin : head.skin;
                           }) +
                       lining(0.01f, rgb(0xD86070));
    return figure.on(Joint::Head, smiling(upper)) + figure.on(Joint::Jaw, smiling(lower));
}

Mesh blade(const xVec3& from, const xVec3& to, float width, const xVec3& facing) {
    // The unit sphere reaches 1 each way, so its axes are half sizes: a width of 0.3 gives 0.15 to
    // each side and 0.05 in thickness. `facing` must not be parallel to the blade, or the cross
    // product has no direction.
    const xVec3 length = (to - from) / 2.0f;
    const xVec3 across = length.cross(facing).normal();
    const xVec3 through = across.cross(length).normal();
    return sphere(1.0f, 6).transformed(
        {{.right = across * (width / 2.0f), .up = length, .at = through * (width / 6.0f)},
         from + length});
}

Mesh spotOn(const xVec3& radii, const xVec3& direction, float radius) {
    const xVec3 unit = direction.normal();
    const xVec3 place = {unit.x * radii.x, unit.y * radii.y, unit.z * radii.z};
    // On an ellipsoid the normal is not the direction from the centre, so the components are
    // divided by the radii instead of multiplied. No radius may be zero.
    const xVec3 normal = {unit.x / radii.x, unit.y / radii.y, unit.z / radii.z};
    // Pulling the patch slightly inward sinks its rim into the curved surface.
    return dome(radius, 7).scaled({1.0f, 0.45f, 1.0f}).aimed(normal).moved(place * 0.965f);
}

}  // namespace sample
