#pragma once

/// Finding, and keeping track of, the ground under a simple shadow.

#include "render/shadow/xShadowSimple.h"

/// Searches the level and the entities below `ent`, and remembers the nearest ground.
void xShadowSimpleSearchGround(xShadowSimpleCache& cache, xEnt& ent);

/// The remembered triangle, where it is in the world now.
xShadowPoly xShadowSimpleGroundPoly(const xShadowSimpleCache& cache);
