/*
 * Runs Tewla's strikes and takes her lasso from the twirl through the throw and the flight to the
 * closing of the loop. Along the way the actions give the lasso a time, flags and a shape to
 * reach, and `PhaseOver` lets a check move on. `npcRoped`, set at the start, splits the work: NPCs
 * get guide animations and `LassoNotify` events, plain objects get computed loops and a hit event
 * at the end. Once `sLassoInfo.target` is null, the lost-target and fail checks can pass.
 */
#include "player/anim/zPlayerAnimTewla.h"

#include "foundation/input/zRumble.h"
#include "foundation/math/xVec3.h"
#include "npc/common/zNPCCommon.h"
#include "player/anim/zPlayerAnimGround.h"
#include "player/anim/zPlayerAnimReactions.h"
#include "player/anim/zPlayerAnimShared.h"
#include "player/lasso/zLasso.h"
#include "player/zEntPlayerSound.h"
#include "player/zPlayerState.h"
#include "render/anim/xAnimStateNames.h"
#include "render/model/iModel.h"
#include "world/events/zEvent.h"

namespace {

using enum LassoFlag;

constexpr zPlayerRecord& player = globals.player;
constexpr zPlayerLassoInfo& sLassoInfo = player.lassoInfo;
constexpr zLasso& sLasso = player.lasso;

/// Of the NPC that was last roped.
zNPCLassoInfo* sCurrentNPCInfo = nullptr;

/// `target` as an NPC that fights the rope. Tikis are caught like any object.
zNPCCommon* ropableNpc(xEnt* target) {
    auto* const npc = objectCast<zNPCCommon>(target);
    return npc && familyOf(npc->SelfType()) != NpcFamily::Tiki ? npc : nullptr;
}

/// False when no NPC is on the rope.
bool notifyRopedNpc(LassoEvent event) {
    // `npcRoped` is asked before the cast because the target may be a tiki, which is an NPC too
    // but was caught as an object.
    auto* const npc = sLassoInfo.npcRoped ? objectCast<zNPCCommon>(sLassoInfo.target) : nullptr;
    if (npc) {
        npc->LassoNotify(event);
    }
    return npc != nullptr;
}

float targetRadius() {
    return iModelBoundingSphere(sLassoInfo.target->model->data).r;
}

/// The loop lies flat for a near target, and tips toward `lean` for a far one.
xVec3 loopNormal(const xVec3& lean) {
    // With a lean of length 1, the loop tips about 14 degrees at range 0.25, where the upward part
    // is 4, and 45 degrees at range 1, where it is 1.
    return xVec3Normalized(lean + g_Y3 * (5.0f - 4.0f * sLassoInfo.range));
}

void playStretchSounds() {
    zEntPlayer_SNDPlay(PlayerSound::LassoStretch, 0.17f);
    zEntPlayer_SNDPlayStreamRandom(PlayerVoice::Lasso1, PlayerVoice::Lasso3, 0.2f);
}

void beginStrike(PlayerSound sound, PlayerVoice firstCry, PlayerVoice lastCry) {
    zEntPlayer_SNDPlay(sound);
    if (playerFeelsTalkative()) {
        zEntPlayer_SNDPlayStreamRandom(firstCry, lastCry, 0.0f);
    }
    sPlayer.tewla.sShouldMelee = false;
    ++sPlayer.jump.sPlayerAttackInAir;
}

}  // namespace

// The chop and the kick.

bool MeleeCheck(xAnimTransition*, xAnimSingle* layer, void*) {
    // A strike asked for in the first 0.3 of this state is put off, not dropped, as the check
    // leaves `sShouldMelee` set.
    const bool flipping =
        std::string_view(layer->state->name) == animState::dJumpApex01 && layer->zoru < 0.3f;
    return sPlayer.tewla.sShouldMelee && !flipping;
}

void MeleeCB(xAnimTransition*, xAnimSingle*, void*) {
    beginStrike(PlayerSound::TewlaChop, PlayerVoice::Chop1, PlayerVoice::Chop3);
    sLassoInfo.target = nullptr;
}

void JumpMeleeCB(xAnimTransition*, xAnimSingle*, void*) {
    beginStrike(PlayerSound::TewlaKick, PlayerVoice::Kick1, PlayerVoice::Kick3);
    player.ent.frame->vel.y *= 0.8f;
}

