#pragma once

#include <fstream>
#include <span>
#include <string>

#include "platform/base/types.h"

namespace host {

/// A WAV file of the host's audio format that is being written. It is complete once this is
/// destroyed. Failing to write ends the program.
class WavFile {
public:
    explicit WavFile(std::string path);
    ~WavFile();
    WavFile(const WavFile&) = delete;
    WavFile& operator=(const WavFile&) = delete;

    void append(std::span<const s16> samples);

private:
    void writeHeader();
    void requireGood() const;

    std::string path_;
    std::ofstream file_;
    u32 dataBytes_ = 0;
};

}  // namespace host
