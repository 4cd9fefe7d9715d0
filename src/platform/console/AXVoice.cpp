#include "platform/console/AXVoice.h"

#include <algorithm>

#include "platform/base/endian.h"
#include "platform/console/aram.h"

namespace {

using AudioMemory = std::span<const u8, ARSize>;

/// The frame around a nibble address. Addresses wrap, so there always is one.
const u8* frameAt(AudioMemory memory, u32 address) {
    return &memory[address / adpcm::frameNibbles * adpcm::frameBytes % ARSize];
}

/// A frame's nibbles, the first in the top bits.
u64 nibblesOf(const u8* frame) {
    return *reinterpret_cast<const be<u64>*>(frame);
}

/// Returns how many samples it made: it stops at the end of the frame or of the sound.
std::size_t decodeWithinFrame(AudioMemory memory, AXAddresses& addresses, AXAdpcm& decoder,
                              std::span<float> samples) {
    const u8* frame = frameAt(memory, addresses.current);
    AXAdpcmContext& context = decoder.context;

    u32 nibble = addresses.current % adpcm::frameNibbles;
    if (nibble < adpcm::headerNibbles) {
        context.header = frame[0];
        addresses.current += adpcm::headerNibbles - nibble;
        nibble = adpcm::headerNibbles;
    }
    if (addresses.current > addresses.end) {
        return 0;
    }
    const std::size_t count = std::min<std::size_t>(
        {samples.size(), adpcm::frameNibbles - nibble, addresses.end - addresses.current + 1ul});

    const adpcm::Predictor weights = decoder.predictors[adpcm::predictorOf(context.header)];
    const u32 shift = adpcm::shiftOf(context.header);
    s64 last = context.history.last;
    s64 beforeLast = context.history.beforeLast;
    u64 nibbles = nibblesOf(frame) << 4 * nibble;
    for (float& output : samples.first(count)) {
        const s64 value = static_cast<s64>(nibbles) >> 60;
        const s64 sample = adpcm::decode(weights, last, beforeLast, value, shift);
        nibbles <<= 4;
        beforeLast = last;
        last = sample;
        output = static_cast<float>(sample);
    }
    context.history = {static_cast<s16>(last), static_cast<s16>(beforeLast)};
    addresses.current += static_cast<u32>(count);
    return count;
}

}  // namespace

void AXVoice::render(console::AudioBlock& block) {
    FrameSource source;
    take(source);
    u32 place = source.firstPlace;
    for (float& output : block) {
        output = source.at(place);
        place += ratio;
    }
}

float AXVoice::renderLastSample() {
    FrameSource source;
    take(source);
    return source.at(source.firstPlace + ratio * (console::audioFrameSamples - 1));
}

float AXVoice::FrameSource::at(u32 place) const {
    constexpr float fractionScale = 1.0f / (1 << ratioBits);
    const float* pair = &samples[place >> ratioBits];
    const float blend = static_cast<float>(static_cast<s32>(place & blendMask)) * fractionScale;
    return pair[0] + (pair[1] - pair[0]) * blend;
}

void AXVoice::take(FrameSource& source) {
    constexpr u32 fractionMask = (1 << ratioBits) - 1;

    const u32 endPhase = phase + ratio * console::audioFrameSamples;
    const u32 consumed = endPhase >> ratioBits;

    source.samples[0] = neighbours[0];
    source.samples[1] = neighbours[1];
    decode(std::span(source.samples).subspan(2, consumed));
    source.blendMask = srcType == AXSrcType::Linear ? fractionMask : 0;
    source.firstPlace = phase;

    neighbours = {source.samples[consumed], source.samples[consumed + 1]};
    phase = endPhase & fractionMask;
}

void AXVoice::decode(std::span<float> samples) {
    const AudioMemory memory = console::audioMemory();
    while (!samples.empty() && !ended) {
        samples = samples.subspan(decodeWithinFrame(memory, addresses, decoder, samples));
        if (addresses.current > addresses.end) {
            passEnd();
        }
    }
    std::ranges::fill(samples, 0.0f);
}

void AXVoice::passEnd() {
    addresses.current = addresses.loop;

    // A loop without a sample in it would never let the frame end.
    const u32 frameStart = addresses.loop - addresses.loop % adpcm::frameNibbles;
    const u32 firstSample = std::max(addresses.loop, frameStart + adpcm::headerNibbles);
    ended = !addresses.loops || firstSample > addresses.end;

    if (type == AXVoiceType::Stream) {
        decoder.context.header = *frameAt(console::audioMemory(), addresses.loop);
    } else {
        decoder.context = loopContext;
    }
}
