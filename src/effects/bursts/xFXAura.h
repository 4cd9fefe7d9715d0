#pragma once

/// The turning, pulsing glow behind a prize. 32 can be shown at once.

#include "platform/base/vectors.h"

void xFXAuraInit();
void xFXAuraSetup();
void xFXAuraSceneExit();

/// To be called in every frame in which the aura is to show. `owner` is any address by which it is
/// known again; a pickup is also drawn over its glow.
void xFXAuraAdd(void* owner, const xVec3& pos, iColor_tag color, float size);
void xFXAuraUpdate(float dt);
void xFXAuraRender();
