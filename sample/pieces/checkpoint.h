#pragma once

#include <string>

#include "authoring/Scene.h"
#include "authoring/objects/Trigger.h"

namespace sample {

/// A pole that runs up its pennant when the player comes within `reach`. The next life starts two
/// units to its side (along +X at yaw 0), facing `yaw`. Gives the trigger, which fires once a life.
authoring::Trigger& checkpoint(authoring::Scene& scene, const authoring::Name& name,
                               const xVec3& ground, float yaw = 0.0f, float reach = 4.0f);

/// The pole of the checkpoint of that name.
std::string checkpointPole(const std::string& name);

}  // namespace sample
