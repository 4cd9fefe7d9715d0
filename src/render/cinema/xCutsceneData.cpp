/*
 * Turns big-endian cutscene bytes into checked views and evaluates the vertex animation they hold.
 * Reader hands out records in order and remembers a failure, so a parser can take several and test
 * once. xCutsceneFindHeader walks the table to one head and readHeader checks its lists and sizes;
 * xCutsceneParseChunk splits a chunk into records and gives each to readRecord. The bytes must
 * outlive headers and chunks, but not shapes, which own their values. xCutsceneApplyMorph and
 * JDeltaEval lean on the parsers' checks, such as at least one key, and do not repeat them.
 */
#include "render/cinema/xCutsceneData.h"

#include <algorithm>
#include <string>

#include "packages/AssetRefusal.h"
#include "platform/base/convert.h"
#include "render/anim/iAnimSKB.h"

namespace {

/// No buffer of a sound cutscene comes near this; it keeps a damaged one from taking all memory.
constexpr u32 largestBuffer = 16 << 20;

/// Takes records from the front of some bytes. Once one does not fit, all further ones are empty.
class Reader {
public:
    explicit Reader(std::span<u8> bytes)
        : view_(0, AssetType::Raw, bytes.data(), static_cast<u32>(bytes.size())) {}

    // The offset moves only on success. A failure sticks, so a later, smaller record cannot be
    // read from the wrong place.
    template <class Record>
    std::span<Record> take(std::size_t count) {
        const auto records = ok_ ? view_.array<Record>(offset_, count) : std::nullopt;
        ok_ = records.has_value();
        offset_ += ok_ ? records->size_bytes() : 0;
        return records.value_or(std::span<Record>());
    }

    /// All zeros when it does not fit.
    template <class Record>
    const Record& next() {
        // Static, so that the reference returned for a failed read stays valid. A count read from
        // it is 0, which lets callers go on to their check of ok().
        static constexpr Record missing{};
        const std::span<Record> one = take<Record>(1);
        return one.empty() ? missing : one[0];
    }

