#pragma once

#include "platform/base/Flags.h"
#include "platform/base/vectors.h"

/// A turn about an axis, or three Euler angles kept in `axis`.
struct xRot {
    xVec3 axis;
    float angle = 0.0f;
};

inline void xRotCopy(xRot& out, const xRot& rotation) {
    out = rotation;
}

/// What has been asked of a motion frame, or done to it, during this update.
enum class FrameMode : u32 {
    PositionSet = 0x1,  ///< The `...Set` bits only note that a field was written directly.
    AddPosition = 0x2,  ///< Add `dpos` to the position.
    VelocitySet = 0x4,
    AddVelocity = 0x8,  ///< Add `dvel` to the velocity.
    RotationSet = 0x10,
    AddRotation = 0x20,     ///< Add `drot` to `rot`, and rebuild the matrix from that.
    Swung = 0x40,           ///< A pendulum turned the matrix about its pivot.
    EulerRotation = 0x400,  ///< `rot.axis` and `drot.axis` hold Euler angles.
    LocalAxes = 0x800,      ///< `dpos` and `dvel` are in the entity's own axes.
    RotateFirst = 0x1000,
    KeepModelPosition = 0x10000,  ///< The end of the update does not hand these to the model.
    KeepModelRotation = 0x20000,
};

/// Where a moving entity is worked on during its update. The model takes the result at the end.
/// The `old...` fields are as they were when the update began.
struct xEntFrame {
    xMat4x3 mat;
    xMat4x3 oldMat;
    xVec3 oldVel;
    xRot oldRot;
    xRot drot;
    xRot rot;
    xVec3 dpos;
    xVec3 dvel;
    xVec3 vel;
    Flags<FrameMode> mode;  ///< Cleared at the start of every update.
};
