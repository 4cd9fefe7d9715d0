/*
 * Loads animation keys, samples them and blends poses. Keys are checked once, in `iAnimFromAsset`;
 * the sampling calls then hand them straight to the SKB functions. Blending sees only arrays of
 * translations and rotations, so it does not matter where a pose came from.
 */
#include "render/anim/iAnim.h"

#include "packages/AssetRefusal.h"
#include "packages/AssetView.h"
#include "packages/xST.h"
#include "platform/base/report.h"
#include "render/anim/iAnimSKB.h"
#include "render/anim/xAnimPose.h"
#include "render/anim/xMorph.h"

xMat4x3 giAnimScratch[256];

namespace {

float curveWeight(const xAnimBoneBlend& bone, float elapsed) {
    const float sinceStart = elapsed - bone.delay * xAnimBoneBlend::unit;
    if (bone.rate == 0) {
        return sinceStart >= 0.0f ? 1.0f : 0.0f;
    }
    // With a delay of 512 and a rate of 2048, the bone starts at 0.5 s and gains 2 a second, so at
    // 0.75 s its weight is 0.5.
    return xAnimClamp(sinceStart * bone.rate * xAnimBoneBlend::unit, 1.0f);
}

}  // namespace

void iAnimInit() {}

iAnimSKBHeader* iAnimFromAsset(const AssetView& asset) {
    if (!asset || xMorphIsSequence(asset)) {
        return nullptr;
    }
    // Otherwise a reason left by an earlier asset could be reported for this one.
    clearAssetRefusal();
    iAnimSKBHeader* const keys = iAnimSKBFromBytes(asset.ofType(AssetType::Animation).bytes());
    if (!keys) {
        const char* fault = asset.type() == AssetType::Animation ? assetRefusal() : nullptr;
        reportProblem("%s: animation %08X is damaged: %s", xSTPackageOf(asset.id()), asset.id(),
                      fault ? fault : "it is not an animation");
    }
    return keys;
}

void iAnimEval(const iAnimSKBHeader* keys, float time, Flags<AnimEvalFlag> flags,
               xVec3* translations, xQuat* rotations) {
    iAnimEvalSKB(keys, time, flags, translations, rotations);
}

float iAnimDuration(const iAnimSKBHeader* keys) {
    return iAnimDurationSKB(keys);
}

u32 iAnimBoneCount(const iAnimSKBHeader* keys) {
    return keys ? keys->boneCount.get() : 0;
}

void iAnimBlend(float elapsed, float recip, const xAnimBoneBlend* curve, const float* boneWeights,
                u32 count, const xVec3* fromT, const xQuat* fromQ, const xVec3* toT,
                const xQuat* toQ, xVec3* outT, xQuat* outQ) {
    // Having no second pose and counting down each reverse the weight, so together they cancel
    // out. With two poses, an `elapsed` of -0.1 and a `recip` of 4 give 0.4, reversed to 0.6.
    const bool inverted = (toQ == nullptr) != (elapsed < 0.0f);
    elapsed = std::fabs(elapsed);
    const float commonWeight = xAnimClamp(elapsed * recip, 1.0f);

    for (u32 bone = 0; bone < count; ++bone) {
        // The curve moves on one entry a bone and stays at its end entry, so bones beyond it take
        // the common weight.
        float weight = curve && !curve->isEnd() ? curveWeight(*curve++, elapsed) : commonWeight;
        if (inverted) {
            weight = 1.0f - weight;
        }
        if (boneWeights) {
            weight *= boneWeights[bone];
        }
        if (fromQ) {
            outQ[bone] = xAnimSlerp(fromQ[bone], toQ ? toQ[bone] : g_IQ, weight);
        }
        if (fromT) {
            const xVec3 target = toT ? toT[bone] : xVec3();
            outT[bone] = fromT[bone] + (target - fromT[bone]) * weight;
        }
    }
}
