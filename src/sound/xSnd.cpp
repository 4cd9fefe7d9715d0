/*
 * Keeps the game's side of sound: the voice table, listener, category volumes and stream
 * reservations in `gSnd`. Work on a single sound is passed to the platform layer by handle, and
 * work on groups walks the voice table and does the same for each match. `xSndInit` must come
 * first, and `xSndUpdate` then runs each frame. Streams can be reserved for an owner, who asks
 * with `xSndStreamReady` whether the voice has fallen quiet.
 */
#include "sound/xSnd.h"

#include <algorithm>
#include <span>

#include "sound/iSnd.h"
#include "sound/xSndSchedule.h"
#include "world/flow/zGlobals.h"

xSndGlobals gSnd;

namespace {

constexpr float startingMusicVolume = 0.7f;

void forEachPlayingVoice(auto action) {
    for (xSndVoiceInfo& voice : gSnd.voice) {
        if (voice.isPlaying()) {
            action(voice);
        }
    }
}

bool isInMask(const xSndVoiceInfo& voice, u32 categoryMask) {
    return (xSndCategoryBit(voice.category) & categoryMask) != 0;
}

xSndVoiceInfo* findStreamVoice(auto matches) {
    // The stream voices are the first in the table, and resident ones follow.
    const auto streams = std::span(gSnd.voice).first(xSndStreamVoiceCount);
    const auto found = std::ranges::find_if(streams, matches);
    return found != streams.end() ? &*found : nullptr;
}

xSndVoiceInfo* streamReservedBy(const void* owner) {
    return findStreamVoice(
        [owner](const xSndVoiceInfo& voice) { return owner && voice.lockOwner == owner; });
}

/// Reserves the first unreserved stream voice for which `mayTake` holds.
bool reserveStream(const void* owner, auto mayTake) {
    xSndVoiceInfo* taken = findStreamVoice(
        [&](const xSndVoiceInfo& voice) { return !voice.lockOwner && mayTake(voice); });
    if (!taken) {
        return false;
    }
    if (taken->isPlaying()) {
        xSndStop(taken->handle);
    }
    // The reservation holds from now on, even if the stopped sound takes a few frames to wind
    // down.
    taken->lockOwner = owner;
    return true;
}

}  // namespace

void xSndInit() {
    iSndInit();
    // Cleared before `xSndSceneInit`, whose `iSndUpdate` already works with `gSnd`.
    gSnd.voice = {};
    xSndSceneInit();
    gSnd.stereo = true;
    gSnd.categoryVolume.fill(1.0f);
    // Has to follow the fill, which sets every category to full volume.
    gSnd.volumeOf(sound_category::Music) = startingMusicVolume;
    iSndSuspendCD(true);
    xSndDelayedInit();
    resetFaders();
}

void xSndExit() {
    iSndExit();
    resetFaders();
}

void xSndSceneInit() {
    // Out of earshot of everything, until the first frame places the listeners.
    xMat4x3 farAway;
    farAway.right = {0.0f, 1.0f, 0.0f};
    farAway.up = {0.0f, 0.0f, 1.0f};
    farAway.at = {1.0f, 0.0f, 0.0f};
    farAway.pos = xVec3::create(999999.0f);

    gSnd.listenerMode = sound_listener_game_mode::Player;
    gSnd.listener.fill(farAway);
    // The heard position is set along with the listeners, because the mix of positional voices
    // reads it and not the listener array.
    gSnd.heardRight = farAway.right;
    gSnd.heardUp = farAway.up;
    gSnd.heardAt = farAway.at;
    gSnd.heardPos = farAway.pos;
    iSndUpdate();
}

void xSndUpdate() {
    xSndCalculateListenerPosition();
    xSndDelayedUpdate(globals.frameStep);
    update_faders(globals.frameStep);
    // Last, so that the platform layer works with this frame's listener position and fader values.
    iSndUpdate();
}

void xSndStartStereo(u32 left, u32 right, float pitch) {
    iSndStartStereo(left, right, pitch);
}

void xSndStop(u32 handle) {
    iSndStop(handle);
}

void xSndSetVol(u32 handle, float volume) {
    iSndSetVol(handle, volume);
}

void xSndSetPitch(u32 handle, float pitch) {
    iSndSetPitch(handle, pitch);
}

float xSndGetVol(u32 handle) {
    return iSndGetVol(handle);
}

