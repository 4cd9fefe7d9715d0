// The shadow camera, which renders a caster's silhouette into a texture.

#include <optional>

#include "platform/kit/camera.h"
#include "platform/kit/driver.h"
#include "platform/kit/immediate.h"
#include "platform/kit/renderState.h"
#include "platform/kit/texture.h"
#include "platform/kit/world.h"
#include "render/camera/iCamera.h"
#include "render/camera/iDraw.h"
#include "render/shadow/xShadow.h"
#include "world/flow/zGlobals.h"

RwCamera* ShadowCamera = nullptr;
RwRaster* ShadowRenderRaster = nullptr;
float gShadowObjectRadius = 0.0f;

namespace {

constexpr int rasterSize = 256;

/// The tangent of a tenth of a degree: so narrow that the picture is all but orthographic.
constexpr float viewWindow = 0.001745331f;

/// Where `xShadowSetLight` last aimed the camera, until its frame is next needed: the player and
/// every NPC aim it as they are drawn, and only a few of them take a picture with it. The last aim
/// is all that counts, as an aim sets the whole of the frame.
struct Aim {
    xVec3 pos;
    xVec3 direction;
};
std::optional<Aim> pendingAim;

void takeAim() {
    if (!pendingAim) {
        return;
    }
    // Shadows fall straight down only because of what xMat3x3LookVec makes of the vertical.
    RwFrame* frame = ShadowCamera->frame;
    xMat3x3LookVec(frame->matrix, xVec3Normalized(pendingAim->direction));
    frame->matrix.pos = pendingAim->pos;
    rwFrameOrthonormalize(frame);
    pendingAim.reset();
}

/// Backs the camera away until the sphere just fills its picture and its depth range.
void ShadowCameraSetSpherePersp(const xVec3& center, float radius) {
    takeAim();
    const float distance = radius / viewWindow;
    RwCameraSetNearClipPlane(ShadowCamera, distance - radius);
    RwCameraSetFarClipPlane(ShadowCamera, distance + radius);

    RwFrame* frame = ShadowCamera->frame;
    frame->matrix.pos = center - frame->matrix.at * distance;
    rwFrameOrthonormalize(frame);
    gShadowObjectRadius = radius;
}

void InvertRaster() {
    RwRenderStateSet(rwState::textureRaster, nullptr);
    RwRenderStateSet(rwState::depthTest, false);
    RwRenderStateSet(rwState::vertexAlpha, true);
    RwRenderStateSet(rwState::srcBlend, RwBlendFunction::InvDestColor);
    RwRenderStateSet(rwState::destBlend, RwBlendFunction::Zero);
    Im2DRenderQuad(0.0f, 0.0f, rasterSize, rasterSize, RwIm2DGetNearScreenZ(), 0.0f, 0.0f);
}

void drawSilhouette(void* data, void (*render)(void*), bool noInvert) {
    RwRenderStateSet(rwState::textureRaster, nullptr);
    RwRenderStateSet(rwState::depthWrite, false);
    RwRenderStateSet(rwState::depthTest, false);
    RwRenderStateSet(rwState::vertexAlpha, true);
    render(data);
    if (!noInvert) {
        InvertRaster();
    }
    RwRenderStateSet(rwState::depthWrite, true);
    RwRenderStateSet(rwState::depthTest, true);
    RwRenderStateSet(rwState::srcBlend, RwBlendFunction::SrcAlpha);
    RwRenderStateSet(rwState::destBlend, RwBlendFunction::InvSrcAlpha);
}

}  // namespace

void xShadowInit() {
    ShadowCamera = RwCameraCreate();
    _rwObjectHasFrameSetFrame(ShadowCamera, RwFrameCreate());
    RwCameraSetViewWindow(ShadowCamera, {viewWindow, viewWindow});
    ShadowCamera->zBuffer = RwRasterCreate(rasterSize, rasterSize, 0, RwRasterKind::Depth);
    ShadowCamera->frameBuffer =
        RwRasterCreate(rasterSize, rasterSize, 0, RwRasterKind::CameraTexture);
}

void xShadowSetWorld(RpWorld* world) {
    RpWorldAddCamera(world, ShadowCamera);
}

void xShadowSetLight(const xVec3& pos, const xVec3& direction, float /*unused*/) {
    pendingAim = Aim{pos, direction};
}

const xMat4x3& xShadowCameraMatrix() {
    takeAim();
    return ShadowCamera->frame->matrix;
}

void xShadowCameraUpdate(void* data, void (*render)(void* data), const xVec3& center, float radius,
                         bool noInvert) {
    ShadowCameraSetSpherePersp(center, radius);

    const bool fog = rwRenderStateGet(rwState::fogEnable);
    RwRenderStateSet(rwState::fogEnable, false);
    RwCamera* interrupted = rwEngineGetCurrentCamera();
    if (interrupted) {
        RwCameraEndUpdate(interrupted);
    }

    RwCameraClear(ShadowCamera, {255, 255, 255, 0}, RwClear::Color);
    iCameraBeginDrawing(ShadowCamera);
    drawSilhouette(data, render, noInvert);
    RwCameraEndUpdate(ShadowCamera);
    RwGameCubeCameraTextureFlush(ShadowCamera->frameBuffer);
    ShadowRenderRaster = ShadowCamera->frameBuffer;

    if (interrupted) {
        iCameraBeginDrawing(interrupted);
    }
    RwRenderStateSet(rwState::fogEnable, fog);
}
