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
    const bool takesShadows = !search.tree || search.tree->triangles[triangle->index].tri_flags.has(
                                                  LevelTriangleFlag::TakesShadows);
    const xShadowLevelHit hit = {xShadowPolyOf(*triangle), ratio, takesShadows};
    return search.visit(hit, search.data) ? triangle : nullptr;
}

}  // namespace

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

bool xShadowPolyCovers(const xShadowPoly& poly, const xVec3& point) {
    const auto& [a, b, c] = poly.vert;
    return xShadowOutsideEdge(a, b, point) <= tolerance &&
           xShadowOutsideEdge(b, c, point) <= tolerance &&
           xShadowOutsideEdge(c, a, point) <= tolerance;
}

xVec3 xShadowPolySlope(const xShadowPoly& poly) {
    const float y = poly.normal.y;
    return poly.normal.horizontal() /
           (std::fabs(y) > tolerance ? -y : std::copysign(tolerance, -y));
}
