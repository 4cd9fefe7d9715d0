#include "platform/console/ax.h"

#include <algorithm>
#include <cmath>

#include "platform/console/AXVoice.h"
#include "platform/console/lineIn.h"
#include "platform/host/audio.h"

using console::AudioBlock;
using console::audioFrameSamples;
using console::StereoPair;

namespace {

static_assert(AXOutputRate == host::audioRate);

struct Bus {
    AudioBlock left{};
    AudioBlock right{};
};

std::array<AXVoice, AXVoiceCount> allVoices;
void (*frameCallback)() = nullptr;

/// Where the voices that were cut off left the output. It dies away instead of clicking.
StereoPair residue;

void cutOff(AXVoice& voice) {
    if (voice.audible) {
        residue.left += voice.lastSample * voice.lastGain.left;
        residue.right += voice.lastSample * voice.lastGain.right;
        voice.audible = false;
    }
}

constexpr float residueDecayPerSample = 0.98f;

void endResidue(float& level) {
    level = std::abs(level) < 0.5f ? 0.0f : level;
}

void addResidue(AudioBlock& output, float& level) {
    for (float& sample : output) {
        sample += level;
        level *= residueDecayPerSample;
    }
    endResidue(level);
}

/// What `addResidue` leaves of the level, without an output to add it to.
void decayResidue(float& level) {
    for (u32 index = 0; index < audioFrameSamples && level != 0.0f; ++index) {
        level *= residueDecayPerSample;
    }
    endResidue(level);
}

/// The gain moves over the length of the frame, so that a change makes no step.
void addScaled(AudioBlock& output, const AudioBlock& input, float fromGain, float toGain) {
    const float step = (toGain - fromGain) / audioFrameSamples;
    for (s32 index = 0; index < s32{audioFrameSamples}; ++index) {
        output[index] += input[index] * (fromGain + step * static_cast<float>(index));
    }
}

bool isPlaying(const AXVoice& voice) {
    return voice.state == AXVoiceState::Running && voice.ratio != 0;
}

/// What the mixer keeps of a voice that played in this frame, to start the next from.
void notePlayed(AXVoice& voice, float lastSample) {
    voice.audible = true;
    voice.lastGain = voice.gain;
    voice.lastSample = lastSample;
}

void addVoice(Bus& bus, AXVoice& voice) {
    AudioBlock block;
    voice.render(block);

    const StereoPair from = voice.audible ? voice.lastGain : voice.gain;
    addScaled(bus.left, block, from.left, voice.gain.left);
    addScaled(bus.right, block, from.right, voice.gain.right);
    notePlayed(voice, block.back());
}

s16 toOutput(float sample) {
    return static_cast<s16>(std::clamp(sample, -32768.0f, 32767.0f));
}

void mixAndPlay() {
    Bus bus;
    for (AXVoice& voice : allVoices) {
        if (isPlaying(voice)) {
            addVoice(bus, voice);
        } else {
            cutOff(voice);
        }
    }
    addResidue(bus.left, residue.left);
    addResidue(bus.right, residue.right);

    std::array<s16, audioFrameSamples * host::audioChannels> output;
    for (u32 index = 0; index < audioFrameSamples; ++index) {
        output[2 * index] = toOutput(bus.left[index]);
        output[2 * index + 1] = toOutput(bus.right[index]);
    }
    console::lineInMix(output);
    host::playAudio(output);
}

/// With nobody to hear the mix, the voices move on and keep all that the next frame starts from,
/// so that a listener who comes later hears what he would have heard had he been there all along.
void advanceUnheard() {
    for (AXVoice& voice : allVoices) {
        if (isPlaying(voice)) {
            notePlayed(voice, voice.renderLastSample());
        } else {
            cutOff(voice);
        }
    }
    decayResidue(residue.left);
    decayResidue(residue.right);

    // The line's queue moves on with the clock all the same.
    std::array<s16, audioFrameSamples * host::audioChannels> silence{};
    console::lineInMix(silence);
}

AXVoice* takeLeastImportant(u32 priority) {
    AXVoice& least = *std::ranges::min_element(allVoices, {}, &AXVoice::priority);
    if (least.priority >= priority) {
        return nullptr;
    }
    if (least.onDropped) {
        least.onDropped(&least);
    }
    AXFreeVoice(&least);
    return &least;
}

}  // namespace

std::span<AXVoice, AXVoiceCount> console::voices() {
    return allVoices;
}

void console::runAudioFrame() {
    if (host::audioIsHeard()) {
        mixAndPlay();
    } else {
        advanceUnheard();
    }
    if (frameCallback) {
        frameCallback();
    }
}

void AXInit() {
    allVoices = {};
    residue = {};
    frameCallback = nullptr;
    OSSetAudioFrameCallback(console::runAudioFrame);
}

void AXQuit() {
    OSSetAudioFrameCallback(nullptr);
}

void AXRegisterCallback(void (*callback)()) {
    frameCallback = callback;
}

AXVoice* AXAcquireVoice(u32 priority, void (*onDropped)(AXVoice*), u32 userValue) {
    priority = std::min(priority, AXHighestPriority);
    const auto free = std::ranges::find(allVoices, false, &AXVoice::acquired);
    AXVoice* voice = free != allVoices.end() ? &*free : takeLeastImportant(priority);
    if (voice) {
        voice->acquired = true;
        voice->priority = priority;
        voice->onDropped = onDropped;
        voice->userValue = userValue;
    }
    return voice;
}

void AXFreeVoice(AXVoice* voice) {
    cutOff(*voice);
    *voice = {};
}

void AXSetVoiceState(AXVoice* voice, AXVoiceState state) {
    voice->state = state;
}

void AXSetVoiceType(AXVoice* voice, AXVoiceType type) {
    voice->type = type;
}

void AXSetVoiceAdpcm(AXVoice* voice, const AXAdpcm& decoder) {
    voice->decoder = decoder;
}

void AXSetVoiceAdpcmLoop(AXVoice* voice, const AXAdpcmContext& context) {
    voice->loopContext = context;
}

void AXSetVoiceSrcType(AXVoice* voice, AXSrcType type) {
    voice->srcType = type;
}

void AXSetVoiceSrcRatio(AXVoice* voice, u32 ratio) {
    voice->ratio = std::min(ratio, AXVoice::fastestRatio);
}

void AXSetVoiceAddr(AXVoice* voice, const AXAddresses& addresses) {
    voice->addresses = addresses;
    voice->ended = false;
}

void AXSetVoiceLoop(AXVoice* voice, bool loops) {
    voice->addresses.loops = loops;
}

void AXSetVoiceLoopAddr(AXVoice* voice, u32 address) {
    voice->addresses.loop = address;
}

void AXSetVoiceEndAddr(AXVoice* voice, u32 address) {
    voice->addresses.end = address;
}

const AXAddresses& AXGetVoiceAddr(const AXVoice* voice) {
    return voice->addresses;
}

u32 AXGetVoiceUserValue(const AXVoice* voice) {
    return voice->userValue;
}
