#pragma once

/// What Grumbo throws. This module takes over an object's update from the throw until it comes to
/// rest. Fruit stays longer: it spoils, bursts, and grows back where the level put it.

#include "platform/base/vectors.h"

struct xEnt;
struct zScene;

/// Marks the scene's throwable objects, which it knows by their models' names, as grabbable.
void zThrown_Setup(zScene* scene);

/// Gives every object back to its own update.
void zThrown_Reset();

// `dir` is a level unit vector. When too much is in the air, the object goes back to its place.

void zThrown_LaunchVel(xEnt* ent, const xVec3& vel);
void zThrown_LaunchDir(xEnt* ent, const xVec3& dir);

/// These two are false for a target that is too high, and then make a plain throw.
bool zThrown_LaunchPos(xEnt* ent, const xVec3& target, const xVec3& dir);
bool zThrown_LaunchStack(xEnt* ent, xEnt* target);

/// If the thrown object hits `launcher`, a seesaw, that throws the player.
void zThrown_GrumboLauncher(xEnt* ent, xEnt* launcher);

/// Starts a fruit's lifetime, when it is picked up or hit. Nothing for other objects.
void zThrown_AddFruit(xEnt* ent);

/// It bursts at its next step. False for anything but a fruit whose lifetime has been started.
bool zThrown_KillFruit(xEnt* ent);
void zThrown_Remove(xEnt* ent);

/// `stackHeight`, if given, gets how far above this fruit the next one rests.
bool zThrown_IsFruit(const xEnt* ent, float* stackHeight = nullptr);

/// Whether it rests on another fruit, or another on it.
bool zThrown_IsStacked(const xEnt* ent);
