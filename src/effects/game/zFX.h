#pragma once

/// The game's effects in the scene cycle, and its ready-made bursts of rings.

#include "platform/base/vectors.h"

struct RpWorld;
struct xFXRing;

void zFX_SceneEnter(RpWorld* world);
void zFX_SceneExit(RpWorld* world);
void zFX_SceneReset();
void zFXUpdate(float dt);

// Each takes a point on the ground.

void zFXGrumboStun(const xVec3& pos);
void zFXHammer(const xVec3& pos);
void zFXPorterWave(const xVec3& pos);

/// Null when all rings are in use.
xFXRing* zFXMuscleArmWave(const xVec3& pos);
