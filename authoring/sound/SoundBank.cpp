/*
 * Gathers a package's encoded sounds until the package is written. The add functions encode a wave
 * at once and file it under one of three kinds, and addTo() later writes the samples and the table
 * that describes them. The samples of a memory stream go back to the caller as blocks instead, and
 * the bank keeps just their header.
 */
#include "authoring/sound/SoundBank.h"

#include <algorithm>

#include "authoring/sound/Adpcm.h"

namespace authoring {
namespace {

struct Entry {
    Name name;
    EncodedSound sound;
};

struct SoundBank : Table {
    std::vector<Entry> resident;
    std::vector<Entry> streamed;
    std::vector<Entry> memoryStreams;

    /// The samples of each kind lie together, since the game loads the span that they cover. The
    /// table follows them in the file, which a stream needs: it must end before the file does.
    void addTo(Package& package) const override {
        for (const Entry& entry : resident) {
            package.add(AssetType::Sound, entry.name, entry.sound.frames);
        }
        for (const Entry& entry : streamed) {
            package.add(AssetType::StreamedSound, entry.name, entry.sound.frames);
        }

        Bytes table = Bytes::of(SoundInfoHead{.residentCount = countOf(resident),
                                              .streamedCount = countOf(streamed),
                                              .memoryStreamCount = countOf(memoryStreams)});
        // The head tells the kinds apart by their counts alone, so the records must follow in the
        // same order as those counts.
        for (const auto* kind : {&resident, &streamed, &memoryStreams}) {
            for (const Entry& entry : *kind) {
                table.add(SoundRecord{entry.sound.header, entry.name.id});
            }
        }
        package.add(AssetType::SoundInfo, package.code() + " SOUNDS", std::move(table));
    }

    static u32 countOf(const std::vector<Entry>& entries) {
        return static_cast<u32>(entries.size());
    }
};

}  // namespace

void addSoundTable(Package& package) {
    package.table<SoundBank>();
}

// Encoding happens here, so an empty wave throws now and leaves no entry behind.
Name addSound(Package& package, Name name, const Wave& wave) {
    package.table<SoundBank>().resident.push_back({name, encodeAdpcm(wave)});
    return name;
}

Name addStream(Package& package, Name name, const Wave& wave) {
    package.table<SoundBank>().streamed.push_back({name, encodeAdpcm(wave)});
    return name;
}

// The first block has twice the space of the others, and zeros fill what the samples leave of the
// last. Samples that fill four and a half blocks come back as four: one double, two single and one
// half full.
std::vector<Bytes> addMemoryStream(Package& package, const Name& name, const Wave& wave) {
    const EncodedSound sound = encodeAdpcm(wave);
    package.table<SoundBank>().memoryStreams.push_back({name, {sound.header}});

    std::vector<Bytes> blocks;
    for (std::span<const u8> rest = sound.frames.view(); !rest.empty();) {
        const std::size_t space = blocks.empty() ? 2 * streamBlockBytes : streamBlockBytes;
        const std::size_t length = std::min(space, rest.size());
        // The reference holds only until the next emplace_back(), which may move the blocks.
        Bytes& block = blocks.emplace_back().addZeros(space);
        std::ranges::copy(rest.first(length), block.data());
        rest = rest.subspan(length);
    }
    return blocks;
}

// Compares ids across the three kinds. It reaches the bank just as addSoundTable() does, so merely
// asking gives the package its sound table.
bool hasSound(Package& package, const Name& name) {
    const SoundBank& bank = package.table<SoundBank>();
    const auto isIn = [&](const std::vector<Entry>& entries) {
        return std::ranges::any_of(entries,
                                   [&](const Entry& entry) { return entry.name.id == name.id; });
    };
    return isIn(bank.resident) || isIn(bank.streamed) || isIn(bank.memoryStreams);
}

}  // namespace authoring
