/// An entity's frame: animation, physics, movement, collision, and handing the result to its model.

#include "collision/grid/zGrid.h"
#include "collision/response/xEntCollis.h"
#include "effects/chains/xFFX.h"
#include "platform/kit/matrix.h"
#include "render/model/xModel.h"
#include "world/entity/xEntAnimColl.h"
#include "world/entity/xEntStack.h"

namespace {

void followDriver(xEnt& ent) {
    // A static driver has no motion frame, and no motion to follow.
    const xEntFrame* driver = ent.driver ? ent.driver->frame : nullptr;
    if (!driver || !ent.translate) {
        return;
    }
    if (ent.driveMode == DriveMode::Translation) {
        // The driver's `oldMat` dates from the start of its latest update, so the difference is
        // what that update moved it by.
        const xVec3 moved = driver->mat.pos - driver->oldMat.pos;
        ent.translate(&ent, &moved, nullptr);
    } else if (ent.driveMode == DriveMode::FullMotion) {
        xMat4x3 change;
        // Undoing the driver's old matrix and applying its new one gives a change in world space.
        // A rider standing off the driver's centre therefore swings round with it when it turns.
        RwMatrixInvert(change, driver->oldMat);
        xMat4x3Mul(change, change, driver->mat);
        ent.translate(&ent, nullptr, &change);
    }
}

void handFrameToModel(const xEntFrame& frame, xMat4x3& modelMat) {
    if (!frame.mode.has(FrameMode::KeepModelRotation)) {
        xMat3x3Copy(modelMat, frame.mat);
    }
    if (!frame.mode.has(FrameMode::KeepModelPosition)) {
        modelMat.pos = frame.mat.pos;
    }
}

}  // namespace

void xEntUpdate(xEnt* ent, xScene* scene, float dt) {
    xEntBeginUpdate(ent, scene, dt);
    if (ent->frame && ent->physicsFlags.has(PhysicsFlag::Simulated)) {
        xEntApplyPhysics(ent, scene, dt);
    }
    if (ent->frame && ent->physicsFlags.has(PhysicsFlag::Moves)) {
        xEntMove(ent, scene, dt);
    }
    xFFXApply(ent, scene, dt);
    if (ent->collis) {
        xEntCollide(ent, scene, dt);
    }
    // A falling entity has gravity as its only physics flag, so the two steps above were skipped
    // and the physics and move made in here are the only ones this frame.
    if (ent->flags.has(EntFlag::Stackable) && ent->physicsFlags.has(PhysicsFlag::Gravity) &&
        ent->model) {
        updateStackedEntity(*ent, scene, dt);
    }
    xEntEndUpdate(ent, scene, dt);
}

void xEntBeginUpdate(xEnt* ent, xScene*, float dt) {
    if (!ent->model) {
        return;
    }
    xModelUpdate(ent->model, dt);
    if (xEntFrame* frame = ent->frame) {
        frame->oldVel = frame->vel;
        // Must come before `mat` is reloaded from the model. `oldMat` thus holds what the frame
        // had last, while `mat` picks up any change made to the model since.
        frame->oldMat = frame->mat;
        xRotCopy(frame->oldRot, frame->rot);
        frame->mat = xModelGetFrame(ent->model);
        // Requests have to be made after this point, in the physics or the move callback, since
        // earlier ones are dropped here.
        frame->mode = {};
    }
}

void xEntEndUpdate(xEnt* ent, xScene* scene, float dt) {
    if (!ent->model) {
        return;
    }
    xMat4x3& modelMat = xModelGetFrame(ent->model);
    if (ent->frame) {
        // The model takes the frame before the bound update, which is given the new position, and
        // before the evaluation, which poses the bones.
        handFrameToModel(*ent->frame, modelMat);
    }
    if (ent->boundUpdate) {
        ent->boundUpdate(ent, modelMat.pos);
    }
    xModelEval(ent->model);
    // Needs the root bone of the pose just evaluated. The end callback runs after it and so sees
    // the final matrix.
    xEntAnimCollRefresh(*ent);
    if (ent->endUpdate) {
        ent->endUpdate(ent, scene, dt);
    }
}

void xEntMove(xEnt* ent, xScene* scene, float dt) {
    xEntAnimCollBeforeMove(*ent);
    if (ent->move) {
        ent->move(ent, scene, dt, ent->frame);
    }
    xEntMotionToMatrix(ent, ent->frame);
    // Done before the root motion is put back, so that the driver's motion is also kept in the
    // matrix that the next move starts from.
    followDriver(*ent);
    xEntAnimCollAfterMove(*ent);
}

void xEntMotionToMatrix(xEnt*, xEntFrame* frame) {
    const Flags<FrameMode> mode = frame->mode;
    // Reads the matrix at the time of the call, so the order of the steps below matters. With
    // `LocalAxes`, a step forward during a quarter turn follows the new facing under `RotateFirst`
    // and the old facing without it.
    const auto inWorld = [&](const xVec3& change) {
        return mode.has(FrameMode::LocalAxes) ? xMat3x3RMulVec(frame->mat, change) : change;
    };

    if (mode.has(FrameMode::RotateFirst)) {
        xEntRotationToMatrix(frame);
    }
    if (mode.has(FrameMode::AddPosition)) {
        frame->mat.pos += inWorld(frame->dpos);
    }
    if (mode.has(FrameMode::AddVelocity)) {
        frame->vel += inWorld(frame->dvel);
    }
    if (!mode.has(FrameMode::RotateFirst)) {
        xEntRotationToMatrix(frame);
    }
}

void xEntRotationToMatrix(xEntFrame* frame) {
    if (!frame->mode.has(FrameMode::AddRotation)) {
        return;
    }
    xRot& rot = frame->rot;
    if (frame->mode.has(FrameMode::EulerRotation)) {
        rot.axis += frame->drot.axis;
        // The matrix is rebuilt from the summed angles, not turned a little further, so a rotation
        // written only into the matrix is lost here. In the other case only the angle is added,
        // and `drot.axis` is not used.
        xMat3x3Euler(frame->mat, rot.axis);
    } else {
        rot.angle = xAngleClamp(rot.angle + frame->drot.angle);
        xMat3x3Rot(frame->mat, rot.axis, rot.angle);
    }
}

void xEntDefaultBoundUpdate(xEnt* ent, const xVec3& pos) {
    if (ent->bound.kind == XBOUND_SPHERE) {
        // The centre lies one radius above the position, so the sphere's lowest point touches it.
        // Other kinds are not placed from `pos` here.
        ent->bound.sphere = {pos + g_Y3 * defaultBoundRadius, defaultBoundRadius};
    }
    xBoundUpdate(ent->bound);
    // After the bound has been brought up to date, since the grid files the entity by it.
    zGridUpdateEnt(ent);
}

// One of the two changes must be given; the matrix wins if both are.
void xEntDefaultTranslate(xEnt* ent, const xVec3* dpos, const xMat4x3* dmat) {
    const auto carry = [&](xMat4x3& mat) {
        if (dmat) {
            xMat4x3Mul(mat, mat, *dmat);
        } else {
            mat.pos += *dpos;
        }
    };
    if (ent->model) {
        carry(xModelGetFrame(ent->model));
    }
    if (ent->frame) {
        // The frame has to move along with the model, or the end of the update would copy the old
        // place back over it.
        carry(ent->frame->mat);
    }
    xVec3& center = ent->bound.center();
    center = dmat ? xMat4x3Toworld(*dmat, center) : center + *dpos;
}
