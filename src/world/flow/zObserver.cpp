/*
 * Keeps one program-wide list of observers and calls whichever hooks are set, directly from the
 * reporting call, so the game waits until they return.
 */
#include "world/flow/zObserver.h"

#include <vector>

namespace {

std::vector<zObserver> observers;

}  // namespace

void zObserverAdd(zObserver observer) {
    observers.push_back(std::move(observer));
}

void zObserverEvent(const xBase* from, const xBase* to, Event event) {
    // A hook must not add observers, since growing the vector would invalidate this loop.
    for (const zObserver& observer : observers) {
        if (observer.onEvent) {
            observer.onEvent(from, to, event);
        }
    }
}

void zObserverFrameEnd() {
    for (const zObserver& observer : observers) {
        if (observer.onFrameEnd) {
            observer.onFrameEnd();
        }
    }
}

void zObserverSound(u32 soundID, u32 handle) {
    for (const zObserver& observer : observers) {
        if (observer.onSound) {
            observer.onSound(soundID, handle);
        }
    }
}
