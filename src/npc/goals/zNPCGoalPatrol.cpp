/*
 * Moves an NPC along its path of move points, one leg at a time. Each step first settles a wait,
 * then a fresh arrival, which may push the wander goal, and only then moves along a spline, a
 * rounded curve or a straight line. All three ways of moving end a leg in the same arrival
 * routine, which tells the point, asks for the next one and decides between resting and going on.
 * The flags carry these decisions from step to step, while the path itself lives in the NPC.
 */
#include "npc/goals/zNPCGoalPatrol.h"

#include "collision/motion/zMovePoint.h"
#include "foundation/math/xMath3.h"
#include "foundation/math/xSpline.h"
#include "npc/common/zNPCCommon.h"
#include "npc/goals/zNPCGoalStd.h"
#include "npc/support/zNPCGeometry.h"
#include "world/events/zEvent.h"

namespace {

constexpr float corneringThrottle = 0.25f;
constexpr float samePlace = 0.001f;
constexpr float smallestZone = 0.25f;      ///< A point with less is one to rest at.
constexpr float shortestSmoothLeg = 1.5f;  ///< Shorter ones are walked straight.

/// Nearer than these, it makes straight for a point instead of steering, lest it circle for ever.
constexpr float homingRange = 3.0f;
constexpr float homingRangeOnCurve = 2.0f;
constexpr float homingTurnRate = 2.0f * twoPi;

constexpr float splineTurnRate = pi;
// Compared with two kinds of cosine. On a spline it is that of half the angle, which allows about
// 61 degrees; on a smoothed curve it is that of the whole angle, about 31 degrees.
constexpr float wellAligned = 0.86f;

/// What a flier has to rise in this step to be level with a point when it gets there.
float climbToward(const zNPCCommon& npc, const xVec3& offset, float dt) {
    // The share of the remaining way covered in this step, times the height to gain. At speed 6
    // and a step of 0.05 s, an offset 10 long and 2 high gives 0.06. The offset must not be zero.
    return npc.spd_throttle * dt / offset.length() * offset.y;
}

xVec3 tangentOf(const xSpline3* spline, float t) {
    xVec3 tangent;
    xSpline3_EvalSeg(spline, t, 1, tangent);
    // Where the curve has next to no direction, the tangent is taken a little further on, or a
    // little further back once t has reached 0.1.
    if (tangent.length2() < 0.000001f) {
        xSpline3_EvalSeg(spline, t < 0.1f ? t + 0.01f : t - 0.01f, 1, tangent);
    }
    return tangent;
}

/// Returns how well it was aligned before the turn: the cosine of half the angle.
float turnAlong(xEntFrame& frame, const xVec3& tangent, float largestTurn) {
    xMat3x3 wanted;
    xMat3x3 present;
    xMat3x3LookVec(wanted, -tangent);
    xMat3x3Normalize(present, frame.mat);
    const xQuat from = xQuatFromMat(present);
    xQuat to = xQuatFromMat(wanted);
    // A quaternion and its negative are the same rotation; flipping one makes the turn go the
    // shorter way round.
    if (xQuatDot(from, to) < 0.0f) {
        to = xQuatFlip(to);
    }

    // Rounding can lift the product just above 1, where the arc cosine is undefined.
    const float alignment = std::min(xQuatDot(from, to), 1.0f);
    const float angle = 2.0f * xacos(alignment);
    if (angle > largestTurn) {
        // If 1.2 radians are needed and 0.3 allowed, this goes a quarter of the way.
        xQuatNormalize(to, xQuatSlerp(from, to, largestTurn / angle));
    }
    xQuatToMat(to, frame.mat);
    frame.rot.angle = NPCC_dir_toXZAng(frame.mat.at);  // Later turns start from it.
    return alignment;
}

}  // namespace

zNPCGoalPatrol::zNPCGoalPatrol(GoalId id) : zNPCGoalCommon(id) {
    SetFlags({GoalFlag::Pushable, GoalFlag::Suspendable});
}

GoalStep zNPCGoalPatrol::Enter(float dt, void* ctxt) {
    flg_patrol = {};
    if (npc()->nav_dest) {
        Chk_AutoSmooth();
    } else {
        // Without a destination this sends no event, but it asks for the next point and marks an
        // arrival, so the first Process chooses what to do.
        DoOnArriveStuff();
    }
    return zNPCGoalCommon::Enter(dt, ctxt);
}

GoalStep zNPCGoalPatrol::Exit(float dt, void* ctxt) {
    returnFromWander();

    // A spline can only be joined at its start.
    zNPCCommon& self = *npc();
    if (self.spl_mvptspline) {
        // Makes the point that the spline leaves from the next destination, so that the NPC goes
        // back there before it sets out again.
        self.nav_dest = self.nav_lead = self.nav_curr;
        self.spl_mvptspline = nullptr;
        self.len_mvptspline = self.dst_curspline = 0.0f;
    }
    return zNPCGoalCommon::Exit(dt, ctxt);
}

