#pragma once

/// Finding, and keeping track of, the ground under a simple shadow.

#include "render/shadow/xShadowSimple.h"

/// Searches the level and the entities below `ent`, and remembers the nearest ground.
void xShadowSimple_SearchGround(xShadowSimpleCache& cache, xEnt& ent);

/// The remembered triangle, where it is in the world now.
xShadowPoly xShadowSimple_GroundPoly(const xShadowSimpleCache& cache);
