/// The search for the nearest floor polygon, by which the player finds a ledge to grab.

#include <algorithm>

#include "collision/grid/zGrid.h"
#include "collision/level/xJSP.h"
#include "collision/shapes/nearestOnTriangle.h"
#include "collision/shapes/xCollis.h"
#include "platform/kit/atomic.h"
#include "platform/kit/collision.h"
#include "render/model/xModel.h"
#include "world/entity/xEnt.h"
#include "world/scene/xEnv.h"
#include "world/scene/xScene.h"

namespace {

/// In world space.
struct Triangle {
    TriangleCorners corners;
    xVec3 normal;
    // At first the number that the collision walk reports. In a level with a tree, onLevelTriangle
    // replaces it with the surface key.
    u32 index;
};

/// While it runs, the query's `dist` is squared.
class FloorSearch {
public:
    explicit FloorSearch(xNearFloorPoly& query) : query_(query) {}

    void searchEntity(xEnt* ent) {
        // Both are noted before the walk, because `take` copies them into the query when a
        // triangle wins.
        ent_ = ent;
        model_ = ent->modelForCollision();
        // The intersection test places the atomic by its own frame, so the model's current matrix
        // has to be there first.
        RwFrameTransform(model_->data->frame, xModelGetFrame(model_), RwCombine::Replace);
        // The sphere encloses the box: half extents of 3, 4 and 12 give a radius of 13. It also
        // catches triangles outside the box, which onModelTriangle sorts out.
        RpIntersection sphere =
            RpIntersection::of(RwSphere{query_.queryPoint, query_.box.halfExtents().length()});
        RpAtomicForAllIntersections(model_->data, &sphere, onModelTriangle, this);
    }

    void searchLevel(const iEnv& level) {
        ent_ = nullptr;
        model_ = nullptr;
        RpIntersection box = RpIntersection::of(kitBox());
        // Without a JSP `tree_` stays null, which tells onLevelTriangle to use the reported index
        // as it is.
        if (level.jsp) {
            tree_ = level.jsp->tree.get();
            xClumpColl_ForAllIntersections(tree_, &box, onLevelTriangle, this);
        } else {
            RpCollisionWorldForAllIntersections(level.world, &box, onLevelTriangle, this);
        }
    }

private:
    // Copying lets onModelTriangle move the corners into world space without writing to the
    // model's own vertices.
    static Triangle copyOf(const RpCollisionTriangle& reported) {
        return {{*reported.vertices[0], *reported.vertices[1], *reported.vertices[2]},
                reported.normal,
                static_cast<u32>(reported.index)};
    }

    static RpCollisionTriangle* onModelTriangle(RpIntersection*, RpCollisionTriangle* reported,
                                                float, void* data) {
        FloorSearch& search = *static_cast<FloorSearch*>(data);
        const xMat4x3& mat = xModelGetFrame(search.model_);
        Triangle triangle = copyOf(*reported);
        for (xVec3& corner : triangle.corners) {
            corner = xMat4x3Toworld(mat, corner);
        }
        // Normalized again in case the matrix scales, since `offer` compares y with a limit for
        // unit normals.
        triangle.normal = xVec3Normalized(xMat3x3RMulVec(mat, triangle.normal));

        const auto& [a, b, c] = triangle.corners;
        // The box test comes first, so a triangle that only the sphere touches never reaches
        // `offer`.
        const bool settled =
            RtIntersectionBBoxTriangle(search.kitBox(), a, b, c) && search.offer(triangle);
        return settled ? nullptr : reported;
    }

    static RpCollisionTriangle* onLevelTriangle(RpIntersection*, RpWorldSector*,
                                                RpCollisionTriangle* reported, float, void* data) {
        FloorSearch& search = *static_cast<FloorSearch*>(data);
        Triangle triangle = copyOf(*reported);
        if (search.tree_) {
            const xClumpCollBSPTriangle& stored = search.tree_->triangles[triangle.index];
            if (stored.tri_flags.has(LevelTriangleFlag::NoStand)) {
                return reported;
            }
            // The lookup above needs the tree's index, so the surface key may replace it only now.
            triangle.index = stored.surface;
        }
        return search.offer(triangle) ? nullptr : reported;
    }

