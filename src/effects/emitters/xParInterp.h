#pragma once

#include "platform/base/types.h"

/// Assets may give the hash of a mode's name in place of its number.
enum class ParInterpMode : u32 { ConstA, ConstB, Random, Linear, Sine, Cosine, Clock, Step };

/// A value between `a` and `b` that may vary with an emitter's clock.
struct xParInterp {
    float a = 0.0f;
    float b = 0.0f;
    ParInterpMode mode = ParInterpMode::ConstA;
    float period = 0.0f;
    float frequency = 0.0f;

    constexpr void set(float newA, float newB, float newPeriod, ParInterpMode newMode) {
        *this = {newA, newB, newMode, newPeriod, newPeriod != 0.0f ? 1.0f / newPeriod : 0.0f};
    }

    constexpr void set(float constant) { set(constant, constant, 1.0f, ParInterpMode::ConstA); }

    /// Makes `a` the smaller.
    void order();
};
static_assert(sizeof(xParInterp) == 20);

/// An unknown name gives `ConstA`.
ParInterpMode xParInterpConvertInterpMode(ParInterpMode stored);

/// The value at `time`. A random one is drawn anew only when allowed, and else stays `current`.
float xParInterpCompute(ParInterpMode mode, const xParInterp& value, float time,
                        bool allowRandom = true, float current = 0.0f);
