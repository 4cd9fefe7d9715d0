/*
 * Finds the level triangles that a shape touches and answers what shadows ask about their planes.
 * A level with a collision tree is searched through that tree, and one without it through the
 * kit's own world search. Either way the hits reach one visitor, whose false ends the search. The
 * search state lives on the stack and holds good for one call.
 */
#include "render/shadow/xShadowGround.h"

#include "collision/level/xJSP.h"
#include "world/flow/zGlobals.h"
#include "world/scene/xEnv.h"
#include "world/scene/zScene.h"

namespace {

constexpr float tolerance = 0.00001f;

struct LevelSearch {
    const xClumpCollBSPTree* tree;  ///< Null for a level that is a world of the graphics kit.
    xShadowLevelCB visit;
    void* data;
};

RpCollisionTriangle* passOn(RpIntersection*, RpWorldSector*, RpCollisionTriangle* triangle,
                            float ratio, void* data) {
    const LevelSearch& search = *static_cast<LevelSearch*>(data);
    // The flags lie in the tree, under the triangle's index. Without a tree there are none to ask,
    // so the triangle counts as taking shadows.
    const bool takesShadows = !search.tree || search.tree->triangles[triangle->index].tri_flags.has(
                                                  LevelTriangleFlag::TakesShadows);
    const xShadowLevelHit hit = {xShadowPolyOf(*triangle), ratio, takesShadows};
    return search.visit(hit, search.data) ? triangle : nullptr;
}

/// A floor search's walk through the level's collision tree.
struct FloorSearch {
    const RwBBox& box;
    float minNormalY;
    xShadowLevelCB visit;
    void* data;

    bool takes(const xClumpCollBSPTriangle& triangle, const xVec3& normal) const {
        return triangle.tri_flags.has(LevelTriangleFlag::TakesShadows) &&
               normal.y >= minNormalY && RtIntersectionBBoxTriangle(box, triangle.vertex[0],
                                                                    triangle.vertex[1],
                                                                    triangle.vertex[2]);
    }
};

bool visitFloorsOfLeaf(const xClumpCollBSPTriangle* leaf, void* data) {
    const FloorSearch& search = *static_cast<FloorSearch*>(data);
    auto offer = [&](const xClumpCollBSPTriangle& triangle) {
        const auto& [a, b, c] = triangle.vertex;
        // As the tree's own box query works it out for the triangles that it reports.
        const xVec3 normal = (b - a).cross(c - a).normal();
        // A triangle that fails the test answers true, so that the walk goes on; only the
        // visitor's false ends it.
        return !search.takes(triangle, normal) ||
               search.visit({.poly = {{a, b, c}, normal}}, search.data);
    };
    return eachTriangleOfLeaf<decltype(offer)>(leaf, &offer);
}

}  // namespace

void xShadowForLevelFloorsInBox(const RwBBox& box, float minNormalY, xShadowLevelCB visit,
                                void* data) {
    const iEnv& level = *globals.sceneCur->env->geom;
    if (!level.jsp) {
        const auto floorsOnly = [&](const xShadowLevelHit& hit) {
            return !hit.takesShadows || hit.poly.normal.y < minNormalY || visit(hit, data);
        };
        xShadowForLevelTriangles(RpIntersection::of(box), floorsOnly);
        return;
    }
    FloorSearch search = {box, minNormalY, visit, data};
    xClumpColl_ForAllBoxLeafNodeIntersections(level.jsp->tree.get(), box, visitFloorsOfLeaf,
                                              &search);
}

void xShadowForLevelTriangles(RpIntersection shape, xShadowLevelCB visit, void* data) {
    const iEnv& level = *globals.sceneCur->env->geom;
    LevelSearch search = {level.jsp ? level.jsp->tree.get() : nullptr, visit, data};
    if (search.tree) {
        xClumpColl_ForAllIntersections(search.tree, &shape, passOn, &search);
    } else {
        RpCollisionWorldForAllIntersections(level.world, &shape, passOn, &search);
    }
}

u32 xShadowLevelVersion() {
    return globals.sceneCur->env->geom->version;
}

u32 xShadowLevelFilter() {
    return xClumpColl_FilterFlags.raw();
}

// Inside, all three edge values are negative or zero. For corners (0,0,0), (0,0,1), (1,0,0), the
// point (0.25, 9, 0.25) gives -0.25, -0.5 and -0.25 and is covered. The tolerance lets a point on
// a shared edge belong to both neighbours. A triangle facing down turns the signs round.
bool xShadowPolyCovers(const xShadowPoly& poly, const xVec3& point) {
    const auto& [a, b, c] = poly.vert;
    return xShadowOutsideEdge(a, b, point) <= tolerance &&
           xShadowOutsideEdge(b, c, point) <= tolerance &&
           xShadowOutsideEdge(c, a, point) <= tolerance;
}

// The slope is -x/y and -z/y of the normal: (0.6, 0.8, 0) falls 0.75 for each unit of x. For a
// nearly upright plane the divisor stops at the tolerance and keeps its sign, so nothing is
// divided by zero.
xVec3 xShadowPolySlope(const xShadowPoly& poly) {
    const float y = poly.normal.y;
    return poly.normal.horizontal() /
           (std::fabs(y) > tolerance ? -y : std::copysign(tolerance, -y));
}
