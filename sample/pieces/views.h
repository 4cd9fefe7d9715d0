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

/// The trigger of the view `name`'s box.
std::string viewWithinZone(const std::string& name);

}  // namespace sample
