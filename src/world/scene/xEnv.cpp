/*
 * Keeps a scene's level behind `geom`, which is set only when the main world loads; while it is
 * null, filling further slots, freeing and drawing do nothing.
 */
#include "world/scene/xEnv.h"

#include "foundation/math/shapes.h"
#include "platform/kit/world.h"

void xEnvLoadBsp(xEnv* env, AssetView asset, WorldSlot slot) {
    if (slot == WorldSlot::Main) {
        env->geom = iEnvLoad(&env->ienv, asset, slot) ? &env->ienv : nullptr;
    } else if (env->geom) {
        iEnvLoad(env->geom, asset, slot);
    }
}

void xEnvSetup(xEnv* env) {
    env->lightKit = nullptr;
}

void xEnvFree(xEnv* env) {
    if (env->geom) {
        iEnvFree(env->geom);
        env->geom = nullptr;
    }
}

void xEnvRender(xEnv* env) {
    if (env->geom) {
        iEnvRender(env->geom);
    }
}

xBox xEnvGetBBox(const xEnv* env) {
    const RwBBox& box = env->geom->world->boundingBox;
    // For a `JSP ` level this is the box of its empty container world, not of its geometry.
    return {box.upper, box.lower};
}
