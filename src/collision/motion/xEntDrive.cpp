/*
 * Carries a rider along with the entity it stands on. The driver's displacement since the last
 * update, times a weight from 0 to 1, is added to the rider's frame. Mounting raises the weight;
 * dismounting moves the ride into the old_ fields, where it fades while a new driver may already
 * be taking over. An update first advances the weights, then applies the carries, and notes the
 * rider's place last, since the next update measures from it. xEntDriveInit comes before the other
 * calls.
 */
#include "collision/motion/xEntDrive.h"

#include "collision/shapes/xCollide.h"
#include "platform/kit/atomic.h"
#include "platform/kit/geometry.h"
#include "render/model/xModel.h"
#include "world/entity/xEnt.h"

namespace {

bool hasFrame(const xEnt* ent) {
    return ent && ent->frame;
}

// The axes are normalized so that a scaled driver does not distort the angles.
float yawOf(const xEnt& driver) {
    const xMat4x3& mat = driver.frame->mat;
    const xMat3x3 rotation = {.right = xVec3Normalized(mat.right),
                              .up = xVec3Normalized(mat.up),
                              .at = xVec3Normalized(mat.at)};
    return xMat3x3GetEuler(rotation).x;
}

void startBlendIn(xEntDrive& drive, float fromWeight, float mountTime) {
    const bool atOnce = mountTime < 0.0f;
    drive.weight = atOnce ? 1.0f : fromWeight;
    // The time left matches the starting weight, so advanceWeights goes on without a jump: from
    // 0.25 with a mountTime of 2, 1.5 seconds are left, and 1 - 1.5 / 2 is 0.25 again.
    drive.mount_left = atOnce ? 0.0f : mountTime * (1.0f - fromWeight);
    drive.mount_zoru = mountTime;
}

void forgetOldDriver(xEntDrive& drive) {
    drive.old_driver = nullptr;
    drive.old_weight = 0.0f;
    drive.old_fade_zoru = 0.0f;
    drive.old_fade_left = 0.0f;
}

/// The point of the driver's triangle that the rider stands on, in the world. Contacts number the
/// triangles of the collision model.
xVec3 contactPoint(const xEntDrive& drive) {
    return xCollisTriHit(drive.tri.coll_tri, *drive.driver->modelForCollision());
}

void standOnTriangle(xEntDrive& drive, const xCollis& contact) {
    drive.flags.set(DriveFlag::OnTriangle);
    drive.tri.coll_tri = contact.tri;
    drive.tri.local_point = xMat4x3Tolocal(drive.driver->frame->mat, contactPoint(drive));
    drive.tri.contact = &contact;
}

void advanceWeights(xEntDrive& drive, float dt) {
    if (drive.old_fade_left > 0.0f) {
        drive.old_fade_left = std::max(drive.old_fade_left - dt, 0.0f);
        drive.old_weight = divideOr(drive.old_fade_left, drive.old_fade_zoru, 0.0f);
    }
    if (drive.mount_left > 0.0f) {
        drive.mount_left = std::max(drive.mount_left - dt, 0.0f);
        drive.weight = 1.0f - divideOr(drive.mount_left, drive.mount_zoru, 0.0f);
    }
}

void turnWithDriver(xEntDrive& drive) {
    const float yaw = yawOf(*drive.driver);
    xMat4x3& mat = drive.rider->frame->mat;
    xMat3x3RMulRotY(mat, mat, drive.weight * (yaw - drive.driver_yaw));
    drive.driver_yaw = yaw;
}

void carry(xEntDrive& drive, const xVec3& displacement) {
    xEntFrame& frame = *drive.rider->frame;
    frame.dpos = displacement;
    frame.mat.pos += displacement;
    drive.offset += displacement;
}

// Small jitter on the same triangle does not move the followed point: an edge value going from
// 0.30 to 0.38 stays, from 0.30 to 0.45 does not.
bool hasWalkedOn(const xCollis::tri_data& from, const xCollis::tri_data& to) {
    constexpr float slack = 0.1f;
    return to.index != from.index || std::fabs(to.toward_edge - from.toward_edge) > slack ||
           std::fabs(to.along_edge - from.along_edge) > slack;
}

/// How far the driver's animation has moved the point under the rider since the last update.
xVec3 followTriangle(xEntDrive& drive) {
    const xEnt& driver = *drive.driver;
    xModelInstance* model = driver.modelForCollision();
    if (xModelAnimCollDirty(model)) {
        xModelAnimCollRefresh(model);
    }
    const xMat4x3& driverMat = driver.frame->mat;
    // Measured before the contact below replaces the triangle; otherwise the rider's own steps
    // would count as movement of the driver.
    const xVec3 moved = contactPoint(drive) - xMat4x3Toworld(driverMat, drive.tri.local_point);

    const xCollis& contact = *drive.tri.contact;
    if (contact.object == &driver && hasWalkedOn(drive.tri.coll_tri, contact.tri)) {
        drive.tri.coll_tri = contact.tri;
    }

    const xMat4x3 modelMat = xModelGetFrame(model);
    // The model takes the driver's frame just for this measurement, so that local_point does not
    // depend on where the model's own frame stands.
    xModelSetFrame(model, driverMat);
    drive.tri.local_point = xMat4x3Tolocal(driverMat, contactPoint(drive));
    xModelSetFrame(model, modelMat);
    return moved;
}

/// How far a point of the driver's frame has moved away from where the rider last was.
xVec3 followFrame(const xEntDrive& drive, const xEnt& driver, const xVec3& localPos) {
    // Measured from last_pos and not from the rider's present place, so steps the rider took
    // itself since the last update stay out of the result.
    return xMat4x3Toworld(driver.frame->mat, localPos) - drive.last_pos;
}

/// A driver that breaks or cracks changes its model under the rider.
bool hasLostTriangle(const xEntDrive& drive) {
    const RpGeometry& geometry = *drive.driver->modelForCollision()->data->geometry;
    return drive.tri.coll_tri.index >= geometry.triangles.size();
}

void carryByDriver(xEntDrive& drive) {
    if (drive.flags.has(DriveFlag::OnTriangle) && hasLostTriangle(drive)) {
        // The ride goes on by the driver's frame. local_pos is renewed after a carry on a triangle
        // too, so it is ready for the switch.
        drive.flags.clear(DriveFlag::OnTriangle);
    }
    const xVec3 moved = drive.flags.has(DriveFlag::OnTriangle)
                            ? followTriangle(drive)
                            : followFrame(drive, *drive.driver, drive.local_pos);
    carry(drive, moved * drive.weight);
    if (drive.rider->model) {
        xEntGetPos(drive.rider) = drive.rider->frame->mat.pos;
    }
}

/// Notes where the rider is now, and returns that in the frame of `driver`.
xVec3 locateRider(xEntDrive& drive, const xEnt& driver) {
    drive.last_pos = drive.rider->frame->mat.pos;
    return xMat4x3Tolocal(driver.frame->mat, drive.last_pos);
}

}  // namespace

