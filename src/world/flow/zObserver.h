#pragma once

/// How the trace writer and the test harness watch the game. Nothing in the game depends on it.

#include <functional>

#include "world/events/Event.h"

struct xBase;

/// Any hook may be left empty.
struct zObserver {
    /// An event enters dispatch. `from` is null when it has no sender.
    std::function<void(const xBase* from, const xBase* to, Event event)> onEvent;

    /// A frame of the game or front-end loop is over. The scene and the player exist.
    std::function<void()> onFrameEnd;

    /// A sound has started on a voice.
    std::function<void(u32 soundID, u32 handle)> onSound;
};

/// Observers are told in the order in which they were added, and stay for good.
void zObserverAdd(zObserver observer);

void zObserverEvent(const xBase* from, const xBase* to, Event event);
void zObserverFrameEnd();
void zObserverSound(u32 soundID, u32 handle);
