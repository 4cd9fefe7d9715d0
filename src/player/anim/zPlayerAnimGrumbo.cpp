/*
 * Runs Grumbo's melee, his stun slam and the picking up and throwing of objects. The slam times
 * its fall from `StunStartFallCB` and turns that time into a rumble on impact. A grab starts from
 * an object already found in `sPlayer.grumbo.sGrabFound`; `GrumboGrabCB` makes it the carried
 * object and records its turn, offset and orientation. The throw then picks a target, and a
 * carried NPC is told of both the pick-up and the throw.
 */
#include "player/anim/zPlayerAnimGrumbo.h"

#include "foundation/input/zRumble.h"
#include "foundation/math/xMatrix.h"
#include "foundation/math/xQuat.h"
#include "npc/common/zNPCCommon.h"
#include "player/anim/zPlayerAnimShared.h"
#include "player/thrown/zThrown.h"
#include "player/zEntPlayerSound.h"
#include "player/zPlayerRig.h"
#include "player/zPlayerState.h"
#include "render/anim/xAnimFile.h"
#include "render/anim/xAnimStateNames.h"

namespace {

constexpr zPlayerRecord& player = globals.player;

void rumbleForSlam() {
    const auto rumble = [](_tagRumbleType kind, float seconds) {
        zPadAddRumble(kind, seconds, RumbleOrder::Append, 0);
    };
    const float fallSeconds = sPlayer.grumbo.stun_power_tmr;
    // A slam that was hardly moving downwards gets the weakest rumble whatever the timer says.
    // Otherwise longer falls hit harder: 0.3 seconds gives HeavySharp, 0.7 gives VeryHeavySharp,
    // and 1 second or more gives VeryHeavy.
    if (sPlayer.track.tslide_lastrealvel.y > -1.0f) {
        rumble(_tagRumbleType::MediumSharp, 0.1f);
    } else if (fallSeconds < 0.4f) {
        rumble(_tagRumbleType::HeavySharp, 0.15f);
    } else if (fallSeconds < 1.0f) {
        rumble(_tagRumbleType::VeryHeavySharp, 0.3f);
    } else {
        rumble(_tagRumbleType::VeryHeavy, 0.6f);
    }
}

/// From the foot of `object`, whose middle or origin is `grabPoint`, to where the pick-up animation
/// expects it once he has turned to `grabYaw`.
xVec3 offsetToHands(const xEnt& object, const xVec3& grabPoint) {
    constexpr float secondFrame = 0.033366668f;

    const xAnimState* const item =
        xAnimTableGetState(player.ent.model->anim->table, animState::carryPickupItem);
    const iAnimSKBHeader* const keys = item && item->file ? item->file->raw[0].keys : nullptr;
    // Without the pick-up animation there is no hand position to read, so the offset stays zero.
    if (!keys) {
        return {};
    }
    xVec3 translations[maxPoseBones];
    xQuat rotations[maxPoseBones];
    iAnimEval(keys, secondFrame, {}, translations, rotations);

    xMat4x3 stance;
    xMat3x3Rot(stance, g_Y3, player.grabYaw);
    stance.pos = player.ent.frame->mat.pos;
    // The root bone's translation is relative to the hero, so it is carried into the world by his
    // position and the yaw he will have, not the one he has now.
    xVec3 offset = xMat4x3Toworld(stance, translations[playerRig::rootMotionBone]) - grabPoint;
    if (object.baseType == BaseType::Boulder) {
        // A boulder is measured from its centre, so adding the radius moves the start down to its
        // foot. With the centre at height 1, radius 1 and a target height of 2, the offset is 2 -
        // 1 + 1 = 2.
        offset.y += object.bound.sphere.r;
    }
    return offset;
}

// Stores the object's orientation relative to the grab yaw by turning it back by that angle. An
// object turned by exactly `grabYaw` ends up with no turn at all. The position is cleared because
// `grabOffset` covers it.
void rememberHowItLay(const xEnt& object) {
    xMat3x3 unturn;
    xMat3x3Rot(unturn, g_Y3, -player.grabYaw);
    xMat3x3Mul(player.carryMatrix, *object.model->mat, unturn);
    player.carryMatrix.pos = {};
}

void tellCarriedNpc(CarryState state) {
    if (auto* const npc = objectCast<zNPCCommon>(player.carried)) {
        npc->SetCarryState(state);
    }
}

}  // namespace

