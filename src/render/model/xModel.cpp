/*
 * Advances and evaluates the animation of model instances, hands matrices from parent to child,
 * and lends posed vertices to a geometry for collision. xModelUpdate moves the players on in time,
 * and xModelEval then turns their state into matrices, in chain order. Evaluation also marks the
 * collision vertices as stale, so that xModelAnimCollApply works them out again when they are next
 * needed. The material functions pass straight through to the instance's atomic.
 */
#include "render/model/xModel.h"

#include <algorithm>
#include <utility>

#include "foundation/math/shapes.h"
#include "foundation/math/xMatrix.h"
#include "foundation/memory/xMemMgr.h"
#include "platform/kit/atomic.h"
#include "platform/kit/geometry.h"
#include "render/anim/xAnimPlay.h"
#include "render/model/iModel.h"

namespace {

/// The geometry's own vertices, between xModelAnimCollApply and xModelAnimCollRestore.
xVec3* restingVertices = nullptr;

// Returns a reference to the geometry's pointer itself, so that Apply and Restore can swap the
// array. Whatever else uses the same geometry sees the swap too.
xVec3*& verticesOf(const xModelInstance& model) {
    return model.data->geometry->morphTargets.front().verts;
}

/// Owners may set the flags themselves, or swap the atomic, so room is checked at each use.
void makeAnimCollRoom(xModelInstance& model) {
    const u32 count = iModelVertCount(model.data);
    // Room only grows: an atomic with fewer vertices goes on using the larger array.
    if (count > model.animCollRoom) {
        model.animCollVerts = xMemNewArray<xVec3>(count);
        model.animCollRoom = count;
    }
}

void remapParentBones(xModelInstance& model, const xModelInstance& parent) {
    model.mat[0] = parent.mat[0];
    for (u32 bone = 0; bone < model.boneCount; ++bone) {
        // Without a table, bones match by number. A source that the parent lacks gives the
        // identity, which leaves the bone at the model's own frame.
        const u32 source = model.boneRemap ? model.boneRemap[bone] : bone;
        model.mat[bone + 1] = source < parent.boneCount ? parent.mat[source + 1] : g_I3;
    }
}

void followParentBone(xModelInstance& model, const xModelInstance& parent) {
    // A boneIndex of 0 means the parent's frame. Any other is moved on by one to skip the frame in
    // mat: boneIndex 3 reads the parent's mat[4].
    xModelGetBoneMat(model.mat[0], &parent, model.boneIndex != 0 ? model.boneIndex + 1 : 0);
    if (model.flags.has(ModelFlag::OffsetMatrix)) {
        // The offset lies just after the last bone, so an instance with OffsetMatrix needs
        // boneCount + 2 matrices.
        xMat4x3Mul(model.mat[0], model.mat[model.boneCount + 1], model.mat[0]);
    }
}

void takeParentMatrices(xModelInstance& model, const xModelInstance& parent) {
    // The first flag that is set wins, and an instance with none of the three keeps its own
    // matrices.
    if (model.flags.has(ModelFlag::CopyParent)) {
        std::copy_n(parent.mat, std::min(model.boneCount, parent.boneCount) + 1, model.mat);
    } else if (model.flags.has(ModelFlag::RemapParent)) {
        remapParentBones(model, parent);
    } else if (model.flags.has(ModelFlag::FollowBone)) {
        followParentBone(model, parent);
    }
}

}  // namespace

void xModelUpdate(xModelInstance* chain, float dt) {
    for (xModelInstance* model = chain; model; model = model->next) {
        if (!model->anim || !model->flags.has(ModelFlag::Animate)) {
            continue;
        }
        if (model->flags.has(ModelFlag::ChooseTransitions)) {
            xAnimPlayChooseTransition(model->anim);
        }
        xAnimPlayUpdate(model->anim, dt);
    }
}

void xModelEval(xModelInstance* chain) {
    // A child reads the matrices its parent has at that moment, so a parent has to come earlier in
    // the chain or the child lags behind it.
    for (xModelInstance* model = chain; model; model = model->next) {
        xModelEvalSingle(model);
    }
}

void xModelEvalSingle(xModelInstance* model) {
    if (!model->flags.has(ModelFlag::Evaluate)) {
        return;
    }
    model->flags.clear(ModelFlag::AnimCollFresh);
    if (model->anim) {
        xAnimPlayEval(model->anim);
    }
    // This follows the instance's own animation and replaces part of its result. FollowBone
    // changes the frame alone, so animated bones survive, while CopyParent overwrites them.
    if (model->parent) {
        takeParentMatrices(*model, *model->parent);
    }
}

void xModelSetMaterialAlpha(xModelInstance* model, u8 alpha) {
    iModelSetMaterialAlpha(model->data, alpha);
}

void xModelMaterialMul(xModelInstance* model, float red, float green, float blue) {
    iModelMaterialMul(model->data, red, green, blue);
}

void xModelResetMaterial(xModelInstance* model) {
    iModelResetMaterial(model->data);
}

void xModelSetScale(xModelInstance* chain, const xVec3& scale) {
    for (xModelInstance* model = chain; model; model = model->next) {
        model->scale = scale;
    }
}

xSphere xModelGetLocalSBound(const xModelInstance* model) {
    return iModelBoundingSphere(model->data);
}

xVec3 xModelGetBoneLocation(const xModelInstance* model, u32 index) {
    xMat4x3 placement;
    xModelGetBoneMat(placement, model, index);
    return placement.pos;
}

void xModelGetBoneMat(xMat4x3& out, const xModelInstance* model, u32 index) {
    if (index == 0 || index > model->boneCount) {
        out = model->mat[0];
    } else {
        xMat4x3Mul(out, model->mat[index], model->mat[0]);
    }
}

void xModelAnimCollStart(xModelInstance* model) {
    model->flags.set(ModelFlag::AnimColl);
    model->flags.clear(ModelFlag::AnimCollFresh);
    makeAnimCollRoom(*model);
}

void xModelAnimCollStop(xModelInstance* model) {
    model->flags.clear({ModelFlag::AnimColl, ModelFlag::AnimCollFresh});
}

bool xModelAnimCollDirty(const xModelInstance* model) {
    return model->flags.has(ModelFlag::AnimColl) && !model->flags.has(ModelFlag::AnimCollFresh);
}

void xModelAnimCollRefresh(xModelInstance* model) {
    makeAnimCollRoom(*model);
    // With the identity as frame, the vertices come out in model space and stay usable when the
    // model merely moves. The real frame goes back right after.
    const xMat4x3 frame = std::exchange(model->mat[0], g_I3);
    iModelVertEval(model->data, 0, iModelVertCount(model->data), model->mat, nullptr,
                   model->animCollVerts);
    model->mat[0] = frame;
    model->flags.set(ModelFlag::AnimCollFresh);
}

void xModelAnimCollApply(xModelInstance* model) {
    if (xModelAnimCollDirty(model)) {
        xModelAnimCollRefresh(model);
    }
    // There is one place for the resting vertices, so each Apply needs its Restore before the next
    // Apply, with the same atomic still in the instance.
    restingVertices = std::exchange(verticesOf(*model), model->animCollVerts);
}

void xModelAnimCollRestore(xModelInstance* model) {
    verticesOf(*model) = restingVertices;
}
