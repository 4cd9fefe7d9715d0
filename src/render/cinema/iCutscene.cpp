/*
 * Reads a cutscene's entries and then its chunks in file order, and hands the chunks' audio to the
 * voices that play it. There is one read at a time: a non-empty `reading` means that it has been
 * asked for, the callback clears `readPending`, and `takeRead` hands over the bytes and frees the
 * place for the next read. The load steps run until the first chunk is in and the second is asked
 * for. From then on `iCSServiceRead` collects each following chunk while the cutscene plays. The
 * buffer holds one entry at a time during loading and two chunks side by side afterwards.
 */
#include "render/cinema/iCutscene.h"

#include <algorithm>
#include <string>

#include "packages/AssetRefusal.h"
#include "packages/xST.h"
#include "platform/base/report.h"
#include "render/cinema/xCutscene.h"
#include "render/model/iModel.h"
#include "sound/xSnd.h"

namespace {

constexpr std::size_t maxStreams = 2;
constexpr std::size_t audioAlignment = 32;

// Emptying `reading` stops further service of the read, and clearing `readPending` makes a late
// callback do nothing.
void fail(xCutscene& cutscene, const char* why) {
    reportProblem("cutscene %08X %s", cutscene.header.info->assetID.get(), why);
    cutscene.failed = true;
    cutscene.reading = {};
    cutscene.readPending = false;
}

void iCSFileAsyncSkip(xCutscene& cutscene, u32 bytes) {
    iFileSeek(&cutscene.file, static_cast<s32>(bytes), SeekFrom::Current);
}

/// Takes the outcome at once, since the file layer may give the request's place to another read.
void iCSAsyncReadCB(tag_xFile*) {
    xCutscene& cutscene = *xCutscene_CurrentCutscene();
    if (std::exchange(cutscene.readPending, false)) {
        cutscene.readFailed = iFileReadAsyncStatus(cutscene.request) == FileReadStatus::Failed;
    }
}

void issueRead(xCutscene& cutscene) {
    cutscene.request = iFileReadAsync(&cutscene.file, cutscene.reading.data(),
                                      static_cast<u32>(cutscene.reading.size()), iCSAsyncReadCB, 0);
}

void iCSFileAsyncRead(xCutscene& cutscene, std::span<u8> destination) {
    cutscene.reading = destination;
    // Set before the request is issued, because the callback records an outcome only while this is
    // true.
    cutscene.readPending = true;
    issueRead(cutscene);
}

/// The bytes of the read that has been asked for, once, when it is done.
std::span<u8> takeRead(xCutscene& cutscene) {
    if (cutscene.reading.empty()) {
        return {};
    }
    // The request found no place, so the same destination is asked for again; `readPending` is
    // still true from the first attempt.
    if (cutscene.request == iFileNoRequest) {
        issueRead(cutscene);
        return {};
    }
    if (cutscene.readPending) {
        return {};
    }
    if (cutscene.readFailed) {
        fail(cutscene, "cannot be read");
        return {};
    }
    // The file position moves on only once the read is done, so a request that is issued again
    // starts from the same place.
    iCSFileAsyncSkip(cutscene, static_cast<u32>(cutscene.reading.size()));
    return std::exchange(cutscene.reading, {});
}

/// The chunk meets the models that it moves here, first: the cutscene's own, or else the scene's.
/// The header's last leading bone is held below the model's bone count here, as the player asks,
/// so that drawing can trust it.
void castModels(const xCutscene& cutscene, CutsceneChunk& chunk) {
    for (CutsceneChunk::ModelAnimation& animation : chunk.animations) {
        animation.entry = xCutsceneFindEntry(cutscene, CutsceneDataType::Model, animation.modelID);
        animation.model = animation.entry
                              ? animation.entry->model
                              : xSTFindAsset(animation.modelID).object<RpAtomic>(AssetType::Model);
        // With 20 bones, a last leading bone of 4 gives 5 leading bones, and one of 25 is held to
        // 19 and gives 20. The test for zero comes first because `boneCount - 1` would wrap
        // around.
        const u32 boneCount = animation.model ? iModelNumBones(animation.model) : 0;
        animation.leadingBones =
            boneCount == 0 ? 0 : std::min(animation.head->lastLeadingBone.get(), boneCount - 1) + 1;
    }
}

// Empty both while the chunk is on its way and when it is refused; a refusal also marks the
// cutscene as failed.
std::optional<CutsceneChunk> takeChunk(xCutscene& cutscene) {
    const std::span<u8> bytes = takeRead(cutscene);
    if (bytes.empty()) {
        return std::nullopt;
    }
    // Clears any earlier reason, so that the report below gives the one for this chunk.
    clearAssetRefusal();
    std::optional<CutsceneChunk> chunk = xCutsceneParseChunk(bytes);
    if (!chunk) {
        const std::string why = std::string("is stopped: a chunk is refused: ") + assetRefusal();
        fail(cutscene, why.c_str());
        return chunk;
    }
    castModels(cutscene, *chunk);
    return chunk;
}

void readChunk(xCutscene& cutscene, u32 index) {
    // Even chunks go to the start of the buffer and odd ones behind them, at `evenBufferSize`.
    // While chunk 2 plays, chunk 3 therefore overwrites chunk 1 and leaves chunk 2 alone.
    const std::size_t start = index % 2 ? cutscene.header.info->evenBufferSize.get() : 0;
    iCSFileAsyncRead(cutscene, cutscene.buffer.subspan(start, cutscene.header.chunkSize(index)));
}

/// False while its data is still on the way.
bool loadEntry(xCutscene& cutscene, const xCutsceneEntryAsset& asset) {
    const u32 typeWord = asset.typeWord;
    xCutsceneEntry entry = {
        .type = CutsceneDataType{typeWord & xCutsceneEntryAsset::typeMask},
        .flags = Flags<CutsceneEntryFlag>::fromRaw(typeWord & ~xCutsceneEntryAsset::typeMask),
        .assetID = asset.assetID};
    const bool isShapes = entry.type == CutsceneDataType::BlendShapes;
    // Entries are padded to whole blocks in the file. The padded size is read or skipped so that
    // the next entry starts in the right place, while the parsers get the real size.
    const u32 paddedSize = roundUp(asset.size.get(), cutsceneBlockSize);

    // An asset that the scene already holds is used from there. Its data in the file is skipped,
    // and `ownsModel` stays false so that release leaves the model alone. Blend shapes are not
    // looked up in the scene.
    const AssetView resident = isShapes ? AssetView() : xSTFindAsset(asset.assetID);
    if (resident || asset.size == 0) {
        entry.model = resident.object<RpAtomic>(AssetType::Model);
        iCSFileAsyncSkip(cutscene, paddedSize);
    } else if (cutscene.reading.empty()) {
        iCSFileAsyncRead(cutscene, cutscene.buffer.first(paddedSize));
        return false;
    } else if (const std::span<u8> bytes = takeRead(cutscene); bytes.empty()) {
        return false;
    } else if (isShapes) {
        entry.shapes = xCutsceneParseShapes(bytes.first(asset.size));
    } else {
        entry.model = iModelFileNew(bytes.data(), asset.size);
        // A model that could not be made is still listed, as null, and loading goes on with the
        // next entry.
        entry.ownsModel = entry.model != nullptr;
    }
    cutscene.entries.push_back(std::move(entry));
    return true;
}

bool loadEntries(xCutscene& cutscene) {
    // The number of loaded entries is also the index of the next one, so a later call goes on
    // where this one stopped.
    while (cutscene.entries.size() < cutscene.header.entries.size()) {
        if (!loadEntry(cutscene, cutscene.header.entries[cutscene.entries.size()])) {
            return false;
        }
    }
    return true;
}

/// The tracks stand still until the first update lets them go.
void iCSSoundSetup(xCutscene& cutscene) {
    const std::span<const CutsceneChunk::Audio> tracks = cutscene.chunk.audio;
    if (!tracks.empty()) {
        xSndPauseAll(true, true);
        xSndUpdate();
    }
    for (const CutsceneChunk::Audio& track : tracks.first(std::min(tracks.size(), maxStreams))) {
        // The stream is listed before its voice starts, because `iCSSoundGetData` finds it by its
        // sound ID.
        cutscene.streams.push_back({track.soundID});
        cutscene.streams.back().handle =
            xSndPlay(track.soundID, 0.9f, xSndPitchHeld, xSndPriorityHighest,
                     SoundFlag::MemoryStream, nullptr, sound_category::Cutscene, 0.0f);
    }
}

bool loadFirstChunk(xCutscene& cutscene) {
    if (cutscene.reading.empty()) {
        readChunk(cutscene, 0);
        return false;
    }
    std::optional<CutsceneChunk> chunk = takeChunk(cutscene);
    if (chunk) {
        cutscene.chunk = std::move(*chunk);
        iCSSoundSetup(cutscene);
    }
    return chunk.has_value();
}

/// The audio memory takes data only from such a boundary, so a track's data may begin with filler.
std::span<const u8> alignedPart(std::span<const u8> data) {
    const auto address = reinterpret_cast<std::uintptr_t>(data.data());
    return data.subspan(std::min(roundUp(address, audioAlignment) - address, data.size()));
}

}  // namespace

