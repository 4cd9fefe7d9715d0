/*
 * Mixes and shapes sampled sound in place, with times in seconds turned into sample counts by
 * samplesIn. Methods that change a wave return it, so steps can be chained. Their order matters:
 * echo lengthens a wave and loop folds it to one period, so echoes are heard across the loop's
 * seam only if echo comes first.
 */
#include "authoring/sound/Wave.h"

#include <algorithm>
#include <cmath>

#include "platform/base/convert.h"

namespace authoring {
namespace {

void addScaled(float* output, const float* input, std::size_t count, float gain) {
    for (std::size_t index = 0; index < count; ++index) {
        output[index] += input[index] * gain;
    }
}

float peakOf(const Wave& wave) {
    float highest = 0.0f;
    for (const float sample : wave.samples) {
        highest = std::max(highest, std::abs(sample));
    }
    return highest;
}

void scale(Wave& wave, float gain) {
    for (float& sample : wave.samples) {
        sample *= gain;
    }
}

}  // namespace

std::size_t Wave::samplesIn(float time) const {
    return saturate<u32>(std::round(time * rate));
}

Wave& Wave::add(const Wave& other, float startTime, float gain) {
    const std::size_t start = samplesIn(startTime);
    // May move the samples, so data() is taken afterwards. Added samples start at 0.
    samples.resize(std::max(samples.size(), start + other.samples.size()));
    addScaled(samples.data() + start, other.samples.data(), other.samples.size(), gain);
    return *this;
}

Wave& Wave::normalize(float peak) {
    scale(*this, divideOr(peak, peakOf(*this), 1.0f));
    return *this;
}

Wave& Wave::echo(float delay, float feedback) {
    constexpr float inaudible = 0.002f;
    const std::size_t gap = samplesIn(delay);
    // Enough repeats to fall to `inaudible`, for a feedback between 0 and 1. At 0.5 that is 9, as
    // 0.5 to the 9th is 0.00195.
    const auto repeats = saturate<u32>(std::ceil(std::log(inaudible) / std::log(feedback)));
    samples.resize(samples.size() + repeats * gap);
    // Input and output overlap on purpose. addScaled runs upwards, so it reads samples that
    // already hold earlier echoes: with feedback 0.5, a click of 1 leaves 0.5, then 0.25.
    addScaled(samples.data() + gap, samples.data(), samples.size() - gap, feedback);
    return *this;
}

Wave& Wave::loop(float length) {
    // At least 1, or the loop below would never advance.
    const std::size_t period = std::max<std::size_t>(samplesIn(length), 1);
    for (std::size_t start = period; start < samples.size(); start += period) {
        // With 10 samples and a period of 4, sample 0 gains samples 4 and 8, and sample 3 gains
        // only 7.
        addScaled(samples.data(), samples.data() + start, std::min(period, samples.size() - start),
                  1.0f);
    }
    samples.resize(period);
    loops = true;
    return *this;
}

Wave& Wave::fadeEnds(float time) {
    const std::size_t count = std::min(samplesIn(time), samples.size());
    for (std::size_t index = 0; index < count; ++index) {
        // The outermost samples become 0. In a wave shorter than two fades, the middle is scaled
        // by both.
        const float gain = static_cast<float>(index) / static_cast<float>(count);
        samples[index] *= gain;
        samples[samples.size() - 1 - index] *= gain;
    }
    return *this;
}

float Wave::loudnessAt(float time, float window) const {
    const std::size_t end = std::min(samplesIn(time + window / 2), samples.size());
    float energy = 0.0f;
    for (std::size_t index = samplesIn(time - window / 2); index < end; ++index) {
        energy += samples[index] * samples[index];
    }
    // Divides by the whole window, so any of it beyond the wave's end counts as silence.
    return std::sqrt(energy / (window * rate));
}

StereoWave& StereoWave::echo(float delay, float feedback) {
    left.echo(delay, feedback);
    right.echo(delay, feedback);
    return *this;
}

StereoWave& StereoWave::loop(float length) {
    left.loop(length);
    right.loop(length);
    return *this;
}

StereoWave& StereoWave::fadeEnds(float time) {
    left.fadeEnds(time);
    right.fadeEnds(time);
    return *this;
}

StereoWave& StereoWave::normalize(float peak) {
    const float gain = divideOr(peak, std::max(peakOf(left), peakOf(right)), 1.0f);
    scale(left, gain);
    scale(right, gain);
    return *this;
}

}  // namespace authoring
