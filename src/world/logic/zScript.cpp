/*
 * Plays timelines of events. zScriptInit checks the asset and points the script at its timed
 * events; after that, zScriptUpdate moves the clock and zScriptExecuteEvents sends what falls
 * within the step. The state decides what an update does: a running script advances, a waiting one
 * looks for the Y button, and a stopped one does nothing. Events can change that state while the
 * update is still sending, which is how a script pauses itself.
 */
#include "world/logic/zScript.h"

#include <cassert>
#include <span>

#include "foundation/input/xPad.h"
#include "packages/AssetRefusal.h"
#include "world/events/zEvent.h"
#include "world/flow/zGlobals.h"
#include "world/scene/zScene.h"

namespace {

void send(_zScript& script, const xScriptEventAsset& timed) {
    // zScriptInit refused any script whose sent events lie past the last event.
    assert(timed.event < eventCount);
    // The target is looked up when the event is due, not at init. If there is no such object at
    // that moment, the event is dropped.
    xBase* target = zSceneFindObject(timed.targetID);
    if (!target) {
        return;
    }
    const auto& bits = timed.param;
    zEntEvent(&script, Event::Unknown, target, static_cast<Event>(timed.event.get()),
              EventParams::fromBits(bits[0], bits[1], bits[2], bits[3]),
              timed.widgetID ? zSceneFindObject(timed.widgetID) : nullptr, Delivery::IfEnabled);
}

/// The events that are never sent, those with no target, are not looked at.
bool sendsOnlyKnownEvents(std::span<const xScriptEventAsset> timedEvents) {
    for (std::size_t index = 0; index < timedEvents.size(); ++index) {
        const xScriptEventAsset& timed = timedEvents[index];
        // Refusing here is what lets send cast the number to Event. With no target the number is
        // never used, so it may be anything.
        if (timed.targetID != 0 && timed.event >= eventCount) {
            return refuseAsset("its timed event %zu sends event %u, past the last, %d", index,
                               u32{timed.event}, eventCount - 1);
        }
    }
    return true;
}

// Sends the events in the window from start up to, but not including, end. With a clock of 1.0 and
// a step of 0.5, an event at 1.0 goes out now and one at 1.5 waits for the next update. The list
// is walked to its end, so it need not be sorted by time, but events within one window go out in
// list order.
void zScriptExecuteEvents(_zScript& script, float start, float end) {
    script.moreToCome = false;
    for (const xScriptEventAsset& timed : script.timedEvents) {
        if (timed.targetID == 0) {
            continue;
        }
        if (timed.time >= end) {
            script.moreToCome = true;
        } else if (timed.time >= start) {
            send(script, timed);
        }
    }
}

void zScriptEventCB(xBase*, xBase* to, Event event, EventParams, EventWidget) {
    auto* script = static_cast<_zScript*>(to);
    switch (event) {
        case Event::Reset:
            zScriptReset(script);
            break;
        case Event::Run:
            script->state = ScriptState::Running;
            break;
        case Event::Stop:
        case Event::Expired:
            script->state = ScriptState::Stopped;
            break;
        case Event::ScriptReset:
            // Unlike Reset, this also stops the script.
            script->state = ScriptState::Stopped;
            script->time = script->asset->startTime;
            break;
        case Event::WaitForInput:
            // A stopped script must not start to wait, or the Y button would set it running.
            if (script->state == ScriptState::Running) {
                script->state = ScriptState::WaitingForInput;
            }
            break;
        default:
            break;
    }
}

}  // namespace

bool zScriptInit(_zScript* script, AssetView asset) {
    const auto* record = asset.record<xScriptAsset>();
    // Without a record the count is 0, so the size below can still be formed and objectRecord is
    // left to refuse the asset.
    const std::size_t count = record ? record->eventCount.get() : 0;
    if (!objectRecord<xScriptAsset>(asset, count * sizeof(xScriptEventAsset))) {
        return false;
    }
    // The array is dereferenced unchecked, which relies on the size check above having covered all
    // the timed events.
    const std::span<const xScriptEventAsset> timedEvents =
        *asset.array<xScriptEventAsset>(sizeof *record, count);
    // Tested before the script is touched, so a refused asset leaves it as it was.
    if (!sendsOnlyKnownEvents(timedEvents)) {
        return false;
    }
    xBaseInit(script, record);
    // The links lie behind the timed events, so their offset grows with the count.
    xBaseBindLinks(script, asset, sizeof *record + count * sizeof(xScriptEventAsset));
    script->eventFunc = zScriptEventCB;
    script->asset = record;
    script->timedEvents = timedEvents;
    // Has to come after the asset is set, since it reads the start time from there.
    zScriptReset(script);
    return true;
}

void zScriptReset(_zScript* script) {
    xBaseReset(script, script->asset);
    script->time = script->asset->startTime;
    script->moreToCome = true;
}

// Writes the base part alone. The clock and the state are not in the save.
void zScriptSave(const _zScript* script, xSerial* serial) {
    xBaseSave(script, serial);
}

void zScriptLoad(_zScript* script, xSerial* serial) {
    xBaseLoad(script, serial);
}

void zScriptUpdate(_zScript* script, xScene*, float dt) {
    if (script->state == ScriptState::Running) {
        // The next window starts exactly where this one ends, so no event is skipped or sent twice
        // between updates.
        zScriptExecuteEvents(*script, script->time, script->time + dt);
        script->time += dt;

        // Only a script whose last event makes it wait expires; any other just runs on, silent.
        if (!script->moreToCome && script->state == ScriptState::WaitingForInput) {
            zEntEvent(script, script, Event::Expired);
        }
    } else if (script->state == ScriptState::WaitingForInput) {
        // The clock stands still while waiting. The press only changes the state, and events go
        // out again from the next update.
        if (globals.pad && globals.pad->on.has(PadButton::Y)) {
            script->state = ScriptState::Running;
        }
    }
}
