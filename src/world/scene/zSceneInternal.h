#pragma once

/// What the files of the scene share among themselves.

#include <span>

#include "world/scene/zScene.h"

/// The two memory levels of a scene, to pop back to; -1 when there is none.
struct SceneMemory {
    s32 sceneStart = -1;  ///< Below the optional `.KOZ` package.
    s32 package = -1;     ///< Below the scene's record, its `.KAV` package and its objects.
};

extern SceneMemory gSceneMemory;

/// Shares of the update-cull and level-of-detail lists to revisit, in per cent.
inline constexpr u32 fullPass = 100;
inline constexpr u32 partialPass = 5;

/// The entities that follow the triggers and the pickups, beginning with the simple objects.
std::span<xEnt*> zSceneEntitiesAfterPickups(const zScene* scene);
std::span<xEnt*> zSceneSimpleObjects(const zScene* scene);

/// Builds the pipe lookup list and the model buckets from the `PIPT` tables.
void zSceneInitPipes();

/// Builds the update-cull manager. Riders and what carries them wake and sleep together.
void zSceneSetupUpdateCulling(zScene* scene);

/// Enables the objects that mark this scene, and every scene with a saved state, as visited.
void zSceneEnableVisited(zScene* scene);
