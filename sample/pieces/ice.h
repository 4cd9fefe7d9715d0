#pragma once

/// Ground on which the player cannot keep a footing.

#include "authoring/Scene.h"
#include "sample/Landscape.h"

namespace sample {

/// A round pond frozen over, `radius` from its middle, and 1.5 behind it, toward +Z, a bank of ice
/// 2 high and 3 deep, too steep to climb, down which the player slides. The bank is framed in
/// stone, and low turf banks without a footing lie along its sides, so that a hero who backs into
/// one stops short of the stone.
void frozenPond(authoring::Scene& scene, Landscape& land, const authoring::Name& name,
                const xVec3& centre, float radius);

}  // namespace sample
