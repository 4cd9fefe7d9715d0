/*
 * Turns immediate-mode primitives into separate lines or triangles and appends them to the
 * device's batches. The 2D calls pass their vertices straight on; the 3D ones work in two steps,
 * where RwIm3DTransform stores world-space vertices and the render calls draw from that list, as
 * often as wanted, until RwIm3DEnd or the next transform empties it. The texture comes from the
 * render states as they are at the render call, and nothing is added without a drawing camera.
 */
#include "platform/kit/immediate.h"

#include <algorithm>

#include "platform/kit/drawing.h"

namespace {

using kit::gl::LooseVertex;
using Vertices = std::vector<LooseVertex>;

/// The vertices of the last RwIm3DTransform, in world space. Empty in frames that are not drawn.
Vertices transformed;

/// Turns a primitive of `count` vertices into separate lines or triangles.
template <class VertexAt>
void draw(kit::gl::Pass pass, RwPrimitive primitive, std::size_t count, VertexAt vertexAt) {
    const RwRenderStates& states = gRwRenderStates;
    // The pass is a copy, so its texture can be filled in here. One address mode serves both u and
    // v.
    pass.texture = {states.textureRaster, states.textureFilter, states.textureAddress,
                    states.textureAddress};
    const bool lines = primitive == RwPrimitive::LineList;
    Vertices& batch =
        kit::gl::batchFor(pass, lines ? kit::gl::Topology::Lines : kit::gl::Topology::Triangles);
    const auto add = [&](auto... indices) { (batch.push_back(vertexAt(indices)), ...); };

    switch (primitive) {
        case RwPrimitive::LineList:
            // Adding to i, rather than subtracting from count, keeps a count of 0 from wrapping
            // round. Five vertices give two lines, and the fifth is left out.
            for (std::size_t i = 0; i + 1 < count; i += 2) {
                add(i, i + 1);
            }
            break;
        case RwPrimitive::TriangleList:
            for (std::size_t i = 0; i + 2 < count; i += 3) {
                add(i, i + 1, i + 2);
            }
            break;
        case RwPrimitive::TriangleStrip:
            // Four vertices give 0, 1, 2 and then 1, 3, 2, so culling treats both triangles alike.
            for (std::size_t i = 0; i + 2 < count; ++i) {
                const std::size_t odd = i % 2;  // Every other triangle runs the other way round.
                add(i, i + 1 + odd, i + 2 - odd);
            }
            break;
        case RwPrimitive::TriangleFan:
            // Five vertices give 0, 1, 2, then 0, 2, 3, then 0, 3, 4.
            for (std::size_t i = 1; i + 1 < count; ++i) {
                add(std::size_t{0}, i, i + 1);
            }
            break;
    }
}

// One index out of range makes the callers drop the whole primitive, not just its triangle. With a
// count of 0, any index fails.
bool allBelow(std::span<const u16> indices, std::size_t count) {
    return std::ranges::all_of(indices, [count](u16 index) { return index < count; });
}

LooseVertex toLoose(const RwIm2DVertex& vertex) {
    return {{vertex.x, vertex.y, vertex.z}, vertex.color, {vertex.u, vertex.v}};
}

}  // namespace

void RwIm2DRenderPrimitive(RwPrimitive primitive, std::span<const RwIm2DVertex> vertices) {
    if (const RwCamera* camera = kit::drawingCamera()) {
        draw(kit::pixelPass(*camera), primitive, vertices.size(),
             [&](std::size_t i) { return toLoose(vertices[i]); });
    }
}

void rwIm2DRenderIndexedPrimitive(RwPrimitive primitive, std::span<const RwIm2DVertex> vertices,
                                  std::span<const u16> indices) {
    const RwCamera* const camera = kit::drawingCamera();
    if (camera != nullptr && allBelow(indices, vertices.size())) {
        draw(kit::pixelPass(*camera), primitive, indices.size(),
             [&](std::size_t i) { return toLoose(vertices[indices[i]]); });
    }
}

bool RwIm3DTransform(std::span<const RxObjSpace3DVertex> vertices, const RwMatrix* matrix) {
    transformed.clear();
    if (kit::drawingCamera() != nullptr) {
        for (const RxObjSpace3DVertex& vertex : vertices) {
            // Without a matrix, the positions are taken to be in world space already.
            const RwV3d position =
                matrix != nullptr ? rwV3dTransformPoint(vertex.position, *matrix) : vertex.position;
            transformed.push_back({position, vertex.color, {vertex.u, vertex.v}});
        }
    }
    // Tells whether a camera is current, not whether anything was stored. In a frame that is not
    // drawn it can be true with an empty list, from which the render calls add nothing.
    return rwEngineGetCurrentCamera() != nullptr;
}

void RwIm3DRenderPrimitive(RwPrimitive primitive) {
    if (const RwCamera* camera = kit::drawingCamera()) {
        draw(kit::worldPass(*camera), primitive, transformed.size(),
             [](std::size_t i) { return transformed[i]; });
    }
}

void RwIm3DRenderIndexedPrimitive(RwPrimitive primitive, std::span<const u16> indices) {
    const RwCamera* const camera = kit::drawingCamera();
    if (camera != nullptr && allBelow(indices, transformed.size())) {
        draw(kit::worldPass(*camera), primitive, indices.size(),
             [&](std::size_t i) { return transformed[indices[i]]; });
    }
}

void RwIm3DEnd() {
    transformed.clear();
}
