#pragma once

/// The vector, matrix and colour records that the engine and the graphics kit hand to each other.
/// The world is right-handed with +Y up; matrices act on row vectors. Everything beyond plain
/// arithmetic is in foundation/math.

#include <cmath>

#include "platform/base/types.h"

struct xVec2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr xVec2 operator+(const xVec2& v) const { return {x + v.x, y + v.y}; }
    constexpr xVec2 operator-(const xVec2& v) const { return {x - v.x, y - v.y}; }
    constexpr xVec2 operator-() const { return {-x, -y}; }
    constexpr xVec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr xVec2 operator/(float s) const { return *this * (1.0f / s); }
    constexpr xVec2& operator+=(const xVec2& v) { return *this = *this + v; }
    constexpr xVec2& operator-=(const xVec2& v) { return *this = *this - v; }
    constexpr xVec2& operator*=(float s) { return *this = *this * s; }
    constexpr xVec2& operator/=(float s) { return *this = *this / s; }
    constexpr bool operator==(const xVec2&) const = default;

    constexpr float dot(const xVec2& v) const { return x * v.x + y * v.y; }
    constexpr float length2() const { return dot(*this); }
    float length() const { return std::sqrt(length2()); }

    /// The zero vector stays as it is.
    xVec2 normal() const { return length2() > 0.0f ? *this / length() : *this; }
    xVec2& normalize() { return *this = normal(); }
};

struct xVec3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    static const xVec3 m_UnitAxisX;
    static const xVec3 m_UnitAxisY;

    static constexpr xVec3 create(float all) { return {all, all, all}; }

    /// Axis 0 is x, 1 is y and 2 is z.
    constexpr float& operator[](int axis) { return axis == 0 ? x : axis == 1 ? y : z; }
    constexpr float operator[](int axis) const { return axis == 0 ? x : axis == 1 ? y : z; }

    constexpr xVec3 operator+(const xVec3& v) const { return {x + v.x, y + v.y, z + v.z}; }
    constexpr xVec3 operator-(const xVec3& v) const { return {x - v.x, y - v.y, z - v.z}; }
    constexpr xVec3 operator*(const xVec3& v) const { return {x * v.x, y * v.y, z * v.z}; }
    constexpr xVec3 operator-() const { return {-x, -y, -z}; }
    constexpr xVec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr xVec3 operator/(float s) const { return *this * (1.0f / s); }
    friend constexpr xVec3 operator*(float s, const xVec3& v) { return v * s; }
    constexpr xVec3& operator+=(const xVec3& v) { return *this = *this + v; }
    constexpr xVec3& operator-=(const xVec3& v) { return *this = *this - v; }
    constexpr xVec3& operator+=(float s) { return *this += create(s); }
    constexpr xVec3& operator-=(float s) { return *this -= create(s); }
    constexpr xVec3& operator*=(float s) { return *this = *this * s; }
    constexpr xVec3& operator/=(float s) { return *this = *this / s; }
    constexpr bool operator==(const xVec3&) const = default;

    constexpr float dot(const xVec3& v) const { return x * v.x + y * v.y + z * v.z; }
    constexpr xVec3 cross(const xVec3& v) const {
        return {y * v.z - z * v.y, z * v.x - x * v.z, x * v.y - y * v.x};
    }
    constexpr float length2() const { return dot(*this); }
    float length() const { return std::sqrt(length2()); }
    xVec3 get_abs() const { return {std::fabs(x), std::fabs(y), std::fabs(z)}; }

    /// The part that lies in the ground plane.
    constexpr xVec3 horizontal() const { return {x, 0.0f, z}; }

    /// The zero vector stays as it is.
    xVec3 normal() const { return length2() > 0.0f ? *this / length() : *this; }
    xVec3& normalize() { return *this = normal(); }

    /// The unit vector, or `fallback` for one too short to have a direction.
    xVec3 safe_normal(const xVec3& fallback) const {
        return length2() < 0.0001f ? fallback : *this / length();
    }
    xVec3 up_normal() const { return safe_normal(m_UnitAxisY); }
    xVec3& safe_normalize(const xVec3& fallback) { return *this = safe_normal(fallback); }
    xVec3& right_normalize() { return safe_normalize(m_UnitAxisX); }
    xVec3& up_normalize() { return safe_normalize(m_UnitAxisY); }
};

inline constexpr xVec3 xVec3::m_UnitAxisX = {1.0f, 0.0f, 0.0f};
inline constexpr xVec3 xVec3::m_UnitAxisY = {0.0f, 1.0f, 0.0f};

struct xVec4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;
};

/// A rotation, perhaps with scale, as the three local axes. Starts as all zeros, like heap memory.
struct xMat3x3 {
    xVec3 right;
    u32 flags = 0;
    xVec3 up;
    u32 pad1 = 0;
    xVec3 at;
    u32 pad2 = 0;
};

/// A placement: the local point p lies at p.x right + p.y up + p.z at + pos.
struct xMat4x3 : xMat3x3 {
    xVec3 pos;
    u32 pad3 = 0;
};
static_assert(sizeof(xMat4x3) == 64);

struct iColor_tag {
    u8 r = 0;
    u8 g = 0;
    u8 b = 0;
    u8 a = 0;

    constexpr bool operator==(const iColor_tag&) const = default;
};
