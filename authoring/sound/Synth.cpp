/*
 * Renders notes into waves, block by block. For each block synthesize() works out one frequency
 * and the envelope at the block's end, and then the oscillators and the noise add their samples to
 * the same stretch of output. Both keep their state from block to block, so the blocks must be
 * made in order and with fresh generators for each note. The version for several notes renders
 * them singly and adds them up at their starts.
 */
#include "authoring/sound/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "authoring/art/noise.h"

namespace authoring {
namespace {

constexpr float turn = 2.0f * std::numbers::pi_v<float>;

/// Pitch and envelope are worked out once for this many samples.
constexpr u32 blockSamples = 32;

/// In cycles a sample. Partials above it are left out, since they would fold back.
constexpr float highestFrequency = 0.45f;

// The table has 4096 entries, one for each value of a phase's top 12 bits.
constexpr int sineBits = 12;

const float* sineTable() {
    static const auto table = [] {
        std::array<float, 1 << sineBits> values;
        for (std::size_t index = 0; index < values.size(); ++index) {
            values[index] = std::sin(turn * static_cast<float>(index) / values.size());
        }
        return values;
    }();
    return table.data();
}

/// A level that moves evenly over a block.
struct Ramp {
    float from;
    float to;

    // The last sample stops one step short of `to`, which is where the next block begins.
    float step() const { return (to - from) / blockSamples; }
    // Multiplies the ends alone, so the result is again a straight line and not the exact product
    // within the block.
    Ramp operator*(Ramp other) const { return {from * other.from, to * other.to}; }
};

// One sine partial. Its phase is a 32-bit fraction of a cycle that wraps by overflow, so it needs
// no range check.
class Oscillator {
public:
    Oscillator(const Partial& partial, float blockTime)
        : ratio_(partial.ratio),
          level_(partial.level),
          decay_(std::exp(-partial.damping * blockTime)) {}

    void addBlock(float* output, float frequency, Ramp envelope) {
        const Ramp gain = envelope * Ramp{level_, level_ * decay_};
        // The decay comes before the early return, so a partial that is skipped for a while
        // returns at the right level.
        level_ *= decay_;
        if (frequency * ratio_ > highestFrequency || gain.from + gain.to < 0.001f) {
            return;
        }
        const float* sine = sineTable();
        // A quarter of a cycle a sample gives 2 to the power of 30, which moves 1024 entries
        // through the table. The limit above keeps the product within 32 bits.
        const auto increment = static_cast<u32>(frequency * ratio_ * 0x1p32f);
        const float step = gain.step();
        float level = gain.from;
        u32 phase = phase_;
        for (u32 index = 0; index < blockSamples; ++index) {
            output[index] += sine[phase >> (32 - sineBits)] * level;
            phase += increment;
            level += step;
        }
        phase_ = phase;
    }

private:
    float ratio_;
    float level_;
    float decay_;
    u32 phase_ = 0;
};

/// White noise through a band-pass filter, and a low-pass that takes the hiss off that. It is about
/// equally loud at any frequency and width.
class TunedNoise {
public:
    explicit TunedNoise(const Timbre& timbre) : level_(timbre.noise), width_(timbre.noiseWidth) {}

    void addBlock(float* output, float frequency, Ramp envelope) {
        // The tangent grows without bound towards half a cycle a sample, so the frequency is
        // capped before that.
        const float g = std::tan(turn / 2 * std::min(frequency, highestFrequency));
        const float scale = 1.0f / (1.0f + g * (g + width_));
        const float loudness = 1.4f * level_ * std::sqrt(width_ / g);
        const float smoothing = 2.0f * g / (1.0f + 2.0f * g);
        float level = envelope.from;
        for (u32 index = 0; index < blockSamples; ++index) {
            const float white = dice_.between(-1.0f, 1.0f);
            // `band` needs both states as the previous sample left them, so they are updated after
            // it.
            const float band = scale * (bandState_ + g * (white - lowState_));
            bandState_ = 2.0f * band - bandState_;
            lowState_ += 2.0f * g * band;
            smoothed_ += smoothing * (band - smoothed_);
            output[index] += smoothed_ * loudness * level;
            level += envelope.step();
        }
    }

private:
    float level_;
    float width_;
    // The fixed seed makes the noise of a note the same each time.
    Dice dice_{1};
    float bandState_ = 0.0f;
    float lowState_ = 0.0f;
    float smoothed_ = 0.0f;
};

float swing(const Wobble& wobble, float time) {
    return wobble.depth == 0.0f ? 0.0f : wobble.depth * std::sin(turn * wobble.hertz * time);
}

float envelopeAt(const Note& note, float time) {
    const Timbre& timbre = note.timbre;
    // The second smoothStep() has its edges reversed, so it falls: with a length of 0.1 and a
    // release of 0.03 it is 1 up to 0.1, a half at 0.115 and 0 from 0.13.
    return note.level * smoothStep(0.0f, timbre.attack, time) * std::exp(-timbre.damping * time) *
           smoothStep(note.length + timbre.release, note.length, time) *
           (1.0f + swing(timbre.tremolo, time));
}

float hertzAt(const Note& note, float time) {
    // The glide is complete at the note's end and holds through the release. A length of zero
    // takes the second branch and so avoids a division by zero.
    const float progress = time < note.length ? time / note.length : 1.0f;
    return note.hertz * std::exp2((note.glide * progress + swing(note.timbre.vibrato, time)) / 12);
}

}  // namespace

Wave synthesize(const Note& note, u32 rate) {
    const float blockTime = static_cast<float>(blockSamples) / rate;
    std::vector<Oscillator> oscillators;
    for (const Partial& partial : note.timbre.partials) {
        if (partial.level > 0.0f) {
            oscillators.emplace_back(partial, blockTime);
        }
    }
    TunedNoise noise(note.timbre);

    Wave wave = {rate};
    // Generators write whole blocks, so the size is rounded up to keep the last one inside the
    // wave: 100 samples become 128.
    wave.samples.resize(roundUp(wave.samplesIn(note.length + note.timbre.release), blockSamples));
    Ramp envelope = {0.0f, 0.0f};
    for (std::size_t start = 0; start < wave.samples.size(); start += blockSamples) {
        const float time = static_cast<float>(start) / rate;
        const float frequency = hertzAt(note, time) / rate;
        // Starting from the previous end keeps the loudness free of jumps, and the first block
        // rises from silence.
        envelope = {envelope.to, envelopeAt(note, time + blockTime)};
        for (Oscillator& oscillator : oscillators) {
            oscillator.addBlock(&wave.samples[start], frequency, envelope);
        }
        if (note.timbre.noise > 0.0f) {
            noise.addBlock(&wave.samples[start], frequency, envelope);
        }
    }
    return wave;
}

Wave synthesize(std::span<const Note> notes, u32 rate) {
    Wave wave = {rate};
    for (const Note& note : notes) {
        wave.add(synthesize(note, rate), note.start);
    }
    return wave;
}

}  // namespace authoring
