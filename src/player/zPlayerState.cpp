/*
 * Helpers over the shared `globals.player` and `sPlayer`, which point the camera at the player's
 * matrices, end the ball form, and look up tag positions and chained model instances.
 */
#include "player/zPlayerState.h"

#include "player/anim/zPlayerAnimHero.h"
#include "player/zEntPlayerBall.h"

void aimCameraAtPlayer() {
    xCameraSetTargetMatrix(&globals.camera, &globals.player.ent.frame->mat);
    xCameraSetTargetOMatrix(&globals.camera, &sPlayer.step.sCameraLastMat);
}

void stopRollingAsBall() {
    if (globals.player.ent.update == zEntPlayer_BoulderVehicleUpdate) {
        BoulderRollDoneCB();
    }
}

xVec3 playerTagPos(const xModelTag& tag) {
    const xModelInstance* model = globals.player.ent.model;
    xVec3 pos;
    iModelTagEval(model->data, tag, model->mat, pos);
    return pos;
}

xModelInstance* chainInstance(xModelInstance* chain, u32 index) {
    // A chain with too few instances ends the walk at null.
    for (; chain && index > 0; --index) {
        chain = chain->next;
    }
    return chain;
}
