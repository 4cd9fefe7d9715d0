#pragma once

/// A virtual X display with a window manager, for tests that need a real window.

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "platform/host/display.h"
#include "tests/harness/TempFolder.h"

/// How long a test waits on another program: long enough for a busy machine, short of a hang.
constexpr std::chrono::minutes patience{3};

/// Polls `condition` until it holds or `patience` runs out. Returns whether it held.
bool eventually(const std::function<bool()>& condition);

/// A program that runs until it ends or this is destroyed.
class BackgroundProgram {
public:
    explicit BackgroundProgram(const std::string& command);
    BackgroundProgram(const BackgroundProgram&) = delete;
    ~BackgroundProgram();

    /// Waits for the program's end, for `patience` at most. -1 when a signal ended it; a program
    /// that does not end in time is failed, killed, and answers -1.
    int exitCode();

    bool running();
    pid_t id() const { return process_; }

private:
    /// Reaps the program if it has ended, without waiting.
    bool reaped();
    /// Asks the program to end, then kills it if it does not.
    void stop();

    std::string command_;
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
    /// What xdotool prints for `arguments`, without the last line end; empty when it fails.
    static std::string xdotoolOutput(const std::string& arguments);

    /// Waits until the program `id` owns the window with the keyboard's focus, so that keys sent
    /// from now on reach it. Returns whether it did within `patience`.
    static bool waitForFocusOf(pid_t id);

    iColor_tag pixel(int x, int y) const;

private:
    std::string file(const char* name) const { return folder_ / name; }
    /// Waits for `name` to hold a whole line written by `writer`; throws when it never does.
    void waitForLine(const char* name, BackgroundProgram& writer) const;

    TempFolder folder_;
    BackgroundProgram server_;
    std::optional<BackgroundProgram> windowManager_;
};
