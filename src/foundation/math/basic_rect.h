#pragma once

/// A rectangle on the screen, which is 1 wide and 1 high.
template <class T>
struct basic_rect {
    T x{};
    T y{};
    T w{};
    T h{};

    constexpr basic_rect& expand(T left, T top, T right, T bottom) {
        x -= left;
        y -= top;
        w += left + right;
        h += top + bottom;
        return *this;
    }
    constexpr basic_rect& contract(T left, T top, T right, T bottom) {
        return expand(-left, -top, -right, -bottom);
    }
    constexpr basic_rect& expand(T all) { return expand(all, all, all, all); }
    constexpr basic_rect& contract(T all) { return expand(-all); }

    constexpr bool operator==(const basic_rect&) const = default;
};

/// Pixels of the 640 by 480 picture in screen units.
constexpr float NSCREENX(float pixels) {
    return pixels / 640.0f;
}

constexpr float NSCREENY(float pixels) {
    return pixels / 480.0f;
}
