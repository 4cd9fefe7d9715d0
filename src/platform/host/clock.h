#pragma once

/// The virtual clock. It stands still while the game computes and moves only where the game waits.
/// With a window those waits also keep it in step with the wall clock.
///
/// The game itself waits through the console (`VIWaitForRetrace`, `osIdle`, `osPoll`), which also
/// delivers callbacks.

#include <functional>

#include "platform/base/types.h"

namespace host {

/// Chosen so that a frame, an audio frame and a sample are all whole numbers of ticks.
constexpr s64 ticksPerSecond = 48'000'000;
constexpr s64 framesPerSecond = 60;
constexpr s64 ticksPerFrame = ticksPerSecond / framesPerSecond;

/// Ticks since power-on.
s64 now();

/// Retraces since power-on.
u32 frame();

/// What the calendar showed at power-on, in seconds of local time since 1970.
s64 powerOnCalendar();

/// Moves on to the next retrace, and over those that a slow frame has missed.
void waitForRetrace();

/// Lets `ticks` pass.
void wait(s64 ticks);

/// Like `wait`, but never sleeps: with a window, no more passes than the wall clock allows.
void spin(s64 ticks);

/// Has `hook` called at every retrace, once that frame's picture is up, in the order of adding. A
/// hook may keep the game waiting for as long as it likes.
void addRetraceHook(std::function<void()> hook);

}  // namespace host
