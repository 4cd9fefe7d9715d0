/*
 * Keeps the clock of the one cutscene and moves it from chunk to chunk. Each update takes in data
 * that has arrived, advances the time, and then stays in the chunk, goes on to the next, or holds
 * the clock until that one is there. The camera follows `evalTime`, and a change of speed reaches
 * the sound as well, so both stop together when data is late. The state lives in a single object,
 * which is emptied on destruction and again before the next cutscene is set up.
 */
#include "render/cinema/xCutscene.h"

#include <algorithm>
#include <cmath>

#include "foundation/math/xMath3.h"
#include "packages/AssetRefusal.h"
#include "platform/base/convert.h"
#include "render/camera/xCamera.h"
#include "render/cinema/iCutscene.h"
#include "render/model/iModel.h"
#include "sound/xSnd.h"

namespace {

constexpr std::size_t bufferAlignment = 64;
constexpr float frameTime = 1.0f / cutsceneFramesPerSecond;

AssetView sCutToc;
xCutscene sActiveCutscene;

// The voices were started with their pitch held. Pitch 0 is normal speed, and two tracks are let
// go in one call so that they begin together.
void startSound(xCutscene& cutscene) {
    if (cutscene.streams.size() == 1) {
        xSndSetPitch(cutscene.streams[0].handle, 0.0f);
    } else if (cutscene.streams.size() == 2) {
        xSndStartStereo(cutscene.streams[0].handle, cutscene.streams[1].handle, 0.0f);
    }
    cutscene.soundStarted = true;
}

void setTime(xCutscene& cutscene, float time) {
    cutscene.time = time;
    cutscene.evalTime =
        xCutsceneConvertBreak(time, cutscene.header.breaks, xCutsceneBreak::wholeScene);
}

void holdClock(xCutscene& cutscene) {
    setTime(cutscene, cutscene.chunk.endTime);
    // The speed is saved only on the first call; a second save would store the 0 of the hold
    // itself. `waiting` is set last because `xCutscene_SetSpeed` ignores calls while it is true,
    // and `releaseClock` clears it first for the same reason.
    if (!cutscene.waiting) {
        cutscene.savedSpeed = cutscene.speed;
        xCutscene_SetSpeed(&cutscene, 0.0f);
        cutscene.waiting = true;
    }
}

void releaseClock(xCutscene& cutscene) {
    cutscene.waiting = false;
    xCutscene_SetSpeed(&cutscene, cutscene.savedSpeed);
}

void followPath(std::span<const xCutsceneCameraKey> keys, float time, xCamera& camera) {
    const float exactFrame = cutsceneFramesPerSecond * time;
    // The keys are taken as one per frame, counted from the first key's frame. At 2.05 seconds,
    // frame 61.5, a path that starts at frame 60 blends keys 1 and 2 by half. Before the first key
    // and after the last, both indices clamp to the same key and the camera stands still. `keys`
    // must not be empty.
    const s64 step = s64{saturate<s32>(std::floor(exactFrame))} - keys.front().frame;
    const s64 last = std::ssize(keys) - 1;
    const xCutsceneCameraKey& from = keys[std::clamp<s64>(step, 0, last)];
    const xCutsceneCameraKey& to = keys[std::clamp<s64>(step + 1, 0, last)];
    const float fraction = exactFrame - std::floor(exactFrame);

    xQuatToMat(xQuatSlerp(xQuatFromMat(from.rotation()), xQuatFromMat(to.rotation()), fraction),
               camera.matrix);
    camera.matrix.pos = xVec3Lerp(from.pos, to.pos, fraction);

    // The aperture is in inches and the focal length in millimetres.
    constexpr float halfInch = 12.7f;
    // An aperture of 1 inch with a focal length of 25.4 mm gives 2 * atan(0.5), about 53 degrees.
    const float aperture = std::lerp(from.aperture.get().x, to.aperture.get().x, fraction);
    const float focalLength = std::lerp(from.focalLength.get(), to.focalLength.get(), fraction);
    xCameraSetFOV(&camera, 2.0f * (180.0f / pi) *
                               std::atan(divideOr(halfInch * aperture, focalLength, 1.0f)));
}

void release(xCutscene& cutscene) {
    // The file is closed first, which stops a pending read before its buffer is freed below.
    if (cutscene.file.isOpen) {
        iCSFileClose(&cutscene);
    }
    for (const xCutsceneEntry& entry : cutscene.entries) {
        if (entry.ownsModel) {
            iModelUnload(entry.model);
        }
    }
    cutscene = {};
}

}  // namespace

void xCutscene_Init(AssetView toc) {
    release(sActiveCutscene);
    sCutToc = toc;
}