void xEntDriveInit(xEntDrive* drive, xEnt* rider) {
    if (!drive) {
        return;
    }
    // This clears FollowYaw too. The owner sets it again before mounting, because the mount takes
    // the first driver_yaw to measure turns from.
    drive->flags = {};
    forgetOldDriver(*drive);
    drive->driver = nullptr;
    drive->weight = 0.0f;
    drive->mount_zoru = 0.0f;
    drive->mount_left = 0.0f;
    drive->rider = rider;
}

void xEntDriveMount(xEntDrive* drive, xEnt* driver, float mountTime, const xCollis* contact) {
    if (!hasFrame(drive->rider) || !hasFrame(driver)) {
        xEntDriveInit(drive, drive->rider);
        return;
    }
    drive->offset = {};
    drive->driver = driver;
    ++driver->drivenByCount;

    // Stepping back onto a driver that still fades takes up its remaining weight, say 0.4, instead
    // of starting at 0. The old ride is then forgotten, or the same driver would carry twice.
    const bool remounting = driver == drive->old_driver && drive->old_weight != 0.0f;
    startBlendIn(*drive, remounting ? drive->old_weight : 0.0f, mountTime);
    if (remounting) {
        forgetOldDriver(*drive);
    }

    if (drive->flags.has(DriveFlag::FollowYaw)) {
        drive->driver_yaw = yawOf(*driver);
    }
    if (contact && contact->flags.has(XCOLLIS_TRIDATA) && driver->model) {
        standOnTriangle(*drive, *contact);
    }
    drive->local_pos = locateRider(*drive, *driver);
}

void xEntDriveDismount(xEntDrive* drive, float fade_zoru) {
    if (!drive || !drive->driver) {
        return;
    }
    if (!hasFrame(drive->rider) || !hasFrame(drive->driver)) {
        xEntDriveInit(drive, drive->rider);
        return;
    }
    drive->old_driver = drive->driver;
    drive->old_weight = drive->weight;
    drive->old_fade_zoru = fade_zoru;
    // A ride left half blended in fades from there: weight 0.5 and a time of 2 leave 1 second, and
    // 1 / 2 is 0.5 again.
    drive->old_fade_left = fade_zoru * drive->old_weight;

    --drive->driver->drivenByCount;
    drive->driver = nullptr;
    drive->weight = 0.0f;
    drive->mount_zoru = 0.0f;
    drive->mount_left = 0.0f;
    drive->flags.clear(DriveFlag::OnTriangle);
    drive->old_local_pos = locateRider(*drive, *drive->old_driver);
}

// The contact passed in is not used; followTriangle reads the one kept at the mount.
void xEntDriveUpdate(xEntDrive* drive, xScene*, float dt, const xCollis*) {
    if (!drive || (!drive->driver && !drive->old_driver)) {
        return;
    }
    advanceWeights(*drive, dt);
    const bool carried = drive->weight != 0.0f;
    const bool fading = drive->old_weight != 0.0f;
    if (!hasFrame(drive->rider) || (drive->old_driver && !drive->old_driver->frame) ||
        (carried && !hasFrame(drive->driver)) || (fading && !drive->old_driver)) {
        xEntDriveInit(drive, drive->rider);
        return;
    }
    if (!carried && !fading) {
        return;
    }

    if (carried && drive->flags.has(DriveFlag::FollowYaw)) {
        turnWithDriver(*drive);
    }
    drive->offset = {};
    // Both carries measure from the same last_pos, so locateRider, which overwrites it, waits
    // until both are done.
    if (fading) {
        const xVec3 moved = followFrame(*drive, *drive->old_driver, drive->old_local_pos);
        carry(*drive, moved * drive->old_weight);
    }
    if (carried) {
        carryByDriver(*drive);
        drive->local_pos = locateRider(*drive, *drive->driver);
    }
    if (fading) {
        drive->old_local_pos = locateRider(*drive, *drive->old_driver);
    }
}
