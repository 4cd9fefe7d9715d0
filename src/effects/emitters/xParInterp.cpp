/*
 * Turns a mode, a pair of bounds and a clock time into one number. The mode is first normalised,
 * since it may hold a small enum number or a name hash, and a switch then picks a bound, blends
 * the two or passes the time through. Nothing is kept between calls, so the caller supplies the
 * clock and the previous random value.
 */
#include "effects/emitters/xParInterp.h"

#include <utility>

#include "foundation/math/xMath.h"
#include "foundation/text/xStrHash.h"

namespace {

using enum ParInterpMode;

struct NamedMode {
    u32 hash;
    ParInterpMode mode;
};

constexpr NamedMode namedModes[] = {
    {xStrHash("ConstA"), ConstA}, {xStrHash("ConstB"), ConstB}, {xStrHash("Sine"), Sine},
    {xStrHash("Cosine"), Cosine}, {xStrHash("Linear"), Linear}, {xStrHash("Step"), Step},
    {xStrHash("Random"), Random},
};

}  // namespace

// Swaps the bounds alone. In the modes that blend, this also reverses the direction: a Linear
// value that fell from 5 to 2 then rises from 2 to 5.
void xParInterp::order() {
    if (b < a) {
        std::swap(a, b);
    }
}

// Numbers up to Step, the last enumerator, pass through unchanged, so a mode added after Step must
// move this limit. Larger values are looked up as hashes.
ParInterpMode xParInterpConvertInterpMode(ParInterpMode stored) {
    if (stored <= Step) {
        return stored;
    }
    for (const NamedMode& named : namedModes) {
        if (named.hash == static_cast<u32>(stored)) {
            return named.mode;
        }
    }
    return ConstA;
}

float xParInterpCompute(ParInterpMode mode, const xParInterp& value, float time, bool allowRandom,
                        float current) {
    const auto between = [&](float fraction) { return LERP(fraction, value.a, value.b); };
    switch (xParInterpConvertInterpMode(mode)) {
        case ConstA:
            break;
        case ConstB:
            return value.b;
        case Random:
            return allowRandom ? between(xurand()) : current;
        case Linear:
            // The test keeps a zero or tiny period from being divided by. The fraction is not
            // clamped: with a = 0, b = 10 and period 4, time 1 gives 2.5 and time 6 gives 15.
            return value.period < 0.00001f ? value.a : between(time / value.period);
        case Sine:
            // Shifts the wave from -1..1 to 0..1, so it starts midway between the bounds, while
            // Cosine starts at b.
            return between(0.5f + 0.5f * isin(twoPi * time * value.frequency));
        case Cosine:
            return between(0.5f + 0.5f * icos(twoPi * time * value.frequency));
        case Clock:
            return time;
        case Step:
            return time * value.period >= 0.5f ? value.b : value.a;
    }
    return value.a;
}
