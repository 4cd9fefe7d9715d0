/*
 * Turns each voice's input, fader and pan into a left and a right gain. The adjusting calls change
 * only the voice's channel; MIXUpdateSettings then works out every gain in one pass. The sound
 * mode is read there too, so a new mode counts from the next update.
 */
#include "platform/console/mix.h"

#include <algorithm>
#include <cmath>

#include "platform/console/AXVoice.h"
#include "platform/console/os.h"

namespace {

/// 0 at the right, 0.5 in the centre and 1 at the left, which is one step nearer to the centre.
float leftwardness(s32 pan) {
    // The right side is 64 steps long and the left 63, so each is scaled by its own length: pan 0
    // gives 0, 64 gives 0.5 and 127 gives 1.
    const s32 side = pan < mixPanCentre ? mixPanCentre - mixPanRight : mixPanLeft - mixPanCentre;
    return 0.5f + 0.5f * static_cast<float>(pan - mixPanCentre) / static_cast<float>(side);
}

/// The power is the same wherever the sound stands.
console::StereoPair gainOf(const console::MixChannel& channel, OSSoundMode mode) {
    // Input and fader each stop at -904, but their sum can go lower; from -904 down the gain is
    // exactly 0.
    const s32 level = channel.input + channel.fader;
    if (!channel.inUse || channel.muted || level <= mixSilence) {
        return {};
    }
    // Tenths of a decibel of amplitude: a level of -60 gives 10 to the power -0.3, about 0.5.
    const float gain = std::pow(10.0f, static_cast<float>(level) / 200.0f);
    const float left = leftwardness(mode == OSSoundMode::Mono ? mixPanCentre : channel.pan);
    return {gain * std::sqrt(left), gain * std::sqrt(1.0f - left)};
}

void adjustLevel(s32& level, s32 change) {
    level = std::clamp(level + change, mixSilence, mixFullLevel);
}

}  // namespace

void MIXInit() {
    for (AXVoice& voice : console::voices()) {
        MIXReleaseChannel(&voice);
    }
}

void MIXInitChannel(AXVoice* voice, s32 input, s32 pan, s32 fader) {
    voice->channel = {.inUse = true};
    MIXAdjustInput(voice, input);
    MIXAdjustPan(voice, pan);
    MIXAdjustFader(voice, fader);
}

void MIXReleaseChannel(AXVoice* voice) {
    voice->channel = {};
}

void MIXUnMute(AXVoice* voice) {
    voice->channel.muted = false;
}

void MIXAdjustInput(AXVoice* voice, s32 change) {
    adjustLevel(voice->channel.input, change);
}

void MIXAdjustFader(AXVoice* voice, s32 change) {
    adjustLevel(voice->channel.fader, change);
}

void MIXAdjustPan(AXVoice* voice, s32 change) {
    voice->channel.pan = std::clamp(voice->channel.pan + change, mixPanRight, mixPanLeft);
}

s32 MIXGetInput(const AXVoice* voice) {
    return voice->channel.input;
}

s32 MIXGetFader(const AXVoice* voice) {
    return voice->channel.fader;
}

s32 MIXGetPan(const AXVoice* voice) {
    return voice->channel.pan;
}

void MIXUpdateSettings() {
    const OSSoundMode mode = osGetSoundMode();
    for (AXVoice& voice : console::voices()) {
        voice.gain = gainOf(voice.channel, mode);
    }
}