// The melee.

bool GrumboAttackCheck(xAnimTransition*, xAnimSingle*, void*) {
    return playerPressedAttack(PadButton::B);
}

void GrumboMeleeCB(xAnimTransition*, xAnimSingle*, void*) {
    player.meleeArmed = true;
    zEntPlayer_SNDPlay(PlayerSound::GrumboMelee);
}

// The stun slam.

bool GrumboStunCheck(xAnimTransition*, xAnimSingle*, void*) {
    return playerPressed(PadButton::X);
}

// The fall is timed from here, and `rumbleForSlam` reads the result on impact.
void StunStartFallCB(xAnimTransition*, xAnimSingle*, void*) {
    sPlayer.grumbo.stun_power_tmr = 0.0f;
}

void StunRadiusCB(xAnimTransition*, xAnimSingle*, void*) {
    zEntPlayer_SNDPlay(PlayerSound::GrumboSmash);
    if (playerFeelsTalkative()) {
        zEntPlayer_SNDPlayStreamRandom(PlayerVoice::Stun1, PlayerVoice::Stun3, 0.0f);
    }
    rumbleForSlam();
}

// Bubbles trail through the whole fall, but only through the part of the jump from 0.6 to 1.0,
// both ends included.
bool StunBubbleTrail(const xAnimSingle* layer) {
    const std::string_view state = layer->state->name;
    return state == animState::stunFall ||
           (state == animState::stunJump && layer->zoru >= 0.6f && layer->zoru <= 1.0f);
}

// Carrying.

bool GrumboGrabCheck(xAnimTransition*, xAnimSingle*, void*) {
    return sPlayer.grumbo.sGrabFound != nullptr;
}

bool GrumboGrabFailed(xAnimTransition*, xAnimSingle*, void*) {
    return sPlayer.grumbo.sGrabFailed;
}

void GrumboGrabCB(xAnimTransition*, xAnimSingle*, void*) {
    zEntPlayer_SNDPlay(PlayerSound::GrumboLift);
    if (playerFeelsTalkative()) {
        zEntPlayer_SNDPlayStream(PlayerVoice::Grab);
    }

    // Relies on `GrumboGrabCheck` having passed, since the pointer is not tested again.
    xEnt& object = *sPlayer.grumbo.sGrabFound;
    player.carried = &object;
    player.grabLerp = true;
    player.grabLerpTime = 0.0f;
    player.grabLifted = false;

    const bool isBoulder = object.baseType == BaseType::Boulder;
    const xVec3 grabPoint = isBoulder ? object.bound.center() : object.model->mat->pos;
    const xVec3 toObject = grabPoint - player.ent.frame->mat.pos;
    // Yaw is measured from +z towards +x: an object at (1, 0, 1) from him gives a quarter of pi.
    // It must be set before the next two calls, which both read it.
    player.grabYaw = xatan2(toObject.x, toObject.z);
    player.grabOffset = offsetToHands(object, grabPoint);
    rememberHowItLay(object);

    object.gatheredBy.clear(CollisionClass::Player);
    zThrown_AddFruit(&object);
    tellCarriedNpc(CarryState::PickedUp);
}

bool GrumboGrabKill(xAnimTransition*, xAnimSingle*, void*) {
    return player.carried == nullptr;
}

bool GrumboGrabThrow(xAnimTransition*, xAnimSingle*, void*) {
    return playerPressed(PadButton::X);
}

void GrumboGrabThrowCB(xAnimTransition*, xAnimSingle*, void*) {
    zEntPlayer_SNDPlay(PlayerSound::GrumboThrow);
    // The reticle's target counts only when it was marked for throwing; otherwise
    // `GetGrumboTarget` supplies one.
    const bool marked = gReticleTarget && sPlayer.target.sTypeOfTarget == TargetType::Throw;
    player.throwTarget = marked ? gReticleTarget : GetGrumboTarget(&player.ent);
    player.lastThrowTarget = nullptr;
    tellCarriedNpc(CarryState::Thrown);
}
