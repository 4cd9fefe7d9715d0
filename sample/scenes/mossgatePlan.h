#pragma once

/// The objects of Mossgate that its route and tests find by name.

#include <string>

#include "platform/base/vectors.h"

namespace sample::mossgate {

inline constexpr const char* openingName = "OPENING";
inline constexpr const char* visitsName = "VISITS";
inline constexpr const char* growButtonName = "GROW BUTTON";
inline constexpr const char* spatulaName = "SPATULA";
inline constexpr const char* toadstoolsName = "TOADSTOOLS";
inline constexpr const char* crateName = "CRATE";
/// The view from above beside the lookout's east face, over the way down from its top.
inline constexpr const char* lookoutEastViewName = "LOOKOUT EAST VIEW";
/// The view from above down the lookout's east face, close by it.
inline constexpr const char* lookoutEastFaceViewName = "LOOKOUT EAST FACE VIEW";
/// The view from above off the lookout's south-east corner, out over the lawn.
inline constexpr const char* lookoutCornerViewName = "LOOKOUT CORNER VIEW";

/// The rib walk's arches, from the valley's foot up toward the terrace.
inline constexpr int ribWalkRibs = 4;
constexpr float ribWalkSpan(int rib) {
    return 13.0f - rib * 0.7f;
}
constexpr float ribWalkZ(int rib) {
    return 11.0f + rib * 5.5f;
}
/// On the ground on that side, halfway between the feet of rib `rib` and the next, inside the bank
/// round the feet, under its ridge.
constexpr xVec3 betweenTheRibs(int rib, float side) {
    const float middleSpan = (ribWalkSpan(rib) + ribWalkSpan(rib + 1)) / 2;
    return {side * middleSpan / 2, 0, (ribWalkZ(rib) + ribWalkZ(rib + 1)) / 2};
}

/// The toadstools that make steps up, from the lowest, counted from 1.
inline std::string toadstoolName(int step) {
    return "TOADSTOOL " + std::to_string(step);
}
inline constexpr int toadstoolSteps = 3;
/// How far out from its stalk each toadstool's cap reaches.
inline constexpr float toadstoolCapRadius = 1.7f;
/// How high the top of each stands over the lawn. The lowest is a cap on the turf, lower than a
/// hero's knees: one as high as his head had its brim there, under which one who backed into it
/// held the camera pressed against him. The others stand on stalks, with a bank round each stalk
/// that keeps a hero from under the cap.
constexpr float toadstoolTop(int step) {
    constexpr float lowestTop = 0.6f;
    constexpr float perStep = 1.35f;
    return step == 1 ? lowestTop : perStep * static_cast<float>(step);
}

}  // namespace sample::mossgate
