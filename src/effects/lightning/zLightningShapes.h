#pragma once

/// How the two bodies of a bolt are placed, moved and drawn. For zLightning.cpp.

#include "effects/lightning/zLightning.h"

/// 0 at both ends of a bolt and 1 in its middle.
constexpr float arcProfile(float t) {
    return 4.0f * t - 4.0f * t * t;
}

/// World up made square to the unit `direction`, or the x axis for one that is vertical.
xVec3 lightningNormal(const xVec3& direction);

void zLightningChain_Create(zLightning& bolt, const _tagLightningAdd& description);
void zLightningChain_Place(zLightning& bolt, const xVec3* start, const xVec3* end);
void zLightningChain_Update(zLightning& bolt, float dt);
void zLightningChain_Render(const zLightning& bolt);

/// The random function that all Func bolts share.
void zLightningFunc_InitShared();
void zLightningFunc_UpdateShared(float dt);

void zLightningFunc_Create(zLightning& bolt, const _tagLightningAdd& description);
void zLightningFunc_Place(zLightning& bolt, const xVec3& start, const xVec3& end);
void zLightningFunc_Update(zLightning& bolt, float dt);
void zLightningFunc_Render(const zLightning& bolt);
