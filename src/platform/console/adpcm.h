#pragma once

/// The console's sample format. A frame of 8 bytes is a header and 14 samples of 4 bits. The header
/// picks one of the sound's 8 predictors and a scale. Addresses count nibbles, headers included.

#include "platform/base/types.h"

namespace adpcm {

constexpr u32 frameBytes = 8;
constexpr u32 frameNibbles = 16;
constexpr u32 headerNibbles = 2;
constexpr u32 frameSamples = frameNibbles - headerNibbles;
constexpr u32 predictorCount = 8;
constexpr int weightBits = 11;

/// The weights of the last two samples; `1 << weightBits` stands for 1.
struct Predictor {
    s16 last = 0;
    s16 beforeLast = 0;
};

struct History {
    s16 last = 0;
    s16 beforeLast = 0;
};

constexpr u8 header(u32 predictor, u32 shift) {
    return static_cast<u8>(predictor << 4 | shift);
}

constexpr u32 predictorOf(u8 header) {
    return (header >> 4) % predictorCount;
}

constexpr u32 shiftOf(u8 header) {
    return header & 0xF;
}

constexpr s64 predict(Predictor weights, s64 last, s64 beforeLast) {
    return (weights.last * last + weights.beforeLast * beforeLast) >> weightBits;
}

/// The sample that a nibble's value, from -8 to 7, makes of a prediction.
constexpr s64 reconstruct(s64 prediction, s64 nibble, u32 shift) {
    const s64 sample = prediction + (nibble << shift);

    // A branch rather than a clamp: the next sample waits for this one, and few overflow.
    if (sample != static_cast<s16>(sample)) [[unlikely]] {
        return sample < 0 ? -0x8000 : 0x7FFF;
    }
    return sample;
}

/// `reconstruct(predict(...))` in one: the nibble's step is added before the weights' scale is
/// taken off, which is exact and leaves the next sample one addition less to wait for.
constexpr s64 decode(Predictor weights, s64 last, s64 beforeLast, s64 nibble, u32 shift) {
    const s64 sample = (weights.last * last +
                        (weights.beforeLast * beforeLast + (nibble << (shift + weightBits)))) >>
                       weightBits;

    // Tested by an unsigned range, so that no narrowed copy of the sample is made to wait for.
    if (static_cast<u64>(sample + 0x8000) > 0xFFFF) [[unlikely]] {
        return sample < 0 ? -0x8000 : 0x7FFF;
    }
    return sample;
}

}  // namespace adpcm

constexpr u32 SampleToNybbleAddress(u32 sample) {
    return sample / adpcm::frameSamples * adpcm::frameNibbles + sample % adpcm::frameSamples +
           adpcm::headerNibbles;
}
