/*
 * Draws cheap shadows: flat textured squares laid on a ground triangle that each entity's cache
 * remembers. `xShadowSimple_Add` slides a shadow along its triangle and adds to a staleness score,
 * and the two stalest of the frame wait in a queue while the rest are laid from memory at once.
 * `xShadowSimple_Render` searches the ground for those two, draws every square and empties queue
 * and buffer. `xShadowSimple_Init` must run before caches are set up, as it finds the round
 * texture that they start with.
 */
#include "render/shadow/xShadowSimple.h"

#include <algorithm>
#include <array>

#include "effects/zEffectTextureNames.h"
#include "foundation/text/xStrHash.h"
#include "packages/CountedArray.h"
#include "packages/xST.h"
#include "platform/kit/immediate.h"
#include "platform/kit/renderState.h"
#include "platform/kit/texture.h"
#include "render/model/xModel.h"
#include "render/shadow/xShadowGround.h"
#include "render/shadow/xShadowSimpleGround.h"
#include "world/entity/xEnt.h"

namespace {

// Squares beyond this number in a frame are left out by `addSquare`.
constexpr std::size_t maxSquares = 64;

/// A square is two triangles over its four corners.
constexpr std::array squareCorners = {0, 1, 2, 1, 2, 3};
// In the order of the cache's corners: 0 and 3 are opposite each other, and so are 1 and 2.
constexpr RwTexCoords cornerTexCoords[] = {{0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}};
constexpr std::size_t squareVertices = squareCorners.size();

/// What a frame adds to the staleness of a remembered ground.
constexpr u32 stalenessAtRest = 2;
constexpr u32 stalenessOnEntity = 3;
constexpr u32 stalenessMoving = 6;
constexpr u32 stalenessOffTriangle = 20;

/// One entity's shadow of this frame.
struct xShadowSimpleQueue {
    xShadowSimpleCache* cache = nullptr;
    xEnt* ent = nullptr;
    float radius = 0.0f;
    float aspect = 0.0f;
};

RwRaster* sShadRaster = nullptr;  // The round one.
std::array<RxObjSpace3DVertex, maxSquares * squareVertices> sShadVert;
std::array<RwRaster*, maxSquares> sShadRasters;
std::size_t sShadVertCount = 0;
std::array<xShadowSimpleQueue, 2> sCollQueue;  // Whose ground is searched again; stalest first.

std::size_t squareCount() {
    return sShadVertCount / squareVertices;
}

RwRaster* findRaster(u32 textureID) {
    const RwTexture* texture = xSTFindAsset(textureID).object<RwTexture>(AssetType::Texture);
    return texture ? texture->raster : nullptr;
}

// The first match wins, so an earlier table overrides a later one. The result points into the
// table itself.
const xShadowSimpleEntry* findEntry(std::span<const AssetView> tables, u32 modelID) {
    for (const AssetView& table : tables) {
        for (const auto& entry : countedArray<const xShadowSimpleEntry>(table)) {
            if (entry.modelID == modelID) {
                return &entry;
            }
        }
    }
    return nullptr;
}

void xShadowSimple_CalcCorners(const xShadowSimpleQueue& shadow) {
    xShadowSimpleCache& cache = *shadow.cache;
    const xVec3 slope = xShadowPolySlope(xShadowSimpleGroundPoly(cache));
    cache.slopeX = slope.x;
    cache.slopeZ = slope.z;

    const xMat4x3& frame = xEntGetFrame(shadow.ent);
    // Without the flag the square keeps to the world's axes, however the entity turns.
    const xMat3x3& axes = cache.flags.has(SimpleShadowFlag::TurnsWithEntity) ? frame : g_I3;
    // The height of each arm is replaced by the plane's rise along it: on a slope of -0.75 in x,
    // an arm of 2 along x ends 1.5 lower. This lays the square flat on the ground.
    const auto alongGround = [&](const xVec3& v) { return xVec3{v.x, slope.dot(v), v.z}; };
    const xVec3 side = alongGround(axes.right * (shadow.aspect * shadow.radius));
    const xVec3 ahead = alongGround(axes.at * shadow.radius);

    // The small lift keeps the square from coinciding with the ground triangle.
    const xVec3 center = {frame.pos.x, cache.height + 0.02f, frame.pos.z};
    // The arms run to the corners, not to the sides, so `radius` is half a diagonal of the square.
    cache.corner[0] = center + side;
    cache.corner[1] = center + ahead;
    cache.corner[2] = center - ahead;
    cache.corner[3] = center - side;
}

void xShadowSimple_AddVerts(const xShadowSimpleCache& cache) {
    // This must precede the vertices: `squareCount` is derived from their number and moves on to
    // the next square once all six are in. The caller has made sure that there is room.
    sShadRasters[squareCount()] = cache.raster;
    for (const int corner : squareCorners) {
        const auto [u, v] = cornerTexCoords[corner];
        sShadVert[sShadVertCount++] = {cache.corner[corner], g_Y3, {0, 0, 0, cache.alpha}, u, v};
    }
}

/// Lays the shadow on the ground that its cache remembers.
void addSquare(const xShadowSimpleQueue& shadow) {
    if (shadow.cache->hasGround() && squareCount() < maxSquares) {
        xShadowSimple_CalcCorners(shadow);
        xShadowSimple_AddVerts(*shadow.cache);
    }
}

void searchAndAddSquare(const xShadowSimpleQueue& shadow) {
    xShadowSimpleSearchGround(*shadow.cache, *shadow.ent);
    addSquare(shadow);
}

/// Slides the shadow along the plane of the remembered triangle, and judges how stale that is.
void followGround(xShadowSimpleCache& cache, const xVec3& pos) {
    const bool moved = pos != cache.lastPos;
    // An entity that serves as ground can move under a caster that stands still, so the height is
    // then worked out again as well.
    if (cache.hasGround() && (moved || cache.groundEnt)) {
        const xShadowPoly ground = xShadowSimpleGroundPoly(cache);
        if (!xShadowPolyCovers(ground, pos)) {
            // The plane is still followed beyond the triangle's edges, but it is now a guess, and
            // the large addition brings a new search sooner.
            cache.score += stalenessOffTriangle;
        }
        cache.height = xShadowPolyHeight(ground, pos);
        if (moved) {
            cache.worldHeight = xShadowSimpleCache::noGround;
        }
    }

    const u32 stalenessStanding = cache.groundEnt ? stalenessOnEntity : stalenessAtRest;
    // A caster that moves off its triangle gains 26 in a frame, one at rest on the level only 2.
    cache.score += moved ? stalenessMoving : stalenessStanding;
}

/// Returns the shadow for which the queue has no room, if there is one.
xShadowSimpleQueue queueForSearch(const xShadowSimpleQueue& shadow) {
    const auto place = std::ranges::find_if(sCollQueue, [&](const xShadowSimpleQueue& queued) {
        // An empty place or a lower score gives way, while an equal score keeps its place. With 30
        // and 10 queued, a shadow of 20 takes the second place and the one of 10 is returned; a
        // shadow of 5 is returned itself.
        return !queued.cache || queued.cache->score < shadow.cache->score;
    });
    if (place == sCollQueue.end()) {
        return shadow;
    }
    // Copied before the shift, which overwrites the last place. If that place was empty, the copy
    // has a null cache and the caller has nothing to lay.
    const xShadowSimpleQueue pushedOut = sCollQueue.back();
    std::shift_right(place, sCollQueue.end(), 1);
    *place = shadow;
    return pushedOut;
}

void drawSquares() {
    const RwRenderStates saved = gRwRenderStates;
    // By the vertices' alpha, which is the shadow's strength. The squares are black, so a blend of
    // inverse source colour over destination colour would darken each alike, by the ground's own
    // colour, whatever its alpha: a pickup's shadow could not fade with distance.
    RwRenderStateSet(rwState::srcBlend, RwBlendFunction::SrcAlpha);
    RwRenderStateSet(rwState::destBlend, RwBlendFunction::InvSrcAlpha);
    RwRenderStateSet(rwState::vertexAlpha, true);
    RwRenderStateSet(rwState::shadeMode, RwShadeMode::Gouraud);
    RwRenderStateSet(rwState::depthWrite, false);
    RwRenderStateSet(rwState::cullMode, RwCullMode::None);  // The two triangles wind differently.

    // Neighbouring squares with the same texture go out in one call. The order is kept, so
    // textures A, A, B, A take three calls.
    for (std::size_t first = 0, end = 0; first < squareCount(); first = end) {
        while (end < squareCount() && sShadRasters[end] == sShadRasters[first]) {
            ++end;
        }
        RwRenderStateSet(rwState::textureRaster, sShadRasters[first]);
        if (RwIm3DTransform({&sShadVert[first * squareVertices], (end - first) * squareVertices})) {
            RwIm3DRenderPrimitive(RwPrimitive::TriangleList);
        }
    }
    RwIm3DEnd();
    gRwRenderStates = saved;
}

}  // namespace

