// One shape against one triangle.

#include <algorithm>

#include "platform/base/sideLanes.h"
#include "platform/kit/bounds.h"
#include "platform/kit/collision.h"

namespace {

/// More than the sphere test's rounding comes to at a level's sizes: a triangle found farther
/// than its reach by this much by a quicker test is missed by the full one too.
constexpr float sphereTestSlack = 0.01f;

/// A triangle's sides, and a point as seen from each corner. A sphere that rests on a floor is
/// tested against every triangle about it, most of which it is not over; the three sides together
/// take a third of the instructions of one after another.
class SidesFrom {
public:
    SidesFrom(const RwV3d& point, const RwV3d& a, const RwV3d& b, const RwV3d& c,
              const RwV3d& normal)
        : point_(point), corners_(SideVectors::of(a, b, c)),
          edges_(corners_.ofNextSide() - corners_), offsets_(point - corners_),
          heights_(edges_.cross(offsets_).dot(normal)), lengths2_(edges_.dot(edges_)) {}

    bool isOverFace() const { return everySide(heights_ >= 0.0f); }

    /// Whether the point lies outside some side's line, within the plane, by more than the root of
    /// `reach2`: every point of the triangle is farther than that.
    bool liesBeyond(float reach2) const {
        return anySide((heights_ < 0.0f) & (heights_ * heights_ > reach2 * lengths2_));
    }

    /// The square of the distance to the nearest point of the sides.
    float distance2ToSides() const {
        const SideLanes ratio = offsets_.dot(edges_) / lengths2_;
        const SideLanes along =
            pick(ratio < 0.0f, SideLanes{}, pick(ratio > 1.0f, SideLanes{1, 1, 1, 1}, ratio));
        const SideVectors toNearest = corners_ + edges_ * along - point_;
        const SideLanes distances2 = toNearest.dot(toNearest);
        return std::min({distances2[0], distances2[1], distances2[2]});
    }

private:
    RwV3d point_;
    SideVectors corners_;
    SideVectors edges_;
    SideVectors offsets_;
    /// The point's distance from each side's line within the plane, times the side's length;
    /// negative outside.
    SideLanes heights_;
    SideLanes lengths2_;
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

    const SidesFrom sides(center, a, b, c, unit);
    if (!sides.isOverFace()) {
        // Most of those that a floor's box test lets through are the other half of the sphere's
        // quad, across the diagonal, or lie beside the circle in which the sphere cuts their plane:
        // one side's line is enough to tell them. Within the plane the sphere reaches as far as
        // its reach leaves beyond its distance from the plane.
        const float reach = sphere.radius + sphereTestSlack;
        if (sides.liesBeyond(reach * reach - nearest * nearest)) {
            return false;
        }
        nearest = std::sqrt(sides.distance2ToSides());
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
