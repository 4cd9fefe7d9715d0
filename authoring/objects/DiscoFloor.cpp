/*
 * Packs tile patterns at two bits a tile, and lays them out after the object's links. Patterns
 * gather as they are given; finish then builds the tail, in the order state table, patterns, name
 * prefixes, and records the offset of each part.
 */
#include "authoring/objects/DiscoFloor.h"

#include "authoring/Error.h"

namespace authoring {

DiscoFloor::DiscoFloor(Name name, std::string firstDark, std::string firstLighting,
                       std::string firstLit)
    : ObjectOf(std::move(name), AssetType::DiscoFloor, BaseType::DiscoFloor),
      firstNames_{std::move(firstDark), std::move(firstLighting), std::move(firstLit)} {
    record.flags = {DiscoFlag::Wraps, DiscoFlag::StartsEnabled};
    tempo(1.0f, 0.25f);
}

DiscoFloor& DiscoFloor::pattern(std::string_view tiles) {
    constexpr std::string_view letterByValue = ".#?";
    Bytes bits;
    u32 count = 0;
    for (const char letter : tiles) {
        if (const std::size_t value = letterByValue.find(letter); value != letterByValue.npos) {
            bits.resize(count / 4 + 1);
            // Four tiles share a byte, the first in its lowest bits. "#.?" has the values 1, 0 and
            // 2, giving 1 + 0 + 2 * 16 = 33.
            bits.at<u8>(count / 4) |= value << (2 * (count % 4));
            ++count;
        }
    }
    if (!patterns_.empty() && count != record.tileCount) {
        throw Error("the patterns of disco floor " + name().text + " differ in length");
    }
    record.tileCount = count;
    patterns_.push_back(std::move(bits));
    return *this;
}

DiscoFloor& DiscoFloor::tempo(float stateSeconds, float transitionSeconds) {
    record.stateDelay = stateSeconds;
    record.transitionDelay = transitionSeconds;
    return *this;
}

DiscoFloor& DiscoFloor::startsOff() {
    record.flags.clear(DiscoFlag::StartsEnabled);
    return *this;
}

void DiscoFloor::finish(Scene&) {
    if (patterns_.empty()) {
        throw Error("disco floor " + name().text + " has no pattern");
    }
    const auto nextOffset = [&] {
        // The links lie between record and tail, so they must all be in place before finish runs;
        // one added later would shift the tail away from its offsets.
        const std::size_t before = sizeof record + links().size() * sizeof(xLinkAsset);
        return static_cast<u32>(before + tail_.size() - record.offsetBase);
    };

    record.stateCount = static_cast<u32>(patterns_.size());
    record.stateTableOffset = nextOffset();
    // The table is reserved first, so that the patterns' offsets allow for its size: two states
    // take 8 bytes, and the first pattern starts right after them.
    tail_.addZeros(patterns_.size() * sizeof(u32));
    for (std::size_t state = 0; state < patterns_.size(); ++state) {
        tail_.at<be<u32>>(state * sizeof(u32)) = nextOffset();
        tail_.add(patterns_[state]);
    }
    for (int look = 0; look < TileLookCount; ++look) {
        record.prefixOffsets[look] = nextOffset();
        tail_.addText(firstNames_[look]).addZeros(1);
    }
}

}  // namespace authoring
