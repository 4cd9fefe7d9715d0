#pragma once

/// The player's own collision pass. It sorts what it gathers into a floor, a ceiling and four
/// sides, and moves out of those by rules that the other entities do not share.

#include "collision/response/xEntCollis.h"

/// Of the player's bound, which rests on its position.
inline constexpr float playerRadius = 0.5f;

void zEntPlayerCollide(xEnt* ent, xScene* scene, float dt);

/// Gathers contacts around the bound as it stands, and resolves none.
void PlayerCollsDetect(xEnt* ent, xScene* scene, float dt);

/// The entity's bound-update callback, and its collision record's push query.
void PlayerBoundUpdate(xEnt* ent, const xVec3& pos);
bool PlayerDepenQuery(xEnt* player, xEnt* other, xScene* scene, float dt, xCollis& contact);

/// Meets the sphere with a roof of four faces on the box, which pushes sideways and gives no
/// footing.
bool CollidePyramidBoxTop(xCollis& contact, const xBox& box, float apexHeight,
                          const xSphere& sphere);

/// How far to trust the corner between two walls: 0 when either touches low on the sphere. The
/// heights are from its centre.
float ComputeFudge(float heightA, float heightB);

/// The level move that satisfies two pushes at once, blended from their average by `fudge`.
xVec3 CalcCombinedDepen(const xVec3& pushA, const xVec3& pushB, float fudge);

inline std::span<xCollis> sideContacts(xEntCollis& collis) {
    return collis.slots(SideFront, SideCount);
}
