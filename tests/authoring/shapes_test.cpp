/*
 * Checks the geometry, paint and skeletons that the authoring code generates, by measuring the
 * meshes instead of comparing them with stored ones. Volumes and normals show that solids are
 * closed and face outward, palette lookups show that paint keeps its colour, and materials show
 * where its alpha goes.
 */
#include "authoring/art/shapes.h"

#include <gtest/gtest.h>

#include "authoring/Error.h"
#include "authoring/art/Image.h"
#include "authoring/art/Rig.h"

namespace {

using namespace authoring;

/// Negative for a solid whose triangles face inward.
float volumeOf(const Mesh& mesh) {
    float volume = 0.0f;
    for (const Triangle& triangle : mesh.triangles) {
        const auto corner = [&](int i) { return mesh.vertices[triangle.corners[i]].position; };
        // Each triangle spans a tetrahedron with the origin, whose signed volume is a · (b × c) /
        // 6. In a closed mesh the parts outside the solid cancel out, wherever the origin lies.
        volume += corner(0).dot(corner(1).cross(corner(2))) / 6.0f;
    }
    return volume;
}

TEST(AuthoredShapes, SolidsAreClosedAndFaceOutward) {
    // The volumes come from the usual formulas: the ramp is half a box, 1 * 2 * 3 / 2 = 3, and the
    // tube narrows from radius 1 to 0 over length 2, a cone of 2π/3 = 2.09. Mirroring turns
    // triangles inside out unless their corners are reordered, which would show as -6.
    const struct {
        const char* name;
        Mesh mesh;
        float volume;
    } solids[] = {
        {"box", box({1, 2, 3}), 6.0f},
        {"mirrored box", box({1, 2, 3}).mirroredX().aimed({1, 1, 0}), 6.0f},
        {"beveled box", beveledBox({2, 2, 2}, 0.05f), 8.0f},
        {"ramp", ramp({1, 2, 3}), 3.0f},
        {"prism", prism({{0, 0}, {2, 0}, {0, 2}}, 3), 6.0f},
        {"sphere", sphere(1, 48), 4.19f},
        {"cylinder", cylinder(1, 2, 48), 6.28f},
        {"cone", cone(1, 3, 48), 3.14f},
        {"torus", torus(2, 0.5f, 64), 9.87f},
        {"tube", tube({{0, 0, 0}, {0, 0, 1}, {0, 0, 2}}, 1, 0, 48), 2.09f},
    };
    for (const auto& [name, mesh, volume] : solids) {
        // The 3% allows for flat sides in round shapes and for the bevel's cut edges.
        EXPECT_NEAR(volumeOf(mesh), volume, volume * 0.03f) << name;
        for (const Triangle& triangle : mesh.triangles) {
            ASSERT_GT(mesh.normalOf(triangle).dot(mesh.vertices[triangle.corners[0]].normal), 0.5f)
                << name;
        }
    }
}

TEST(AuthoredShapes, PaintPointsAtItsColourInThePalette) {
    const Image palette = paletteImage();
    const xVec2 uv = box({1, 1, 1}).painted(rgb(0xE07820)).vertices[0].uv;
    const iColor_tag texel = palette.at(int(uv.x * palette.width), int(uv.y * palette.height));
    EXPECT_NEAR(texel.r, 0xE0, 4);
    EXPECT_NEAR(texel.g, 0x78, 2);
    EXPECT_NEAR(texel.b, 0x20, 4);
}

TEST(AuthoredShapes, PaintKeepsItsAlphaInTheMaterial) {
    const Mesh water = plane(2, 2).painted(rgb(0x7CC8E8, 0.8f));
    ASSERT_EQ(water.materials.size(), 1u);
    EXPECT_EQ(water.materials[0].texture, paletteTexture);
    // 0.8 * 255 = 204.
    EXPECT_EQ(water.materials[0].color.bytes().a, 204);

    // A glass lid on a wooden box: the lid shares one material of its own.
    const auto isLid = [](const xVec3& normal) { return normal.y > 0.5f; };
    const Mesh chest = box({1, 1, 1}).paintedBy([&](const xVec3&, const xVec3& normal) {
        return isLid(normal) ? rgb(0xC4F0FF, 0.5f) : rgb(0x5E4030);
    });
    ASSERT_EQ(chest.materials.size(), 2u);
    for (const Triangle& triangle : chest.triangles) {
        EXPECT_EQ(chest.materials[triangle.material].color.a,
                  isLid(chest.normalOf(triangle)) ? 0.5f : 1.0f);
    }
}

TEST(AuthoredShapes, ARigMustBeDepthFirst) {
    Rig rig;
    const int root = rig.add("root", -1, {});
    const int arm = rig.add("arm", root, {1, 0, 0});
    rig.add("leg", root, {0, -1, 0});
    // Adding the leg under the root closed the arm's branch, so the hand comes too late. Root,
    // arm, hand, leg would be accepted.
    EXPECT_THROW(rig.add("hand", arm, {2, 0, 0}), Error);
}

}  // namespace
