#pragma once

/// A camera looks along its frame's `at` row. The `up` row points to the top of the picture and the
/// `right` row to its left. Cameras own nothing and are cheap to make.

#include <array>
#include <optional>

#include "platform/kit/frame.h"

enum class RwCameraProjection { Perspective = 1, Parallel = 2 };

/// The order of a camera's frustum planes. Left and right are the picture's.
enum RwFrustumPlane {
    RwFarPlane,
    RwNearPlane,
    RwLeftPlane,
    RwTopPlane,
    RwRightPlane,
    RwBottomPlane
};

/// What a camera's frustum was last worked out from. The frustum is worked out again only when one
/// of these has changed, bit for bit, since the game asks for it many times a frame.
struct RwFrustumSource {
    std::array<RwV3d, 4> place;  ///< The frame's `ltm`: right, up, at and pos.
    RwCameraProjection projection = RwCameraProjection::Perspective;
    RwV2d viewWindow;
    float nearPlane = 0.0f;
    float farPlane = 0.0f;
};

/// A camera's six frustum planes a component at a time, four planes to a vector register: planes 0
/// to 3, then 4, 5, 0 and 1, since a plane that is met twice answers the same both times. A sphere
/// is tested against four at once.
struct RwFrustumRows {
    using Lanes = float __attribute__((vector_size(16)));

    std::array<Lanes, 2> normalX;
    std::array<Lanes, 2> normalY;
    std::array<Lanes, 2> normalZ;
    std::array<Lanes, 2> distance;
};

struct RwCamera : RwObjectHasFrame {
    RwRaster* frameBuffer = nullptr;  ///< A Camera or CameraTexture raster.
    RwRaster* zBuffer = nullptr;
    RpWorld* world = nullptr;  ///< Whose lights shine on what the camera draws.
    float fogPlane = 5.0f;     ///< Fog runs from here to the far plane.

    // Changed through the setters, which keep the rest in step.
    RwCameraProjection projection = RwCameraProjection::Perspective;
    RwV2d viewWindow = {1.0f, 1.0f};  ///< Half the picture's width and height, at distance 1.
    float nearPlane = 0.05f;
    float farPlane = 10.0f;

    /// Worked out when first asked for after the frame or a setting has changed, through the
    /// functions below: the shadows' camera is aimed at every caster that is drawn, and takes a
    /// picture of only a few of them.
    struct View {
        RwMatrix matrix;
        std::array<RwPlane, 6> frustumPlanes;
        RwFrustumRows frustumRows;
        std::optional<RwFrustumSource> frustumSource;
        /// Changes whenever the planes are worked out again, and is never the same for two
        /// cameras: what is made from the planes can be kept while it stays.
        u64 frustumVersion = 0;
        bool matrixOwed = true;
        bool frustumOwed = true;
    };
    mutable View view;
};

/// Takes a world point to (x, y, z), where z is its depth, and x / z and y / z run from 0 to 1
/// from the picture's top left corner. A parallel camera needs no division.
const RwMatrix& rwCameraGetViewMatrix(const RwCamera* camera);

/// Unit normals, pointing outward, in the order of `RwFrustumPlane`.
const std::array<RwPlane, 6>& rwCameraGetFrustumPlanes(const RwCamera* camera);

/// The `View::frustumVersion` of the planes that `rwCameraGetFrustumPlanes` gives now.
u64 rwCameraGetFrustumVersion(const RwCamera* camera);

RwCamera* RwCameraCreate();

/// Leaves the frame and the rasters to the caller.
void RwCameraDestroy(RwCamera* camera);

/// These take effect at once, also in the middle of an update.
void RwCameraSetProjection(RwCamera* camera, RwCameraProjection projection);
void RwCameraSetViewWindow(RwCamera* camera, const RwV2d& viewWindow);
void RwCameraSetNearClipPlane(RwCamera* camera, float distance);
void RwCameraSetFarClipPlane(RwCamera* camera, float distance);

enum class RwFrustumTest { Outside, Boundary, Inside };

RwFrustumTest RwCameraFrustumTestSphere(const RwCamera* camera, const RwSphere& sphere);

/// The frustum planes that a sphere lies wholly beyond, a lane for each as `RwFrustumRows` lays
/// them out. Inline, since models ask for them in pairs as they are culled with their shadows.
struct RwFrustumSides {
    using Mask = s32 __attribute__((vector_size(16)));

    std::array<Mask, 2> beyond;

    bool any() const {
        const Mask either = beyond[0] | beyond[1];
        return (either[0] | either[1] | either[2] | either[3]) != 0;
    }
    RwFrustumSides operator&(const RwFrustumSides& other) const {
        return {{beyond[0] & other.beyond[0], beyond[1] & other.beyond[1]}};
    }
};

RwFrustumSides rwCameraPlanesBeyond(const RwCamera* camera, const RwSphere& sphere);

/// Makes the camera the one that all drawing goes through, placed by its frame's `matrix`.
/// Returns it.
RwCamera* RwCameraBeginUpdate(RwCamera* camera);
void RwCameraEndUpdate(RwCamera* camera);

/// The camera between its begin and its end. Null at other times, when drawing does nothing.
RwCamera* rwEngineGetCurrentCamera();

enum class RwClear : u8 { Color = 0x1, Depth = 0x2 };

/// Works inside and outside an update, whatever the write masks.
void RwCameraClear(RwCamera* camera, RwRGBA color, Flags<RwClear> what);

/// Shows the screen's picture and waits for the retrace.
void RwCameraShowRaster(RwCamera* camera);
