#pragma once

/// What the player's code and the characters' models agree on: asset identifiers, bone numbers and
/// the points that follow the skin.
///
/// A model stands on its origin and faces +Z, so its left is +X. Points are given in the rest pose,
/// and each binds to the bones of the nearest vertex.

#include "platform/base/vectors.h"

namespace playerRig {

/// The model-information assets of the two friends. The hero's is named by the `PLYR` asset.
inline constexpr u32 grumboModelID = 0x791025AC;
inline constexpr u32 tewlaModelID = 0xC0E34B23;

/// Indices into the hero's matrices: 0 is his frame, and k is hierarchy node k - 1.
namespace heroBone {
inline constexpr u32 cordTop = 2;  ///< The bungee cord runs from here to `cordBottom`.
inline constexpr u32 tongue = 3;
inline constexpr u32 helmet = 5;
inline constexpr u32 leftHand = 22;
inline constexpr u32 rightHand = 30;
inline constexpr u32 cordBottom = 34;
inline constexpr u32 leftFoot = 38;
inline constexpr u32 rightFoot = 42;
}  // namespace heroBone

/// In every character's animations, this bone carries the root motion.
inline constexpr u32 rootMotionBone = 1;

/// The left limbs. The right ones are their mirror image.
struct LimbPoints {
    xVec3 hand;
    xVec3 elbow;
    xVec3 foot;
    xVec3 knee;
};

constexpr xVec3 mirrored(const xVec3& point) {
    return {-point.x, point.y, point.z};
}

inline constexpr LimbPoints corvelLimbs = {
    .hand = {0.37f, 0.35f, 0.0f},
    .elbow = {0.28f, 0.485f, 0.0f},
    .foot = {0.11f, 0.03f, 0.08f},
    .knee = {0.11f, 0.17f, 0.0f},
};

inline constexpr LimbPoints grumboLimbs = {
    .hand = {0.70f, 0.43f, 0.02f},
    .elbow = {0.56f, 0.64f, 0.02f},
    .foot = {0.26f, 0.04f, 0.14f},
    .knee = {0.26f, 0.22f, 0.04f},
};

inline constexpr LimbPoints tewlaLimbs = {
    .hand = {0.345f, 0.52f, 0.0f},
    .elbow = {0.235f, 0.70f, 0.0f},
    .foot = {0.10f, 0.03f, 0.09f},
    .knee = {0.10f, 0.26f, 0.02f},
};

/// The wand lies in Corvel's right hand. His spin hits two thirds of the way out to its middle.
inline constexpr xVec3 wandNeck = {-0.37f, 0.35f, 0.50f};
inline constexpr xVec3 wandTip = {-0.37f, 0.35f, 0.90f};
inline constexpr xVec3 corvelBreath = {0.0f, 0.81f, 0.46f};

/// The front of Grumbo's belly, which his melee hits with.
inline constexpr xVec3 grumboMelee = {0.0f, 0.58f, 0.48f};

inline constexpr xVec3 lassoHand = mirrored(tewlaLimbs.hand);

}  // namespace playerRig
