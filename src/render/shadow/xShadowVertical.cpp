// Filling a vertical cache: finding the level triangles and the entities below a point.

#include <algorithm>
#include <array>

#include "collision/grid/zGrid.h"
#include "collision/shapes/xCollide.h"
#include "foundation/util/insertionSort.h"
#include "platform/kit/atomic.h"
#include "platform/kit/geometry.h"
#include "render/model/xModel.h"
#include "render/shadow/xShadowGround.h"
#include "world/entity/xEnt.h"

namespace {

/// Where the heights are taken, in radii from the centre.
constexpr xVec3 heightProbes[] = {{0.0f, 0.0f, 0.0f},
                                  {0.5f, 0.0f, 0.0f},
                                  {-0.5f, 0.0f, 0.0f},
                                  {0.0f, 0.0f, 0.5f},
                                  {0.0f, 0.0f, -0.5f}};

/// A model larger than this receives a shadow only where its triangles really lie under it.
constexpr float largeModelRadius = 2.0f;

void raiseHeights(xShadowCache& cache, const xShadowPoly& poly) {
    for (std::size_t probe = 0; probe < std::size(heightProbes); ++probe) {
        const xVec3 point = cache.pos + heightProbes[probe] * cache.radius;
        if (xShadowPolyCovers(poly, point)) {
            cache.height[probe] = std::max(cache.height[probe], xShadowPolyHeight(poly, point));
        }
    }
}

void gatherLevel(xShadowCache& cache, const xBox& box, float minNormalY) {
    const auto keep = [&](const xShadowLevelHit& hit) {
        cache.poly[cache.polyCount++] = hit.poly;
        raiseHeights(cache, hit.poly);
        return cache.polyCount < std::size(cache.poly);
    };
    xShadowForLevelFloorsInBox(RwBBox{box.upper, box.lower}, minNormalY, keep);
}

/// The level's triangles and the heights that they give, gathered again only when the query has
/// changed: they are the same for the same query, and a caster that stands still asks it again
/// each time its turn to be refilled comes round.
void takeLevel(xShadowCache& cache, const xBox& box, const xShadowLevelQuery& query) {
    if (cache.levelQuery == query) {
        cache.polyCount = cache.levelPolyCount;
        std::ranges::copy(cache.levelHeight, cache.height);
        return;
    }
    gatherLevel(cache, box, query.minNormalY);
    cache.levelQuery = query;
    cache.levelPolyCount = cache.polyCount;
    std::ranges::copy(cache.height, cache.levelHeight);
}

/// The height of the level under most of the shadow, or the bottom of the search without one.
float medianGround(const xShadowCache& cache, float depth) {
    auto heights = std::to_array(cache.height);
    insertionSort(heights, std::less<>());
    const float median = heights[heights.size() / 2];
    return std::min(median == xShadowCache::noHeight ? cache.pos.y - depth : median,
                    cache.pos.y - 0.001f);
}

bool boundMeetsBox(const xBound& bound, const xBox& box) {
    switch (bound.kind) {
        case XBOUND_SPHERE:
            return xBoxHitsSphere(box, bound.sphere);
        case XBOUND_OBB:
            return xBoxHitsObb(box, bound.box, *bound.mat);
        case XBOUND_BOX: {
            const xVec3 overlap =
                xVec3Min(box.upper, bound.box.upper) - xVec3Max(box.lower, bound.box.lower);
            return overlap.x >= 0.0f && overlap.y >= 0.0f && overlap.z >= 0.0f;
        }
        default:
            return false;
    }
}

/// Seen from above, whether a circle touches an upward-facing triangle.
bool circleTouches(const xShadowPoly& poly, const xVec3& center, float radius) {
    for (int corner = 0; corner < 3; ++corner) {
        const xVec3& vertex = poly.vert[corner];
        const xVec3& next = poly.vert[(corner + 1) % 3];
        const xVec3 toNext = (next - vertex).horizontal();
        const xVec3 toPrevious = (poly.vert[(corner + 2) % 3] - vertex).horizontal();
        const xVec3 toCenter = (center - vertex).horizontal();

        const bool pastEdge = xShadowOutsideEdge(vertex, next, center) > radius * toNext.length();
        const bool pastCorner = toCenter.dot(toNext) < 0.0f && toCenter.dot(toPrevious) < 0.0f &&
                                toCenter.length2() > SQ(radius);
        if (pastEdge || pastCorner) {
            return false;
        }
    }
    return true;
}

struct ModelSearch {
    xShadowCache& cache;
    const xModelInstance& model;
    bool touched = false;
};

bool searchLeaf(std::span<const u16> triangles, void* data) {
    ModelSearch& search = *static_cast<ModelSearch*>(data);
    const RpGeometry& geometry = *search.model.data->geometry;
    for (const u16 index : triangles) {
        xShadowPoly poly;
        for (int corner = 0; corner < 3; ++corner) {
            const u16 vertex = geometry.triangles[index].vertIndex[corner];
            poly.vert[corner] =
                xMat4x3Toworld(*search.model.mat, geometry.morphTargets[0].verts[vertex]);
        }
        if (circleTouches(poly, search.cache.pos, search.cache.radius)) {
            search.touched = true;
            poly.normal = (poly.vert[1] - poly.vert[0]).cross(poly.vert[2] - poly.vert[0]).normal();
            poly.normal.y = std::max(poly.normal.y, 0.00001f);
            raiseHeights(search.cache, poly);
        }
    }
    return true;
}

/// Whether the shadow meets the model on its way down to `ground`.
bool shadowMeetsModel(xShadowCache& cache, const xModelInstance& model, float ground) {
    const RpCollBSPTree* tree = rpGeometryGetCollisionTree(model.data->geometry);
    if (!tree || model.data->boundingSphere.radius <= largeModelRadius) {
        return true;
    }

    xMat4x3 toModel;
    RwMatrixInvert(toModel, *model.mat);
    const RwLine fall = {xMat4x3Toworld(toModel, cache.pos),
                         xMat4x3Toworld(toModel, {cache.pos.x, ground, cache.pos.z})};
    ModelSearch search = {cache, model};
    _rpCollBSPTreeForAllCapsuleLeafNodeIntersections(
        tree, fall, cache.radius * toModel.right.length(), searchLeaf, &search);
    return search.touched;
}

void gatherReceivers(xShadowCache& cache, const xBox& box, float ground, const xEnt* caster) {
    const auto keep = [&](xEnt* ent) {
        if (cache.entCount == std::size(cache.ent)) {
            return false;
        }
        if (ent->baseFlags.has(BaseFlag::ReceivesShadows) && ent != caster && ent->model &&
            boundMeetsBox(ent->bound, box) &&
            shadowMeetsModel(cache, *ent->modelForCollision(), ground)) {
            cache.ent[cache.entCount++] = ent;
        }
        return true;
    };

    xQCData code;
    xQuickCullForBox(code, box);
    for (xGrid* grid : {&colls_grid, &colls_oso_grid, &npcs_grid}) {
        xGridCheckPosition(grid, cache.pos, code, keep);
    }
}

}  // namespace

void xShadowVertical_FillCache(xShadowCache& cache, const xVec3& pos, float radius, float depth,
                               float minNormalY, const xEnt* caster) {
    cache.pos = pos;
    cache.radius = radius;
    cache.entCount = cache.polyCount = 0;
    std::ranges::fill(cache.height, xShadowCache::noHeight);

    xBox box = {pos + xVec3::create(radius), pos - xVec3{radius, radius + depth, radius}};
    takeLevel(cache, box,
              {pos, radius, depth, minNormalY, xShadowLevelVersion(), xShadowLevelFilter()});

    // Entities well below the level's floor are hidden from the light by it.
    const float ground = medianGround(cache, depth);
    box.lower.y = std::max(box.lower.y, ground - 1.0f);
    gatherReceivers(cache, box, ground, caster);

    cache.hasEnts = cache.entCount != 0;
    cache.hasPolys = cache.polyCount != 0;
}
