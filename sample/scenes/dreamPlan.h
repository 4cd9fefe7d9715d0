#pragma once

/// The objects of the dream that its route and tests find by name.

namespace sample::dream {

inline constexpr const char* armsName = "ARMS";
inline constexpr const char* dreamSpatulaName = "DREAM SPATULA";
inline constexpr const char* heroDoubleName = "HERO DOUBLE";

}  // namespace sample::dream
