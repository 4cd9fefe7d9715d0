#pragma once

/// Test tones, and what can be told from the mix.

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "authoring/sound/Wave.h"
#include "platform/host/audio.h"

namespace listening {

constexpr float toneAmplitude = 0.5f;

/// The mixer's steps are about this share of the volume.
constexpr float mixerStep = 0.025f;

/// The share that each speaker gets of a sound in the centre.
constexpr float centreShare = 0.5f;

inline authoring::Wave tone(float hertz, float seconds, u32 rate = authoring::Wave::fullRate) {
    authoring::Wave wave = {rate};
    for (std::size_t index = 0; index < wave.samplesIn(seconds); ++index) {
        const double phase = 2.0 * std::numbers::pi * hertz * static_cast<double>(index) / rate;
        wave.samples.push_back(toneAmplitude * static_cast<float>(std::sin(phase)));
    }
    return wave;
}

inline authoring::Wave endlessTone(float hertz) {
    return tone(hertz, 0.1f).loop(0.1f);
}

/// One channel of the mix, with a test tone at full volume as 1.
struct Channel {
    std::vector<float> samples;

    /// The power of a steady tone.
    float level() const {
        double energy = 0.0;
        for (const float sample : samples) {
            energy += sample * sample;
        }
        return static_cast<float>(2.0 * energy / static_cast<double>(samples.size()));
    }

    /// Of a single tone; 0 for silence.
    float hertz() const {
        std::vector<float> rises;
        for (std::size_t index = 1; index < samples.size(); ++index) {
            if (samples[index - 1] < 0.0f && samples[index] >= 0.0f) {
                rises.push_back(static_cast<float>(index) / host::audioRate);
            }
        }
        return rises.size() < 2 ? 0.0f : (rises.size() - 1) / (rises.back() - rises.front());
    }

    /// From the first sample that is not silent to the last.
    Channel sounding() const {
        const auto audible = [](float sample) { return std::abs(sample) > 0.01f; };
        const auto first = std::find_if(samples.begin(), samples.end(), audible);
        const auto last = std::find_if(samples.rbegin(), samples.rend(), audible).base();
        return {{first, std::max(first, last)}};
    }

    float seconds() const { return static_cast<float>(samples.size()) / host::audioRate; }

    /// The sharpest bend. A low tone has next to none, so this finds clicks and gaps.
    float sharpestKink() const {
        float sharpest = 0.0f;
        for (std::size_t index = 2; index < samples.size(); ++index) {
            const float kink = samples[index] - 2.0f * samples[index - 1] + samples[index - 2];
            sharpest = std::max(sharpest, std::abs(kink));
        }
        return sharpest;
    }
};

struct Heard {
    Channel left;
    Channel right;

    explicit Heard(const std::vector<s16>& mix) {
        for (std::size_t index = 0; index < mix.size(); ++index) {
            (index % 2 == 0 ? left : right)
                .samples.push_back(mix[index] / 32767.0f / toneAmplitude);
        }
    }

    /// Of a steady tone, wherever it stands.
    float volume() const { return left.level() + right.level(); }
    float hertz() const { return (left.level() > right.level() ? left : right).hertz(); }
};

}  // namespace listening
