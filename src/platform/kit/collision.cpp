/*
 * Finds the triangles that a line, a sphere or a box touches, in one atomic or across a world's
 * sectors, and hands them to the caller's callback. Both entry points make a Probe, and a Search
 * then takes candidates from the geometry's collision tree, or goes through all the triangles when
 * it gets no tree. Each candidate has the exact test for the probe's shape. A null from the
 * callback turns into false, which passes back through the Search and the tree walk and ends the
 * whole search.
 */
#include "platform/kit/collision.h"

#include "platform/base/convert.h"
#include "platform/kit/atomic.h"
#include "platform/kit/bounds.h"
#include "platform/kit/geometry.h"
#include "platform/kit/world.h"

namespace {

/// What is looked for, in the space of a geometry.
struct Probe {
    RpIntersection shape;  ///< A box stays in world space, where it is square to the axes.
    RwBBox reach;          ///< Around the shape.
    // Set only for a box that is tested against an atomic. Null means that the shape and the
    // vertices already share a space.
    const RwMatrix* toWorld = nullptr;
};

RwBBox reachOf(const RpIntersection& shape) {
    switch (shape.type) {
        case RpIntersectionType::Line:
            return kit::boxAround(std::array{shape.line.start, shape.line.end});
        case RpIntersectionType::Sphere:
            return kit::boxAround(shape.sphere);
        case RpIntersectionType::Box:
            break;
    }
    return shape.box;
}

// Spreads each half size over the axes by the absolute values of its row, so the result holds the
// box however it is turned. Half sizes of (1, 2, 3) and a quarter turn about z give a reach of (2,
// 1, 3).
RwBBox boxAroundTransformed(const RwBBox& box, const RwMatrix& matrix) {
    const RwV3d center = rwV3dTransformPoint(kit::centerOf(box), matrix);
    const RwV3d half = kit::halfSizeOf(box);
    const RwV3d reach = matrix.right.get_abs() * half.x + matrix.up.get_abs() * half.y +
                        matrix.at.get_abs() * half.z;
    return {center + reach, center - reach};
}

// Lines and spheres move into model space, so no vertex has to be transformed for them. A box
// could come out tilted, so its shape stays behind and only its reach, which the tree walk needs,
// is converted.
Probe probeInModelSpace(const RpIntersection& shape, const RwMatrix& toWorld,
                        const RwMatrix& toModel) {
    if (shape.type == RpIntersectionType::Box) {
        return {shape, boxAroundTransformed(shape.box, toModel), &toWorld};
    }
    // A sphere of radius 2 under a `right` row of length 4 gets a radius of 0.5.
    const RpIntersection local =
        shape.type == RpIntersectionType::Line
            ? RpIntersection::of(RwLine{rwV3dTransformPoint(shape.line.start, toModel),
                                        rwV3dTransformPoint(shape.line.end, toModel)})
            : RpIntersection::of(RwSphere{rwV3dTransformPoint(shape.sphere.center, toModel),
                                          shape.sphere.radius / toWorld.right.length()});
    return {local, reachOf(local)};
}

bool boxTouches(const Probe& probe, const RwV3d& a, const RwV3d& b, const RwV3d& c) {
    if (probe.toWorld == nullptr) {
        return RtIntersectionBBoxTriangle(probe.shape.box, a, b, c);
    }
    // Only copies are moved, so the caller still reports the vertices in model space.
    RwV3d placed[] = {a, b, c};
    RwV3dTransformPoints(placed, placed, std::size(placed), *probe.toWorld);
    return RtIntersectionBBoxTriangle(probe.shape.box, placed[0], placed[1], placed[2]);
}

/// The sphere test works out the triangle's normal as the others' callers do.
bool sphereTouches(const RwSphere& sphere, const RwV3d& a, const RwV3d& b, const RwV3d& c,
                   float& ratio, RwV3d& normal) {
    float distance = 0.0f;
    const bool touched = RtIntersectionSphereTriangle(sphere, a, b, c, normal, distance);
    // Distance and radius are in the same space, so an even scale cancels out: 1.5 over 2 is 0.75
    // in either.
    ratio = divideOr(distance, sphere.radius, 0.0f);
    return touched;
}

/// Gives the triangle's unit normal when it is touched.
bool touches(const Probe& probe, const RwV3d& a, const RwV3d& b, const RwV3d& c, float& ratio,
             RwV3d& normal) {
    bool touched = false;
    switch (probe.shape.type) {
        case RpIntersectionType::Line:
            touched = rtIntersectionLineTriangle(probe.shape.line, a, b, c, ratio);
            break;
        case RpIntersectionType::Sphere:
            // Returns at once, since the sphere test has already given the normal.
            return sphereTouches(probe.shape.sphere, a, b, c, ratio, normal);
        case RpIntersectionType::Box:
            // Leaves `ratio` as `test` set it, at 0.
            touched = boxTouches(probe, a, b, c);
            break;
    }
    if (touched) {
        // The corners' order decides the side: (0, 0, 0), (1, 0, 0) and (0, 1, 0) give (0, 0, 1).
        normal = (b - a).cross(c - a).normal();
    }
    return touched;
}

/// Finds the triangles of a geometry that a probe touches. `report` takes each with its ratio, and
/// returns whether to go on; so do the functions here.
template <class Report>
struct Search {
    const RpGeometry& geometry;
    const Probe& probe;
    Report report;

