/*
 * Moves the playing layers through a time step and changes their states on the way. A transition
 * reaches `takeTransition` at once from `xAnimPlayStartTransition`, or inside `updateLayer` when a
 * queued or default one falls due; the step is then cut in two, the old state playing up to the
 * change and the new one for the remainder. A cross-fade moves the old state into the layer's
 * partner, and `blendZoru` counts until `advanceThroughFade` ends it. Effects are entered, run and
 * stopped along with these changes.
 */
#include "render/anim/xAnimPlay.h"

#include <algorithm>

#include "foundation/math/xMath.h"
#include "foundation/memory/xMemPool.h"
#include "platform/base/convert.h"
#include "platform/base/report.h"
#include "render/anim/xAnimEffects.h"
#include "render/anim/xAnimFile.h"

namespace {

// Sizes the candidates, which are indexed by layer: `numSingles` may not exceed it, and a state's
// layer has to stay below it.
constexpr u32 maxLayers = 16;

/// A `blendZoru` that marks a fade as running before any time has passed.
constexpr float fadeJustBegun = 0.0000001f;

float durationOf(const xAnimState* state) {
    return state && state->file ? state->file->duration : 0.0f;
}

bool playsReversed(const xAnimState* state) {
    return state && state->file && state->file->flags.has(AnimFileFlag::Reversed);
}

bool mustWaitForBlend(const xAnimTransition& transition, const xAnimSingle& layer) {
    return transition.flags.has(AnimTransitionFlag::WaitForBlend) && layer.isCrossFading();
}

// A temporary transition is held by the layer while it blends and goes back to its pool here, so
// no pointer to it may be used afterwards.
void dropBlendTransition(xAnimSingle& layer) {
    if (layer.blendTransition && layer.blendTransition->flags.has(AnimTransitionFlag::Temporary)) {
        xMemPoolFree(&gxAnimTempTranPool, layer.blendTransition);
    }
    layer.blendTransition = nullptr;
}

void endFade(xAnimSingle& layer) {
    if (layer.isCrossFading()) {
        xAnimEffectsStop(*layer.partner);
        layer.partner->state = nullptr;
    }
    dropBlendTransition(layer);
    layer.blendZoru = 0.0f;
}

void handOverToPartner(xAnimSingle& layer) {
    xAnimSingle& partner = *layer.partner;
    partner.state = layer.state;
    partner.zoru = layer.zoru;
    partner.speed = layer.speed;
    std::ranges::copy(layer.bilinear, partner.bilinear);
    partner.nextEffect = layer.nextEffect;
    partner.lastZoru = layer.lastZoru;
    // The partner needs room for the layer's `activeCount` effects. The layer then forgets them
    // instead of stopping them, as they now belong to the partner.
    std::copy_n(layer.active, layer.activeCount, partner.active);
    xAnimEffectsForget(layer);
}

float startTimeIn(const xAnimState& state, float time) {
    const bool random = time == 0.0f && state.flags.has(AnimStateFlag::RandomStart);
    return random ? durationOf(&state) * xurand() : time;
}

float startTimeAfter(const xAnimTransition& transition, const xAnimSingle& layer) {
    if (!transition.flags.has(AnimTransitionFlag::KeepTime)) {
        return startTimeIn(*transition.dest, transition.destZoru);
    }
    // The time is mirrored when just one of the two states is reversed: 0.5 s becomes 1.5 s in a
    // state of 2 s. `layer.state` must still be the old one here.
    const bool turnsAround = playsReversed(layer.state) != playsReversed(transition.dest);
    return turnsAround ? durationOf(transition.dest) - layer.zoru : layer.zoru;
}

void beginState(xAnimSingle& layer, xAnimState& state, float time) {
    layer.state = &state;
    layer.zoru = time;
    layer.speed = state.speed;
    std::ranges::fill(layer.bilinear, 0.0f);
    layer.queued = nullptr;
}

void takeTransition(xAnimSingle& layer, xAnimTransition& transition) {
    // There is one partner, so a fade that is still running is cut short before another old state
    // moves in.
    endFade(layer);
    if (transition.blendRecip != 0.0f && layer.partner) {
        // An idle layer has nothing to hand over; the new state then fades in by itself, with
        // `blendTransition` set and the partner empty.
        if (layer.state) {
            handOverToPartner(layer);
        }
        layer.blendTransition = &transition;
        layer.blendZoru = fadeJustBegun;
    } else {
        xAnimEffectsStop(layer);
    }

    xAnimState& dest = *transition.dest;
    beginState(layer, dest, startTimeAfter(transition, layer));
    // Being no longer `notStarted`, this keeps `beginStep` from entering the effects a second
    // time.
    layer.lastZoru = layer.zoru;
    xAnimEffectsEnter(layer);
    if (dest.beforeEnter) {
        dest.beforeEnter(layer.play, &dest);
    }
    if (transition.callback) {
        transition.callback(&transition, &layer, layer.play->object);
    }
}

/// A transition that starts within the step being taken.
struct DueTransition {
    xAnimTransition* transition = nullptr;
    float remainder = 0.0f;  ///< How much of the step comes after it.
};

float timeAfterStep(const xAnimSingle& layer, float dt) {
    return layer.zoru + dt * layer.speed;
}

DueTransition dueAt(xAnimTransition* transition, float time, const xAnimSingle& layer, float dt) {
    // The remainder is in seconds of the step, not of the state: from 0.9 at speed 2, a step of
    // 0.1 reaches 1.1, so a change at 1.0 leaves 0.05.
    return {transition, divideOr(timeAfterStep(layer, dt) - time, layer.speed, 0.0f)};
}

DueTransition findDueQueued(const xAnimSingle& layer, float dt) {
    xAnimTransition* const queued = layer.queued;
    if (queued->srcZoru == 0.0f) {
        return layer.isCrossFading() ? DueTransition() : DueTransition{queued, dt};
    }
    const float inThisRound = std::min(queued->srcZoru, layer.duration());
    // The second time serves a state that loops within the step: with a duration of 1 and a source
    // time of 0.2, a step from 0.95 to 1.25 meets it at 1.2.
    for (const float time : {inThisRound, inThisRound + layer.duration()}) {
        if (layer.zoru <= time && time <= timeAfterStep(layer, dt)) {
            return dueAt(queued, time, layer, dt);
        }
    }
    return {};
}

xAnimTransition* chooseDefault(xAnimSingle& layer) {
    const xAnimState& state = *layer.state;
    for (const xAnimTransitionNode* node = state.defaultTransitions; node; node = node->next) {
        xAnimTransition* const transition = node->transition;
        if (!transition->conditional ||
            transition->conditional(transition, &layer, layer.play->object)) {
            return transition;
        }
    }
    reportProblem("State \"%s\" no default conditionals true!", state.name);
    return state.defaultTransitions->transition;
}

/// The first default transition says when; the first whose condition holds says where to.
DueTransition findDueDefault(xAnimSingle& layer, float dt) {
    if (layer.state->endMode() != AnimStateFlag::Once || !layer.state->defaultTransitions) {
        return {};
    }
    const xAnimTransition& first = *layer.state->defaultTransitions->transition;
    const float time =
        first.srcZoru == 0.0f ? layer.duration() : std::min(first.srcZoru, layer.duration());
    if (timeAfterStep(layer, dt) < time || mustWaitForBlend(first, layer)) {
        return {};
    }
    xAnimTransition* const chosen = chooseDefault(layer);
    // If the time was reached before this step, as when the state was held at its end until a
    // blend was over, the new state gets the whole step.
    return layer.zoru < time ? dueAt(chosen, time, layer, dt) : DueTransition{chosen, dt};
}

void wrapOrHold(xAnimSingle& layer) {
    const float duration = layer.duration();
    if (layer.zoru <= duration) {
        return;
    }
    const float excess = layer.zoru - duration;
    // The time stands at the end while the effects wrap, and only then moves into the new round:
    // 1.25 in a state of 1 s becomes 0.25.
    layer.zoru = duration;
    if (layer.state->endMode() == AnimStateFlag::Loop) {
        xAnimEffectsWrap(layer);
        layer.zoru = excess;
    } else {
        layer.speed = 0.0f;
    }
}

/// The partner's time stands still: the old pose is frozen while it fades.
void advance(xAnimSingle& layer, float step) {
    if (!layer.state) {
        return;
    }
    layer.zoru += step * layer.speed;
    // The fade counts step time, whatever the state's speed. As 0 means no fade, a fade has to
    // start from `fadeJustBegun` to be counted at all.
    if (layer.blendZoru != 0.0f) {
        layer.blendZoru += step;
    }
    wrapOrHold(layer);
    xAnimEffectsRun(layer);
    if (layer.isCrossFading()) {
        wrapOrHold(*layer.partner);
        xAnimEffectsRun(*layer.partner);
    }
}

/// Advances, ending on the way a fade that runs out. A fade-out leaves the layer idle.
void advanceThroughFade(xAnimSingle& layer, float step) {
    const float recip =
        layer.blendTransition ? layer.blendTransition->blendRecip : layer.state->fadeRecip;
    // A `recip` of 0 gets no further than this, which keeps the division below from being by zero.
    // At 4 per second, with 0.2 elapsed and a step of 0.1, the fade ends after 0.05 and the other
    // 0.05 is played without it.
    if (layer.blendZoru == 0.0f || recip * (layer.blendZoru + step) <= 1.0f) {
        advance(layer, step);
        return;
    }
    float overshoot = layer.blendZoru + step - 1.0f / recip;
    if (overshoot < 0.0f) {
        overshoot = 0.01f;
    }
    // Has to be read before `endFade`, which clears both signs.
    const bool fadingOut = !layer.blendTransition && !layer.isCrossFading();
    advance(layer, std::max(step - overshoot, 0.0f));
    endFade(layer);
    if (fadingOut) {
        xAnimEffectsStop(layer);
        layer.state = nullptr;
    } else {
        advance(layer, overshoot);
    }
}

bool shouldBeginFadeOut(const xAnimSingle& layer) {
    const xAnimState* const state = layer.state;
    if (!state || state->endMode() != AnimStateFlag::FadeOut || layer.blendZoru != 0.0f ||
        layer.blendTransition) {
        return false;
    }
    const float timeLeft = layer.duration() - layer.zoru;
    // Without the flag the fade begins once less time is left than it lasts, at 4 per second
    // within the last 0.25 s.
    return state->flags.has(AnimStateFlag::FadeAfterEnd) ? timeLeft <= 0.0f
                                                         : state->fadeRecip * timeLeft < 1.0f;
}

void beginStep(xAnimSingle& layer) {
    const bool justSet = layer.lastZoru == xAnimSingle::notStarted;
    layer.lastZoru = layer.zoru;
    if (justSet) {
        xAnimEffectsEnter(layer);
    }
}

void updateLayer(xAnimSingle& layer, float dt) {
    beginStep(layer);
    if (layer.isCrossFading()) {
        beginStep(*layer.partner);
    }

    // While a transition is queued, the default ones are not looked at.
    const DueTransition due = layer.queued ? findDueQueued(layer, dt) : findDueDefault(layer, dt);
    advanceThroughFade(layer, due.transition ? std::max(dt - due.remainder, 0.0f) : dt);
    // A fade-out may just have ended, leaving no state to go on with.
    if (!layer.state) {
        return;
    }
    if (due.transition) {
        takeTransition(layer, *due.transition);
        advance(layer, due.remainder);
    }
    if (shouldBeginFadeOut(layer)) {
        layer.blendZoru = fadeJustBegun;
    }

    xAnimEffectsUpdate(layer);
    if (layer.isCrossFading()) {
        xAnimEffectsUpdate(*layer.partner);
    }
}

/// Keeps, for each destination layer, the first of the transitions with the highest priority.
void pollTransitions(xAnimSingle& layer, std::span<xAnimTransition*, maxLayers> candidates) {
    const xAnimTransitionNode* node = layer.state ? layer.state->transitions : nullptr;
    // A first transition without a condition makes the whole list be skipped, so conditional ones
    // have to come before it.
    if (!node || !node->transition->conditional) {
        return;
    }
    for (; node; node = node->next) {
        xAnimTransition* const transition = node->transition;
        if (transition->conditional &&
            transition->conditional(transition, &layer, layer.play->object)) {
            // The slot is that of the destination's layer, which need not be the layer being
            // polled.
            xAnimTransition*& best = candidates[transition->dest->layer()];
            if (!best || transition->priority > best->priority) {
                best = transition;
            }
        }
    }
}

}  // namespace

