#pragma once

/// The far end of the works: the Tubelet's and the Dodav's yards, and the machine hall with the
/// works' golden spatula.

#include "authoring/Scene.h"
#include "sample/Landscape.h"

namespace sample::works {

void addMachineHall(authoring::Scene& scene, Landscape& land);

}  // namespace sample::works