    RwBBox kitBox() const { return {query_.box.upper, query_.box.lower}; }

    /// Answers whether the triangle lies straight above or below, so that none can be nearer.
    bool offer(const Triangle& triangle) {
        // With a limit of 0.7, a slope of 30 degrees (y about 0.87) passes and one of 60 degrees
        // (0.5) fails.
        if (triangle.normal.y < query_.minNormalY) {
            return false;
        }
        // Such a triangle is taken whatever `facing` asks and whatever distance is already held.
        // If several entities or the level offer one, the last stays.
        if (isOverOrUnder(query_.queryPoint, triangle.corners)) {
            take(triangle, 0.0f);
            return true;
        }
        // The best squared distance so far goes in as the limit. The result is stored without
        // another comparison, so the limit must be kept there.
        const auto nearest = nearestOnRim(query_.queryPoint, triangle.corners, query_.dist);
        // Only the nearest point is tested. If it is not ahead, the triangle is dropped even when
        // another part of it is.
        if (nearest && liesAhead(nearest->point)) {
            take(triangle, nearest->dist2);
            query_.closest = nearest->point;
            query_.vertexIndex = nearest->vertexIndex;
            query_.edgeIndex = nearest->edgeIndex;
        }
        return false;
    }

    bool liesAhead(const xVec3& point) const {
        if (query_.minFacingCos <= 0.0f) {
            return true;
        }
        const xVec3 offset = (point - query_.queryPoint).horizontal();
        const float distance = offset.length();
        // With `facing` (0, 0, 1) and an offset of 3 in x and 4 in z, the cosine is 4 / 5 = 0.8.
        // This needs a `facing` of unit length in x and z. The first test prevents a division by
        // zero.
        return distance >= 0.000001f && offset.dot(query_.facing) / distance >= query_.minFacingCos;
    }

    void take(const Triangle& triangle, float dist2) {
        std::ranges::copy(triangle.corners, query_.corners);
        query_.dist = dist2;
        query_.triangleIndex = triangle.index;
        query_.ent = ent_;
        query_.model = model_;
    }

    xNearFloorPoly& query_;
    xEnt* ent_ = nullptr;
    xModelInstance* model_ = nullptr;
    const xClumpCollBSPTree* tree_ = nullptr;
};

}  // namespace

bool xSceneNearestFloorPoly(xScene* scene, xNearFloorPoly& query, CollisionMask askers,
                            CollisionMask classes) {
    xBound reach = {.kind = XBOUND_BOX, .box = query.box};
    xBoundUpdate(reach);
    query.queryPoint = reach.center();
    // Serves both as the first limit and as the sign that nothing was found.
    query.dist = noContactDist;
    query.triangleIndex = 0;
    query.ent = nullptr;
    query.model = nullptr;

    FloorSearch search(query);
    const auto visit = [&](xEnt* ent) {
        if (ent->moreFlags.has(MoreFlag::LedgeGrab) && classes.hasAny(ent->collisionClass) &&
            ent->gatheredBy.hasAny(askers) && ent->collisionLevel == CollisionLevel::Triangles &&
            xBoundHitsBound(reach, ent->bound)) {
            search.searchEntity(ent);
        }
        return true;
    };
    if (classes.hasAny(propClasses)) {
        xGridCheckPosition(&colls_grid, query.queryPoint, reach.cull, visit);
        xGridCheckPosition(&colls_oso_grid, query.queryPoint, reach.cull, visit);
    }
    if (classes.has(CollisionClass::Level) && scene->env && scene->env->geom) {
        search.searchLevel(*scene->env->geom);
    }

    // The exact comparison works because the value is either still the one assigned above or one
    // that `take` stored.
    if (query.dist == noContactDist) {
        return false;
    }
    // Callers get a plain distance: 25 becomes 5.
    query.dist = xsqrt(query.dist);
    return true;
}
