#pragma once

/// The game's entity: an `xEnt` that is made ready by its asset type and can play animations.

#include "world/entity/xEnt.h"

struct xAnimTable;

struct zEnt : xEnt {
    xAnimTable* animTable = nullptr;  ///< From the asset's animation list, if it has one.
};

/// Teleport boxes are dynamic assets, so they have a code of their own to give to `zEntInit`.
inline constexpr AssetType teleportBoxEntityType{fourCC("TBOX")};

/// Chooses collision and bound by `type`, and builds the model and the animation player. False when
/// the type needs a model and there is none: the entity must then be left out.
[[nodiscard]] bool zEntInit(zEnt* ent, xEntAsset* asset, AssetType type);

void zEntSetup(zEnt* ent);
void zEntReset(zEnt* ent);
void zEntSave(const zEnt* ent, xSerial* serial);
void zEntLoad(zEnt* ent, xSerial* serial);
void zEntUpdate(xEnt* ent, xScene* scene, float dt);

/// Gives the entity the chain of a model or model-information asset. False, and no model, when the
/// asset is missing or damaged.
bool zEntParseModelInfo(xEnt* ent, u32 modelID);

/// The chain that a model-information asset describes, or null. `ent` is its owner and may be null.
xModelInstance* zEntRecurseModelInfo(const AssetView& info, xEnt* ent);

/// Answers `AnimPlay` to `AnimPlayMaybe`, which the kinds' handlers forward.
void zEntAnimEvent(zEnt* ent, Event event, EventParams params);

/// Makes the table "xEntAutoEventSimple": an idle loop and four animations that return to it.
xAnimTable* xEnt_AnimTable_AutoEventSmall();

void zEntGetShadowParams(const xEnt* ent, xVec3& center, float& radius,
                         xEntShadow::radius_enum which);
