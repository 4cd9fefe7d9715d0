#pragma once

/// The records by which level data steers the camera.

#include "world/events/xBaseAsset.h"

/// A `CAM ` asset: a placed camera frame.
struct xCamAsset : xBaseAsset {
    be<xVec3> pos;
    be<xVec3> at;
    be<xVec3> up;
    be<xVec3> right;
    u8 unused0[16] = {};
    be<float> fov;  ///< Degrees.
    be<float> transitionTime;
    u8 unused1[56] = {};

    xMat4x3 matrix() const { return {{.right = right, .up = up, .at = at}, pos}; }
};
static_assert(sizeof(xCamAsset) == 136);

struct CameraFly_asset : xDynAsset {
    static constexpr const char* typeName = "game_object:Flythrough";

    be<u32> flyID;  ///< A `FLY ` asset: an array of `zFlyKey`.
};
static_assert(sizeof(CameraFly_asset) == 20);

inline constexpr float zFlyKeysPerSecond = 30.0f;

/// One recorded camera frame. The recording looks down its negative z axis.
template <std::endian Order>
struct zFlyKeyAs {
    Stored<s32, Order> frame;
    Stored<xVec3, Order> left;
    Stored<xVec3, Order> up;
    Stored<xVec3, Order> back;
    Stored<xVec3, Order> pos;
    Stored<xVec2, Order> aperture;  ///< This and the focal length are read only by cutscenes.
    Stored<float, Order> focalLength;

    xMat3x3 rotation() const { return {.right = -left.get(), .up = up, .at = -back.get()}; }
};

/// Unlike nearly everything else on the disc, a fly-through's keys are little-endian.
using zFlyKey = zFlyKeyAs<std::endian::little>;
static_assert(sizeof(zFlyKey) == 64);

struct CameraTweak_asset : xDynAsset {
    static constexpr const char* typeName = "game_object:Camera_Tweak";

    be<s32> priority;
    be<float> blendTime;
    be<float> pitchDegrees;  ///< Added to the view's pitch.
    be<float> distanceScale;
};
static_assert(sizeof(CameraTweak_asset) == 32);