    // The offset is capped at the size because align() and seek() can put it past the end, where
    // the subtraction would wrap.
    std::span<u8> rest() {
        return take<u8>(view_.size() - std::min<std::size_t>(offset_, view_.size()));
    }
    // Counts from the start of this reader's bytes, so offset 20 becomes 32.
    void align() { offset_ = roundUp(offset_, cutsceneRecordAlignment); }
    // Does not clear an earlier failure: after one, reads stay empty wherever the offset is.
    void seek(std::size_t offset) { offset_ = offset; }
    std::size_t offset() const { return offset_; }
    bool ok() const { return ok_; }

private:
    AssetView view_;
    std::size_t offset_ = 0;
    bool ok_ = true;
};

// The list has its own reader, bounded by the head's visibilityWords, so a track that is too long
// cannot run on into the breaks.
bool readVisibility(CutsceneHeader& header, std::span<u8> list) {
    Reader reader(list);
    for (u32 index = 0; index < header.info->visibilityCount; ++index) {
        const auto& head = reader.next<xCutsceneVisibility>();
        if (!reader.ok()) {
            return refuseAsset("the head of its visibility track %u runs past its list", index);
        }
        // Must come before the word count below, which a negative difference would spoil.
        if (head.lastFrame < head.firstFrame) {
            return refuseAsset("its visibility track %u ends at frame %u, before its first, %u",
                               index, u32{head.lastFrame}, u32{head.firstFrame});
        }
        // One bit for each frame, both ends included: frames 10 to 41 differ by 31 and take one
        // word, 10 to 42 differ by 32 and take two.
        header.visibility.push_back(
            {&head, reader.take<be<u32>>((head.lastFrame - head.firstFrame) / 32 + 1)});
        if (!reader.ok()) {
            return refuseAsset("the frames of its visibility track %u run past its list", index);
        }
    }
    return true;
}

// Needs chunkOffsets to hold one more entry than there are chunks, as readHeader has made sure,
// because chunkSize reads the offset after the chunk's own.
bool fitsItsBuffers(const CutsceneHeader& header) {
    const xCutsceneInfo& info = *header.info;
    if (std::max({info.largestEntry.get(), info.evenBufferSize.get(), info.oddBufferSize.get()}) >
        largestBuffer) {
        return refuseAsset("it asks for a buffer of more than %u bytes", largestBuffer);
    }
    for (u32 chunk = 0; chunk < info.chunkCount; ++chunk) {
        // Unsigned, so an offset that falls from 4096 to 2048 gives 4294965248, which the test
        // against the buffer's room refuses.
        const u32 size = header.chunkSize(chunk);
        if (size < sizeof(xCutsceneChunkHeader)) {
            return refuseAsset("its chunk %u is %u bytes, fewer than a chunk's head", chunk, size);
        }
        const u32 room = chunk % 2 ? info.oddBufferSize : info.evenBufferSize;
        if (size > room) {
            return refuseAsset("its chunk %u is %u bytes, more than its buffer's %u", chunk, size,
                               room);
        }
    }
    for (std::size_t index = 0; index < header.entries.size(); ++index) {
        if (header.entries[index].size > info.largestEntry) {
            return refuseAsset("its entry %zu is %u bytes, more than its largest, %u", index,
                               u32{header.entries[index].size}, u32{info.largestEntry});
        }
    }
    return true;
}

// Expects the bytes of one head, with nothing of the next, so that a count that is too large fails
// here.
std::optional<CutsceneHeader> readHeader(std::span<u8> bytes) {
    Reader reader(bytes);
    const auto& info = reader.next<xCutsceneInfo>();
    // Braced initialisers run from left to right, which keeps the takes in the order of the data.
    // The entries must be taken before the offsets.
    CutsceneHeader header = {
        .info = &info,
        .entries = reader.take<xCutsceneEntryAsset>(info.entryCount),
        .chunkOffsets = reader.take<be<u32>>(std::size_t{info.chunkCount} + 1)};
    // Taken whole as bytes, so the breaks are found from visibilityWords alone, whatever the
    // tracks inside say of their lengths.
    const std::span<u8> list = reader.take<u8>(std::size_t{info.visibilityWords} * sizeof(u32));
    header.breaks = reader.take<xCutsceneBreak>(info.breakCount);
    // One test covers the takes above, since a failure sticks. It must precede any use of the
    // spans, which are empty after a failure while the counts in info may not be.
    if (!reader.ok()) {
        refuseAsset("its entries, chunks, visibility and breaks run past its head's %zu bytes",
                    bytes.size());
        return std::nullopt;
    }
    if (info.chunkCount == 0) {
        refuseAsset("it has no chunks");
        return std::nullopt;
    }
    if (!readVisibility(header, list) || !fitsItsBuffers(header)) {
        return std::nullopt;
    }
    return header;
}

// Summed in 64 bits: two ranges of 0x80000000 vertices would add up to 0 in 32 bits and pass the
// callers' limits.
u64 verticesIn(std::span<const xCutsceneVertexRange> ranges) {
    u64 count = 0;
    for (const xCutsceneVertexRange& range : ranges) {
        count += range.count;
    }
    return count;
}

// The low half is the model and the high half the atomic: 0x00020005 is atomic 2 of model 5.
CutsceneTarget targetOf(u32 id) {
    return {.model = static_cast<u16>(id), .atomic = id >> 16};
}

bool readAnimation(CutsceneChunk& chunk, u32 modelID, u32 ordinal, Reader data) {
    const auto& head = data.next<xCutsceneAnimHdr>();
    // Cleared first, so that a refusal found after the call comes from the keys' reader and not
    // from an earlier asset.
    clearAssetRefusal();
    const iAnimSKBHeader* keys = iAnimSKBFromBytes(data.rest());
    chunk.animations.push_back({modelID, ordinal, &head, keys});
    if (!keys) {
        // The keys' reader has named its own check; say whose keys they were.
        const std::string failedCheck = assetRefusal() ? assetRefusal() : "they are no keys";
        return refuseAsset("the animation of %08X is refused: %s", modelID, failedCheck.c_str());
    }
    return true;
}

bool readCamera(CutsceneChunk& chunk, Reader data) {
    const u32 count = data.next<be<u32>>();
    // An empty span stands for both a count of zero and a path that does not fit, so one test
    // refuses both.
    if (chunk.cameraPaths.emplace_back(data.take<xCutsceneCameraKey>(count)).empty()) {
        return refuseAsset("its camera path of %u keys is empty or runs past its record", count);
    }
    return true;
}

// The morph is stored before it is checked. That is harmless because xCutsceneParseChunk drops the
// whole chunk when this returns false.
bool readMorph(CutsceneChunk& chunk, u32 id, Reader data) {
    const auto& head = data.next<xCutsceneMorphHeader>();
    CutsceneChunk::Morph morph = {.target = targetOf(id),
                                  .times = data.take<xCutsceneMorphTime>(head.keyCount),
                                  .ranges = data.take<xCutsceneVertexRange>(head.rangeCount)};
    data.align();
    const auto& values = data.next<xCutsceneMorphValues>();
    morph.scale = values.scale;
    // The distance between keys, counted in 16-bit values. Five vertices have 15 values, padded to
    // 16; with Doubled set the distance is 32, and the evaluator reads only the first 15.
    morph.valuesPerKey = roundUp(3u * values.vertexCount, 8) *
                         (values.flags.has(xCutsceneMorphValues::Flag::Doubled) ? 2 : 1);
    morph.values = data.take<be<s16>>(morph.valuesPerKey * morph.times.size());
    chunk.morphs.push_back(morph);
    if (!data.ok()) {
        return refuseAsset("the morph of %08X runs past its record", id);
    }
    // keysAround subtracts one from the key count, which would wrap for zero.
    if (morph.times.empty()) {
        return refuseAsset("the morph of %08X has no keys", id);
    }
    // The evaluator numbers vertices through the ranges and reads three values for each, so this
    // bound keeps it inside its key. Fewer vertices than the key holds are allowed.
    if (verticesIn(morph.ranges) > values.vertexCount) {
        return refuseAsset("the ranges of the morph of %08X hold more than its %u vertices", id,
                           u32{values.vertexCount});
    }
    return true;
}

// Weights are laid out key by key, with channelCount of them in each, and JDeltaEval indexes them
// that way.
bool readWeights(CutsceneChunk& chunk, u32 id, Reader data) {
    const auto& head = data.next<xCutsceneWeightsHeader>();
    chunk.weights.push_back(
        {.target = targetOf(id),
         .times = data.take<be<float>>(head.keyCount),
         .weights = data.take<be<float>>(std::size_t{head.keyCount} * head.channelCount),
         .channelCount = head.channelCount});
    if (!data.ok()) {
        return refuseAsset("the blend weights of %08X run past their record", id);
    }
    // As with a morph, keysAround needs at least one key.
    if (head.keyCount == 0) {
        return refuseAsset("the blend weights of %08X have no keys", id);
    }
    if (head.channelCount > xCutsceneWeightsHeader::maxChannels) {
        return refuseAsset("the blend weights of %08X have %u channels, more than %u", id,
                           u32{head.channelCount}, u32{xCutsceneWeightsHeader::maxChannels});
    }
    return true;
}

// Each parser gets a reader of its own over just this record, so its alignment counts from the
// record's data and its reads cannot reach the next record.
bool readRecord(CutsceneChunk& chunk, const xCutsceneRecordHeader& head, u32 ordinal,
                std::span<u8> data) {
    switch (head.type) {
        case CutsceneDataType::ModelAnimation:
            return readAnimation(chunk, head.id, ordinal, Reader(data));
        case CutsceneDataType::Camera:
            return readCamera(chunk, Reader(data));
        case CutsceneDataType::Morph:
            return readMorph(chunk, head.id, Reader(data));
        case CutsceneDataType::BlendWeights:
            return readWeights(chunk, head.id, Reader(data));
        case CutsceneDataType::Audio:
            chunk.audio.push_back({head.id, data});
            return true;
        // Passing over a type costs nothing, because the caller has already stepped past its data.
        default:
            return true;
    }
}

// When the values do not fit, the result is empty and the reader is left failed, so the caller
// must test ok() before it trusts the length.
template <class Value>
std::vector<xVec3> readVectors(Reader& reader, u64 count, float scale) {
    const std::span<Value> values = reader.take<Value>(3 * count);
    std::vector<xVec3> vectors(values.size() / 3);
    for (std::size_t index = 0; index < values.size(); ++index) {
        // Value 7 lands in vector 2, axis 1.
        vectors[index / 3][index % 3] = values[index] * scale;
    }
    return vectors;
}

/// Gives `visit` each vertex of the ranges, with its number among them.
template <class Visit>
void forEachVertex(std::span<const xCutsceneVertexRange> ranges, std::span<xVec3> vertices,
                   Visit visit) {
    std::size_t number = 0;
    for (const xCutsceneVertexRange& range : ranges) {
        // Widened to 64 bits so that a huge `first` cannot wrap round to a small end. A range is
        // visited whole or not at all.
        const bool inside = u64{range.first} + range.count <= vertices.size();
        for (u32 index = 0; inside && index < range.count; ++index) {
            visit(vertices[range.first + index], number + index);
        }
        // Advances for a skipped range too, or the later ranges would read their neighbours'
        // values. With ranges of 3 and 2 vertices, the second starts at number 3 even if the first
        // is left out.
        number += range.count;
    }
}

// Two key numbers and how far to go from one to the other: 0 is all `from`, 1 is all `to`.
struct KeyBlend {
    std::size_t from = 0;
    std::size_t to = 0;
    float fraction = 0.0f;
};

/// Before the first key and after the last, those hold.
template <class TimeOf>
KeyBlend keysAround(float time, std::size_t keyCount, TimeOf timeOf) {
    // With a single key there is no second one to read a time from, so that key is used for both
    // ends.
    if (keyCount == 1) {
        return {};
    }
    // Stops at the last key at the latest, so `next` is always a valid key. For keys at 0, 1 and 2
    // seconds, time 1.5 gives keys 1 and 2 and a fraction of 0.5.
    std::size_t next = 1;
    while (next < keyCount - 1 && timeOf(next) < time) {
        ++next;
    }
    const float fraction = divideOr(time - timeOf(next - 1), timeOf(next) - timeOf(next - 1), 1.0f);
    // Written as a comparison with zero so that a fraction that is not a number also becomes 0.
    return {next - 1, next, fraction > 0.0f ? std::min(fraction, 1.0f) : 0.0f};
}

}  // namespace

