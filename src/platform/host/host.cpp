#include "platform/host/host.h"

#include <sanitizer/lsan_interface.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <list>

#include "platform/base/report.h"
#include "platform/host/clock.h"
#include "platform/host/internal.h"
#include "platform/host/window.h"

namespace host {
namespace {

// How long a request to quit waits for a game that does not look at it, and for one that does but
// has a save to make first.
constexpr u32 unheededQuitFrames = framesPerSecond / 2;
constexpr u32 longestQuitFrames = 8 * framesPerSecond;

Options current;
std::list<std::function<void()>> retraceHooks;  ///< A list, since a hook may add another.
volatile std::sig_atomic_t quitWanted = false;
u32 framesSinceQuitRequest = 0;
u32 framesUnheeded = 0;

void quitIfDue() {
    if (current.frames && frame() >= *current.frames) {
        requireScreenshotsTaken();
        quit();
    }
    if (quitRequested() &&
        (++framesUnheeded > unheededQuitFrames || ++framesSinceQuitRequest > longestQuitFrames)) {
        quit();
    }
}

}  // namespace

void start(const Options& options) {
#ifdef __SANITIZE_ADDRESS__
    // The program ends in mid-game. Leaks are looked for while the static tables that own the
    // game's objects still stand.
    std::atexit(__lsan_do_leak_check);
#endif
    current = options;
    std::error_code error;
    if (!std::filesystem::is_directory(current.disc, error)) {
        reportFatal("%s: there is no such disc folder", current.disc.c_str());
    }
    if (!current.headless) {
        openWindow();
        startInput();
    }
    startAudio();
    startClock();
}

const Options& options() {
    return current;
}

void addRetraceHook(std::function<void()> hook) {
    retraceHooks.push_back(std::move(hook));
}

void serviceRetrace() {
    if (!current.headless) {
        pumpWindowEvents();
        refreshRumble();
    }
    refreshDisplay();
    for (const auto& hook : retraceHooks) {
        hook();
    }
    quitIfDue();
}

void requestQuit() {
    quitWanted = true;
}

bool quitRequested() {
    return quitWanted;
}

void heedQuitRequest() {
    framesUnheeded = 0;
}

void quit() {
    std::exit(EXIT_SUCCESS);
}

}  // namespace host
