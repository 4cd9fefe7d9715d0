#pragma once

// The scene's lights, built again as a scene builds them: after its environment, one by one in
// their order, into a new list and partition, and then linked to what they follow. A stand-in for
// a light or for the environment takes this way, since a light is filed in the list and the
// partition by its init, and the environment starts both.

#include "packages/xST.h"
#include "render/light/zLight.h"
#include "world/flow/zGlobals.h"
#include "world/scene/zScene.h"

/// Destroys the lights and builds each again from its own asset, but `standIn` from `asset`.
/// Whether that was accepted.
inline bool rebuildLights(const xBase* standIn = nullptr, AssetView asset = {}) {
    zLightDestroyAll();
    zLightResetAll(globals.sceneCur->env);
    bool accepted = true;
    for (xBase* object : globals.sceneCur->objectsOf(BaseType::Light)) {
        auto* light = static_cast<_zLight*>(object);
        if (object == standIn) {
            accepted = zLightInit(light, asset);
        } else {
            zLightInit(light, xSTFindAsset(light->id));
        }
    }
    zLightResolveLinks();
    return accepted;
}