bool CutsceneVisibility::shows(float time) const {
    // Counted from the cutscene's start, not from `firstFrame`: the data is made for that.
    const u32 frame = std::min<u32>(saturate<u32>(cutsceneFramesPerSecond * time),
                                    head->lastFrame - head->firstFrame);
    // At 2 seconds the frame is 60, which is bit 28 of word 1. The cap above keeps the index
    // within the words that readVisibility took, and makes the last frame's bit hold from then on.
    return (bits[frame / 32] >> frame % 32 & 1) != 0;
}

// Heads differ in length, so each one must be stepped over to reach the next. If an ID occurs
// twice, the first head wins.
std::optional<CutsceneHeader> xCutsceneFindHeader(const AssetView& toc, u32 assetID) {
    Reader reader(toc.bytes());
    const u32 count = reader.next<be<u32>>();
    for (u32 index = 0; index < count; ++index) {
        // Only looks at the fixed part, without moving the reader, since its headerSize tells how
        // much to take below.
        const auto* info = toc.record<xCutsceneInfo>(reader.offset());
        if (!info) {
            refuseAsset("the table of cutscenes ends before its head %u of %u", index, count);
            return std::nullopt;
        }
        // A size of zero would leave the reader on the same head for the rest of the count.
        if (info->headerSize < sizeof *info) {
            refuseAsset("head %u of the table of cutscenes is %u bytes, fewer than %zu", index,
                        u32{info->headerSize}, sizeof *info);
            return std::nullopt;
        }
        const std::span<u8> bytes = reader.take<u8>(info->headerSize);
        if (!reader.ok()) {
            refuseAsset("head %u of the table of cutscenes runs past its end", index);
            return std::nullopt;
        }
        if (info->assetID == assetID) {
            return readHeader(bytes);
        }
    }
    // Names no refusal: a cutscene that is absent from the table is not damage.
    return std::nullopt;
}