void xSndStopAll(u32 categoryMask) {
    forEachPlayingVoice([categoryMask](const xSndVoiceInfo& voice) {
        if (isInMask(voice, categoryMask)) {
            iSndStop(voice.handle);
        }
    });
    // Called whatever the mask is, so this part is not limited to the chosen categories.
    xSndDelayedInit();
}

void xSndStopChildren(const void* parent) {
    forEachPlayingVoice([parent](xSndVoiceInfo& voice) {
        if (voice.parent == parent) {
            iSndStop(voice.handle);
            // The voice may outlast the stop for a while, and must not go on following a parent
            // that may be about to vanish.
            voice.flags.clear(SoundFlag::Follow);
        }
    });
}

// The sounds play on, but no longer follow. Voices that are not playing are covered too, unlike in
// `xSndStopChildren`.
void xSndParentDied(const void* parent) {
    for (xSndVoiceInfo& voice : gSnd.voice) {
        if (voice.parent == parent) {
            voice.flags.clear(SoundFlag::Follow);
        }
    }
}

void xSndPauseAll(bool pauseResident, bool pauseStreams) {
    // Delayed sounds go by the setting for resident ones.
    xSndDelayedPause(pauseResident);
    forEachPlayingVoice([=](const xSndVoiceInfo& voice) {
        iSndPause(voice.handle,
                  voice.flags.has(SoundFlag::Resident) ? pauseResident : pauseStreams);
    });
}

void xSndPauseCategory(u32 categoryMask, bool pause) {
    forEachPlayingVoice([=](const xSndVoiceInfo& voice) {
        if (isInMask(voice, categoryMask)) {
            iSndPause(voice.handle, pause);
        }
    });
}

void xSndSuspend() {
    xSndPauseAll(true, true);
    // One full update after the pause, since the regular ones may not come while the game is
    // suspended.
    xSndUpdate();
}

void xSndResume() {
    xSndPauseAll(false, false);
}

void xSndSetCategoryVol(sound_category category, float volume) {
    // Voices take this up the next time their mix is worked out.
    gSnd.volumeOf(category) = volume;
}

void xSndSetEnvironmentalEffect(sound_effect effect) {
    // Any other effect leaves the current one in place.
    if (effect == sound_effect::None) {
        iSndSetEnvironmentalEffect(isound_effect::None);
    } else if (effect == sound_effect::Cave) {
        iSndSetEnvironmentalEffect(isound_effect::Cave);
    }
}

void xSndSetExternalCallback(void (*callback)(u32)) {
    iSndSetExternalCallback(callback);
}

bool xSndIDIsPlaying(u32 handle) {
    return std::ranges::any_of(gSnd.voice, [handle](const xSndVoiceInfo& voice) {
        return voice.handle == handle && voice.isPlaying();
    });
}

bool xSndIsPlayingByHandle(u32 handle) {
    return iSndIsPlayingByHandle(handle);
}

bool xSndIsPlaying(u32 id) {
    return iSndIsPlaying(id);
}

bool xSndIsPlaying(u32 id, const void* parent) {
    return iSndIsPlaying(id, parent);
}

bool xSndStreamLock(const void* owner, std::optional<sound_category> category, bool force) {
    const auto isIdle = [](const xSndVoiceInfo& voice) { return !voice.isPlaying(); };
    const auto isOfCategory = [=](const xSndVoiceInfo& voice) {
        // With no category given, this is false for every voice, so that step of the search finds
        // nothing.
        return voice.category == category;
    };
    const auto playsOnce = [](const xSndVoiceInfo& voice) {
        return !voice.flags.has(SoundFlag::Loop);
    };
    // Tried from the least to the most disruptive, stopping at the first success, so a call
    // reserves at most one voice. An owner that already has one keeps it. Next comes an idle
    // stream, then one playing the same category, and with `force` one that does not loop. A
    // looping stream of another category is thus left alone even when forced.
    return streamReservedBy(owner) || reserveStream(owner, isIdle) ||
           reserveStream(owner, isOfCategory) || (force && reserveStream(owner, playsOnce));
}

bool xSndStreamReady(const void* owner) {
    const xSndVoiceInfo* voice = streamReservedBy(owner);
    // False both while the earlier sound is still playing and when the owner holds no reservation.
    return voice && !voice->isPlaying();
}

void xSndStreamUnlock(const void* owner) {
    if (xSndVoiceInfo* voice = streamReservedBy(owner)) {
        // Lifts the reservation alone: a sound playing on the voice goes on.
        voice->lockOwner = nullptr;
    }
}