    // Not const, because `this` goes to the walk as a plain void pointer.
    bool run() {
        const RpCollBSPTree* const tree = rpGeometryGetCollisionTree(&geometry);
        if (tree == nullptr) {
            return testAll();
        }
        if (probe.shape.type == RpIntersectionType::Line) {
            return _rpCollBSPTreeForAllCapsuleLeafNodeIntersections(tree, probe.shape.line, 0.0f,
                                                                    testLeaf, this);
        }
        return rpCollBSPTreeForAllBoxLeafNodeIntersections(tree, probe.reach, testLeaf, this);
    }

    bool testAll() const {
        for (std::size_t index = 0; index < geometry.triangles.size(); ++index) {
            if (!test(index)) {
                return false;
            }
        }
        return true;
    }

    static bool testLeaf(std::span<const u16> triangles, void* data) {
        const auto& search = *static_cast<const Search*>(data);
        // Stops at the first triangle whose report says so. An empty leaf lets the walk go on.
        return std::ranges::all_of(triangles, [&](u16 index) { return search.test(index); });
    }

    bool test(std::size_t index) const {
        const RwV3d* const verts = geometry.morphTargets[0].verts;
        const RpTriangle& corners = geometry.triangles[index];
        const RwV3d& a = verts[corners.vertIndex[0]];
        const RwV3d& b = verts[corners.vertIndex[1]];
        const RwV3d& c = verts[corners.vertIndex[2]];
        float ratio = 0.0f;
        RwV3d normal;
        if (!touches(probe, a, b, c, ratio, normal)) {
            return true;
        }
        // This record lasts only as long as the report, while its vertex pointers lead into the
        // geometry's array.
        RpCollisionTriangle triangle = {normal, a, index, {&a, &b, &c}};
        return report(triangle, ratio);
    }
};

template <class Report>
bool search(const RpGeometry& geometry, const Probe& probe, Report report) {
    return Search<Report>{geometry, probe, report}.run();
}

}  // namespace

void RpAtomicForAllIntersections(RpAtomic* atomic, RpIntersection* intersection,
                                 RpAtomicIntersectionCallBack callBack, void* data) {
    const RwMatrix toWorld = rwObjectGetLTM(atomic);
    RwMatrix toModel;
    RwMatrixInvert(toModel, toWorld);
    // An inverse whose first row is zero is taken to mean that the frame has no inverse, and
    // nothing is reported.
    const bool flattened = toModel.right == RwV3d{};
    if (atomic->geometry == nullptr || flattened) {
        return;
    }
    // The probe may point to `toWorld`, which therefore has to outlive the search.
    search(*atomic->geometry, probeInModelSpace(*intersection, toWorld, toModel),
           [&](RpCollisionTriangle& triangle, float ratio) {
               return callBack(intersection, &triangle, ratio, data) != nullptr;
           });
}

void RpCollisionWorldForAllIntersections(RpWorld* world, RpIntersection* intersection,
                                         RpWorldIntersectionCallBack callBack, void* data) {
    // Sector geometry is tested as it stands in world space, so one probe without a matrix serves
    // all the sectors.
    const Probe probe = {*intersection, reachOf(*intersection)};
    for (RpWorldSector& sector : world->sectors) {
        const auto report = [&](RpCollisionTriangle& triangle, float ratio) {
            return callBack(intersection, &sector, &triangle, ratio, data) != nullptr;
        };
        // The cheap box test comes first, and a sector that fails it is passed over without ending
        // the loop.
        if (kit::overlap(probe.reach, sector.boundingBox) &&
            !search(*sector.geometry, probe, report)) {
            return;
        }
    }
}
