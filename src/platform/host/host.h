#pragma once

/// The PC that stands in for the console: setting it up, and ending the program.

#include <optional>
#include <string>
#include <vector>

#include "platform/base/types.h"

namespace host {

struct Screenshot {
    u32 frame = 0;
    std::string path;
};

struct Options {
    std::string disc;   ///< The folder that is the game disc.
    std::string cards;  ///< The folder that holds the memory cards. Empty: both slots are empty.

    /// No window, no devices and no waiting for the wall clock. Such runs repeat bit for bit.
    bool headless = true;
    bool fullscreen = false;

    std::optional<u32> frames;  ///< Quit after this many.
    std::vector<Screenshot> screenshots;
    std::string audioOut;  ///< A WAV file that gets all sound, or empty.

    /// What the calendar shows at power-on, in seconds of local time since 1970. By default the
    /// wall clock's time with a window, and a fixed ordinary day without.
    std::optional<s64> calendar;
};

/// Powers on. Call it once, before anything of the console. What cannot be set up ends the program
/// with one line on standard error and exit code 1.
void start(const Options& options);

const Options& options();

/// Asks the game to end, as closing the window does. The game sees its reset button pressed and
/// released. The host ends the program itself when the game has not looked at the button for half
/// a second, or has put the reset off for eight. May be called from a signal handler.
void requestQuit();
bool quitRequested();

/// Tells the host that the game is looking at its reset button.
void heedQuitRequest();

/// Ends the program with exit code 0.
[[noreturn]] void quit();

}  // namespace host
