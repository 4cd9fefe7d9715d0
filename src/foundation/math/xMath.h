#pragma once

/// Scalar math and the game's one random generator. Angles are in radians.

#include <cmath>

#include "platform/base/convert.h"
#include "platform/base/types.h"

inline constexpr float pi = 3.1415927f;
inline constexpr float twoPi = 2.0f * pi;
inline constexpr float halfPi = 0.5f * pi;

/// Stands for "farther or later than anything".
inline constexpr float hugeFloat = 1e38f;

constexpr float degreesToRadians(float degrees) {
    return degrees * (pi / 180.0f);
}

/// The first call seeds the generator with 0.
void xMathInit();
void xMathExit();

void xsrand(u32 seed);

/// The low bits repeat quickly: a coin is better tossed with a high one.
u32 xrand();

/// The high bit that game code tosses a coin with.
constexpr u32 coinFlipBit = 0x00800000;

/// From 0 to 1, both included. Use `xRandomIndex` to pick from a list.
float xurand();

/// The whole part of `xurand() * count`, kept below `count`.
s32 xRandomIndex(s32 count);

/// Unlike std::clamp it accepts bounds in the wrong order.
template <class T>
constexpr T range_limit(T value, T lower, T upper) {
    if (value <= lower) {
        return lower;
    }
    return value >= upper ? upper : value;
}

constexpr float SQ(float x) {
    return x * x;
}

constexpr float LERP(float t, float from, float to) {
    return from + (to - from) * t;
}

constexpr u8 LERP(float t, u8 from, u8 to) {
    return saturate<u8>(LERP(t, static_cast<float>(from), static_cast<float>(to)));
}

/// A cubic ease from 0 to 1.
constexpr float EASE(float t) {
    return t * t * (3.0f - 2.0f * t);
}

/// An ease from 0 to 1 made of two parabolas.
constexpr float xSCurve(float t) {
    return t <= 0.5f ? 2.0f * SQ(t) : 1.0f - 2.0f * SQ(1.0f - t);
}

/// Negative and infinite values come back unchanged, and no other root exceeds 100,000.
inline float xsqrt(float x) {
    constexpr float largestRoot = 100000.0f;
    if (x <= 0.0f || std::isinf(x)) {
        return x;
    }
    const float root = std::sqrt(x);
    return root < largestRoot ? root : largestRoot;
}

inline float isin(float angle) {
    return std::sin(angle);
}

inline float icos(float angle) {
    return std::cos(angle);
}

inline float itan(float angle) {
    return std::tan(angle);
}

/// Like `xacos`, it forgives an argument that rounding has carried past 1 or -1.
inline float xasin(float sine) {
    return std::asin(range_limit(sine, -1.0f, 1.0f));
}

inline float xacos(float cosine) {
    return std::acos(range_limit(cosine, -1.0f, 1.0f));
}

inline float xexp(float x) {
    return std::exp(x);
}

inline float xlog(float x) {
    return std::log(x);
}

inline float xpow(float base, float exponent) {
    return std::pow(base, exponent);
}

/// Has the sign of `x`.
inline float xfmod(float x, float y) {
    return std::fmod(x, y);
}

/// Wraps into [0, 2 pi).
float xAngleClamp(float angle);

inline float xrmod(float angle) {
    return xAngleClamp(angle);
}

/// Wraps an angle that is at most one turn outside [0, 2 pi).
constexpr float xAngleClampFast(float angle) {
    if (angle < 0.0f) {
        return angle + twoPi;
    }
    return angle >= twoPi ? angle - twoPi : angle;
}

/// Wraps a difference of angles into [-pi, pi).
float xDangleClamp(float difference);

/// In [0, 2 pi), not around 0. The yaw of a direction is `xatan2(x, z)`.
inline float xatan2(float y, float x) {
    return xAngleClampFast(std::atan2(y, x));
}

/// Solves a t^2 + b t + c = 0 and returns the number of real roots, with t1 <= t2. Roots that do
/// not exist are left unwritten.
s32 xMathSolveQuadratic(float a, float b, float c, float& t1, float& t2);

/// Solves a r^3 + b r^2 + c r + d = 0 likewise. The roots come in no particular order.
s32 xMathSolveCubic(float a, float b, float c, float d, float& r1, float& r2, float& r3);
