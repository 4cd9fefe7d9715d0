#include "authoring/sound/Adpcm.h"

#include <algorithm>
#include <cmath>

#include "authoring/Error.h"

namespace authoring {
namespace {

using namespace adpcm;

constexpr u32 largestShift = 12;
constexpr s64 lowestNibble = -8;
constexpr s64 highestNibble = 7;
constexpr float fullScale = 32767.0f;
constexpr float weightOfOne = 1 << weightBits;

constexpr Predictor weights(float last, float beforeLast) {
    return {static_cast<s16>(last * weightOfOne), static_cast<s16>(beforeLast * weightOfOne)};
}

/// One set serves every sound: after two for noise come resonators, from the lowest tones upward.
/// The first predicts nothing, so that a frame of zeros is silence.
constexpr Predictor predictors[predictorCount] = {
    weights(0.0f, 0.0f),    weights(0.94f, 0.0f),   weights(1.96f, -0.965f), weights(1.92f, -0.95f),
    weights(1.82f, -0.92f), weights(1.62f, -0.88f), weights(1.2f, -0.8f),    weights(0.4f, -0.6f),
};

/// The predictor that leaves the least of a frame. `frame` has two samples before it.
u32 bestPredictor(const float* frame) {
    // Sums of products, of the sample (0) and the two before it (1 and 2).
    float r01 = 0.0f, r02 = 0.0f, r11 = 0.0f, r12 = 0.0f, r22 = 0.0f;
    for (const float* sample = frame; sample != frame + frameSamples; ++sample) {
        r01 += sample[0] * sample[-1];
        r02 += sample[0] * sample[-2];
        r11 += sample[-1] * sample[-1];
        r12 += sample[-1] * sample[-2];
        r22 += sample[-2] * sample[-2];
    }
    u32 best = 0;
    float bestGain = 0.0f;
    for (u32 index = 1; index < predictorCount; ++index) {
        const float a = predictors[index].last / weightOfOne;
        const float b = predictors[index].beforeLast / weightOfOne;
        const float gain = 2.0f * (a * r01 + b * r02 - a * b * r12) - a * a * r11 - b * b * r22;
        if (gain > bestGain) {
            best = index;
            bestGain = gain;
        }
    }
    return best;
}

/// The finest scale that would hold the frame if the decoder's history were exact.
u32 leastShift(const float* frame, Predictor predictor) {
    const float a = predictor.last / weightOfOne;
    const float b = predictor.beforeLast / weightOfOne;
    float largest = 0.0f;
    for (const float* sample = frame; sample != frame + frameSamples; ++sample) {
        largest = std::max(largest, std::abs(sample[0] - a * sample[-1] - b * sample[-2]));
    }
    u32 shift = 0;
    while (shift < largestShift && largest > static_cast<float>(highestNibble << shift)) {
        ++shift;
    }
    return shift;
}

/// Follows the decoder, so that errors do not add up. Gives up, with `history` unchanged, when the
/// scale is too fine and there is a coarser one.
bool quantize(const float* frame, u32 predictor, u32 shift, History& history, u8* output) {
    const Predictor chosen = predictors[predictor];
    const s32 halfStep = (1 << shift) / 2;
    s64 last = history.last;
    s64 beforeLast = history.beforeLast;
    u64 nibbles = header(predictor, shift);
    for (u32 index = 0; index < frameSamples; ++index) {
        const s64 prediction = predict(chosen, last, beforeLast);
        const s64 wanted = (static_cast<s64>(frame[index]) - prediction + halfStep) >> shift;
        const s64 nibble = std::clamp(wanted, lowestNibble, highestNibble);
        if (std::abs(wanted - nibble) > 1 && shift < largestShift) {
            return false;
        }
        beforeLast = last;
        last = reconstruct(prediction, nibble, shift);
        nibbles = nibbles << 4 | (nibble & 0xF);
    }
    history = {static_cast<s16>(last), static_cast<s16>(beforeLast)};
    *reinterpret_cast<be<u64>*>(output) = nibbles;
    return true;
}

/// On the 16-bit scale and in whole frames, after the two samples that come before the first.
std::vector<float> paddedSamples(const Wave& wave) {
    const std::size_t count = wave.samples.size();
    std::vector<float> padded(2 + roundUp(count, frameSamples));
    std::ranges::transform(wave.samples, padded.begin() + 2, [](float sample) {
        return std::clamp(sample, -1.0f, 1.0f) * fullScale;
    });
    if (wave.loops) {
        padded[0] = padded[count];
        padded[1] = padded[count + 1];
        for (std::size_t index = count + 2; index < padded.size(); ++index) {
            padded[index] = padded[index - count];
        }
    }
    return padded;
}

sDSPADPCM describe(const Wave& wave, u8 firstHeader, History history) {
    const auto count = static_cast<u32>(wave.samples.size());
    const StoredAdpcmContext context = {u16{firstHeader}, history.last, history.beforeLast};
    sDSPADPCM result = {.sampleCount = count,
                        .nibbleCount = SampleToNybbleAddress(count - 1) + 1,
                        .sampleRate = wave.rate,
                        .loops = u16{wave.loops},
                        .format = SampleFormat::Adpcm,
                        .loopStart = SampleToNybbleAddress(0),
                        .loopEnd = SampleToNybbleAddress(count - 1),
                        .start = SampleToNybbleAddress(0),
                        .context = context,
                        .loopContext = context};
    for (u32 index = 0; index < predictorCount; ++index) {
        result.coefficients[index][0] = predictors[index].last;
        result.coefficients[index][1] = predictors[index].beforeLast;
    }
    return result;
}

}  // namespace

EncodedSound encodeAdpcm(const Wave& wave) {
    if (wave.samples.empty()) {
        throw Error("a sound has no samples");
    }
    const std::vector<float> samples = paddedSamples(wave);
    const std::size_t frameCount = samples.size() / frameSamples;
    const History firstHistory = {static_cast<s16>(samples[1]), static_cast<s16>(samples[0])};

    Bytes frames;
    frames.resize(roundUp(frameCount * frameBytes, soundDataAlignment));
    History history = firstHistory;
    for (std::size_t index = 0; index < frameCount; ++index) {
        const float* frame = &samples[2 + index * frameSamples];
        const u32 predictor = bestPredictor(frame);
        u32 shift = leastShift(frame, predictors[predictor]);
        while (!quantize(frame, predictor, shift, history, frames.data() + index * frameBytes)) {
            ++shift;
        }
    }
    return {describe(wave, *frames.data(), firstHistory), std::move(frames)};
}

}  // namespace authoring
