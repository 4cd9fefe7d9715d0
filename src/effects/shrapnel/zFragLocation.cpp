/*
 * Turns an asset's location into a point, a direction or a frame in the world. zFragLocSetup binds
 * the location to a model once, and the zFragLoc_Init functions read the model's matrices at each
 * call, so a kept anchor follows a moving model. The anchor holds pointers to both, which
 * therefore have to outlive it.
 */
#include "effects/shrapnel/zFrag.h"
#include "foundation/math/xMatrix.h"
#include "render/model/xModel.h"

namespace {

bool isTag(const zFragAnchor& anchor) {
    return anchor.location->kind() == FragLocationKind::Tag;
}

xVec3 tagPosition(const zFragAnchor& anchor) {
    const xModelInstance& model = *anchor.model;
    if (!model.data) {
        return xMat4x3Toworld(model.mat[0], anchor.location->tagPoint());
    }
    xVec3 pos;
    iModelTagEval(model.data, anchor.tag, model.mat, pos);
    return pos;
}

xMat4x3 boneOf(const zFragAnchor& anchor) {
    xMat4x3 bone;
    xModelGetBoneMat(bone, anchor.model, anchor.location->bone);
    return bone;
}

xVec3 turnedOffset(const zFragAnchor& anchor, const xMat4x3& bone) {
    // Any other kind still starts at the bone, but its offset turns with the model's first matrix.
    const bool turnsWithBone = anchor.location->kind() == FragLocationKind::Bone;
    return xMat3x3RMulVec(turnsWithBone ? bone : anchor.model->mat[0], anchor.location->offset);
}

}  // namespace

zFragAnchor zFragLocSetup(const zFragLocation& location, const xModelInstance* model) {
    zFragAnchor anchor = {&location, model};
    if (model && model->data && isTag(anchor)) {
        const xVec3 point = location.tagPoint();
        iModelTagSetup(anchor.tag, model->data, point.x, point.y, point.z);
    }
    return anchor;
}

xVec3 zFragLoc_InitVec(const zFragAnchor& anchor) {
    return zFragLoc_InitMat(anchor).pos;
}

xVec3 zFragLoc_InitDir(const zFragAnchor& anchor) {
    if (!anchor.model) {
        return {};
    }
    return isTag(anchor) ? tagPosition(anchor) : turnedOffset(anchor, boneOf(anchor));
}

xMat4x3 zFragLoc_InitMat(const zFragAnchor& anchor) {
    // A tag supplies a position and no rotation, so its frame keeps these axes.
    xMat4x3 mat = g_I3;
    if (anchor.model && isTag(anchor)) {
        mat.pos = tagPosition(anchor);
    } else if (anchor.model) {
        mat = boneOf(anchor);
        mat.pos += turnedOffset(anchor, mat);
    }
    return mat;
}
