#pragma once

/// The ways in which the objects of one kind come into a scene. An object whose asset cannot be
/// used is reported and left out.

#include <vector>

#include "world/scene/zSceneKind.h"

/// The kind's assets in all open packages, in the order of building.
std::vector<AssetView> zSceneAssetsOf(const SceneKind& kind);

/// Makes an initialised object the scene's next one, to be found by its identifier.
void zSceneSet(zScene* scene, const SceneKind& kind, xBase* object);

/// One block of records in the scene's memory, each initialised by the kind's `init`.
void zSceneInitFunc_Default(zScene* scene, const SceneKind& kind);

/// The same, and each is filed in the scene's entity arrays.
void zSceneInitFunc_DefaultEnt(zScene* scene, const SceneKind& kind);

void zSceneInitFunc_MovePoint(zScene* scene, const SceneKind& kind);
void zSceneInitFuncPickup(zScene* scene, const SceneKind& kind);
void zSceneInitFunc_QZNPC(zScene* scene, const SceneKind& kind);
void zSceneInitFunc_Surface(zScene* scene, const SceneKind& kind);
void zSceneInitFunc_Volume(zScene* scene, const SceneKind& kind);

/// The one player stands for every `PLYR` asset, and keeps the last one's identifier. It has no
/// model until `zGameSetupPlayer`.
void zSceneInitFunc_Player(zScene* scene, const SceneKind& kind);

/// Dispatch passes over a link to nothing without a word, so each is reported once, beforehand.
/// An object of a resident package is let off: it may link to what only some scenes have.
void zSceneReportBrokenLinks(const xBase& owner);

/// The last whole `PLYR` asset, from which the player is set up.
AssetView zScenePlayerAsset();
