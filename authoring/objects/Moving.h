#pragma once

/// The motions of platforms, pendulums and buttons. Times are seconds and angles degrees.

#include "authoring/Name.h"
#include "collision/motion/xEntMotionAsset.h"
#include "foundation/math/xMath.h"

namespace authoring {

/// How much of a stroke's time goes into speeding up and slowing down.
struct Ramps {
    float speedUp = 0.0f;
    float slowDown = 0.0f;
};

/// Gives the builder `Self` its motion setters. It writes `motionFrom(position)` into its asset.
///
///     gate.slides(Axis::Y, 4.0f, 1.5f);                       // Once, when it is sent Run.
///     piston.slides(Axis::Z, 2.0f, 0.5f).returns(1.0f).repeats(2.0f);
///     ferry.follows(addPath(scene, "FERRY WAY", {quay, island}, PathEnds::Shuttle), 3.0f);
template <class Self>
class Moving {
public:
    /// The record that the game reads, for what no setter covers.
    xEntMotionAsset motion;

    /// The record for an owner that is placed at `position`.
    xEntMotionAsset motionFrom(const xVec3& position) const {
        xEntMotionAsset placed = motion;
        if (motion.kind == MotionKind::ExtendRetract) {
            placed.extendRetract.retracted = position;
        } else if (motion.kind == MotionKind::Orbital) {
            placed.orbit.c = position + xVec3{motion.orbit.a, 0.0f, 0.0f};
        }
        return placed;
    }

    /// Out by `extension` and back, for ever, with a wait at each end.
    Self& shuttles(const xVec3& extension, float travelTime, float wait = 0.0f) {
        begin(MotionKind::ExtendRetract).extendRetract = {.extension = extension,
                                                          .ext_tm = travelTime,
                                                          .wait_et = wait,
                                                          .ret_tm = travelTime,
                                                          .wait_rt = wait};
        return builder();
    }

    /// Round an ellipse whose centre lies `radiusX` along +X from the owner.
    Self& orbits(float radiusX, float radiusZ, float period) {
        begin(MotionKind::Orbital).orbit = {.a = radiusX, .b = radiusZ, .p = period};
        return builder();
    }

    /// From a pivot `length` above the owner. A phase of 90 starts at the far end.
    Self& swings(float length, float range, float period, float phase = 0.0f) {
        begin(MotionKind::Pendulum).pendulum = {.length = length,
                                                .range = degreesToRadians(range),
                                                .period = period,
                                                .phase = degreesToRadians(phase)};
        return builder();
    }

    // Paths.

    Self& follows(const Name& firstPoint, float speed) {
        begin(MotionKind::MovePoint).path = {.firstPointID = firstPoint.id, .speed = speed};
        return builder();
    }

    Self& facingAhead() {
        motion.flags.set(MotionFlag::Orient);
        return builder();
    }

    /// Faces ahead, and leans into curves.
    Self& banking() {
        motion.banking = 1;
        return facingAhead();
    }

    /// Needs a Run at every point.
    Self& stopsAtEachPoint() {
        motion.path.flags.set(PathFlag::StopAtEachPoint);
        return builder();
    }

    // Mechanisms. One waits for Run and makes its stroke once, unless it is told otherwise. With
    // both a slide and a turn, it makes them in the order in which they are given.

    Self& slides(Axis axis, float distance, float time, Ramps ramps = {}) {
        MechanismAsset& mechanism = addStroke(MechanismType::Slide, MechanismType::RotThenSlide);
        mechanism.slide_axis = axis;
        mechanism.slide_dist = distance;
        mechanism.slide_tm = time;
        mechanism.slide_acc_tm = ramps.speedUp;
        mechanism.slide_dec_tm = ramps.slowDown;
        return builder();
    }

    Self& turns(Axis axis, float angle, float time, Ramps ramps = {}) {
        MechanismAsset& mechanism = addStroke(MechanismType::Rot, MechanismType::SlideThenRot);
        mechanism.rot_axis = axis;
        mechanism.rot_dist = angle;
        mechanism.rot_tm = time;
        mechanism.rot_acc_tm = ramps.speedUp;
        mechanism.rot_dec_tm = ramps.slowDown;
        return builder();
    }

    /// Slides and turns at once, in the time of the slide.
    Self& together() {
        motion.mechanism.type = MechanismType::SlideRot;
        return builder();
    }

    Self& returns(float wait = 0.0f) {
        motion.mechanism.flags.set(MechanismFlag::Returns);
        motion.mechanism.ret_delay = wait;
        return builder();
    }

    /// Runs from the start of the scene, over and over.
    Self& repeats(float wait = 0.0f) {
        motion.mechanism.flags.clear(MechanismFlag::Once);
        motion.mechanism.end_delay = wait;
        return running();
    }

    Self& spins(Axis axis, float period) { return turns(axis, 360.0f, period).repeats(); }

    // For every motion, after it has been chosen.

    Self& stopped() {
        motion.flags.set(MotionFlag::Stopped);
        return builder();
    }

    Self& running() {
        motion.flags.clear(MotionFlag::Stopped);
        return builder();
    }

private:
    Self& builder() { return static_cast<Self&>(*this); }

    xEntMotionAsset& begin(MotionKind kind) {
        motion = {};
        motion.kind = kind;
        return motion;
    }

    MechanismAsset& addStroke(MechanismType alone, MechanismType afterTheOther) {
        if (motion.kind != MotionKind::Mechanism) {
            begin(MotionKind::Mechanism).mechanism = {.type = alone, .flags = MechanismFlag::Once};
            stopped();
        } else if (motion.mechanism.type != alone) {
            motion.mechanism.type = afterTheOther;
        }
        return motion.mechanism;
    }
};

}  // namespace authoring
