/*
 * Holds the shared random generator, angle wrapping and polynomial solvers. Each random function
 * advances the same seed, so an added call changes the numbers that later callers get. The cubic
 * solver hands over to the quadratic one when its leading coefficient is zero.
 */
#include "foundation/math/xMath.h"

#include <algorithm>

namespace {

u32 rndseed = 0;
bool xmath_inited = false;
bool xmath_exited = false;

// A power of a negative base with a fractional exponent is NaN, so the sign is handled apart.
float cubeRoot(float x) {
    return x >= 0.0f ? xpow(x, 1.0f / 3.0f) : -xpow(-x, 1.0f / 3.0f);
}

}  // namespace

void xMathInit() {
    if (!xmath_inited) {
        xmath_inited = true;
        rndseed = 0;
    }
}

void xMathExit() {
    xmath_exited = true;
}

void xsrand(u32 seed) {
    rndseed = seed;
}

u32 xrand() {
    // Relies on unsigned arithmetic wrapping at 32 bits.
    rndseed = rndseed * 1103515245u + 12345u;
    return rndseed;
}

float xurand() {
    return static_cast<float>(xrand()) * 0x1p-32f;
}

s32 xRandomIndex(s32 count) {
    const s32 index = saturate<s32>(xurand() * static_cast<float>(count));
    // `xurand` can round up to 1, which would give `count` itself. A count of 0 or less yields 0.
    return std::max(0, std::min(index, count - 1));
}

float xAngleClamp(float angle) {
    const float rest = xfmod(angle, twoPi);
    return rest < 0.0f ? rest + twoPi : rest;
}

float xDangleClamp(float difference) {
    const float rest = xfmod(difference, twoPi);
    if (rest >= pi) {
        return rest - twoPi;
    }
    return rest < -pi ? rest + twoPi : rest;
}

s32 xMathSolveQuadratic(float a, float b, float c, float& t1, float& t2) {
    if (a == 0.0f) {
        if (b == 0.0f) {
            return 0;
        }
        t1 = -c / b;
        return 1;
    }

    const float discriminant = b * b - 4.0f * a * c;
    if (discriminant < 0.0f) {
        return 0;
    }
    const float middle = -b / (2.0f * a);
    if (discriminant == 0.0f) {
        t1 = middle;
        return 1;
    }
    // The absolute value keeps t1 below t2 when `a` is negative.
    const float spread = xsqrt(discriminant) / std::fabs(2.0f * a);
    t1 = middle - spread;
    t2 = middle + spread;
    return 2;
}

s32 xMathSolveCubic(float a, float b, float c, float d, float& r1, float& r2, float& r3) {
    if (a == 0.0f) {
        return xMathSolveQuadratic(b, c, d, r1, r2);
    }
    b /= a;
    c /= a;
    d /= a;

    // Cardano's method, on y^3 + p y + q = 0 with r = y - shift.
    const float shift = b / 3.0f;
    const float p = (3.0f * c - b * b) / 3.0f;
    const float q = (2.0f * b * b * b - 9.0f * b * c + 27.0f * d) / 27.0f;
    const float halfQ = q / 2.0f;
    const float discriminant = q * q / 4.0f + p * p * p / 27.0f;

    // Rounding seldom leaves exactly 0, hence the tolerance. For r^3 - 3r + 2, u is -1, giving -2
    // and the double root 1.
    if (std::fabs(discriminant) < 0.000001f) {
        const float u = cubeRoot(-halfQ);
        r1 = 2.0f * u - shift;
        r2 = -u - shift;
        return 2;
    }
    if (discriminant > 0.0f) {
        const float root = xsqrt(discriminant);
        r1 = cubeRoot(-halfQ + root) + cubeRoot(-halfQ - root) - shift;
        return 1;
    }

    // A negative discriminant implies a negative `p`, so this root is real. The three solutions
    // are cosines a third of a turn apart.
    const float radius = xsqrt(-p / 3.0f);
    const float angle = xatan2(xsqrt(-discriminant), -halfQ) / 3.0f;
    const float cosine = icos(angle);
    const float scaledSine = xsqrt(3.0f) * isin(angle);
    r1 = 2.0f * radius * cosine - shift;
    r2 = -radius * (cosine + scaledSine) - shift;
    r3 = -radius * (cosine - scaledSine) - shift;
    return 3;
}
