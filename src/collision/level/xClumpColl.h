#pragma once

/// The collision tree over a level's triangles, and the walks through it. A branch splits along one
/// axis into two ranges that may overlap, so that every triangle is in exactly one leaf. Walks use
/// a fixed stack and never allocate.

#include <memory>
#include <span>
#include <vector>

#include "collision/level/xJSPAsset.h"

struct RpClump;
struct RpCollisionTriangle;
struct RpIntersection;
struct RpWorldSector;
struct RwBBox;
struct RwLine;

struct xClumpCollBSPBranchNode {
    /// Of the triangles below a child, when they are few and lie in one run, the first. A walk has
    /// them and those after them fetched from memory while it is still on its way down.
    static constexpr u32 nothingAhead = ~0u;
    static constexpr u32 trianglesAhead = 8;

    xClumpCollChild left_info;
    xClumpCollChild right_info;
    float left_max = 0.0f;
    float right_min = 0.0f;
    u32 ahead[2] = {nothingAhead, nothingAhead};  ///< For the left child, and for the right.
};

/// It holds its own vertices, so that a leaf is one run of memory.
struct xClumpCollBSPTriangle {
    xVec3 vertex[3];  ///< In their final winding.
    Flags<LevelTriangleFlag> tri_flags;
    u16 surface = 0;
};

struct xClumpCollBSPTree {
    std::vector<xClumpCollBSPBranchNode> branches;  ///< None when the tree is a single leaf.
    std::vector<xClumpCollBSPTriangle> triangles;
};

/// How a line's position changes for a unit step along each axis; zero where it has no extent.
struct xClumpCollV3dGradient {
    xVec3 along[3];

    explicit xClumpCollV3dGradient(const RwLine& line);
};

/// A triangle takes part in queries when it has one of these flags.
extern Flags<LevelTriangleFlag> xClumpColl_FilterFlags;

/// The branches and triangle flags of a tree chunk's payload, or null when they do not form a tree
/// that is safe to walk. The level loader fills in the vertices and surfaces.
std::unique_ptr<xClumpCollBSPTree> xClumpColl_StaticBufferInit(std::span<u8> payload);

inline void xClumpColl_InstancePointers(xClumpCollBSPTree*, RpClump*) {}

/// The graphics kit's callback for world collisions. The sector is null here, and the triangle's
/// index is its place in `triangles`. Returns null to stop.
using xClumpCollIntersectionCB = RpCollisionTriangle* (*)(RpIntersection* shape,
                                                          RpWorldSector* sector,
                                                          RpCollisionTriangle* triangle,
                                                          float ratio, void* data);

/// Reports the triangles that a line (from either side), a sphere or a box touches. False when
/// stopped, or for another shape.
bool xClumpColl_ForAllIntersections(const xClumpCollBSPTree* tree, RpIntersection* shape,
                                    xClumpCollIntersectionCB report, void* data);

/// Gets the first triangle of a leaf, and answers whether the walk shall go on.
using xClumpCollLeafCB = bool (*)(const xClumpCollBSPTriangle* first, void* data);

/// These visit the leaves that the shape may reach, lines and capsules from their start on. False
/// when stopped.
bool xClumpColl_ForAllBoxLeafNodeIntersections(const xClumpCollBSPTree* tree, const RwBBox& box,
                                               xClumpCollLeafCB visit, void* data);
bool xClumpColl_ForAllLineLeafNodeIntersections(const xClumpCollBSPTree* tree, const RwLine& line,
                                                const xClumpCollV3dGradient& gradient,
                                                xClumpCollLeafCB visit, void* data);
bool xClumpColl_ForAllCapsuleLeafNodeIntersections(const xClumpCollBSPTree* tree,
                                                   const RwLine& line, float radius,
                                                   const xClumpCollV3dGradient& gradient,
                                                   xClumpCollLeafCB visit, void* data);

/// A leaf callback whose data is a function object `bool visit(const xClumpCollBSPTriangle&)`,
/// which gets every triangle of the leaf that passes the filter.
template <class Visitor>
bool eachTriangleOfLeaf(const xClumpCollBSPTriangle* triangle, void* visitor) {
    Visitor& visit = *static_cast<Visitor*>(visitor);
    for (;; ++triangle) {
        if (triangle->tri_flags.hasAny(xClumpColl_FilterFlags) && !visit(*triangle)) {
            return false;
        }
        if (!triangle->tri_flags.has(LevelTriangleFlag::LeafContinues)) {
            return true;
        }
    }
}
