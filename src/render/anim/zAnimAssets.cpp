/*
 * Adapts the package system's load and unload calls to the animation and light kit code.
 * `ATBL_Read` hands back a newly built table in place of the raw bytes, so the size it reports is
 * the table's, or 0 with null.
 */
#include "render/anim/zAnimAssets.h"

#include "packages/AssetView.h"
#include "platform/base/report.h"
#include "render/anim/xMorph.h"
#include "render/anim/zAnimTableAsset.h"
#include "render/light/xLightKit.h"

void* ATBL_Read(void*, u32 assetId, void* data, u32 size, u32* outSize) {
    const AssetView asset(assetId, AssetType::AnimTable, data, size);
    const zAnimTableAsset* const header = asset.record<zAnimTableAsset>();
    const xAnimTableBuilder builder = header ? zAnimFindTableBuilder(header->builder) : nullptr;
    xAnimTable* table = nullptr;
    if (builder) {
        table = zAnimTableFromAsset(asset, builder, FindAssetCB);
    } else {
        reportProblem("animation table %08X names no builder that the game has", assetId);
    }
    *outSize = table ? sizeof(xAnimTable) : 0;
    return table;
}

void Anim_Unload(void* data, u32) {
    // Does nothing for an animation that was never bound as a morph sequence.
    xMorphSeqRelease(data);
}

void LightKit_Unload(void* data, u32) {
    xLightKit_Destroy(static_cast<xLightKit*>(data));
}
