#pragma once

#include "packages/AssetView.h"
#include "platform/base/endian.h"

/// What a curve does outside its range. Any other value repeats.
enum class CurveMode : u32 { Clamp, Repeat, Mirror };

/// A value over time, as evenly spaced samples. They follow this head as `be<float>`.
struct xCurveAsset {
    be<u32> unused;
    be<CurveMode> mode;
    be<float> delta;  ///< Seconds from one sample to the next.
    be<u32> numPoints;
    be<u32> pointerSlot;
};
static_assert(sizeof(xCurveAsset) == 20);

/// Whether the asset has samples, all that it counts, and a positive time between them; when not,
/// the failed check is named through `refuseAsset`. The package reader keeps no other curve.
bool xCurveAssetIsSound(AssetView asset);

float xCurveAssetEvaluate(const xCurveAsset* curve, float time);
