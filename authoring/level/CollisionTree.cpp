/*
 * Builds a binary tree over level triangles, for collision queries to walk. Each triangle becomes
 * an Item with its box and middle; addSubtree then splits the span of items in place and recurses
 * until a group fits a leaf. A split goes where the estimated cost is least, or in the middle when
 * depth runs short or all middles coincide. Branches and leaf triangles go into two flat lists
 * that refer to each other by index.
 */
#include "authoring/level/CollisionTree.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <optional>
#include <span>

#include "authoring/Error.h"
#include "platform/base/convert.h"

namespace authoring {
namespace {

constexpr std::size_t leafSize = 4;
constexpr int binCount = 16;

/// The walks compare strictly and the line test is lenient, so planes stand off from their
/// triangles.
constexpr float planeMargin = 0.002f;

constexpr float infinity = std::numeric_limits<float>::infinity();

struct Extent {
    // Starts inside out, so the first point included sets both corners and including an empty
    // extent changes nothing.
    xVec3 lower = xVec3::create(infinity);
    xVec3 upper = xVec3::create(-infinity);

    void include(const Extent& other) {
        lower = {std::min(lower.x, other.lower.x), std::min(lower.y, other.lower.y),
                 std::min(lower.z, other.lower.z)};
        upper = {std::max(upper.x, other.upper.x), std::max(upper.y, other.upper.y),
                 std::max(upper.z, other.upper.z)};
    }
    void include(const xVec3& point) { include(Extent{point, point}); }

    xVec3 size() const { return upper - lower; }

    /// In proportion to the chance that a query meets the box.
    float area() const {
        const xVec3 side = size();
        // Half the surface is enough, as areas are only compared: a box of 1 by 2 by 3 gives 11
        // out of 22.
        return side.x * side.y + side.y * side.z + side.z * side.x;
    }
};

// Points at the record in the caller's list, which must therefore outlive the build.
struct Item {
    Extent extent;
    xVec3 middle;
    const JSPTriangleRecord* record;
};

using Items = std::span<Item>;

struct Group {
    Extent extent;
    std::size_t count = 0;

