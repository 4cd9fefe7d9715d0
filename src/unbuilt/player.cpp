#include "unbuilt/player.h"

#include "world/flow/zGlobals.h"

bool zEntPlayer_Init(zEnt* ent, AssetView asset) {
    if (!zEntInit(ent, asset.record<xEntAsset>(), AssetType::Player)) {
        return false;
    }
    zEntPlayerReset(ent);
    return true;
}

void zEntPlayerReset(zEnt* ent) {
    xEntReset(ent);
    globals.player.maxHealth = 3;
    globals.player.health = globals.player.maxHealth;
    xCameraSetTargetMatrix(&globals.camera, &ent->frame->mat);
    xCameraSetTargetOMatrix(&globals.camera, &ent->frame->oldMat);
}
