/*
 * Wraps the graphics kit's cameras: builds and destroys them, brackets their drawing, and passes
 * on view, clip and fog settings. The clip distances are shared by all cameras and only stored
 * when set; a camera picks them up at creation, the near one again in iCameraBegin, and the world
 * camera the far one in iCameraSetFogRenderStates. That camera is the one last given to
 * iCameraAssignEnv, and until there is one the fog changes render states only. Frustum planes are
 * handed out rearranged in columns and kept by frustum version, so an unmoved camera costs a copy.
 */
#include "render/camera/iCamera.h"

#include <algorithm>
#include <array>

#include "effects/screen/iScrFX.h"
#include "platform/kit/camera.h"
#include "platform/kit/renderState.h"
#include "platform/kit/texture.h"
#include "platform/kit/world.h"
#include "render/shadow/xShadow.h"
#include "world/flow/zGlobals.h"
#include "world/scene/iEnv.h"

namespace {

constexpr float defaultNearClip = 0.05f;
constexpr float defaultFarClip = 400.0f;

RwCamera* sMainGameCamera = nullptr;
RwCamera* sWorldCamera = nullptr;
float sCameraNearClip = defaultNearClip;
float sCameraFarClip = defaultFarClip;

using PlaneGroup = std::array<RwFrustumPlane, 4>;
using PlaneColumns = std::array<xVec4, 12>;

// Transposes four planes: the plane at place i of `group` lands in component i of each column. For
// the sides, the first column holds the x of the left, right, bottom and top normals, and the
// fourth holds their distances.
void writeColumns(const std::array<RwPlane, 6>& planes, const PlaneGroup& group,
                  std::span<xVec4, 4> columns) {
    const auto column = [&](auto part) -> xVec4 {
        return {part(planes[group[0]]), part(planes[group[1]]), part(planes[group[2]]),
                part(planes[group[3]])};
    };
    for (int axis = 0; axis < 3; ++axis) {
        columns[axis] = column([axis](const RwPlane& plane) { return plane.normal[axis]; });
    }
    columns[3] = column([](const RwPlane& plane) { return plane.distance; });
}

PlaneColumns columnsOf(const std::array<RwPlane, 6>& planes) {
    constexpr PlaneGroup sides = {RwLeftPlane, RwRightPlane, RwBottomPlane, RwTopPlane};
    constexpr PlaneGroup depth = {RwNearPlane, RwFarPlane, RwLeftPlane, RwRightPlane};
    PlaneColumns columns;
    const std::span<xVec4, 12> all = columns;
    writeColumns(planes, sides, all.subspan<0, 4>());
    writeColumns(planes, depth, all.subspan<4, 4>());
    writeColumns(planes, sides, all.subspan<8, 4>());
    return columns;
}

/// The columns last written for a frustum, by its version.
struct KeptColumns {
    u64 frustumVersion = 0;  ///< No frustum has 0.
    PlaneColumns columns;
};

/// The shadows' and the television's cameras draw in the middle of the main camera's update, and
/// the main camera's planes are written again after each of their pictures: with two kept, the
/// main camera's stay while it has not moved.
std::array<KeptColumns, 2> keptColumns;
std::size_t latestKept = 0;

// Looks at the slot used last, then at the other, and overwrites that other one when neither
// matches. With versions 5, 9, 5 the first two calls build columns and the third finds its own
// again. A third version would push out the one used longer ago. The reference is good only until
// a later call rewrites its slot, so callers copy from it.
const PlaneColumns& columnsFor(const RwCamera& camera) {
    const u64 version = rwCameraGetFrustumVersion(&camera);
    if (keptColumns[latestKept].frustumVersion != version) {
        latestKept = 1 - latestKept;
        KeptColumns& kept = keptColumns[latestKept];
        if (kept.frustumVersion != version) {
            kept = {version, columnsOf(rwCameraGetFrustumPlanes(&camera))};
        }
    }
    return keptColumns[latestKept].columns;
}

}  // namespace

RwCamera* iCameraCreate(int width, int height, bool main) {
    RwCamera* camera = RwCameraCreate();
    _rwObjectHasFrameSetFrame(camera, RwFrameCreate());
    camera->frameBuffer = RwRasterCreate(width, height, 0, RwRasterKind::Camera);
    camera->zBuffer = RwRasterCreate(width, height, 0, RwRasterKind::Depth);
    RwCameraSetFarClipPlane(camera, sCameraFarClip);
    RwCameraSetNearClipPlane(camera, sCameraNearClip);
    RwCameraSetViewWindow(camera, {1.0f, 1.0f});
    if (main) {
        iScrFxCameraCreated(camera);
        sMainGameCamera = camera;
    }
    return camera;
}

