/*
 * Loads the worlds of a level, draws them with animated textures and passes weather events on to
 * the climate. zEnvInit ties the object to its asset and to the current scene, whose `env`
 * receives the worlds, so both the scene and that `env` must exist by then. Afterwards zEnvEventCB
 * handles the object's events, while zEnvRender updates the materials before each drawing of the
 * level.
 */
#include "world/scene/zEnv.h"

#include "collision/surfaces/zSurface.h"
#include "effects/weather/xClimate.h"
#include "packages/xST.h"
#include "platform/kit/material.h"
#include "platform/kit/world.h"
#include "player/zEntPlayer.h"
#include "render/light/zLight.h"
#include "world/flow/zGlobals.h"
#include "world/logic/xGroup.h"
#include "world/scene/xEnv.h"
#include "world/scene/zScene.h"

_zEnv* gCurEnv = nullptr;

namespace {

void zEnvEventCB(xBase*, xBase* to, Event event, EventParams params, EventWidget) {
    switch (event) {
        case Event::Reset:
            zEnvReset(static_cast<_zEnv*>(to));
            break;
        case Event::SetRain:
            xClimateSetRain(params[0]);
            break;
        case Event::SetSnow:
            xClimateSetSnow(params[0]);
            break;
        default:
            break;
    }
}

void loadWorld(xEnv* level, u32 assetID, WorldSlot slot) {
    // A world whose asset is not found is passed over without an error.
    if (const AssetView asset = xSTFindAsset(assetID)) {
        xEnvLoadBsp(level, asset, slot);
    }
}

/// What the surface's first texture animation shows now; null when it has none or that is missing.
RwTexture* animatedTextureOf(const xSurface& surface) {
    const zSurfaceProps* props = surface.props;
    if (!props || !props->asset || !props->texture_anim_flags.has(SurfacePass::First)) {
        return nullptr;
    }
    const zSurfacePropTexAnim& animation = props->texture_anim[0];
    const xGroup* frames = objectCast<xGroup>(animation.group);
    // The fraction is cut off, so 2.9 shows item 2. The range test below also covers an empty
    // group, for which no frame is valid.
    const auto frame = static_cast<u32>(animation.frame);
    if (!frames || frame >= xGroupGetCount(frames)) {
        return nullptr;
    }
    return xSTFindAsset(xGroupGetItem(frames, frame)).object<RwTexture>(AssetType::Texture);
}

void animateTextures(const RpWorld& world) {
    for (u32 i = 0; i < world.materials.size(); ++i) {
        // One index picks both surface and material, so the two must be in the same order. Without
        // a current frame, the material keeps the texture it has.
        RwTexture* texture = animatedTextureOf(*zSurfaceGetSurface(i));
        if (texture && world.materials[i]) {
            RpMaterialSetTexture(world.materials[i], texture);
        }
    }
}

}  // namespace

bool zEnvInit(_zEnv* env, AssetView asset) {
    xEnvAsset* record = objectRecord<xEnvAsset>(asset);
    if (!record) {
        return false;
    }
    xBaseInit(env, record);
    // The links are read from directly behind the record.
    xBaseBindLinks(env, asset, sizeof(xEnvAsset));
    env->asset = record;
    env->eventFunc = zEnvEventCB;
    globals.sceneCur->zen = env;

    xEnv* level = globals.sceneCur->env;
    loadWorld(level, record->bspAssetID, WorldSlot::Main);
    zSurfaceRegisterMapper(record->bspMapperID);
    loadWorld(level, record->bspCollisionAssetID, WorldSlot::Collision);
    loadWorld(level, record->bspFXAssetID, WorldSlot::Effects);
    loadWorld(level, record->bspSpareAssetID, WorldSlot::Spare);

    // Tested only after the loads, which may supply the geometry. Without it the lights are left
    // alone, and the call still succeeds.
    if (level->geom) {
        zLightResetAll(level);
        iLightInit(level->geom->world);
    }
    return true;
}

void zEnvSetup(_zEnv* env) {
    xBaseSetup(env);
}

void zEnvReset(_zEnv* env) {
    xBaseReset(env, env->asset);
}

void zEnvSave(const _zEnv* env, xSerial* serial) {
    xBaseSave(env, serial);
}

void zEnvLoad(_zEnv* env, xSerial* serial) {
    xBaseLoad(env, serial);
}

void zEnvStartingCamera(const _zEnv* env) {
    // The start camera only decides whether a checkpoint is stored. What goes into it is the
    // identifier of the camera in use, so that one must be set before this call.
    if (zSceneFindObject(env->asset->startCameraAssetID)) {
        const xEntFrame& player = *globals.player.ent.frame;
        zEntPlayer_StoreCheckPoint(&player.mat.pos, player.rot.angle, globals.camera.id);
    }
}

void zEnvRender(xEnv* env) {
    if (env->geom) {
        animateTextures(*env->geom->world);
    }
    xEnvRender(env);
}
