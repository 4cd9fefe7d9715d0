/// Points on a model's triangles that stay with the triangle when the model deforms.

#include <array>

#include "collision/shapes/xCollide.h"
#include "platform/kit/atomic.h"
#include "platform/kit/geometry.h"
#include "render/model/xModel.h"

namespace {

constexpr float tolerance = 0.00001f;

/// In model space, and posed when the model has animated collision.
std::array<xVec3, 3> cornersOf(const xModelInstance& model, u32 triangle) {
    const RpGeometry& geometry = *model.data->geometry;
    const xVec3* vertices =
        model.animCollVerts ? model.animCollVerts : geometry.morphTargets[0].verts;
    const u16* index = geometry.triangles[triangle].vertIndex;
    return {vertices[index[0]], vertices[index[1]], vertices[index[2]]};
}

/// Where the line through `from` along `dir` meets that through `otherFrom` along `otherDir`, or
/// `fallback` when they are parallel. The lines lie in one plane.
xVec3 crossingOf(const xVec3& from, const xVec3& dir, const xVec3& otherFrom, const xVec3& otherDir,
                 const xVec3& fallback) {
    const xVec3 normal = dir.cross(otherDir);
    if (normal.length2() <= tolerance) {
        return fallback;
    }
    return from + dir * ((otherFrom - from).cross(otherDir).dot(normal) / normal.length2());
}

/// How many times `whole` the parallel vector `part` is.
float fractionOf(const xVec3& part, const xVec3& whole) {
    const xVec3 size = whole.get_abs();
    const int axis = size.x > size.y && size.x > size.z ? 0 : size.y > size.z ? 1 : 2;
    return size[axis] > tolerance ? part[axis] / whole[axis] : 0.0f;
}

}  // namespace

void xCollideCalcTri(xCollis::tri_data& tri, const xModelInstance& model, const xVec3& point,
                     const xVec3& dir) {
    const auto [p0, p1, p2] = cornersOf(model, tri.index);
    const xVec3 normal = (p1 - p0).cross(p0 - p2);
    const float approach = normal.dot(dir);
    const xVec3 contact =
        std::fabs(approach) > tolerance ? point + dir * (normal.dot(p0 - point) / approach) : p0;

    const xVec3 onEdge = crossingOf(p1, p2 - p1, p0, contact - p0, p1);
    tri.toward_edge = fractionOf(contact - p0, onEdge - p0);
    tri.along_edge = fractionOf(onEdge - p1, p2 - p1);
}

xVec3 xCollisTriHit(const xCollis::tri_data& tri, const xModelInstance& model) {
    std::array<xVec3, 3> corners = cornersOf(model, tri.index);
    for (xVec3& corner : corners) {
        corner = xMat4x3Toworld(*model.mat, corner);
    }
    const xVec3& apex = corners[0];
    const xVec3 left = xVec3Lerp(apex, corners[1], tri.toward_edge);
    const xVec3 right = xVec3Lerp(apex, corners[2], tri.toward_edge);
    const xVec3 point = xVec3Lerp(left, right, tri.along_edge);
    const bool degenerate = (point - apex).cross(right - left).length2() <= tolerance;
    return degenerate ? apex : point;
}