void xShadowSimple_Init() {
    sCollQueue = {};
    sShadVertCount = 0;
    sShadRaster = findRaster(xStrHash(effectTexture::roundShadow));
}

void xShadowSimple_CacheInit(xShadowSimpleCache* cache, xEnt* ent, u8 alpha) {
    xShadowSimple_CacheInit(cache, ent, alpha, xSTAssetsByType(AssetType::ShadowTable));
}

void xShadowSimple_CacheInit(xShadowSimpleCache* cache, xEnt* ent, u8 alpha,
                             std::span<const AssetView> tables) {
    *cache = {.flags = SimpleShadowFlag::NeedsSearch, .alpha = alpha, .raster = sShadRaster};
    xModelInstance* model = ent->model;
    if (!model) {
        return;
    }

    // The tables are searched once per model; the raster found, or the round one in its place, is
    // kept on the model for later caches.
    if (!model->shadowRasterKnown) {
        const xShadowSimpleEntry* entry = findEntry(tables, model->modelID);
        RwRaster* own = entry ? findRaster(entry->textureID) : nullptr;
        model->shadowRaster = own ? own : sShadRaster;
        model->shadowRasterKnown = true;
        if (entry) {
            cache->flags.set(entry->flags);
        }
    }
    cache->raster = model->shadowRaster;
}

