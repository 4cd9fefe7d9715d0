/*
 * Lets an NPC stroll about a home point in legs of random length, turning at the edge of the zone
 * or when a leg has lasted long enough. `Enter` fixes the home, the radius and the first leg;
 * `Process` runs the timers, picks a new direction when one is due, and then walks, pops itself or
 * pushes a fidget.
 */
#include "npc/goals/zNPCGoalWander.h"

#include "collision/motion/zMovePoint.h"
#include "foundation/util/xUtil.h"
#include "npc/common/zNPCCommon.h"
#include "npc/goals/zNPCGoalPatrol.h"
#include "npc/support/zNPCGeometry.h"
#include "world/flow/zGlobals.h"

namespace {

constexpr float longestFirstLeg = 3.0f;  ///< Seconds.
constexpr float shyRange = 10.0f;

/// Away from the player, or to one side of him when he is right here.
xVec3 wayFromPlayer(const zNPCCommon& npc) {
    xVec3 toPlayer;
    const float distance2 = npc.XYZDstSqToPlayer(&toPlayer);
    // This close, the direction to the player says little and may have no length, so a coin toss
    // picks his right or left.
    if (distance2 < 1.0f) {
        const xVec3& side = NPCC_rightDir(&globals.player.ent);
        return xUtil_yesno(0.5f) ? side : -side;
    }
    return distance2 < SQ(shyRange) ? -toPlayer.normal() : g_O3;
}

}  // namespace

zNPCGoalWander::zNPCGoalWander(GoalId id) : zNPCGoalCommon(id) {
    SetFlags({GoalFlag::Pushable, GoalFlag::Suspendable});
}

GoalStep zNPCGoalWander::Enter(float dt, void* ctxt) {
    zNPCCommon* self = npc();
    restartFidgetTimer(*self);

    const zMovePoint* here = self->nav_curr;
    pos_home = here ? here->PosGet() : self->Pos();
    // Without a move point, or with zeros in it, the NPC still gets one second and a radius of
    // one.
    tmr_remain = std::max(here ? here->Delay() : 0.0f, 1.0f);
    rad_wander = std::max(here ? here->RadiusZone() : 0.0f, 1.0f);

    const float ahead = 0.75f * rad_wander * xurand();
    const float aside = 0.1875f * rad_wander * 2.0f * (xurand() - 0.5f);
    const xVec3 firstAim = pos_home + NPCC_faceDir(self) * ahead + NPCC_rightDir(self) * aside;
    dir_wander = self->travelVecToPos(firstAim).safe_normal(NPCC_faceDir(self));
    // A radius of 4 gives a first leg of 0.25 to 1 second; a radius of 20 is capped at 3 seconds,
    // with a minimum of 0.75.
    tmr_maxWalk = std::min(0.25f * rad_wander, longestFirstLeg);
    tmr_minWalk = 0.25f * tmr_maxWalk;
    return zNPCGoalCommon::Enter(dt, ctxt);
}

GoalStep zNPCGoalWander::Resume(float dt, void* ctxt) {
    restartFidgetTimer(*npc());
    return zNPCGoalCommon::Resume(dt, ctxt);
}

GoalRequest zNPCGoalWander::Process(float dt, void* ctxt) {
    zNPCCommon& self = *npc();
    countDown(tmr_remain, dt);
    countDown(tmr_maxWalk, dt);
    countDown(tmr_minWalk, dt);

    // Compares squares, so the edge begins at about 97% of the radius.
    const bool atEdge = self.XYZDstSqToPos(pos_home) > 0.95f * SQ(rad_wander);
    if (tmr_minWalk < 0.0f && (atEdge || tmr_maxWalk < 0.0f)) {
        CalcNewDir();
    }
    if (tmr_remain < 0.0f && !staysOn()) {
        return GoalRequest::pop();
    }
    if (!flg_wander.has(FidgetFlag::NeverFidgets) && self.tmr_fidget < 0.0f) {
        return GoalRequest::push(GoalId::Fidget);
    }

    walk(dt);
    countDown(self.tmr_fidget, dt);
    return zNPCGoalCommon::Process(dt, ctxt);
}

void zNPCGoalWander::CalcNewDir() {
    const zNPCCommon& self = *npc();
    const float distance = NPCC_aimVary(dir_wander, self.Pos(), pos_home, rad_wander, {});
    if (self.flg_move.has(NpcMoveFlag::Walks)) {
        dir_wander.y = 0.0f;
    }
    if (distance < rad_wander) {
        dir_wander += wayFromPlayer(self);
    }
    dir_wander.normalize();

    const float topSpeed = self.cfg_npc->MoveSpeed;
    // The lower branch also keeps a zero speed out of the division. At speed 2 and a distance of
    // 4, the leg lasts at least 2 seconds.
    const float secondsPerUnit = topSpeed < 0.5f ? 0.25f : 1.0f / topSpeed;
    const float wayHome = std::max(distance, 0.5f);
    tmr_minWalk = wayHome * secondsPerUnit;
    tmr_maxWalk = (wayHome + rad_wander * xurand()) * secondsPerUnit;
}

bool zNPCGoalWander::staysOn() {
    const zNPCCommon& self = *npc();
    // Three cases: without a point it roams 3 seconds more; at a point that leads nowhere it
    // starts the delay again; with a destination the time stays used up and `Process` pops the
    // goal.
    if (!self.nav_curr) {
        tmr_remain = 3.0f;
    } else if (!self.nav_dest) {
        zMovePoint* next = nullptr;
        zMovePointGetNext(self.nav_curr, nullptr, &next, nullptr);
        if (!next) {
            tmr_remain = self.nav_curr->Delay();
        }
    }
    return tmr_remain > 0.0f;
}

void zNPCGoalWander::walk(float dt) {
    zNPCCommon& self = *npc();
    const float stride = self.ThrottleAccel(dt, true, strollingThrottle) * dt;
    self.ThrottleApply(dt, self.steerHeading(dt, dir_wander));

    const xVec3 toHome = self.XYZVecToPos(pos_home);
    // The height test also ensures that the division below is not by zero.
    if (self.flg_move.has(NpcMoveFlag::Flies) && std::fabs(toHome.y) > 0.1f) {
        self.frame->dpos.y = stride * toHome.y / toHome.length2();
    }
}
