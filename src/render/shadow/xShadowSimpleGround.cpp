#include "render/shadow/xShadowSimpleGround.h"

#include <algorithm>

#include "collision/grid/zGrid.h"
#include "npc/common/xNPCBasic.h"
#include "platform/kit/atomic.h"
#include "render/model/xModel.h"
#include "render/shadow/xShadowGround.h"
#include "world/entity/xEnt.h"

namespace {

constexpr float searchDepth = 10.0f;

/// A vertical line that looks for the nearest ground, and notes each better find in the cache.
struct GroundSearch {
    xShadowSimpleCache& cache;
    RwLine line;
    xEnt* candidate = nullptr;  ///< Whose triangles are being tested; null for the level's.

    float heightAt(float ratio) const { return LERP(ratio, line.start.y, line.end.y); }

    /// `poly` is in the space of the candidate.
    void offer(const xShadowPoly& poly, float height) {
        if (cache.hasGround() && height <= cache.height) {
            return;
        }
        cache.height = height;
        cache.groundEnt = candidate;
        std::ranges::copy(poly.vert, cache.tri);
        cache.triNormal = poly.normal;
    }
};

void findInLevel(GroundSearch& search) {
    xShadowForLevelTriangles(RpIntersection::of(search.line), [&](const xShadowLevelHit& hit) {
        if (hit.poly.normal.y >= xShadowMinNormalY) {
            search.offer(hit.poly, search.heightAt(hit.ratio));
        }
        return true;
    });
}

/// The level's find for the point, taken as it was found last time when the point is the same.
/// Without one the triangle is left as it was, as by a search that finds nothing.
void takeLevelFind(GroundSearch& search, const xVec3& pos) {
    xShadowSimpleCache& cache = search.cache;
    xShadowSimpleLevelFind& find = cache.levelFind;
    const xShadowSimpleLevelFind query = {pos, xShadowLevelVersion(), xShadowLevelFilter()};
    if (find.answers(query)) {
        if (find.found) {
            cache.height = find.height;
            std::ranges::copy(find.tri, cache.tri);
            cache.triNormal = find.triNormal;
        }
        return;
    }
    findInLevel(search);
    find = query;
    find.found = cache.hasGround();
    if (find.found) {
        find.height = cache.height;
        std::ranges::copy(cache.tri, find.tri);
        find.triNormal = cache.triNormal;
    }
}

void searchLevel(GroundSearch& search, const xVec3& pos) {
    takeLevelFind(search, pos);
    search.cache.worldHeight = search.cache.height;
    if (search.cache.hasGround()) {
        search.line.end.y = search.cache.height;
    }
}

/// A tiki's top counts as flat, so that a stack of them shows one shadow on each.
void searchTikiTop(GroundSearch& search, const xEnt& tiki) {
    xBox box;
    xBoundGetBox(box, tiki.bound);
    const xVec3 spot = {search.line.start.x, box.upper.y, search.line.start.z};
    if (!xPointInBox(box, spot) || spot.y > search.line.start.y || spot.y <= search.line.end.y) {
        return;
    }

    const auto corner = [&](float x, float z) {
        return xMat4x3Tolocal(xEntGetFrame(&tiki), spot + xVec3{x, 0.0f, z});
    };
    // Wound as a triangle that faces up, like its normal. Wound the other way, the caster would
    // count as off its own triangle every frame, and the cache as stale.
    search.offer({{corner(0.25f, 0.0f), corner(-0.25f, -0.25f), corner(-0.25f, 0.25f)}, g_Y3},
                 spot.y);
}

RpCollisionTriangle* offerModelTriangle(RpIntersection*, RpCollisionTriangle* triangle, float ratio,
                                        void* data) {
    GroundSearch& search = *static_cast<GroundSearch*>(data);
    const xVec3 normal = xMat3x3RMulVec(xEntGetFrame(search.candidate), triangle->normal).normal();
    if (normal.y >= xShadowMinNormalY) {
        search.offer(xShadowPolyOf(*triangle), search.heightAt(ratio));
    }
    return triangle;
}

void searchModel(GroundSearch& search, const xModelInstance& model) {
    *RwFrameGetLTM(model.data->frame) = *model.mat;
    RpIntersection line = RpIntersection::of(search.line);
    RpAtomicForAllIntersections(model.data, &line, offerModelTriangle, &search);
}

void searchEntities(GroundSearch& search, const xEnt& caster) {
    const bool onNpcs = search.cache.flags.has(SimpleShadowFlag::FallsOnNpcs);
    const auto visit = [&](xEnt* ent) {
        if (ent != &caster && ent->model && ent->baseFlags.has(BaseFlag::ReceivesShadows)) {
            search.candidate = ent;
            if (onNpcs && isNpcOfFamily(ent, NpcFamily::Tiki)) {
                searchTikiTop(search, *ent);
            } else if (ent->model->boneCount <= 1) {
                searchModel(search, *ent->model);
            }
        }
        return true;
    };

    xQCData code;
    xQuickCullForBox(code, {search.line.start, search.line.end});
    xGridCheckPosition(&colls_grid, search.line.start, code, visit);
    xGridCheckPosition(&colls_oso_grid, search.line.start, code, visit);
    if (onNpcs) {
        xGridCheckPosition(&npcs_grid, search.line.start, code, visit);
    }
}

void xShadowSimple_SceneCollide(xShadowSimpleCache& cache, const xEnt& caster, const xVec3& pos) {
    cache.height = xShadowSimpleCache::noGround;
    cache.groundEnt = nullptr;
    cache.score = 0;

    GroundSearch search = {cache, {pos + g_Y3 * 0.1f, pos - g_Y3 * searchDepth}};
    searchLevel(search, pos);
    searchEntities(search, caster);
}

}  // namespace

void xShadowSimpleSearchGround(xShadowSimpleCache& cache, xEnt& ent) {
    const xMat4x3& frame = xEntGetFrame(&ent);
    xShadowSimple_SceneCollide(cache, ent, frame.pos);
    cache.lastPos = frame.pos;
    cache.lastAt = frame.at;
}

xShadowPoly xShadowSimpleGroundPoly(const xShadowSimpleCache& cache) {
    const xMat4x3& frame = cache.groundEnt ? xEntGetFrame(cache.groundEnt) : g_I3;
    return {{xMat4x3Toworld(frame, cache.tri[0]), xMat4x3Toworld(frame, cache.tri[1]),
             xMat4x3Toworld(frame, cache.tri[2])},
            xMat3x3RMulVec(frame, cache.triNormal)};
}
