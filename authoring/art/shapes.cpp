/*
 * Builds solids in two ways. Flat-sided ones are sums of `polygon` faces, each with its own
 * vertices, so their edges stay sharp. Curved ones are grids from `sheet`, which `lathe` wraps
 * around the Y axis and `tube` wraps around a path. Both ways add triangles through
 * `addUnlessEmpty`, so a shape may let points coincide, as at a pole. The order of the corners
 * decides which side is the front, so outlines and profiles must keep their direction.
 */
#include "authoring/art/shapes.h"

#include <cmath>
#include <numbers>

namespace authoring {
namespace {

constexpr float halfTurn = std::numbers::pi_v<float>;

void addUnlessEmpty(Mesh& mesh, u32 a, u32 b, u32 c) {
    const xVec3& origin = mesh.vertices[a].position;
    const xVec3 area =
        (mesh.vertices[b].position - origin).cross(mesh.vertices[c].position - origin);
    // The cross product is twice the area in length, so this drops triangles where that is 1e-7 or
    // less. Comparing with zero would not do: rounding leaves a pole's radius near 4e-8 instead of
    // 0. The vertices stay, so indices remain valid.
    if (area.length2() > 1e-14f) {
        mesh.triangles.push_back({{a, b, c}});
    }
}

/// Points of a profile on a circle about (0, `centreY`). Angle 0 points outward.
void addArc(std::vector<xVec2>& profile, float radius, float centreY, float from, float to,
            int steps) {
    // Both ends are included, which gives `steps` + 1 points.
    for (int step = 0; step <= steps; ++step) {
        const float angle = std::lerp(from, to, static_cast<float>(step) / steps);
        profile.push_back({radius * std::cos(angle), centreY + radius * std::sin(angle)});
    }
}

// Turns a grid fraction back into the index it came from: 0.4 of 6 points is 2. Rounding matters,
// since a fraction a hair too small would otherwise give the point before.
int indexAt(float fraction, std::size_t count) {
    return static_cast<int>(std::lround(fraction * static_cast<float>(count - 1)));
}

xVec3 atHeight(const xVec2& point, float y) {
    return {point.x, y, point.y};
}

/// The walls between two outlines of as many points.
Mesh walls(const std::vector<xVec2>& lower, float lowerY, const std::vector<xVec2>& upper,
           float upperY) {
    Mesh mesh;
    // Outlines that run counter-clockwise from above give walls that face outward. The remainder
    // joins the last point to the first.
    for (std::size_t i = 0; i < lower.size(); ++i) {
        const std::size_t next = (i + 1) % lower.size();
        mesh += polygon({atHeight(lower[i], lowerY), atHeight(lower[next], lowerY),
                         atHeight(upper[next], upperY), atHeight(upper[i], upperY)});
    }
    return mesh;
}

/// The face over an outline, looking up.
Mesh lid(const std::vector<xVec2>& outline, float y) {
    xVec2 middle;
    for (const xVec2& point : outline) {
        middle += point / static_cast<float>(outline.size());
    }
    Mesh mesh;
    // A fan around the average point, so the outline may be concave as long as that point sees all
    // of it.
    for (std::size_t i = 0; i < outline.size(); ++i) {
        mesh += polygon({atHeight(middle, y), atHeight(outline[i], y),
                         atHeight(outline[(i + 1) % outline.size()], y)});
    }
    return mesh;
}

/// A rectangle with its corners cut, counter-clockwise from above.
std::vector<xVec2> cutRectangle(float x, float z, float cut) {
    // With a `cut` of 0 the points coincide in pairs, but there are still eight, so `walls` can
    // join the result to a cut outline.
    return {{-x, z - cut}, {cut - x, z},  {x - cut, z},  {x, z - cut},
            {x, cut - z},  {x - cut, -z}, {cut - x, -z}, {-x, cut - z}};
}

}  // namespace

Mesh polygon(const std::vector<xVec3>& corners) {
    constexpr xVec2 quadCoordinates[] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    Mesh mesh;
    for (const xVec3& corner : corners) {
        // The size before the push is this corner's index. Four corners starting at the lower left
        // show a texture upright; from the fifth on the coordinates repeat.
        mesh.vertices.push_back(
            {.position = corner, .uv = quadCoordinates[mesh.vertices.size() % 4]});
    }
    for (u32 corner = 2; corner < corners.size(); ++corner) {
        addUnlessEmpty(mesh, 0, corner - 1, corner);
    }
    for (Vertex& vertex : mesh.vertices) {
        // Taken from the first triangle that was kept, since a quad with two equal corners loses
        // one. If none was kept, the default normal stays.
        vertex.normal = mesh.triangles.empty() ? vertex.normal : mesh.normalOf(mesh.triangles[0]);
    }
    return mesh;
}

Mesh box(const xVec3& size) {
    return boxBetween({-size.x / 2, 0, -size.z / 2}, {size.x / 2, size.y, size.z / 2});
}

Mesh boxBetween(const xVec3& lower, const xVec3& upper) {
    const std::vector<xVec2> outline = {
        {lower.x, upper.z}, {upper.x, upper.z}, {upper.x, lower.z}, {lower.x, lower.z}};
    const auto face = [&](float y) {
        return polygon({atHeight(outline[0], y), atHeight(outline[1], y), atHeight(outline[2], y),
                        atHeight(outline[3], y)});
    };
    // `face` looks up at either height, so the lower one is turned over.
    return walls(outline, lower.y, outline, upper.y) + face(upper.y) + face(lower.y).insideOut();
}

Mesh beveledBox(const xVec3& size, float bevel) {
    // `bevel` must be less than half of each side, or the outlines cross. A box of 2 by 2 by 2
    // with a bevel of 0.2 slopes out from 0.8 to 1 between heights 0 and 0.2, stands upright to
    // 1.8 and slopes back in to 2.
    const std::vector<xVec2> outer = cutRectangle(size.x / 2, size.z / 2, bevel);
    const std::vector<xVec2> inner = cutRectangle(size.x / 2 - bevel, size.z / 2 - bevel, 0.0f);
    return lid(inner, 0.0f).insideOut() + walls(inner, 0.0f, outer, bevel) +
           walls(outer, bevel, outer, size.y - bevel) +
           walls(outer, size.y - bevel, inner, size.y) + lid(inner, size.y);
}

Mesh ramp(const xVec3& size) {
    const float x = size.x / 2;
    const float z = size.z / 2;
    const Mesh side = polygon({{x, 0, z}, {x, 0, -z}, {x, size.y, z}});
    return side + side.mirroredX() +
           polygon({{x, 0, -z}, {-x, 0, -z}, {-x, size.y, z}, {x, size.y, z}}) +
           polygon({{-x, 0, z}, {x, 0, z}, {x, size.y, z}, {-x, size.y, z}}) +
           plane(size.x, size.z).insideOut();
}

Mesh prism(std::vector<xVec2> outline, float height) {
    // The outline may run either way: a lid that looks down shows that it runs clockwise, and it
    // is reversed. An outline that encloses no area has no triangles, and `at` throws.
    if (const Mesh top = lid(outline, height); top.normalOf(top.triangles.at(0)).y < 0.0f) {
        std::ranges::reverse(outline);
    }
    return walls(outline, 0.0f, outline, height) + lid(outline, height) +
           lid(outline, 0.0f).insideOut();
}

Mesh sheet(int columns, int rows, const std::function<xVec3(float u, float v)>& pointAt) {
    Mesh mesh;
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            // Both counts must be at least 1, as they divide here. A closed shape gets two
            // vertices where its ends meet, one with u = 0 and one with u = 1, so the texture does
            // not run backward over the last column.
            const xVec2 uv = {static_cast<float>(column) / columns, static_cast<float>(row) / rows};
            mesh.vertices.push_back({.position = pointAt(uv.x, uv.y), .uv = uv});
        }
    }
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // `far` is the same column one row on. With 2 columns, row 1 and column 1 give 1 * 3 +
            // 1 = 4 and 7.
            const u32 near = row * (columns + 1) + column;
            const u32 far = near + columns + 1;
            addUnlessEmpty(mesh, near, far, far + 1);
            addUnlessEmpty(mesh, near, far + 1, near + 1);
        }
    }
    return mesh.smoothed();
}