void iCameraDestroy(RwCamera* camera) {
    // Comes before anything is taken apart, while the camera still has its frame and its world.
    _rwFrameSyncDirty();
    if (camera->world) {
        RpWorldRemoveCamera(camera->world, camera);
    }
    if (camera == sMainGameCamera) {
        iScrFxCameraDestroyed(camera);
        sMainGameCamera = nullptr;
    }
    // iCameraSetFogRenderStates writes through this pointer whenever it is not null, so it must
    // not outlive the camera.
    if (camera == sWorldCamera) {
        sWorldCamera = nullptr;
    }
    // The frame and both rasters are reached through the camera, so the camera itself goes last.
    RwFrameDestroy(camera->frame);
    rwRasterDestroy(camera->frameBuffer);
    rwRasterDestroy(camera->zBuffer);
    RwCameraDestroy(camera);
}

void iCameraBegin(RwCamera* camera, bool clear) {
    if (clear) {
        const iFogParams& fog = globals.fog.current;
        Flags<RwClear> what = RwClear::Depth;
        // The colour to clear to is the fog's background, so it is cleared only while there is
        // fog.
        what.set(RwClear::Color, fog.kind != FogKind::None);
        RwCameraClear(camera, fog.backgroundColor, what);
    }
    // Set again at each start because iCameraSetNearFarClip does not touch cameras that already
    // exist.
    RwCameraSetNearClipPlane(camera, sCameraNearClip);
    RwCameraBeginUpdate(camera);
}

void iCameraEnd(RwCamera* camera) {
    // The first effects call still belongs to the camera's update, the second needs it finished,
    // so the three calls cannot trade places.
    iScrFxCameraEndScene(camera);
    RwCameraEndUpdate(camera);
    iScrFxPostCameraEnd(camera);
}

void iCameraShowRaster(RwCamera* camera) {
    RwCameraShowRaster(camera);
}

void iCameraUpdatePos(RwCamera* camera, const xMat4x3& placement) {
    camera->frame->matrix = placement;
    rwFrameOrthonormalize(camera->frame);
}

void iCameraSetFOV(RwCamera* camera, float fov) {
    // The view window is given in half sizes at distance 1, and 0.75 is the height of a 4:3
    // picture over its width. A `fov` of 90 gives a half width of 1 and a half height of 0.75.
    const float halfWidth = itan(degreesToRadians(0.5f * fov));
    RwCameraSetViewWindow(camera, {halfWidth, 0.75f * halfWidth});
}

void iCameraAssignEnv(RwCamera* camera, iEnv* env) {
    sWorldCamera = camera;
    RpWorldAddCamera(env->world, camera);
    xShadowSetWorld(env->world);
}

void iCamGetViewMatrix(RwCamera* camera, xMat4x3& view) {
    const RwMatrix& source = rwCameraGetViewMatrix(camera);
    view = {{.right = source.right, .up = source.up, .at = source.at}, source.pos};
}

void iCameraSetNearFarClip(float nearClip, float farClip) {
    // The two distances fall back separately: (0, 250) gives a near plane of 0.05 and a far plane
    // of 250.
    sCameraNearClip = nearClip > 0.0f ? nearClip : defaultNearClip;
    sCameraFarClip = farClip > 0.0f ? farClip : defaultFarClip;
}

void iCameraFrustumPlanes(RwCamera* camera, std::span<xVec4, 12> planes) {
    std::ranges::copy(columnsFor(*camera), planes.begin());
}

void iCameraBeginDrawing(RwCamera* camera) {
    RwCameraBeginUpdate(camera);
    iCameraFrustumPlanes(camera, globals.camera.frustumPlanes);
}

void iCameraSetFogRenderStates() {
    const iFogParams& fog = globals.fog.current;
    const bool foggy = fog.kind != FogKind::None;
    RwRenderStateSet(rwState::fogEnable, foggy);
    if (foggy) {
        RwRenderStateSet(rwState::fogType, static_cast<RwFogType>(fog.kind));
        RwRenderStateSet(rwState::fogColor, fog.fogColor);
        RwRenderStateSet(rwState::fogDensity, fog.density);
    }

    if (!sWorldCamera) {
        return;
    }
    if (foggy) {
        sWorldCamera->fogPlane = fog.start;
    }
    // With fog, nothing beyond its end is drawn. Without it the shared far distance returns, which
    // is also how a new one reaches the world camera.
    RwCameraSetFarClipPlane(sWorldCamera, foggy ? fog.end : sCameraFarClip);
}
