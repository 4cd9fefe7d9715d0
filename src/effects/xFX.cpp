/*
 * Hands start-up, scene changes and the frame's time step on to the ring, ribbon, aura and
 * material effects, and gives bubble entities their own render callback.
 */
#include "effects/xFX.h"

#include <algorithm>
#include <utility>

#include "effects/bursts/xFXAura.h"
#include "effects/bursts/xFXRing.h"
#include "effects/materials/xFXMaterial.h"
#include "effects/materials/xFXanimUV.h"
#include "effects/trails/xFXRibbon.h"
#include "foundation/text/xStrHash.h"
#include "platform/kit/atomic.h"
#include "render/model/xModel.h"
#include "world/entity/xEnt.h"
#include "world/scene/xScene.h"

namespace {

/// The entities that are drawn as soap bubbles.
constexpr u32 bubbleIDs[] = {
    xStrHash("frothling"),           xStrHash("bubble missile"), xStrHash("bubble helmet"),
    xStrHash("bubble bowling ball"), xStrHash("bubble shoeL"),   xStrHash("bubble shoeR"),
};

// Nothing here sets it back, so the set-up in xFXInit runs once, however often that is called.
bool xfx_initted = false;

}  // namespace

void xFXInit() {
    if (std::exchange(xfx_initted, true)) {
        return;
    }
    xFXMaterialInit();
    xFXanimUVCreate();
    xFXAuraInit();
}

void xFXSceneSetup() {
    DrawRingSetup();
    xFXAuraSetup();
}

void xFX_SceneEnter(RpWorld* world) {
    xFXApplySurfaceEffects(world);
    // The entities come from the current scene, not from `world`, so `g_xSceneCur` must be set by
    // now. Those without a model or model data are passed over, as there is no callback to
    // replace.
    for (xEnt* ent : g_xSceneCur->allEnts) {
        if (ent->model && ent->model->data && std::ranges::count(bubbleIDs, ent->id) > 0) {
            ent->model->data->renderCallBack = xFXBubbleRender;
        }
    }
}

void xFXSceneFinish() {
    DrawRingSceneExit();
    xFXAuraSceneExit();
}

void xFXUpdate(float dt) {
    xFXRingUpdate(dt);
    xFXRibbonUpdate(dt);
    xFXAuraUpdate(dt);
}
