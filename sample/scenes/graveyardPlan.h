#pragma once

/// Where things lie in the ghost's graveyard. The ring of headstones has its gap to the south
/// (-Z), by which the player comes in, and another to the north, behind which the way home lies.

#include "platform/base/vectors.h"

namespace sample::graveyard {

inline constexpr const char* ghostName = "GRIMWAKE";
inline constexpr const char* prizeName = "GHOST SPATULA";
inline constexpr const char* livesName = "GHOST LIVES";
inline constexpr const char* checkpointName = "GRAVEYARD CHECKPOINT";
/// The trigger across the ring's mouth that wakes the ghost.
inline constexpr const char* ringMouthName = "RING MOUTH";

/// The player arrives at the origin, south of the ring, facing it. Railings join the headstones,
/// and a hero stopped at them still has room to run behind the ghost's orbit.
inline constexpr xVec3 ringCentre = {0, 0, 26};
inline constexpr float ringRadius = 16.0f;
/// The ghost floats this high over the middle of the ring.
inline constexpr xVec3 orbitCentre = {ringCentre.x, 1.8f, ringCentre.z};
/// It floats this far from the middle, as it does by default.
inline constexpr float orbitRadius = 13.0f;
/// It rises from its grave under the east of its orbit, where the player who comes in sees it
/// against the wall, at 10 a second, braking at 3 a second each second: from this deep it comes to
/// rest at its height, with no way to go to the side.
inline constexpr float riseDepth = 100.0f / 6.0f;
inline constexpr xVec3 riseFrom = {ringCentre.x + orbitRadius, orbitCentre.y - riseDepth,
                                   ringCentre.z};

/// Tusks stand round the ring, outside it, the first at this angle (degrees from +Z toward +X) and
/// the others each a sixth of a turn on.
inline constexpr int ringTusks = 6;
inline constexpr float firstTuskAngle = 80.0f;
constexpr float ringTuskAngle(int tusk) {
    return firstTuskAngle + 360.0f * tusk / ringTusks;
}

/// The gaps, as shares of a full circle from +Z toward +X.
inline constexpr float mouthTurns = 0.5f;
inline constexpr float homeTurns = 0.0f;

}  // namespace sample::graveyard