bool iCSFileOpen(xCutscene* cutscene) {
    const xCutsceneInfo& info = *cutscene->header.info;
    st_PKR_ASSET_TOCINFO location;
    if (!xSTGetAssetInfo(info.assetID, location)) {
        return refuseAsset("its data is in no open package");
    }
    if (!iFileOpen(xST_xAssetID_KAVFullPath(info.assetID), {}, &cutscene->file)) {
        return refuseAsset("its package's file cannot be opened");
    }
    // Reading starts behind the header, which is already in memory, at the first entry's block.
    const u32 start = location.fileOffset - location.plusOffset +
                      roundUp(info.headerSize.get(), cutsceneBlockSize);
    iFileSeek(&cutscene->file, static_cast<s32>(start), SeekFrom::Start);
    return true;
}

void iCSFileClose(xCutscene* cutscene) {
    if (cutscene->readPending) {
        iFileReadStop();
        iFileAsyncService();  // The cancelled read ends through the file's record, which goes next.
    }
    iFileClose(&cutscene->file);
}

// The steps are separate tests, so one call can pass through several. The second chunk is only
// asked for, not awaited. A failure counts as ready so that the caller stops loading; the first
// update then reports the end.
bool iCSLoadStep(xCutscene* cutscene) {
    using enum CutsceneLoadStep;
    if (cutscene->loadStep == Entries && loadEntries(*cutscene)) {
        cutscene->loadStep = FirstChunk;
    }
    if (cutscene->loadStep == FirstChunk && loadFirstChunk(*cutscene)) {
        cutscene->loadStep = SecondChunk;
    }
    if (cutscene->loadStep == SecondChunk) {
        iCSReadNextChunk(cutscene);
        cutscene->loadStep = Done;
    }
    cutscene->ready = cutscene->loadStep == Done || cutscene->failed;
    return cutscene->ready;
}

