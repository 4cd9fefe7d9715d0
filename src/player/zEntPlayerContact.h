#pragma once

/// Two searches among the things around the player.

struct xEnt;
struct xVec3;
struct zScene;

/// Where Grumbo takes hold of an object: its origin, or the bottom of a boulder.
xVec3 liftingPoint(const xEnt* object);

/// The first thing in front of Grumbo that he can lift. `failed`, if given, is set when there was
/// something in reach that he cannot, and cleared when one is found.
xEnt* zEntPlayer_FindGrabEnt(xEnt* ent, zScene* scene, bool* failed);

/// What touching or standing on an NPC does to the player. Follows a collision pass.
void zEntPlayer_CheckCritterContact(xEnt* ent, float dt);
