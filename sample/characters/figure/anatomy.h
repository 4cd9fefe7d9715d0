#pragma once

/// The parts that most figures have, skinned. All are of the left side.

#include "sample/characters/figure/Figure.h"

namespace sample {

/// Both unpainted.
authoring::Mesh leftArm(const Figure& figure, float shoulderRadius, float wristRadius);
authoring::Mesh leftLeg(const Figure& figure, float hipRadius, float ankleRadius);

struct Digits {
    int count = 3;
    float length = 0.0f;
    float radius = 0.0f;
    float spread = 30.0f;  ///< Degrees from one to the next.
    float tip = 1.0f;      ///< Above 1 they end in pads, below 1 in points.
};

/// Both unpainted.
authoring::Mesh leftHand(const Figure& figure, float palmRadius, const Digits& fingers);
authoring::Mesh leftFoot(const Figure& figure, float heelRadius, const Digits& toes);

struct EyeColors {
    authoring::Color iris;
    authoring::Color lid;
    authoring::Color brow;
};

/// With its lid and brow.
authoring::Mesh leftEye(const Figure& figure, const EyeColors& colors);

/// A head that is mostly mouth, like a frog's.
struct WideHead {
    xVec3 centre;  ///< At the height of the lips.
    xVec3 radii;   ///< Of the upper half.
    float chinDepth = 0.0f;
    float smile = 0.0f;  ///< How far the corners of the mouth turn up.
    authoring::Color skin;
    authoring::Color chin;
    authoring::Color lips;
};

/// `marks` go on the upper half, and are given about its centre.
authoring::Mesh wideHead(const Figure& figure, const WideHead& head, const authoring::Mesh& marks);

/// A flattened ellipsoid from one point to another: a feather, a leaf, a fin. Its flat side looks
/// toward `facing`. Unskinned.
authoring::Mesh blade(const xVec3& from, const xVec3& to, float width, const xVec3& facing);

/// A round patch on an ellipsoid that is centred on the origin, where `direction` leaves it.
authoring::Mesh spotOn(const xVec3& radii, const xVec3& direction, float radius);

}  // namespace sample
