// Fading voices in and out.

#include <algorithm>
#include <span>

#include "sound/xSnd.h"
#include "sound/xSndSchedule.h"

namespace {

enum class FadeKind : u8 { OutAndStop = 0, In = 1 };

struct fade_data {
    FadeKind kind = FadeKind::In;
    u32 handle = 0;
    float startDelay = 0.0f;
    float elapsed = 0.0f;
    float duration = 0.0f;
    float volume = 0.0f;  ///< At the loud end of the fade.
};

std::array<fade_data, 128> faders;
// The live faders fill the front of the table up to this count; entries past it are leftovers that
// nothing reads.
u32 faders_active = 0;

// When this is false the callers do without the fade: a play starts at its full volume, and a stop
// takes effect at once.
bool canFade(float fadeTime) {
    return faders_active < faders.size() && fadeTime > 0.0f;
}

fade_data* findFader(u32 handle) {
    const auto live = std::span(faders).first(faders_active);
    const auto found = std::ranges::find(live, handle, &fade_data::handle);
    return found != live.end() ? &*found : nullptr;
}

// The last live fader moves into the gap, so the order changes and a pointer to that last one no
// longer leads to it.
void removeFader(fade_data& fader) {
    fader = faders[--faders_active];
}

/// Returns whether the fade goes on.
bool advance(fade_data& fader, float dt) {
    fader.startDelay -= dt;
    if (fader.startDelay > 0.0f) {
        return true;
    }
    fader.elapsed += dt;
    const bool goesOn = fader.elapsed < fader.duration;
    // The last step counts as exactly 1, however far `elapsed` has overshot. With a volume of 0.8
    // and a duration of 2, an `elapsed` of 0.5 gives 0.2 on the way in and 0.6 on the way out.
    const float progress = goesOn ? fader.elapsed / fader.duration : 1.0f;
    if (fader.kind == FadeKind::In) {
        xSndSetVol(fader.handle, fader.volume * progress);
    } else if (goesOn) {
        xSndSetVol(fader.handle, fader.volume * (1.0f - progress));
    } else {
        xSndStop(fader.handle);
    }
    return goesOn;
}

}  // namespace

void resetFaders() {
    faders_active = 0;
}

void update_faders(float dt) {
    // A removal puts another fader at this index, so the index moves on only when the fade does.
    for (u32 index = 0; index < faders_active;) {
        if (advance(faders[index], dt)) {
            ++index;
        } else {
            removeFader(faders[index]);
        }
    }
}

u32 xSndPlay3DFade(u32 id, float volume, float pitch, u32 priority, SoundPlayFlags flags,
                   const xVec3* pos, float innerRadius, float outerRadius, sound_category category,
                   float delay, float fadeTime) {
    const bool fades = canFade(fadeTime);
    const u32 handle = xSndPlay3D(id, fades ? 0.0f : volume, pitch, priority, flags, pos,
                                  innerRadius, outerRadius, category, delay);
    if (fades && handle != 0) {
        faders[faders_active++] = {.kind = FadeKind::In,
                                   .handle = handle,
                                   .startDelay = delay,
                                   .duration = fadeTime,
                                   .volume = volume};
    }
    return handle;
}

void xSndStopFade(u32 handle, float fadeTime) {
    if (handle == 0) {
        return;
    }
    if (!canFade(fadeTime)) {
        xSndStop(handle);
        return;
    }
    // Starting from the present volume lets a fade-in that is cut short turn round without a jump.
    const float volume = xSndGetVol(handle);
    if (volume <= 0.0f) {
        xSndStop(handle);
        while (fade_data* running = findFader(handle)) {
            removeFader(*running);
        }
        return;
    }
    // A fader already running for the handle is taken over, since two would set the volume against
    // each other.
    fade_data* running = findFader(handle);
    fade_data& fader = running ? *running : faders[faders_active++];
    fader = {
        .kind = FadeKind::OutAndStop, .handle = handle, .duration = fadeTime, .volume = volume};
}
