/*
 * Reshapes, colours and binds triangle meshes. The operations return a changed copy, so that calls
 * can be chained, while += changes its own mesh. Changes by a matrix go through transformed, which
 * keeps normals and winding in step with the positions. Operations that need a value for each
 * triangle first give it vertices of its own with unshared. Plain colours become coordinates in
 * the shared palette texture, with one material for each opacity.
 */
#include "authoring/art/Mesh.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

#include "authoring/art/Image.h"
#include "authoring/art/noise.h"

namespace authoring {
namespace {

template <class Change>
Mesh withEachVertex(Mesh mesh, Change change) {
    for (Vertex& vertex : mesh.vertices) {
        change(vertex);
    }
    return mesh;
}

xVec3 carry(const xMat3x3& matrix, const xVec3& v) {
    return matrix.right * v.x + matrix.up * v.y + matrix.at * v.z;
}

xMat4x3 axes(const xVec3& right, const xVec3& up, const xVec3& at, const xVec3& position = {}) {
    return {{.right = right, .up = up, .at = at}, position};
}

/// The cosine and sine.
xVec2 onCircle(float degrees) {
    const float angle = degrees * std::numbers::pi_v<float> / 180.0f;
    return {std::cos(angle), std::sin(angle)};
}

/// The same for all vertices that lie at one place but for rounding.
std::array<int, 3> placeOf(const xVec3& position) {
    // Rounds to steps of 1/512: 1.0 and 1.0004 both give 512.
    const auto snap = [](float value) { return static_cast<int>(std::lround(value * 512.0f)); };
    return {snap(position.x), snap(position.y), snap(position.z)};
}

/// The triangle's normal, as long as twice its area.
xVec3 areaNormal(const Mesh& mesh, const Triangle& triangle) {
    const auto& [a, b, c] = triangle.corners;
    const xVec3& origin = mesh.vertices[a].position;
    return (mesh.vertices[b].position - origin).cross(mesh.vertices[c].position - origin);
}

/// Gives each triangle its own three vertices, and keeps their normals.
Mesh unshared(const Mesh& mesh) {
    Mesh result = mesh;
    result.vertices.clear();
    for (Triangle& triangle : result.triangles) {
        for (u32& corner : triangle.corners) {
            // Reads from the untouched source while the copy is renumbered. Two triangles sharing
            // four vertices end up with six.
            result.vertices.push_back(mesh.vertices[corner]);
            corner = static_cast<u32>(result.vertices.size() - 1);
        }
    }
    return result;
}

void reverseWinding(Mesh& mesh) {
    for (Triangle& triangle : mesh.triangles) {
        std::swap(triangle.corners[1], triangle.corners[2]);
    }
}

xVec2 projectAlong(const xVec3& normal, const xVec3& position) {
    const xVec3 facing = normal.get_abs();
    // Drops the axis the surface faces most; a tie with y counts as level ground. On walls y is
    // negated, since v runs downwards.
    if (facing.y >= facing.x && facing.y >= facing.z) {
        return {position.x, position.z};
    }
    return {facing.x > facing.z ? position.z : position.x, -position.y};
}

/// The palette holds colours without alpha, so a colour's alpha goes to its material: one palette
/// material for each opacity.
Material paletteMaterial(float alpha) {
    return {.texture = std::string(paletteTexture), .color = Color{}.withAlpha(alpha)};
}

}  // namespace

Mesh& Mesh::operator+=(const Mesh& other) {
    // A mesh without triangles takes over everything from the other, its lighting flags included;
    // otherwise the flags of this mesh stand.
    if (triangles.empty()) {
        return *this = other;
    }
    const u32 firstVertex = static_cast<u32>(vertices.size());
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    for (Triangle triangle : other.triangles) {
        const Material& material = other.materials[triangle.material];
        const auto known = std::ranges::find(materials, material);
        // The number is taken before the push, which may invalidate the iterator; for a new
        // material it is already the place the push will fill.
        triangle.material = static_cast<u32>(known - materials.begin());
        if (known == materials.end()) {
            materials.push_back(material);
        }
        for (u32& corner : triangle.corners) {
            corner += firstVertex;
        }
        triangles.push_back(triangle);
    }
    return *this;
}

Mesh Mesh::transformed(const xMat4x3& matrix) const {
    // Cross products of the axes keep normals square to the surface under uneven scaling, where
    // the matrix itself would tilt them. Stretched by 2 along x, a normal along (1, 1, 0) turns
    // toward (1, 2, 0).
    const xMat4x3 forNormals = axes(matrix.up.cross(matrix.at), matrix.at.cross(matrix.right),
                                    matrix.right.cross(matrix.up));
    // Negative for a mirroring matrix. The cross products then point the normals the wrong way and
    // the winding is reversed, so both are turned back.
    const float handedness = matrix.right.dot(forNormals.right) < 0.0f ? -1.0f : 1.0f;
    Mesh result = withEachVertex(*this, [&](Vertex& vertex) {
        vertex.position = carry(matrix, vertex.position) + matrix.pos;
        vertex.normal = carry(forNormals, vertex.normal).normal() * handedness;
    });
    if (handedness < 0.0f) {
        reverseWinding(result);
    }
    return result;
}

Mesh Mesh::moved(const xVec3& offset) const {
    return withEachVertex(*this, [&](Vertex& vertex) { vertex.position += offset; });
}

Mesh Mesh::scaled(const xVec3& factors) const {
    return transformed(axes({factors.x, 0, 0}, {0, factors.y, 0}, {0, 0, factors.z}));
}

Mesh Mesh::turnedX(float degrees) const {
    const auto [c, s] = onCircle(degrees);
    return transformed(axes({1, 0, 0}, {0, c, s}, {0, -s, c}));
}

Mesh Mesh::turnedY(float degrees) const {
    const auto [c, s] = onCircle(degrees);
    // At 90 degrees x goes to -z, and z goes to x.
    return transformed(axes({c, 0, -s}, {0, 1, 0}, {s, 0, c}));
}

Mesh Mesh::turnedZ(float degrees) const {
    const auto [c, s] = onCircle(degrees);
    return transformed(axes({c, s, 0}, {-s, c, 0}, {0, 0, 1}));
}

Mesh Mesh::aimed(const xVec3& direction) const {
    const xVec3 up = direction.normal();
    // The mesh's y axis goes to the direction. If that lies along z, the cross product vanishes
    // and x is used instead; a direction of +y gives no turn at all.
    const xVec3 right = up.cross({0, 0, 1}).safe_normal({1, 0, 0});
    const xVec3 at = right.cross(up).normal();
    return transformed(axes(up.cross(at), up, at));
}

Mesh Mesh::around(int count) const {
    Mesh result;
    for (int copy = 0; copy < count; ++copy) {
        // With a count of 4 the copies stand at 0, 90, 180 and 270 degrees; a count of 0 gives an
        // empty mesh.
        result += turnedY(360.0f * copy / count);
    }
    return result;
}

Mesh Mesh::warped(const std::function<xVec3(const xVec3&)>& move) const {
    // The normals stay as they were; smoothed or faceted makes new ones to suit the new shape.
    return withEachVertex(*this, [&](Vertex& vertex) { vertex.position = move(vertex.position); });
}

Mesh Mesh::roughened(float amount, u32 seed) const {
    return warped([=](const xVec3& position) {
        const auto [x, y, z] = placeOf(position);
        // The dice depend on the place and the seed alone, so separate vertices at one place move
        // together and no gap opens between their triangles.
        Dice dice(scramble(x + scramble(y + scramble(z + scramble(seed)))));
        return position + dice.inCube(amount);
    });
}

Mesh Mesh::faceted() const {
    Mesh result = unshared(*this);
    for (const Triangle& triangle : result.triangles) {
        for (const u32 corner : triangle.corners) {
            result.vertices[corner].normal = result.normalOf(triangle);
        }
    }
    return result;
}

Mesh Mesh::smoothed() const {
    std::map<std::array<int, 3>, xVec3> sums;
    for (const Triangle& triangle : triangles) {
        for (const u32 corner : triangle.corners) {
            // Summing by place also joins vertices that were split, and the length of each term
            // lets large triangles count for more.
            sums[placeOf(vertices[corner].position)] += areaNormal(*this, triangle);
        }
    }
    return withEachVertex(
        *this, [&](Vertex& vertex) { vertex.normal = sums[placeOf(vertex.position)].normal(); });
}

Mesh Mesh::insideOut() const {
    Mesh result = withEachVertex(*this, [](Vertex& vertex) { vertex.normal = -vertex.normal; });
    reverseWinding(result);
    return result;
}

Mesh Mesh::painted(Color color) const {
    const xVec2 uv = paletteCoordinates(color);
    return withEachVertex(withMaterial(paletteMaterial(color.a)),
                          [&](Vertex& vertex) { vertex.uv = uv; });
}

Mesh Mesh::paintedBy(const std::function<Color(const xVec3&, const xVec3&)>& colorOf) const {
    Mesh result = unshared(*this);
    result.materials.clear();
    for (Triangle& triangle : result.triangles) {
        xVec3 middle;
        for (const u32 corner : triangle.corners) {
            middle += result.vertices[corner].position / 3.0f;
        }
        const Color color = colorOf(middle, result.normalOf(triangle));
        const Material material = paletteMaterial(color.a);
        const auto known = std::ranges::find(result.materials, material);
        triangle.material = static_cast<u32>(known - result.materials.begin());
        if (known == result.materials.end()) {
            result.materials.push_back(material);
        }
        const xVec2 uv = paletteCoordinates(color);
        for (const u32 corner : triangle.corners) {
            result.vertices[corner].uv = uv;
        }
    }
    if (result.materials.empty()) {
        result.materials = {paletteMaterial(1.0f)};
    }
    return result;
}

Mesh Mesh::withMaterial(const Material& material) const {
    Mesh result = *this;
    result.materials = {material};
    for (Triangle& triangle : result.triangles) {
        triangle.material = 0;
    }
    return result;
}

Mesh Mesh::tiled(std::string_view texture, float tileSize) const {
    // Neighbours may be projected along different axes, and then need different coordinates at a
    // shared edge.
    Mesh result = unshared(textured(texture));
    for (const Triangle& triangle : result.triangles) {
        const xVec3 normal = result.normalOf(triangle);
        for (const u32 corner : triangle.corners) {
            Vertex& vertex = result.vertices[corner];
            // A tile size of 2 puts position 3 at 1.5. The coordinates come from the position, so
            // neighbours projected along the same axis join without a seam.
            vertex.uv = projectAlong(normal, vertex.position) / tileSize;
        }
    }
    return result;
}

Mesh Mesh::tinted(Color color) const {
    return tintedBy([=](const Vertex&) { return color; });
}

Mesh Mesh::tintedBy(const std::function<Color(const Vertex&)>& colorOf) const {
    return withEachVertex(*this,
                          [&](Vertex& vertex) { vertex.color = vertex.color * colorOf(vertex); });
}

Mesh Mesh::unlit() const {
    Mesh result = *this;
    result.lit = false;
    result.prelit = true;
    return result;
}

Mesh Mesh::baked(const xVec3& towardSun, Color sun, Color sky) const {
    const xVec3 direction = towardSun.normal();
    return unlit().tintedBy([&](const Vertex& vertex) {
        // Gives 1 facing up, 0.85 sideways and 0.7 facing down.
        const float openToSky = 0.85f + 0.15f * vertex.normal.y;
        // Sides turned away from the sun get the sky alone. The sum keeps the alpha of its left
        // operand, the sky.
        return sky * openToSky + sun * std::max(0.0f, vertex.normal.dot(direction));
    });
}

Mesh Mesh::boundTo(int bone) const {
    return withEachVertex(*this, [=](Vertex& vertex) {
        vertex.bones = {static_cast<u8>(bone)};
        vertex.weights = {1.0f};
    });
}

Mesh Mesh::boundBetween(int bone, const xVec3& from, int nextBone, const xVec3& to) const {
    const xVec3 span = to - from;
    return withEachVertex(boundTo(bone), [&](Vertex& vertex) {
        // How far along the line the vertex lies, 0 at from and 1 at to, which must be apart.
        // Between y 0 and y 2, a vertex at 0.5 has a share of 0.25 and gets the weights 0.75 and
        // 0.25.
        const float share = (vertex.position - from).dot(span) / span.length2();
        if (share >= 1.0f) {
            // The single weight of 1 set by boundTo stays, and now belongs to the next bone.
            vertex.bones = {static_cast<u8>(nextBone)};
        } else if (share > 0.0f) {
            vertex.bones[1] = static_cast<u8>(nextBone);
            vertex.weights = {1.0f - share, share};
        }
    });
}

xVec3 Mesh::normalOf(const Triangle& triangle) const {
    const xVec3 normal = areaNormal(*this, triangle);
    // A triangle without area has no direction of its own, so the y axis stands in.
    return normal.length2() > 0.0f ? normal.normal() : xVec3::m_UnitAxisY;
}

}  // namespace authoring
