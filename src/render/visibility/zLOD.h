#pragma once

/// Level of detail: models that a `LODT` asset lists are swapped for simpler ones, and at last
/// hidden, as the camera moves away. A share of them is revisited each frame.

#include <span>

#include "packages/AssetView.h"
#include "render/visibility/zLODAsset.h"

struct xEnt;
struct xModelBucket;
struct xModelInstance;

/// A table with its models resolved to their bucket pairs (null when missing) and its distances
/// squared.
struct zLODTable {
    xModelBucket** baseBucket = nullptr;
    float noRenderDistSq = 0.0f;
    xModelBucket** lodBucket[zLODLevelCount] = {};
    float lodDistSq[zLODLevelCount] = {};
};

/// Reads the scene's tables and lists the models of its entities.
void zLOD_Setup();
/// The same with those tables in place of the scene's.
void zLOD_Setup(std::span<const AssetView> assets);

/// Lists a model chain, if a table names its model, and sets its fade distances.
void AddToLODList(xModelInstance* model);

/// Revisits `percent` of the list, and at least one model.
void zLOD_Update(u32 percent);

/// The table whose base model the entity shows, or null.
zLODTable* zLOD_Get(const xEnt* ent);

/// Gives a listed entity another table, which must outlive the scene's list, and applies it.
void zLOD_UseCustomTable(xEnt* ent, const zLODTable* table);

/// The squared distance from which the table's models are hidden: a little past their fade.
float zLODHideDistanceSquared(const zLODTable& table);
