#pragma once

#include <array>
#include <vector>

#include "collision/level/xJSPAsset.h"

namespace authoring {

/// A level triangle on its way into the tree.
struct TreeTriangle {
    std::array<xVec3, 3> corners;
    JSPTriangleRecord record;
};

struct CollisionTree {
    std::vector<JSPBranchRecord> branches;
    std::vector<JSPTriangleRecord> triangles;  ///< Leaf by leaf, and chained.
};

/// Splits wherever that leaves a query the least area to test, within the depth that the game's
/// walks can hold.
CollisionTree buildCollisionTree(const std::vector<TreeTriangle>& triangles);

}  // namespace authoring
