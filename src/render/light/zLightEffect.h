#pragma once

/// The colour effects of light objects.

#include "render/light/zLight.h"

struct zLightEffectData {
    float timer = 0.0f;  ///< Seconds until the next colour is drawn.
    iLightColor target;  ///< What the cauldron's colour is on its way to.
};

void zLightEffectUpdate(_zLight* light, float dt);
