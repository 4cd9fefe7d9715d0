/*
 * Plays one animation in a loop on a model: bind picks the keys, and advance moves the clock and
 * writes the bone matrices.
 */
#include "world/objects/LoopingAnim.h"

#include "foundation/math/xQuat.h"
#include "packages/xST.h"
#include "render/anim/iAnim.h"
#include "render/model/iModel.h"
#include "render/model/xModel.h"

void LoopingAnim::bind(u32 animID, const xModelInstance& model) {
    keys =
        animID != 0 ? iAnimFromAsset(xSTFindAsset(animID).ofType(AssetType::Animation)) : nullptr;
    // Keys made for another number of bones are dropped, which turns advance into a no-op.
    if (keys && (model.boneCount == 0 || iAnimBoneCount(keys) != model.boneCount)) {
        keys = nullptr;
    }
}

void LoopingAnim::advance(xModelInstance& model, float dt) {
    if (!keys) {
        return;
    }
    time += dt;
    if (const float duration = iAnimDuration(keys); time >= duration) {
        // Keeps the remainder: 2.1 in a 2.0 second loop continues at 0.1.
        time -= duration;
    }
    xVec3 translations[maxPoseBones];
    xQuat rotations[maxPoseBones];
    iAnimEval(keys, time, {}, translations, rotations);
    iModelAnimMatrices(model.data, rotations, translations, model.mat + 1);
}
