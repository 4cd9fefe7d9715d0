/*
 * Builds moves as functions from time to a stance, and derives new ones by wrapping an old one's
 * function. Wrappers capture their sources by value, so a result outlives its operands. The loop
 * flag is only carried along: it does not wrap the time that a move is asked for.
 */
#include "sample/characters/figure/Move.h"

#include <algorithm>
#include <cmath>

#include "foundation/math/xMath.h"

namespace sample {
namespace {

float eased(float progress, Ease ease) {
    const float t = std::clamp(progress, 0.0f, 1.0f);
    switch (ease) {
        case Ease::Smooth:
            return t * t * (3.0f - 2.0f * t);
        case Ease::Snap:
            return t * (2.0f - t);
        case Ease::Drop:
            return t * t;
        case Ease::Steady:
            break;
    }
    return t;
}

}  // namespace

Move Move::operator+(const Stance& overlay) const {
    return {duration, [base = stanceAt, overlay](float time) { return base(time) + overlay; },
            loops};
}

Move Move::operator+(const Move& overlay) const {
    // A 0.3-second overlay on a 1-second base repeats 3 times at a pace of 0.9, so it is back at
    // its start when the base ends. Neither duration may be zero.
    const float repeats = std::max(1.0f, std::round(duration / overlay.duration));
    const float pace = repeats * overlay.duration / duration;
    return {duration,
            [base = stanceAt, overlay, pace](float time) {
                return base(time) + overlay.stanceAt(std::fmod(time * pace, overlay.duration));
            },
            loops};
}

Move Move::lasting(float seconds) const {
    return {seconds,
            [base = stanceAt, pace = duration / seconds](float time) { return base(time * pace); },
            loops};
}

Move Move::mirrored() const {
    return {duration, [base = stanceAt](float time) { return base(time).mirrored(); }, loops};
}

Move Move::awhile(const Stance& rest, float seconds) const {
    return {seconds, [fidget = *this, rest, seconds](float time) {
                // Full weight is reached 0.35 seconds from either end, so below 0.7 seconds in all
                // the fidget never shows in full.
                const float weight = eased(std::min(time, seconds - time) / 0.35f, Ease::Smooth);
                return mix(rest, fidget.stanceAt(std::fmod(time, fidget.duration)), weight);
            }};
}

Move keyed(std::vector<Key> keys) {
    const float duration = keys.back().time;
    return {duration, [keys = std::move(keys)](float time) {
                // The search skips the first key and stops at the last, so `next` has a
                // predecessor and later times hold the last pose. This needs two keys or more, in
                // order of time.
                const auto next = std::find_if(keys.begin() + 1, keys.end() - 1,
                                               [=](const Key& key) { return key.time >= time; });
                const Key& last = next[-1];
                const float progress = (time - last.time) / (next->time - last.time);
                return mix(last.stance, next->stance, eased(progress, next->ease));
            }};
}

Move cycle(float duration, std::function<Stance(float phase)> stanceAt) {
    return Move{1.0f, std::move(stanceAt), true}.lasting(duration);
}

Move sway(float duration, const Stance& from, const Stance& to) {
    // The quarter shift makes phase 0 give exactly `from`, and phase 0.5 `to`.
    return cycle(duration,
                 [=](float phase) { return mix(from, to, 0.5f + 0.5f * wave(phase - 0.25f)); });
}

Move held(const Stance& stance) {
    return cycle(0.3f, [=](float) { return stance; });
}

float wave(float phase) {
    return std::sin(twoPi * phase);
}

}  // namespace sample
