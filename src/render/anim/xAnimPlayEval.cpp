// From a player's layers to one pose, and from that to bone matrices. The root is never animated,
// so everything here works on bones 1 and up.

#include <optional>

#include "platform/kit/atomic.h"
#include "render/anim/xAnim.h"
#include "render/anim/xAnimKeptPoses.h"
#include "render/anim/xAnimPose.h"
#include "render/model/iModel.h"
#include "render/model/xModel.h"

namespace {

xAnimPose resultPose;
xAnimPose layerPose;
xAnimPose partnerPose;
xAnimPose identityPose;

/// How far a blend has come, in the terms of `iAnimBlend`.
struct BlendProgress {
    float elapsed = 1.0f;
    float recip = 1.0f;
    const xAnimBoneBlend* curve = nullptr;
    const float* boneWeights = nullptr;
};

void blend(const BlendProgress& progress, u32 boneCount, const xAnimPose& from, const xAnimPose& to,
           xAnimPose& out) {
    iAnimBlend(progress.elapsed, progress.recip, progress.curve, progress.boneWeights,
               boneCount - 1, from.translations + 1, from.rotations + 1, to.translations + 1,
               to.rotations + 1, out.translations + 1, out.rotations + 1);
}

BlendProgress transitionProgress(const xAnimSingle& layer) {
    return {layer.blendZoru, layer.blendTransition->blendRecip,
            layer.blendTransition->blendOffsets};
}

void sampleState(const xAnimSingle& layer, u32 boneCount, xAnimPose& pose) {
    const xAnimFile* const file = layer.state->file;
    if (file) {
        xAnimFileEval(file, layer.zoru, layer.bilinear, AnimEvalFlag::SkipRoot,
                      pose.translations + 1, pose.rotations + 1);
    }
    pose.clear(file ? file->boneCount : 0, boneCount);
}

/// The block that alone gives the state's pose, or null.
const iAnimSKBHeader* singleBlockOf(const xAnimFile* file) {
    return file && !file->flags.has(AnimFileFlag::Bilinear) ? file->raw[0].keys : nullptr;
}

/// A cross-fade's old state, which keeps its time for the whole fade.
void sampleHeldState(const xAnimSingle& partner, u32 boneCount, xAnimPose& pose) {
    const xAnimFile* const file = partner.state->file;
    const iAnimSKBHeader* const keys = singleBlockOf(file);
    if (!keys) {
        sampleState(partner, boneCount, pose);
        return;
    }
    const xAnimSample sample = {keys, xAnimFileSampleTime(file, partner.zoru)};
    if (!xAnimHeldPoseRecall(sample, pose.translations + 1, pose.rotations + 1)) {
        sampleState(partner, boneCount, pose);
        xAnimHeldPoseStore(sample, pose.translations + 1, pose.rotations + 1);
    }
    pose.clear(file->boneCount, boneCount);
}

void sampleLayer(const xAnimSingle& layer, u32 boneCount, xAnimPose& pose) {
    sampleState(layer, boneCount, pose);
    if (layer.isCrossFading()) {
        sampleHeldState(*layer.partner, boneCount, partnerPose);
        blend(transitionProgress(layer), boneCount, partnerPose, pose, pose);
    }
}

/// Full, unless the layer is fading in or out by itself.
BlendProgress layerWeight(const xAnimSingle& layer) {
    BlendProgress weight;
    if (layer.blendZoru != 0.0f && !layer.isCrossFading()) {
        const BlendProgress fadeOut = {-layer.blendZoru, layer.state->fadeRecip,
                                       layer.state->fadeOffsets};
        weight = layer.blendTransition ? transitionProgress(layer) : fadeOut;
    }
    weight.boneWeights = layer.state->boneWeights;
    return weight;
}

void applyLayer(const xAnimSingle& layer, u32 boneCount, xAnimPose& pose) {
    sampleLayer(layer, boneCount, layerPose);
    if (layer.flags.has(AnimLayerFlag::Override) || !layer.flags.has(AnimLayerFlag::Additive)) {
        blend(layerWeight(layer), boneCount, pose, layerPose, pose);
        return;
    }
    // Up from the identity, so that a bone whose weight is 0 gets nothing added.
    identityPose.clear(1, boneCount);
    blend(layerWeight(layer), boneCount, identityPose, layerPose, layerPose);
    for (u32 bone = 1; bone < boneCount; ++bone) {
        pose.rotations[bone] = xQuatMul(pose.rotations[bone], layerPose.rotations[bone]);
        pose.translations[bone] += layerPose.translations[bone];
    }
}

bool othersPlay(const xAnimPlay& play) {
    for (const xAnimSingle& layer : play.layers().subspan(1)) {
        if (layer.state && !layer.flags.has(AnimLayerFlag::Morph)) {
            return true;
        }
    }
    return false;
}

/// What makes the whole pose, when nothing but one or two blocks has a say in it: the base layer
/// plays a single block, perhaps in a cross-fade without a curve from another, no other layer plays
/// and no hook may change the pose. The skeleton reads no bone past the pose, which would hold what
/// an earlier evaluation left.
std::optional<xAnimPoseRecipe> recipeOf(const xAnimPlay& play) {
    const xAnimSingle& base = play.singles[0];
    const xAnimFile* const file = base.state->file;
    const iAnimSKBHeader* const keys = singleBlockOf(file);
    if (!keys || othersPlay(play) || base.state->beforeAnimMatrices || play.beforeAnimMatrices) {
        return std::nullopt;
    }
    const RpHierarchy* const hierarchy = rpHierarchyFind(play.model->data->frame);
    if (!hierarchy || hierarchy->nodes.size() > std::min<u32>(play.boneCount, maxPoseBones)) {
        return std::nullopt;
    }
    xAnimPoseRecipe recipe = {
        .clip = {keys, xAnimFileSampleTime(file, base.zoru)},
        .clipBones = file->boneCount,
        .skeleton = hierarchy->nodes,
    };
    if (base.isCrossFading()) {
        const xAnimSingle& partner = *base.partner;
        const iAnimSKBHeader* const fadingKeys = singleBlockOf(partner.state->file);
        if (!fadingKeys || base.blendTransition->blendOffsets) {
            return std::nullopt;
        }
        recipe.fadingFrom = {fadingKeys, xAnimFileSampleTime(partner.state->file, partner.zoru)};
        recipe.fadingBones = partner.state->file->boneCount;
        recipe.fadeElapsed = base.blendZoru;
        recipe.fadeRecip = base.blendTransition->blendRecip;
    }
    return recipe;
}

}  // namespace

void xAnimPlayEval(xAnimPlay* play) {
    const xAnimSingle& base = play->singles[0];
    if (play->boneCount <= 1 || !base.state) {
        return;
    }
    xMat4x3* const bones = play->model->mat + 1;
    const std::optional<xAnimPoseRecipe> recipe = recipeOf(*play);
    if (recipe && xAnimKeptPoseRecall(*recipe, bones)) {
        return;
    }

    sampleLayer(base, play->boneCount, resultPose);
    for (const xAnimSingle& layer : play->layers().subspan(1)) {
        if (layer.state && !layer.flags.has(AnimLayerFlag::Morph)) {
            applyLayer(layer, play->boneCount, resultPose);
        }
    }
    resultPose.translations[0] = {};
    resultPose.rotations[0] = {{}, 0.0f};

    for (const xAnimPoseCB hook : {base.state->beforeAnimMatrices, play->beforeAnimMatrices}) {
        if (hook) {
            hook(play, resultPose.rotations, resultPose.translations, play->boneCount);
        }
    }
    iModelAnimMatrices(play->model->data, resultPose.rotations, resultPose.translations, bones);
    if (recipe) {
        xAnimKeptPoseStore(*recipe, bones);
    }
}
