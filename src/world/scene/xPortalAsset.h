#pragma once

#include "world/events/xBaseAsset.h"

/// A `PORT` asset: a place to send the player to. The links follow.
struct xPortalAsset : xBaseAsset {
    /// In a jump within the scene, an angle of this or more leaves the player facing as before.
    static constexpr float keepFacing = 1000.0f;

    be<u32> assetCameraID;  ///< The camera object of the checkpoint there.
    be<u32> assetMarkerID;  ///< The `MRKR` asset at which the player arrives.
    be<float> ang;          ///< The yaw on arrival, in degrees.

    /// The destination's code, in reading order or back to front. Only the second ("10DM") lets
    /// the switch see that it stays within a level.
    char sceneID[4] = {};
};
static_assert(sizeof(xPortalAsset) == 24);
