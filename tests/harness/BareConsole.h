#pragma once

#include <string>
#include <string_view>

#include "platform/host/display.h"
#include "platform/host/host.h"
#include "tests/harness/TempFolder.h"

/// A console that is switched on, with an empty disc, a fresh card and no game running.
class BareConsole {
public:
    /// The folders in `options` are replaced.
    explicit BareConsole(host::Options options = {});

    std::filesystem::path disc() const { return folder_ / "disc"; }
    std::filesystem::path cards() const { return folder_ / "cards"; }

    /// `path` starts at the disc's folder.
    void putOnDisc(const std::string& path, std::string_view contents) const;

private:
    TempFolder folder_;
};

/// Bytes in which a piece read from the wrong place shows.
std::string patternedBytes(std::size_t count);

std::string contentsOf(const std::filesystem::path& file);

/// Waits one retrace, and returns what is on the screen then.
host::Picture captureScreen();
