// A sound table: whatever is accepted must point into its own block of audio memory, and whatever
// a voice is given, accepted or not, it must play without harm.

#include <cstdlib>
#include <vector>

#include "platform/console/AXVoice.h"
#include "platform/console/aram.h"
#include "sound/tables/SoundTable.h"
#include "sound/voices/PlatformVoice.h"

namespace {

/// The package holds the sounds 1 to 8, of growing size.
std::optional<FileSpan> findSamples(u32 id) {
    return id >= 1 && id <= 8 ? std::optional(FileSpan{id * 0x1000, id * 96}) : std::nullopt;
}

void play(const SoundRecord& record) {
    AXVoice voice;
    voice.addresses = {record.loops != 0, record.loopStart, record.loopEnd, record.start};
    voice.decoder = consoleDecoderOf(record);
    voice.loopContext = consoleContextOf(record.loopContext);
    AXSetVoiceSrcRatio(&voice, record.sampleRate * 2);

    console::AudioBlock block;
    voice.render(block);
    voice.render(block);
}

void checkPlacement(std::span<const SoundRecord> records, u32 address, u32 size) {
    for (const SoundRecord& record : records) {
        for (const u32 nibble : {record.start, record.loopStart, record.loopEnd}) {
            if (record.assetID != 0 && (nibble / 2 < address || nibble / 2 >= address + size)) {
                std::abort();
            }
        }
        play(record);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const u8* data, std::size_t size) {
    for (const bool streamsFromDisc : {false, true}) {
        std::vector<u8> bytes(data, data + size);
        const std::optional<SoundTable> table = SoundTable::over(bytes);
        if (!table) {
            return 0;
        }
        std::ranges::for_each(table->resident, play);

        const SampleSource source = {findSamples, streamsFromDisc};
        if (table->isIntact(source)) {
            const u32 imageSize = table->image(source).size;
            table->place(source, arSize - imageSize);
            checkPlacement(table->resident, arSize - imageSize, imageSize);
            if (!streamsFromDisc) {
                checkPlacement(table->streamed, arSize - imageSize, imageSize);
            }
        }
    }
    return 0;
}
