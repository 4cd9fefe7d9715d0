#include "render/anim/xJaw.h"

#include <cmath>

#include "packages/xST.h"
#include "platform/base/report.h"

namespace {

const xJawTrack* trackAt(const AssetView& asset, std::size_t offset) {
    const xJawTrack* const track = asset.record<xJawTrack>(offset);
    if (track && asset.holds(offset + sizeof(xJawTrack), track->sampleCount())) {
        return track;
    }
    reportProblem("jaw data %08X has a track that lies outside it", asset.id());
    return nullptr;
}

std::span<xJawEntry> entriesOf(const AssetView& asset) {
    const be<u32>* const count = asset.record<be<u32>>();
    if (const auto entries = asset.array<xJawEntry>(sizeof(u32), count ? count->get() : 0)) {
        return *entries;
    }
    reportProblem("jaw data %08X is too short for its entries", asset.id());
    return {};
}

}  // namespace

u32 xJawTrack::sampleCount() const {
    constexpr u32 largestCount = 0xFFFF;
    return storedCount <= largestCount ? storedCount.get()
                                       : std::bit_cast<le<u32>>(storedCount).get();
}

const xJawTrack* xJaw_FindData(u32 soundId) {
    const int assetCount = xSTAssetCountByType(AssetType::JawData);
    for (int index = 0; index < assetCount; ++index) {
        const AssetView asset = xSTFindAssetByType(AssetType::JawData, index);
        const std::span<xJawEntry> entries = entriesOf(asset);
        for (const xJawEntry& entry : entries) {
            if (entry.soundId == soundId) {
                return trackAt(asset, sizeof(u32) + entries.size_bytes() + entry.offset);
            }
        }
    }
    return nullptr;
}

float xJaw_EvalData(const xJawTrack* track, float time) {
    const float position = xJawTrack::samplesPerSecond * time;
    const float lastSample = static_cast<float>(track->sampleCount()) - 1.0f;
    if (!(position >= 0.0f && position < lastSample)) {
        return 0.0f;
    }
    const u8* const sample = track->samples() + static_cast<u32>(position);
    const float fraction = position - std::floor(position);
    return ((1.0f - fraction) * sample[0] + fraction * sample[1]) / 255.0f;
}
