// Tewla catches a hitch with the lasso, and lets go of it.

#include "player/anim/zPlayerAnimAir.h"
#include "player/anim/zPlayerAnimShared.h"
#include "player/anim/zPlayerAnimTewla.h"
#include "player/lasso/zLasso.h"
#include "player/zEntPlayerSound.h"
#include "player/zPlayerState.h"
#include "render/camera/zCamera.h"
#include "render/model/iModel.h"
#include "world/scene/zScene.h"
#include "world/scene/zSceneCode.h"

namespace {

using enum LassoFlag;

constexpr zPlayerRecord& player = globals.player;
constexpr zLasso& lasso = player.lasso;
// A reference to the pointer itself, so clearing `hitch` clears `swingTarget` for everything that
// reads it.
constexpr xEnt*& hitch = player.lassoInfo.swingTarget;

/// Seconds before which the jump button does not let go.
constexpr float shortestSwing = 0.5f;

void endSwing() {
    zEntPlayer_SNDStop(PlayerSound::Copter);
    sPlayer.reaction.idle_tmr = 0.0f;
    sPlayer.target.sZoruToRetarget = 0.5f;
    sPlayer.tewla.sLassoCamLinger = true;
    hitch = nullptr;
    lasso.flags = {};
}

}  // namespace

bool LassoSwingGroundedBeginCheck(xAnimTransition*, xAnimSingle*, void*) {
    if (player.jumpState != JumpState::Grounded) {
        return false;
    }
    // The hitches of this arena are to be reached only from the air.
    if (globals.sceneCur->sceneID == grumboBossScene) {
        // This check also changes state: asked on the ground in this scene, it drops the hitch and
        // so returns false.
        hitch = nullptr;
        gReticleTarget = nullptr;
        sPlayer.target.sTypeOfTarget = TargetType::Lasso;
    }
    return hitch != nullptr;
}

// The order counts. The halving acts on the `vel.y` that `JumpCB` leaves, say 10 down to 5, and
// `LassoSwingBeginCB` comes last because it copies the velocity into `swingVel`.
void LassoSwingGroundedBeginCB(xAnimTransition* transition, xAnimSingle* layer, void* object) {
    JumpCB(transition, layer, object);
    player.ent.frame->vel.y *= 0.5f;
    LassoSwingBeginCB(transition, layer, object);
}

bool LassoSwingBeginCheck(xAnimTransition*, xAnimSingle*, void*) {
    return hitch && player.jumpState != JumpState::Grounded;
}

// Needs a hitch, whose model is read below without a test; both begin checks pass only when there
// is one.
void LassoSwingBeginCB(xAnimTransition*, xAnimSingle*, void*) {
    constexpr float windupSeconds = 0.133f;
    const xVec3& sideways = player.ent.model->mat->right;

    player.lassoInfo.target = nullptr;
    gReticleTarget = nullptr;

    const bool alreadyTwirling = lasso.flags.has(Active);
    // A loop that is already twirling is carried on: its timer is reset rather than initialized,
    // and with `tgCenter` equal to `stCenter` it is given no new place to go.
    if (alreadyTwirling) {
        lasso.flags = Active;
        zLasso_ResetTimer(&lasso, windupSeconds);
        lasso.tgCenter = lasso.stCenter;
    } else {
        lasso.flags = {Active, CenterFollowsHand, ThenCenterFollowsHand, SkipDrawOnce};
        zLasso_InitTimer(&lasso, windupSeconds);
        lasso.stNormal = sideways;
        zEntPlayer_SNDPlay(PlayerSound::Copter);
    }
    lasso.tgSlack = 0.5f;
    lasso.tgRadius = iModelBoundingSphere(hitch->model->data).r;
    lasso.tgNormal = sideways;

    player.swingVel = player.ent.frame->vel;
    sPlayer.tewla.sSwingZoruElapsed = 0.0f;
    zCameraSetBbounce(false);
    zCameraSetLongbounce(false);
    zCameraSetHighbounce(false);
}

void LassoSwingTossCB(xAnimTransition*, xAnimSingle*, void*) {
    zEntPlayer_SNDStop(PlayerSound::Copter);
    zEntPlayer_SNDPlay(PlayerSound::LassoThrow);
    lasso.flags = Active;
    zLasso_ResetTimer(&lasso, 0.117f);
    lasso.tgRadius = 0.1f;

    if (hitch) {
        const xVec3& shaft = hitch->model->mat->up;
        lasso.tgCenter = xBoundCenter(hitch->bound) - shaft * 0.6f;
        // Of the shaft's two directions this takes the one on the side of `stNormal`, so the two
        // normals are at most 90 degrees apart. A dot product of -0.8 gives `-shaft`.
        lasso.tgNormal = shaft.dot(lasso.stNormal) < 0.0f ? -shaft : shaft;
    }
}

void LassoSwingCB(xAnimTransition*, xAnimSingle* layer, void*) {
    constexpr float hangingStraight = 1.0f;

    lasso.flags = {Active, SlackFollowsRope, ThenSlackFollowsRope, PhaseOver};
    zLasso_ResetTimer(&lasso, 0.0f);
    layer->bilinear[0] = hangingStraight;
    if (layer->partner) {
        layer->partner->bilinear[0] = hangingStraight;
    }
    zCameraEnableLassoCam();
    zCameraSetLassoCamFactor(1.0f);
}

void LassoSwingGroundedCB(xAnimTransition*, xAnimSingle*, void*) {
    endSwing();
}

bool LassoSwingReleaseCheck(xAnimTransition*, xAnimSingle*, void*) {
    // A hitch that vanishes ends the swing at any time. The button needs more than 0.5 on the
    // counter, and a press at 0.4 is not remembered, since `pressed` tells of one frame.
    const bool hitchGone = !hitch || !hitch->flags.has(EntFlag::Visible);
    return hitchGone ||
           (playerPressed(PadButton::A) && sPlayer.tewla.sSwingZoruElapsed > shortestSwing);
}

void LassoSwingReleaseCB(xAnimTransition* transition, xAnimSingle* layer, void* object) {
    // This clears the hitch, so `LassoSwingBeginCheck` cannot catch it again in the new jump
    // unless it is set anew.
    endSwing();
    player.lassoInfo.groundFlag = true;
    player.canDoubleJump = true;
    player.highJumpFlag = false;
    JumpCB(transition, layer, object);
}
