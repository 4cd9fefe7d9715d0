#pragma once

/// A virtual X display with a window manager, for tests that need a real window.

#include <sys/types.h>

#include <optional>
#include <string>

#include "platform/host/display.h"
#include "tests/harness/TempFolder.h"

/// A program that runs until it ends or this is destroyed.
class BackgroundProgram {
public:
    explicit BackgroundProgram(const std::string& command);
    BackgroundProgram(const BackgroundProgram&) = delete;
    ~BackgroundProgram();

    /// Waits for the program's end. -1 when a signal ended it.
    int exitCode();

private:
    pid_t process_;
    std::optional<int> status_;
};

/// Becomes the display of this process and of those it starts.
class Desktop {
public:
    static constexpr int width = 1280;
    static constexpr int height = 800;

    Desktop();

    static void xdotool(const std::string& arguments);

    iColor_tag pixel(int x, int y) const;

private:
    std::string file(const char* name) const { return folder_ / name; }
    void waitForLine(const char* name) const;

    TempFolder folder_;
    BackgroundProgram server_;
    std::optional<BackgroundProgram> windowManager_;
};
