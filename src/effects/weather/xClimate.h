#pragma once

/// Rain or snow around the camera.

#include "platform/base/vectors.h"

struct xEnvAsset;
struct xParEmitter;

enum class ClimateType : u32 { Snow, Rain };

struct _tagClimate {
    ClimateType type = ClimateType::Snow;
    float strength = 0.0f;  ///< 1 is 25 emissions of rain, or 2 flakes, every frame.
    xParEmitter* rainEmitter = nullptr;
    xParEmitter* snowEmitter = nullptr;  ///< Only switched off: snow has a tank of its own.

    // Nothing is blown about by these.
    float windStrength = 0.0f;
    float windAngle = 0.0f;  ///< Degrees about the vertical.
    xVec3 windDirection;
};

extern _tagClimate gClimate;

void xClimateInit(_tagClimate* climate);

/// Takes the level's own weather, and makes this the climate that the next two act on.
void xClimateInitAsset(_tagClimate* climate, const xEnvAsset* asset);
void xClimateSetRain(float strength);
void xClimateSetSnow(float strength);
void xClimateUpdate(_tagClimate* climate, float dt);

xVec3 xClimateVecFromAngle(float degrees);
