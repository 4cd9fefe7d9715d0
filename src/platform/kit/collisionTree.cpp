// Building and walking the tree over a geometry's triangles.

#include <algorithm>
#include <numeric>
#include <optional>

#include "platform/kit/bounds.h"
#include "platform/kit/collision.h"
#include "platform/kit/geometry.h"

namespace {

// Seven triangles split into 3 and 4, so a leaf holds 3 to 6 unless the whole geometry has fewer.
constexpr std::size_t maxLeafTriangles = 6;

/// Walks reach this much further than asked, to cover rounding and the line test's margin.
constexpr float walkMargin = 1e-3f;

// Names an entry of the tree's branches or of its leaves, as `kind` says.
struct Node {
    RpCollNodeKind kind;
    u16 index;
};

/// Halves the triangles again and again, so the tree is never more than 14 levels deep.
class TreeBuilder {
public:
    // Boxes are stored in the order of the triangles, so a triangle's number also finds its box.
    TreeBuilder(const RpGeometry& geometry, RpCollBSPTree& tree) : tree_(tree) {
        const RwV3d* const verts = geometry.morphTargets[0].verts;
        for (const auto& [index, material] : geometry.triangles) {
            const RwV3d corners[] = {verts[index[0]], verts[index[1]], verts[index[2]]};
            boxes_.push_back(kit::boxAround(corners));
        }
    }

    /// `triangles` is a part of the tree's triangle map, which is put in order as a side effect.
    Node build(std::span<u16> triangles) {
        // 65536 triangles, as many as a u16 can number, come down to 8 each after 13 halvings and
        // to 4 after 14.
        return triangles.size() <= maxLeafTriangles ? buildLeaf(triangles) : buildBranch(triangles);
    }

private:
    Node buildLeaf(std::span<u16> triangles) {
        // The first entry is the span's offset in the triangle map, so the span must lie in that
        // map and the map must not be resized during the build. Ten triangles give leaves at
        // entries 0 and 5.
        tree_.leaves.push_back({static_cast<u16>(triangles.size()),
                                static_cast<u16>(triangles.data() - tree_.triangleMap.data())});
        return {RpCollNodeKind::Leaf, static_cast<u16>(tree_.leaves.size() - 1)};
    }

    Node buildBranch(std::span<u16> triangles) {
        // The spread of the centres picks the axis, so one long triangle doesn't decide it by its
        // size alone.
        const int axis = kit::longestAxisOf(boxAroundCenters(triangles));
        const std::size_t half = triangles.size() / 2;
        const auto place = [&](u16 triangle) {
            // The sum of both bounds is twice the centre, which sorts the same. The triangle's
            // number breaks ties, so which triangles go to each half is settled even where centres
            // coincide.
            return std::pair(boxes_[triangle].lower[axis] + boxes_[triangle].upper[axis], triangle);
        };
        std::ranges::nth_element(triangles, triangles.begin() + half, {}, place);

        // The branch takes its place before its children do, which makes the root branch 0, where
        // walks start.
        const auto index = static_cast<u16>(tree_.branches.size());
        tree_.branches.emplace_back();
        const Node left = build(triangles.first(half));
        const Node right = build(triangles.subspan(half));
        // Filled in by index only now, since building the children can reallocate `branches`. They
        // reorder triangles only within their own half, so the bounds still fit. The halves may
        // overlap: spans of 0 to 4 and 3 to 5 give a `leftMax` of 4 and a `rightMin` of 3.
        tree_.branches[index] = {.axisOffset = static_cast<u16>(axis * sizeof(float)),
                                 .leftKind = left.kind,
                                 .rightKind = right.kind,
                                 .leftIndex = left.index,
                                 .rightIndex = right.index,
                                 .leftMax = boxAround(triangles.first(half)).upper[axis],
                                 .rightMin = boxAround(triangles.subspan(half)).lower[axis]};
        return {RpCollNodeKind::Branch, index};
    }

    RwBBox boxAround(std::span<const u16> triangles) const {
        // Needs at least one triangle; the halves of a branch always have some.
        RwBBox box = boxes_[triangles[0]];
        for (const u16 triangle : triangles) {
            kit::growToHold(box, boxes_[triangle].upper);
            kit::growToHold(box, boxes_[triangle].lower);
        }
        return box;
    }

    RwBBox boxAroundCenters(std::span<const u16> triangles) const {
        const RwV3d first = kit::centerOf(boxes_[triangles[0]]);
        RwBBox box = {first, first};
        for (const u16 triangle : triangles) {
            kit::growToHold(box, kit::centerOf(boxes_[triangle]));
        }
        return box;
    }

    RpCollBSPTree& tree_;
    std::vector<RwBBox> boxes_;
};

/// The shapes that walk a tree. Each gives its part at or below a plane, and at or above one.
struct BoxShape {
    // Borrowed, so the box must outlive the walk. It is passed down whole, never cut at a plane.
    const RwBBox* box;