Mesh plane(float width, float depth, int cells) {
    return sheet(cells, cells, [=](float u, float v) {
        return xVec3{(u - 0.5f) * width, 0.0f, (v - 0.5f) * depth};
    });
}

Mesh lathe(const std::vector<xVec2>& profile, int sides) {
    const auto spin = [](const xVec2& point, float u) {
        return xVec3{point.x * std::sin(2 * halfTurn * u), point.y,
                     point.x * std::cos(2 * halfTurn * u)};
    };
    const int last = static_cast<int>(profile.size()) - 1;
    // v runs from the top of the profile down, so that a profile given from the bottom up faces
    // outward and its texture stands upright. u starts at +Z and turns toward +X.
    Mesh mesh = sheet(sides, last, [&](float u, float v) {
        return spin(profile[indexAt(1.0f - v, profile.size())], u);
    });
    for (Vertex& vertex : mesh.vertices) {
        const int point = indexAt(1.0f - vertex.uv.y, profile.size());
        // Adds the directions of the segments after and before the point. At a doubled point one
        // of them has no length, so each copy follows its own segment, and that makes the edge
        // sharp. The averages from `sheet` would blend the two, as the copies share a place.
        const xVec2 along = (profile[std::min(point + 1, last)] - profile[point]).normal() +
                            (profile[point] - profile[std::max(point - 1, 0)]).normal();
        // Turns the direction a quarter to point outward: straight up, (0, 1), becomes (1, 0).
        vertex.normal = spin({along.y, -along.x}, vertex.uv.x).up_normal();
    }
    return mesh;
}

