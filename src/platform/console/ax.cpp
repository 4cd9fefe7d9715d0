/*
 * Hands out a fixed set of voices and advances them one audio frame at a time. `AXInit` installs
 * `runAudioFrame`, which either mixes the playing voices into a stereo bus and plays it, or moves
 * them on silently when nobody listens; the registered callback follows in both cases. The setters
 * write to the same voices between frames, and those that change what is decoded settle the voice
 * first, while it still has its old values. `residue` is shared by both ways of running a frame
 * and by the freeing of voices.
 */
#include "platform/console/ax.h"

#include <algorithm>
#include <cmath>

#include "platform/console/AXVoice.h"
#include "platform/console/lineIn.h"
#include "platform/console/unheardVoices.h"
#include "platform/host/audio.h"

using console::AudioBlock;
using console::audioFrameSamples;
using console::StereoPair;

namespace {

// Voice ratios are relative to `axOutputRate`, and the mix goes to the host sample for sample, so
// a difference would change the pitch.
static_assert(axOutputRate == host::audioRate);

struct Bus {
    AudioBlock left{};
    AudioBlock right{};
};

std::array<AXVoice, axVoiceCount> allVoices;
void (*frameCallback)() = nullptr;

/// Where the voices that were cut off left the output. It dies away instead of clicking.
StereoPair residue;

// Clearing `audible` makes a voice add to the residue once, however many silent frames follow.
void cutOff(AXVoice& voice) {
    if (voice.audible) {
        console::unheard::addResidue(residue, voice);
        voice.audible = false;
    }
}

void addResidue(AudioBlock& output, float& level) {
    for (float& sample : output) {
        sample += level;
        level *= console::residueDecayPerSample;
    }
    console::endResidue(level);
}

/// The gain moves over the length of the frame, so that a change makes no step.
void addScaled(AudioBlock& output, const AudioBlock& input, float fromGain, float toGain) {
    // The last sample is one step short of `toGain`, and the next frame begins at exactly that
    // gain, because `notePlayed` keeps it as `lastGain`. From 0 to 0.5, the middle sample gets
    // 0.25.
    const float step = (toGain - fromGain) / audioFrameSamples;
    for (s32 index = 0; index < s32{audioFrameSamples}; ++index) {
        output[index] += input[index] * (fromGain + step * static_cast<float>(index));
    }
}

bool isPlaying(const AXVoice& voice) {
    return voice.state == AXVoiceState::Running && voice.ratio != 0;
}

/// What the mixer keeps of a voice that played in this frame, to start the next from.
void notePlayed(AXVoice& voice) {
    voice.audible = true;
    voice.lastGain = voice.gain;
}

void addVoice(Bus& bus, AXVoice& voice) {
    AudioBlock block;
    voice.render(block);

    // A voice that was silent starts at its own gain at once; its `lastGain` belongs to an earlier
    // stretch of sound, if to any.
    const StereoPair from = voice.audible ? voice.lastGain : voice.gain;
    addScaled(bus.left, block, from.left, voice.gain.left);
    addScaled(bus.right, block, from.right, voice.gain.right);
    voice.lastSample = block.back();
    notePlayed(voice);
}

// The bus is summed in floats and limited only here, so loud voices of opposite sign can still
// cancel out. A sum of 40000 becomes 32767.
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

/// With nobody to hear the mix, the voices move on without it (see unheardVoices.h).
void advanceUnheard() {
    for (AXVoice& voice : allVoices) {
        if (isPlaying(voice)) {
            console::unheard::skipFrame(voice);
            // The gain is noted even though nothing was heard, so that the first mixed frame
            // afterwards ramps from the latest one.
            notePlayed(voice);
        } else {
            cutOff(voice);
        }
    }
    console::unheard::decayResidue(residue);

    // The line's queue moves on with the clock all the same.
    std::array<s16, audioFrameSamples * host::audioChannels> silence{};
    console::lineInMix(silence);
}

// Called only when no voice is free. An equal priority is not enough: if the lowest held is 5, a
// request at 5 gets null and one at 6 takes that voice. `onDropped` comes before the voice is
// reset, so the holder can still read its `userValue`.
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

std::span<AXVoice, axVoiceCount> console::voices() {
    return allVoices;
}

void console::runAudioFrame() {
    if (host::audioIsHeard()) {
        console::unheard::settleAll(residue);
        mixAndPlay();
    } else {
        advanceUnheard();
    }
    if (frameCallback) {
        frameCallback();
    }
}

// Register the frame callback after this, which clears it. Voices still held are reset without a
// call to `onDropped`.
void AXInit() {
    allVoices = {};
    residue = {};
    console::unheard::reset();
    frameCallback = nullptr;
    osSetAudioFrameCallback(console::runAudioFrame);
}

void AXQuit() {
    osSetAudioFrameCallback(nullptr);
}

void AXRegisterCallback(void (*callback)()) {
    frameCallback = callback;
}

AXVoice* AXAcquireVoice(u32 priority, void (*onDropped)(AXVoice*), u32 userValue) {
    priority = std::min(priority, axHighestPriority);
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

// The order matters: `cutOff` needs the voice as it last sounded, and the reset wipes that. The
// reset also clears `acquired`, which makes the voice free again.
void AXFreeVoice(AXVoice* voice) {
    cutOff(*voice);
    console::unheard::forget(*voice);
    *voice = {};
}

// Takes effect at the next audio frame, which cuts the voice off if it finds it stopped. A stop
// and a restart between two frames go unnoticed.
void AXSetVoiceState(AXVoice* voice, AXVoiceState state) {
    voice->state = state;
}

void AXSetVoiceType(AXVoice* voice, AXVoiceType type) {
    console::unheard::settle(*voice);
    voice->type = type;
}

void AXSetVoiceAdpcm(AXVoice* voice, const AXAdpcm& decoder) {
    console::unheard::settle(*voice);
    voice->decoder = decoder;
}

void AXSetVoiceAdpcmLoop(AXVoice* voice, const AXAdpcmContext& context) {
    console::unheard::settle(*voice);
    voice->loopContext = context;
}

void AXSetVoiceSrcType(AXVoice* voice, AXSrcType type) {
    voice->srcType = type;
}

// A ratio of 0x10000 plays a sound at 32,000 samples a second, and 0x8000 at 16,000.
void AXSetVoiceSrcRatio(AXVoice* voice, u32 ratio) {
    voice->ratio = std::min(ratio, AXVoice::fastestRatio);
}

// Clearing `ended` lets a voice that had run out play again. The setters for a single address
// leave it as it is.
void AXSetVoiceAddr(AXVoice* voice, const AXAddresses& addresses) {
    console::unheard::settle(*voice);
    voice->addresses = addresses;
    voice->ended = false;
}

void AXSetVoiceLoop(AXVoice* voice, bool loops) {
    console::unheard::settle(*voice);
    voice->addresses.loops = loops;
}

void AXSetVoiceLoopAddr(AXVoice* voice, u32 address) {
    console::unheard::settle(*voice);
    voice->addresses.loop = address;
}

void AXSetVoiceEndAddr(AXVoice* voice, u32 address) {
    console::unheard::settle(*voice);
    voice->addresses.end = address;
}

const AXAddresses& axGetVoiceAddr(const AXVoice* voice) {
    return voice->addresses;
}

u32 axGetVoiceUserValue(const AXVoice* voice) {
    return voice->userValue;
}
