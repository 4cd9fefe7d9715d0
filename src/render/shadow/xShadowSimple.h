#pragma once

/// Simple shadows: a dark textured square on the ground under an entity. Each entity remembers the
/// triangle under it, and only the two stalest memories of a frame are searched again.

#include <span>

#include "packages/AssetView.h"
#include "render/shadow/xShadow.h"
#include "render/shadow/xShadowSimpleAsset.h"

/// What the level alone gave a search of the ground below a point. A caster that stands still is
/// searched again as its memory grows stale, and the level holds still, so its find stands.
struct xShadowSimpleLevelFind {
    xVec3 from;            ///< The point searched below.
    u32 levelVersion = 0;  ///< The level's `iEnv::version`; 0 for no search yet.
    u32 levelFilter = 0;   ///< The collision tree's triangle filter at the time.
    bool found = false;
    float height = 0.0f;
    xVec3 tri[3];
    xVec3 triNormal;

    bool answers(const xShadowSimpleLevelFind& query) const {
        return from == query.from && levelVersion == query.levelVersion &&
               levelFilter == query.levelFilter;
    }
};

struct xShadowSimpleCache {
    static constexpr float noGround = 1e38f;

    Flags<SimpleShadowFlag> flags;
    u8 alpha = 0;
    u32 score = 0;  ///< How stale the remembered ground is.
    xVec3 lastPos;  ///< The entity's, at the last search.
    xVec3 lastAt;
    xEnt* groundEnt = nullptr;  ///< Null for the level.
    xVec3 tri[3];               ///< In the space of `groundEnt`, if there is one.
    xVec3 triNormal;
    float worldHeight = noGround;  ///< Of the level alone.
    float height = noGround;
    RwRaster* raster = nullptr;
    float slopeX = 0.0f;  ///< The ground's rise per unit.
    float slopeZ = 0.0f;
    xVec3 corner[4];
    xShadowSimpleLevelFind levelFind;  ///< Of the last search.

    bool hasGround() const { return height != noGround; }
};

/// Finds the default texture, so the resident packages must be loaded.
void xShadowSimple_Init();

/// Takes the entity's shadow texture and flags from the open packages' shadow tables, or from
/// `tables` in their place.
void xShadowSimple_CacheInit(xShadowSimpleCache* cache, xEnt* ent, u8 alpha);
void xShadowSimple_CacheInit(xShadowSimpleCache* cache, xEnt* ent, u8 alpha,
                             std::span<const AssetView> tables);

/// Queues the entity's shadow for this frame. `aspect` scales its width.
void xShadowSimple_Add(xShadowSimpleCache* cache, xEnt* ent, float radius, float aspect);

/// Draws the frame's shadows, of which there can be 64.
void xShadowSimple_Render();
