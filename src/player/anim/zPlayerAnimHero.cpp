/*
 * Starts and ends the hero's four bubble moves. A condition reads the pad, a layer's `zoru` or a
 * flag, and the matching action then sets velocity, sounds, camera and flags for the next stage.
 * The starting actions of the bash, bounce and bowl also clear what the last one left behind,
 * because later checks read it. Nothing here sets `bbash_hit`, `bbounce_hit` or
 * `sShouldBubbleBowl` to true; these checks just wait for them.
 */
#include "player/anim/zPlayerAnimHero.h"

#include "collision/movers/xEntBoulder.h"
#include "effects/game/zFXBubbles.h"
#include "foundation/input/zRumble.h"
#include "foundation/math/xVec3.h"
#include "player/anim/zPlayerAnimAir.h"
#include "player/anim/zPlayerAnimGround.h"
#include "player/anim/zPlayerAnimShared.h"
#include "player/zEntPlayerMotion.h"
#include "player/zEntPlayerSound.h"
#include "player/zPlayerState.h"
#include "render/anim/xAnimStateNames.h"
#include "render/camera/zCamera.h"

namespace {

constexpr zPlayerRecord& player = globals.player;
constexpr PlayerHeroState& hero = sPlayer.hero;

/// The wind-up's time when it was last asked about, which tells when its loop has started over.
float sBubbleBowlLastWindupZoru = -1.0f;

// The gate of the recovery exits below. It stands first in their `&&`, so the movement check is
// not called until `zoru` is past the minimum; equal is not enough.
bool recoveredFromBowl(const xAnimSingle& layer) {
    return layer.zoru > globals.g.BubbleBowlMinRecoverZoru;
}

}  // namespace

// The bubble spin.

bool BubbleSpinCheck(xAnimTransition*, xAnimSingle*, void*) {
    return playerPressedAttack(PadButton::B);
}

void BubbleSpinCB(xAnimTransition*, xAnimSingle* layer, void*) {
    layer->speed = 0.0f;  // Until the frame step sees that the blend is over.
    zEntPlayer_SNDPlay(PlayerSound::Spin);
    ++sPlayer.jump.sPlayerAttackInAir;
    zEntPlayer_SNDStop(PlayerSound::SlipLoop);
}

// The bubble bash.

bool BubbleBashCheck(xAnimTransition*, xAnimSingle*, void*) {
    return sPlayer.step.sPlayerCollAdjust <= 0.2f && playerPressedAttack(PadButton::Y);
}

void BubbleBashCB(xAnimTransition*, xAnimSingle*, void*) {
    zEntPlayer_SNDPlay(PlayerSound::BashStart);
    zEntPlayer_SNDStop(PlayerSound::SlipLoop);
    player.ent.frame->vel.y = 0.0f;
    player.jumpState = JumpState::Airborne;

    hero.bbash_start_ht = player.ent.frame->mat.pos.y + sPlayer.step.sPlayerCollAdjust;
    // The timer starts below zero, so `BBashToJumpCheck` has to wait out the delay as well: with a
    // delay of 0.1 and a `BBashZoru` of 0.5, it must gain 0.6.
    hero.bbash_tmr = -globals.g.BBashDelay;
    hero.bbash_end_tmr = 0.25f;
    // Without this, a hit left from the last bash would pass `BBashStrikeCheck` at once.
    hero.bbash_hit = false;
    zCameraMinTargetHeightSet(hero.bbash_start_ht);
}

bool BBashStrikeCheck(xAnimTransition*, xAnimSingle*, void*) {
    return hero.bbash_hit;
}

void BBashStrikeCB(xAnimTransition*, xAnimSingle*, void*) {
    player.ent.frame->vel.y = 0.0f;
}

bool BBashToJumpCheck(xAnimTransition*, xAnimSingle*, void*) {
    return hero.bbash_tmr >= globals.g.BBashZoru;
}

// The trail covers the start from 0.3 on, the whole attack, and a miss up to 0.125. The names are
// compared by their text, not by address.
bool BubbleBashContrails(const xAnimSingle* layer) {
    const std::string_view state = layer->state->name;
    return (state == animState::bbashStart01 && layer->zoru >= 0.3f) ||
           state == animState::bbashAttack01 ||
           (state == animState::bbashMiss01 && layer->zoru <= 0.125f);
}

// The bubble bounce.

bool BubbleBounceCheck(xAnimTransition*, xAnimSingle*, void*) {
    return playerPressed(PadButton::X);
}

void BubbleBounceCB(xAnimTransition*, xAnimSingle*, void*) {
    // Switched off again by `BBounceStrikeCB`, `BBounceToJumpCB` or, for a swing,
    // `LassoSwingBeginCB`. A new way out of the bounce has to do the same.
    zCameraSetBbounce(true);
    player.ent.frame->vel = {};
    endTrackFlight();
    hero.bbounce_hit = false;
}

void BBounceAttackCB(xAnimTransition*, xAnimSingle*, void*) {
    player.ent.frame->vel.y = -globals.g.BBounceSpeed;
}

bool BBounceStrikeCheck(xAnimTransition*, xAnimSingle*, void*) {
    return player.hasFooting();
}

