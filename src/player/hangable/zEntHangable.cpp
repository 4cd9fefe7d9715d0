/*
 * Swings an entity like a pendulum about a pivot and turns its model to match. Setup, at init and
 * at reset, derives the pivot from the asset and puts the hang point straight below it. Each
 * update records the old placement, moves the pivot along with a followed entity, swings the hang
 * point and builds the matrix from the line between the two. The motion events and the candles
 * compare against that old placement, so it has to be recorded first. While the player holds the
 * object, the update stops before following and swinging.
 */
#include "player/hangable/zEntHangable.h"

#include <algorithm>
#include <utility>

#include "foundation/math/xMatrix.h"
#include "render/visibility/xUpdateCull.h"
#include "world/events/zEvent.h"
#include "world/flow/zGlobals.h"
#include "world/objects/zEntCommon.h"

namespace {

void hangStraightDown(zEntHangable& hangable) {
    hangable.endpos = hangable.pivot - g_Y3 * hangable.hangInfo->hangLength;
    hangable.vel = {};
}

void HangableSetup(zEntHangable& hangable) {
    hangable.physicsFlags = {};
    hangable.gatheredBy = hangable.pushedBy = {};
    hangable.update = zEntHangable_Update;
    hangable.move = nullptr;
    hangable.frame->mat = xEntGetFrame(&hangable);  // No move fills it in, and the candles need it.

    // Taken from the asset, not from the present position, so a reset undoes any following. With
    // the asset at height 10, a pivotHeight of 5 and a hangLength of 4, the pivot is at 15 and the
    // hang point at 11.
    hangable.pivot = g_Y3 * hangable.hangInfo->pivotHeight + hangable.asset->pos;
    hangStraightDown(hangable);
    hangable.regrabTimer = hangable.twist = 0.0f;
    hangable.rider = hangable.follow = nullptr;
    hangable.grabState = zEntHangable::grabbable;
    hangable.moving = false;
    hangable.candleState = CandleState::Burning;
    // Has to come after the candles are lit, since the shield passes over candles that are not
    // burning.
    zEntHangableShieldCandles(&hangable);
}

bool holdsPlayer(const zEntHangable& hangable) {
    return globals.player.hangable == &hangable;
}

/// Changes the asset, so that it lasts through resets.
void shortenForPlayer(zEntHangableAsset& asset) {
    // Every update comes through here, so the flag keeps the radius from being taken off again: a
    // length of 5 with a radius of 0.5 becomes 4.5 once and stays there.
    if (!asset.hangFlags.has(HangableFlag::Shortened)) {
        asset.hangFlags.set(HangableFlag::Shortened);
        asset.hangLength = asset.hangLength - globals.player.ent.bound.sphere.r;
    }
}

void zEntHangable_FollowUpdate(zEntHangable& hangable) {
    if (!hangable.follow) {
        return;
    }
    const xVec3 target = xEntGetPos(hangable.follow) + g_Y3 * hangable.hangInfo->pivotHeight;
    // Hang point and model shift by as much as the pivot, so being carried does not itself start a
    // swing.
    const xVec3 delta = target - std::exchange(hangable.pivot, target);
    hangable.endpos += delta;
    xEntGetPos(&hangable) += delta;
    // Reached by way of zEntHangable_SetFollow, since the update returns before following while
    // the player holds on.
    if (holdsPlayer(hangable)) {
        xEntGetPos(&globals.player.ent) += delta;
    }
    if (hangable.rider) {
        xEntGetPos(hangable.rider) += delta;
    }
}

void swing(zEntHangable& hangable, float dt) {
    constexpr float keptPerFrame = 0.97f;
    const xVec3 rope = xVec3Normalized(hangable.endpos - hangable.pivot);
    xVec3& vel = hangable.vel;
    vel.y -= hangable.hangInfo->gravity * dt;
    // Removes the speed along the rope and leaves what is across it. When it hangs straight down,
    // this cancels gravity entirely.
    vel -= rope * rope.dot(vel);
    // Damping goes by updates, whatever dt is: 30 of them leave about 40 percent of the speed.
    vel *= keptPerFrame;
    if (vel.length2() < 0.001f) {
        vel = {};
    }
    const xVec3 reached = hangable.endpos + vel * dt - hangable.pivot;
    // The straight step leaves the circle, and this pulls it back to the rope's length. From (0,
    // -4, 0) below the pivot, a step of 0.3 along x gives (0.3, -4, 0), which ends near (0.299,
    // -3.989, 0).
    hangable.endpos = hangable.pivot + xVec3Normalized(reached) * hangable.hangInfo->hangLength;
}

void announceMotion(zEntHangable& hangable) {
    const xMat4x3& placement = xEntGetFrame(&hangable);
    const xEntFrame& frame = *hangable.frame;
    const bool moved =
        placement.pos != frame.oldMat.pos || xMat3x3GetEuler(placement) != frame.oldRot.axis;
    // An event goes out when the state changes, not on every update in motion.
    if (std::exchange(hangable.moving, moved) != moved) {
        zEntEvent(&hangable, &hangable, moved ? Event::StartMoving : Event::StopMoving);
    }
}

void handleEvent(zEntHangable* hangable, xBase* from, Event event, EventParams params) {
    switch (event) {
        case Event::Visible:
        case Event::FastVisible:
            xEntShow(hangable);
            break;
        case Event::Invisible:
        case Event::FastInvisible:
            xEntHide(hangable);
            break;
        case Event::Reset:
            zEntHangable_Reset(hangable);
            break;
        case Event::Mount:
            zEntHangableMountFX(hangable);
            zEntHangableShieldCandles(hangable);
            break;
        case Event::Dismount:
            hangable->grabState = zEntHangable::justReleased;
            break;
        case Event::CollisionVisibleOn:
            xEntShow(hangable);
            [[fallthrough]];
        case Event::CollisionOn:
            hangable->grabState = zEntHangable::grabbable;
            break;
        case Event::CollisionVisibleOff:
            xEntHide(hangable);
            [[fallthrough]];
        case Event::CollisionOff:
            hangable->grabState = zEntHangable::notGrabbable;
            break;
        case Event::SwingerFollow:
            zEntHangable_SetFollow(hangable, entityCast(from));
            break;
        case Event::SetUpdateDistance:
            xUpdateCullSetDistance(globals.updateMgr, hangable, params[0]);
            break;
        default:
            break;
    }
}

}  // namespace

