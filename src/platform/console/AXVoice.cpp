#include "platform/console/AXVoice.h"

#include <algorithm>

#include "platform/base/endian.h"
#include "platform/console/aram.h"

namespace {

using AudioMemory = std::span<const u8, arSize>;

/// The frame around a nibble address. Addresses wrap, so there always is one.
const u8* frameAt(AudioMemory memory, u32 address) {
    return &memory[address / adpcm::frameNibbles * adpcm::frameBytes % arSize];
}

/// A frame's nibbles, the first in the top bits.
u64 nibblesOf(const u8* frame) {
    return *reinterpret_cast<const be<u64>*>(frame);
}

/// Readies the frame at the voice's place, taking its header when the place is on it, and returns
/// how many of `wanted` samples may be taken from it: it stops at the end of the frame or of the
/// sound, and gives 0 past the end of the sound.
std::size_t samplesInFrame(const u8* frame, AXAddresses& addresses, AXAdpcmContext& context,
                           std::size_t wanted) {
    const u32 nibble = addresses.current % adpcm::frameNibbles;
    if (nibble < adpcm::headerNibbles) {
        context.header = frame[0];
        addresses.current += adpcm::headerNibbles - nibble;
    }
    if (addresses.current > addresses.end) {
        return 0;
    }
    return std::min<std::size_t>({wanted, adpcm::frameNibbles - addresses.current % adpcm::frameNibbles,
                                  addresses.end - addresses.current + 1ul});
}

/// Returns how many samples it made.
std::size_t decodeWithinFrame(AudioMemory memory, AXAddresses& addresses, AXAdpcm& decoder,
                              std::span<float> samples) {
    const u8* frame = frameAt(memory, addresses.current);
    AXAdpcmContext& context = decoder.context;
    const std::size_t count = samplesInFrame(frame, addresses, context, samples.size());
    if (count == 0) {
        return 0;
    }

    const adpcm::Predictor weights = decoder.predictors[adpcm::predictorOf(context.header)];
    const u32 shift = adpcm::shiftOf(context.header);
    s64 last = context.history.last;
    s64 beforeLast = context.history.beforeLast;
    u64 nibbles = nibblesOf(frame) << 4 * (addresses.current % adpcm::frameNibbles);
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

/// The number of the sample at a nibble address that holds one, counted from address 0.
u64 sampleNumberAt(u32 address) {
    return u64{address / adpcm::frameNibbles} * adpcm::frameSamples +
           address % adpcm::frameNibbles - adpcm::headerNibbles;
}

u32 addressOfSample(u64 number) {
    return static_cast<u32>(number / adpcm::frameSamples * adpcm::frameNibbles +
                            number % adpcm::frameSamples + adpcm::headerNibbles);
}

/// Moves the place on by up to `wanted` samples as `decodeWithinFrame` does frame after frame, but
/// at once and without them: it stops after the sound's last sample, and gives 0 past the end of
/// the sound. Returns how many it passed.
u64 skipWithinSound(AXAddresses& addresses, u64 wanted) {
    const u32 nibble = addresses.current % adpcm::frameNibbles;
    if (nibble < adpcm::headerNibbles) {
        addresses.current += adpcm::headerNibbles - nibble;
    }
    if (addresses.current > addresses.end) {
        return 0;
    }
    // An end on a header stands after the last sample of the frame before.
    const bool endOnHeader = addresses.end % adpcm::frameNibbles < adpcm::headerNibbles;
    const u64 first = sampleNumberAt(addresses.current);
    const u64 last = endOnHeader ? u64{addresses.end / adpcm::frameNibbles} * adpcm::frameSamples - 1
                                 : sampleNumberAt(addresses.end);
    const u64 count = std::min(wanted, last - first + 1);
    addresses.current = addressOfSample(first + count - 1) + 1;
    return count;
}

}  // namespace

void AXVoice::render(console::AudioBlock& block) {
    FrameSource source;
    const FrameStep next = step();
    fill(source, next.consumed);
    source.blendMask = next.blendMask;
    u32 place = next.firstPlace;
    for (float& output : block) {
        output = source.at(place);
        place += ratio;
    }
}

float AXVoice::renderLastSample() {
    FrameSource source;
    const FrameStep next = step();
    fill(source, next.consumed);
    source.blendMask = next.blendMask;
    return source.at(next.lastPlace);
}

void AXVoice::skipFrame(OwedSamples& owed) {
    const FrameStep next = step();
    skip(next.consumed);
    owed.count += next.consumed;
    owed.last = next;
}

float AXVoice::makeOwed(const OwedSamples& owed) {
    FrameSource source;
    // The frames before the last only carry the sound on, so they are made in pieces as long as
    // the longest frame, each after the two samples that the one before it left.
    for (u64 left = owed.count - owed.last.consumed; left > 0;) {
        const u32 piece = static_cast<u32>(std::min<u64>(left, mostFrameSamples));
        fill(source, piece);
        left -= piece;
    }
    fill(source, owed.last.consumed);
    source.blendMask = owed.last.blendMask;
    return source.at(owed.last.lastPlace);
}

float AXVoice::FrameSource::at(u32 place) const {
    constexpr float fractionScale = 1.0f / (1 << ratioBits);
    const float* pair = &samples[place >> ratioBits];
    const float blend = static_cast<float>(static_cast<s32>(place & blendMask)) * fractionScale;
    return pair[0] + (pair[1] - pair[0]) * blend;
}

AXVoice::FrameStep AXVoice::step() {
    constexpr u32 fractionMask = (1 << ratioBits) - 1;
    const u32 endPhase = phase + ratio * console::audioFrameSamples;
    const FrameStep next = {.consumed = endPhase >> ratioBits,
                            .firstPlace = phase,
                            .lastPlace = phase + ratio * (console::audioFrameSamples - 1),
                            .blendMask = srcType == AXSrcType::Linear ? fractionMask : 0};
    phase = endPhase & fractionMask;
    return next;
}

void AXVoice::fill(FrameSource& source, u32 count) {
    source.samples[0] = neighbours[0];
    source.samples[1] = neighbours[1];
    decode(std::span(source.samples).subspan(2, count));
    neighbours = {source.samples[count], source.samples[count + 1]};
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

void AXVoice::skip(u64 count) {
    while (count > 0 && !ended) {
        count -= skipWithinSound(addresses, count);
        if (addresses.current > addresses.end) {
            passEnd();
        }
    }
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
