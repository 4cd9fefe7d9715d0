#pragma once

#include <string>
#include <string_view>

#include "foundation/text/xStrHash.h"

namespace authoring {

/// How an asset or object is known: by the hash of its name, or by a bare identifier where the game
/// asks for one.
struct Name {
    std::string text;
    u32 id = 0;

    /// Names nothing.
    Name() = default;
    Name(std::string name) : text(std::move(name)), id(xStrHash(text)) {}
    Name(std::string_view name) : Name(std::string(name)) {}
    Name(const char* name) : Name(std::string(name)) {}
    Name(std::string description, u32 id) : text(std::move(description)), id(id) {}

    explicit operator bool() const { return id != 0; }
};

}  // namespace authoring
