/*
 * Sets up the host with folders of its own for tests without a game, and supplies the file and
 * screen helpers that they share.
 */
#include "tests/harness/BareConsole.h"

#include <fstream>
#include <sstream>

#include "platform/console/vi.h"

BareConsole::BareConsole(host::Options options) {
    std::filesystem::create_directory(disc());
    options.disc = disc();
    options.cards = cards();
    host::start(options);
}

void BareConsole::putOnDisc(const std::string& path, std::string_view contents) const {
    std::filesystem::create_directories((disc() / path).parent_path());
    std::ofstream(disc() / path, std::ios::binary) << contents;
}

std::string patternedBytes(std::size_t count) {
    std::string bytes(count, '\0');
    for (std::size_t i = 0; i < count; ++i) {
        // The values run from 1 to 251, so none is zero, and a shift by a power of two shows: byte
        // 256 is 6, where byte 0 is 1.
        bytes[i] = static_cast<char>(1 + i % 251);
    }
    return bytes;
}

std::string contentsOf(const std::filesystem::path& file) {
    std::ostringstream contents;
    contents << std::ifstream(file, std::ios::binary).rdbuf();
    return contents.str();
}

host::Picture captureScreen() {
    // The request must come before the retrace that fulfils it.
    host::requestCapture();
    VIWaitForRetrace();
    return host::takeCapture().value();
}
