// Jaw data as its read handler takes it, and, when it is kept, each of its tracks played from
// before its start to past its end.

#include <span>
#include <vector>

#include "packages/AssetView.h"
#include "render/anim/xJaw.h"

extern "C" int LLVMFuzzerTestOneInput(const u8* data, std::size_t size) {
    std::vector<u8> bytes(data, data + size);
    u32 keptSize = 0;
    jawRead(nullptr, 1, bytes.data(), static_cast<u32>(size), &keptSize);
    if (keptSize == 0) {
        return 0;
    }
    // Laid out as the header says: the count, the entries, then the tracks at their offsets.
    const AssetView asset(1, AssetType::JawData, bytes.data(), keptSize);
    const u32 count = *asset.record<be<u32>>();
    const std::span<xJawEntry> entries = *asset.array<xJawEntry>(sizeof(u32), count);
    for (const xJawEntry& entry : entries) {
        const auto* track =
            asset.record<xJawTrack>(sizeof(u32) + entries.size_bytes() + entry.offset);
        for (const float time : {-1.0f, 0.0f, 0.5f, 3.0f, 1000.0f}) {
            xJaw_EvalData(track, time);
        }
    }
    return 0;
}
