#pragma once

#include <concepts>
#include <limits>

/// A float as an integer, truncated toward zero. What does not fit gives the nearest value that
/// does, and NaN gives 0: a plain cast is undefined for both.
template <std::integral Int, std::floating_point Float>
constexpr Int saturate(Float value) {
    using Limits = std::numeric_limits<Int>;
    if (value >= static_cast<Float>(Limits::max())) {
        return Limits::max();
    }
    if (value > static_cast<Float>(Limits::min())) {
        return static_cast<Int>(value);
    }
    return value <= static_cast<Float>(Limits::min()) ? Limits::min() : 0;
}

/// `dividend / divisor`, or `fallback` when the divisor is 0.
constexpr float divideOr(float dividend, float divisor, float fallback) {
    return divisor != 0.0f ? dividend / divisor : fallback;
}
