/*
 * Holds the shared vertex area and the camera axes, and hands triangles to the kit's immediate
 * mode. The axes keep their last values until iRenderSetCameraViewMatrix runs again. A flush draws
 * whatever has been appended and then starts the buffer afresh.
 */
#include "effects/particles/iRenderBuffer.h"

#include "platform/kit/camera.h"

iRenderArrays gRenderArr;
constinit iRenderBuffer gRenderBuffer;

void iRenderInit() {
    gRenderBuffer = {};
}

void iRenderSetCameraViewMatrix(const xMat4x3* view) {
    if (view) {
        gRenderBuffer.view = *view;
    } else if (const RwCamera* camera = rwEngineGetCurrentCamera()) {
        gRenderBuffer.view = rwObjectGetLTM(camera);
    }
    gRenderBuffer.right = -gRenderBuffer.view.right;
    gRenderBuffer.up = -gRenderBuffer.view.up;
}

void iRenderFlush() {
    iRenderBuffer& buffer = gRenderBuffer;
    if (buffer.vertexCount > 0) {
        iRenderTrianglesImmediate(buffer.vertices.first(buffer.vertexCount),
                                  buffer.indices.first(buffer.indexCount));
    }
    // The counts drop to 0 even when the transform fails, so such a batch is lost and not drawn
    // later.
    buffer.vertexCount = 0;
    buffer.indexCount = 0;
}

void iRenderTrianglesImmediate(std::span<const RxObjSpace3DVertex> vertices,
                               std::span<const u16> indices) {
    if (!RwIm3DTransform(vertices)) {
        return;
    }
    if (indices.empty()) {
        RwIm3DRenderPrimitive(RwPrimitive::TriangleList);
    } else {
        RwIm3DRenderIndexedPrimitive(RwPrimitive::TriangleList, indices);
    }
    RwIm3DEnd();
}
