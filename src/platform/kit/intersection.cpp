// One shape against one triangle.

#include <algorithm>

#include "platform/kit/bounds.h"
#include "platform/kit/collision.h"

namespace {

/// More than the sphere test's rounding comes to at a level's sizes: a triangle found farther
/// than its reach by this much by a quicker test is missed by the full one too.
constexpr float sphereTestSlack = 0.01f;

/// A triangle's sides, each from a corner to the next, and a point as seen from each corner. The
/// face test and the distances to the sides share them: a sphere that rests on a floor is tested
/// against every triangle about it, and most of those it is not over.
class SidesFrom {
public:
    SidesFrom(const RwV3d& point, const RwV3d& a, const RwV3d& b, const RwV3d& c)
        : point_(point), corners_{&a, &b, &c}, edges_{b - a, c - b, a - c},
          offsets_{point - a, point - b, point - c} {}

    bool isInside(int side, const RwV3d& normal) const {
        return edges_[side].cross(offsets_[side]).dot(normal) >= 0.0f;
    }

    /// Whether the point lies outside the side's line, within the plane of `normal`, by more than
    /// `reach`: every point of the triangle is farther than that.
    bool liesBeyond(int side, const RwV3d& normal, float reach) const {
        const RwV3d& edge = edges_[side];
        // The distance times the edge's length, negative outside.
        const float height = edge.cross(offsets_[side]).dot(normal);
        return height < 0.0f && height * height > reach * reach * edge.length2();
    }

    float distance2To(int side) const {
        const RwV3d& edge = edges_[side];
        const float along = std::clamp(offsets_[side].dot(edge) / edge.length2(), 0.0f, 1.0f);
        return (*corners_[side] + edge * along - point_).length2();
    }

private:
    const RwV3d& point_;
    const RwV3d* corners_[3];
    RwV3d edges_[3];
    RwV3d offsets_[3];
};

/// For a triangle given relative to the box's centre.
bool separates(const RwV3d& axis, const RwV3d& halfSize, const RwV3d (&corners)[3]) {
    const float reach = halfSize.dot(axis.get_abs());
    const auto [low, high] =
        std::minmax({axis.dot(corners[0]), axis.dot(corners[1]), axis.dot(corners[2])});
    return low > reach || high < -reach;
}

/// Whether the triangle's box lies beyond the sphere's reach, and the slack, along some axis. A
/// sphere's query takes in whole leaves, whose other triangles mostly lie apart from it: on a
/// floor every one of them is within reach of its plane, and this comes before the normal.
bool liesApart(const RwSphere& sphere, const RwV3d& a, const RwV3d& b, const RwV3d& c) {
    const RwV3d reach = RwV3d::create(sphere.radius + sphereTestSlack);
    const RwV3d low = sphere.center - reach;
    const RwV3d high = sphere.center + reach;
    const auto beyond = [](float lowLimit, float highLimit, float p, float q, float r) {
        return std::min({p, q, r}) > highLimit || std::max({p, q, r}) < lowLimit;
    };
    return beyond(low.x, high.x, a.x, b.x, c.x) || beyond(low.z, high.z, a.z, b.z, c.z) ||
           beyond(low.y, high.y, a.y, b.y, c.y);
}

}  // namespace

bool RtIntersectionSphereTriangle(const RwSphere& sphere, const RwV3d& a, const RwV3d& b,
                                  const RwV3d& c, RwV3d& normal, float& distance) {
    if (liesApart(sphere, a, b, c)) {
        return false;
    }
    const RwV3d area = (b - a).cross(c - a);
    if (!(area.length2() > 0.0f)) {
        return false;
    }
    const RwV3d unit = area.normal();
    const RwV3d& center = sphere.center;
    float nearest = std::fabs(unit.dot(center - a));
    if (nearest > sphere.radius) {
        return false;
    }

    const SidesFrom sides(center, a, b, c);
    const bool overFace =
        sides.isInside(0, unit) && sides.isInside(1, unit) && sides.isInside(2, unit);
    if (!overFace) {
        // Most of those that a floor's box test lets through are the other half of the sphere's
        // quad, across the diagonal: one side's line is enough to tell them.
        const float reach = sphere.radius + sphereTestSlack;
        if (sides.liesBeyond(0, unit, reach) || sides.liesBeyond(1, unit, reach) ||
            sides.liesBeyond(2, unit, reach)) {
            return false;
        }
        nearest = std::sqrt(
            std::min({sides.distance2To(0), sides.distance2To(1), sides.distance2To(2)}));
    }
    if (!(nearest <= sphere.radius)) {
        return false;
    }
    normal = unit;
    distance = nearest;
    return true;
}

bool RtIntersectionBBoxTriangle(const RwBBox& box, const RwV3d& a, const RwV3d& b, const RwV3d& c) {
    const RwV3d vertices[] = {a, b, c};
    if (!kit::overlap(box, kit::boxAround(vertices))) {
        return false;
    }

    // Beyond the box's own axes, only the normal or an edge crossed with an axis can part the two.
    const RwV3d center = kit::centerOf(box);
    const RwV3d halfSize = kit::halfSizeOf(box);
    const RwV3d corners[3] = {a - center, b - center, c - center};
    const RwV3d area = (b - a).cross(c - a);
    if (!(area.length2() > 0.0f) || separates(area, halfSize, corners)) {
        return false;
    }
    for (const RwV3d& edge : {b - a, c - b, a - c}) {
        for (const RwV3d& axis : {RwV3d{1, 0, 0}, RwV3d{0, 1, 0}, RwV3d{0, 0, 1}}) {
            if (separates(edge.cross(axis), halfSize, corners)) {
                return false;
            }
        }
    }
    return true;
}

bool rtIntersectionLineTriangle(const RwLine& line, const RwV3d& a, const RwV3d& b, const RwV3d& c,
                                float& ratio) {
    // Triangles are taken a hair too large, so that no line slips between two of them.
    constexpr float margin = 1e-5f;

    const RwV3d toB = b - a;
    const RwV3d toC = c - a;
    const RwV3d area = toB.cross(toC);
    const RwV3d travel = line.end - line.start;
    const float approach = -travel.dot(area);
    if (!(approach > 0.0f)) {
        return false;
    }

    // All three are in units of `approach`, which saves dividing for a miss.
    const RwV3d fromA = line.start - a;
    const RwV3d swept = fromA.cross(travel);
    const float along = fromA.dot(area);
    const float shareOfB = toC.dot(swept);
    const float shareOfC = -toB.dot(swept);
    const float slack = approach * margin;
    const bool hit = along >= -slack && along <= approach + slack && shareOfB >= -slack &&
                     shareOfC >= -slack && shareOfB + shareOfC <= approach + slack;
    if (hit) {
        ratio = std::clamp(along / approach, 0.0f, 1.0f);
    }
    return hit;
}
