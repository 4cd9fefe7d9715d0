/*
 * Counts down running timers. `xTimerUpdate` takes the frame's step off the time left and, at zero
 * or below, sends the timer Expired; the callback then clears `running`, which keeps the event
 * from being repeated every frame. Links start, stop and adjust the timer through the same
 * callback.
 */
#include "world/logic/xTimer.h"

#include "foundation/math/xMath.h"
#include "foundation/text/xStrHash.h"
#include "packages/xSerial.h"
#include "platform/base/convert.h"
#include "world/events/xBaseFromAsset.h"
#include "world/events/zEvent.h"

namespace {

/// Whether `id` is the hash of the name that `stem` is the hash of, with one more digit.
bool addsDigit(u32 stem, u32 id) {
    // Relies on the ten digits giving consecutive hashes. An `id` below the first wraps round to a
    // huge unsigned number and fails the test too.
    return id - xStrHashCat(stem, "0") < 10;
}

float randomisedDuration(const xTimerAsset& asset) {
    const s64 rangeMilliseconds = saturate<u32>(asset.randomRange * 1000.0f);
    // No range must return early, as the remainder below would divide by zero. With 2 seconds and
    // a range of 0.5, the offset lies between -500 and 499 milliseconds, giving 1.5 to 2.499
    // seconds.
    if (rangeMilliseconds == 0) {
        return asset.seconds;
    }
    const s64 offset = xrand() % (2 * rangeMilliseconds) - rangeMilliseconds;
    return asset.seconds + static_cast<float>(offset) / 1000.0f;
}

void xTimerEventCB(xBase*, xBase* to, Event event, EventParams params, EventWidget) {
    auto* timer = static_cast<xTimer*>(to);
    switch (event) {
        case Event::Reset:
            xTimerReset(timer);
            break;
        case Event::Run:
            timer->running = true;
            break;
        case Event::Stop:
        case Event::Expired:
            timer->running = false;
            break;
        case Event::TimerSet:
            // Changes the time only; a stopped timer stays stopped until Run.
            timer->secondsLeft = params[0];
            break;
        case Event::TimerAdd:
            timer->secondsLeft += params[0];
            break;
        default:
            break;
    }
}

}  // namespace

bool xTimer_ObjIDIsPauseTimer(u32 id) {
    // Each pass fixes the first of two digits and `addsDigit` covers the second, so ten passes
    // test a hundred names.
    for (char digit = '0'; digit <= '9'; ++digit) {
        if (addsDigit(xStrHashCat(pauseTimerStem, {&digit, 1}), id)) {
            return true;
        }
    }
    return id == pauseTimerStem || addsDigit(pauseTimerStem, id);
}

bool xTimerInit(xTimer* timer, AssetView asset) {
    timer->asset = xBaseInitFromAsset<xTimerAsset>(timer, asset, xTimerEventCB);
    if (!timer->asset) {
        return false;
    }
    timer->secondsLeft = randomisedDuration(*timer->asset);
    timer->runsInPause = xTimer_ObjIDIsPauseTimer(timer->id);
    return true;
}

void xTimerReset(xTimer* timer) {
    xBaseReset(timer, timer->asset);
    timer->running = false;
    // Draws a new random length, so it can differ from one reset to the next.
    timer->secondsLeft = randomisedDuration(*timer->asset);
}

void xTimerSave(const xTimer* timer, xSerial* serial) {
    xBaseSave(timer, serial);
    serial->Write(u8{timer->running});
    serial->Write(timer->secondsLeft);
}

void xTimerLoad(xTimer* timer, xSerial* serial) {
    xBaseLoad(timer, serial);
    u8 state = 0;
    serial->Read(&state);
    timer->running = state == 1;
    serial->Read(&timer->secondsLeft);
}

void xTimerUpdate(xTimer* timer, xScene*, float dt) {
    if (!timer->running) {
        return;
    }
    timer->secondsLeft -= dt;
    // The time is not put back: 0.01 less a step of 0.03 stays at -0.02, and a plain Run would
    // expire again at the next update.
    if (timer->secondsLeft <= 0.0f) {
        zEntEvent(timer, timer, Event::Expired);
    }
}
