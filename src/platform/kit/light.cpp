/*
 * Lights are allocated here and, when destroyed, leave their world and their frame before their
 * memory goes.
 */
#include "platform/kit/light.h"

#include "platform/kit/world.h"

RpLight* RpLightCreate(RpLightType type) {
    auto* light = new RpLight;
    light->type = type;
    return light;
}

void RpLightDestroy(RpLight* light) {
    if (light == nullptr) {
        return;
    }
    RpWorldRemoveLight(light->world, light);
    _rwObjectHasFrameSetFrame(light, nullptr);
    delete light;
}
