/*
 * Moves entities along motions described by an asset: a shuttle between two points, an orbit, a
 * pendulum, and two kinds handed on to the xEntMP and xEntMech functions. Init derives the
 * constants, Reset sets the clock to 0 and notes the starting pose, and Move turns a time step
 * into a change of the frame, so they are called in that order. The shuttle and the orbit leave a
 * displacement in dpos; the pendulum writes the matrix itself.
 */
#include "collision/motion/xEntMotion.h"

#include "collision/motion/xEntMotionKinds.h"
#include "foundation/math/xMatrix.h"
#include "foundation/memory/xMemMgr.h"
#include "world/entity/xEnt.h"

namespace {

// Its size is the capacity set by xEntMotionDebugInit. Until then it is empty, and nothing is
// recorded.
std::span<xEntMotion*> debugList;
std::size_t debugCount = 0;

/// Corrects a period of none in the asset, and returns its angular speed.
float angularSpeed(be<float>& period) {
    // The asset itself is changed, so callers read the period after this call. One that is too
    // short becomes 1, for a speed of 2 pi.
    if (period <= shortestMotionTime) {
        period = 1.0f;
    }
    return twoPi / period;
}

// Takes off one period and keeps the rest, so no time is lost: 4.05 with a period of 4 becomes
// 0.05. Once is enough while steps are shorter than the period.
void wrapCycle(xEntMotion& motion, float period) {
    if (motion.t - period > 0.0f) {
        motion.t -= period;
    }
}

/// A step that crosses the end of the cycle goes back to the exact start, or errors would pile up.
bool endsCycle(const xEntMotion& motion, float period, float dt) {
    const float left = period - motion.t;
    return left > 0.0f && left < dt;
}

// Extend and retract.

void initExtendRetract(ExtendRetractMotion& shuttle, const ExtendRetractAsset& asset) {
    shuttle.a = asset.retracted;
    shuttle.b = shuttle.a + asset.extension;
    shuttle.ext_tm = asset.ext_tm;
    shuttle.wait_et = asset.wait_et;
    shuttle.ret_tm = asset.ret_tm;
    shuttle.wait_rt = asset.wait_rt;
    // The phases become times on one clock: 2 out, 1 of waiting, 2 back and 3 of waiting give a
    // retractStart of 3, a retractEnd of 5 and a period of 8.
    shuttle.retractStart = shuttle.ext_tm + shuttle.wait_et;
    shuttle.retractEnd = shuttle.retractStart + shuttle.ret_tm;
    shuttle.period = shuttle.retractEnd + shuttle.wait_rt;
}

void moveExtendRetract(xEntMotion& motion, float dt, xEntFrame& frame) {
    ExtendRetractMotion& shuttle = motion.extendRetract;
    const auto travel = [&](const xVec3& from, const xVec3& to, float duration, float arrival) {
        // The last step goes exactly to the end point, whatever the earlier ones added up to.
        // Those are equal: 0.1 of 2 seconds is a twentieth of the way.
        const bool lands = arrival - motion.t < dt;
        frame.dpos = lands ? to - frame.mat.pos : (to - from) * divideOr(dt, duration, 0.0f);
        frame.mode = FrameMode::AddPosition;
    };

    // Wrapped first, because the phase tests below compare t with times inside one cycle. The
    // waits write neither dpos nor mode.
    wrapCycle(motion, shuttle.period);
    if (xEntERIsExtending(&motion)) {
        travel(shuttle.a, shuttle.b, shuttle.ext_tm, shuttle.ext_tm);
        shuttle.state = ExtendRetractState::Extending;
    } else if (xEntERIsExtended(&motion)) {
        shuttle.state = ExtendRetractState::Extended;
    } else if (xEntERIsRetracting(&motion)) {
        travel(shuttle.b, shuttle.a, shuttle.ret_tm, shuttle.retractEnd);
        shuttle.state = ExtendRetractState::Retracting;
    } else {
        shuttle.state = ExtendRetractState::Retracted;
    }
}

// Orbit.

void initOrbit(OrbitMotion& orbit, OrbitAsset& asset) {
    orbit.c = asset.c;
    orbit.a = asset.a;
    orbit.b = asset.b;
    orbit.w = angularSpeed(asset.p);
    orbit.p = asset.p;
}

void moveOrbit(xEntMotion& motion, float dt, xEntFrame& frame) {
    const OrbitMotion& orbit = motion.orbit;
    if (endsCycle(motion, orbit.p, dt)) {
        frame.dpos = orbit.start - frame.mat.pos;
    } else {
        // The exact chord of x = -a cos(wt), z = -b sin(wt) over the step.
        const float midAngle = orbit.w * (motion.t + 0.5f * dt);
        // From t 0 with a period of 4, a step of 1 has a middle angle of 45 degrees and a chord of
        // 1.414, so x moves by a, from -a to 0.
        const float chord = 2.0f * isin(orbit.w * 0.5f * dt);
        frame.dpos = {chord * orbit.a * isin(midAngle), 0.0f, -chord * orbit.b * icos(midAngle)};
    }
    frame.mode = FrameMode::AddPosition;
    wrapCycle(motion, orbit.p);
}

// Pendulum.

void resetPendulum(xEntMotion& motion) {
    const PendulumAsset& asset = motion.asset->pendulum;
    // Expects the owner at its unswung pose, since the phase is applied on top of the frame as it
    // stands.
    xMat4x3& mat = xEntGetFrame(motion.owner);

    xMat3x3 swing;
    xMat3x3Rot(swing, xVec3Normalized(mat.at), asset.range * isin(asset.phase));
    const xVec3 rod = {0.0f, asset.length, 0.0f};
    const xVec3 swungRod = xMat3x3RMulVec(swing, rod);
    xMat3x3Mul(mat, mat, swing);
    // Swings the owner about a fixed pivot: top comes out as the old position plus the unswung
    // rod, whatever the phase.
    mat.pos += rod - swungRod;

    motion.pendulum.top = mat.pos + swungRod;
    motion.pendulum.base = mat;
}

void movePendulum(xEntMotion& motion, float dt, xEntFrame& frame) {
    const PendulumAsset& asset = motion.asset->pendulum;
    const PendulumMotion& pendulum = motion.pendulum;
    if (endsCycle(motion, asset.period, dt)) {
        frame.mat = pendulum.base;
        frame.mode = {FrameMode::PositionSet, FrameMode::RotationSet};
    } else {
        // The exact change of range sin(wt + phase) over the step.
        const float halfStep = 0.5f * dt;
        // With a phase of 0 and a period of 4, a step of 1 from t 0 gives 2 * range * 0.707 *
        // 0.707, which is range: the full swing after a quarter of the cycle.
        const float angle = 2.0f * asset.range * isin(pendulum.w * halfStep) *
                            icos((motion.t + halfStep) * pendulum.w + asset.phase);
        xMat4x3 swing;
        xMat4x3Rot(swing, xVec3Normalized(frame.mat.at), angle, pendulum.top);
        xMat4x3Mul(frame.mat, frame.mat, swing);
        frame.mode = {FrameMode::PositionSet, FrameMode::Swung};
    }
    wrapCycle(motion, asset.period);
}

}  // namespace

