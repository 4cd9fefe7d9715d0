/// Rays against everything in the scene.

#include "collision/grid/zGrid.h"
#include "collision/level/iCollide.h"
#include "collision/shapes/raySegment.h"
#include "world/entity/xEnt.h"
#include "world/scene/xScene.h"

namespace {

// The smallest z component with which a grid is walked, since forCellsAlong divides by it.
constexpr float leastDirZ = 0.00001f;

/// An entity that is filed in a cell reaches at most this much of a cell beyond it.
constexpr float overhang = 0.25f;

struct Interval {
    float lower;
    float upper;
};

Interval between(float a, float b) {
    return {std::min(a, b), std::max(a, b)};
}

/// The x of the part of the segment that entities of one row can touch. The outer rows also hold
/// whatever lies beyond them.
Interval spanInRow(const xGrid& grid, int row, const xLine3& segment, float slope) {
    const Interval xs = between(segment.start.x, segment.end.x);
    const Interval zs = between(segment.start.z, segment.end.z);
    // Tells which end of the segment has the lower z, and so which x belongs to the row's start.
    const bool rising = segment.start.z <= segment.end.z;
    const auto xAt = [&](float z) {
        // With a z direction near `leastDirZ` the slope can reach about 100000, so a tiny rounding
        // error in z would throw x far off. The clamp keeps it within the segment.
        return range_limit(segment.start.x + slope * (z - segment.start.z), xs.lower, xs.upper);
    };

    // With cells of 10 starting at 0, row 2 counts from z 17.5 to 32.5. A segment from (0, 0) to
    // (40, 40) in x and z then gives x from 17.5 to 32.5.
    const float rowStart = grid.grid_min_z + (row - overhang) * grid.cell_size_z;
    const float rowEnd = grid.grid_min_z + (row + 1 + overhang) * grid.cell_size_z;
    const bool startsInRow = row == 0 || zs.lower >= rowStart;
    const bool endsInRow = row == grid.cells_z - 1 || zs.upper <= rowEnd;
    return between(startsInRow ? (rising ? segment.start.x : segment.end.x) : xAt(rowStart),
                   endsInRow ? (rising ? segment.end.x : segment.start.x) : xAt(rowEnd));
}

/// Calls `visit(head)` for the list of every cell whose entities the segment may touch.
template <class Visitor>
void forCellsAlong(xGrid& grid, const xRay3& ray, Visitor visit) {
    // The ray needs both limits and a z direction other than 0. xRayHitsGrid provides for both.
    const xLine3 segment = segmentOf(ray);
    const float slope = ray.dir.x / ray.dir.z;
    const float marginX = overhang * grid.cell_size_x;
    const float marginZ = overhang * grid.cell_size_z;

    const Interval zs = between(segment.start.z, segment.end.z);
    // The rows are widened by the margin because an entity filed in a neighbouring row may reach
    // into the segment's path.
    const int lastRow = get_grid_index(grid, 0.0f, zs.upper + marginZ).z;
    for (int row = get_grid_index(grid, 0.0f, zs.lower - marginZ).z; row <= lastRow; ++row) {
        const Interval xs = spanInRow(grid, row, segment, slope);
        // The same margin applies along x: with cells 10 wide, a span from 17.5 to 32.5 is looked
        // up from 15 to 35.
        const int firstColumn = get_grid_index(grid, xs.lower - marginX, 0.0f).x;
        const int lastColumn = get_grid_index(grid, xs.upper + marginX, 0.0f).x;
        for (int column = firstColumn; column <= lastColumn; ++column) {
            visit(&grid.cells[row * grid.cells_x + column]);
        }
    }
}

bool hitsBound(const xRay3& ray, const xQCData* rayCode, const xEnt& ent, xCollis& contact) {
    // An entity that nobody gathers cannot be hit. A null `rayCode` skips only the quick cull, not
    // the exact test.
    return ent.gatheredBy.any() && (!rayCode || xQuickCullIsects(*rayCode, ent.bound.cull)) &&
           xRayHitsBound(ray, ent.bound, contact);
}

void setHitEntity(xCollis& hit, xEnt* ent) {
    hit.hit_id = ent->id;
    hit.object = ent;
    hit.model = ent->model;
}

void keepIfNearer(xCollis& hit, float dist, xEnt* ent) {
    // At equal distance the earlier entity stays, unlike in offerEntity.
    if (dist < hit.dist) {
        hit.dist = dist;
        setHitEntity(hit, ent);
    }
}

// `hit` travels through the grid walk as the untyped `data`, so `testEntity` must be a callback
// that expects an xCollis there.
bool nearestHit(xScene* scene, xRay3& ray, xCollis& hit, xRayEntCB testEntity) {
    hit.dist = noContactDist;
    xQCData rayCode;
    xQuickCullForRay(rayCode, ray);
    for (xGrid* grid : {&colls_grid, &colls_oso_grid, &npcs_grid}) {
        xRayHitsGrid(grid, scene, ray, testEntity, rayCode, &hit);
    }

    xCollis level = {.flags = XCOLLIS_DIST, .dist = noContactDist};
    // The grid walks have switched the ray's limits on by now and may have tilted it, so the level
    // is tested with the same ray as the entities.
    if (iRayHitsEnv(ray, scene->env, level) && level.dist < hit.dist) {
        hit.dist = level.dist;
        hit.hit_id = level.hit_id;
        // An entity may have been the nearest until now, so its pointers must not stay beside the
        // level's identifier.
        hit.object = nullptr;
        hit.model = nullptr;
    }
    return hit.setHit(hit.dist < noContactDist);
}

/// Of two hits at one distance, this keeps the later.
void offerEntity(const xRay3& ray, xEnt* ent, xCollis& hit) {
    // Passing the flags on makes the tests work out what the caller asked for.
    xCollis contact = {.flags = hit.flags};
    if (!xRayHitsBound(ray, ent->bound, contact) || contact.dist > hit.dist) {
        return;
    }
    // The bound is the cheaper test, but the triangles can lie deeper. With a hit held at 10, a
    // bound at 8 passes and a triangle at 12 is still refused.
    if (ent->collisionLevel == CollisionLevel::Triangles &&
        (!iRayHitsModel(ray, ent->model, contact) || contact.dist > hit.dist)) {
        return;
    }
    // This overwrites the whole record, so the entity has to be entered afterwards.
    hit = contact;
    setHitEntity(hit, ent);
}

}  // namespace

