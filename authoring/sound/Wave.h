#pragma once

#include <vector>

#include "platform/base/types.h"

namespace authoring {

/// One channel of sound. Full scale is -1 to 1.
struct Wave {
    static constexpr u32 fullRate = 32'000;  ///< The console's own.

    u32 rate = fullRate;
    std::vector<float> samples;
    bool loops = false;

    float seconds() const { return static_cast<float>(samples.size()) / rate; }
    std::size_t samplesIn(float time) const;

    /// Mixes in a wave of the same rate, and grows as far as that needs.
    Wave& add(const Wave& other, float startTime, float gain = 1.0f);

    /// Scales it so that its highest sample is `peak`.
    Wave& normalize(float peak);

    /// Repeats that die away, each `feedback` times as loud as the one before.
    Wave& echo(float delay, float feedback);

    /// Makes it a loop of that length. What rang on after that is heard at the start.
    Wave& loop(float length);

    /// Fades the first and the last `time` seconds.
    Wave& fadeEnds(float time);

    /// The root mean square over the `window` seconds around `time`.
    float loudnessAt(float time, float window) const;
};

/// Two channels of one rate and length, which play together as the left and the right of one
/// sound. Each step is done to both alike, so that they stay the same length.
struct StereoWave {
    Wave left;
    Wave right;

    StereoWave& echo(float delay, float feedback);
    StereoWave& loop(float length);
    StereoWave& fadeEnds(float time);

    /// One scale for both, so that the higher of their peaks is `peak`: the balance stays.
    StereoWave& normalize(float peak);
};

}  // namespace authoring
