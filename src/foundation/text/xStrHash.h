#pragma once

/// The name hash by which assets, objects and sounds are found. It ignores case.

#include <string_view>

#include "platform/base/types.h"

/// The hash of a name that continues, with `rest`, the one whose hash is `prefix`.
constexpr u32 xStrHashCat(u32 prefix, std::string_view rest) {
    constexpr u8 lowerCaseBit = 0x20;
    constexpr u8 lowerCaseRange = 0x60;
    u32 hash = prefix;
    for (const char character : rest) {
        const u8 byte = static_cast<u8>(character);
        const bool lowerCase = (byte & lowerCaseRange) == lowerCaseRange;
        hash = hash * 131 + (lowerCase ? byte - lowerCaseBit : byte);
    }
    return hash;
}

constexpr u32 xStrHash(std::string_view name) {
    return xStrHashCat(0, name);
}

/// The hash of a name that ends at a zero byte or after `maxLength` characters.
constexpr u32 xStrHash(const char* name, std::size_t maxLength) {
    std::size_t length = 0;
    while (length < maxLength && name[length] != '\0') {
        ++length;
    }
    return xStrHash({name, length});
}
