#pragma once

/// The level's geometry as the graphics kit holds it.

#include "packages/AssetView.h"

struct RpWorld;
struct xJSPHeader;

enum class WorldSlot : u8 {
    Main,
    Collision,
    Effects,
    Spare,
};

struct iEnv {
    RpWorld* world = nullptr;      ///< Drawn and collided with. Empty when there is `jsp`.
    RpWorld* collision = nullptr;  ///< Searched by the collision queries after `world`.
    RpWorld* fx = nullptr;
    RpWorld* spare = nullptr;
    xJSPHeader* jsp = nullptr;  ///< Belongs to its asset.
    /// Changes whenever a world comes or goes, and no two environments of a run share one: what
    /// was found in the level is still there while it stays the same.
    u32 version = 0;
};

/// Takes a `BSP ` asset into any slot, or a `JSP ` asset into the main one. False for any other.
bool iEnvLoad(iEnv* env, AssetView asset, WorldSlot slot);
void iEnvSetBSP(iEnv* env, WorldSlot slot, RpWorld* world);
void iEnvFree(iEnv* env);
void iEnvRender(iEnv* env);