void xShadowSimple_Add(xShadowSimpleCache* cache, xEnt* ent, float radius, float aspect) {
    const xShadowSimpleQueue shadow = {cache, ent, radius, aspect};
    if (cache->flags.has(SimpleShadowFlag::NeedsSearch)) {
        cache->flags.clear(SimpleShadowFlag::NeedsSearch);
        // A new shadow does not wait in the queue, since it would have no ground to be drawn on if
        // it were pushed out.
        searchAndAddSquare(shadow);
        return;
    }

    followGround(*cache, xEntGetPos(ent));
    if (const xShadowSimpleQueue unsearched = queueForSearch(shadow); unsearched.cache) {
        // Either this shadow or one it pushed out is laid on its remembered ground now, so losing
        // a place in the queue does not lose the shadow for the frame.
        addSquare(unsearched);
    }
}

void xShadowSimple_Render() {
    for (xShadowSimpleQueue& queued : sCollQueue) {
        if (queued.cache) {
            // The queue holds plain pointers from `xShadowSimple_Add`, so cache and entity must
            // live until this call.
            searchAndAddSquare(queued);
        }
        // An emptied place lets the next frame's first shadows in, whatever their score.
        queued = {};
    }
    if (sShadVertCount != 0) {
        drawSquares();
        sShadVertCount = 0;
    }
}
