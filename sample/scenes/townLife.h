#pragma once

/// The parts of the town that have files of their own.

#include "sample/Landscape.h"

namespace sample::town {

void addTownsfolk(authoring::Scene& scene, Landscape& land);

/// The works tower by the south road, and the scene that the way to the works shows once.
void addWorksTower(authoring::Scene& scene, Landscape& land);

/// The skull, the way up it, and the end of the game.
void addBell(authoring::Scene& scene, Landscape& land);

}  // namespace sample::town
