#pragma once

/// The inside of a voice, for the audio libraries only.

#include <array>
#include <cmath>
#include <span>

#include "platform/console/ax.h"
#include "platform/console/interrupts.h"

namespace console {

constexpr u32 audioFrameSamples = axOutputRate / osAudioFramesPerSecond;

/// One audio frame of one channel, on the scale of 16-bit samples.
using AudioBlock = std::array<float, audioFrameSamples>;

struct StereoPair {
    float left = 0.0f;
    float right = 0.0f;
};

/// Where the voices that were cut off left the output dies away by this much a sample instead of
/// clicking, until it is nearer 0 than `residueFloor`.
constexpr float residueDecayPerSample = 0.98f;
constexpr float residueFloor = 0.5f;

inline void endResidue(float& level) {
    level = std::abs(level) < residueFloor ? 0.0f : level;
}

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

    /// What one frame of output takes from the sound, as the phase and the ratio had it then.
    struct FrameStep {
        u32 consumed = 0;    ///< Samples decoded for it.
        u32 firstPlace = 0;  ///< Of its first output, in samples with `ratioBits` of fraction.
        u32 lastPlace = 0;   ///< Of its last output.
        u32 blendMask = 0;
    };

    /// The frames that a voice has moved on by without making their samples. Made later, from the
    /// voice as it was before them, they leave it as if it had made them all along.
    struct OwedSamples {
        u64 count = 0;  ///< Of every frame, the last one's among them.
        FrameStep last;
    };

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

    /// Moves on by a frame as `render` does, but keeps up only the places, the phase and whether
    /// the sound has ended; the decoder's history, the neighbours and `lastSample` stand still
    /// until `makeOwed`. Adds the frame to `owed`.
    void skipFrame(OwedSamples& owed);

    /// Called on the voice as it was before the frames of `owed`: makes their samples, which
    /// leaves its places, decoder and neighbours where those of the voice that skipped them
    /// stand; its phase stays behind. Gives the last frame's last sample.
    float makeOwed(const OwedSamples& owed);

private:
    static constexpr u32 mostFrameSamples =
        (fastestRatio >> ratioBits) * console::audioFrameSamples;

    /// The samples that a frame of output is taken from, with the two that the last one left.
    struct FrameSource {
        std::array<float, mostFrameSamples + 2> samples;
        u32 blendMask = 0;

        float at(u32 place) const;
    };

    /// What the next frame takes; moves the phase on past it.
    FrameStep step();

    /// Decodes `count` samples after the neighbours, and keeps the last two as the next ones.
    void fill(FrameSource& source, u32 count);

    void decode(std::span<float> samples);
    void skip(u64 count);
    void passEnd();
};

namespace console {

std::span<AXVoice, axVoiceCount> voices();

/// Mixes the voices, plays the result, and calls the game back.
void runAudioFrame();

}  // namespace console