xCutscene* xCutscene_Create(u32 assetID) {
    std::optional<CutsceneHeader> header = xCutsceneFindHeader(sCutToc, assetID);
    if (!header) {
        return nullptr;
    }
    const xCutsceneInfo& info = *header->info;
    // The same memory holds one padded entry at a time during loading and both chunk buffers
    // later, so the larger need decides.
    const std::size_t size = std::max(roundUp(info.largestEntry.get(), cutsceneBlockSize),
                                      info.evenBufferSize + info.oddBufferSize);
    // Allocated before the old cutscene is released, so a failure leaves that one as it was. The
    // extra 64 bytes leave room to move the start up to a boundary.
    TempBuffer memory(size + bufferAlignment);
    if (!memory) {
        refuseAsset("there is no room for its %zu bytes of buffers", size);
        return nullptr;
    }

    xSndPauseAll(true, true);
    release(sActiveCutscene);
    const auto address = reinterpret_cast<std::uintptr_t>(memory.bytes().data());
    sActiveCutscene.buffer =
        memory.bytes().subspan(roundUp(address, bufferAlignment) - address, size);
    sActiveCutscene.memory = std::move(memory);
    sActiveCutscene.header = std::move(*header);
    return &sActiveCutscene;
}

bool xCutscene_LoadStart(xCutscene* cutscene) {
    return iCSFileOpen(cutscene);
}

void xCutscene_Destroy(xCutscene* cutscene) {
    cutscene->ready = false;
    // The voices are fed from the cutscene's buffer, so they are stopped before `release` frees
    // it.
    for (const xCutsceneStream& stream : cutscene->streams) {
        xSndStop(stream.handle);
    }
    xSndUpdate();
    xSndPauseAll(false, false);
    xSndUpdate();
    release(*cutscene);
}

xCutscene* xCutscene_CurrentCutscene() {
    return &sActiveCutscene;
}

const xCutsceneEntry* xCutsceneFindEntry(const xCutscene& cutscene, CutsceneDataType type,
                                         u32 assetID) {
    const auto entry = std::ranges::find_if(cutscene.entries, [&](const xCutsceneEntry& candidate) {
        return candidate.type == type && candidate.assetID == assetID;
    });
    return entry != cutscene.entries.end() ? &*entry : nullptr;
}

bool xCutscene_Update(xCutscene* cutscene, float dt) {
    iCSServiceRead(cutscene);
    if (cutscene->failed) {
        return false;
    }
    if (!cutscene->soundStarted) {
        startSound(*cutscene);
    }
    setTime(*cutscene, cutscene->time + cutscene->speed * dt);
    // While waiting, the time stands exactly at the chunk's end, so the time alone would not lead
    // on to the next chunk.
    if (cutscene->time <= cutscene->chunk.endTime && !cutscene->waiting) {
        return true;
    }
    if (cutscene->chunkIndex + 1 == cutscene->header.info->chunkCount) {
        cutscene->time = cutscene->chunk.endTime;
        return false;
    }

    if (cutscene->waiting && cutscene->nextChunk) {
        releaseClock(*cutscene);
    }
    if (cutscene->evalTime != cutscene->time) {
        return true;  // The frame before a break still comes from this chunk.
    }
    if (!cutscene->nextChunk) {
        holdClock(*cutscene);
        return true;
    }
    // One update moves on by one chunk at most. The index must be raised before the next read,
    // which asks for the chunk after it.
    cutscene->chunk = std::move(*cutscene->nextChunk);
    ++cutscene->chunkIndex;
    iCSReadNextChunk(cutscene);
    return true;
}

void xCutscene_SetSpeed(xCutscene* cutscene, float speed) {
    if (cutscene->waiting) {
        return;
    }
    // Speeds below 0.001 become a full stop, which has no logarithm and so uses the held pitch.
    // Otherwise the pitch is in semitones: speed 2 gives 12, and speed 0.5 gives -12.
    cutscene->speed = speed < 0.001f ? 0.0f : std::min(speed, 4.0f);
    const float pitch = cutscene->speed > 0.0f ? 12.0f * std::log2(cutscene->speed) : xSndPitchHeld;
    for (const xCutsceneStream& stream : cutscene->streams) {
        xSndSetPitch(stream.handle, pitch);
    }
}

void xCutscene_SetCamera(const xCutscene* cutscene, xCamera* camera) {
    // If a chunk has several camera paths, each overwrites the camera in turn and the last one
    // stands.
    for (const std::span<const xCutsceneCameraKey> keys : cutscene->chunk.cameraPaths) {
        followPath(keys, cutscene->evalTime, *camera);
    }
}

float xCutsceneConvertBreak(float time, std::span<const xCutsceneBreak> breaks, s32 index) {
    for (const xCutsceneBreak& cut : breaks) {
        // With a break at 2.0 seconds, 1.98 becomes 1.967, while 1.96 and 2.0 stay as they are.
        // Otherwise frame 59.4 would blend the keys on either side of the cut.
        const float ahead = cut.time - time;
        if (cut.index == index && ahead > 0.0f && ahead < frameTime) {
            return cut.time - frameTime;
        }
    }
    return time;
}
