#pragma once

/// The player while standing still to steer the cruise bubble: carried, hurt and pulled down as
/// ever, but deaf to the controller.

#include "platform/base/vectors.h"

struct xEnt;
struct xScene;

/// True when the cruise bubble must end. `rideDelta` is how far the thing ridden moved the player.
bool zEntPlayer_MinimalUpdate(xEnt* ent, xScene* scene, float dt, xVec3& rideDelta);
void zEntPlayer_MinimalRender(xEnt* ent);

bool zEntPlayerDyingInGoo();