void xEntMotionInit(xEntMotion* motion, xEnt* owner, xEntMotionAsset* asset) {
    // Kept and read again by xEntMotionReset and the pendulum's steps, so the asset must outlive
    // the motion.
    motion->asset = asset;
    motion->kind = asset->kind;
    motion->flags = asset->flags;
    motion->owner = owner;
    switch (motion->kind) {
        case MotionKind::ExtendRetract:
            initExtendRetract(motion->extendRetract, asset->extendRetract);
            break;
        case MotionKind::Orbital:
            initOrbit(motion->orbit, asset->orbit);
            break;
        case MotionKind::Mechanism:
            xEntMechInit(motion);
            break;
        case MotionKind::Pendulum:
            motion->pendulum.w = angularSpeed(asset->pendulum.period);
            break;
        default:
            break;
    }
    xEntMotionDebugAdd(motion);
}

void xEntMotionReset(xEntMotion* motion, xScene* scene) {
    motion->flags = motion->asset->flags;
    motion->t = 0.0f;
    motion->tmr = 0.0f;
    switch (motion->kind) {
        case MotionKind::ExtendRetract:
            motion->extendRetract.state = ExtendRetractState::Extending;
            break;
        case MotionKind::Orbital:
            // moveOrbit returns to this place at the end of a cycle. It counts as the orbit's -a
            // end, where t is 0.
            motion->orbit.start = xEntGetPos(motion->owner);
            break;
        case MotionKind::MovePoint:
            xEntMPReset(motion, scene);
            break;
        case MotionKind::Mechanism:
            xEntMechReset(motion);
            break;
        case MotionKind::Pendulum:
            resetPendulum(*motion);
            break;
        default:
            break;
    }
}

