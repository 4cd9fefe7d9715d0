/*
 * Joins the sound layer's voices to the console's: entry i of `gSnd.voice` is driven by platform
 * voice i, with the streams first and the resident voices after them. A sound starts with
 * `iSndFindFreeVoice` and `iSndPlay`, and is reached by its handle from then on. Two paths keep it
 * going: `iSndUpdate`, and `fcb` at interrupt time, so code that must not be split by an audio
 * frame masks interrupts. `iSndShared.soundInited` switches both paths off, though `fcb` goes on
 * counting frames for the waits.
 */
#include "sound/iSnd.h"

#include "platform/console/mix.h"
#include "platform/console/os.h"
#include "sound/voices/ResidentVoice.h"
#include "sound/voices/StreamVoice.h"
#include "sound/voices/iSndState.h"

iSndState iSndShared;

namespace {

constexpr u32 audioMemoryBlocks = 40;

// In audio frames.
constexpr u32 updateIntervalWhileWaiting = 14;
// A frame lasts 5 ms, so this is 0.7 seconds.
constexpr u32 deadSoundsWait = 140;
// Two seconds, as an upper limit: the wait ends sooner once no console voice is left.
constexpr u32 longestSceneExitWait = 400;

std::array<StreamVoice, xSndStreamVoiceCount> streams;
std::array<ResidentVoice, xSndVoiceCount - xSndStreamVoiceCount> voices;

// Worked out from the address, so `info` must be the element of `gSnd.voice` itself and not a
// copy.
u32 indexOf(const xSndVoiceInfo& info) {
    return static_cast<u32>(&info - gSnd.voice.data());
}

PlatformVoice& voiceBehind(const xSndVoiceInfo& info) {
    return iSndPlatformVoice(indexOf(info));
}

xSndVoiceInfo* findByHandle(u32 handle) {
    const auto found = std::ranges::find(gSnd.voice, handle, &xSndVoiceInfo::handle);
    // A stopped voice has handle 0, so a search for 0 could find one; 0 has to mean no sound.
    return handle != 0 && found != gSnd.voice.end() ? &*found : nullptr;
}

/// Null also for a sound that has ended, which keeps its handle.
PlatformVoice* findConsoleVoice(u32 handle) {
    const xSndVoiceInfo* info = findByHandle(handle);
    return info && voiceBehind(*info).hasConsoleVoice() ? &voiceBehind(*info) : nullptr;
}

void forEachConsoleVoice(auto action) {
    for (u32 index = 0; index < xSndVoiceCount; ++index) {
        if (PlatformVoice& voice = iSndPlatformVoice(index); voice.hasConsoleVoice()) {
            action(voice);
        }
    }
}

bool anyConsoleVoice() {
    return std::ranges::any_of(
        gSnd.voice, [](const xSndVoiceInfo& info) { return voiceBehind(info).hasConsoleVoice(); });
}

bool anySounding(auto matches) {
    return std::ranges::any_of(gSnd.voice, [&](const xSndVoiceInfo& info) {
        return matches(info) && voiceBehind(info).isSounding();
    });
}

/// Each audio frame, at interrupt time.
void fcb() {
    // Counted even with sound off. `updateWhileWaiting` sets it back to 0, so others may only
    // compare values within one wait of their own.
    ++iSndShared.fc;
    if (iSndShared.soundInited) {
        forEachConsoleVoice([](PlatformVoice& voice) { voice.onAudioFrame(); });
    }
}

void makeSilenceBlock() {
    // Borrows the stream buffer for the zeros, which is possible only before the streams use it.
    const std::span<u8> silence = iSndShared.streamBuffer.first(iSndState::silenceBytes);
    std::ranges::fill(silence, 0);
    const u32 address = ARAlloc(iSndState::silenceBytes).value();
    // Audio memory addresses count nibbles, two to a byte, hence the doubling; the header nibbles
    // that open a frame are skipped.
    iSndShared.zero_point = 2 * address + adpcm::headerNibbles;
    iSndShared.zero_end = iSndShared.zero_point + 2 * iSndState::silenceBytes;
    iSndTransferAndWait(silence, address);
}

/// The voice that `owner` has reserved, cleared of its sound, or else one that nobody uses.
xSndVoiceInfo* findStreamFor(const void* owner) {
    const auto infos = std::span(gSnd.voice).first(xSndStreamVoiceCount);
    const auto reserved = std::ranges::find(infos, owner, &xSndVoiceInfo::lockOwner);
    // Unreserved voices have a null `lockOwner`, so without the test of `owner` a null one would
    // match the first of them, even if it is busy.
    if (owner && reserved != infos.end()) {
        iSndStop(reserved->handle);
        return &*reserved;
    }
    const auto idle = std::ranges::find_if(infos, [](const xSndVoiceInfo& info) {
        return !info.lockOwner && !voiceBehind(info).hasConsoleVoice();
    });
    return idle != infos.end() ? &*idle : nullptr;
}

/// Keeps the voices updated while audio frames go by, until `frames` have or `done` says so.
void updateWhileWaiting(u32 frames, auto done) {
    iSndShared.fc = 0;
    u32 lastUpdate = 0;
    while (iSndShared.soundInited && iSndShared.fc < frames && !done()) {
        osIdle();
        if (iSndShared.fc - lastUpdate >= updateIntervalWhileWaiting) {
            lastUpdate = iSndShared.fc;
            iSndUpdate();
        }
    }
}

void stopEverything() {
    // Masked as a whole, so that no audio frame or completion callback comes between dropping the
    // pending transfers and reads and stopping the voices that asked for them.
    const InterruptsMasked masked;
    ARQFlushQueue();
    DVDCancelAll();
    for (const xSndVoiceInfo& info : gSnd.voice) {
        iSndStop(info.handle);
    }
}

}  // namespace

