#pragma once

/// The patterns that name the source states of a transition. A pattern is matched against a whole
/// name, from left to right and without going back; case matters.
///
///     #       one or more digits
///     ?       any character
///     *       any characters, up to the first that could begin the rest of the pattern
///     +       any character, and then as *
///     (a|b)   the first alternative that matches
///     <a;b>   a, unless b matches here too
///     {a}     a, capturing the text

#include <optional>
#include <string_view>
#include <vector>

using xAnimCaptures = std::vector<std::string_view>;

/// Whether `token` uses any of the above.
bool xAnimIsPattern(std::string_view token);

/// The captured parts of `name`, in order, or nothing when it does not match.
std::optional<xAnimCaptures> xAnimMatchPattern(std::string_view pattern, std::string_view name);
