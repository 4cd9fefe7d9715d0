#pragma once

/// The vertex area that all immediate-mode effects share. Particles append to it and flush. Other
/// effects simply write from the start of `vertices` and draw what they wrote themselves.

#include <array>
#include <span>

#include "platform/kit/immediate.h"

struct iRenderArrays {
    std::array<u16, 960> indices;
    std::array<RxObjSpace3DVertex, 533> vertices;
};

extern iRenderArrays gRenderArr;

/// Empty between one effect's drawing and the next.
struct iRenderBuffer {
    std::span<u16> indices = gRenderArr.indices;
    std::span<RxObjSpace3DVertex> vertices = gRenderArr.vertices;
    u32 indexCount = 0;
    u32 vertexCount = 0;
    xMat4x3 view;
    xVec3 right;  ///< The view's right row negated: toward the right of the picture.
    xVec3 up;     ///< Its up row negated: down the picture, as texture rows run.
};

extern iRenderBuffer gRenderBuffer;

void iRenderInit();

/// Null takes the kit's current camera.
void iRenderSetCameraViewMatrix(const xMat4x3* view);

/// Draws what has been appended, and empties the buffer.
void iRenderFlush();

/// A triangle list in world space. Without indices the vertices are taken in order.
void iRenderTrianglesImmediate(std::span<const RxObjSpace3DVertex> vertices,
                               std::span<const u16> indices = {});
