#pragma once

/// The scene's deadly liquid surfaces. An entity becomes one by the event Set as Goo. Its level is
/// how far things sink into it.

#include "platform/base/types.h"

struct RpAtomic;
struct xEnt;

void zGooInit(int capacity);
void zGooExit();

/// False when there is no room. An entity that is goo already stays as it is.
bool zGooAdd(xEnt* ent, float level, int mode);

/// Whether the entity is goo and not frozen. `level` is left alone if it is no goo at all. `flags`
/// are passed on to the goo effect.
bool zGooIs(xEnt* ent, float& level, u32 flags);
bool zGooIs(xEnt* ent);

/// Between these two every surface lies lower by its level, for collision.
void zGooCollsBegin();
void zGooCollsEnd();

/// Pauses the surfaces that are platforms.
void zGooStopTide();

/// Lets those with this model move again.
void zGooMeltFinished(const RpAtomic* atomic);
