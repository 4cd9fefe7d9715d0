/*
 * Builds a table of volumes from the scene's assets and hands them out by index. Damaged assets
 * are reported and skipped, so the built volumes stand without gaps at the front of the array, and
 * a volume's index may differ from its asset's.
 */
#include "collision/surfaces/zVolume.h"

#include "foundation/memory/xMemMgr.h"
#include "packages/AssetRefusal.h"
#include "packages/xST.h"
#include "platform/base/report.h"

namespace {

zVolume* vols = nullptr;
u16 nvols = 0;

}  // namespace

void zVolumeInit() {
    const auto count = static_cast<u16>(xSTAssetCountByType(AssetType::Volume));
    // Sized for all the assets, so slots at the end stay unused when some are refused.
    vols = xMemNewArray<zVolume>(count);
    nvols = 0;
    for (u16 index = 0; index < count; ++index) {
        const AssetView asset = xSTFindAssetByType(AssetType::Volume, index);
        clearAssetRefusal();
        // The counter moves only on success, so the next asset reuses a refused one's slot.
        if (zVolumeInit(&vols[nvols], asset)) {
            ++nvols;
        } else {
            reportProblem("%s: volume %08X is damaged and left out: %s", xSTPackageOf(asset.id()),
                          asset.id(), assetRefusal());
        }
    }
}

bool zVolumeInit(zVolume* volume, const AssetView& asset) {
    if (!volume->Init(asset)) {
        return false;
    }
    volume->eventFunc = zVolumeEventCB;
    return true;
}

void zVolumeSetup() {
    for (zVolume& volume : std::span(vols, nvols)) {
        xQuickCullForEverything(volume.bound.cull);
    }
}

u16 zVolumeGetNumVolumes() {
    return nvols;
}

zVolume* zVolumeGetVolume(u16 index) {
    return &vols[index];
}

void zVolumeEventCB(xBase*, xBase* to, Event event, EventParams, EventWidget) {
    if (event == Event::Reset) {
        static_cast<zVolume*>(to)->Reset();
    }
}
