/// Mechanisms: a slide and a turn, together or one after the other, forth and perhaps back.

#include "collision/motion/xEntMotionKinds.h"
#include "foundation/math/xMatrix.h"
#include "platform/base/report.h"
#include "world/entity/xEnt.h"

namespace {

using enum MechanismState;

/// The times of a slide or a turn as it is run, so with the ramps exchanged on the way back.
struct Stroke {
    float duration;
    float speedUp;
    float slowDown;
    float slowDownFrom;

    /// The share of the full speed at `time`.
    float throttle(float time) const {
        // The caller keeps `time` below `duration`, so the share stays above 0 to the end. With a
        // duration of 4, a speeding up of 1 and a slowing down of 2 that begins at 2, it is 0.5 at
        // time 0.5, 1 at 1.5 and 0.5 again at 3. A ramp too short to count is passed over, which
        // also avoids dividing by 0.
        if (speedUp > shortestMotionTime && time < speedUp) {
            return time / speedUp;
        }
        if (slowDown > shortestMotionTime && time > slowDownFrom) {
            return (duration - time) / slowDown;
        }
        return 1.0f;
    }
};

// Checks just the axes that the type makes use of; a pure slide may carry any number as its
// turning axis. Past this check, `rowOf` and `angleAbout` can take whatever is not X or Y to be Z.
bool hasSoundAxes(const MechanismAsset& asset) {
    const bool slides = asset.type != MechanismType::Rot;
    const bool turns = asset.type != MechanismType::Slide;
    return (!slides || asset.slide_axis <= Axis::Z) && (!turns || asset.rot_axis <= Axis::Z);
}

bool beginsWithSlide(MechanismType type) {
    using enum MechanismType;
    return type == Slide || type == SlideRot || type == SlideThenRot;
}

bool endsWithSlide(MechanismType type) {
    using enum MechanismType;
    return type == Slide || type == SlideRot || type == RotThenSlide;
}

// Ramps that overlap become half the stroke each: 1.5 and 1 in a duration of 2 turn into 1 and 1.
// This keeps the divisor in `fullSpeed` at half the duration or more.
void fitRamps(float duration, be<float>& speedUp, be<float>& slowDown) {
    if (speedUp + slowDown > duration) {
        speedUp = 0.5f * duration;
        slowDown = 0.5f * duration;
    }
}

// A ramp covers half the distance that full speed would in the same time. A distance of 6 in 4
// seconds with ramps of 1 and 1 gives 6 / (4 - 1) = 2, which covers 1 + 4 + 1.
float fullSpeed(float distance, float duration, float speedUp, float slowDown) {
    return divideOr(distance, duration - 0.5f * (speedUp + slowDown), 0.0f);
}

const xVec3& rowOf(const xMat3x3& mat, Axis axis) {
    return axis == Axis::X ? mat.right : axis == Axis::Y ? mat.up : mat.at;
}

/// Euler angles come as yaw, pitch and roll.
float& angleAbout(xVec3& euler, Axis axis) {
    return axis == Axis::X ? euler.y : axis == Axis::Y ? euler.x : euler.z;
}

// The size of the speeds holds for both ways, because exchanging the ramps does not change their
// sum. Call this once for each change of direction, or the next stroke runs away from its end.
void turnRound(MechanismMotion& mechanism) {
    mechanism.slide_speed = -mechanism.slide_speed;
    mechanism.rot_speed = -mechanism.rot_speed;
}

/// Like `xEntRotMove`, it answers whether the stroke is over.
bool xEntSldMove(const xEntMotion& motion, bool forth, float dt, xEntFrame& frame) {
    const MechanismAsset& asset = motion.asset->mechanism;
    const MechanismMotion& mechanism = motion.mechanism;
    frame.mode.set(FrameMode::AddPosition);
    // Looks ahead to the end of this frame. The last step goes exactly to the end position, which
    // removes the rounding errors that the earlier steps have added up.
    if (motion.tmr + dt >= asset.slide_tm) {
        frame.dpos = (forth ? mechanism.end_pos : mechanism.start_pos) - frame.mat.pos;
        return true;
    }
    // The way back is the way forth run backwards, so it speeds up for as long as the other slowed
    // down. With 4 seconds in all and ramps of 1 and 2, the way forth slows down from 2, and the
    // way back from 3.
    const Stroke stroke = forth ? Stroke{asset.slide_tm, asset.slide_acc_tm, asset.slide_dec_tm,
                                         mechanism.slide_dec_from}
                                : Stroke{asset.slide_tm, asset.slide_dec_tm, asset.slide_acc_tm,
                                         mechanism.slide_back_dec_from};
    // Taken at the middle of the frame, which gives the mean speed while a ramp lasts. Taken at
    // its start, the first frame of a ramp would not move at all.
    const float speed = mechanism.slide_speed * stroke.throttle(motion.tmr + 0.5f * dt);
    frame.dpos = mechanism.dir * (speed * dt);
    return false;
}

bool xEntRotMove(const xEntMotion& motion, bool forth, float dt, xEntFrame& frame) {
    const MechanismAsset& asset = motion.asset->mechanism;
    const MechanismMotion& mechanism = motion.mechanism;
    const bool over = motion.tmr + dt >= asset.rot_tm;
    if (over) {
        *mechanism.angle = forth ? mechanism.brot : mechanism.arot;
    } else {
        const Stroke stroke =
            forth ? Stroke{asset.rot_tm, asset.rot_acc_tm, asset.rot_dec_tm, mechanism.rot_dec_from}
                  : Stroke{asset.rot_tm, asset.rot_dec_tm, asset.rot_acc_tm,
                           mechanism.rot_back_dec_from};
        const float speed = mechanism.rot_speed * stroke.throttle(motion.tmr + 0.5f * dt);
        *mechanism.angle = xAngleClamp(*mechanism.angle + speed * dt);
    }
    // The angle was written through `mechanism.angle`, which points into the owner's frame, so it
    // has an effect here only if `frame` is that same frame. The matrix is built anew from the
    // angles, hence the owner's scale has to go in again.
    xEntEulerWithScale(frame.mat, frame.rot.axis, motion.owner->asset->scale);
    frame.mode.set(FrameMode::RotationSet);
    return over;
}

bool slide(const xEntMotion& motion, bool forth, float dt, xEntFrame& frame) {
    // The answer of the turn can be dropped: `xEntMechInit` has given it the same time as the
    // slide, so both end in the same frame.
    if (motion.asset->mechanism.type == MechanismType::SlideRot) {
        xEntRotMove(motion, forth, dt, frame);
    }
    return xEntSldMove(motion, forth, dt, frame);
}

/// Does this frame's part of the current state, and answers whether that is over.
bool runState(const xEntMotion& motion, float dt, xEntFrame& frame) {
    const MechanismState state = motion.mechanism.state;
    switch (state) {
        case SlidingForth:
        case SlidingBack:
            return slide(motion, state == SlidingForth, dt, frame);
        case RotatingForth:
        case RotatingBack:
            return xEntRotMove(motion, state == RotatingForth, dt, frame);
        case WaitingToReturn:
            // Unlike a stroke, a wait does not look ahead by `dt`, so even a delay of 0 takes up
            // one frame.
            return motion.tmr >= motion.asset->mechanism.ret_delay;
        case WaitingToRepeat:
            return motion.tmr >= motion.asset->mechanism.end_delay;
        default:
            return false;
    }
}

// A `SlideThenRot` that returns and repeats goes through SlidingForth, RotatingForth,
// WaitingToReturn, RotatingBack, SlidingBack and WaitingToRepeat.
MechanismState stateAfter(MechanismState state, const MechanismAsset& asset) {
    const bool once = asset.flags.has(MechanismFlag::Once);
    // Returning comes before `Once` here: a mechanism with both flags still makes its way back,
    // and comes to rest as `Undone`.
    const MechanismState atFarEnd = asset.flags.has(MechanismFlag::Returns) ? WaitingToReturn
                                    : once                                  ? Done
                                                                            : WaitingToRepeat;
    const MechanismState backAtStart = once ? Undone : WaitingToRepeat;
    switch (state) {
        case SlidingForth:
            return asset.type == MechanismType::SlideThenRot ? RotatingForth : atFarEnd;
        case RotatingForth:
            if (asset.type == MechanismType::RotThenSlide) {
                return SlidingForth;
            }
            // A wheel keeps turning, without the frame that the wait would take.
            return atFarEnd == WaitingToRepeat && asset.end_delay == 0.0f ? RotatingForth
                                                                          : atFarEnd;
        case WaitingToReturn:
            // The part that came last on the way forth is the first to be taken back.
            return endsWithSlide(asset.type) ? SlidingBack : RotatingBack;
        case SlidingBack:
            return asset.type == MechanismType::RotThenSlide ? RotatingBack : backAtStart;
        case RotatingBack:
            return asset.type == MechanismType::SlideThenRot ? SlidingBack : backAtStart;
        default:
            return state;
    }
}

/// The three states that head, or have come to rest, in one direction.
struct Heading {
    MechanismState sliding;
    MechanismState rotating;
    MechanismState atRest;
};

constexpr Heading headingForth = {SlidingForth, RotatingForth, Done};
constexpr Heading headingBack = {SlidingBack, RotatingBack, Undone};

// Turning round in mid-stroke mirrors the time, which keeps both place and speed. Half a second
// into a 4-second slide that speeds up for 1 second, the share of full speed is 0.5; the way back
// is entered at 3.5, where (4 - 3.5) / 1 is 0.5 too.
void changeHeading(xEntMotion& motion, const Heading& from, const Heading& to) {
    xEntMotionRun(&motion);
    if (motion.kind != MotionKind::Mechanism) {
        return;
    }
    const MechanismAsset& asset = motion.asset->mechanism;
    MechanismState& state = motion.mechanism.state;
    if (state == from.sliding) {
        motion.tmr = asset.slide_tm - motion.tmr;
        state = to.sliding;
    } else if (state == from.rotating) {
        motion.tmr = asset.rot_tm - motion.tmr;
        state = to.rotating;
    } else if (state == from.atRest) {
        // Also when it goes forth again, which swaps the order of a two-part mechanism. Level data
        // is made for that.
        motion.tmr = 0.0f;
        state = endsWithSlide(asset.type) ? to.sliding : to.rotating;
    } else {
        // Either headed the right way already or in a wait, which runs on. The speeds must keep
        // their sign: those of `WaitingToReturn` have been turned already.
        return;
    }
    turnRound(motion.mechanism);
}

}  // namespace

