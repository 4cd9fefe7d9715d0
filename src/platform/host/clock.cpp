/*
 * Keeps a tick count that moves only through advanceTo, which stops at each retrace on the way to
 * service it. Unless headless, wait first sleeps until the wall clock, measured from wallAtZero,
 * reaches the target, while spin goes no further than that clock has come. startClock sets this
 * origin, so it comes before them.
 */
#include "platform/host/clock.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <thread>

#include "platform/host/host.h"
#include "platform/host/internal.h"

namespace host {
namespace {

using WallClock = std::chrono::steady_clock;
using Ticks = std::chrono::duration<s64, std::ratio<1, ticksPerSecond>>;

/// Noon on Monday, 1 May 2006. No day in May has date extras.
constexpr s64 headlessCalendar = 1'146'484'800;

/// After a longer stall the game goes on from where it was.
constexpr s64 longestCatchUp = 6 * ticksPerFrame;

s64 ticks = 0;
s64 calendar = headlessCalendar;
WallClock::time_point wallAtZero;

bool paced() {
    return !options().headless;
}

s64 wallTicks() {
    return std::chrono::duration_cast<Ticks>(WallClock::now() - wallAtZero).count();
}

// Always later than now: exactly on a retrace, it gives the following one.
s64 nextRetrace() {
    return (ticks / ticksPerFrame + 1) * ticksPerFrame;
}

s64 localWallCalendar() {
    const std::time_t utc = std::time(nullptr);
    std::tm local{};
    localtime_r(&utc, &local);
    return utc + local.tm_gmtoff;
}

void sleepUntil(s64 target) {
    std::this_thread::sleep_for(Ticks(target - wallTicks()));
}

/// The last retrace that the wall clock has passed, if that is later than `retrace`.
s64 catchUp(s64 retrace) {
    const s64 late = wallTicks() - retrace;
    if (late > longestCatchUp) {
        // Moving the origin makes wallTicks read about `retrace` again, so the lost time is not
        // made up.
        wallAtZero += std::chrono::duration_cast<WallClock::duration>(Ticks(late));
        return retrace;
    }
    // Whole frames only: 2.5 frames late adds 2, and being early adds none.
    return retrace + std::max<s64>(late, 0) / ticksPerFrame * ticksPerFrame;
}

void advanceTo(s64 target) {
    while (nextRetrace() <= target) {
        // Set before servicing, so that now and frame already give this retrace to whatever is
        // called.
        ticks = nextRetrace();
        serviceRetrace();
    }
    // Keeps time from running back when spin passes a wall clock reading that lies behind `ticks`.
    ticks = std::max(ticks, target);
}

}  // namespace

void startClock() {
    calendar = options().calendar.value_or(paced() ? localWallCalendar() : headlessCalendar);
    wallAtZero = WallClock::now();
}

s64 now() {
    return ticks;
}

u32 frame() {
    return static_cast<u32>(ticks / ticksPerFrame);
}

s64 powerOnCalendar() {
    return calendar;
}

void waitForRetrace() {
    const s64 retrace = paced() ? catchUp(nextRetrace()) : nextRetrace();
    wait(retrace - ticks);
}

void wait(s64 duration) {
    if (paced()) {
        sleepUntil(ticks + duration);
    }
    advanceTo(ticks + duration);
}

void spin(s64 duration) {
    advanceTo(paced() ? std::min(ticks + duration, wallTicks()) : ticks + duration);
}

}  // namespace host
