/// Box against box: two boxes are apart when their shadows on some axis are, and only fifteen axes
/// can tell.

#include "collision/shapes/OrientedBox.h"
#include "collision/shapes/xCollide.h"

namespace {

struct CenteredBox {
    xVec3 center;
    xVec3 axes[3];
    xVec3 halfExtents;

    /// Half the length of its shadow on `axis`.
    float reachAlong(const xVec3& axis) const {
        // The axis needs no unit length, because separates compares quantities that all grow with
        // it. Half extents of 1, 2 and 3 seen along (0.6, 0.8, 0) in the box's own axes reach 0.6
        // + 1.6 = 2.2.
        return halfExtents.dot(
            xVec3{axes[0].dot(axis), axes[1].dot(axis), axes[2].dot(axis)}.get_abs());
    }
};

CenteredBox centered(const xBox& box, const xMat4x3& mat) {
    const OrientedBox oriented(box, mat);
    const xMat4x3& frame = oriented.frame;
    // The centre goes through the full matrix, since a box need not be centred on the matrix's
    // position.
    return {xMat4x3Toworld(mat, box.center()),
            {frame.right, frame.up, frame.at},
            oriented.box.halfExtents()};
}

bool separates(const xVec3& axis, const CenteredBox& a, const CenteredBox& b) {
    // Strictly greater, so touching boxes are not apart. A zero axis, as from the cross product of
    // parallel edges, gives 0 > 0 and separates nothing.
    return std::fabs((b.center - a.center).dot(axis)) > a.reachAlong(axis) + b.reachAlong(axis);
}

bool aFaceSeparates(const CenteredBox& a, const CenteredBox& b) {
    for (int i = 0; i < 3; ++i) {
        if (separates(a.axes[i], a, b) || separates(b.axes[i], a, b)) {
            return true;
        }
    }
    return false;
}

template <class Test>
bool anyPairOfAxes(const CenteredBox& a, const CenteredBox& b, Test test) {
    for (const xVec3& axisA : a.axes) {
        for (const xVec3& axisB : b.axes) {
            if (test(axisA, axisB)) {
                return true;
            }
        }
    }
    return false;
}

bool twoEdgesSeparate(const CenteredBox& a, const CenteredBox& b) {
    return anyPairOfAxes(a, b, [&](const xVec3& edgeA, const xVec3& edgeB) {
        return separates(edgeA.cross(edgeB), a, b);
    });
}

// Expects unit axes, whose dot product is the cosine of the angle: 0.999 is about 2.6 degrees.
// With a shared axis the boxes compare as in a plane, where the face axes are enough, and cross
// products near zero would mostly carry rounding error.
bool haveParallelAxes(const CenteredBox& a, const CenteredBox& b) {
    return anyPairOfAxes(a, b, [](const xVec3& axisA, const xVec3& axisB) {
        return std::fabs(axisA.dot(axisB)) > 0.999f;
    });
}

}  // namespace

bool xBoxHitsObb(const xBox& box, const xBox& oriented, const xMat4x3& mat) {
    const CenteredBox a = centered(box, g_I3);
    const CenteredBox b = centered(oriented, mat);
    return !aFaceSeparates(a, b) && !twoEdgesSeparate(a, b);
}

bool xBoxHitsObb(const xBox& box, const xBox& oriented, const xMat4x3& mat, xCollis& contact) {
    return contact.setHit(xBoxHitsObb(box, oriented, mat));
}

bool xOBBHitsOBB(const xBox& a, const xMat4x3& matA, const xBox& b, const xMat4x3& matB) {
    // The upper corner stands in for the half extents, which holds only if lower is its negative.
    // A box from 0 to 4 would be tested as one from -4 to 4.
    const CenteredBox first = {matA.pos, {matA.right, matA.up, matA.at}, a.upper};
    const CenteredBox second = {matB.pos, {matB.right, matB.up, matB.at}, b.upper};
    return !aFaceSeparates(first, second) &&
           (haveParallelAxes(first, second) || !twoEdgesSeparate(first, second));
}
