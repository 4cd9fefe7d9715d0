// A vertex's fade runs from 0 at the near limit to 1 at the far one. Triangles that cross a limit
// are cut along it, and their translucent pieces are drawn last, farthest first.

#include "effects/materials/xFXProximityFade.h"

#include <algorithm>
#include <functional>

#include "effects/containers/TempArray.h"
#include "effects/effectDrawing.h"
#include "foundation/math/xVec3.h"
#include "platform/kit/atomic.h"
#include "platform/kit/camera.h"
#include "platform/kit/geometry.h"
#include "platform/kit/renderState.h"
#include "render/model/iModel.h"
#include "render/model/xModel.h"

namespace {

struct vert_data {
    xVec3 position;
    xVec3 normal;
    RwTexCoords uv;
    float fade = 0.0f;
};

using tri_data = std::array<vert_data, 3>;

enum Zone { Hidden, Band, Opaque, ZoneCount };

/// The most translucent pieces that a triangle gives, by the zones of its corners.
constexpr u8 segments[ZoneCount][ZoneCount][ZoneCount] = {
    {{0, 1, 3}, {1, 2, 4}, {3, 4, 3}},
    {{1, 2, 4}, {2, 1, 2}, {4, 2, 1}},
    {{3, 4, 3}, {4, 2, 1}, {3, 1, 0}},
};

Zone zoneOf(const vert_data& vertex) {
    return vertex.fade < 0.0f ? Hidden : vertex.fade > 1.0f ? Opaque : Band;
}

u8 alphaOf(const vert_data& vertex) {
    return saturate<u8>(255.0f * vertex.fade + 0.5f);
}

tri_data cornersOf(const RpTriangle& triangle, std::span<const vert_data> vertices) {
    const auto [a, b, c] = triangle.vertIndex;
    return {vertices[a], vertices[b], vertices[c]};
}

std::size_t count_alpha_triangles(std::span<const RpTriangle> triangles,
                                  std::span<const vert_data> vertices) {
    std::size_t count = 0;
    for (const RpTriangle& triangle : triangles) {
        const auto [a, b, c] = triangle.vertIndex;
        count += segments[zoneOf(vertices[a])][zoneOf(vertices[b])][zoneOf(vertices[c])];
    }
    return count;
}

vert_data crossing(const vert_data& from, const vert_data& to, float limit) {
    const float t = (limit - from.fade) / (to.fade - from.fade);
    return {xVec3Lerp(from.position, to.position, t),
            xVec3Lerp(from.normal, to.normal, t),
            {LERP(t, from.uv.u, to.uv.u), LERP(t, from.uv.v, to.uv.v)},
            limit};
}

/// Hands `visit` the triangle whole, or the three pieces that the limit cuts it into.
template <class Visit>
void clip_triangle(const tri_data& triangle, float limit, Visit visit) {
    const auto isBelow = [limit](const vert_data& corner) { return corner.fade < limit; };
    const auto belowCount = std::ranges::count_if(triangle, isBelow);
    const bool touchesLimit = std::ranges::count(triangle, limit, &vert_data::fade) > 0;
    if (belowCount == 0 || belowCount == 3 || touchesLimit) {
        visit(triangle);
        return;
    }
    std::size_t loneIndex = 0;
    while (isBelow(triangle[loneIndex]) != (belowCount == 1)) {
        ++loneIndex;
    }
    const vert_data& lone = triangle[loneIndex];
    const vert_data& next = triangle[(loneIndex + 1) % 3];
    const vert_data& last = triangle[(loneIndex + 2) % 3];
    const vert_data towardNext = crossing(lone, next, limit);
    const vert_data towardLast = crossing(lone, last, limit);
    visit({lone, towardNext, towardLast});
    visit({towardNext, next, last});
    visit({last, towardLast, towardNext});
}

class FadedTriangles {
public:
    explicit FadedTriangles(std::size_t mostDeferred) : deferred_(mostDeferred) {}

