#pragma once

/// Finding the triangles that a line, a sphere or a box touches. Triangles without area are never
/// reported. Nothing here needs a display.

#include <span>
#include <vector>

#include "platform/kit/types.h"

enum class RpIntersectionType { Line = 1, Sphere = 3, Box = 4 };

/// A shape in world space; only the member that `type` names is read. A line hits only the
/// triangles that it enters from the front.
struct RpIntersection {
    RpIntersectionType type = RpIntersectionType::Line;
    RwLine line;
    RwSphere sphere;
    RwBBox box;

    static RpIntersection of(const RwLine& line) {
        return {.type = RpIntersectionType::Line, .line = line};
    }
    static RpIntersection of(const RwSphere& sphere) {
        return {.type = RpIntersectionType::Sphere, .sphere = sphere};
    }
    static RpIntersection of(const RwBBox& box) {
        return {.type = RpIntersectionType::Box, .box = box};
    }
};

struct RpCollisionTriangle {
    RwV3d normal;  ///< Unit, out of the front.
    RwV3d point;   ///< The first vertex.

    /// Its place in its geometry's triangles. Wide enough for trees of the game's own, which put an
    /// address here.
    std::uintptr_t index = 0;
    const RwV3d* vertices[3] = {};
};

/// Both return the triangle to go on, or null to stop. `ratio` is how far along the line the hit
/// lies, or the distance from the sphere's centre in radii; for a box it is 0.
using RpAtomicIntersectionCallBack = RpCollisionTriangle* (*)(RpIntersection* intersection,
                                                              RpCollisionTriangle* triangle,
                                                              float ratio, void* data);
using RpWorldIntersectionCallBack = RpCollisionTriangle* (*)(RpIntersection* intersection,
                                                             RpWorldSector* sector,
                                                             RpCollisionTriangle* triangle,
                                                             float ratio, void* data);

/// Tests the first morph target, placed by the atomic's frame, and reports triangles in model
/// space. For a sphere, the length of the frame's `right` row is taken as the scale.
void RpAtomicForAllIntersections(RpAtomic* atomic, RpIntersection* intersection,
                                 RpAtomicIntersectionCallBack callBack, void* data);

void RpCollisionWorldForAllIntersections(RpWorld* world, RpIntersection* intersection,
                                         RpWorldIntersectionCallBack callBack, void* data);

/// Touching counts. On a hit, gives the triangle's unit normal and the distance from the centre to
/// its nearest point.
bool RtIntersectionSphereTriangle(const RwSphere& sphere, const RwV3d& a, const RwV3d& b,
                                  const RwV3d& c, RwV3d& normal, float& distance);
bool RtIntersectionBBoxTriangle(const RwBBox& box, const RwV3d& a, const RwV3d& b, const RwV3d& c);

/// One-sided. On a hit, gives how far along the line it lies, from 0 to 1.
bool rtIntersectionLineTriangle(const RwLine& line, const RwV3d& a, const RwV3d& b, const RwV3d& c,
                                float& ratio);

enum class RpCollNodeKind : u8 { Leaf = 1, Branch = 2 };

/// Along the axis, the left child lies at or below `leftMax` and the right at or above `rightMin`.
struct RpCollBSPBranchNode {
    u16 axisOffset = 0;  ///< 0, 4 or 8 for x, y or z.
    RpCollNodeKind leftKind = RpCollNodeKind::Leaf;
    RpCollNodeKind rightKind = RpCollNodeKind::Leaf;
    u16 leftIndex = 0;
    u16 rightIndex = 0;
    float leftMax = 0.0f;
    float rightMin = 0.0f;

    int axis() const { return axisOffset / 4; }
};

/// A run of RpCollBSPTree::triangleMap.
struct RpCollBSPLeafNode {
    u16 numTriangles = 0;
    u16 firstEntry = 0;
};

/// The root is branch 0 or, without branches, leaf 0. Each triangle is in exactly one leaf.
struct RpCollBSPTree {
    std::vector<RpCollBSPBranchNode> branches;
    std::vector<RpCollBSPLeafNode> leaves;
    std::vector<u16> triangleMap;
};

/// The stream reader does this for every geometry without a skin.
void rpGeometryBuildCollisionTree(RpGeometry* geometry);

/// Null when there is none, and while the game has put vertices of its own in place of those that
/// the tree was built on. Every triangle must be tested then.
const RpCollBSPTree* rpGeometryGetCollisionTree(const RpGeometry* geometry);

/// Gets a leaf's indices into the geometry's triangles; returns whether to go on.
using RpCollLeafCallBack = bool (*)(std::span<const u16> triangles, void* data);

/// Visits every leaf that may hold a triangle within `radius` of the model-space line. False when
/// the callback stopped the walk.
bool _rpCollBSPTreeForAllCapsuleLeafNodeIntersections(const RpCollBSPTree* tree, const RwLine& line,
                                                      float radius, RpCollLeafCallBack callBack,
                                                      void* data);
bool rpCollBSPTreeForAllBoxLeafNodeIntersections(const RpCollBSPTree* tree, const RwBBox& box,
                                                 RpCollLeafCallBack callBack, void* data);