float xAnimSingle::duration() const {
    return durationOf(state);
}

void xAnimPlaySetState(xAnimSingle* single, xAnimState* state, float time) {
    xAnimEffectsStop(*single);
    xAnimEffectsForget(*single);
    endFade(*single);
    single->nextEffect = nullptr;
    // Leaves the effects to be entered by the next `beginStep`, whereas a transition enters them
    // at once.
    single->lastZoru = xAnimSingle::notStarted;
    if (state) {
        beginState(*single, *state, startTimeIn(*state, time));
    } else {
        single->state = nullptr;
        single->queued = nullptr;
    }
}

void xAnimPlayChooseTransition(xAnimPlay* play) {
    xAnimTransition* candidates[maxLayers] = {};
    // Every layer is polled before any transition starts, so the conditions are not asked amid the
    // changes made below.
    for (xAnimSingle& layer : play->layers()) {
        pollTransitions(layer, candidates);
    }
    for (u32 index = 0; index < play->numSingles; ++index) {
        xAnimTransition* const candidate = candidates[index];
        const xAnimTransition* const queued = play->singles[index].queued;
        // A waiting transition gives way only to a strictly higher priority, and is itself judged
        // by `queuePriority`, not `priority`.
        if (candidate && (!queued || candidate->priority > queued->queuePriority)) {
            xAnimPlayStartTransition(play, candidate);
        }
    }
}

void xAnimPlayStartTransition(xAnimPlay* play, xAnimTransition* transition) {
    if (!transition->dest || transition->dest->layer() >= play->numSingles) {
        return;
    }
    xAnimSingle& layer = play->singles[transition->dest->layer()];
    if (transition->srcZoru != 0.0f || mustWaitForBlend(*transition, layer)) {
        // Takes the place of whatever was queued before.
        layer.queued = transition;
    } else {
        takeTransition(layer, *transition);
    }
}

void xAnimPlayUpdate(xAnimPlay* play, float dt) {
    for (xAnimSingle& layer : play->layers()) {
        if (layer.state) {
            updateLayer(layer, dt);
        }
        // Checked again because the update can leave the layer idle. A state entered during this
        // step already gets its callback.
        if (layer.state && layer.state->stateCallback) {
            layer.state->stateCallback(layer.state, &layer, play->object);
        }
    }
}
