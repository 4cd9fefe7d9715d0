/*
 * Checks jaw data when a package loads it, and later turns a time within a voice sound into how
 * far the mouth is open. `jawRead` tests every entry and track up front, so `xJaw_FindData` and
 * `xJaw_EvalData` can walk them without testing again. Check and lookup both place a track with
 * `trackOffset`, which keeps them in agreement on where it lies.
 */
#include "render/anim/xJaw.h"

#include <algorithm>
#include <cmath>

#include "packages/xST.h"
#include "platform/base/report.h"

namespace {

std::span<xJawEntry> entriesOf(const AssetView& asset) {
    const be<u32>* const count = asset.record<be<u32>>();
    const auto entries = count ? asset.array<xJawEntry>(sizeof(u32), *count) : std::nullopt;
    return entries ? *entries : std::span<xJawEntry>();
}

std::size_t trackOffset(std::span<const xJawEntry> entries, const xJawEntry& entry) {
    // The stored offset starts after the table: with two entries and an offset of 16, the track is
    // at 4 + 24 + 16 = 44.
    return sizeof(u32) + entries.size_bytes() + entry.offset;
}

/// The check that the jaw data fails, or null when it is whole.
const char* failedCheck(const AssetView& asset) {
    const be<u32>* const count = asset.record<be<u32>>();
    if (!count) {
        return "it is shorter than its count of tracks";
    }
    const auto entries = asset.array<xJawEntry>(sizeof(u32), *count);
    if (!entries) {
        return "its table of tracks runs past its end";
    }
    const bool tracksInside = std::ranges::all_of(*entries, [&](const xJawEntry& entry) {
        const std::size_t offset = trackOffset(*entries, entry);
        const xJawTrack* const track = asset.record<xJawTrack>(offset);
        // The head must fit before its count can be read, and only then can the samples behind it
        // be measured.
        return track && asset.holds(offset + sizeof(xJawTrack), track->sampleCount());
    });
    return tracksInside ? nullptr : "it has a track that lies outside it";
}

}  // namespace

void* jawRead(void*, u32 assetId, void* data, u32 size, u32* outSize) {
    const AssetView asset(assetId, AssetType::JawData, data, size);
    const char* const fault = failedCheck(asset);
    const bool sound = fault == nullptr;
    if (!sound) {
        reportProblem("%s: jaw data %08X is left out: %s", xSTPackageOf(assetId), assetId, fault);
    }
    *outSize = sound ? size : 0;
    return data;
}

u32 xJawTrack::sampleCount() const {
    constexpr u32 largestCount = 0xFFFF;
    // A count above 0xFFFF is taken as little-endian: the bytes 2C 01 00 00 read as 0x2C010000, so
    // they are read again as 300.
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
                return asset.record<xJawTrack>(trackOffset(entries, entry));
            }
        }
    }
    return nullptr;
}

float xJaw_EvalData(const xJawTrack* track, float time) {
    const float position = xJawTrack::samplesPerSecond * time;
    const float lastSample = static_cast<float>(track->sampleCount()) - 1.0f;
    // Stopping before the last sample keeps `sample[1]` inside the track: of 300 samples, the
    // highest pair is 298 and 299. Tracks of 0 or 1 samples give 0 for any time, and the negated
    // test sends NaN here too.
    if (!(position >= 0.0f && position < lastSample)) {
        return 0.0f;
    }
    const u8* const sample = track->samples() + static_cast<u32>(position);
    const float fraction = position - std::floor(position);
    return ((1.0f - fraction) * sample[0] + fraction * sample[1]) / 255.0f;
}