void xEntMotionMove(xEntMotion* motion, xScene* scene, float dt, xEntFrame* frame) {
    if (xEntMotionIsStopped(motion)) {
        return;
    }
    switch (motion->kind) {
        case MotionKind::ExtendRetract:
            moveExtendRetract(*motion, dt, *frame);
            break;
        case MotionKind::Orbital:
            moveOrbit(*motion, dt, *frame);
            break;
        case MotionKind::MovePoint:
            xEntMPMove(motion, scene, dt, frame);
            break;
        case MotionKind::Mechanism:
            xEntMechMove(motion, scene, dt, frame);
            break;
        case MotionKind::Pendulum:
            movePendulum(*motion, dt, *frame);
            break;
        default:
            frame->mode = {};
            break;
    }
    // Advanced last: the movers above take t as the start of the step. A stopped motion keeps its
    // t and resumes from there.
    motion->t += dt;
}

// Moves the stored points of a motion, not the owner's frame. dmat wins when both are given; dpos
// may be null only if dmat is not.
void xEntMotionTranslate(xEntMotion* motion, const xVec3* dpos, const xMat4x3* dmat) {
    xMat4x3 change = g_I3;
    if (dmat) {
        change = *dmat;
    } else {
        change.pos = *dpos;
    }
    const auto carry = [&](xVec3& point) { point = xMat4x3Toworld(change, point); };

    switch (motion->kind) {
        case MotionKind::ExtendRetract:
            carry(motion->extendRetract.a);
            carry(motion->extendRetract.b);
            break;
        case MotionKind::Orbital:
            // Without this the end of the cycle would bring the owner back to the old place.
            carry(motion->orbit.start);
            carry(motion->orbit.c);
            break;
        case MotionKind::Mechanism:
            carry(motion->mechanism.start_pos);
            carry(motion->mechanism.end_pos);
            motion->mechanism.dir = xMat3x3RMulVec(change, motion->mechanism.dir);
            break;
        case MotionKind::Pendulum:
            carry(motion->pendulum.top);
            xMat4x3Mul(motion->pendulum.base, motion->pendulum.base, change);
            break;
        default:
            break;
    }
}

// The four tests share half-open bounds, so with no negative times exactly one holds, and a phase
// of length 0 is skipped. They apply to ExtendRetract motions only.
bool xEntERIsExtending(const xEntMotion* motion) {
    return motion->t < motion->extendRetract.ext_tm;
}

bool xEntERIsExtended(const xEntMotion* motion) {
    const ExtendRetractMotion& shuttle = motion->extendRetract;
    return motion->t >= shuttle.ext_tm && motion->t < shuttle.retractStart;
}

bool xEntERIsRetracting(const xEntMotion* motion) {
    const ExtendRetractMotion& shuttle = motion->extendRetract;
    return motion->t >= shuttle.retractStart && motion->t < shuttle.retractEnd;
}

// There is no upper bound, as t may lie past the period until the next move wraps it.
bool xEntERIsRetracted(const xEntMotion* motion) {
    return motion->t >= motion->extendRetract.retractEnd;
}

void xEntMotionDebugInit(u16 count) {
    debugList = xMemNewSpan<xEntMotion*>(count);
    debugCount = 0;
}

// A motion beyond the capacity is left out without notice.
void xEntMotionDebugAdd(xEntMotion* motion) {
    if (debugCount < debugList.size()) {
        debugList[debugCount++] = motion;
    }
}

void xEntMotionDebugExit() {
    debugList = {};
    debugCount = 0;
}
