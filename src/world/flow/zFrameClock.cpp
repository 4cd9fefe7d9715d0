/*
 * Turns the ticks between two calls into a frame step: the gap is measured, then smoothed if
 * asked, then slowed, and limited last.
 */
#include "world/flow/zFrameClock.h"

#include <algorithm>
#include <utility>

#include "foundation/system/iTime.h"
#include "platform/console/os.h"

namespace {

constexpr float shortestStep = 0.00001f;
constexpr float longestStep = 0.1f;
constexpr float slowMotionScale = 0.35f;

}  // namespace

float FrameClock::step(s64 now, bool slowMotion) {
    float seconds = lap(now);
    if (sHackSmoothedUpdate) {
        seconds = smooth(seconds);
    }
    if (slowMotion) {
        seconds *= slowMotionScale;
    }
    // A gap of zero or below becomes a whole nominal frame, not the shortest step; 0.25 s is cut
    // to 0.1.
    sZoruElapsed = seconds < shortestStep ? nominalFrameStep : std::min(seconds, longestStep);
    return sZoruElapsed;
}

float FrameClock::lap(s64 now) {
    return iZoruDiffSec(std::exchange(sZoruLast, now), now);
}

void FrameClock::restartOneFrameBack(s64 now) {
    restart(now - osTicksPerSecond / framesPerSecond);
}

float FrameClock::smooth(float step) {
    const float thisFrame = step > longestStep ? nominalFrameStep : step;
    // The unaveraged step is what is kept, so a result blends just two frames: 0.016 after 0.020
    // gives 0.018.
    return 0.5f * (thisFrame + std::exchange(previousFrame_, thisFrame));
}