GoalStep zNPCGoalPatrol::Resume(float dt, void* ctxt) {
    returnFromWander();
    return zNPCGoalCommon::Resume(dt, ctxt);
}

GoalRequest zNPCGoalPatrol::Process(float dt, void* ctxt) {
    if (flg_patrol.has(Flag::Waiting)) {
        waitAtPoint(dt);
    }
    // Tested again because the wait may just have ended, in which case the NPC sets off in this
    // same step.
    if (flg_patrol.has(Flag::Waiting)) {
        return zNPCGoalCommon::Process(dt, ctxt);
    }
    if (flg_patrol.has(Flag::Arrived)) {
        // Cleared before choosing, so that an NPC back from wandering walks on instead of
        // wandering at the same point again.
        flg_patrol.clear(Flag::Arrived);
        if (const GoalRequest request = PickTransition()) {
            return request;
        }
    }

    if (!npc()->nav_dest) {
        return GoalRequest::set(GoalId::Idle);
    }
    if (npc()->spl_mvptspline) {
        MoveSpline(dt);
    } else if (flg_patrol.has(Flag::Smoothing)) {
        MoveAutoSmooth(dt);
    } else {
        MoveNormal(dt);
    }
    return zNPCGoalCommon::Process(dt, ctxt);
}

void zNPCGoalPatrol::DoOnArriveStuff() {
    zNPCCommon* self = npc();
    if (self->nav_dest) {
        // Sent before `MvptCycle`, while `nav_dest` is still the point that was reached.
        zEntEvent(self, self->nav_dest, Event::Arrive);
    }
    flg_patrol.set(Flag::Arrived);
    flg_patrol.clear(Flag::Smoothing);
    self->MvptCycle();

    const zMovePoint* here = self->nav_curr;
    // A delay of 2 with a radius of 0 means a rest here; with a radius of 5 the NPC does not stop,
    // and the choice is left to `PickTransition`.
    if (here && here->Delay() > 0.0f && here->RadiusZone() < smallestZone) {
        tmr_wait = here->Delay();
        flg_patrol.set(Flag::Waiting);
        DoAutoAnim(GoalSpot::Pause);
    } else {
        Chk_AutoSmooth();
    }
}

void zNPCGoalPatrol::Chk_AutoSmooth() {
    const zNPCCommon& self = *npc();
    // A corner takes three points, and a path that leads straight back to where it came from has
    // none to round.
    const bool hasCorner = self.nav_curr && self.nav_dest && self.nav_lead &&
                           self.nav_dest != self.nav_curr && self.nav_lead != self.nav_curr;
    if (hasCorner && !self.spl_mvptspline &&
        self.XZDstSqToPos(self.nav_dest->PosGet()) > SQ(shortestSmoothLeg)) {
        flg_patrol.set({Flag::Smoothing, Flag::CurveDue});
    }
}

GoalRequest zNPCGoalPatrol::PickTransition() {
    if (mayWanderHere(*npc())) {
        flg_patrol.set(Flag::Wandering);
        return GoalRequest::push(GoalId::Wander);
    }
    return npc()->nav_dest ? GoalRequest() : GoalRequest::set(GoalId::Idle);
}

/// At a dead end it looks again from time to time, since the level may switch a point on.
void zNPCGoalPatrol::waitAtPoint(float dt) {
    zNPCCommon& self = *npc();
    self.VelStop();
    countDown(tmr_wait, dt);
    if (tmr_wait >= 0.0f) {
        return;
    }
    if (self.nav_dest || self.MvptCycle()) {
        flg_patrol.clear(Flag::Waiting);
        DoAutoAnim(GoalSpot::Resume);
    } else {
        // At a dead end with a delay of 5 it looks again after 5 seconds, with a delay of 0.5
        // after 2, and without a current point after 300.
        tmr_wait = std::max(self.nav_curr ? self.nav_curr->Delay() : 300.0f, 2.0f);
    }
}

void zNPCGoalPatrol::returnFromWander() {
    if (flg_patrol.has(Flag::Wandering)) {
        flg_patrol.clear(Flag::Wandering);
        Chk_AutoSmooth();
    }
}

