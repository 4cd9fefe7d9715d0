#pragma once

/// Riding. The rider remembers where it stands in its driver's frame, and moves as that point does.
/// The carry blends in after mounting and fades out after dismounting; both can run at once.

#include "collision/shapes/xCollis.h"

struct xEnt;
struct xScene;

enum class DriveFlag : u32 {
    FollowYaw = 0x1,   ///< The owner's choice: the rider turns with the driver.
    OnTriangle = 0x2,  ///< The carry follows a triangle of the driver's animated model.
};

/// Owned by the rider. Times are in seconds.
struct xEntDrive {
    struct tri_data {
        xCollis::tri_data coll_tri;
        xVec3 local_point;  ///< The contact point in the driver's frame.
        float yaw = 0.0f;
        const xCollis* contact = nullptr;  ///< The rider's, read again at every update.
    };

    Flags<DriveFlag> flags;
    float old_fade_zoru = 0.0f;
    float old_fade_left = 0.0f;
    float old_weight = 0.0f;
    float mount_zoru = 0.0f;
    float mount_left = 0.0f;
    float weight = 0.0f;
    xEnt* old_driver = nullptr;
    xEnt* driver = nullptr;
    xEnt* rider = nullptr;
    xVec3 old_local_pos;  ///< The rider in the old driver's frame.
    xVec3 local_pos;      ///< The rider in the driver's frame.
    xVec3 last_pos;       ///< The rider in the world, after the last update.
    float driver_yaw = 0.0f;
    xVec3 offset;  ///< How far the last update carried the rider.
    tri_data tri;
};

void xEntDriveInit(xEntDrive* drive, xEnt* rider);

/// A negative time mounts at once. A contact with triangle data must outlive the ride.
void xEntDriveMount(xEntDrive* drive, xEnt* driver, float mountTime, const xCollis* contact);

/// A time of 0 never fades: pass a tiny one to let go at once.
void xEntDriveDismount(xEntDrive* drive, float fade_zoru);

void xEntDriveUpdate(xEntDrive* drive, xScene* scene, float dt, const xCollis* contact);
