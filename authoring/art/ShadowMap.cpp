/*
 * Draws triangles into a square grid of heights as the sun sees them, then tells how much sun a
 * vertex gets by comparing its own height with the cells around it. Every mesh that throws a
 * shadow must go through `cast` before `openness` is asked. The order of the casts does not
 * matter, since a cell keeps its greatest height.
 */
#include "authoring/art/ShadowMap.h"

#include <cmath>

namespace authoring {
namespace {

constexpr int side = 768;
constexpr float cellSize = 0.5f;

// Places beyond the map fall into its edge cells: -3 gives 0 and 900 gives 767.
int clampedCell(float coordinate) {
    return static_cast<int>(std::clamp(coordinate, 0.0f, side - 1.0f));
}

/// Twice the area of a triangle on the map; negative when it runs clockwise.
float signedArea(const xVec3& a, const xVec3& b, const xVec3& c) {
    return (b - a).cross(c - a).z;
}

}  // namespace

// The axes form a right-handed set, so a triangle that faces the sun stays counter-clockwise on
// the map. Each is made from those before it, which relies on the order the members are declared
// in. Minus infinity marks a cell where nothing blocks the sun.
ShadowMap::ShadowMap(const xVec3& towardSun)
    : towardSun_(towardSun.normal()),
      across_(towardSun_.cross({0, 0, 1}).normal()),
      along_(towardSun_.cross(across_)),
      heights_(side * side, -INFINITY) {}

xVec3 ShadowMap::project(const xVec3& place) const {
    // The origin falls in the middle of the map: 10 units along an axis give 10 / 0.5 + 384 = 404.
    return {place.dot(across_) / cellSize + side / 2.0f, place.dot(along_) / cellSize + side / 2.0f,
            place.dot(towardSun_)};
}

void ShadowMap::cast(const Mesh& mesh) {
    for (const Triangle& triangle : mesh.triangles) {
        const auto corner = [&](int i) {
            return project(mesh.vertices[triangle.corners[i]].position);
        };
        fill(corner(0), corner(1), corner(2));
    }
}

void ShadowMap::fill(const xVec3& a, const xVec3& b, const xVec3& c) {
    const float area = signedArea(a, b, c);
    // Faces turned away from the sun or edge-on to it are skipped, which also keeps the division
    // by `area` from zero.
    if (area <= 0.0f) {
        return;
    }
    const auto [left, right] = std::minmax({a.x, b.x, c.x});
    const auto [top, bottom] = std::minmax({a.y, b.y, c.y});
    for (int row = clampedCell(top); row <= clampedCell(bottom); ++row) {
        for (int column = clampedCell(left); column <= clampedCell(right); ++column) {
            const xVec3 middle = {column + 0.5f, row + 0.5f, 0.0f};
            // Each share belongs to the corner opposite its edge, and together they make up
            // `area`. For (0, 0), (2, 0), (0, 2) and the middle (0.5, 0.5) they are 2, 1 and 1 of
            // 4, so the height is half a's and a quarter of each other's. Zero counts as inside,
            // so that triangles sharing an edge leave no gap.
            const xVec3 shares = {signedArea(b, c, middle), signedArea(c, a, middle),
                                  signedArea(a, b, middle)};
            if (shares.x >= 0.0f && shares.y >= 0.0f && shares.z >= 0.0f) {
                float& height = heights_[row * side + column];
                height = std::max(height, shares.dot({a.z, b.z, c.z}) / area);
            }
        }
    }
}

float ShadowMap::openness(const Vertex& vertex) const {
    constexpr int blur = 1;
    constexpr int samples = (2 * blur + 1) * (2 * blur + 1);

    // Lifted off its own surface by more than the blur reaches, which would else shade it.
    const xVec3 place = project(vertex.position + vertex.normal * 0.7f + towardSun_ * 0.4f);
    int open = 0;
    for (int row = -blur; row <= blur; ++row) {
        for (int column = -blur; column <= blur; ++column) {
            open += heights_[clampedCell(place.y + row) * side + clampedCell(place.x + column)] <
                    place.z;
        }
    }
    // With 6 of the 9 cells lower than the place, the result is about 0.67.
    return static_cast<float>(open) / samples;
}

}  // namespace authoring
