#pragma once

/// Stances over time: key poses with easing between them, and cycles.

#include <functional>
#include <vector>

#include "sample/characters/figure/Stance.h"

namespace sample {

struct Move {
    float duration = 0.0f;
    std::function<Stance(float time)> stanceAt;
    bool loops = false;

    /// With a stance added throughout.
    Move operator+(const Stance& overlay) const;

    /// With a cycle added, at the nearest pace at which it fits a whole number of times.
    Move operator+(const Move& overlay) const;

    Move lasting(float seconds) const;
    Move mirrored() const;

    /// A fidget: from `rest` into this cycle, and back before `seconds` are over.
    Move awhile(const Stance& rest, float seconds) const;
};

/// How a key is approached.
enum class Ease {
    Smooth,
    Steady,
    Snap,  ///< Fast at first.
    Drop,  ///< Fast at last.
};

struct Key {
    float time = 0.0f;
    Stance stance;
    Ease ease = Ease::Smooth;
};

/// The first key is at time 0, and the last one ends the move.
Move keyed(std::vector<Key> keys);

/// A loop whose phase runs from 0 to 1.
Move cycle(float duration, std::function<Stance(float phase)> stanceAt);

/// A loop from one stance to the other and back.
Move sway(float duration, const Stance& from, const Stance& to);

/// A loop that stands still, but for what flutters in the wind.
Move held(const Stance& stance);

/// A sine with period 1.
float wave(float phase);

}  // namespace sample
