#pragma once

/// The two halves of the player's collision pass, as they see each other.

#include "player/zEntPlayerCollide.h"

/// Fills the six fixed slots from the level.
void PlayerCollCheckEnv(xEnt* ent, xScene* scene);

/// Callbacks of the grid walks, which add raw contacts. `player` is the player's entity.
xEnt* PlayerCollCheckOneEnt(xEnt* other, xScene* scene, void* player);
xEnt* PlayerCollCheckOneVillain(xEnt* npc, xScene* scene, void* player);

/// Brings contacts up to date after the player has moved by `offset`.
void PlayerCollsAllTranslate(xEntCollis& collis, const xVec3& offset);

/// The player is coming down in a bounce attack. Set by each collision pass.
inline bool cchkButtbounce = false;
