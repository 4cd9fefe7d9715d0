/*
 * Answers line, sphere and box queries against the triangles of a level's tree. The query picks a
 * walk and a leaf callback by the shape's type; the walk finds the leaves, the callback tests
 * their filtered triangles, and a hit goes out through a `Reporter` that travels along as the
 * untyped `data`. When the caller's callback returns null, that becomes false on the way back up
 * and ends the walk.
 */
#include "collision/level/xClumpColl.h"

#include <optional>
#include <utility>

#include "platform/base/convert.h"
#include "platform/kit/collision.h"

Flags<LevelTriangleFlag> xClumpColl_FilterFlags = LevelTriangleFlag::Collides;

namespace {

/// Hands the triangles that pass a test to the caller of a query.
struct Reporter {
    const xClumpCollBSPTree* tree;
    RpIntersection* shape;
    xClumpCollIntersectionCB callback;
    void* data;

    // The index is worked out from the triangle's address, so `triangle` must be the element in
    // the tree and not a copy. The report itself lasts only for the call, while its vertex
    // pointers lead into the tree.
    bool operator()(const xClumpCollBSPTriangle& triangle, const xVec3& normal, float ratio) const {
        const auto& [a, b, c] = triangle.vertex;
        const auto index = static_cast<std::uintptr_t>(&triangle - tree->triangles.data());
        RpCollisionTriangle report = {normal, a, index, {&a, &b, &c}};
        return callback(shape, nullptr, &report, ratio, data) != nullptr;
    }
};

xVec3 normalOf(const xClumpCollBSPTriangle& triangle) {
    const auto& [a, b, c] = triangle.vertex;
    return (b - a).cross(c - a).normal();
}

/// How far along `delta` the line from `start` passes through the triangle, from either side. The
/// test is lenient by a hair, so that nothing slips between two neighbours.
std::optional<float> crossingRatio(const xVec3& start, const xVec3& delta,
                                   const xClumpCollBSPTriangle& triangle) {
    constexpr float leastDeterminant = 1e-8f;
    const auto& [a, b, c] = triangle.vertex;
    xVec3 edge1 = b - a;
    xVec3 edge2 = c - a;
    xVec3 p = delta.cross(edge2);
    float determinant = edge1.dot(p);
    // A line from the back gives a negative determinant. Swapping the edges turns its sign, so one
    // set of comparisons serves both sides.
    if (determinant < -leastDeterminant) {
        std::swap(edge1, edge2);
        p = delta.cross(edge2);
        determinant = edge1.dot(p);
    }
    // Near zero, the line runs along the triangle's plane or the triangle has hardly any area.
    if (determinant <= leastDeterminant) {
        return std::nullopt;
    }
    // Limits are scaled by the determinant, so that the one division waits for a hit. With a
    // (0,0,0), b (1,0,0), c (0,1,0), start (0.25,0.25,1) and delta (0,0,-2), the determinant is 2,
    // `u` 0.5 and `t` 1, which gives 0.5. The slack lets the ratio lie up to 0.00001 outside 0 to
    // 1.
    const float slack = 0.00001f * determinant;
    const auto within = [&](float value, float limit) {
        return value >= -slack && value <= limit + slack;
    };
    const xVec3 offset = start - a;
    const float u = offset.dot(p);
    if (!within(u, determinant)) {
        return std::nullopt;
    }
    const xVec3 q = offset.cross(edge1);
    const float t = edge2.dot(q);
    if (!within(delta.dot(q), determinant - u) || !within(t, determinant)) {
        return std::nullopt;
    }
    return t / determinant;
}

bool LeafNodeLinePolyIntersect(const xClumpCollBSPTriangle* leaf, void* data) {
    const Reporter& report = *static_cast<Reporter*>(data);
    const RwLine& line = report.shape->line;
    const xVec3 delta = line.end - line.start;
    auto test = [&](const xClumpCollBSPTriangle& triangle) {
        const auto ratio = crossingRatio(line.start, delta, triangle);
        // A miss answers true, which means go on. The normal is worked out for hits alone.
        return !ratio || report(triangle, normalOf(triangle), *ratio);
    };
    return eachTriangleOfLeaf<decltype(test)>(leaf, &test);
}

bool LeafNodeSpherePolyIntersect(const xClumpCollBSPTriangle* leaf, void* data) {
    const Reporter& report = *static_cast<Reporter*>(data);
    const RwSphere& sphere = report.shape->sphere;
    auto test = [&](const xClumpCollBSPTriangle& triangle) {
        const auto& [a, b, c] = triangle.vertex;
        xVec3 normal;
        float distance = 0.0f;
        // The ratio is the distance as a share of the radius: 0.5 for a distance of 1 and a radius
        // of 2.
        return !RtIntersectionSphereTriangle(sphere, a, b, c, normal, distance) ||
               report(triangle, normal, divideOr(distance, sphere.radius, 0.0f));
    };
    return eachTriangleOfLeaf<decltype(test)>(leaf, &test);
}

bool LeafNodeBoxPolyIntersect(const xClumpCollBSPTriangle* leaf, void* data) {
    const Reporter& report = *static_cast<Reporter*>(data);
    auto test = [&](const xClumpCollBSPTriangle& triangle) {
        const auto& [a, b, c] = triangle.vertex;
        // This test yields no distance, so hits of a box cannot be ranked by their ratio.
        return !RtIntersectionBBoxTriangle(report.shape->box, a, b, c) ||
               report(triangle, normalOf(triangle), 0.0f);
    };
    return eachTriangleOfLeaf<decltype(test)>(leaf, &test);
}

RwBBox boxAround(const RwSphere& sphere) {
    const xVec3 reach = xVec3::create(sphere.radius);
    return {sphere.center + reach, sphere.center - reach};
}

}  // namespace

bool xClumpColl_ForAllIntersections(const xClumpCollBSPTree* tree, RpIntersection* shape,
                                    xClumpCollIntersectionCB report, void* data) {
    Reporter reporter = {tree, shape, report, data};
    switch (shape->type) {
        case RpIntersectionType::Line:
            // The walk keeps a reference to this temporary gradient, which lives until the call
            // has returned.
            return xClumpColl_ForAllLineLeafNodeIntersections(tree, shape->line,
                                                              xClumpCollV3dGradient(shape->line),
                                                              LeafNodeLinePolyIntersect, &reporter);
        case RpIntersectionType::Sphere:
            // The box also reaches leaves near its corners that the sphere misses; the leaf
            // callback sorts their triangles out.
            return xClumpColl_ForAllBoxLeafNodeIntersections(
                tree, boxAround(shape->sphere), LeafNodeSpherePolyIntersect, &reporter);
        case RpIntersectionType::Box:
            return xClumpColl_ForAllBoxLeafNodeIntersections(tree, shape->box,
                                                             LeafNodeBoxPolyIntersect, &reporter);
    }
    return false;
}
