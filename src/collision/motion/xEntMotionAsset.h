#pragma once

/// How a platform, pendulum or button moves, as part of its asset. Times are in seconds.

#include "platform/base/endian.h"
#include "platform/base/vectors.h"

enum class MotionKind : u8 {
    ExtendRetract = 0,
    Orbital = 1,
    Spline = 2,  ///< Does not move.
    MovePoint = 3,
    Mechanism = 4,
    Pendulum = 5,
    None = 6,  ///< Nor does any other number.
};

enum class MotionFlag : u16 {
    Orient = 0x1,  ///< The owner faces along its path of move points.
    Stopped = 0x4,
};

/// Shuttles between two points, and waits at each.
struct ExtendRetractAsset {
    be<xVec3> retracted;
    be<xVec3> extension;  ///< From there to the extended position.
    be<float> ext_tm;
    be<float> wait_et;
    be<float> ret_tm;
    be<float> wait_rt;
};

/// A level ellipse, entered at its lowest x.
struct OrbitAsset {
    be<xVec3> c;  ///< The centre. The owner's own position decides where the ellipse lies.
    be<float> a;  ///< Radius along x.
    be<float> b;  ///< Radius along z.
    be<float> p;  ///< Period.
};

enum class PathFlag : u32 { StopAtEachPoint = 0x1 };

/// Travels from move point to move point.
struct PathAsset {
    be<Flags<PathFlag>> flags;
    be<u32> firstPointID;
    be<float> speed;
};

enum class MechanismType : u8 { Slide, Rot, SlideRot, SlideThenRot, RotThenSlide };

enum class MechanismFlag : u8 {
    Returns = 0x1,
    Once = 0x2,  ///< It does not begin again at the end of its cycle.
};

enum class Axis : u8 { X, Y, Z };

/// Slides along one of the owner's axes, turns about one, or does both.
struct MechanismAsset {
    MechanismType type = MechanismType::Slide;
    be<Flags<MechanismFlag>> flags;
    Axis slide_axis = Axis::X;
    Axis rot_axis = Axis::X;
    be<float> slide_dist;
    be<float> slide_tm;  ///< In all, with the speeding up and the slowing down.
    be<float> slide_acc_tm;
    be<float> slide_dec_tm;
    be<float> rot_dist;  ///< Degrees.
    be<float> rot_tm;
    be<float> rot_acc_tm;
    be<float> rot_dec_tm;
    be<float> ret_delay;  ///< Before returning.
    be<float> end_delay;  ///< Before beginning again.
};

/// Swings about the owner's at-axis, from a pivot above it.
struct PendulumAsset {
    u8 unused[4] = {};
    be<float> length;
    be<float> range;  ///< Radians to either side.
    be<float> period;
    be<float> phase;  ///< Radians.
};

struct xEntMotionAsset {
    constexpr xEntMotionAsset() : mechanism() {}

    MotionKind kind = MotionKind::None;
    u8 banking = 0;  ///< 1: lean into the curves of a path.
    be<Flags<MotionFlag>> flags;
    union {
        ExtendRetractAsset extendRetract;
        OrbitAsset orbit;
        PathAsset path;
        MechanismAsset mechanism;
        PendulumAsset pendulum;
    };
};
static_assert(sizeof(xEntMotionAsset) == 48);
