#pragma once

#include <algorithm>

#include "platform/base/vectors.h"

namespace authoring {

/// A colour whose channels run from 0 to 1.
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    /// Brighter or darker; the alpha stays.
    constexpr Color operator*(float light) const { return {r * light, g * light, b * light, a}; }
    constexpr Color operator*(const Color& c) const { return {r * c.r, g * c.g, b * c.b, a * c.a}; }
    constexpr Color operator+(const Color& c) const { return {r + c.r, g + c.g, b + c.b, a}; }
    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr bool operator==(const Color&) const = default;

    constexpr iColor_tag bytes() const { return {toByte(r), toByte(g), toByte(b), toByte(a)}; }

private:
    static constexpr u8 toByte(float channel) {
        return static_cast<u8>(std::clamp(channel, 0.0f, 1.0f) * 255.0f + 0.5f);
    }
};

/// A colour written as 0xRRGGBB.
constexpr Color rgb(u32 hex, float alpha = 1.0f) {
    return {u8(hex >> 16) / 255.0f, u8(hex >> 8) / 255.0f, u8(hex) / 255.0f, alpha};
}

/// `from` at 0 and `to` at 1, and no further.
constexpr Color mix(const Color& from, const Color& to, float amount) {
    const float t = std::clamp(amount, 0.0f, 1.0f);
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t,
            from.b + (to.b - from.b) * t, from.a + (to.a - from.a) * t};
}

}  // namespace authoring
