#pragma once

/// What Corvel's own model and his ball have in common.

#include "authoring/art/Mesh.h"
#include "sample/characters/figure/Figure.h"

namespace sample::corvel {

inline constexpr auto plumage = authoring::rgb(0x363E74);
inline constexpr auto sheen = authoring::rgb(0x5474CC);
inline constexpr auto down = authoring::rgb(0x8CA0D8);
inline constexpr auto scarfRed = authoring::rgb(0xF0483C);

const Figure& figure();

/// The models of his skinned parts, which the opening cutscene also plays.
inline constexpr const char* bodyModel = "corvel_body";
inline constexpr const char* leftWingModel = "corvel_arm_l";
inline constexpr const char* rightWingModel = "corvel_arm_r";

/// Eyes and beak, skinned, and the middle of the head that they sit on.
authoring::Mesh face();
inline constexpr xVec3 headCentre = {0.0f, 0.89f, 0.02f};

}  // namespace sample::corvel
