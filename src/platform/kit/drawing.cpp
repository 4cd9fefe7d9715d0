/*
 * Turns the current camera and render states into the settings of a draw pass. World passes take
 * points through the camera's view matrix to clip space and may add culling and fog, while pixel
 * passes map picture coordinates straight to clip space and set neither. Both start from the same
 * render states and target, where a null target stands for the screen.
 */
#include "platform/kit/drawing.h"

#include <algorithm>

#include "platform/base/convert.h"
#include "platform/kit/engine.h"
#include "platform/kit/texture.h"

namespace kit {
namespace {

using gl::Row;

// As a row it yields 1 for any point, so its weight in a sum is a constant term.
constexpr Row one = {0.0f, 0.0f, 0.0f, 1.0f};

// Points are row vectors, so one output component draws on a column of the matrix, with the
// position as its constant.
Row columnOf(const RwMatrix& matrix, int axis) {
    return {matrix.right[axis], matrix.up[axis], matrix.at[axis], matrix.pos[axis]};
}

Row weightedSum(float weightA, const Row& a, float weightB, const Row& b) {
    Row sum;
    for (std::size_t i = 0; i < sum.size(); ++i) {
        sum[i] = weightA * a[i] + weightB * b[i];
    }
    return sum;
}

std::array<Row, 4> worldToClip(const RwCamera& camera) {
    const bool perspective = camera.projection == RwCameraProjection::Perspective;
    const Row depth = columnOf(rwCameraGetViewMatrix(&camera), 2);
    const Row w = perspective ? depth : one;

    const float near = camera.nearPlane;
    const float far = camera.farPlane;
    const float perRange = divideOr(1.0f, far - near, 0.0f);
    // Takes the near plane to -1 and the far plane to 1 after the division by w. With planes at 1
    // and 3, perspective gives 2 * depth - 3, so depth 3 comes to 3 / 3.
    const Row z = perspective ? weightedSum((far + near) * perRange, depth,
                                            -2.0f * far * near * perRange, one)
                              : weightedSum(2.0f * perRange, depth, -(far + near) * perRange, one);
    // View x and y run from 0 to 1 times w, and clip space from -w to w. The signs of y are
    // reversed because the view counts down from the top.
    return {weightedSum(2.0f, columnOf(rwCameraGetViewMatrix(&camera), 0), -1.0f, w),
            weightedSum(-2.0f, columnOf(rwCameraGetViewMatrix(&camera), 1), 1.0f, w), z, w};
}

Row fogAmountOf(const RwCamera& camera) {
    constexpr float thinnest = 0.001f;
    // The floor keeps the divisor above zero when the fog starts at or past the far plane. With
    // fog from 5 to 10, depth 7.5 gives 0.5.
    const float perDepth = 1.0f / std::max(camera.farPlane - camera.fogPlane, thinnest);
    return weightedSum(perDepth, columnOf(rwCameraGetViewMatrix(&camera), 2),
                       -camera.fogPlane * perDepth, one);
}

gl::Pass passUnderStates(const RwCamera& camera) {
    const RwRenderStates& states = gRwRenderStates;
    return {.target = targetOf(camera),
            .flatShaded = states.shadeMode == RwShadeMode::Flat,
            .depthTest = states.depthTest,
            .depthWrite = states.depthWrite,
            .colorWrite = states.colorWrite,
            .alphaWrite = states.alphaWrite,
            .srcBlend = states.srcBlend,
            .destBlend = states.destBlend,
            .alphaReference = states.alphaReference,
            .testsOnlyTextureAlpha = states.depthBeforeTexturing && states.alphaReference <= 1};
}

}  // namespace

// Null unless a camera is in its update and the graphics layer is drawing too.
const RwCamera* drawingCamera() {
    const RwCamera* const camera = rwEngineGetCurrentCamera();
    return camera != nullptr && gl::isDrawing() ? camera : nullptr;
}

RwRaster* targetOf(const RwCamera& camera) {
    RwRaster* const raster = camera.frameBuffer;
    return raster != nullptr && raster->kind == RwRasterKind::CameraTexture ? raster : nullptr;
}

gl::Pass worldPass(const RwCamera& camera) {
    gl::Pass pass = passUnderStates(camera);
    pass.toClip = worldToClip(camera);
    pass.cullMode = gRwRenderStates.cullMode;
    if (gRwRenderStates.fogEnable) {
        pass.fogged = true;
        pass.fogAmount = fogAmountOf(camera);
        pass.fogColor = gRwRenderStates.fogColor;
    }
    return pass;
}

gl::Pass pixelPass(const RwCamera& camera) {
    gl::Pass pass = passUnderStates(camera);
    // Pixels are counted on the raster being drawn to, or on the screen mode when there is none.
    pass.toClip = pass.target != nullptr ? pixelsToClip(pass.target->width, pass.target->height)
                                         : pixelsToClip(rwScreenMode.width, rwScreenMode.height);
    return pass;
}

std::array<Row, 4> pixelsToClip(int width, int height) {
    // At a width of 640, x = 0 goes to -1 and x = 640 to 1. Row 0 is the top, and z from 0 to 1
    // fills the clip range.
    return {Row{2.0f / static_cast<float>(width), 0.0f, 0.0f, -1.0f},
            Row{0.0f, -2.0f / static_cast<float>(height), 0.0f, 1.0f}, Row{0.0f, 0.0f, 2.0f, -1.0f},
            one};
}

gl::Sampling samplingOf(const RwTexture* texture) {
    if (texture == nullptr) {
        return {};
    }
    return {texture->raster, texture->filter, texture->addressU, texture->addressV};
}

}  // namespace kit
