#pragma once

/// How goo looks and freezes. It wobbles while liquid. A frozen fruit makes frost spread over it,
/// on which the player can stand until it melts. The models of one group freeze together.

#include "platform/base/vectors.h"
#include "world/events/EventArguments.h"

struct RpAtomic;
struct xEnt;

/// Scene entry forgets all goo, also what was registered earlier in the same scene.
void zFXGoo_SceneEnter();
void zFXGoo_SceneExit();
void zFXGoo_SceneReset();
void zFXGooUpdate(float dt);

/// Up to 24 models. It also replaces the level's weather by snow that does not fall yet.
void zFXGooEnable(RpAtomic* atomic, int group);

/// Does nothing unless the atomic is liquid goo. `offset` is where the model stands, or null; the
/// frost follows it, so it must last as long as the scene.
void zFXGooFreeze(RpAtomic* atomic, const xVec3& point, const xVec3* offset);

/// Whether the entity is deadly where the player is. Where it is frozen `depth` becomes 0, and with
/// `slide` the player's footing turns slippery for a moment.
bool zFXGooIs(xEnt* ent, float& depth, bool slide);

/// Seconds until all goo is liquid again.
float zFXGooFreezeZoruLeft();

/// The parameters are the amplitude and frequency along x, and then along z.
void zFXGooEventSetWarb(xEnt* ent, EventParams params);
void zFXGooEventSetFreezeDuration(xEnt* ent, float seconds);
void zFXGooEventMelt(xEnt* ent);
