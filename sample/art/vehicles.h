#pragma once

/// The hollow's public transport. Each adds its model and clips on first use, and gives its name.

#include "authoring/Package.h"

namespace sample {

/// The game knows it, and its six clips, by name.
void addTeleportBox(authoring::Package& package);

/// The animation 2 of these two brings them from afar, stops at their origin and takes them away.
/// They stand still around this time.
inline constexpr float boardingTime = 1.9f;
inline constexpr float driveTime = 3.8f;

/// It crawls along +X.
authoring::Name snailCoach(authoring::Package& package);

/// It flies along +X, and its basket comes down over its origin.
authoring::Name dragonflyCab(authoring::Package& package);

}  // namespace sample
