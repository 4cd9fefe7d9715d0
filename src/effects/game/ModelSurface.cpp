/*
 * Picks random points on a model's triangles, with larger triangles chosen more often in
 * proportion to their area. measure() walks the chain once and stores a running total of face
 * areas; random_surface_point() then draws an area, finds its face and evaluates that face's three
 * corners in the world. It must follow a measure() that returned true, and the measured models
 * must still exist, because their pointers are kept. Areas come from the stored vertices and
 * points from the current matrices, so a moving model needs no new measurement.
 */
#include "effects/game/ModelSurface.h"

#include <algorithm>

#include "foundation/math/xMatrix.h"
#include "platform/kit/atomic.h"
#include "platform/kit/geometry.h"
#include "platform/kit/skin.h"
#include "render/model/iModel.h"
#include "render/model/xModel.h"

namespace {

/// None when there are no vertices to read.
std::span<const RpTriangle> facesOf(const RpAtomic* atomic) {
    if (!atomic || !atomic->geometry->morphTargets.front().verts) {
        return {};
    }
    return atomic->geometry->triangles;
}

float areaOf(const RpTriangle& face, const RpAtomic* atomic) {
    const xVec3* vertices = atomic->geometry->morphTargets.front().verts;
    const auto [a, b, c] = face.vertIndex;
    return 0.5f * (vertices[b] - vertices[a]).cross(vertices[c] - vertices[a]).length();
}

// A skinned corner is blended from the root's bone matrices, which requires one for each bone of
// the skin. With too few, or without a skin, the vertex is placed rigidly by the first matrix. A
// shape without normals gets g_Y3.
SurfacePoint cornerInWorld(RpAtomic* atomic, u16 vertex, const xModelInstance& root) {
    const RpSkin* skin = RpSkinGeometryGetSkin(atomic->geometry);
    const RpMorphTarget& shape = atomic->geometry->morphTargets.front();
    SurfacePoint corner;
    if (skin && RpSkinGetNumBones(skin) <= root.boneCount) {
        iModelVertEval(atomic, vertex, 1, root.mat, nullptr, &corner.pos);
        iModelNormalEval(&corner.normal, atomic, root.mat, vertex, 1, nullptr);
    } else {
        corner.pos = xMat4x3Toworld(*root.mat, shape.verts[vertex]);
        corner.normal = shape.normals ? xMat3x3RMulVec(*root.mat, shape.normals[vertex]) : g_Y3;
    }
    corner.normal.up_normalize();
    return corner;
}

std::array<SurfacePoint, 3> eval_tri(RpAtomic* atomic, const RpTriangle& face,
                                     const xModelInstance& root) {
    const auto [a, b, c] = face.vertIndex;
    return {cornerInWorld(atomic, a, root), cornerInWorld(atomic, b, root),
            cornerInWorld(atomic, c, root)};
}

SurfacePoint random_point_on_triangle(const std::array<SurfacePoint, 3>& corners) {
    float s = xurand();
    float t = xurand();
    // Two free numbers cover a parallelogram, twice the triangle. Folding the far half back keeps
    // the spread even without drawing again: 0.8 and 0.6 become 0.2 and 0.4.
    if (s + t > 1.0f) {
        s = 1.0f - s;
        t = 1.0f - t;
    }
    const auto& [a, b, c] = corners;
    return {a.pos + (b.pos - a.pos) * s + (c.pos - a.pos) * t,
            (a.normal + (b.normal - a.normal) * s + (c.normal - a.normal) * t).up_normal()};
}

}  // namespace

u32 ModelSurface::countFaces(const xModelInstance* chain) {
    std::size_t count = 0;
    for (const xModelInstance* model = chain; model; model = model->next) {
        count += facesOf(model->data).size();
    }
    return static_cast<u32>(count);
}

// The face count is stored before the limit is checked, so faceCount() is right even after a
// refusal. Since the whole chain has to fit, the faces sampled from its first models cannot
// overrun areaUpTo_.
bool ModelSurface::measure(const xModelInstance* chain) {
    chainFaces_ = countFaces(chain);
    if (chainFaces_ > maxFaces) {
        return false;
    }
    atomics_ = {};
    sampledFaces_ = 0;
    float total = 0.0f;
    const xModelInstance* model = chain;
    for (std::size_t i = 0; model && i < atomics_.size(); ++i, model = model->next) {
        atomics_[i] = model->data;
        for (const RpTriangle& face : facesOf(model->data)) {
            total += areaOf(face, model->data);
            areaUpTo_[sampledFaces_++] = total;
        }
    }
    return sampledFaces_ > 0;
}

// With areas 2, 1 and 3 the totals are 2, 3 and 6, so 2.5 falls in face 1. The search stops short
// of the last face and returns it by default, so rounding cannot lead past the end.
u32 ModelSurface::find_weight(float area) const {
    const auto lastFace = areaUpTo_.begin() + (sampledFaces_ - 1);
    return static_cast<u32>(std::lower_bound(areaUpTo_.begin(), lastFace, area) -
                            areaUpTo_.begin());
}

SurfacePoint ModelSurface::random_surface_point(const xModelInstance& root) const {
    std::size_t face = find_weight(xurand() * area());
    auto atomic = atomics_.begin();
    // Turns the index over all models into one within a single model: with 10 and 5 faces, face 12
    // is face 2 of the second. This relies on measure() having counted with facesOf() in the same
    // order; models without faces are stepped over.
    while (face >= facesOf(*atomic).size()) {
        face -= facesOf(*atomic++).size();
    }
    return random_point_on_triangle(eval_tri(*atomic, facesOf(*atomic)[face], root));
}