void xEntMechInit(xEntMotion* motion) {
    MechanismAsset& asset = motion->asset->mechanism;
    if (asset.slide_tm < shortestMotionTime) {
        asset.slide_tm = 1.0f;
    }
    if (asset.rot_tm < shortestMotionTime) {
        asset.rot_tm = 1.0f;
    }
    // Has to come before the ramps are fitted, so that those of the turn are measured against the
    // time that it really takes.
    if (asset.type == MechanismType::SlideRot) {
        asset.rot_tm = asset.slide_tm;
    }
    fitRamps(asset.slide_tm, asset.slide_acc_tm, asset.slide_dec_tm);
    fitRamps(asset.rot_tm, asset.rot_acc_tm, asset.rot_dec_tm);

    // Only reported here. It is `xEntMechReset` that stops such a mechanism.
    if (!hasSoundAxes(asset)) {
        reportProblem("the mechanism of entity %08X names an axis that does not exist",
                      motion->owner ? motion->owner->id : 0);
    }
}

void xEntMechReset(xEntMotion* motion) {
    const MechanismAsset& asset = motion->asset->mechanism;
    MechanismMotion& mechanism = motion->mechanism;
    const xEnt* owner = motion->owner;
    if (!hasSoundAxes(asset)) {
        xEntMotionStop(motion);
        return;
    }
    // On a first reset this leaves `angle` null, by which `xEntMechMove` knows that there is
    // nothing to run.
    if (!owner || !owner->frame || !owner->model) {
        return;
    }

    mechanism.start_pos = xEntGetPos(owner);
    mechanism.dir = rowOf(xEntGetFrame(owner), asset.slide_axis);
    mechanism.end_pos = mechanism.start_pos + mechanism.dir * asset.slide_dist;
    mechanism.slide_speed =
        fullSpeed(asset.slide_dist, asset.slide_tm, asset.slide_acc_tm, asset.slide_dec_tm);
    mechanism.slide_dec_from = asset.slide_tm - asset.slide_dec_tm;
    mechanism.slide_back_dec_from = asset.slide_tm - asset.slide_acc_tm;

    const float turn = degreesToRadians(asset.rot_dist);
    // Points into the owner's frame, so the mechanism must be reset if the owner is ever given
    // another one.
    mechanism.angle = &angleAbout(owner->frame->rot.axis, asset.rot_axis);
    mechanism.arot = *mechanism.angle;
    mechanism.brot = xAngleClamp(mechanism.arot + turn);
    // Uses the whole turn and not the difference of the two angles, which would lose full circles:
    // 720 degrees in 4 seconds without ramps make pi radians a second.
    mechanism.rot_speed = fullSpeed(turn, asset.rot_tm, asset.rot_acc_tm, asset.rot_dec_tm);
    mechanism.rot_dec_from = asset.rot_tm - asset.rot_dec_tm;
    mechanism.rot_back_dec_from = asset.rot_tm - asset.rot_acc_tm;

    mechanism.state = beginsWithSlide(asset.type) ? SlidingForth : RotatingForth;
}

void xEntMechMove(xEntMotion* motion, xScene* scene, float dt, xEntFrame* frame) {
    MechanismMotion& mechanism = motion->mechanism;
    frame->mode = {};
    if (!mechanism.angle) {
        return;  // No reset has got through.
    }
    // The frame that ends a state belongs to it whole. What is left of `dt` is not carried into
    // the next state, whose time starts at 0.
    if (!runState(*motion, dt, *frame)) {
        motion->tmr += dt;
        return;
    }

    motion->tmr = 0.0f;
    if (mechanism.state == WaitingToRepeat) {
        // From wherever the owner stands now, so a slide that does not return walks on.
        xEntMotionReset(motion, scene);
        xEntMotionRun(motion);
        return;
    }
    mechanism.state = stateAfter(mechanism.state, motion->asset->mechanism);
    // Done on entering the wait, so that the stroke after it finds its speeds ready and
    // `changeHeading` can leave the wait alone.
    if (mechanism.state == WaitingToReturn) {
        turnRound(mechanism);
    }
}

void xEntMechForward(xEntMotion* motion) {
    changeHeading(*motion, headingBack, headingForth);
}

void xEntMechReverse(xEntMotion* motion) {
    changeHeading(*motion, headingForth, headingBack);
}
