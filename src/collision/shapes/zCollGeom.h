#pragma once

/// An entity may collide with a simpler model than it is drawn with, and the camera with a third.
/// The scene's `COLL` assets list these substitutions.

#include <span>

#include "packages/AssetView.h"

struct xEnt;

/// Resolves the scene's tables. To be called before its entities are set up.
void zCollGeom_Init();

/// Resolves these tables in place of the scene's, in their order.
void zCollGeom_Init(std::span<const AssetView> tables);

/// Gives the entity its collision models. False when it collides with the model it is drawn with.
bool zCollGeom_EntSetup(xEnt* ent);

/// An entity without a camera-collision model gets the one it is drawn with.
void zCollGeom_CamEnable(xEnt* ent);
void zCollGeom_CamDisable(xEnt* ent);
