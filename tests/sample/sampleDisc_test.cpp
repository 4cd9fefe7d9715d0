#include "sample/sampleDisc.h"

#include <gtest/gtest.h>

#include <map>

#include "tests/harness/BareConsole.h"
#include "tests/harness/Game.h"

namespace {

namespace fs = std::filesystem;

std::map<std::string, std::string> filesOf(const fs::path& disc) {
    std::map<std::string, std::string> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(disc)) {
        if (entry.is_regular_file()) {
            files[entry.path().lexically_relative(disc)] = contentsOf(entry.path());
        }
    }
    return files;
}

// The build's disc was written by another program at another time, so neither an address nor the
// clock can have found its way into both.
TEST(SampleDisc, TheSameSourceGivesTheSameBytes) {
    const TempFolder folder;
    sample::writeDisc(folder / "disc");

    const auto built = filesOf(buildFolder() / "disc");
    auto again = filesOf(folder / "disc");
    ASSERT_TRUE(built.contains("BOOT.KAV"));
    EXPECT_EQ(again.size(), built.size());
    for (const auto& [name, bytes] : built) {
        EXPECT_TRUE(again[name] == bytes) << name;
    }
}

}  // namespace
