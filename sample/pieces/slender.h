#pragma once

/// Slender things that stand where heroes walk: lamp posts, fences.

#include "authoring/Scene.h"
#include "sample/Landscape.h"

namespace sample {

/// Puts `feature` at `ground`, turned by `yaw`, with its solid part the prop `name` of the scene's
/// model `model`, made from that part on first use. As through a gate's pillars, the camera of one
/// who backs up against it passes it, rather than stop against it and fill the picture with him; so
/// slender a thing hides little of him. What is only drawn stays in the landscape.
void slender(authoring::Scene& scene, Landscape& land, const authoring::Name& name,
             const authoring::Name& model, const Feature& feature, const xVec3& ground,
             float yaw = 0.0f);

}  // namespace sample