void MeleeStopCB(xAnimTransition*, xAnimSingle*, void*) {
    sPlayer.reaction.idle_tmr = 0.0f;
    player.speedMultiplier = player.sundaeTimer < 0.0f ? 1.0f : globals.g.SundaeMult;
    // Forgets a request made during the strike, which could otherwise set off another one straight
    // away.
    sPlayer.tewla.sShouldMelee = false;
}

void SpatulaMeleeStopCB(xAnimTransition* transition, xAnimSingle* layer, void* object) {
    // The celebration takes the place of the strike's normal ending, so that ending runs first to
    // restore the speed multiplier.
    MeleeStopCB(transition, layer, object);
    SpatulaGrabCB(transition, layer, object);
}

// The lasso.

bool LassoStartCheck(xAnimTransition*, xAnimSingle*, void*) {
    zNPCCommon* const npc = ropableNpc(sLassoInfo.target);
    // An NPC must supply its lasso info, since `LassoStartCB` reads it without a test; tikis and
    // other objects need none.
    return sLassoInfo.target && (!npc || npc->GimmeLassInfo());
}

void LassoStartCB(xAnimTransition*, xAnimSingle*, void*) {
    zEntPlayer_SNDPlay(PlayerSound::Copter);
    sLassoInfo.swingTarget = nullptr;

    const xVec3 toTarget = sLassoInfo.target->model->mat->pos - player.ent.frame->mat.pos;
    // The yaw is 0 toward +z and grows toward +x: an offset of (3, 0, 0) gives a quarter turn.
    sLassoInfo.targetYaw = xatan2(toTarget.x, toTarget.z);

    zNPCCommon* const npc = ropableNpc(sLassoInfo.target);
    sLassoInfo.npcRoped = npc != nullptr;
    if (npc) {
        sCurrentNPCInfo = npc->GimmeLassInfo();
        npc->LassoNotify(LassoEvent::Begin);
        zLasso_SetGuide(npc, sCurrentNPCInfo->grabGuideAnim);
    }

    zLasso_InitTimer(&sLasso, 0.125f);
    sLasso.flags = {
        Active,          CenterFollowsHand, ThenCenterFollowsHand, ThenNormalFollowsHand,
        ThenHondaTrails, SkipDrawOnce};
    sLasso.tgRadius = 1.25f;
    sLasso.crCenter += player.ent.model->mat->up * 0.5f;
}

/// She draws the loop back over her shoulder.
void LassoThrowCB(xAnimTransition*, xAnimSingle*, void*) {
    zEntPlayer_SNDStop(PlayerSound::Copter);
    zLasso_ResetTimer(&sLasso, 0.4f);
    sLasso.flags = {Active, HondaTrails};

    // Points backward and is as long as the range, so a far throw is drawn back further. At range
    // 1 the loop goes 0.5 back and 1.0 up; at range 0.5 it goes 0.25 back and 0.65 up.
    const xVec3 back = player.ent.model->mat->at * -sLassoInfo.range;
    sLasso.tgRadius = 0.75f * sLasso.crRadius;
    sLasso.tgNormal = loopNormal(back);
    sLasso.tgCenter = sLasso.stCenter + back * 0.5f + g_Y3 * (0.7f * sLassoInfo.range + 0.3f);
}

void LassoFlyCB(xAnimTransition*, xAnimSingle*, void*) {
    zEntPlayer_SNDPlay(PlayerSound::LassoThrow);
    zLasso_ResetTimer(&sLasso, 0.4f * sLassoInfo.range);
    sLasso.flags = Active;

    if (sLassoInfo.npcRoped) {
        zLasso_InterpToGuide(&sLasso);
    } else if (sLassoInfo.target) {
        const xMat4x3& body = *player.ent.model->mat;
        // The aim is past the center, forward and up, with a loop of 1.5 radii, so that it arrives
        // wide. `LassoDestroyCB` then brings it to the center and tightens it to 0.75.
        const xVec3 overshoot = (body.at + body.up) * (targetRadius() * sLassoInfo.range);
        sLasso.tgCenter = xBoundCenter(sLassoInfo.target->bound) + overshoot;
        sLasso.tgRadius = 1.5f * targetRadius();
        sLasso.tgNormal = loopNormal(body.at);
    }
    sLasso.tgSlack = 0.5f;
}

bool LassoStraightToDestroyCheck(xAnimTransition*, xAnimSingle*, void*) {
    return sLasso.flags.has(PhaseOver);
}

