// Grumbo's share of the frame: finding what to lift or throw at, carrying it, and his blows.

#include "collision/movers/xEntBoulder.h"
#include "collision/movers/zPlatform.h"
#include "collision/response/xEntCollis.h"
#include "effects/game/zFX.h"
#include "effects/game/zFXBubbles.h"
#include "effects/tanks/zParPTank.h"
#include "foundation/math/xMath3.h"
#include "foundation/text/xStrHash.h"
#include "npc/common/zNPCCommon.h"
#include "npc/manager/zNPCMessenger.h"
#include "player/anim/zPlayerAnimGrumbo.h"
#include "player/anim/zPlayerAnimShared.h"
#include "player/draw/zEntPlayerFX.h"
#include "player/frame/zEntPlayerSteps.h"
#include "player/thrown/zThrown.h"
#include "player/zEntPlayerContact.h"
#include "player/zEntPlayerSteering.h"
#include "player/zPlayerRig.h"
#include "player/zPlayerState.h"
#include "render/anim/xAnimFile.h"
#include "render/anim/xAnimStateNames.h"
#include "world/scene/zScene.h"

namespace {

constexpr zPlayerRecord& player = globals.player;
constexpr PlayerGrumboState& grumbo = sPlayer.grumbo;

// `sRingDelay` is set to this and counts down, so spreadStun() can take the time since the ring
// began from the difference.
constexpr float stunRingPause = 2.0f;

// Searches only when the wait has run below zero, then starts it anew, so the target set here may
// be up to one `retargetInterval` old.
void retarget(xEnt* ent, float dt) {
    float& wait = sPlayer.target.sZoruToRetarget;
    if ((wait -= dt) >= 0.0f) {
        return;
    }
    wait = retargetInterval;
    if (player.carried) {
        setReticleTarget(GetGrumboTarget(ent), TargetType::Throw);
    } else {
        setReticleTarget(zEntPlayer_FindGrabEnt(ent, globals.sceneCur, nullptr), TargetType::Grab);
    }
}

void tryGrab(xEnt* ent) {
    if (player.carried || !playerPressed(PadButton::X)) {
        return;
    }
    // A target that the reticle marks for throwing doesn't count. Without a marked one the search
    // runs at once, and here, unlike in retarget(), it is given `sGrabFailed` to report through.
    const bool marked = gReticleTarget && sPlayer.target.sTypeOfTarget == TargetType::Grab;
    grumbo.sGrabFound = marked ? gReticleTarget
                               : zEntPlayer_FindGrabEnt(ent, globals.sceneCur, &grumbo.sGrabFailed);
}

void showStunLanding(xEnt* ent) {
    xVec3 center = xEntGetPos(ent);
    if (grumbo.sRingDelay == 0.0f) {
        const xCollis& floor = ent->collis->floor();
        // Too far above the floor, neither ring nor bubbles appear, and the delay stays 0, so the
        // next frame can try again.
        if (floor.dist > 2.0f) {
            return;
        }
        center += floor.heading * floor.dist + g_Y3 * 0.2f;
        zFXGrumboStun(center);
        grumbo.sRingDelay = stunRingPause;
    }
    zEntPlayerStunBubbles(center);
}

// Carrying.

/// The state whose animation moves the load during Grumbo's present one, or null.
const xAnimState* loadState(const xEnt* ent) {
    // The partner is found by name: the present state's name with `itemSuffix` added, hashed.
    // Without one updateCarriedObject() drops the load, so each state in which Grumbo carries
    // needs a partner with keys.
    const u32 id = xStrHashCat(xStrHash(playerStateName()), animState::itemSuffix);
    const xAnimState* state = xAnimTableGetStateID(ent->model->anim->table, id);
    return state && state->file && state->file->raw[0].keys ? state : nullptr;
}

/// Where the file puts the load, in Grumbo's frame.
xMat4x3 loadPose(const xAnimFile& file, float time) {
    xVec3 translations[maxPoseBones];
    xQuat rotations[maxPoseBones];
    // Evaluates the whole pose, though only the root motion bone is used, which stands for the
    // load here.
    iAnimEval(file.raw[0].keys, time, {}, translations, rotations);
    constexpr u32 bone = playerRig::rootMotionBone;
    xMat4x3 pose;
    iModelQuatToMat(rotations[bone], translations[bone], pose);
    return pose;
}

/// While Grumbo is still turning and stepping up to it, the load goes by where he will stand.
xMat4x3 placeWhileGrabbing(const xMat4x3& inHands, const xVec3& grumboPos, const xEnt* load) {
    xMat4x3 stance;
    xMat3x3RotY(stance, player.grabYaw);
    stance.pos = grumboPos;

    xMat4x3 placement;
    xMat4x3Mul(placement, inHands, stance);
    // Takes off the part of the way still to go: with a quarter of the step taken, three quarters
    // of `grabOffset`.
    placement.pos -= player.grabOffset * (1.0f - grabStepTaken(playerLayer().zoru));

    const float restingHeight = liftingPoint(load).y;
    // Until the hands rise above the load's resting height, it stays at that height rather than
    // sinking to theirs. `grabLifted` latches, so once lifted the load follows the hands even if
    // they dip.
    if (!player.grabLifted && placement.pos.y <= restingHeight) {
        placement.pos.y = restingHeight;
    } else {
        player.grabLifted = true;
    }
    return placement;
}

void holdLoad(xEnt* ent, xEnt* load, const xAnimState& state) {
    constexpr float oneKeyAhead = 0.0333667f;
    xMat4x3 placement = loadPose(*state.file, playerLayer().zoru + oneKeyAhead);
    if (player.grabLerp) {
        placement = placeWhileGrabbing(placement, ent->frame->mat.pos, load);
    } else {
        xMat4x3Mul(placement, placement, ent->frame->mat);
    }
    xMat4x3Mul(placement, player.carryMatrix, placement);

    if (const xEntBoulder* boulder = objectCast<xEntBoulder>(load)) {
        // Shifts the origin so that the sphere's center, which lies off it by the turned
        // `localCenter`, comes out one radius above the held point: 0.5 above it for a radius of
        // 0.5.
        placement.pos +=
            g_Y3 * boulder->bound.sphere.r - xMat3x3RMulVec(placement, boulder->localCenter);
    }
    xModelSetFrame(load->model, placement);
    if (load->frame) {
        load->frame->mat = placement;
    }
}

void dropLoad(xEnt* load) {
    zNPCCommon* npc = objectCast<zNPCCommon>(load);
    if (npc) {
        npc->SetCarryState(CarryState::Dropped);
    } else if (zThrown_IsFruit(load, nullptr)) {
        zThrown_KillFruit(load);
    } else {
        zThrown_Remove(load);
        xEntReset(load);
    }
    const bool brokenTiki =
        npc && familyOf(npc->SelfType()) == NpcFamily::Tiki && !npc->IsHealthy();
    load->gatheredBy.set(CollisionClass::Player, !brokenTiki);
    player.carried = nullptr;
}

zPlatform* asSeesaw(xEnt* target) {
    zPlatform* platform = objectCast<zPlatform>(target);
    return platform && platform->platformFlags.has(PlatformFlag::Seesaw) ? platform : nullptr;
}

xVec3 aimPointOn(xEnt* target) {
    const xMat4x3& placement = xEntGetFrame(target);
    if (asSeesaw(target)) {
        return xMat4x3Toworld(placement, seesawFarEnd);
    }
    if (target->baseType == BaseType::Button) {
        // Goes 0.95 along the button's own up and then 0.5 straight down: for an upright button,
        // 0.45 above its position.
        return placement.pos + placement.up * 0.95f - g_Y3 * 0.5f;
    }
    return placement.pos + g_Y3 * 1.12f;
}

void throwLoad(xEnt* ent, xEnt* load) {
    const xVec3& facing = xEntGetFrame(ent).at;
    xEnt* target = player.throwTarget;
    if (!target) {
        zThrown_LaunchDir(load, facing);
    } else if (zThrown_IsFruit(load, nullptr) && zThrown_IsFruit(target, nullptr)) {
        zThrown_LaunchStack(load, target);
    } else {
        // The last target is remembered only if the launch returns true, while a seesaw is dealt
        // with either way.
        if (zThrown_LaunchPos(load, aimPointOn(target), facing)) {
            player.lastThrowTarget = target;
        }
        if (asSeesaw(target)) {
            zThrown_GrumboLauncher(load, target);
        }
    }
    player.carried = player.throwTarget = nullptr;
}

}  // namespace

