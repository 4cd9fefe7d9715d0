#pragma once

/// Animation lists: up to ten animations for a simple object, from which a small table is made.
/// Entry 0 becomes the state "idle"; entry n becomes "stop<n>", played once, and "loop<n>".

#include <span>

#include "packages/AssetView.h"
#include "render/anim/xAnimTable.h"
#include "render/anim/zAnimListAsset.h"

/// The state of an animation list's entry 0.
inline constexpr const char* animListIdleState = "idle";

/// Builds a table for every list of the open scene.
void zAnimListInit();
/// Builds one for each of those lists in place of the scene's.
void zAnimListInit(std::span<const AssetView> assets);
void zAnimListExit();

/// Null for an unknown list.
xAnimTable* zAnimListGetTable(u32 assetId);

/// How many of the list's animations are loaded.
u32 zAnimListGetNumUsed(u32 assetId);

bool AlwaysConditional(xAnimTransition* transition, xAnimSingle* single, void* object);
