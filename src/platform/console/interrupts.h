#pragma once

/// What the console does at interrupt time is queued here and delivered on the game's thread: at
/// the retrace wait, at `osPoll` and `osIdle`, and when interrupts are unmasked. Never inside the
/// call that asked for the work, never while interrupts are masked, and never inside a callback.

#include <functional>

/// Each returns whether interrupts were enabled before.
bool OSDisableInterrupts();
bool OSEnableInterrupts();
bool OSRestoreInterrupts(bool enabled);

/// For a loop that waits for time to pass: lets half a millisecond go by, and delivers.
void osIdle();

/// For a loop that waits for a callback: delivers, and moves the clock a few microseconds without
/// ever sleeping. The drive-status poll does this too.
void osPoll();

/// Queues a completion. One that is posted by a callback runs in the same delivery.
void osPostCallback(std::function<void()> callback);

constexpr int osAudioFramesPerSecond = 200;

/// Has `callback` delivered once for every 5 ms of sound from now on: of the clock, or with a sound
/// device, as the device takes the sound. Null stops it. What it posts is delivered before the next
/// audio frame.
void osSetAudioFrameCallback(void (*callback)());
