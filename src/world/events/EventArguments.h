#pragma once

/// What travels with an event: four parameters and a widget. Both are passed by value.

#include <array>
#include <bit>

#include "packages/AssetView.h"

struct xBase;

/// Four floats, or none at all, which read as zeros. They are kept as bits because some events
/// carry an identifier in a float's place, and that may look like a NaN.
class EventParams {
public:
    constexpr EventParams() = default;
    constexpr EventParams(float p0, float p1 = 0.0f, float p2 = 0.0f, float p3 = 0.0f)
        : bits_(std::bit_cast<std::array<u32, 4>>(std::array{p0, p1, p2, p3})), present_(true) {}

    static constexpr EventParams fromBits(u32 p0, u32 p1 = 0, u32 p2 = 0, u32 p3 = 0) {
        EventParams params(0.0f);
        params.bits_ = {p0, p1, p2, p3};
        return params;
    }

    constexpr bool present() const { return present_; }
    constexpr float operator[](int index) const { return std::bit_cast<float>(bits_[index]); }
    constexpr u32 bits(int index) const { return bits_[index]; }

private:
    std::array<u32, 4> bits_{};
    bool present_ = false;
};

/// The thing that an event is about: a scene object, an asset, or nothing. Asking for what it is
/// not gives null.
class EventWidget {
public:
    constexpr EventWidget() = default;
    constexpr EventWidget(xBase* object) : object_(object) {}
    constexpr EventWidget(const AssetView& asset) : asset_(asset) {}

    constexpr explicit operator bool() const { return object_ || asset_; }
    constexpr xBase* object() const { return object_; }
    constexpr AssetView asset() const { return asset_; }
    constexpr AssetView asset(AssetType type) const { return asset_.ofType(type); }

private:
    xBase* object_ = nullptr;
    AssetView asset_;
};