PlatformVoice& iSndPlatformVoice(u32 index) {
    if (index < xSndStreamVoiceCount) {
        return streams[index];
    }
    return voices[index - xSndStreamVoiceCount];
}

void iSndInit() {
    iSndShared.soundInited = true;
    AIInit();
    ARInit(audioMemoryBlocks);
    ARQInit();
    AXInit();
    MIXInit();

    constexpr u32 bufferBytes = xSndStreamVoiceCount * streamBlockBytes;
    alignas(soundDataAlignment) static std::array<u8, bufferBytes> streamBuffer;
    iSndShared.streamBuffer = streamBuffer;
    // Comes before the streams are set up, while the whole buffer is still unused.
    makeSilenceBlock();

    u32 index = 0;
    for (StreamVoice& stream : streams) {
        // Each stream gets its own ring in audio memory and its own block of the buffer: stream 2
        // has bytes 0x8000 up to 0xC000.
        stream.init(index, ARAlloc(StreamVoice::ringBytes).value(),
                    iSndShared.streamBuffer.subspan(index * streamBlockBytes, streamBlockBytes));
        ++index;
    }
    for (ResidentVoice& voice : voices) {
        // The index runs on from the streams, to match `iSndPlatformVoice`.
        voice.init(index++);
    }
    // Registered last: `soundInited` is already true, so `fcb` would otherwise reach voices that
    // are not set up.
    AXRegisterCallback(fcb);
}

void iSndExit() {
    // Cleared first, so that a late `fcb` leaves the voices alone.
    iSndShared.soundInited = false;
    AXQuit();
}

void iSndUpdate() {
    if (!iSndShared.soundInited) {
        return;
    }
    {
        // `onAudioFrame` works on the same voices at interrupt time and must not cut into their
        // update.
        const InterruptsMasked masked;
        forEachConsoleVoice([](PlatformVoice& voice) { voice.update(); });
        MIXUpdateSettings();
    }
    // Goes over all voices, not just those with a console voice, so that the flag of a sound that
    // has ended is brought up to date too.
    for (xSndVoiceInfo& info : gSnd.voice) {
        info.flags.set(SoundFlag::Playing, voiceBehind(info).isActive());
    }
}

void iSndStereo(bool stereo) {
    OSSetSoundMode(stereo ? OSSoundMode::Stereo : OSSoundMode::Mono);
    gSnd.stereo = stereo;
}

void iSndSceneExit() {
    stopEverything();
    // The table is popped only after this wait, because popping gives up the audio memory that
    // ending voices may still be reading.
    updateWhileWaiting(longestSceneExitWait, [] { return !anyConsoleVoice(); });
    iSndPopTable();
}

void iSndWaitForDeadSounds() {
    updateWhileWaiting(deadSoundsWait, [] { return false; });
}

