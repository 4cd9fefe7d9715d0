#pragma once

/// How the two bodies of a bolt are placed, moved and drawn. For zLightning.cpp.

#include "effects/lightning/zLightning.h"

/// 0 at both ends of a bolt and 1 in its middle.
constexpr float arcProfile(float t) {
    return 4.0f * t - 4.0f * t * t;
}

/// World up made square to the unit `direction`, or the x axis for one that is vertical.
xVec3 lightningNormal(const xVec3& direction);

void zLightningChainCreate(zLightning& bolt, const _tagLightningAdd& description);
void zLightningChainPlace(zLightning& bolt, const xVec3* start, const xVec3* end);
void zLightningChainUpdate(zLightning& bolt, float dt);
void zLightningChainRender(const zLightning& bolt);

/// The random function that all Func bolts share.
void zLightningFuncInitShared();
void zLightningFuncUpdateShared(float dt);

void zLightningFuncCreate(zLightning& bolt, const _tagLightningAdd& description);
void zLightningFuncPlace(zLightning& bolt, const xVec3& start, const xVec3& end);
void zLightningFuncUpdate(zLightning& bolt, float dt);
void zLightningFunc_Render(const zLightning& bolt);