bool zEntHangable_Init(zEntHangable* hangable, AssetView asset) {
    hangable->hangInfo = zEntInitFromAsset<zEntHangableAsset>(hangable, asset, AssetType::Hangable,
                                                              zEntHangableEventCB);
    // Setup reads the asset, so it is skipped when there is none.
    if (hangable->hangInfo) {
        HangableSetup(*hangable);
    }
    return hangable->hangInfo != nullptr;
}

void zEntHangable_Reset(zEntHangable* hangable) {
    xEntReset(hangable);
    HangableSetup(*hangable);
}

void zEntHangable_Save(const zEntHangable* hangable, xSerial* serial) {
    zEntSave(hangable, serial);
}

void zEntHangable_Load(zEntHangable* hangable, xSerial* serial) {
    zEntLoad(hangable, serial);
}

void zEntHangable_Update(xEnt* ent, xScene*, float dt) {
    auto* hangable = static_cast<zEntHangable*>(ent);
    ent->frame->oldMat = xEntGetFrame(ent);
    ent->frame->oldRot.axis = xMat3x3GetEuler(xEntGetFrame(ent));
    // After a dismount, -2 becomes -1 in the first update, then 0 in the second and at once
    // grabbable. Zero means notGrabbable, so the count must not rest there, and an object that was
    // switched off stays off.
    if (hangable->grabState < 0 && ++hangable->grabState == 0) {
        hangable->grabState = zEntHangable::grabbable;
    }
    zEntHangable_UpdateFX(hangable);
    shortenForPlayer(*hangable->hangInfo);
    hangable->regrabTimer = std::max(hangable->regrabTimer - dt, 0.0f);
    if (holdsPlayer(*hangable)) {
        return;
    }
    zEntHangable_FollowUpdate(*hangable);
    swing(*hangable, dt);
    zEntHangable_SetMatrix(hangable, dt);
}

void zEntHangableEventCB(xBase* from, xBase* to, Event event, EventParams params, EventWidget) {
    auto* hangable = static_cast<zEntHangable*>(to);
    const bool wasVisible = xEntIsVisible(hangable);
    handleEvent(hangable, from, event, params);
    // Swinging does not resume from before it was hidden. A show event for an object already in
    // view leaves its swing alone.
    if (!wasVisible && xEntIsVisible(hangable)) {
        hangStraightDown(*hangable);
    }
}

void zEntHangable_SetFollow(zEntHangable* hangable, xEnt* ent) {
    // An entity without a model counts as null. Letting go leaves the pivot where it was last
    // carried.
    hangable->follow = ent && ent->model ? ent : nullptr;
    zEntHangable_FollowUpdate(*hangable);
}

void zEntHangable_SetBrindo(zEntHangable* hangable, xEnt* ent) {
    if (ent && hangable->rider) {
        return;
    }
    hangable->rider = ent;
    if (ent) {
        xEntFrame& frame = *ent->frame;
        frame.mode = FrameMode::PositionSet;
        frame.vel = {};
        // The rider is centred under the hangable but keeps its own height: with the hangable at
        // (4, 9, 2) and the rider at height 6, it goes to (4, 6, 2).
        frame.mat.pos = xEntGetPos(hangable).horizontal() + g_Y3 * frame.mat.pos.y;
        xEntGetFrame(ent) = frame.mat;
    }
}

void zEntHangable_SetMatrix(zEntHangable* hangable, float dt) {
    xMat4x3& placement = xEntGetFrame(hangable);
    placement.up = xVec3Normalized(hangable->pivot - hangable->endpos);
    xMat3x3 twist;
    xMat3x3Rot(twist, placement.up, hangable->twist);
    // At rest and without twist this gives the x axis, and the model stands unturned. A rope along
    // z has no cross product with z, hence the fallback.
    placement.right = xMat3x3RMulVec(twist, placement.up.cross(g_Z3).safe_normal(g_X3));
    placement.at = placement.right.cross(placement.up);
    placement.pos = hangable->pivot - placement.up * hangable->hangInfo->pivotHeight;

    // Needs the finished placement, which it compares with the one recorded at the start of the
    // update.
    announceMotion(*hangable);
    zEntHangableUpdateCandles(hangable, dt);
}
