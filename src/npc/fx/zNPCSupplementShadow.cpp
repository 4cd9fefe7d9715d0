#include "npc/fx/zNPCSupplement.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "foundation/math/xVec3.h"
#include "render/shadow/xShadow.h"
#include "world/entity/xEnt.h"
#include "world/flow/zGlobals.h"

namespace {

/// Lent to clouds and balloons, which refill them only now and then. They outlive scenes, so a
/// holder must give its cache back when it is cleaned up.
std::array<xShadowCache, shadowCacheCount> g_shadCaches;
std::array<u8, shadowCacheCount> g_shadCachesInUseFlags = {};

/// The ground of a projection whose caller holds no cache.
xShadowCache passingCache;

/// Below this an axis counts as level, or as having no length.
constexpr float flatEnough = 0.0001f;

void offerToEntities(RwRaster* raster, float intensity, const xMat4x3& frame,
                     const xShadowCache& cache, const xEnt* skip) {
    for (u32 i = 0; i < cache.entCount; ++i) {
        xEnt* const ent = cache.ent[i];
        if (ent == skip || ent->baseType == BaseType::Npc) {
            continue;
        }
        if (xShadowReceiveShadowSetup(ent)) {
            xShadowReceiveShadow(ent, intensity, ShadowBlend::Alpha, &frame, raster);
        }
    }
}

/// The camera's right axis laid flat.
xVec3 levelCameraRight() {
    xVec3 right = globals.camera.matrix.right;
    if (std::abs(right.y) > flatEnough) {
        right.y = 0.0f;
        if (xVec3Length(right) < flatEnough) {
            return {1.0f, 0.0f, 0.0f};
        }
        right = xVec3Normalized(right);
    }
    return right;
}

}  // namespace

void NPCC_RenderProjTexture(RwRaster* raster, float intensity, const xMat4x3& frame, float radius,
                            float depth, xShadowCache* cache, bool refill, const xEnt* skip) {
    // To the shadow module a null raster is its own last silhouette, which is nothing of ours.
    if (!raster) {
        return;
    }
    if (!cache) {
        cache = &passingCache;
        refill = true;
    }
    if (refill) {
        xShadowVertical_FillCache(*cache, frame.pos, radius, depth, xShadowMinNormalY);
    }
    gShadowObjectRadius = radius;
    xShadowVertical_DrawCache(*cache, intensity, 0.0f, ShadowBlend::Alpha, &frame, raster);
    offerToEntities(raster, intensity, frame, *cache, skip);
}

void NPCC_RenderProjTextureFaceCamera(RwRaster* raster, float intensity, const xVec3& pos,
                                      float radius, float depth, xShadowCache* cache, bool refill,
                                      const xEnt* skip) {
    xMat4x3 frame;
    frame.right = levelCameraRight();
    frame.up = {-frame.right.z, 0.0f, frame.right.x};
    frame.at = {0.0f, -1.0f, 0.0f};
    frame.pos = pos;
    NPCC_RenderProjTexture(raster, intensity, frame, radius, depth, cache, refill, skip);
}

xShadowCache* NPCC_ShadowCacheReserve() {
    const auto free = std::ranges::find(g_shadCachesInUseFlags, 0);
    if (free == g_shadCachesInUseFlags.end()) {
        return nullptr;
    }
    *free = 1;
    xShadowCache& cache = g_shadCaches[free - g_shadCachesInUseFlags.begin()];
    cache.entCount = 0;
    cache.polyCount = 0;
    cache.hasEnts = false;
    cache.hasPolys = false;
    return &cache;
}

void NPCC_ShadowCacheRelease(xShadowCache* cache) {
    for (int i = 0; i < shadowCacheCount; ++i) {
        if (&g_shadCaches[i] == cache) {
            g_shadCachesInUseFlags[i] = 0;
        }
    }
}

void NPCC_ShadowCacheReset() {
    g_shadCachesInUseFlags.fill(0);
}
