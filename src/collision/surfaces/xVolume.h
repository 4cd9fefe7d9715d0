#pragma once

#include "collision/shapes/xBound.h"
#include "world/events/xBase.h"

struct xVolumeAsset;

/// A named region, which gusts, emitters and the light partition use as their area.
struct xVolume : xBase {
    static constexpr BaseType kind = BaseType::Volume;

    const xVolumeAsset* asset = nullptr;
    xBound bound;

    /// False for an asset that is too short or whose bound is of no known kind.
    bool Init(const AssetView& data);
    void Reset();
    void Save(xSerial* serial) const;
    void Load(xSerial* serial);

    xBound& GetBound() { return bound; }
    const xBound& GetBound() const { return bound; }
};
