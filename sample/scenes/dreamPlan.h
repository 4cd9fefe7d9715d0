#pragma once

/// The objects of the dream that its route and tests find by name.

#include <string>

namespace sample::dream {

inline constexpr const char* armsName = "ARMS";
inline constexpr const char* dreamSpatulaName = "DREAM SPATULA";
inline constexpr const char* heroDoubleName = "HERO DOUBLE";

/// The gourds to throw at the double's arms, from 0.
inline std::string gourdName(int index) {
    return "DREAM GOURD " + std::to_string(index);
}

}  // namespace sample::dream
