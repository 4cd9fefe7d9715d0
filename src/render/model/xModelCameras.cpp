// Cameras that the model code keeps for itself.

#include "platform/kit/camera.h"
#include "platform/kit/engine.h"
#include "platform/kit/texture.h"
#include "platform/kit/world.h"
#include "render/model/DummyWorld.h"
#include "render/model/xModel.h"

// A missing frame buffer, or a missing depth raster when one was asked for, hands the half-built
// camera to CameraDestroy and yields null. Without `zBuffer` the null depth raster is no failure.
RwCamera* CameraCreate(int width, int height, bool zBuffer) {
    RwCamera* const camera = RwCameraCreate();
    _rwObjectHasFrameSetFrame(camera, RwFrameCreate());
    camera->frameBuffer = RwRasterCreate(width, height, 0, RwRasterKind::Camera);
    camera->zBuffer = zBuffer ? RwRasterCreate(width, height, 0, RwRasterKind::Depth) : nullptr;
    if (!camera->frameBuffer || (zBuffer && !camera->zBuffer)) {
        CameraDestroy(camera);
        return nullptr;
    }
    return camera;
}

// Takes null and cameras that lack a frame or a raster, as CameraCreate relies on when it fails.
// The parts go first, because their pointers are read from the camera.
void CameraDestroy(RwCamera* camera) {
    if (!camera) {
        return;
    }
    if (camera->frame) {
        RwFrameDestroy(camera->frame);
    }
    for (RwRaster* const raster : {camera->frameBuffer, camera->zBuffer}) {
        if (raster) {
            rwRasterDestroy(raster);
        }
    }
    RwCameraDestroy(camera);
}

DummyWorld::DummyWorld(float reach)
    : world_(RpWorldCreate({xVec3::create(reach), xVec3::create(-reach)})),
      camera_(CameraCreate(rwScreenMode.width, rwScreenMode.height, false)) {
    RpWorldAddCamera(world_, camera_);
}

// Takes the camera out of the world while both still exist, and only then destroys them.
DummyWorld::~DummyWorld() {
    RpWorldRemoveCamera(world_, camera_);
    CameraDestroy(camera_);
    RpWorldDestroy(world_);
}
