// How the ghost floats toward a destination, turns toward a wanted direction, and picks points of
// its orbit.

#include <cassert>

#include "bosses/ghost/zNPCGrimwake.h"
#include "foundation/math/xAccel.h"
#include "foundation/math/xMath.h"
#include "foundation/math/xMatrix.h"
#include "render/model/xModel.h"

namespace {

using grimwake::tweak;

/// Below these a speed is at rest, and two directions agree.
constexpr float restingSpeed = 1e-5f;
constexpr float facingTolerance = 0.001f;

/// Coming to rest: slower than this, and this near the destination, both squared.
constexpr float arrivedSpeed2 = 0.01f;
constexpr float arrivedDist2 = 0.01f;

/// The step along one axis toward what remains of the way there.
float followStep(float remaining, float& vel, float accel, float maxVel, float dt) {
    float step = 0.0f;
    xAccelMove(step, vel, accel, dt, remaining, maxVel);
    return step;
}

}  // namespace

xVec3& zNPCGrimwake::get_center() const {
    assert(frame);
    return frame->mat.pos;
}

xVec3 zNPCGrimwake::get_facing() const {
    return frame->mat.at;
}

xVec3 zNPCGrimwake::get_orbit() const {
    return asset->pos;
}

xVec3 zNPCGrimwake::boneLoc(Bone bone) const {
    return xMat4x3Toworld(xModelGetFrame(model), BonePos(static_cast<int>(bone)));
}

// Both tests are needed: a ghost that races through the destination is near but not slow. The
// limits come to 0.1 units a second and 0.1 units.
bool zNPCGrimwake::arrived() const {
    return move.vel.length2() < arrivedSpeed2 &&
           (move.dest - get_center()).length2() < arrivedDist2;
}

void zNPCGrimwake::update_move(float dt) {
    xMat4x3& mat = frame->mat;
    switch (moveMode) {
        case MoveMode::Follow: {
            // In this mode `move.vel` and the limits are per axis of the ghost's own frame, so the
            // way left is turned into that frame and the step is turned back into the world.
            const xVec3 remaining = xMat3x3LMulVec(mat, move.dest - mat.pos);
            const xVec3 step = {
                followStep(remaining.x, move.vel.x, move.accel.x, move.max_vel.x, dt),
                followStep(remaining.y, move.vel.y, move.accel.y, move.max_vel.y, dt),
                followStep(remaining.z, move.vel.z, move.accel.z, move.max_vel.z, dt),
            };
            mat.pos += xMat3x3RMulVec(mat, step);
            break;
        }
        case MoveMode::Accelerate:
            // The position takes the old velocity plus half the acceleration's share; updating the
            // velocity first would count that share three times over.
            mat.pos += move.vel * dt + move.accel * (0.5f * dt * dt);
            move.vel += move.accel * dt;
            break;
        case MoveMode::ConstantVelocity:
            mat.pos += move.vel * dt;
            break;
        case MoveMode::Stop:
            for (int axis = 0; axis < 3; ++axis) {
                float& pos = (&mat.pos.x)[axis];
                xAccelStop(pos, (&move.vel.x)[axis], (&move.accel.x)[axis], dt);
            }
            break;
        case MoveMode::None:
            break;
    }
}

void zNPCGrimwake::update_turn(float dt) {
    if (!turning()) {
        return;
    }
    xMat4x3& mat = frame->mat;
    float yaw = std::atan2(mat.at.x, mat.at.z);
    // `wantedDir` holds the world's x and z in its x and y. A yaw of 0 faces along +z.
    const float wanted = std::atan2(wantedDir.x, wantedDir.y);
    float difference = wanted - yaw;
    // Brings the difference into half a turn either way, so the ghost takes the short way round.
    // From 170 to -170 degrees it is -340, which becomes 20, and the target below is 190 rather
    // than -170.
    while (difference > pi) {
        difference -= twoPi;
    }
    while (difference <= -pi) {
        difference += twoPi;
    }
    xAccelMove(yaw, yawVel, yawAccel, dt, yaw + difference, yawMaxVel);
    const float sine = isin(yaw);
    const float cosine = icos(yaw);
    // The axes are rebuilt from the yaw alone, which keeps the ghost upright and stops rounding
    // errors from building up.
    mat.right = {cosine, 0.0f, -sine};
    mat.up = g_Y3;
    mat.at = {sine, 0.0f, cosine};
}

bool zNPCGrimwake::turning() const {
    if (std::fabs(yawVel) > restingSpeed) {
        return true;
    }
    // At rest and without acceleration no turn can start, whatever the direction wanted.
    if (std::fabs(yawAccel) <= restingSpeed) {
        return false;
    }
    const xVec3 facing = get_facing();
    const bool byX = wantedDir.x > wantedDir.y;
    const float wanted = byX ? wantedDir.x : wantedDir.y;
    const float faced = byX ? facing.x : facing.z;
    return std::fabs(faced - wanted) > facingTolerance;
}

bool zNPCGrimwake::turning(float tolerance) const {
    const xVec3 facing = get_facing();
    // A tolerance of 0.1 counts as turning while the spin exceeds a tenth of its maximum or the
    // facing is more than about 26 degrees off.
    return std::fabs(yawVel) > tolerance * yawMaxVel ||
           wantedDir.dot({facing.x, facing.z}) < 1.0f - tolerance;
}

void zNPCGrimwake::turn_to_face(const xVec3& point) {
    facingPlayer = false;
    const xVec3 offset = point - get_center();
    const xVec2 level = {offset.x, offset.z};
    // A point straight above or below gives no direction, so the old one stays.
    if (level.length2() > 1e-5f) {
        wantedDir = level.normal();
    }
}

void zNPCGrimwake::reset_speed() {
    yawAccel = tweak.turn_accel;
    yawMaxVel = tweak.turn_max_vel;
    assert(round < grimwake::roundCount);
    // The round scales movement but not turning. With a multiplier of 1.5 an `accel` of (1, 3,
    // 2.5) becomes (1.5, 4.5, 3.75).
    const float mult = tweak.speed_mult[round];
    move.accel = tweak.accel * mult;
    move.max_vel = tweak.max_vel * mult;
}

// `deceleration` is a positive size; each axis gets the sign against its velocity. The axes stop
// separately: at 20, speeds of 4 and 2 take 0.2 and 0.1 seconds.
void zNPCGrimwake::halt(float deceleration) {
    moveMode = MoveMode::Stop;
    for (int axis = 0; axis < 3; ++axis) {
        (&move.accel.x)[axis] = (&move.vel.x)[axis] >= 0.0f ? -deceleration : deceleration;
    }
}

xVec3 zNPCGrimwake::random_orbit(const xVec3& from, float minAngle, float maxAngle) const {
    const xVec3 center = get_orbit();
    const xVec3 offset = from - center;
    const xVec2 level = {offset.x, offset.z};
    const float base = level.length2() > 1e-5f ? std::atan2(level.x, level.y) : 0.0f;
    // Half a turn to either side already covers the whole circle.
    maxAngle = std::min(maxAngle, pi);
    float angle = minAngle + (maxAngle - minAngle) * xurand();
    constexpr u32 otherWay = 1u << 13;
    if (xrand() & otherWay) {
        angle = -angle;
    }
    const float heading = base + angle;
    // From a point due +z of the centre, an angle of 90 degrees gives the orbit point on the +x
    // side, or on the -x side when the sign was flipped. The height is the centre's, not that of
    // `from`.
    return center + xVec3{isin(heading), 0.0f, icos(heading)} * tweak.orbit_radius;
}
