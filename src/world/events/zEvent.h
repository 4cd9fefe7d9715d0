#pragma once

/// Sending events. There is no queue: an event reaches its target at once and runs on along the
/// target's links, depth first. An event for no object is dropped.

#include <string_view>

#include "world/events/xBase.h"

enum class Delivery : u8 {
    IfEnabled,
    Forced,  ///< The handler runs even on a disabled object. Its links still stay silent.
};

/// The full form, in which all others end. `fromEvent` is what made the sender send.
void zEntEvent(xBase* from, Event fromEvent, xBase* to, Event event, EventParams params,
               EventWidget widget, Delivery delivery);

void zEntEvent(xBase* from, xBase* to, Event event, EventParams params = {});

/// Without a sender, so links that filter by sender do not fire.
void zEntEvent(xBase* to, Event event, EventParams params = {}, EventWidget widget = {});
void zEntEvent(u32 toID, Event event, EventParams params = {});
void zEntEvent(std::string_view toName, Event event);

/// Broadcasts, in the order of the current scene's objects.
void zEntEventAll(xBase* from, Event fromEvent, Event event, EventParams params = {});
void zEntEventAllOfType(xBase* from, Event fromEvent, Event event, EventParams params,
                        BaseType type);
void zEntEventAllOfType(Event event, BaseType type);
