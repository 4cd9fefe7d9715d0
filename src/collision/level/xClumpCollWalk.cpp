/// The walks from the root of the collision tree to the leaves that a shape may reach.

#include <array>
#include <cstdint>

#include "collision/level/xClumpColl.h"
#include "platform/base/convert.h"
#include "platform/kit/types.h"

namespace {

/// Branches pick a coordinate by number, which an array does without a jump.
using Point = std::array<float, 3>;

Point pointOf(const xVec3& v) {
    return {v.x, v.y, v.z};
}

struct Segment {
    Point start;
    Point end;
};

/// The nodes that a walk has still to come back to: at most one for each branch above it.
template <class Entry>
class Pending {
public:
    bool empty() const { return count_ == 0; }
    void push(const Entry& entry) { entries_[count_++] = entry; }
    const Entry& pop() { return entries_[--count_]; }

private:
    Entry entries_[collisionTreeDepthLimit];
    int count_ = 0;
};

xClumpCollChild rootOf(const xClumpCollBSPTree& tree) {
    const auto kind = tree.branches.empty() ? xClumpCollChild::Leaf : xClumpCollChild::Branch;
    return xClumpCollChild::of(kind, 0, 0);
}

/// A walk along a line with every plane moved outward by a radius. Each child gets only the part
/// of the line that lies in its range.
class LineWalk {
public:
    LineWalk(const RwLine& line, float radius, const xClumpCollV3dGradient& gradient)
        : part_{pointOf(line.start), pointOf(line.end)}, radius_(radius), gradient_(gradient) {}

    /// The child to visit first. The other is kept for later if the line reaches it.
    xClumpCollChild enter(const xClumpCollBSPBranchNode& branch) {
        const int axis = branch.left_info.axis();
        const float start = part_.start[axis];
        const float end = part_.end[axis];
        const float leftMax = branch.left_max + radius_;
        const float rightMin = branch.right_min - radius_;
        if (start < rightMin && end < rightMin) {
            return branch.left_info;
        }
        if (start >= leftMax && end >= leftMax) {
            return branch.right_info;
        }
        if (start < end) {
            const Plane exit = {leftMax, end > leftMax};
            const Plane entry = {rightMin, start < rightMin};
            divide(axis, exit, entry, branch.right_info);
            return branch.left_info;
        }
        const Plane exit = {rightMin, end < rightMin};
        const Plane entry = {leftMax, start > leftMax};
        divide(axis, exit, entry, branch.left_info);
        return branch.right_info;
    }

    bool resume(xClumpCollChild& node) {
        if (pending_.empty()) {
            return false;
        }
        const nodeInfo& entry = pending_.pop();
        node.word = entry.node;
        part_ = entry.part;
        return true;
    }

private:
    /// Where one child's range ends, and whether the line crosses there.
    struct Plane {
        float position;
        bool crossed;
    };

    /// Without initialisers, so that the stack costs nothing to set up.
    struct nodeInfo {
        u32 node;
        Segment part;
    };

    Point crossing(int axis, float plane) const {
        const xVec3 step = gradient_.along[axis] * (plane - part_.start[axis]);
        return {part_.start[0] + step.x, part_.start[1] + step.y, part_.start[2] + step.z};
    }

    /// The line leaves the first child at `exit`, and comes into the second at `entry`.
    void divide(int axis, Plane exit, Plane entry, xClumpCollChild second) {
        const Point secondStart = entry.crossed ? crossing(axis, entry.position) : part_.start;
        pending_.push({second.word, {secondStart, part_.end}});
        if (exit.crossed) {
            part_.end = crossing(axis, exit.position);
        }
    }

    Segment part_;
    float radius_;
    const xClumpCollV3dGradient& gradient_;
    Pending<nodeInfo> pending_;
};

class BoxWalk {
public:
    explicit BoxWalk(const RwBBox& box) : lower_(pointOf(box.lower)), upper_(pointOf(box.upper)) {}

    xClumpCollChild enter(const xClumpCollBSPBranchNode& branch) {
        const int axis = branch.left_info.axis();
        if (lower_[axis] >= branch.left_max) {
            return branch.right_info;
        }
        if (upper_[axis] >= branch.right_min) {
            pending_.push(branch.right_info.word);
        }
        return branch.left_info;
    }

    bool resume(xClumpCollChild& node) {
        if (pending_.empty()) {
            return false;
        }
        node.word = pending_.pop();
        return true;
    }

private:
    Point lower_;
    Point upper_;
    Pending<u32> pending_;
};

/// Asks for the triangles near the bottom of the tree before the walk needs them. Whichever way it
/// goes, the next steps then find them in the cache rather than waiting on memory. Inlined by force:
/// a function that does nothing but prefetch looks free of effects, and its calls are dropped.
[[gnu::always_inline]] inline void fetchAhead(const xClumpCollBSPTree& tree,
                                              const xClumpCollBSPBranchNode& branch) {
    constexpr std::uintptr_t cacheLine = 64;
    constexpr std::uintptr_t lines =
        xClumpCollBSPBranchNode::trianglesAhead * sizeof(xClumpCollBSPTriangle) / cacheLine;
    for (const u32 first : branch.ahead) {
        if (first != xClumpCollBSPBranchNode::nothingAhead) {
            // As a number, since the last lines may lie past the end of the array.
            const auto start = reinterpret_cast<std::uintptr_t>(&tree.triangles[first]);
            for (std::uintptr_t line = 0; line < lines; ++line) {
                __builtin_prefetch(reinterpret_cast<const void*>(start + line * cacheLine));
            }
        }
    }
}

template <class Walk>
bool visitLeaves(const xClumpCollBSPTree& tree, Walk& walk, xClumpCollLeafCB visit, void* data) {
    if (tree.triangles.empty()) {
        return true;
    }
    xClumpCollChild node = rootOf(tree);
    do {
        while (node.kind() == xClumpCollChild::Branch) {
            const xClumpCollBSPBranchNode& branch = tree.branches[node.index()];
            fetchAhead(tree, branch);
            node = walk.enter(branch);
        }
        if (!visit(&tree.triangles[node.index()], data)) {
            return false;
        }
    } while (walk.resume(node));
    return true;
}

}  // namespace

xClumpCollV3dGradient::xClumpCollV3dGradient(const RwLine& line) {
    const xVec3 delta = line.end - line.start;
    along[0] = delta * divideOr(1.0f, delta.x, 0.0f);
    along[1] = delta * divideOr(1.0f, delta.y, 0.0f);
    along[2] = delta * divideOr(1.0f, delta.z, 0.0f);
}

bool xClumpColl_ForAllBoxLeafNodeIntersections(const xClumpCollBSPTree* tree, const RwBBox& box,
                                               xClumpCollLeafCB visit, void* data) {
    BoxWalk walk(box);
    return visitLeaves(*tree, walk, visit, data);
}

bool xClumpColl_ForAllLineLeafNodeIntersections(const xClumpCollBSPTree* tree, const RwLine& line,
                                                const xClumpCollV3dGradient& gradient,
                                                xClumpCollLeafCB visit, void* data) {
    return xClumpColl_ForAllCapsuleLeafNodeIntersections(tree, line, 0.0f, gradient, visit, data);
}

bool xClumpColl_ForAllCapsuleLeafNodeIntersections(const xClumpCollBSPTree* tree,
                                                   const RwLine& line, float radius,
                                                   const xClumpCollV3dGradient& gradient,
                                                   xClumpCollLeafCB visit, void* data) {
    LineWalk walk(line, radius, gradient);
    return visitLeaves(*tree, walk, visit, data);
}