void xBoxFromLine(xBox& out, const xLine3& line) {
    // Works per component: (1, 5, 0) and (4, 2, 0) give the upper corner (4, 5, 0) and the lower
    // corner (1, 2, 0).
    out = {xVec3Max(line.start, line.end), xVec3Min(line.start, line.end)};
}

void xBoxFromRay(xBox& out, const xRay3& ray) {
    xBoxFromLine(out, segmentOf(ray));
}

void xRayHitsGrid(xGrid* grid, xScene* scene, xRay3& ray, xRayEntCB visit, const xQCData& rayCode,
                  void* data) {
    ray.flags.set({RayFlag::HasMin, RayFlag::HasMax});
    if (std::fabs(ray.dir.z) <= leastDirZ) {
        // The sign is kept, and 0 becomes 0.00001. At a ray parameter of 100 this shifts z by only
        // 0.001.
        ray.dir.z = ray.dir.z < 0.0f ? -leastDirZ : leastDirZ;
    }

    const auto visitList = [&](xGridBound** head) {
        xGridIterator it;
        for (xGridBound* link = xGridIterFirstCell(head, it); link; link = xGridIterNextCell(it)) {
            if (xQuickCullIsects(rayCode, link->data->bound.cull)) {
                visit(scene, ray, &rayCode, link->data, data);
            }
        }
    };
    // A grid without cells still has its oversize list, which is walked below.
    if (grid->cells) {
        forCellsAlong(*grid, ray, visitList);
    }
    // The margin of `overhang` does not cover these entities, so they are tried wherever the ray
    // runs.
    visitList(&grid->oversize);
}

void xRayHitsEnt(xScene*, const xRay3& ray, const xQCData* rayCode, xEnt* ent, void* data) {
    xCollis contact;
    if (hitsBound(ray, rayCode, *ent, contact)) {
        keepIfNearer(*static_cast<xCollis*>(data), contact.dist, ent);
    }
}

void xRayHitsTikiLandableEnt(xScene*, const xRay3& ray, const xQCData* rayCode, xEnt* ent,
                             void* data) {
    if (ent->collisionClass == CollisionClass::Npc || ent->baseType == BaseType::Boulder) {
        return;
    }
    xCollis contact = {.flags = XCOLLIS_DIST};
    // An entity that collides by triangles must also be hit in its model, which then supplies the
    // distance. For others the bound decides.
    if (hitsBound(ray, rayCode, *ent, contact) &&
        (ent->collisionLevel != CollisionLevel::Triangles ||
         iRayHitsModel(ray, ent->model, contact))) {
        keepIfNearer(*static_cast<xCollis*>(data), contact.dist, ent);
    }
}

bool xRayHitsScene(xScene* scene, xRay3& ray, xCollis& hit) {
    return nearestHit(scene, ray, hit, xRayHitsEnt);
}

bool xRayHitsTikiLandableScene(xScene* scene, xRay3& ray, xCollis& hit) {
    return nearestHit(scene, ray, hit, xRayHitsTikiLandableEnt);
}

bool xRayHitsSceneFlags(xScene* scene, const xRay3& ray, xCollis& hit, CollisionMask askers,
                        CollisionMask classes) {
    hit.forgetHit();
    // Hits are compared by distance, so it is needed even if the caller did not ask for it.
    hit.flags.set(XCOLLIS_DIST);

    xBound reach = {.kind = XBOUND_BOX};
    // Candidates come from the ray's box instead of a walk along the ray. The ray can therefore
    // stay unchanged, even without a z direction.
    xBoxFromRay(reach.box, ray);
    reach.center() = reach.box.center();
    xQuickCullForRay(reach.cull, ray);
    const auto search = [&](xGrid& grid) {
        xGridCheckBound(&grid, reach, reach.cull, [&](xEnt* ent) {
            if (ent->gatheredBy.hasAny(askers) && classes.hasAny(ent->collisionClass)) {
                offerEntity(ray, ent, hit);
            }
            // The search goes on after a hit, since a later entity may be nearer.
            return true;
        });
    };
    if (classes.hasAny(propClasses)) {
        search(colls_grid);
        search(colls_oso_grid);
    }
    if (classes.has(CollisionClass::Npc)) {
        search(npcs_grid);
    }

    if (classes.has(CollisionClass::Level)) {
        xCollis level = {.flags = hit.flags, .dist = noContactDist};
        if (iRayHitsEnv(ray, scene->env, level) && level.dist < hit.dist) {
            // The whole contact is copied, with the vectors asked for. At equal distance the
            // entity stays.
            hit = level;
        }
    }
    return hit.hit();
}