// A stream is claimed here by `take`, which may refuse the priority. A resident voice is only
// pointed out: while it has no console voice, a second call gives the same one. `priority` plays
// no part for resident voices.
xSndVoiceInfo* iSndFindFreeVoice(u32 priority, SoundPlayFlags flags, const void* parentID) {
    if (flags.has(SoundFlag::Streamed)) {
        xSndVoiceInfo* info = findStreamFor(parentID);
        return info && streams[indexOf(*info)].take(priority) ? info : nullptr;
    }
    const auto idle = std::ranges::find(voices, false, &ResidentVoice::hasConsoleVoice);
    return idle != voices.end() ? &gSnd.voice[xSndStreamVoiceCount + (idle - voices.begin())]
                                : nullptr;
}

u32 iSndPlay(xSndVoiceInfo* voice) {
    PlatformVoice& platformVoice = voiceBehind(*voice);
    // The voice may have been one side of a stereo pair before.
    platformVoice.setStereoSide(StereoSide::Centre);
    return platformVoice.start() ? voice->handle : 0;
}

void iSndStartStereo(u32 left, u32 right, float pitch) {
    const std::pair<u32, StereoSide> channels[] = {{left, StereoSide::Left},
                                                   {right, StereoSide::Right}};
    // No audio frame can fall between the two channels, so they start in step. A handle whose
    // sound has ended is passed over.
    const InterruptsMasked masked;
    for (const auto& [handle, side] : channels) {
        if (PlatformVoice* voice = findConsoleVoice(handle)) {
            voice->setStereoSide(side);
            voice->setPitch(pitch);
        }
    }
    // At its side from its first sample: a pan that moves once it sounds is heard as a click.
    MIXUpdateSettings();
}

void iSndStop(u32 handle) {
    xSndVoiceInfo* info = findByHandle(handle);
    if (!info) {
        return;
    }
    const InterruptsMasked masked;
    // The handle goes at once, even if the voice needs time to end, so later calls with it find
    // nothing.
    info->handle = 0;
    info->flags = {};
    if (PlatformVoice& voice = voiceBehind(*info); voice.hasConsoleVoice()) {
        voice.stop();
    }
}

void iSndPause(u32 handle, bool pause) {
    if (PlatformVoice* voice = findConsoleVoice(handle); voice && iSndShared.soundInited) {
        voice->pause(pause);
    }
}

void iSndSetVol(u32 handle, float volume) {
    // The volume is kept even for a sound without a console voice; only the level needs one.
    if (xSndVoiceInfo* info = findByHandle(handle)) {
        info->volume = volume;
    }
    if (PlatformVoice* voice = findConsoleVoice(handle)) {
        voice->iSndCalcVol();
    }
}

void iSndSetPitch(u32 handle, float pitch) {
    if (PlatformVoice* voice = findConsoleVoice(handle)) {
        voice->setPitch(pitch);
    }
}

float iSndGetVol(u32 handle) {
    const xSndVoiceInfo* info = findByHandle(handle);
    return info && info->isPlaying() ? info->volume : 0.0f;
}

bool iSndIsPlayingByHandle(u32 handle) {
    const xSndVoiceInfo* info = findByHandle(handle);
    return info && voiceBehind(*info).isSounding();
}

bool iSndIsPlaying(u32 id) {
    return id != 0 && anySounding([id](const xSndVoiceInfo& info) { return info.soundID == id; });
}

// Here an `id` of 0 stands for any sound of that parent, whereas the overload without a parent
// answers false for it.
bool iSndIsPlaying(u32 id, const void* parent) {
    return anySounding([=](const xSndVoiceInfo& info) {
        return info.parent == parent && (id == 0 || info.soundID == id);
    });
}

void iSndSuspend() {
    // The callback goes first and returns last in `iSndResume`, so `onAudioFrame` never runs on a
    // suspended voice. Meanwhile `fc` stands still.
    AXRegisterCallback(nullptr);
    forEachConsoleVoice([](PlatformVoice& voice) { voice.suspend(true); });
}

void iSndResume() {
    forEachConsoleVoice([](PlatformVoice& voice) { voice.suspend(false); });
    AXRegisterCallback(fcb);
}

void iSndDIEDIEDIE() {
    if (!iSndShared.soundInited) {
        return;
    }
    const InterruptsMasked masked;
    // Cleared under the mask, so `fcb` cannot touch a voice that is being stopped, and a second
    // call returns early.
    iSndShared.soundInited = false;
    forEachConsoleVoice([](PlatformVoice& voice) { voice.stop(); });
    AXQuit();
}
