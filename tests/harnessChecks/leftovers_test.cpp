/*
 * Runs this same test binary again as a child, with TMPDIR set to a fresh folder, and counts what
 * is left there afterwards. TempFolder asks the system for its temporary directory, so the folders
 * of the child and of its forks land where they can be counted.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/harness/TempFolder.h"

namespace {

/// How many things a run of these tests, picked by `filter`, leaves in its temporary folder.
int leftoversOfTests(const std::string& filter) {
    const TempFolder temporary;
    const std::string tests = std::filesystem::read_symlink("/proc/self/exe");
    const std::string command = "TMPDIR='" + temporary.path().string() + "' '" + tests +
                                "' --gtest_filter='" + filter + "' >/dev/null 2>&1";
    // A failed child is reported with its filter, and the count still follows.
    EXPECT_EQ(std::system(command.c_str()), 0) << filter;
    const std::filesystem::directory_iterator entries(temporary.path());
    // Only the top level is counted: a folder left behind with ten files in it adds one.
    return static_cast<int>(std::distance(begin(entries), end(entries)));
}

}  // namespace

TEST(Leftovers, AGameAndAGameForkedToSaveLeaveNoFolders) {
    for (const char* filter :
         {"Rings.SpreadFadeAndTellTheirOwners", "FrontEnd.AGameSavedInOneRunIsLoadedInTheNext",
          "Townsfolk.ATaskIsGivenKeptOverASaveRemindedOfAndRewarded"}) {
        EXPECT_EQ(leftoversOfTests(filter), 0) << filter;
    }
}
