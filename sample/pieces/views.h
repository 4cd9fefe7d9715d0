#pragma once

/// Changes to the follow camera that hold in one part of a level.

#include <string>

#include "authoring/Scene.h"
#include "authoring/objects/Camera.h"

namespace sample {

/// Changes the camera as the tweak says for as long as the player is in the box from `lower` to
/// `upper`, turned by `yaw` about its middle, blending into and out of it.
authoring::CameraTweak& viewWithin(authoring::Scene& scene, const std::string& name,
                                   const xVec3& lower, const xVec3& upper, float yaw = 0.0f);

/// How far a view from above pitches the camera down beyond the follow camera's own pitch: to a
/// little short of straight down, so that the camera stays a step behind him and keeps the heading
/// he came in with, and the stick steers him as it did. Straight over him the camera would have no
/// heading of its own to keep, and would turn to one he never chose.
inline constexpr float fromAbovePitch = 73.0f;

/// The trigger of the view `name`'s box.
std::string viewWithinZone(const std::string& name);

/// How far about a doorway a view from above holds: before it, behind it and to either side of its
/// middle.
struct DoorwayReach {
    float before = 0.0f;
    float behind = 0.0f;
    float aside = 0.0f;
};

/// Looks down on him from high above while he is within that reach of the doorway that stands at
/// `ground` and faces `yaw`, where something close behind him would have the camera pressed
/// against him.
authoring::CameraTweak& viewFromAboveAbout(authoring::Scene& scene, const std::string& name,
                                           const xVec3& ground, float yaw,
                                           const DoorwayReach& reach);

}  // namespace sample
