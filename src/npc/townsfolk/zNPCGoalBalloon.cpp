/*
 * Runs the balloon kid from ride to fall to tears. `zNPCGoalBalloon` pushes the ride while the kid
 * has an `ent_platform`, and otherwise sets the fall. The ride drops that pointer when told that
 * the platform falls, and its next step swaps to the fall. The fall waits for `CollReview` to find
 * a floor, plays the landing and sets the weeping, which ends in idling.
 */
#include "npc/townsfolk/zNPCGoalBalloon.h"

#include "collision/response/xEntCollis.h"
#include "npc/manager/zNPCMessenger.h"
#include "npc/support/zNPCGeometry.h"
#include "npc/townsfolk/zNPCBalloonBoy.h"
#include "world/objects/zGoo.h"

namespace {

constexpr float fallAcceleration = 10.0f;
// Reached from rest after 4 / 10 = 0.4 seconds.
constexpr float fastestFall = 4.0f;

constexpr float weepingTime = 300.0f;
constexpr float spinPerBlow = 16.0f;
constexpr float fastestSpin = 150.0f;
constexpr float slowestSpin = 0.2f;
// Applied once a frame whatever its length, so the spin dies sooner at a higher frame rate. A
// single blow's 16 sinks below 0.2 after about 290 frames.
constexpr float spinKeptPerFrame = 0.985f;

}  // namespace

zNPCGoalBalloon::zNPCGoalBalloon(GoalId id) : zNPCGoalCommon(id) {
    SetFlags({GoalFlag::Suspendable, GoalFlag::Recovery, GoalFlag::RunsRules});
}

// The ride is pushed so that this goal stays beneath it, whereas the fall takes its place.
GoalRequest zNPCGoalBalloon::Process(float, void*) {
    return npc<zNPCBalloonBoy>()->ent_platform ? GoalRequest::push(GoalId::BoyRide)
                                               : GoalRequest::set(GoalId::BoyFall);
}

bool zNPCGoalBalloon::NPCMessage(NPCMsg* msg) {
    // Answers true without acting, so that these messages count as dealt with.
    return msg->isEvent(Event::NPCSpecialPlatformSnap) ||
           msg->isEvent(Event::NPCSpecialPlatformFall) || msg->msgid == NpcMsgId::Damage;
}

zNPCGoalBoyRide::zNPCGoalBoyRide(GoalId id) : zNPCGoalCommon(id) {
    SetFlags(GoalFlag::Pushable);
}

GoalStep zNPCGoalBoyRide::Enter(float dt, void* ctxt) {
    // The platform dictates his place, so his own checks are off during the ride. `Exit` has to
    // restore them, because the fall learns of the floor through its collisions.
    npc()->flg_colCheck = npc()->flg_penCheck = {};
    return zNPCGoalCommon::Enter(dt, ctxt);
}

GoalStep zNPCGoalBoyRide::Exit(float dt, void* ctxt) {
    npc()->RestoreColFlags();
    return zNPCGoalCommon::Exit(dt, ctxt);
}

GoalRequest zNPCGoalBoyRide::Process(float dt, void* ctxt) {
    zNPCBalloonBoy& kid = *npc<zNPCBalloonBoy>();
    // `NPCMessage` may have dropped the platform since the last step, and its frame is read below.
    if (!kid.ent_platform) {
        return GoalRequest::swap(GoalId::BoyFall);
    }
    kid.frame->mat = xEntGetFrame(kid.ent_platform);
    kid.frame->mode.set({FrameMode::PositionSet, FrameMode::Swung});
    kid.PlatAnimSync();
    return zNPCGoalCommon::Process(dt, ctxt);
}

bool zNPCGoalBoyRide::NPCMessage(NPCMsg* msg) {
    zNPCBalloonBoy& kid = *npc<zNPCBalloonBoy>();
    if (msg->isEvent(Event::NPCSpecialPlatformFall)) {
        // Only the pointer goes here. The change of goal waits for the next `Process`.
        kid.ent_platform = nullptr;
        return true;
    }
    if (msg->msgid == NpcMsgId::Damage) {
        // A blow shows on kid and balloon, but does not end the ride.
        DoAutoAnim(GoalSpot::SecondCue);
        kid.PlatAnimSet(BalloonAnim::Hit);
        return true;
    }
    return false;
}