std::optional<CutsceneChunk> xCutsceneParseChunk(std::span<u8> bytes) {
    Reader reader(bytes);
    const auto& head = reader.next<xCutsceneChunkHeader>();
    CutsceneChunk chunk = {head.startTime, head.endTime, head.stamp};
    if (!reader.ok()) {
        refuseAsset("its %zu bytes are fewer than a chunk's head", bytes.size());
        return std::nullopt;
    }
    // The ordinal counts records of every type, so it can differ from a model's place in
    // `animations`.
    for (u32 ordinal = 0; ordinal < head.recordCount; ++ordinal) {
        const auto& record = reader.next<xCutsceneRecordHeader>();
        const std::span<u8> data = reader.take<u8>(record.size);
        if (!reader.ok()) {
            refuseAsset("its record %u of %u runs past its end", ordinal, u32{head.recordCount});
            return std::nullopt;
        }
        if (!readRecord(chunk, record, ordinal, data)) {
            return std::nullopt;
        }
        // Rounds up from the chunk's start: 20 bytes of data after both heads end at 52, and the
        // next record begins at 64. The last record may lack its padding, as nothing is read after
        // it.
        reader.align();
    }
    if (!std::isfinite(chunk.startTime) || !std::isfinite(chunk.endTime)) {
        refuseAsset("its start or end time is not finite");
        return std::nullopt;
    }
    return chunk;
}

