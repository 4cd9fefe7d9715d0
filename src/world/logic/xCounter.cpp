/*
 * Runs a counter from the events sent to it. A changed count is announced by an event that the
 * counter sends to itself, so links can react to it, and the same callback handles it: Expired is
 * what actually closes the counter.
 */
#include "world/logic/xCounter.h"

#include "packages/xSerial.h"
#include "world/events/xBaseFromAsset.h"
#include "world/events/zEvent.h"

namespace {

constexpr int firstCountEvent = static_cast<int>(Event::Count1);
constexpr int highestAnnounced = static_cast<int>(Event::Count20) - firstCountEvent + 1;

// Sends no event, even if the asset's count is 0.
void restart(_xCounter& counter) {
    counter.state = CounterState::Counting;
    counter.count = counter.asset->count;
}

void step(_xCounter& counter, int change) {
    counter.count = static_cast<s16>(counter.count + change);
    if (counter.count == 0) {
        zEntEvent(&counter, &counter, Event::Expired);
    } else if (counter.count >= 1 && counter.count <= highestAnnounced) {
        // A count of 3 lowered to 2 sends Count1 + 2 - 1, which is Count2. Negative counts and
        // those above 20 change silently.
        zEntEvent(&counter, &counter, static_cast<Event>(firstCountEvent + counter.count - 1));
    }
}

void xCounterEventCB(xBase*, xBase* to, Event event, EventParams, EventWidget) {
    auto& counter = *static_cast<_xCounter*>(to);
    const bool counting = counter.state != CounterState::Expired;
    // Taken before the change, so a step from 3 down to 2 still goes through. Once held at 2, only
    // Increment and Reset have an effect.
    const bool held = counter.counterFlags.has(CounterFlag::HoldAtTwo) && counter.count == 2;

    if (event == Event::Reset) {
        restart(counter);
    } else if (event == Event::Increment && counting) {
        step(counter, 1);
    } else if (event == Event::Decrement && counting && !held) {
        step(counter, -1);
    } else if (event == Event::Expired && !held) {
        counter.count = 0;
        counter.state = CounterState::Expired;
    } else if (event >= Event::Count1 && event <= Event::Count20 && counting && !held) {
        // A link can also set the count outright: Count7 makes it 7, with no further event.
        counter.count = static_cast<s16>(static_cast<int>(event) - firstCountEvent + 1);
    }
}

}  // namespace

bool xCounterInit(_xCounter* counter, AssetView asset) {
    counter->asset = xBaseInitFromAsset<xCounterAsset>(counter, asset, xCounterEventCB);
    if (!counter->asset) {
        return false;
    }
    restart(*counter);
    return true;
}

void xCounterReset(_xCounter* counter) {
    // The links are carried over `xBaseInit`, so the counter keeps them whatever that call does to
    // the pointer.
    xLinkAsset* const links = counter->link;
    xBaseInit(counter, counter->asset);
    counter->link = links;
    restart(*counter);
}

void xCounterSave(const _xCounter* counter, xSerial* serial) {
    xBaseSave(counter, serial);
    serial->Write(static_cast<u8>(counter->state));
    serial->Write(counter->count);
}

void xCounterLoad(_xCounter* counter, xSerial* serial) {
    xBaseLoad(counter, serial);
    // The order and widths must match `xCounterSave`: a byte of state, then the 16-bit count.
    u8 state = 0;
    serial->Read(&state);
    counter->state = CounterState{state};
    serial->Read(&counter->count);
}
