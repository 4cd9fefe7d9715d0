/*
 * Draws a chain of models through a camera and world of its own into a texture, and puts that
 * texture on a screen model's material. create builds the parts in order and hands a half-finished
 * build to destroy when a step fails. After that, move places the camera, update redraws the
 * picture and set_model_texture shows it. move and update use the camera unchecked, so they need a
 * create that succeeded.
 */
#include "bosses/prawn/television.h"

#include "foundation/math/xMatrix.h"
#include "platform/kit/atomic.h"
#include "platform/kit/camera.h"
#include "platform/kit/driver.h"
#include "platform/kit/geometry.h"
#include "platform/kit/material.h"
#include "platform/kit/texture.h"
#include "platform/kit/world.h"
#include "render/camera/iCamera.h"
#include "render/light/xLightKit.h"
#include "render/model/iModel.h"
#include "render/model/xModel.h"
#include "render/model/xModelBucket.h"
#include "render/model/zRenderState.h"

namespace {

constexpr float worldExtent = 100000.0f;
constexpr int rasterDepth = 32;
constexpr float nearClip = 0.3f;
constexpr float farClip = 10000.0f;
/// The two render buckets of a model: for far and for near instances.
constexpr int bucketCount = 2;

}  // namespace

// Overwrites every member without freeing anything, so a television that still holds parts needs
// destroy first, and a background colour has to be set after this call.
bool television::create(int width, int height) {
    *this = {};
    width_ = static_cast<float>(width);
    height_ = static_cast<float>(height);

    camera_ = RwCameraCreate();
    if (!camera_) {
        destroy();
        return false;
    }
    world_ = RpWorldCreate(
        {{worldExtent, worldExtent, worldExtent}, {-worldExtent, -worldExtent, -worldExtent}});
    if (!world_) {
        destroy();
        return false;
    }
    RpWorldAddCamera(world_, camera_);
    RwFrame* frame = RwFrameCreate();
    if (!frame) {
        destroy();
        return false;
    }
    _rwObjectHasFrameSetFrame(camera_, frame);
    // The window is the tangent of half the view angle, so 1 by 1 sees 45 degrees to each side, 90
    // in all. Being equal both ways, it suits a square picture such as the prawn's 256 by 256.
    RwCameraSetViewWindow(camera_, {1.0f, 1.0f});
    RwCameraSetProjection(camera_, RwCameraProjection::Perspective);

    raster_ = RwRasterCreate(width, height, rasterDepth, RwRasterKind::CameraTexture);
    if (!raster_) {
        destroy();
        return false;
    }
    camera_->frameBuffer = raster_;
    texture_ = RwTextureCreate(raster_);
    if (!texture_) {
        destroy();
        return false;
    }
    texture_->filter = RwTextureFilter::Linear;
    RwCameraSetNearClipPlane(camera_, nearClip);
    RwCameraSetFarClipPlane(camera_, farClip);
    return true;
}

// Copes with a build that stopped at any step: each part is freed only if it was made, and the
// pointers end null, so a second call does nothing.
void television::destroy() {
    // The texture owns its raster.
    if (texture_) {
        RwTextureDestroy(texture_);
    } else if (raster_) {
        rwRasterDestroy(raster_);
    }
    if (camera_) {
        camera_->frameBuffer = nullptr;
        if (RwFrame* frame = camera_->frame) {
            // The frame is detached from the camera before it is destroyed, so the camera is not
            // left pointing at a freed frame.
            _rwObjectHasFrameSetFrame(camera_, nullptr);
            RwFrameDestroy(frame);
        }
        if (world_) {
            RpWorldRemoveCamera(world_, camera_);
        }
        RwCameraDestroy(camera_);
    }
    if (world_) {
        RpWorldDestroy(world_);
    }
    texture_ = nullptr;
    raster_ = nullptr;
    camera_ = nullptr;
    world_ = nullptr;
}

void television::move(const xVec3& from, const xVec3& to) {
    RwFrame* frame = camera_->frame;
    xMat3x3 look;
    xMat3x3LookAt(look, to, from);
    frame->matrix.right = look.right;
    frame->matrix.up = look.up;
    frame->matrix.at = look.at;
    frame->matrix.pos = from;
    RwFrameUpdateObjects(frame);
}

void television::update(xModelInstance* model, xLightKit* lightKit) {
    // One camera draws at a time, so a camera in the middle of its own picture is ended and
    // flushed here, then resumed below without being cleared.
    RwCamera* interrupted = rwEngineGetCurrentCamera();
    if (interrupted) {
        RwCameraEndUpdate(interrupted);
        RwGameCubeCameraTextureFlush(interrupted->frameBuffer);
    }

    RwCameraClear(camera_, background_, {RwClear::Color, RwClear::Depth});
    iCameraBeginDrawing(camera_);
    zRenderState(RenderPreset::Plain);
    if (lightKit) {
        xLightKit_Enable(lightKit, world_);
    }
    for (xModelInstance* each = model; each; each = each->next) {
        if (each->flags.has(ModelFlag::Visible)) {
            iModelRender(each->data, each->mat);
        }
    }
    if (lightKit) {
        xLightKit_Enable(nullptr, world_);
    }
    RwCameraEndUpdate(camera_);
    RwGameCubeCameraTextureFlush(raster_);

    if (interrupted) {
        iCameraBeginDrawing(interrupted);
    }
}

void television::set_model_texture(xModelInstance* model) const {
    // A model that the buckets do not sort is drawn as its own atomic.
    RpAtomic* atomics[bucketCount] = {model->data, nullptr};
    if (model->bucket) {
        for (int which = 0; which < bucketCount; ++which) {
            const xModelBucket* bucket = model->bucket[which];
            atomics[which] = bucket ? bucket->atomic : nullptr;
        }
    }
    // Both buckets' atomics take the picture, since either may be the one drawn. Without buckets
    // the second slot is null, and the loop ends after the model's own atomic.
    for (const RpAtomic* atomic : atomics) {
        const RpGeometry* geometry = atomic ? atomic->geometry : nullptr;
        if (!geometry || geometry->materials.empty()) {
            return;
        }
        RpMaterialSetTexture(geometry->materials.front(), texture_);
    }
}