void zNPCGoalPatrol::MoveNormal(float dt) {
    zNPCCommon& self = *npc();
    const xVec3 offset = self.travelVecToPos(self.nav_dest->PosGet());
    const float distance = offset.length();
    const float stride = self.ThrottleAccel(dt, true, strollingThrottle) * dt;

    if (distance < samePlace) {
        stepOntoDestination();
    } else if (distance > homingRange) {
        self.ThrottleApply(dt, self.steerHeading(dt, offset));
        if (self.flg_move.has(NpcMoveFlag::Flies)) {
            self.frame->dpos.y += climbToward(self, offset, dt);
        }
    } else {
        self.TurnToFace(dt, offset, homingTurnRate);
        // A stride longer than the way left would overshoot, so the NPC is put on the point
        // instead. The division below cannot meet a zero distance, which the first branch has
        // taken.
        if (stride > distance) {
            stepOntoDestination();
        } else {
            self.moveBy(offset * (stride / distance));
        }
    }
}

void zNPCGoalPatrol::MoveSpline(float dt) {
    zNPCCommon& self = *npc();
    self.frame->vel = {};
    self.frame->mode.set(FrameMode::VelocitySet);
    const float along = self.dst_curspline + self.ThrottleAccel(dt, true, strollingThrottle) * dt;
    if (along >= self.len_mvptspline) {
        stepOntoDestination();
        return;
    }

    xVec3 place;
    const float t = xSpline3_EvalArcApprox(self.spl_mvptspline, along, 0, place);
    const xVec3 tangent = tangentOf(self.spl_mvptspline, t);
    // While it faces too far from the curve it only turns on the spot: the distance along the
    // spline is not stored, so the next step tries from the same place.
    if (turnAlong(*self.frame, tangent, splineTurnRate * dt) > wellAligned) {
        self.moveBy(self.travelVecToPos(place));
        self.dst_curspline = along;
    }
}

void zNPCGoalPatrol::MoveAutoSmooth(float dt) {
    zNPCCommon& self = *npc();
    // The neighbouring points are needed to shape the curve; if either has gone since the leg
    // began, the rest is walked straight.
    if (!self.nav_curr || !self.nav_lead) {
        flg_patrol.clear(Flag::Smoothing);
        MoveNormal(dt);
        return;
    }
    if (flg_patrol.has(Flag::CurveDue)) {
        layOutCurve();
    }
    self.frame->mode = {};

    const xVec3 offset = self.travelVecToPos(pos_smooth[idx_smooth]);
    const float distance = offset.length();
    const bool isLast = idx_smooth == std::ssize(pos_smooth) - 1;
    const auto throttle = [&](bool freely) {
        return self.ThrottleAccel(dt, true, freely ? strollingThrottle : corneringThrottle);
    };

    // Within reach of this step, so it lands exactly on the curve point. Only the last one counts
    // as an arrival; the others just hand over to the next.
    if (distance < samePlace || distance < self.spd_throttle * dt) {
        self.moveBy(offset);
        if (isLast) {
            DoOnArriveStuff();
            flg_patrol.set(Flag::CurveDue);
        } else {
            ++idx_smooth;
        }
    } else if (!isLast && distance > homingRangeOnCurve) {
        const xVec3 heading = self.steerHeading(dt, offset);
        const bool climbs = std::fabs(offset.y) / distance > 0.1f;
        // Slows to a quarter of top speed until it roughly faces the way it wants to go, except
        // where height makes up more than a tenth of the offset.
        throttle(heading.dot(NPCC_faceDir(&self)) > wellAligned || climbs);
        self.ThrottleApply(dt, heading);
        if (self.flg_move.has(NpcMoveFlag::Flies)) {
            self.frame->dpos.y = climbToward(self, offset, dt);
        }
    } else {
        const xVec3 direction = offset / distance;
        self.TurnToFace(dt, direction);
        self.moveBy(direction * (throttle(direction.dot(NPCC_faceDir(&self)) > 0.5f) * dt));
    }
}

void zNPCGoalPatrol::stepOntoDestination() {
    zNPCCommon& self = *npc();
    self.frame->mat.pos = self.Pos() + self.travelVecToPos(self.nav_dest->PosGet());
    self.frame->mode.set(FrameMode::PositionSet);
    // Drops any movement already gathered in this step, which would carry the NPC off the point.
    // The arrival comes last because it may change `nav_dest`.
    self.frame->dpos = {};
    DoOnArriveStuff();
}

/// An NPC that is already part of the way along the leg does not go back to its start.
void zNPCGoalPatrol::layOutCurve() {
    const zNPCCommon& self = *npc();
    const xVec3& start = self.nav_curr->PosGet();
    const xVec3& end = self.nav_dest->PosGet();
    const bool underWay = self.XZDstSqToPos(end) < xVec3Dist2(start, end);
    // The leg lies between the two middle points, and the outer two are its neighbours on the
    // path. On a first leg, with no past point, the start serves twice.
    pos_smooth = NPCC_GenSmooth({self.nav_past ? self.nav_past->PosGet() : start,
                                 underWay ? self.Pos() : start, end, self.nav_lead->PosGet()});
    flg_patrol.clear(Flag::CurveDue);
    idx_smooth = 0;
}
