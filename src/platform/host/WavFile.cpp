/*
 * Writes a header for zero bytes of sound, appends samples behind it while counting their bytes,
 * and on destruction returns to the start to write the header again with the final count. The
 * constructor and append check the stream after writing, and a failure there ends the program.
 */
#include "platform/host/WavFile.h"

#include <cerrno>
#include <cstring>
#include <limits>
#include <vector>

#include "platform/base/endian.h"
#include "platform/base/report.h"
#include "platform/host/audio.h"

namespace host {
namespace {

struct WavHeader {
    be<u32> riff = fourCC("RIFF");
    le<u32> riffBytes;
    be<u32> wave = fourCC("WAVE");
    be<u32> format = fourCC("fmt ");
    le<u32> formatBytes = 16;
    le<u16> encoding = 1;  ///< Plain integers.
    le<u16> channels = audioChannels;
    le<u32> rate = audioRate;
    le<u32> bytesPerSecond = audioRate * audioChannels * sizeof(s16);
    le<u16> bytesPerStep = audioChannels * sizeof(s16);
    le<u16> bitsPerSample = 16;
    be<u32> data = fourCC("data");
    le<u32> dataBytes;
};
static_assert(sizeof(WavHeader) == 44);

/// About nine hours.
constexpr u32 mostDataBytes = std::numeric_limits<u32>::max() - sizeof(WavHeader);

}  // namespace

WavFile::WavFile(std::string path) : path_(std::move(path)), file_(path_, std::ios::binary) {
    writeHeader();
    requireGood();
}

WavFile::~WavFile() {
    file_.seekp(0);
    writeHeader();
}

void WavFile::append(std::span<const s16> samples) {
    // The count never passes the limit, so the subtraction cannot wrap. A block that does not fit
    // is dropped whole.
    if (samples.size_bytes() > mostDataBytes - dataBytes_) {
        return;
    }
    const std::vector<le<s16>> stored(samples.begin(), samples.end());
    file_.write(reinterpret_cast<const char*>(stored.data()), samples.size_bytes());
    dataBytes_ += samples.size_bytes();
    requireGood();
}

void WavFile::writeHeader() {
    // Counts everything after the first 8 bytes: 100 bytes of samples give 44 - 8 + 100 = 136. The
    // limit in append keeps this sum within 32 bits.
    const u32 afterRiffBytes = sizeof(WavHeader) - offsetof(WavHeader, wave) + dataBytes_;
    const WavHeader header = {.riffBytes = afterRiffBytes, .dataBytes = dataBytes_};
    file_.write(reinterpret_cast<const char*>(&header), sizeof header);
}

void WavFile::requireGood() const {
    if (!file_) {
        reportFatal("%s: cannot write the sound: %s", path_.c_str(), std::strerror(errno));
    }
}

}  // namespace host