Mesh sphere(float radius, int sides) {
    std::vector<xVec2> profile;
    // 12 sides give 8 steps over the half circle; `dome` takes 4 over its quarter, so both have
    // steps of the same angle.
    addArc(profile, radius, 0.0f, -halfTurn / 2, halfTurn / 2, std::max(2, sides * 2 / 3));
    Mesh mesh = lathe(profile, sides);
    for (Vertex& vertex : mesh.vertices) {
        // The direction from the centre is exact, where `lathe` averages the straight segments.
        vertex.normal = vertex.position.normal();
    }
    return mesh;
}

Mesh ellipsoid(const xVec3& radii, int sides) {
    return sphere(1.0f, sides).scaled(radii);
}

Mesh dome(float radius, int sides) {
    std::vector<xVec2> profile;
    addArc(profile, radius, 0.0f, 0.0f, halfTurn / 2, std::max(2, sides / 3));
    return lathe(profile, sides);
}

Mesh cylinder(float radius, float height, int sides) {
    return taper(radius, radius, height, sides);
}

Mesh taper(float bottomRadius, float topRadius, float height, int sides) {
    const xVec2 bottom = {bottomRadius, 0.0f};
    const xVec2 top = {topRadius, height};
    // Starting and ending on the axis closes both ends, and the doubled rims keep the caps flat
    // against the side.
    return lathe({{0.0f, 0.0f}, bottom, bottom, top, top, {0.0f, height}}, sides);
}

Mesh cone(float radius, float height, int sides) {
    return lathe({{0.0f, 0.0f}, {radius, 0.0f}, {radius, 0.0f}, {0.0f, height}}, sides);
}

Mesh torus(float radius, float thickness, int sides) {
    std::vector<xVec2> profile;
    // The profile starts at the hole, passes below, outside and above, and ends where it began.
    // `lathe` takes those two ends as separate, so `smoothed` has to even out the seam between
    // them.
    addArc(profile, thickness, 0.0f, -halfTurn, halfTurn, std::max(4, sides * 3 / 8));
    for (xVec2& point : profile) {
        point.x += radius;
    }
    return lathe(profile, sides).smoothed();
}

Mesh limb(const xVec3& from, float fromRadius, const xVec3& to, float toRadius, int sides) {
    std::vector<xVec2> profile;
    addArc(profile, fromRadius, 0.0f, -halfTurn / 2, 0.0f, 2);
    // The straight side comes from the step between the two arcs, whose facing ends are both at
    // angle 0. The round caps reach beyond `from` and `to` by their radii.
    addArc(profile, toRadius, (to - from).length(), 0.0f, halfTurn / 2, 2);
    // The rod is built up from the origin along +Y, so it must be aimed before it is moved.
    return lathe(profile, sides).aimed(to - from).moved(from);
}

Mesh tube(const std::vector<xVec3>& path, float startRadius, float endRadius, int sides) {
    // Each ring's axes follow from the last one's, so that the pipe does not twist.
    std::vector<std::array<xVec3, 2>> rings;
    xVec3 across = {0.6f, 0.48f, 0.64f};
    for (std::size_t i = 0; i < path.size(); ++i) {
        // The direction from the point before to the point after; at the ends of the path, the
        // point itself stands in for the missing neighbour.
        const xVec3 along = (path[std::min(i + 1, path.size() - 1)] - path[i ? i - 1 : 0]).normal();
        // Takes out the part of the last axis that lies along the path, leaving it square to the
        // new direction.
        across = (across - along * across.dot(along)).normal();
        // This order of the cross product makes the pipe face outward; the other would turn it
        // inside out.
        rings.push_back({across, across.cross(along)});
    }
    return sheet(sides, static_cast<int>(path.size()) - 1, [&](float u, float v) {
        const int point = indexAt(v, path.size());
        const auto& [first, second] = rings[point];
        const xVec3 outward =
            first * std::cos(2 * halfTurn * u) + second * std::sin(2 * halfTurn * u);
        // The radius changes by point and not by length: from 0.3 to 0.1 over three points, the
        // middle ring has 0.2 wherever it lies.
        return path[point] + outward * std::lerp(startRadius, endRadius, v);
    });
}

}  // namespace authoring
