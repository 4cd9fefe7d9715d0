#pragma once

#include "platform/base/endian.h"

/// A `COLL` asset. Its entries follow.
struct zCollGeomTableAsset {
    be<u32> count;
};

/// Model identifiers; 0 for none. The camera's model counts only without a collision model, and an
/// entry with neither keeps the camera from colliding with simple objects of that model.
struct zCollGeomEntryAsset {
    be<u32> modelID;
    be<u32> collisionModelID;
    be<u32> cameraModelID;
};
