/*
 * Runs a minimal player: an entity that is initialised, given full health and handed to the camera
 * as its target. The other player hooks have empty bodies.
 */
#include "unbuilt/player.h"

#include "player/zEntPlayer.h"
#include "player/zEntPlayerRender.h"
#include "world/flow/zGlobals.h"

bool zEntPlayerStandIn_Init(zEnt* ent, AssetView asset) {
    if (!zEntInit(ent, asset.record<xEntAsset>(), AssetType::Player)) {
        return false;
    }
    // Reached only after a successful init, because the reset dereferences the entity's frame.
    zEntPlayerStandIn_Reset(ent);
    return true;
}

void zEntPlayerStandIn_Reset(zEnt* ent) {
    xEntReset(ent);
    globals.player.maxHealth = 3;
    globals.player.health = globals.player.maxHealth;
    xCameraSetTargetMatrix(&globals.camera, &ent->frame->mat);
    xCameraSetTargetOMatrix(&globals.camera, &ent->frame->oldMat);
}

void zEntPlayerPreReset() {}
void zEntPlayerControlOff(zControlOwner) {}
void zEntPlayerControlOn(zControlOwner) {}
void zEntPlayerExit(zEnt*) {}
void zEntPlayer_ShadowModelEnable() {}
void zEntPlayer_ShadowModelDisable() {}
void zEntPlayer_StoreCheckPoint(const xVec3*, float, u32) {}
void zEntPlayer_LoadCheckPoint() {}
