// A curve asset, and, when it is kept, its value at times before, inside and far past its range.

#include <limits>
#include <vector>

#include "foundation/math/xCurveAsset.h"

extern "C" int LLVMFuzzerTestOneInput(const u8* data, std::size_t size) {
    std::vector<u8> bytes(data, data + size);
    const AssetView asset(1, AssetType::Curve, bytes.data(), static_cast<u32>(size));
    if (!xCurveAssetIsSound(asset)) {
        return 0;
    }
    const auto* curve = asset.record<xCurveAsset>();
    constexpr float huge = std::numeric_limits<float>::max();
    for (const float time : {-huge, -1.5f, 0.0f, 0.25f, 1.0f, 7.75f, 1e9f, huge}) {
        xCurveAssetEvaluate(curve, time);
    }
    return 0;
}
