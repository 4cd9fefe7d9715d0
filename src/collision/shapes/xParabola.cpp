/*
 * Evaluates a thrown object's path and finds the first level triangle it strikes. The search
 * bounds the path with a box, walks the tree leaves that the box meets, and drops triangles that
 * do not cross the path's upright plane. For the others it solves for the times at which the path
 * meets the triangle's plane, then checks the span of time and the triangle's edges. The contact's
 * distance holds the earliest time so far, so it must be reset before the walk.
 */
#include "collision/shapes/xParabola.h"

#include "collision/level/xJSP.h"
#include "collision/shapes/xCollis.h"
#include "foundation/math/xVec3.h"
#include "platform/kit/types.h"
#include "world/scene/xEnv.h"

namespace {

constexpr float tolerance = 0.00001f;

xVec3 positionAt(const xParabola& path, float time) {
    xVec3 position = path.start + path.velocity * time;
    position.y -= 0.5f * path.gravity * time * time;
    return position;
}

RwBBox boxAround(const xParabola& path) {
    const xVec3 first = positionAt(path, path.startTime);
    const xVec3 last = positionAt(path, path.endTime);
    RwBBox box = {xVec3Max(first, last), xVec3Min(first, last)};
    if (std::fabs(path.gravity) > tolerance) {
        // Vertical speed is zero here, so the ends alone may miss the extreme height. Rising at 10
        // under gravity 5, a path over times 0 to 3 ends 7.5 up but peaks at 10 at time 2.
        // Negative gravity makes this the lowest point, hence both max and min.
        const float apexTime = path.velocity.y / path.gravity;
        if (apexTime > path.startTime && apexTime < path.endTime) {
            const xVec3 apex = positionAt(path, apexTime);
            box = {xVec3Max(box.upper, apex), xVec3Min(box.lower, apex)};
        }
    }
    return box;
}

/// The upright plane that the path lies in.
RwPlane planeOf(const xParabola& path) {
    const xVec3& velocity = path.velocity;
    const bool upright = std::fabs(velocity.x) <= tolerance && std::fabs(velocity.z) <= tolerance;
    // The normal is left unnormalised, as straddles needs only the sign of a height. A vertical
    // path lies in many upright planes, so a fixed one serves.
    const xVec3 normal = upright ? g_X3 : xVec3{-velocity.z, 0.0f, velocity.x};
    return {normal, normal.dot(path.start)};
}

bool straddles(const xClumpCollBSPTriangle& triangle, const RwPlane& plane) {
    int inFront = 0;
    for (const xVec3& corner : triangle.vertex) {
        inFront += plane.heightOf(corner) > 0.0f;
    }
    // Corners exactly on the plane count as behind it.
    return inFront == 1 || inFront == 2;
}

/// Writes the times at which the path passes through the plane, and returns how many there are.
int crossingTimes(const xParabola& path, const RwPlane& plane, float (&times)[2]) {
    // The height over the plane at time t is a * t * t + b * t + c. For a level floor 15 below the
    // start, with upward speed 10 and gravity 10, these are -5, 10 and 15. Then q is -15 and the
    // times are 3 and -1, so they come in no fixed order.
    const float a = -0.5f * path.gravity * plane.normal.y;
    const float b = plane.normal.dot(path.velocity);
    const float c = plane.heightOf(path.start);
    if (std::fabs(a) < tolerance) {
        // The height changes linearly here. If b is tiny as well, the path keeps its distance from
        // the plane and no time is reported.
        times[0] = divideOr(-c, b, 0.0f);
        return std::fabs(b) > tolerance ? 1 : 0;
    }
    const float discriminant = b * b - 4.0f * a * c;
    if (discriminant < 0.0f) {
        return 0;
    }
    // In this form nearly upright planes, whose `a` is tiny, lose no digits.
    const float q = -0.5f * (b + std::copysign(std::sqrt(discriminant), b));
    times[0] = q / a;
    times[1] = divideOr(c, q, 0.0f);
    return discriminant > 0.0f ? 2 : 1;
}

/// For a point in the plane of the triangle, whose normal is given.
bool holds(const xClumpCollBSPTriangle& triangle, const xVec3& normal, const xVec3& point) {
    const auto& [a, b, c] = triangle.vertex;
    const auto insideEdge = [&](const xVec3& from, const xVec3& to) {
        // The normal must follow the winding a, b, c, or inside and outside swap. Points on an
        // edge count as inside.
        return (to - from).cross(point - from).dot(normal) >= 0.0f;
    };
    return insideEdge(a, b) && insideEdge(b, c) && insideEdge(c, a);
}

void hitTriangle(const xParabola& path, const xClumpCollBSPTriangle& triangle, xCollis& contact) {
    const auto& [a, b, c] = triangle.vertex;
    const xVec3 normal = (b - a).cross(c - a).normal();
    // A triangle without area has no plane to cross.
    if (normal == g_O3) {
        return;
    }
    float times[2] = {};
    const int count = crossingTimes(path, {normal, normal.dot(a)}, times);
    for (const float time : std::span(times, count)) {
        // The span includes its start but not its end, so of two spans laid end to end, only the
        // later one covers the shared moment. The path's side is not checked, so triangles are hit
        // from behind too, with the normal unturned.
        if (time >= path.startTime && time < path.endTime && time < contact.dist &&
            holds(triangle, normal, positionAt(path, time))) {
            contact.flags.set(XCOLLIS_HIT);
            contact.dist = time;
            contact.normal = normal;
        }
    }
}

}  // namespace

void xParabolaEvalPos(const xParabola& path, xVec3& out, float time) {
    out = positionAt(path, time);
}

void xParabolaEvalVel(const xParabola& path, xVec3& out, float time) {
    out = path.velocity - g_Y3 * (path.gravity * time);
}

void xParabolaRecenter(xParabola& path, float time) {
    // The position has to come first, because it needs the old velocity. Recentred at time 1, a
    // span from 1 to 4 becomes 0 to 3.
    xParabolaEvalPos(path, path.start, time);
    xParabolaEvalVel(path, path.velocity, time);
    path.startTime -= time;
    path.endTime -= time;
}

bool xParabolaHitsEnv(const xParabola& path, const xEnv* env, xCollis& contact) {
    if (path.startTime >= path.endTime) {
        return false;
    }
    // Clears the caller's requests along with the old results; the normal is written on a hit
    // regardless.
    contact.flags = {};
    contact.dist = noContactDist;
    const xJSPHeader* level = env->ienv.jsp;
    if (!level) {
        return false;
    }
    const RwPlane pathPlane = planeOf(path);
    auto test = [&](const xClumpCollBSPTriangle& triangle) {
        if (straddles(triangle, pathPlane)) {
            hitTriangle(path, triangle, contact);
        }
        // True even after a hit, since a later triangle may be struck sooner.
        return true;
    };
    xClumpColl_ForAllBoxLeafNodeIntersections(level->tree.get(), boxAround(path),
                                              eachTriangleOfLeaf<decltype(test)>, &test);
    return contact.hit();
}