    void include(const Group& other) {
        extent.include(other.extent);
        count += other.count;
    }
    // Means nothing for an empty group, where an infinite area times zero is not a number.
    // splitByArea checks the counts before it compares costs.
    float cost() const { return extent.area() * static_cast<float>(count); }
};

/// The items are ordered so that the first `leftCount` go left.
struct Split {
    int axis;
    std::size_t leftCount;
};

Extent extentOf(Items items) {
    Extent extent;
    for (const Item& item : items) {
        extent.include(item.extent);
    }
    return extent;
}

int binOf(const Item& item, const Extent& middles, int axis) {
    // Middles from 0 to 8 put a middle of 3 in bin 6, and one of 8 in bin 16, which is clamped to
    // 15. On an axis where all middles agree, everything lands in bin 0.
    const float place = divideOr(item.middle[axis] - middles.lower[axis], middles.size()[axis], 0);
    return std::clamp(saturate<int>(place * binCount), 0, binCount - 1);
}

/// Nothing when all items have the same middle.
std::optional<Split> splitByArea(Items items, const Extent& middles) {
    float leastCost = infinity;
    int bestAxis = 0;
    int lastLeftBin = 0;
    for (int axis = 0; axis < 3; ++axis) {
        Group bins[binCount];
        for (const Item& item : items) {
            bins[binOf(item, middles, axis)].include({item.extent, 1});
        }
        // Holds, for each bin, the sum of all bins above it. With that and the running sum from
        // below, one pass prices all the cuts of an axis.
        Group after[binCount];
        for (int bin = binCount - 2; bin >= 0; --bin) {
            after[bin] = after[bin + 1];
            after[bin].include(bins[bin + 1]);
        }
        Group upTo;
        for (int bin = 0; bin < binCount; ++bin) {
            upTo.include(bins[bin]);
            const float cost = upTo.cost() + after[bin].cost();
            // Both sides must have items, or the recursion would never get smaller. The last bin
            // has nothing after it and is never chosen.
            if (upTo.count > 0 && after[bin].count > 0 && cost < leastCost) {
                leastCost = cost;
                bestAxis = axis;
                lastLeftBin = bin;
            }
        }
    }
    if (leastCost == infinity) {
        return std::nullopt;
    }
    // Uses the same binOf as the count above, so both sides are sure to be filled as they were
    // priced.
    const auto right = std::stable_partition(items.begin(), items.end(), [&](const Item& item) {
        return binOf(item, middles, bestAxis) <= lastLeftBin;
    });
    return Split{bestAxis, static_cast<std::size_t>(right - items.begin())};
}

// Works even if all middles are equal, since it cuts by count: 5 items become 2 and 3. The axis is
// the one along which the middles spread most.
Split splitInHalf(Items items, const Extent& middles) {
    const xVec3 spread = middles.size();
    const int axis = spread.x >= std::max(spread.y, spread.z) ? 0 : spread.y >= spread.z ? 1 : 2;
    std::ranges::stable_sort(items, {}, [&](const Item& item) { return item.middle[axis]; });
    return {axis, items.size() / 2};
}

Split split(Items items, int depth) {
    Extent middles;
    for (const Item& item : items) {
        middles.include(item.middle);
    }
    // An uneven split is allowed only while halving could still finish within the limit.
    const int halvings = static_cast<int>(std::bit_width(items.size()));
    // The bit width is an upper bound on the halvings. For 100 items it is 7, while 100, 50, 25,
    // 13, 7, 4 takes 5 to reach a leaf.
    const bool depthToSpare = depth + halvings < collisionTreeDepthLimit;
    const auto byArea = depthToSpare ? splitByArea(items, middles) : std::nullopt;
    return byArea ? *byArea : splitInHalf(items, middles);
}

// A leaf is known by the index of its first triangle alone. Every triangle but its last carries
// LeafContinues, which tells a walk where to stop.
u32 addLeaf(CollisionTree& tree, Items items) {
    const auto first = static_cast<u32>(tree.triangles.size());
    for (const Item& item : items) {
        tree.triangles.push_back(*item.record);
        tree.triangles.back().tri_flags.set(LevelTriangleFlag::LeafContinues,
                                            &item != &items.back());
    }
    return first;
}

// Returns the reference that the parent stores, which also carries the axis of the parent's split.
xClumpCollChild addSubtree(CollisionTree& tree, Items items, int parentAxis, int depth) {
    if (items.size() <= leafSize) {
        return xClumpCollChild::of(xClumpCollChild::Leaf, parentAxis, addLeaf(tree, items));
    }
    const auto [axis, leftCount] = split(items, depth);
    const Items left = items.first(leftCount);
    const Items right = items.subspan(leftCount);

    const auto index = static_cast<u32>(tree.branches.size());
    // Takes the place before the recursion, so a branch precedes those below it and the root is
    // branch 0. The record is stored by index afterwards, because the recursion may move the
    // vector's storage.
    tree.branches.emplace_back();
    // The sides are parted by their middles, so their boxes may overlap. If the left reaches 5.0
    // and the right starts at 4.5, the planes are 5.002 and 4.498, and a query between them must
    // visit both.
    const JSPBranchRecord branch = {.left_info = addSubtree(tree, left, axis, depth + 1),
                                    .right_info = addSubtree(tree, right, axis, depth + 1),
                                    .left_max = extentOf(left).upper[axis] + planeMargin,
                                    .right_min = extentOf(right).lower[axis] - planeMargin};
    tree.branches[index] = branch;
    return xClumpCollChild::of(xClumpCollChild::Branch, parentAxis, index);
}

Item itemFor(const TreeTriangle& triangle) {
    Extent extent;
    for (const xVec3& corner : triangle.corners) {
        // A corner that is not a number would upset the sorting and the bins. The square also
        // overflows for enormous finite coordinates, which are refused as well.
        if (!std::isfinite(corner.length2())) {
            throw Error("a level triangle has a corner that is nowhere");
        }
        extent.include(corner);
    }
    return {extent, (extent.lower + extent.upper) * 0.5f, &triangle.record};
}

}  // namespace

CollisionTree buildCollisionTree(const std::vector<TreeTriangle>& triangles) {
    // Covers the branches too: both sides of each split hold triangles, so there are fewer
    // branches than triangles.
    if (triangles.size() > xClumpCollChild::indexLimit) {
        throw Error("a level has too many triangles for its collision tree");
    }
    std::vector<Item> items;
    std::ranges::transform(triangles, std::back_inserter(items), itemFor);

    CollisionTree tree;
    // The root's reference can be dropped: the root is branch 0, or a lone leaf when there are no
    // branches.
    addSubtree(tree, items, 0, 0);
    return tree;
}

}  // namespace authoring
