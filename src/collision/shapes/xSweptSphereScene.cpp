/// The sweep against models, the level and the scene's entities.

#include "collision/grid/zGrid.h"
#include "collision/level/triangleQueries.h"
#include "collision/shapes/OrientedBox.h"
#include "collision/shapes/xCollide.h"
#include "collision/shapes/xSweptSphere.h"
#include "world/entity/xEnt.h"
#include "world/scene/xScene.h"

namespace {

/// A sweep whose `inv_basis` takes model space into its frame, against one geometry.
struct GeometrySweep {
    xSweptSphere& sweep;
    const RpGeometry& geometry;
    bool hit = false;

    void test(const RpTriangle& triangle) {
        // Vertices stay in model space, and xSweptSphereToModel has set inv_basis to match. Only
        // the first morph target is tested.
        const xVec3* vertices = geometry.morphTargets[0].verts;
        const u16* index = triangle.vertIndex;
        hit |= xSweptSphereToTriangle(sweep, vertices[index[0]], vertices[index[1]],
                                      vertices[index[2]]);
    }
};

// `data` must point to a GeometrySweep. The result is true even after a hit, as another leaf may
// hold a nearer triangle.
bool SweptSphereModelCB(std::span<const u16> leaf, void* data) {
    GeometrySweep& search = *static_cast<GeometrySweep*>(data);
    for (const u16 index : leaf) {
        search.test(search.geometry.triangles[index]);
    }
    return true;
}

bool hitLevelTriangle(xSweptSphere& sweep, const xVec3& a, const xVec3& b, const xVec3& c,
                      u32 surface) {
    if (!xSweptSphereToTriangle(sweep, a, b, c)) {
        return false;
    }
    // Written only after an earlier contact was found, so a losing triangle leaves the record
    // alone. Clearing the entity and model drops what a farther entity hit may have left there.
    sweep.hit_surface = surface;
    sweep.hit_ent = nullptr;
    sweep.hit_model = nullptr;
    return true;
}

bool hitTree(xSweptSphere& sweep, const xClumpCollBSPTree* tree) {
    bool hit = false;
    auto test = [&](const xClumpCollBSPTriangle& triangle) {
        const auto& [a, b, c] = triangle.vertex;
        hit |= hitLevelTriangle(sweep, a, b, c, triangle.surface);
        return true;
    };
    const xClumpCollLeafCB SweptSphereLeafNodeCB = eachTriangleOfLeaf<decltype(test)>;
    // The whole sweep, however near the best contact already is. The triangle test does the
    // narrowing through best_dist.
    const RwLine line = {sweep.start_pos, sweep.end_pos};
    xClumpColl_ForAllCapsuleLeafNodeIntersections(
        tree, line, sweep.sweep_radius, xClumpCollV3dGradient(line), SweptSphereLeafNodeCB, &test);
    return hit;
}

bool hitWorld(xSweptSphere& sweep, RpWorld* world) {
    bool hit = false;
    // Upper corner first. The box takes in more than the sweep does, and the triangle test sorts
    // out the rest.
    const RwBBox box = {sweep.sweep_box.upper, sweep.sweep_box.lower};
    const auto SweptSphereHitsEnvCB = [&](const MetTriangle& met) {
        const auto& [a, b, c] = met.triangle.vertices;
        hit |= hitLevelTriangle(sweep, *a, *b, *c, met.surface);
        return true;
    };
    forEachWorldTriangle(world, RpIntersection::of(box), SweptSphereHitsEnvCB);
    return hit;
}

enum class Movers { Included, Skipped };

struct EntitySweep {
    xSweptSphere& sweep;
    const xEnt* mover;
    CollisionMask askers;
    Movers movers = Movers::Included;
    // Tells of hits in this query alone, whereas the sweep may already carry a contact from an
    // earlier one.
    bool hit = false;
};

bool hasMoved(const xEnt& ent) {
    const xModelInstance* model = ent.modelForCollision();
    // An animated model can change shape while its matrix stays the same, so it counts as moved
    // without a comparison.
    if (model && model->flags.has(ModelFlag::AnimColl)) {
        return true;
    }
    // With nothing to compare, the entity counts as still.
    if (!ent.frame || !ent.model) {
        return false;
    }
    const xMat4x3& before = ent.frame->oldMat;
    const xMat4x3& now = *ent.model->mat;
    return before.pos != now.pos || before.right != now.right || before.up != now.up ||
           before.at != now.at;
}

// A cheap check before the triangles: the bound grows by the sweep's radius and the sphere shrinks
// to its centre's path. A bound of radius 3 and a sweep of radius 1 become a ray against radius 4.
bool passesNear(const xRay3& path, float radius, const xBound& bound) {
    switch (bound.kind) {
        case XBOUND_SPHERE:
            return xRayHitsSphereFast(path, {bound.center(), bound.sphere.r + radius});
        case XBOUND_BOX:
            return xRayHitsBoxFast(path, grownBox(bound.box, radius));
        case XBOUND_OBB: {
            // The ray is taken into the box's own space, where the box lies square to the axes.
            const OrientedBox oriented(bound.box, *bound.mat);
            return xRayHitsBoxFast(oriented.toLocal(path), grownBox(oriented.box, radius));
        }
        case XBOUND_NONE:
            break;
    }
    return false;
}

bool hitBound(xSweptSphere& sweep, const xBound& bound) {
    switch (bound.kind) {
        case XBOUND_SPHERE:
            return xSweptSphereToSphere(sweep, bound.sphere);
        case XBOUND_BOX:
            return xSweptSphereToBox(sweep, bound.box, nullptr);
        case XBOUND_OBB:
            return xSweptSphereToBox(sweep, bound.box, bound.mat);
        case XBOUND_NONE:
            break;
    }
    return false;
}

bool hitTriangles(xSweptSphere& sweep, const xRay3& path, const xEnt& ent) {
    const xModelInstance* model = ent.modelForCollision();
    if (!model || !passesNear(path, sweep.sweep_radius, ent.bound)) {
        return false;
    }
    // Never read by name. It is held for its lifetime, which spans the triangle test below.
    const PosedModel posed(model);
    return xSweptSphereToModel(sweep, model->data, *model->mat);
}

void SweptSphereHitsEntCB(xScene*, const xRay3& path, const xQCData*, xEnt* ent, void* data) {
    EntitySweep& search = *static_cast<EntitySweep*>(data);
    xSweptSphere& sweep = search.sweep;
    // The entity must overlap the sweep's cull data, differ from the mover and be gathered by one
    // of the askers. The movement check comes last and runs only when movers are skipped.
    if (!xQuickCullIsects(ent->bound.cull, sweep.sweep_cull) || ent == search.mover ||
        !ent->gatheredBy.hasAny(search.askers) ||
        (search.movers == Movers::Skipped && hasMoved(*ent))) {
        return;
    }
    const bool byTriangles = ent->collisionLevel == CollisionLevel::Triangles;
    if (byTriangles ? hitTriangles(sweep, path, *ent) : hitBound(sweep, ent->bound)) {
        sweep.hit_ent = ent;
        // This is the model the entity is drawn with, even when the triangles came from a
        // substitute. It is null for a hit on the bound.
        sweep.hit_model = byTriangles ? ent->model : nullptr;
        search.hit = true;
    }
}

// `search` is a copy, so its hit flag belongs to this call. The grids share it, and a hit in one
// makes the next harder to beat.
bool hitEntities(EntitySweep search, xScene* scene, std::initializer_list<xGrid*> grids) {
    const xSweptSphere& sweep = search.sweep;
    if (sweep.sweep_dist == 0.0f) {
        return false;
    }
    xRay3 path = {sweep.start_pos,
                  sweep.basis.at,
                  0.0f,
                  sweep.sweep_dist,
                  {RayFlag::HasMin, RayFlag::HasMax}};
    for (xGrid* grid : grids) {
        xRayHitsGrid(grid, scene, path, SweptSphereHitsEntCB, sweep.sweep_cull, &search);
    }
    return search.hit;
}

}  // namespace

