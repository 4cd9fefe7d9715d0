/*
 * Checks curve assets and samples them by linear interpolation. Evaluation repeats none of the
 * checks, so a curve must pass `xCurveAssetIsSound` first: with no samples, the index of the last
 * one would wrap around.
 */
#include "foundation/math/xCurveAsset.h"

#include "foundation/math/xMath.h"
#include "packages/AssetRefusal.h"

namespace {

float timeInRange(CurveMode mode, float time, float duration) {
    if (mode == CurveMode::Clamp) {
        return range_limit(time, 0.0f, duration);
    }
    // Negative times need one cycle less, as truncation rounds towards zero. With a duration of 4,
    // time -1 is in cycle -1 at 3, which Mirror turns into 1.
    const float cycle = std::trunc(time / duration) - (time < 0.0f ? 1.0f : 0.0f);
    const float inCycle = time - cycle * duration;
    const bool backwards = mode == CurveMode::Mirror && xfmod(cycle, 2.0f) != 0.0f;
    return backwards ? duration - inCycle : inCycle;
}

}  // namespace

bool xCurveAssetIsSound(AssetView asset) {
    const auto* curve = asset.record<xCurveAsset>();
    if (!curve) {
        return refuseAsset("its %u bytes are fewer than its head's %zu", asset.size(),
                           sizeof(xCurveAsset));
    }
    if (curve->numPoints == 0) {
        return refuseAsset("it has no samples");
    }
    // Written as a negation so that NaN is refused too.
    if (!(curve->delta > 0.0f)) {
        return refuseAsset("the time between its samples, %g, is not above 0", curve->delta.get());
    }
    if (!asset.holds(sizeof(xCurveAsset), curve->numPoints, sizeof(be<float>))) {
        return refuseAsset("its %u samples run past its %u bytes", u32{curve->numPoints},
                           asset.size());
    }
    return true;
}

float xCurveAssetEvaluate(const xCurveAsset* curve, float time) {
    const auto* samples = reinterpret_cast<const be<float>*>(curve + 1);
    const u32 last = curve->numPoints - 1;
    // A single sample spans no time, and wrapping would divide by zero.
    if (last == 0) {
        return samples[0];
    }

    const float delta = curve->delta;
    const float t = timeInRange(curve->mode, time, static_cast<float>(last) * delta);
    const u32 index = saturate<u32>(t / delta);
    // The end of the range has no following sample to blend with.
    if (index >= last) {
        return samples[last];
    }
    const float fraction = (t - static_cast<float>(index) * delta) / delta;
    return (1.0f - fraction) * samples[index] + fraction * samples[index + 1];
}
