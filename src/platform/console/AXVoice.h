#pragma once

/// The inside of a voice, for the audio libraries only.

#include <array>
#include <span>

#include "platform/console/ax.h"
#include "platform/console/interrupts.h"

namespace console {

constexpr u32 audioFrameSamples = AXOutputRate / OSAudioFramesPerSecond;

/// One audio frame of one channel, on the scale of 16-bit samples.
using AudioBlock = std::array<float, audioFrameSamples>;

struct StereoPair {
    float left = 0.0f;
    float right = 0.0f;
};

/// What the mixer has been told about a voice.
struct MixChannel {
    bool inUse = false;
    bool muted = true;
    s32 input = 0;
    s32 fader = 0;
    s32 pan = 0;
};

}  // namespace console

struct AXVoice {
    static constexpr int ratioBits = 16;
    static constexpr u32 fastestRatio = 16 << ratioBits;

    bool acquired = false;
    u32 priority = 0;
    void (*onDropped)(AXVoice* voice) = nullptr;
    u32 userValue = 0;

    AXVoiceState state = AXVoiceState::Stopped;
    AXVoiceType type = AXVoiceType::Normal;
    AXAddresses addresses;
    bool ended = false;
    AXAdpcm decoder;
    AXAdpcmContext loopContext;

    AXSrcType srcType = AXSrcType::Linear;
    u32 ratio = 0;
    u32 phase = 0;                      ///< How far the output is from the first to the second of
    std::array<float, 2> neighbours{};  ///< these two samples.

    console::MixChannel channel;
    console::StereoPair gain;  ///< As the mixer last committed it.

    bool audible = false;  ///< Whether it was in the last frame. The next two are from there.
    console::StereoPair lastGain;
    float lastSample = 0.0f;

    /// The next frame of the sound, at the output's rate.
    void render(console::AudioBlock& block);

    /// Moves on by a frame as `render` does, and gives only the frame's last sample.
    float renderLastSample();

private:
    static constexpr u32 mostFrameSamples =
        (fastestRatio >> ratioBits) * console::audioFrameSamples;

    /// The samples that a frame of output is taken from, with the two that the last one left.
    struct FrameSource {
        std::array<float, mostFrameSamples + 2> samples;
        u32 blendMask = 0;
        u32 firstPlace = 0;  ///< Of the first output, in samples with `ratioBits` of fraction.

        float at(u32 place) const;
    };

    void take(FrameSource& source);
    void decode(std::span<float> samples);
    void passEnd();
};

namespace console {

std::span<AXVoice, AXVoiceCount> voices();

/// Mixes the voices, plays the result, and calls the game back.
void runAudioFrame();

}  // namespace console
