/*
 * Opens one SDL window with an OpenGL 3.3 core context and hands out its events: quit requests,
 * window changes, Alt+Enter for full screen, and the rest to `handleInputEvent`. `openWindow` must
 * run before `windowSize` and `swapWindow`, which use the window pointer unchecked. A window event
 * sets `repaintNeeded`, and it stays set until the next swap.
 */
#include "platform/host/window.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <cstdlib>

#include "platform/base/report.h"
#include "platform/host/clock.h"
#include "platform/host/host.h"
#include "platform/host/internal.h"

#ifdef __SANITIZE_ADDRESS__
/// The software OpenGL driver loses a block of its own after some sequences of draws.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:swrast_dri.so\n";
}

/// The leak check can crash on the thread-local storage of that driver's threads if it follows it.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
#endif

namespace host {
namespace {

constexpr PictureSize firstWindowSize = {960, 720};
constexpr PictureSize smallestWindowSize = {160, 120};

// Never destroyed: the graphics kit may hold OpenGL objects until the very end.
SDL_Window* window = nullptr;
bool repaintNeeded = false;

// A variable that is set but empty counts as not set.
bool isSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

/// Left to itself, SDL falls back on a driver that shows nothing.
void chooseVideoDriver() {
    if (options().headless) {
        // Override priority beats an `SDL_VIDEODRIVER` in the environment, so a headless run stays
        // off the screen whatever the user has set there.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    } else if (isSet("SDL_VIDEODRIVER")) {
        return;
    } else if (isSet("WAYLAND_DISPLAY")) {
        // SDL tries the names in order, so Wayland is used only if X11 fails.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,wayland");
    } else {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    }
}

void createWindow() {
    // SDL reads these attributes when it makes the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options().fullscreen && !options().headless) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    window = SDL_CreateWindow("Marrowdeep", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                              firstWindowSize.width, firstWindowSize.height, flags);
    // Creating the context also makes it current, which the version query below and all later
    // OpenGL calls need.
    if (!window || !SDL_GL_CreateContext(window)) {
        reportFatal("OpenGL 3.3 is not available: %s", SDL_GetError());
    }
    // epoxy gives ten times the major version plus the minor one: 3.3 is 33, and 3.2 is refused as
    // 32.
    if (epoxy_gl_version() < 33) {
        reportFatal("OpenGL 3.3 is not available: the driver offers %s", glGetString(GL_VERSION));
    }
    SDL_SetWindowMinimumSize(window, smallestWindowSize.width, smallestWindowSize.height);
}

/// The clock sets the pace. Waiting for the monitor as well prevents tearing, but only one that is
/// fast enough may be waited for.
void chooseSwapInterval() {
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window), &mode);
    // If the rate is unknown it stays 0, and swaps do not wait. Waiting for a monitor slower than
    // the clock would hold the program back.
    SDL_GL_SetSwapInterval(mode.refresh_rate >= framesPerSecond ? 1 : 0);
}

void toggleFullscreen() {
    // `SDL_WINDOW_FULLSCREEN_DESKTOP` contains this bit, so the test also recognises the mode set
    // below.
    const bool fullscreen = SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN;
    SDL_SetWindowFullscreen(window, fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

bool isAltEnter(const SDL_Event& event) {
    return event.type == SDL_KEYDOWN && event.key.keysym.scancode == SDL_SCANCODE_RETURN &&
           (event.key.keysym.mod & KMOD_ALT);
}

void handleEvent(const SDL_Event& event) {
    if (event.type == SDL_QUIT) {
        requestQuit();
    } else if (event.type == SDL_WINDOWEVENT) {
        repaintNeeded = true;
        if (event.window.event == SDL_WINDOWEVENT_DISPLAY_CHANGED) {
            chooseSwapInterval();
        }
    } else if (!isAltEnter(event)) {
        // The release of Enter comes this way too, since `isAltEnter` matches presses only. If Alt
        // is let go first, the repeats of Enter also arrive here, and `handleInputEvent` ignores
        // them.
        handleInputEvent(event);
    } else if (!event.key.repeat) {
        // Without this test, holding Alt+Enter would flip the mode at each key repeat.
        toggleFullscreen();
    }
}

}  // namespace

void openWindow() {
    if (window) {
        return;
    }
    // Leaves SIGINT and SIGTERM alone, where SDL would turn them into `SDL_QUIT`. Like the driver
    // hint, it must be set before SDL starts up.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    chooseVideoDriver();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        reportFatal("there is no usable display (%s); --headless runs without one", SDL_GetError());
    }
    createWindow();
    chooseSwapInterval();
    SDL_StopTextInput();
    SDL_ShowCursor(SDL_DISABLE);
}

void pumpWindowEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        handleEvent(event);
    }
}

PictureSize windowSize() {
    PictureSize size;
    // The window allows high DPI, so its drawable can have more pixels than the size that SDL was
    // asked for.
    SDL_GL_GetDrawableSize(window, &size.width, &size.height);
    return size;
}

bool windowNeedsRepaint() {
    return repaintNeeded;
}

void swapWindow() {
    SDL_GL_SwapWindow(window);
    repaintNeeded = false;
}

PictureSize fitPicture(PictureSize area) {
    // Multiplies before dividing, to lose no more than the last fraction. An area of 1920x1080
    // gives 1440x1080, and 800x1000 gives 800x600. An area of no size still gives 1x1.
    const int width = std::min(area.width, area.height * 4 / 3);
    const int height = std::min(area.height, area.width * 3 / 4);
    return {std::max(width, 1), std::max(height, 1)};
}

}  // namespace host
