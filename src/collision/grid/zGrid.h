#pragma once

/// The scene's three entity grids, which exist from scene setup to scene exit.

#include "collision/grid/xGrid.h"

struct zScene;

extern xGrid colls_grid;      ///< Static and dynamic colliders, and pickups.
extern xGrid colls_oso_grid;  ///< Those that are too big for the cells of `colls_grid`.
extern xGrid npcs_grid;

/// Lays the grids over the box of all entities, and files the entities.
void zGridInit(zScene* scene);

/// Updates the bound of every entity and files it again.
void zGridReset(zScene* scene);

void zGridExit(zScene* scene);

/// To be called when an entity has moved, or its gathered-by mask has changed.
void zGridUpdateEnt(xEnt* ent);
