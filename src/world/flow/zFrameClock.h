#pragma once

#include "platform/base/types.h"

/// The game's frame rate. Many rules count frames, so a frame is this long wherever the game runs.
inline constexpr int framesPerSecond = 60;
/// One frame, in seconds.
inline constexpr float nominalFrameStep = 1.0f / framesPerSecond;

/// Turns the time between two frames of the game loop into a step that physics can bear. Times are
/// ticks of the time base.
class FrameClock {
public:
    /// The step of the frame that begins at `now`, in seconds: never 0, and at most a tenth.
    float step(s64 now, bool slowMotion);

    /// The seconds since the last frame as they are, for the loading screen.
    float lap(s64 now);

    /// Drops the time that has gone by since the last frame.
    void restart(s64 now) { sZoruLast = now; }

    /// The same, as if the last frame had begun a sixtieth of a second ago.
    void restartOneFrameBack(s64 now);

    /// From now on a step is the mean of the last two, and a hitch counts as an ordinary frame.
    void startSmoothing() { sHackSmoothedUpdate = true; }

    float lastStep() const { return sZoruElapsed; }

private:
    float smooth(float step);

    s64 sZoruLast = 0;
    float sZoruElapsed = 0.0f;
    bool sHackSmoothedUpdate = false;
    float previousFrame_ = 0.0f;
};

inline FrameClock gFrameClock;
