#pragma once

#include <cstddef>
#include <cstdint>

using u8 = std::uint8_t;
using u16 = std::uint16_t;
using u32 = std::uint32_t;
using u64 = std::uint64_t;
using s8 = std::int8_t;
using s16 = std::int16_t;
using s32 = std::int32_t;
using s64 = std::int64_t;

/// Four characters packed big-endian: asset types, scene codes, chunks, NPC types and goals.
constexpr u32 fourCC(const char (&code)[5]) {
    return u32{u8(code[0])} << 24 | u32{u8(code[1])} << 16 | u32{u8(code[2])} << 8 | u8(code[3]);
}

/// The smallest multiple of `step` that is not below `value`.
template <class T>
constexpr T roundUp(T value, std::size_t step) {
    return static_cast<T>((value + step - 1) / step * step);
}
