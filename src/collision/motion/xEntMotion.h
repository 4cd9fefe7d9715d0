#pragma once

/// The built-in ways for an entity to move. Its move callback asks the motion for each frame's
/// step, which goes into the motion frame as a position change, a rotation or a whole matrix.

#include "collision/motion/xEntMotionAsset.h"
#include "foundation/math/xQuat.h"

struct xEnt;
struct xEntFrame;
struct xMovePoint;
struct xScene;
struct xSpline3;

enum class ExtendRetractState : u8 { Extending, Extended, Retracting, Retracted };

struct ExtendRetractMotion {
    xVec3 a;  ///< Retracted.
    xVec3 b;  ///< Extended.
    float ext_tm = 0.0f;
    float wait_et = 0.0f;
    float ret_tm = 0.0f;
    float wait_rt = 0.0f;
    float period = 0.0f;
    float retractStart = 0.0f;  ///< Times into the cycle.
    float retractEnd = 0.0f;
    ExtendRetractState state = ExtendRetractState::Extending;
};

struct OrbitMotion {
    xVec3 start;
    xVec3 c;
    float a = 0.0f;
    float b = 0.0f;
    float p = 0.0f;
    float w = 0.0f;  ///< Radians a second.
};

/// The current leg of a path.
struct PathMotion {
    float travelled = 0.0f;
    float speed = 0.0f;
    xMovePoint* destination = nullptr;
    xMovePoint* source = nullptr;
    xSpline3* spline = nullptr;  ///< Null on a straight leg.
    float dist = 0.0f;
    xQuat startOrientation;
    xQuat endOrientation;
    bool reportedMissing = false;  ///< Of a first point that the scene lacks.
};

/// A `SlideRot` mechanism does both in the sliding states.
enum class MechanismState : u8 {
    SlidingForth,
    RotatingForth,
    WaitingToReturn,
    SlidingBack,
    RotatingBack,
    WaitingToRepeat,
    Done,    ///< At the far end, until it is reversed.
    Undone,  ///< Back at the start, until it is sent forward.
};

struct MechanismMotion {
    xVec3 start_pos;
    xVec3 end_pos;
    xVec3 dir;
    float arot = 0.0f;  ///< The angle at the start and at the end, in radians.
    float brot = 0.0f;
    float slide_speed = 0.0f;  ///< Both change sign for the way back.
    float rot_speed = 0.0f;
    MechanismState state = MechanismState::SlidingForth;
    float slide_dec_from = 0.0f;  ///< When the slowing down begins.
    float rot_dec_from = 0.0f;
    float slide_back_dec_from = 0.0f;
    float rot_back_dec_from = 0.0f;
    float* angle = nullptr;  ///< The Euler angle that it turns, in the owner's motion frame.
};

struct PendulumMotion {
    float w = 0.0f;  ///< Radians of phase a second.
    xVec3 top;       ///< The pivot.
    xMat4x3 base;    ///< The owner at the start of each period.
};

struct xEntMotion {
    xEntMotionAsset* asset = nullptr;
    MotionKind kind = MotionKind::None;
    Flags<MotionFlag> flags;
    float t = 0.0f;    ///< Time into the cycle.
    float tmr = 0.0f;  ///< On a path, the wait that is left; in a mechanism, time in its state.

    // Only the one for `kind` is in use.
    ExtendRetractMotion extendRetract;
    OrbitMotion orbit;
    PathMotion path;
    MechanismMotion mechanism;
    PendulumMotion pendulum;

    xEnt* owner = nullptr;
};

/// Times that make no sense are corrected in the asset.
void xEntMotionInit(xEntMotion* motion, xEnt* owner, xEntMotionAsset* asset);

/// Starts the motion from where the owner's model stands, so reset the owner first.
void xEntMotionReset(xEntMotion* motion, xScene* scene);

void xEntMotionMove(xEntMotion* motion, xScene* scene, float dt, xEntFrame* frame);

/// Takes the motion along with a carried owner: by `dmat` when that is given, and else by `dpos`.
void xEntMotionTranslate(xEntMotion* motion, const xVec3* dpos, const xMat4x3* dmat);

inline void xEntMotionStop(xEntMotion* motion) {
    motion->flags.set(MotionFlag::Stopped);
}

inline void xEntMotionRun(xEntMotion* motion) {
    motion->flags.clear(MotionFlag::Stopped);
}

inline bool xEntMotionIsStopped(const xEntMotion* motion) {
    return motion->flags.has(MotionFlag::Stopped);
}

/// Run a mechanism, and turn it round if it is headed the other way.
void xEntMechForward(xEntMotion* motion);
void xEntMechReverse(xEntMotion* motion);

bool xEntERIsExtending(const xEntMotion* motion);
bool xEntERIsExtended(const xEntMotion* motion);
bool xEntERIsRetracting(const xEntMotion* motion);
bool xEntERIsRetracted(const xEntMotion* motion);

/// A negative speed counts as 0.
void xEntMPSetSpeed(xEntMotion* motion, float speed);

/// Chooses the leg that leaves the source point, or stops the motion when there is none.
void xEntMPGetNext(xEntMotion* motion, const xMovePoint* previous);

/// A list of the scene's first `count` motions, to look at from a debugger.
void xEntMotionDebugInit(u16 count);
void xEntMotionDebugAdd(xEntMotion* motion);
void xEntMotionDebugExit();
