#pragma once

/// Things to smash. What they hold jumps out and lands in a ring about them, so leave two units of
/// floor all round. They are whole again after a lost life, but what was collected stays so; each
/// thing that they hold takes ten bits of the scene's saved state.

#include "authoring/Scene.h"
#include "authoring/objects/Destructible.h"
#include "world/objects/zPickupTable.h"

namespace sample {

/// Their contents are named "NAME 0", "NAME 1" and so on.
using Contents = std::vector<PickupKind>;

/// A unit cube that can be stood on, and breaks at one blow.
authoring::Destructible& crate(authoring::Scene& scene, const authoring::Name& name,
                               const xVec3& ground, const Contents& contents = {});

/// It cracks at the first blow and breaks at the second.
authoring::Destructible& jar(authoring::Scene& scene, const authoring::Name& name,
                             const xVec3& ground, const Contents& contents = {});

}  // namespace sample