// There is no count of shapes, so running out of bytes is the usual end. A shape that does not fit
// ends the list, which keeps each channel's number equal to its place after the base.
std::vector<CutsceneShape> xCutsceneParseShapes(std::span<u8> bytes) {
    std::vector<CutsceneShape> shapes;
    Reader reader(bytes);
    std::size_t start = xCutsceneShapeHeader::firstOffset;
    // Lets in the base and up to 128 channels, 129 shapes in all.
    while (shapes.size() <= xCutsceneWeightsHeader::maxChannels) {
        // Starts from the shape's own size rather than from where the last read ended, which
        // passes over any padding.
        reader.seek(start);
        const auto& head = reader.next<xCutsceneShapeHeader>();
        const auto ranges = reader.take<xCutsceneVertexRange>(head.rangeCount);
        reader.align();
        CutsceneShape shape = {{ranges.begin(), ranges.end()},
                               head.scale == 0.0f
                                   ? readVectors<be<float>>(reader, verticesIn(ranges), 1.0f)
                                   : readVectors<be<s16>>(reader, verticesIn(ranges), head.scale)};
        // A size smaller than the head could repeat the same shape or start the next one inside
        // this head.
        if (!reader.ok() || head.size < sizeof head) {
            break;
        }
        shapes.push_back(std::move(shape));
        start += head.size;
    }
    return shapes;
}

// Blends two keys in fixed point and overwrites the vertices, so what they held before does not
// matter. Time and key times both count from the cutscene's start.
void xCutsceneApplyMorph(const CutsceneChunk::Morph& morph, float time, std::span<xVec3> vertices) {
    constexpr s32 fullWeight = 16384;
    const KeyBlend blend = keysAround(time, morph.times.size(),
                                      [&](std::size_t key) { return morph.times[key].time.get(); });
    const s32 weight = saturate<s32>(blend.fraction * fullWeight);
    const auto from = morph.values.subspan(blend.from * morph.valuesPerKey);
    const auto to = morph.values.subspan(blend.to * morph.valuesPerKey);
    forEachVertex(morph.ranges, vertices, [&](xVec3& vertex, std::size_t number) {
        for (int axis = 0; axis < 3; ++axis) {
            // At a fraction of 0.25 the weight is 4096, so values 100 and 200 give 12288 * 100 +
            // 4096 * 200 = 2048000, which is 125 once divided by 16384. The weights add up to
            // 16384, so the sum of 16-bit values stays within 32 bits.
            const s32 sum =
                (fullWeight - weight) * from[3 * number + axis] + weight * to[3 * number + axis];
            vertex[axis] = static_cast<float>(sum) * (morph.scale / fullWeight);
        }
    });
}

void JDeltaEval(const CutsceneChunk::Weights& weights, std::span<const CutsceneShape> shapes,
                float time, std::span<xVec3> vertices) {
    if (shapes.empty()) {
        return;
    }
    // The vertices still hold the last evaluation, so the base must be put back first or the
    // deltas would pile up from frame to frame.
    forEachVertex(shapes[0].ranges, vertices,
                  [&](xVec3& vertex, std::size_t number) { vertex = shapes[0].values[number]; });

    const KeyBlend blend = keysAround(time, weights.times.size(),
                                      [&](std::size_t key) { return weights.times[key].get(); });
    const std::span<const CutsceneShape> deltas = shapes.subspan(1);
    // The shapes may have fewer channels than the weights, since parsing stops at the first one
    // that does not fit.
    for (std::size_t channel = 0;
         channel < std::min<std::size_t>(weights.channelCount, deltas.size()); ++channel) {
        // With four channels, channel 1 of key 2 is weight 9.
        const float from = weights.weights[blend.from * weights.channelCount + channel];
        const float to = weights.weights[blend.to * weights.channelCount + channel];
        const float weight = from + (to - from) * blend.fraction;
        if (weight != 0.0f) {
            forEachVertex(deltas[channel].ranges, vertices, [&](xVec3& vertex, std::size_t number) {
                vertex += deltas[channel].values[number] * weight;
            });
        }
    }
}