/// The loop closes.
void LassoDestroyCB(xAnimTransition*, xAnimSingle*, void*) {
    playStretchSounds();
    // Both paths read the target without a test, so this must not be entered once the target is
    // lost.
    if (sLassoInfo.npcRoped) {
        const xAnimPlay* play = sLassoInfo.target->model->anim;
        player.lassoNpcState = play ? play->singles[0].state : nullptr;
        notifyRopedNpc(LassoEvent::GrabStart);
        sLasso.flags = {Active, ThenSlackFollowsRope, PhaseOver, ThenGuideShape};
        return;
    }
    zLasso_ResetTimer(&sLasso, 0.5f);
    // The hit is not dealt yet: `LassoStopCB` sends it, if the target is still there by then.
    sLassoInfo.hitPending = true;
    sLasso.flags = {Active, SlackFollowsRope, ThenRadiusFollowsSlack, ThenSlackFollowsRope};
    sLasso.tgCenter = xBoundCenter(sLassoInfo.target->bound);
    sLasso.tgRadius = 0.75f * targetRadius();
    sLasso.tgNormal = g_Y3;
}

bool LassoLostTargetCheck(xAnimTransition*, xAnimSingle*, void*) {
    return sLassoInfo.target == nullptr;
}

void LassoStopCB(xAnimTransition*, xAnimSingle*, void*) {
    sPlayer.reaction.idle_tmr = 0.0f;
    sLasso.flags = {};

    // The NPC is told before the target is cleared, because `notifyRopedNpc` finds it through the
    // target. An object gets its hit event here instead, provided that `LassoDestroyCB` left one
    // pending.
    const bool releasedNpc = notifyRopedNpc(LassoEvent::Yank);
    if (!releasedNpc && sLassoInfo.hitPending && sLassoInfo.target) {
        zEntEvent(sLassoInfo.target, Event::Hit);
    }
    sLassoInfo.hitPending = false;
    sLassoInfo.target = nullptr;
    zLasso_SetGuide(nullptr, nullptr);
    zRumbleStart(_tagTWRumbleType::QueuedKnock);
}

void zEntPlayer_LassoNotify(LassoEvent event) {
    if (event == LassoEvent::GrabEnd && sCurrentNPCInfo) {
        // The loop passes from the grab guide, which `LassoStartCB` set, to the guide for holding
        // on.
        zLasso_SetGuide(sCurrentNPCInfo->npc, sCurrentNPCInfo->holdGuideAnim);
    } else if (event == LassoEvent::Abort) {
        // Clearing the target is what lets `LassoLostTargetCheck` and the fail checks below pass.
        sLassoInfo.target = nullptr;
        sLasso.flags = {};
    }
}

// The tug of war, which nothing enters.

bool LassoAboutToDestroyCheck(xAnimTransition*, xAnimSingle*, void*) {
    return false;
}

bool LassoReyankCheck(xAnimTransition*, xAnimSingle*, void*) {
    return false;
}

bool LassoDestroyCheck(xAnimTransition*, xAnimSingle*, void*) {
    return sLasso.flags.has(PhaseOver);
}

void LassoYankCB(xAnimTransition*, xAnimSingle*, void*) {
    playStretchSounds();
    notifyRopedNpc(LassoEvent::Yank);
}

// This and the next five are ordinary movement checks that are held back while there is still a
// target. That test comes first, so the movement check is not called before the target is gone.
bool LassoFailIdleSlipCheck(xAnimTransition* transition, xAnimSingle* layer, void* object) {
    return !sLassoInfo.target && IdleSlipCheck(transition, layer, object);
}

bool LassoFailIdleCheck(xAnimTransition* transition, xAnimSingle* layer, void* object) {
    return !sLassoInfo.target && IdleCheck(transition, layer, object);
}

bool LassoFailWalkCheck(xAnimTransition* transition, xAnimSingle* layer, void* object) {
    return !sLassoInfo.target && WalkCheck(transition, layer, object);
}

bool LassoFailRunCheck(xAnimTransition* transition, xAnimSingle* layer, void* object) {
    return !sLassoInfo.target && RunAnyCheck(transition, layer, object);
}

bool LassoFailRunOutOfWorldCheck(xAnimTransition* transition, xAnimSingle* layer, void* object) {
    return !sLassoInfo.target && RunOutOfWorldCheck(transition, layer, object);
}

bool LassoFailRunSlipCheck(xAnimTransition* transition, xAnimSingle* layer, void* object) {
    return !sLassoInfo.target && RunSlipCheck(transition, layer, object);
}