void updateGrumboActions(xEnt* ent, float dt) {
    // Cleared before the check of the character, so a find lasts until the next call and none is
    // left over after a change of character.
    grumbo.sGrabFound = nullptr;
    grumbo.sGrabFailed = false;
    if (!playerWears(Character::Grumbo)) {
        return;
    }
    retarget(ent, dt);
    tryGrab(ent);

    if (!gPTankDisable && StunBubbleTrail(&playerLayer())) {
        zFX_SpawnBubbleTrail(xEntGetPos(ent), 1);
    }
    countDown(grumbo.sRingDelay, dt);
    if (playerStateIs(animState::stunLand) && playerLayer().zoru < 0.25f) {
        showStunLanding(ent);
    }
}

/// The stun keeps pace with the ring that spreads from the landing.
void spreadStun() {
    if (grumbo.sRingDelay >= 1.1f) {
        // Grows from 0 to 1 in the ring's first 0.8 seconds: a delay of 1.6 gives 0.5, which makes
        // the second argument below 3, halfway from 1 to 5.
        const float spread = std::min(1.0f, 1.25f * (stunRingPause - grumbo.sRingDelay));
        zNPCMsg_AreaPlayerStun(5.0f, 1.0f + 4.0f * spread, nullptr);
    }
}

void updateCarriedObject(xEnt* ent) {
    xEnt* load = player.carried;
    if (!load) {
        return;
    }
    // Done in every frame while the boulder is held, so that its own motion and collisions don't
    // work against the hands.
    if (xEntBoulder* boulder = objectCast<xEntBoulder>(load)) {
        boulder->vel = {};
        boulder->spin = 0.0f;
        boulder->checkMask = boulder->pushMask = {};
    }

    const xAnimState* state = loadState(ent);
    if (!state) {
        dropLoad(load);
        return;
    }
    holdLoad(ent, load, *state);
    // Comes after holdLoad(), so the throw starts from where the hands are now. It clears
    // `carried`, which keeps it from happening again in the next frame.
    if (playerStateIs(animState::carryThrow) && playerLayer().zoru >= 0.3f) {
        throwLoad(ent, load);
    }
}

void strikeWithBelly(xEnt* ent) {
    const float time = playerLayer().zoru;
    if (!player.meleeArmed || !playerStateIs(animState::melee01) || time < 0.1333f ||
        time >= 0.4f) {
        return;
    }
    const xVec3 belly = playerTagPos(sPlayer.tags.sGrumboMelee);
    zFX_SpawnBubbleTrail(belly, 1);
    if (strikeWithSphere(ent, belly, 0.3f)) {
        // The first hit disarms the blow, so it lands once though the window from 0.1333 to 0.4
        // can span several frames.
        player.meleeArmed = false;
    }
}