bool xSweptSphereToModel(xSweptSphere& sweep, RpAtomic* model, const xMat4x3& mat) {
    if (sweep.sweep_dist == 0.0f) {
        return false;
    }
    // A copy, because the next line overwrites inv_basis with one that leads from model space
    // straight to the sweep's frame. Triangles can then be tested without first being moved into
    // the world.
    const xMat4x3 worldToSweep = sweep.inv_basis;
    xMat4x3Mul(sweep.inv_basis, mat, worldToSweep);

    GeometrySweep search = {sweep, *model->geometry};
    if (const RpCollBSPTree* tree = rpGeometryGetCollisionTree(model->geometry)) {
        const ModelSpace space(mat);
        // The tree is in model space, so the line and the radius are converted to it. The triangle
        // test keeps the sweep's own units.
        const RwLine line = {space.point(sweep.start_pos), space.point(sweep.end_pos)};
        _rpCollBSPTreeForAllCapsuleLeafNodeIntersections(
            tree, line, space.length(sweep.sweep_radius), SweptSphereModelCB, &search);
    } else {
        for (const RpTriangle& triangle : search.geometry.triangles) {
            search.test(triangle);
        }
    }
    // Must happen before returning, or every later test on this sweep would be placed by this
    // model's matrix.
    sweep.inv_basis = worldToSweep;
    return search.hit;
}

bool xSweptSphereToEnv(xSweptSphere& sweep, const xEnv* env) {
    if (sweep.sweep_dist == 0.0f) {
        return false;
    }
    const iEnv& level = env->ienv;
    return level.jsp ? hitTree(sweep, level.jsp->tree.get()) : hitWorld(sweep, level.world);
}

bool xSweptSphereToScene(xSweptSphere& sweep, xScene* scene, const xEnt* mover,
                         CollisionMask askers) {
    // The level goes first, so its contact already limits the entities. The result is kept aside
    // and joined on the right of the `||`, since a level hit must not stop the entities from being
    // tested.
    const bool hitLevel = xSweptSphereToEnv(sweep, scene->env);
    return hitEntities({sweep, mover, askers}, scene, {&colls_grid, &colls_oso_grid, &npcs_grid}) ||
           hitLevel;
}

bool xSweptSphereToStatDyn(xSweptSphere& sweep, xScene* scene, const xEnt* mover,
                           CollisionMask askers) {
    return hitEntities({sweep, mover, askers}, scene, {&colls_grid, &colls_oso_grid});
}

bool xSweptSphereToNPC(xSweptSphere& sweep, xScene* scene, const xEnt* mover,
                       CollisionMask askers) {
    return hitEntities({sweep, mover, askers}, scene, {&npcs_grid});
}

bool xSweptSphereToNonMoving(xSweptSphere& sweep, xScene* scene, const xEnt* mover,
                             CollisionMask askers) {
    // Kept aside for the same reason as in xSweptSphereToScene: the grids must be searched even
    // after a level hit.
    const bool hitLevel = xSweptSphereToEnv(sweep, scene->env);
    return hitEntities({sweep, mover, askers, Movers::Skipped}, scene,
                       {&colls_grid, &colls_oso_grid}) ||
           hitLevel;
}
