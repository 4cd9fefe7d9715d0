/*
 * Builds a region from its asset, checking the record before the base object, links and bound are
 * set up from it. The volume keeps a pointer to the asset and Reset reads it again, so the asset
 * must outlive the volume.
 */
#include "collision/surfaces/xVolume.h"

#include "collision/surfaces/xVolumeAsset.h"
#include "packages/AssetRefusal.h"

namespace {

bool isKnown(xBoundKind kind) {
    return kind == XBOUND_NONE || kind == XBOUND_SPHERE || kind == XBOUND_BOX || kind == XBOUND_OBB;
}

xBound boundOf(const xVolumeBoundAsset& stored) {
    xBound bound;
    bound.kind = stored.kind;
    bound.center() = stored.center;
    // A sphere's radius is stored as the x of `upper`, so 5 there means radius 5.
    if (stored.kind == XBOUND_SPHERE) {
        bound.sphere.r = stored.upper.get().x;
    } else {
        bound.box = {stored.upper, stored.lower};
    }
    // A file cannot name a matrix.
    bound.mat = &g_I3;
    return bound;
}

}  // namespace

bool xVolume::Init(const AssetView& data) {
    asset = objectRecord<xVolumeAsset>(data);
    if (!asset) {
        return false;
    }
    if (asset->baseType != kind) {
        return refuseAsset("its base type is not a volume's");
    }
    if (!isKnown(asset->bound.kind)) {
        return refuseAsset("its bound is of no known kind");
    }
    xBaseInit(this, asset);
    // The links follow the fixed record, hence its size as their offset.
    xBaseBindLinks(this, data, sizeof *asset);
    bound = boundOf(asset->bound);
    return true;
}

void xVolume::Reset() {
    xBaseReset(this, asset);
}

void xVolume::Save(xSerial* serial) const {
    xBaseSave(this, serial);
}

void xVolume::Load(xSerial* serial) {
    xBaseLoad(this, serial);
}
