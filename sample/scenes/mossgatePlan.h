#pragma once

/// The objects of Mossgate that its route and tests find by name.

namespace sample::mossgate {

inline constexpr const char* openingName = "OPENING";
inline constexpr const char* visitsName = "VISITS";
inline constexpr const char* growButtonName = "GROW BUTTON";
inline constexpr const char* spatulaName = "SPATULA";
inline constexpr const char* toadstoolsName = "TOADSTOOLS";

}  // namespace sample::mossgate
