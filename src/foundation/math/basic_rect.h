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

    constexpr basic_rect& set_size(T width, T height) {
        w = width;
        h = height;
        return *this;
    }
    constexpr basic_rect& set_size(T side) { return set_size(side, side); }

    /// Moves it so that its middle is at (`cx`, `cy`).
    constexpr basic_rect& center(T cx, T cy) {
        x = cx - w / 2;
        y = cy - h / 2;
        return *this;
    }

    constexpr basic_rect& move(T dx, T dy) { return *this = {x + dx, y + dy, w, h}; }
    constexpr basic_rect& scale(T sx, T sy) { return *this = {x * sx, y * sy, w * sx, h * sy}; }

    constexpr T right() const { return x + w; }
    constexpr T bottom() const { return y + h; }
    constexpr bool empty() const { return !(w > 0 && h > 0); }

    /// Grows to hold `other` too.
    constexpr basic_rect& operator|=(const basic_rect& other) {
        return expand(excess(x, other.x), excess(y, other.y), excess(other.right(), right()),
                      excess(other.bottom(), bottom()));
    }

    /// Cuts off what of `rect` lies outside this, and the same shares of `source`.
    constexpr void clip(basic_rect& rect, basic_rect& source) const {
        if (rect.empty()) {
            return;
        }
        const T cutLeft = excess(x, rect.x);
        const T cutTop = excess(y, rect.y);
        const T cutRight = excess(rect.right(), right());
        const T cutBottom = excess(rect.bottom(), bottom());
        const T across = source.w / rect.w;
        const T down = source.h / rect.h;
        rect.contract(cutLeft, cutTop, cutRight, cutBottom);
        source.contract(cutLeft * across, cutTop * down, cutRight * across, cutBottom * down);
    }

    constexpr bool operator==(const basic_rect&) const = default;

private:
    static constexpr T excess(T value, T limit) { return value > limit ? value - limit : 0; }
};

/// Pixels of the 640 by 480 picture in screen units.
constexpr float NSCREENX(float pixels) {
    return pixels / 640.0f;
}

constexpr float NSCREENY(float pixels) {
    return pixels / 480.0f;
}