void iCSReadNextChunk(xCutscene* cutscene) {
    // The update has moved the chunk out, but a moved-from optional still counts as filled.
    // Without the reset, the old chunk would be taken for the next one.
    cutscene->nextChunk.reset();
    if (cutscene->chunkIndex + 1 < cutscene->header.info->chunkCount) {
        readChunk(*cutscene, cutscene->chunkIndex + 1);
    }
}

void iCSServiceRead(xCutscene* cutscene) {
    // Before loading is done, `reading` belongs to an entry or to the first chunk, which the load
    // steps take themselves.
    if (cutscene->loadStep == CutsceneLoadStep::Done && !cutscene->reading.empty()) {
        cutscene->nextChunk = takeChunk(*cutscene);
    }
}

std::span<const u8> iCSSoundGetData(const xSndVoiceInfo* voice) {
    xCutscene& cutscene = *xCutscene_CurrentCutscene();
    const auto stream =
        std::ranges::find(cutscene.streams, voice->soundID, &xCutsceneStream::soundID);
    if (stream == cutscene.streams.end()) {
        return {};
    }
    // After the chunk stamped 5, the stream is due stamp 6. A next chunk with that stamp is served
    // even before the picture reaches it; otherwise the data comes from the current chunk.
    const bool nextIsDue = cutscene.nextChunk && cutscene.nextChunk->stamp == stream->servedStamp;
    const CutsceneChunk& chunk = nextIsDue ? *cutscene.nextChunk : cutscene.chunk;
    if (chunk.audio.empty()) {
        return {};
    }
    stream->servedStamp = chunk.stamp + 1;
    const auto number = static_cast<std::size_t>(stream - cutscene.streams.begin());
    // A stream plays the track at its own position. If the chunk has fewer tracks, it gets the
    // first one.
    return alignedPart(chunk.audio[number < chunk.audio.size() ? number : 0].data);
}
