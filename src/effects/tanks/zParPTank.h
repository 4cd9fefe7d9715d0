#pragma once

/// Cheap effects that keep their particles outside the particle system: sparkles, bubbles and
/// snow. What does not fit is dropped, and only menu bubbles go on while the game is paused.

#include <span>

#include "platform/base/vectors.h"

struct xParEmitter;

/// While it is set, effects that could use a tank fire their emitters.
extern bool gPTankDisable;

/// Runs before the scene is loaded, since the loading screen has bubbles.
void zParPTankInit();
void zParPTankExit();
void zParPTankSceneEnter();
void zParPTankSceneExit();
void zParPTankUpdate(float dt);
void zParPTankRender();

void zParPTankSpawnSparkles(std::span<const xVec3> positions);

/// Velocities are per second.
void zParPTankSpawnBubbles(const xVec3* positions, const xVec3* velocities, u32 count, float size);
void zParPTankSpawnMenuBubbles(const xVec3* positions, const xVec3* velocities, u32 count);
void zParPTankSpawnSnow(const xVec3* positions, const xVec3* velocities, u32 count);
u32 zParPTankBubblesAvailable();

/// How many particles the emitter's rate owes for `dt`, 0 or less for none. It emits nothing.
s32 zParPTankConvertEmitRate(xParEmitter* emitter, float dt);