    void add(const tri_data& triangle) {
        const Zone zone = zoneOf(triangle[0]);
        if (zone != zoneOf(triangle[1]) || zone != zoneOf(triangle[2])) {
            clip_triangle(triangle, 0.0f, [this](const tri_data& piece) { addIfSeen(piece); });
        } else if (alphaOf(triangle[0]) != 0) {
            push_triangle(triangle);
        }
    }

    void addDeferred() {
        const std::span<tri_data> pieces = deferred_.first(deferredCount_);
        depth_sort(pieces);
        for (const tri_data& piece : pieces) {
            push_triangle(piece);
        }
    }

private:
    static void depth_sort(std::span<tri_data> pieces) {
        std::ranges::sort(pieces, std::greater(), [](const tri_data& t) { return t[0].fade; });
    }

    void addIfSeen(const tri_data& piece) {
        if (std::max({piece[0].fade, piece[1].fade, piece[2].fade}) > 0.0f) {
            clip_triangle(piece, 1.0f, [this](const tri_data& part) { pushOrDefer(part); });
        }
    }

    void pushOrDefer(const tri_data& piece) {
        if (std::min({piece[0].fade, piece[1].fade, piece[2].fade}) >= 1.0f) {
            push_triangle(piece);
        } else if (deferredCount_ < deferred_.size()) {
            deferred_[deferredCount_++] = piece;
        }
    }

    void push_triangle(const tri_data& triangle) {
        const auto set_vert = [](const vert_data& corner) {
            return RxObjSpace3DVertex{corner.position,
                                      corner.normal,
                                      {255, 255, 255, alphaOf(corner)},
                                      corner.uv.u,
                                      corner.uv.v};
        };
        batch_.add(set_vert(triangle[0]), set_vert(triangle[1]), set_vert(triangle[2]));
    }

    TriangleBatch batch_;
    TempArray<tri_data> deferred_;
    std::size_t deferredCount_ = 0;
};

/// False when the model has no vertices to read, or there is no room to work in. A model without
/// normals has them all point up.
bool evaluateVertices(std::span<vert_data> vertices, const xModelInstance& model,
                      const RwCamera& camera, float near, float far) {
    const RpGeometry& geometry = *model.data->geometry;
    const TempArray<xVec3> positions(vertices.size());
    const TempArray<xVec3> normals(vertices.size());
    if (positions.empty() || normals.empty()) {
        return false;
    }
    if (iModelVertEval(model.data, 0, geometry.numVertices, model.mat, nullptr, positions.data()) ==
        0) {
        return false;
    }
    if (iModelNormalEval(normals.data(), model.data, model.mat, 0, -1, nullptr) == 0) {
        std::ranges::fill(normals, g_Y3);
    }
    RwMatrix toCamera;
    RwMatrixInvert(toCamera, rwObjectGetLTM(&camera));
    const float fadePerUnit = near < far ? 1.0f / (far - near) : 1.0f;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const float depth = rwV3dTransformPoint(positions[i], toCamera).z;
        const RwTexCoords uv = geometry.texCoords.empty() ? RwTexCoords() : geometry.texCoords[i];
        vertices[i] = {positions[i], normals[i], uv, (depth - near) * fadePerUnit};
    }
    return true;
}

}  // namespace

void xFXRenderProximityFade(const xModelInstance& model, float near, float far) {
    const RpGeometry& geometry = *model.data->geometry;
    const RwTexture* texture =
        geometry.materials.empty() ? nullptr : geometry.materials[0]->texture;
    blendNormally();
    RwRenderStateSet(rwState::textureRaster, rasterOf(texture));
    RwRenderStateSet(rwState::vertexAlpha, true);

    const RwCamera* camera = rwEngineGetCurrentCamera();
    const TempArray<vert_data> vertices(geometry.numVertices);
    if (!camera || !evaluateVertices(vertices, model, *camera, near, far)) {
        return;
    }
    FadedTriangles faded(count_alpha_triangles(geometry.triangles, vertices));
    for (const RpTriangle& triangle : geometry.triangles) {
        faded.add(cornersOf(triangle, vertices));
    }
    faded.addDeferred();
}
