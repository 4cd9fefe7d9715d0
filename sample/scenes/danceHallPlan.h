#pragma once

/// The objects of the dance hall that the routes and tests find by name.

namespace sample::danceHall {

inline constexpr const char* danceFloorName = "DANCE FLOOR";
inline constexpr const char* stageSockName = "STAGE SOCK";

}  // namespace sample::danceHall
