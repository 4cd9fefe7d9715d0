#pragma once

/// The package callbacks of animation data, and the effects that table assets can ask for.

#include "render/anim/xAnimFile.h"
#include "render/anim/xAnimTable.h"

using xAnimTableBuilder = xAnimTable* (*)();

enum class AnimTableBuilder : u32;

void ATBL_Init();

/// The builder with that number or hashed name, or null.
xAnimTableBuilder zAnimFindTableBuilder(AnimTableBuilder selector);

/// A new table from `builder`, filled from the asset. Null, with a report, for a damaged asset.
xAnimTable* zAnimTableFromAsset(const AssetView& asset, xAnimTableBuilder builder,
                                xAssetLookup lookup);

/// Builds the table that the asset names and gives its states their files and effects. Null, with
/// a report, for a damaged asset or a builder that the game does not have.
void* ATBL_Read(void* userData, u32 assetId, void* data, u32 size, u32* outSize);
xAnimTable* Anim_ATBL_getTable(xAnimTableBuilder builder);

void Anim_Unload(void* data, u32 assetId);
void LightKit_Unload(void* data, u32 assetId);

void FootstepHackSceneEnter();
u32 dummyEffectCB(AnimEffectEvent event, xAnimActiveEffect* active, xAnimSingle* single,
                  void* object);
u32 soundEffectCB(AnimEffectEvent event, xAnimActiveEffect* active, xAnimSingle* single,
                  void* object);
