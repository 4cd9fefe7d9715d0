#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "authoring/art/Color.h"

namespace authoring {

struct Material {
    std::string texture;  ///< Without ".rw3"; empty for none.
    Color color;
    std::string environmentMap;  ///< A texture that the surface reflects; empty for none.
    float reflectivity = 0.0f;

    bool operator==(const Material&) const = default;
};

struct Vertex {
    xVec3 position;
    xVec3 normal = {0.0f, 1.0f, 0.0f};
    xVec2 uv;
    Color color;                ///< Shows only in a prelit mesh.
    std::array<u8, 4> bones{};  ///< These two count only in a model with a rig.
    std::array<float, 4> weights = {1.0f, 0.0f, 0.0f, 0.0f};
};

/// Its corners run counter-clockwise seen from outside.
struct Triangle {
    std::array<u32, 3> corners{};
    u32 material = 0;
};

/// Another position for every vertex of a mesh.
using MorphTarget = std::vector<xVec3>;

/// Triangles with their materials. The operations give a changed copy, so that a shape reads as one
/// expression: `sphere(0.3f).scaled({1, 2, 1}).painted(leaf).moved({0, 4, 0})`. Angles are degrees.
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<Triangle> triangles;
    std::vector<Material> materials = {Material{}};
    std::vector<MorphTarget> morphTargets;  ///< After the first, which is the vertices' own.
    bool lit = true;                        ///< Lights shade it by its normals.
    bool prelit = false;                    ///< The vertex colours are light that it has anyway.

    Mesh& operator+=(const Mesh& other);
    friend Mesh operator+(Mesh a, const Mesh& b) { return a += b; }

    Mesh moved(const xVec3& offset) const;
    Mesh scaled(const xVec3& factors) const;
    Mesh scaled(float factor) const { return scaled(xVec3::create(factor)); }
    Mesh turnedX(float degrees) const;
    Mesh turnedY(float degrees) const;
    Mesh turnedZ(float degrees) const;
    Mesh transformed(const xMat4x3& matrix) const;

    /// Turned so that what pointed along +Y points along `direction`.
    Mesh aimed(const xVec3& direction) const;
    Mesh mirroredX() const { return scaled({-1.0f, 1.0f, 1.0f}); }

    /// `count` copies spread evenly around the Y axis.
    Mesh around(int count) const;

    /// Every vertex moved to where `move` puts it. Follow with `faceted` or `smoothed`.
    Mesh warped(const std::function<xVec3(const xVec3&)>& move) const;

    /// Every vertex pushed by up to `amount` at random, the same way for the same place and seed.
    Mesh roughened(float amount, u32 seed = 0) const;

    /// Each triangle with its own vertices and normal.
    Mesh faceted() const;

    /// Normals averaged over all triangles that meet at a place.
    Mesh smoothed() const;
    Mesh insideOut() const;
    Mesh twoSided() const { return *this + insideOut(); }

    /// One plain colour, taken from the palette texture; its alpha goes to the material.
    Mesh painted(Color color) const;

    /// A plain colour for each triangle, chosen by its middle and its normal; triangles of one
    /// alpha share a material.
    Mesh paintedBy(const std::function<Color(const xVec3& at, const xVec3& normal)>& colorOf) const;

    /// One material, on the texture coordinates that the mesh has.
    Mesh withMaterial(const Material& material) const;
    Mesh textured(std::string_view texture) const { return withMaterial({std::string(texture)}); }

    /// A texture projected along the axis that each triangle faces most, repeating every
    /// `tileSize` units.
    Mesh tiled(std::string_view texture, float tileSize) const;

    /// The vertex colours multiplied, by one colour or by one for each place.
    Mesh tinted(Color color) const;
    Mesh tintedBy(const std::function<Color(const Vertex&)>& colorOf) const;

    /// Shown in its vertex colours whatever the lights.
    Mesh unlit() const;

    /// Unlit, with the light of a sun and a sky worked into the vertex colours.
    Mesh baked(const xVec3& towardSun, Color sun, Color sky) const;

    /// Every vertex following one bone.
    Mesh boundTo(int bone) const;

    /// Following `bone` at `from` and `nextBone` at `to`, and both in between.
    Mesh boundBetween(int bone, const xVec3& from, int nextBone, const xVec3& to) const;

    /// Of unit length, or +Y for a triangle without area.
    xVec3 normalOf(const Triangle& triangle) const;
};

}  // namespace authoring
