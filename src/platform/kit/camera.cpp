/*
 * Keeps cameras, and works out their view matrix and frustum planes only when they are asked for.
 * Setters and frame movements just mark what is owed, and the getters pay it off, so a field
 * written without its setter leaves old results in use. The frustum is held both as six planes and
 * as rows of four lanes for testing spheres, rebuilt together. Between `RwCameraBeginUpdate` and
 * `RwCameraEndUpdate` a camera is the current one.
 */
#include "platform/kit/camera.h"

#include <cstring>

#include "platform/base/convert.h"
#include "platform/kit/drawing.h"
#include "platform/kit/driver.h"
#include "platform/kit/texture.h"
#include "platform/kit/world.h"

namespace {

RwCamera* currentCamera = nullptr;
// Shared by all cameras, so that no two computed frustums carry the same version.
u64 lastFrustumVersion = 0;

void updateViewMatrix(const RwCamera& camera) {
    // The frame's x runs left and its y up; the picture's run right and down, from the corner.
    const bool perspective = camera.projection == RwCameraProjection::Perspective;
    // Moves the centre of the view to (0.5, 0.5). In perspective it is scaled by depth, because x
    // and y are later divided by it: with a view window of 0.5, a point at x 0.5 and depth 1 gives
    // -0.5 + 0.5 = 0, the left edge, and x -0.5 gives 1. In a parallel view nothing is divided, so
    // it is a plain shift.
    const RwV3d toCorner = {0.5f, 0.5f, 0.0f};
    const RwMatrix frameToPicture = {
        {.right = {divideOr(-0.5f, camera.viewWindow.x, 0.0f), 0.0f, 0.0f},
         .up = {0.0f, divideOr(-0.5f, camera.viewWindow.y, 0.0f), 0.0f},
         .at = rwIdentityMatrix.at + (perspective ? toCorner : RwV3d{})},
        perspective ? RwV3d{} : toCorner};

    RwMatrix worldToFrame;
    RwMatrixInvert(worldToFrame, rwObjectGetLTM(&camera));
    camera.view.matrix = rwMatrixProduct(worldToFrame, frameToPicture);
}

// Must gather everything that `updateFrustum` works from. An input left out here could change
// while the old planes are kept.
RwFrustumSource frustumSourceOf(const RwCamera& camera) {
    const RwMatrix& place = rwObjectGetLTM(&camera);
    return {.place = {place.right, place.up, place.at, place.pos},
            .projection = camera.projection,
            .viewWindow = camera.viewWindow,
            .nearPlane = camera.nearPlane,
            .farPlane = camera.farPlane};
}

bool isSame(const RwFrustumSource& a, const RwFrustumSource& b) {
    static_assert(sizeof(RwFrustumSource) == 4 * sizeof(RwV3d) + sizeof(RwCameraProjection) +
                                                 sizeof(RwV2d) + 2 * sizeof(float),
                  "compared bit for bit, so it must have no padding");
    // Comparing bits means that 0 and -0 differ, which costs only a needless update, while a NaN
    // equals itself and does not force one each time.
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Turns six planes into two groups of four lanes: planes 0 to 3, then 4, 5, 0 and 1. The repeats
// fill the last lanes with real planes, so they cannot change a test that asks whether any plane
// matches.
RwFrustumRows rowsOf(const std::array<RwPlane, 6>& planes) {
    const auto row = [&](int first, auto component) -> RwFrustumRows::Lanes {
        const auto plane = [&](int lane) { return component(planes[(first + lane) % 6]); };
        return RwFrustumRows::Lanes{plane(0), plane(1), plane(2), plane(3)};
    };
    const auto rows = [&](auto component) -> std::array<RwFrustumRows::Lanes, 2> {
        return {row(0, component), row(4, component)};
    };
    return {.normalX = rows([](const RwPlane& plane) { return plane.normal.x; }),
            .normalY = rows([](const RwPlane& plane) { return plane.normal.y; }),
            .normalZ = rows([](const RwPlane& plane) { return plane.normal.z; }),
            .distance = rows([](const RwPlane& plane) { return plane.distance; })};
}

using LaneMask = RwFrustumSides::Mask;

bool anyLane(LaneMask mask) {
    return (mask[0] | mask[1] | mask[2] | mask[3]) != 0;
}

/// Each lane works out `RwPlane::heightOf` for its plane, in the same order of operations.
RwFrustumRows::Lanes heightsAbove(const RwFrustumRows& rows, std::size_t group,
                                  const RwV3d& point) {
    return rows.normalX[group] * point.x + rows.normalY[group] * point.y +
           rows.normalZ[group] * point.z - rows.distance[group];
}

void updateFrustum(const RwCamera& camera) {
    const RwFrustumSource source = frustumSourceOf(camera);
    // A camera that was moved and put back, or set to the value it had, keeps its planes and its
    // version, so whatever was stored against that version still holds.
    if (camera.view.frustumSource && isSame(*camera.view.frustumSource, source)) {
        return;
    }
    camera.view.frustumSource = source;

    const RwMatrix& place = rwObjectGetLTM(&camera);
    const RwV3d at = place.at.normal();
    // All planes face outwards, so a positive height means outside. In a parallel view a side lies
    // `halfExtent` away from the camera at any depth. In perspective it passes through the camera
    // and leans: for an outward x, a forward z and an extent of 1 the normal is (0.71, 0, -0.71),
    // and the point (1, 0, 1) has height 0.
    const auto side = [&](const RwV3d& outward, float halfExtent) -> RwPlane {
        if (camera.projection == RwCameraProjection::Parallel) {
            return {outward, outward.dot(place.pos) + halfExtent};
        }
        const RwV3d normal = (outward - at * halfExtent).normal();
        return {normal, normal.dot(place.pos)};
    };

    auto& planes = camera.view.frustumPlanes;
    planes[RwFarPlane] = {at, at.dot(place.pos) + camera.farPlane};
    // The height above this plane is `nearPlane` minus the depth, so it is positive in front of
    // the near plane.
    planes[RwNearPlane] = {-at, -at.dot(place.pos) - camera.nearPlane};
    // The frame's x runs left, so `right` points out of the left side.
    planes[RwLeftPlane] = side(place.right.normal(), camera.viewWindow.x);
    planes[RwRightPlane] = side(-place.right.normal(), camera.viewWindow.x);
    planes[RwTopPlane] = side(place.up.normal(), camera.viewWindow.y);
    planes[RwBottomPlane] = side(-place.up.normal(), camera.viewWindow.y);
    camera.view.frustumRows = rowsOf(planes);
    camera.view.frustumVersion = ++lastFrustumVersion;
}

void owesView(RwCamera& camera) {
    camera.view.matrixOwed = true;
    camera.view.frustumOwed = true;
}

void frameMoved(RwObjectHasFrame* object) {
    // The cast holds because `RwCameraCreate` sets this callback on cameras.
    owesView(*static_cast<RwCamera*>(object));
}

}  // namespace

RwCamera* RwCameraCreate() {
    auto* camera = new RwCamera;
    camera->onFrameMoved = frameMoved;
    return camera;
}

void RwCameraDestroy(RwCamera* camera) {
    if (camera == nullptr) {
        return;
    }
    // Keeps `currentCamera` from pointing at a deleted camera.
    RwCameraEndUpdate(camera);
    RpWorldRemoveCamera(camera->world, camera);
    _rwObjectHasFrameSetFrame(camera, nullptr);
    delete camera;
}

void RwCameraSetProjection(RwCamera* camera, RwCameraProjection projection) {
    camera->projection = projection;
    owesView(*camera);
}

void RwCameraSetViewWindow(RwCamera* camera, const RwV2d& viewWindow) {
    camera->viewWindow = viewWindow;
    owesView(*camera);
}

void RwCameraSetNearClipPlane(RwCamera* camera, float distance) {
    camera->nearPlane = distance;
    // The clip distances do not enter the view matrix, so only the frustum is owed.
    camera->view.frustumOwed = true;
}

void RwCameraSetFarClipPlane(RwCamera* camera, float distance) {
    camera->farPlane = distance;
    camera->view.frustumOwed = true;
}

const RwMatrix& rwCameraGetViewMatrix(const RwCamera* camera) {
    if (camera->view.matrixOwed) {
        updateViewMatrix(*camera);
        camera->view.matrixOwed = false;
    }
    return camera->view.matrix;
}

const std::array<RwPlane, 6>& rwCameraGetFrustumPlanes(const RwCamera* camera) {
    if (camera->view.frustumOwed) {
        updateFrustum(*camera);
        camera->view.frustumOwed = false;
    }
    return camera->view.frustumPlanes;
}

u64 rwCameraGetFrustumVersion(const RwCamera* camera) {
    // Called for its effect: a pending change must be worked out before the version is read.
    rwCameraGetFrustumPlanes(camera);
    return camera->view.frustumVersion;
}

// With a radius of 2, a height of 3 above one plane is outside, -1 straddles it, and -5 below all
// of them is inside. A sphere that just touches a plane from outside counts as on the boundary.
// Near a corner, a sphere wholly outside may also give `Boundary`, as each plane is tested by
// itself.
RwFrustumTest RwCameraFrustumTestSphere(const RwCamera* camera, const RwSphere& sphere) {
    rwCameraGetFrustumPlanes(camera);
    const RwFrustumRows& rows = camera->view.frustumRows;
    LaneMask beyond = {};
    LaneMask across = {};
    for (std::size_t group = 0; group < rows.distance.size(); ++group) {
        const RwFrustumRows::Lanes height = heightsAbove(rows, group, sphere.center);
        beyond |= height > sphere.radius;
        across |= height > -sphere.radius;
    }
    // Tested first, since a sphere beyond a plane also sets `across`.
    if (anyLane(beyond)) {
        return RwFrustumTest::Outside;
    }
    return anyLane(across) ? RwFrustumTest::Boundary : RwFrustumTest::Inside;
}

RwFrustumSides rwCameraPlanesBeyond(const RwCamera* camera, const RwSphere& sphere) {
    rwCameraGetFrustumPlanes(camera);
    const RwFrustumRows& rows = camera->view.frustumRows;
    // Keeps the answer for each plane, in the lane order of `rowsOf`; the last two lanes of the
    // second group repeat planes 0 and 1.
    return {{heightsAbove(rows, 0, sphere.center) > sphere.radius,
             heightsAbove(rows, 1, sphere.center) > sphere.radius}};
}

RwCamera* RwCameraBeginUpdate(RwCamera* camera) {
    if (camera->frame != nullptr) {
        RwFrameUpdateObjects(camera->frame);
    }
    // Only one camera is current: a second begin replaces the first without ending it.
    currentCamera = camera;
    return camera;
}

void RwCameraEndUpdate(RwCamera* camera) {
    // Ending or destroying some other camera leaves the current one in place.
    if (currentCamera == camera) {
        currentCamera = nullptr;
    }
}

RwCamera* rwEngineGetCurrentCamera() {
    return currentCamera;
}

void RwCameraClear(RwCamera* camera, RwRGBA color, Flags<RwClear> what) {
    // Outside drawing the call does nothing, and the clear is not saved up for later.
    if (kit::gl::isDrawing()) {
        kit::gl::clear(kit::targetOf(*camera), color, what);
    }
}

void RwCameraShowRaster(RwCamera* /*camera*/) {
    rwScreenShow();
}
