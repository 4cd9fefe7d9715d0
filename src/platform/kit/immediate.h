#pragma once

/// Immediate mode: unlit vertices drawn through the current camera under the render states, as the
/// texture raster times the vertex colour. Small calls are cheap: they are merged while the states
/// stay the same.

#include <span>

#include "platform/kit/types.h"

enum class RwPrimitive { LineList, TriangleList, TriangleStrip, TriangleFan };

/// In pixels of the camera's raster, from its top left corner. Never culled or fogged.
struct RwIm2DVertex {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;  ///< From the near to the far screen depth.
    RwRGBA color;
    float u = 0.0f;
    float v = 0.0f;
};

constexpr float RwIm2DGetNearScreenZ() {
    return 0.0f;
}

constexpr float RwIm2DGetFarScreenZ() {
    return 1.0f;
}

void RwIm2DRenderPrimitive(RwPrimitive primitive, std::span<const RwIm2DVertex> vertices);
void rwIm2DRenderIndexedPrimitive(RwPrimitive primitive, std::span<const RwIm2DVertex> vertices,
                                  std::span<const u16> indices);

struct RxObjSpace3DVertex {
    RwV3d position;
    RwV3d normal;  ///< Not read.
    RwRGBA color;
    float u = 0.0f;
    float v = 0.0f;
};
static_assert(sizeof(RxObjSpace3DVertex) == 36);

/// Takes a copy of the vertices for the render calls that follow, in place of any earlier ones.
/// Without a matrix they are in world space. False when there is no current camera.
bool RwIm3DTransform(std::span<const RxObjSpace3DVertex> vertices,
                     const RwMatrix* matrix = nullptr);
void RwIm3DRenderPrimitive(RwPrimitive primitive);
void RwIm3DRenderIndexedPrimitive(RwPrimitive primitive, std::span<const u16> indices);
void RwIm3DEnd();
