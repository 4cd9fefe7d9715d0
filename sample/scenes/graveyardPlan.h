#pragma once

/// Where things lie in the ghost's graveyard. The ring of headstones has its gap to the south
/// (-Z), by which the player comes in, and another to the north, behind which the way home lies.

#include "platform/base/vectors.h"

namespace sample::graveyard {

inline constexpr const char* ghostName = "GRIMWAKE";
inline constexpr const char* prizeName = "GHOST SPATULA";
inline constexpr const char* livesName = "GHOST LIVES";

/// The player arrives at the origin, south of the ring, facing it.
inline constexpr xVec3 ringCentre = {0, 0, 26};
inline constexpr float ringRadius = 15.0f;
/// The ghost floats this high over the middle of the ring.
inline constexpr xVec3 orbitCentre = {ringCentre.x, 1.8f, ringCentre.z};
inline constexpr xVec3 riseFrom = {ringCentre.x, 0.3f, ringCentre.z - 5};

/// The gaps, as shares of a full circle from +Z toward +X.
inline constexpr float mouthTurns = 0.5f;
inline constexpr float homeTurns = 0.0f;

}  // namespace sample::graveyard
