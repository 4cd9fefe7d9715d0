/*
 * Turns the raw bytes of a sound table into three spans of records, checks them against the
 * package, and rewrites them for playing. The spans point into the caller's bytes, which must
 * outlive them. The order is `over`, `isIntact`, `image`, then `place` once, with the address
 * found for the image.
 */
#include "sound/tables/SoundTable.h"

#include <algorithm>

#include "packages/AssetView.h"

namespace {

// Twice this still fits in 32 bits, as nibble addresses need.
constexpr u32 largestFile = 0x7FFF'FFFF;
constexpr u32 mostSamples = 1 << 30;

// A count of 0 would wrap around, so `isPlayable` has to pass first.
u32 lastNibbleOf(const SoundRecord& record) {
    return SampleToNybbleAddress(record.sampleCount - 1);
}

bool isPlayable(const SoundRecord& record) {
    return record.format == SampleFormat::Adpcm && record.sampleRate != 0u &&
           record.sampleCount != 0u && record.sampleCount <= mostSamples &&
           record.nibbleCount > adpcm::headerNibbles && record.nibbleCount <= largestFile;
}

// Nibbles are numbered from 0, so 100 bytes end at nibble 199. The offset must be a multiple of a
// frame because `place` keeps the distances between sounds, and with them the frame boundaries.
bool keepsWithin(const SoundRecord& record, FileSpan data) {
    const u64 nibbles = 2 * u64{data.size};
    const u32 last = lastNibbleOf(record);
    return data.offset % adpcm::frameBytes == 0 && u64{data.offset} + data.size <= largestFile &&
           last < nibbles && record.nibbleCount <= nibbles && record.start <= last &&
           record.loopStart <= last;
}

// Adds to the stored values, so it may run only once on a record. With `address` 0x1000, a `start`
// of 2 becomes 0x2002.
void pointAt(SoundRecord& record, u32 address) {
    record.loopEnd = 2 * address + lastNibbleOf(record);
    record.loopStart += 2 * address;
    record.start += 2 * address;
}

}  // namespace

std::optional<SoundTable> SoundTable::over(std::span<u8> bytes) {
    const AssetView asset(0, AssetType::SoundInfo, bytes.data(), static_cast<u32>(bytes.size()));
    SoundInfoHead* head = asset.record<SoundInfoHead>();
    if (!head) {
        return std::nullopt;
    }
    // Summed in 64 bits, so huge counts cannot wrap to a small one that seems to fit.
    const u64 count = u64{head->residentCount} + head->streamedCount + head->memoryStreamCount;
    const auto records = asset.array<SoundRecord>(sizeof *head, count);
    if (!records) {
        return std::nullopt;
    }
    return SoundTable{head, records->first(head->residentCount),
                      records->subspan(head->residentCount, head->streamedCount),
                      records->last(head->memoryStreamCount)};
}

bool SoundTable::isIntact(const SampleSource& source) const {
    const auto fitsItsSamples = [&](const SoundRecord& record) {
        const std::optional<FileSpan> data = source.find(record.assetID);
        // Missing samples are no damage: `place` takes such a record out of use.
        return !data || (isPlayable(record) && keepsWithin(record, *data));
    };
    return std::ranges::all_of(resident, fitsItsSamples) &&
           std::ranges::all_of(streamed, fitsItsSamples) &&
           std::ranges::all_of(memoryStreams, isPlayable);
}

// One span from the first sample to the last, with whatever lies between. Sounds of 200 bytes at
// 1024 and 100 bytes at 1536 give offset 1024 and size 612.
FileSpan SoundTable::image(const SampleSource& source) const {
    u32 start = largestFile;
    u32 end = 0;
    const auto cover = [&](std::span<const SoundRecord> records, u32 alignment) {
        for (const SoundRecord& record : records) {
            if (const std::optional<FileSpan> data = source.find(record.assetID)) {
                start = std::min(start, data->offset);
                end = std::max(end, data->offset + roundUp(data->size, alignment));
            }
        }
    };
    cover(resident, 1);
    if (!source.streamsFromDisc) {
        cover(streamed, soundDataAlignment);
    }
    // If no sample was found, `start` is still above `end`.
    return start < end ? FileSpan{start, end - start} : FileSpan{};
}

void SoundTable::place(const SampleSource& source, u32 address) const {
    const FileSpan whole = image(source);
    head->audioMemorySize = whole.size;

    const auto placeEach = [&](std::span<SoundRecord> records, bool onDisc, SampleMarker marker) {
        for (SoundRecord& record : records) {
            const std::optional<FileSpan> data = source.find(record.assetID);
            record.marker = marker;
            if (!data) {
                record.assetID = 0;
            } else if (onDisc) {
                // A sound left on the disc is not in the image, so its other addresses stay
                // relative to its own data.
                record.loopStart = data->offset;
            } else {
                // Each sound keeps its distance from the start of the image.
                pointAt(record, address + (data->offset - whole.offset));
            }
        }
    };
    placeEach(resident, false, SampleMarker::None);
    placeEach(streamed, source.streamsFromDisc,
              source.streamsFromDisc ? SampleMarker::None : SampleMarker::InAudioMemory);
}
