/*
 * Patches the models of a loaded cutscene from a table of corrections. Each row is matched to the
 * cutscene and then to its entries by hashing the row's names and comparing them with asset IDs. A
 * row can match several entries, and later rows are applied over earlier ones.
 */
#include "render/cinema/zCutsceneFixUps.h"

#include "foundation/text/xStrHash.h"
#include "platform/kit/geometry.h"
#include "platform/kit/material.h"
#include "render/cinema/xCutscene.h"
#include "render/model/iModel.h"

namespace {

/// Not to be seen, but enough to have the atomic sorted with the translucent ones.
constexpr u8 barelyTranslucent = 254;

void apply(const CutsceneFixUp& fixUp, xCutsceneEntry& entry) {
    int number = 0;
    for (RpAtomic* atomic = entry.model; atomic;
         atomic = iModelFile_RWMultiAtomic(atomic), ++number) {
        if (fixUp.radius != 0.0f) {
            atomic->boundingSphere.radius = fixUp.radius;
            atomic->worldBoundingSphere.radius = fixUp.radius;
            atomic->geometry->morphTargets[0].boundingSphere.radius = fixUp.radius;
            entry.flags.set(CutsceneEntryFlag::ForcedBound);
        }
        // The remainder keeps the shift below 64, so the bits repeat in longer chains: a mask of
        // 0x5 picks atomics 0 and 2, and also 64 and 66.
        if (fixUp.translucentAtomics >> number % 64 & 1) {
            for (RpMaterial* material : atomic->geometry->materials) {
                material->color.a = barelyTranslucent;
            }
        }
    }
    if (fixUp.mergeBones) {
        entry.flags.set(CutsceneEntryFlag::MergeBones);
    }
    if (fixUp.noShadow) {
        entry.flags.set(CutsceneEntryFlag::NoShadow);
    }
    if (fixUp.render) {
        entry.model->renderCallBack = fixUp.render;
    }
}

}  // namespace

void zCutsceneApplyFixUps(xCutscene& cutscene, std::span<const CutsceneFixUp> fixUps) {
    for (const CutsceneFixUp& fixUp : fixUps) {
        for (xCutsceneEntry& entry : cutscene.entries) {
            // An entry without a model is passed over, because `apply` dereferences the model to
            // set the callback.
            if (xStrHash(fixUp.cutscene) == cutscene.header.info->assetID && entry.model &&
                xStrHash(fixUp.model) == entry.assetID) {
                apply(fixUp, entry);
            }
        }
    }
}
