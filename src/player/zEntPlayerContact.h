#pragma once

/// Two searches among the things around the player.

struct xEnt;
struct zScene;

/// The first thing in front of Grumbo that he can lift. `failed`, if given, is set when there was
/// something in reach that he cannot, and cleared when one is found.
xEnt* zEntPlayer_FindGrabEnt(xEnt* ent, zScene* scene, bool* failed);

/// What touching or standing on an NPC does to the player. Follows a collision pass.
void zEntPlayer_CheckCritterContact(xEnt* ent, float dt);