    std::optional<BoxShape> below(int axis, float plane) const {
        return box->lower[axis] <= plane + walkMargin ? std::optional(*this) : std::nullopt;
    }
    std::optional<BoxShape> above(int axis, float plane) const {
        return box->upper[axis] >= plane - walkMargin ? std::optional(*this) : std::nullopt;
    }
};

struct CapsuleShape {
    RwLine line;
    // Already includes the walk's margin.
    float radius;

    std::optional<CapsuleShape> below(int axis, float plane) const {
        return clipped(line.start[axis] - plane - radius, line.end[axis] - plane - radius);
    }
    std::optional<CapsuleShape> above(int axis, float plane) const {
        return clipped(plane - radius - line.start[axis], plane - radius - line.end[axis]);
    }

    /// Takes how far each end lies beyond the plane.
    std::optional<CapsuleShape> clipped(float startExcess, float endExcess) const {
        // Both ends are beyond the plane, so no part of the line reaches this side.
        if (startExcess > 0.0f && endExcess > 0.0f) {
            return std::nullopt;
        }
        CapsuleShape part = *this;
        if (startExcess > 0.0f || endExcess > 0.0f) {
            // Just one excess is above zero here, so the divisor can't be 0. For a line from 0 to
            // 10 along the axis, a plane at 4 and a radius of 1, `below` passes -5 and 5. The
            // crossing is 0.5, and the end moves in to 5.
            const float crossing = startExcess / (startExcess - endExcess);
            RwV3d& outerEnd = startExcess > 0.0f ? part.line.start : part.line.end;
            outerEnd = line.start + (line.end - line.start) * crossing;
        }
        return part;
    }
};

struct Walk {
    const RpCollBSPTree& tree;
    RpCollLeafCallBack callBack;
    void* data;

    template <class Shape>
    bool fromRoot(const Shape& shape) const {
        // A tree built from no triangles still has leaf 0, so the callback then gets one empty
        // span.
        return visit({tree.branches.empty() ? RpCollNodeKind::Leaf : RpCollNodeKind::Branch, 0},
                     shape);
    }

    template <class Shape>
    bool visit(Node node, const Shape& shape) const {
        if (node.kind == RpCollNodeKind::Leaf) {
            const RpCollBSPLeafNode& leaf = tree.leaves[node.index];
            return callBack(std::span(tree.triangleMap).subspan(leaf.firstEntry, leaf.numTriangles),
                            data);
        }
        const RpCollBSPBranchNode& branch = tree.branches[node.index];
        // The child gets only the part of the shape on its side, so a line grows shorter on the
        // way down and misses more branches. Both children may be visited, yet no triangle comes
        // up twice, as each is in one leaf.
        const auto left = shape.below(branch.axis(), branch.leftMax);
        if (left && !visit({branch.leftKind, branch.leftIndex}, *left)) {
            return false;
        }
        const auto right = shape.above(branch.axis(), branch.rightMin);
        // A child out of reach counts as going on; only the callback can give false.
        return !right || visit({branch.rightKind, branch.rightIndex}, *right);
    }
};

}  // namespace

void rpGeometryBuildCollisionTree(RpGeometry* geometry) {
    auto tree = std::make_shared<RpCollBSPTree>();
    tree->triangleMap.resize(geometry->triangles.size());
    // The map starts with every triangle at its own number, and the build then shuffles it in
    // place.
    std::iota(tree->triangleMap.begin(), tree->triangleMap.end(), u16{0});
    // The returned node isn't needed, since the root is always entry 0 of its kind.
    TreeBuilder(*geometry, *tree).build(tree->triangleMap);
    geometry->collisionTree = std::move(tree);
}

const RpCollBSPTree* rpGeometryGetCollisionTree(const RpGeometry* geometry) {
    // Only the pointer is compared. Vertices that are changed in place keep the old tree, which
    // must then be built again.
    const bool hasOwnVertices = geometry->morphTargets[0].verts == geometry->morphStorage.data();
    return hasOwnVertices ? geometry->collisionTree.get() : nullptr;
}

bool _rpCollBSPTreeForAllCapsuleLeafNodeIntersections(const RpCollBSPTree* tree, const RwLine& line,
                                                      float radius, RpCollLeafCallBack callBack,
                                                      void* data) {
    // The margin goes into the radius once here, whereas a box adds it at each plane.
    return Walk{*tree, callBack, data}.fromRoot(CapsuleShape{line, radius + walkMargin});
}

bool rpCollBSPTreeForAllBoxLeafNodeIntersections(const RpCollBSPTree* tree, const RwBBox& box,
                                                 RpCollLeafCallBack callBack, void* data) {
    return Walk{*tree, callBack, data}.fromRoot(BoxShape{&box});
}