void BBounceStrikeCB(xAnimTransition*, xAnimSingle*, void*) {
    zEntPlayer_SNDStop(PlayerSound::BashStart);
    zEntPlayer_SNDPlay(PlayerSound::BounceStrike);
    zFX_SpawnBubbleSlam(player.ent.model->mat->pos, 100, 0.15f, 12.0f, 2.0f);
    zCameraSetBbounce(false);
    zRumbleStart(_tagTWRumbleType::QueuedJolt);
}

bool BBounceToJumpCheck(xAnimTransition*, xAnimSingle*, void*) {
    return hero.bbounce_hit;
}

void BBounceToJumpCB(xAnimTransition*, xAnimSingle*, void*) {
    zEntPlayerJumpStart(&player.ent, &player.settings->Jump);
    noteGroundJump();
    player.canDoubleJump = true;
    player.highJumpFlag = false;
    zCameraSetBbounce(false);
    zEntPlayer_SNDStop(PlayerSound::BashStart);
    zEntPlayer_SNDPlay(PlayerSound::BounceRebound);
}

bool BubbleBounceContrails(const xAnimSingle* layer) {
    const std::string_view state = layer->state->name;
    return (state == animState::bbounceStart01 && layer->zoru >= 0.9f) ||
           state == animState::bbounceAttack01;
}

// The bubble bowl.

bool BbowlCheck(xAnimTransition*, xAnimSingle*, void*) {
    return player.bubbleBowlUnlocked && playerPressedAttack(PadButton::X);
}

void BbowlCB(xAnimTransition*, xAnimSingle*, void*) {
    zEntPlayer_SNDPlay(PlayerSound::BowlWindup);
    zEntPlayer_SNDStop(PlayerSound::SlipLoop);

    xEntFrame& frame = *player.ent.frame;
    // Speed comes from how far he really moved in the last step, not from `vel`, and height is
    // left out. A move of 0.1 in a step of 0.02 gives 5; a step of zero gives 0, which the minimum
    // below then replaces.
    const float lastStep = xVec3Length((frame.mat.pos - frame.oldMat.pos).horizontal());
    const float speed = divideOr(lastStep, sPlayer.step.last_update_dt, 0.0f);
    const float minSpeed = globals.g.BubbleBowlMinSpeed;
    player.bowlSpeed = SQ(speed) >= SQ(minSpeed) ? speed : minSpeed;
    // The vertical velocity is kept, while the horizontal part is turned to where the model faces.
    frame.vel = g_Y3 * frame.vel.y + player.ent.model->mat->at.horizontal() * player.bowlSpeed;

    player.bubbleBowlActive = true;
    hero.sShouldBubbleBowl = false;
    hero.sBubbleBowlTimer = 0.0f;
    // Lower than the `zoru` of a running layer, so the first check cannot take a fresh wind-up for
    // a loop that has started over.
    sBubbleBowlLastWindupZoru = -1.0f;
}

bool BbowlWindupEndCheck(xAnimTransition*, xAnimSingle* layer, void*) {
    // A drop in `zoru` means that the loop wrapped, say from 0.45 to 0.02. The wind-up ends at
    // that moment, so a request made in mid loop does not cut it short. Without a request the 0.02
    // is stored and the next loop is watched.
    const bool startedOver = layer->zoru < sBubbleBowlLastWindupZoru;
    if (startedOver && hero.sShouldBubbleBowl) {
        return true;
    }
    sBubbleBowlLastWindupZoru = layer->zoru;
    return false;
}

void BbowlTossEndCB(xAnimTransition*, xAnimSingle*, void*) {
    xEntBoulder_BubbleBowl(hero.sBubbleBowlMultiplier);
    player.bubbleBowlActive = false;
    zEntPlayer_SNDStop(PlayerSound::BowlWindup);
    zEntPlayer_SNDPlay(PlayerSound::BowlRelease);
}

bool BbowlRecoverWalkCheck(xAnimTransition* transition, xAnimSingle* layer, void* object) {
    return recoveredFromBowl(*layer) && WalkCheck(transition, layer, object);
}

bool BbowlRecoverRunCheck(xAnimTransition* transition, xAnimSingle* layer, void* object) {
    return recoveredFromBowl(*layer) && RunCheck(transition, layer, object);
}

bool BbowlRecoverRunScaredCheck(xAnimTransition* transition, xAnimSingle* layer, void* object) {
    return recoveredFromBowl(*layer) && RunScaredCheck(transition, layer, object);
}

bool BbowlRecoverRunVictoryCheck(xAnimTransition* transition, xAnimSingle* layer, void* object) {
    return recoveredFromBowl(*layer) && RunVictoryCheck(transition, layer, object);
}

bool BbowlRecoverRunOutOfWorldCheck(xAnimTransition* transition, xAnimSingle* layer, void* object) {
    return recoveredFromBowl(*layer) && RunOutOfWorldCheck(transition, layer, object);
}

bool BbowlRecoverRunSlipCheck(xAnimTransition* transition, xAnimSingle* layer, void* object) {
    return recoveredFromBowl(*layer) && RunSlipCheck(transition, layer, object);
}
