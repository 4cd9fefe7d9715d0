/*
 * Starts, updates and stops the timed effects of a layer's state by calling each effect's
 * callback. `nextEffect` walks the state's list as time passes, and effects that last are kept in
 * the layer's slots until their end, a loop or the exit. Entering sets the list position that the
 * later calls go on from, so it comes first for a new state. The walks halt at the first effect
 * that begins later, so the list has to be in order of start.
 */
#include "render/anim/xAnimEffects.h"

#include <algorithm>
#include <utility>

#include "render/anim/xAnimPlay.h"

// A callback may put its layer into another state, so the loops here take their next step from the
// layer and not from a copy.

namespace {

using enum AnimEffectFlag;

std::span<xAnimActiveEffect> activeEffects(const xAnimSingle& layer) {
    // `activeCount` is the number of slots, not of effects. Filled slots stay together at the
    // front, so the first empty one ends the list.
    u32 count = 0;
    while (count < layer.activeCount && layer.active[count].effect) {
        ++count;
    }
    return {layer.active, count};
}

u32 notify(AnimEffectEvent event, xAnimActiveEffect& active, xAnimSingle& layer) {
    return active.effect->callback(event, &active, &layer, layer.play->object);
}

xAnimActiveEffect start(xAnimEffect& effect, xAnimSingle& layer) {
    xAnimActiveEffect active = {&effect};
    active.handle = notify(AnimEffectEvent::Start, active, layer);
    return active;
}

void stop(xAnimActiveEffect active, xAnimSingle& layer) {
    if (active.effect->flags.has(HasEnd)) {
        notify(AnimEffectEvent::Stop, active, layer);
    }
}

/// An effect for which there is no slot is cut short, since nothing could stop it later.
void startAndTrack(xAnimEffect& effect, xAnimSingle& layer) {
    const xAnimActiveEffect active = start(effect, layer);
    // Both tests come after the start callback, which may have changed the layer's time or filled
    // a slot. An effect with neither `HasEnd` nor `UntilExit` gets its start call and no slot.
    const bool isOver = effect.flags.has(HasEnd) && effect.endZoru <= layer.zoru;
    const std::size_t freeSlot = activeEffects(layer).size();
    if (isOver || freeSlot == layer.activeCount) {
        stop(active, layer);
    } else if (effect.flags.hasAny({HasEnd, UntilExit})) {
        layer.active[freeSlot] = active;
    }
}

/// The last active effect takes over the slot.
xAnimActiveEffect takeOut(xAnimSingle& layer, std::size_t slot) {
    const xAnimActiveEffect removed = layer.active[slot];
    xAnimActiveEffect& last = activeEffects(layer).back();
    layer.active[slot] = last;
    // Clearing the last slot after the copy also works when it is the slot taken out. Taking A
    // from A, B, C leaves C, B.
    last = {};
    return removed;
}

xAnimEffect& takeNext(xAnimSingle& layer) {
    return *std::exchange(layer.nextEffect, layer.nextEffect->next);
}

bool isActive(const xAnimEffect& effect, const xAnimSingle& layer) {
    return std::ranges::any_of(activeEffects(layer), [&](const xAnimActiveEffect& active) {
        return active.effect == &effect;
    });
}

bool joinsLate(const xAnimEffect& effect, float time) {
    // An effect from 0.2 to 0.8 joins a layer entered at 0.5 unless it has `NoLateJoin`. Entered
    // at 0.9 it needs `CatchUp`, and `startAndTrack` then stops it at once.
    const bool isUnderWay = effect.flags.has(HasEnd) && effect.endZoru > time;
    return effect.flags.has(CatchUp) || (isUnderWay && !effect.flags.has(NoLateJoin));
}

}  // namespace

void xAnimEffectsEnter(xAnimSingle& layer) {
    layer.nextEffect = layer.state->effects;
    // An effect that begins exactly at the layer's time is left for `xAnimEffectsRun`, whose test
    // includes equality, so it starts once.
    while (layer.nextEffect && layer.nextEffect->startZoru < layer.zoru) {
        xAnimEffect& effect = takeNext(layer);
        if (effect.flags.has(Enabled) && joinsLate(effect, layer.zoru)) {
            startAndTrack(effect, layer);
        }
    }
}

void xAnimEffectsRun(xAnimSingle& layer) {
    while (layer.nextEffect && layer.nextEffect->startZoru <= layer.zoru) {
        xAnimEffect& effect = takeNext(layer);
        // An `UntilExit` effect keeps its slot through a loop, so the next round must not start it
        // a second time.
        if (effect.flags.has(Enabled) &&
            !(effect.flags.has(UntilExit) && isActive(effect, layer))) {
            startAndTrack(effect, layer);
        }
    }
}

void xAnimEffectsUpdate(xAnimSingle& layer) {
    for (std::size_t slot = 0; slot < activeEffects(layer).size();) {
        const xAnimEffect& effect = *layer.active[slot].effect;
        if (effect.flags.has(UntilExit) || effect.endZoru > layer.zoru) {
            notify(AnimEffectEvent::Update, layer.active[slot++], layer);
        } else {
            // `slot` stays put, because another effect may have moved into it.
            stop(takeOut(layer, slot), layer);
        }
    }
}

void xAnimEffectsWrap(xAnimSingle& layer) {
    xAnimEffectsRun(layer);
    for (std::size_t slot = 0; slot < activeEffects(layer).size();) {
        if (layer.active[slot].effect->flags.has(UntilExit)) {
            ++slot;
        } else {
            stop(takeOut(layer, slot), layer);
        }
    }
    layer.nextEffect = layer.state ? layer.state->effects : nullptr;
    // Effects with a negative start belong to entering the state, so later rounds pass over them.
    while (layer.nextEffect && layer.nextEffect->startZoru < 0.0f) {
        takeNext(layer);
    }
}

void xAnimEffectsStop(xAnimSingle& layer) {
    if (!layer.state || layer.lastZoru == xAnimSingle::notStarted) {
        return;
    }
    // Walks the slots directly, since emptying the first would make `activeEffects` report none.
    for (u32 slot = 0; slot < layer.activeCount && layer.active[slot].effect; ++slot) {
        stop(std::exchange(layer.active[slot], {}), layer);
    }
    while (layer.nextEffect) {
        xAnimEffect& effect = takeNext(layer);
        if (effect.flags.has({Enabled, RunOnExit})) {
            stop(start(effect, layer), layer);
        }
    }
}

void xAnimEffectsForget(xAnimSingle& layer) {
    std::fill_n(layer.active, layer.activeCount, xAnimActiveEffect());
}