zNPCGoalBoyFall::zNPCGoalBoyFall(GoalId id) : zNPCGoalCommon(id) {
    SetFlags(GoalFlag::Pushable);
    flg_npcgable.set(GoalAbility::ReviewsCollisions);
}

GoalStep zNPCGoalBoyFall::Enter(float dt, void* ctxt) {
    flg_landed = Landing::NotYet;
    return zNPCGoalCommon::Enter(dt, ctxt);
}

GoalRequest zNPCGoalBoyFall::Process(float dt, void* ctxt) {
    zNPCCommon& kid = *npc();
    if (flg_landed == Landing::NotYet) {
        // Downward speed is negative, so `max` is what caps it: with a step of 0.1 it goes from 0
        // to -1 and stops at -4.
        kid.frame->vel.y = std::max(kid.frame->vel.y - fallAcceleration * dt, -fastestFall);
        kid.colFreq = std::min(kid.colFreq, 0);
    } else if (animEndsWithin(dt) || kid.AnimCurStateID() != anid_played) {
        // The landing is over, or another state has already replaced it, as its follow-up into
        // weeping does.
        return GoalRequest::set(GoalId::BoyWeep);
    }
    return zNPCGoalCommon::Process(dt, ctxt);
}

bool zNPCGoalBoyFall::CollReview(void*) {
    const xCollis& floor = npc()->collis->floor();
    // Only the first floor counts. Later contacts would start the landing animation again.
    if (flg_landed != Landing::NotYet || !floor.hit()) {
        return false;
    }
    // A floor hit may come without an object, which has to be ruled out before asking whether it
    // is goo.
    flg_landed = floor.object && zGooIs(floor.object) ? Landing::InGoo : Landing::OnGround;
    DoAutoAnim(GoalSpot::SecondCue);
    return true;
}

zNPCGoalBoyWeep::zNPCGoalBoyWeep(GoalId id) : zNPCGoalCommon(id) {
    SetFlags(GoalFlag::Pushable);
}

GoalStep zNPCGoalBoyWeep::Enter(float dt, void* ctxt) {
    tmr_weep = jittered(weepingTime);
    spd_spin = 0.0f;
    return zNPCGoalCommon::Enter(dt, ctxt);
}

GoalRequest zNPCGoalBoyWeep::Process(float dt, void* ctxt) {
    if (tmr_weep < 0.0f) {
        return GoalRequest::set(GoalId::Idle);
    }
    // Shrinking by a factor never quite reaches 0, so a slow spin is cut off here.
    if (spd_spin < slowestSpin) {
        spd_spin = 0.0f;
    } else {
        // The cap is applied here and not at the blow: ten quick blows add up to 160 and are cut
        // to 150.
        spd_spin = std::min(spd_spin, fastestSpin) * spinKeptPerFrame;
        npc()->turnBy(-spd_spin * dt);
    }
    countDown(tmr_weep, dt);
    return zNPCGoalCommon::Process(dt, ctxt);
}

bool zNPCGoalBoyWeep::NPCMessage(NPCMsg* msg) {
    // `infotype` is tested before the damage is read, as it tells which kind of data the message
    // carries. The answer is false even for a blow that spins him, so the message is not claimed.
    if (msg->msgid == NpcMsgId::Damage && msg->infotype == NpcMsgInfo::Damage &&
        msg->damage.type == NpcDamage::Melee) {
        spd_spin += spinPerBlow;
        npc()->SndPlayRandom(NpcSound::Exclaim);
    }
    return false;
}

zNPCGoalBoySwim::zNPCGoalBoySwim(GoalId id) : zNPCGoalCommon(id) {
    SetFlags(GoalFlag::Pushable);
}
