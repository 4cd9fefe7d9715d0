/*
 * Flies the villain round a ring, turns it and tilts its gun toward the player. refresh_orbit sets
 * the ring's centre and radius, update_follow picks a destination on that ring, and update_move
 * steps toward it. They share `move`, whose velocity changes meaning with move_mode: along the
 * ring, up and outward in Orbit, but world x, y and z in Free and Braking. Code that leaves Orbit
 * therefore converts the velocity before it changes the mode.
 */
#include <cmath>

#include "bosses/base/bossTurn.h"
#include "bosses/villain/zNPCBDorrig.h"
#include "collision/motion/zMovePoint.h"
#include "foundation/math/xAccel.h"
#include "foundation/math/xMath.h"
#include "player/zEntPlayerMove.h"
#include "render/anim/xAnimPlay.h"
#include "render/model/xModel.h"
#include "world/flow/zGlobals.h"

namespace {

using namespace dorrig;

/// Nearer the centre than this, a point has no direction on the ring.
constexpr float centreEpsilon = 0.00001f;
/// The predicted player must be farther than this from the centre to give a direction.
constexpr float predictEpsilonSq = 0.001f;
/// The start speed handed to the time of the player's orbit move, which reads none: the arc is
/// timed from a standstill.
constexpr float unreadStartSpeed = 1.0e9f;
/// Bit 13 of a random draw turns an offset the other way.
constexpr u32 flipBit = 1u << 13;

/// The horizontal offset of `point` from `center`, as (x, z).
xVec2 across(const xVec3& center, const xVec3& point) {
    // The result's y holds world z. Hence std::atan2(offset.x, offset.y) gives a yaw of zero along
    // +Z that grows toward +X.
    return {point.x - center.x, point.z - center.z};
}

/// The unit vector outward, or +X at the centre itself.
xVec2 radialUnit(const xVec2& offset) {
    const float length = offset.length();
    return length > centreEpsilon ? offset * (1.0f / length) : xVec2{1, 0};
}

float wrapAngle(float angle) {
    // Brings an angle into the half turn either side of zero, so that a difference of two yaws
    // takes the short way round: 350 degrees becomes 530, then 170, then -10.
    return xrmod(pi + angle) - pi;
}

xVec3 onRing(const xVec3& center, float radius, float yaw) {
    return {center.x + radius * std::sin(yaw), center.y, center.z + radius * std::cos(yaw)};
}

float drawBetween(float low, float high) {
    return low + xurand() * (high - low);
}

}  // namespace

namespace dorrig {

xVec3 worldToRingLoc(const xVec3& center, const xVec3& point) {
    // The ring place is arc length, height above the centre and radius. A point 10 units out along
    // +X has a yaw of 90 degrees, so its arc is 15.7 and its radius 10.
    const xVec2 offset = across(center, point);
    const float radius = offset.length();
    const float angle = std::atan2(offset.x, offset.y);
    return {radius * angle, point.y - center.y, radius};
}

xVec3 ring_to_world_loc(const xVec3& center, const xVec3& ring) {
    const float height = center.y + ring.y;
    // Arc over radius gives the angle back, which fails at radius zero; such a place lies on the
    // centre's axis whatever its arc.
    if (std::fabs(ring.z) <= centreEpsilon) {
        return {center.x, height, center.z};
    }
    const float angle = ring.x / ring.z;
    return {center.x + ring.z * std::sin(angle), height, center.z + ring.z * std::cos(angle)};
}

// The tangent (-u.z, u.x) turns against the growing arc: a push along it sends the villain the
// other way round the ring. Kept, since its flight is tuned with it.
xVec3 world_to_ring_vel(const xVec3& center, const xVec3& point, const xVec3& velocity) {
    const xVec2 unit = radialUnit(across(center, point));
    const xVec2 tangent = {-unit.y, unit.x};
    const xVec2 flat = {velocity.x, velocity.z};
    return {flat.dot(tangent), velocity.y, flat.dot(unit)};
}

xVec3 ring_to_world_vel(const xVec3& center, const xVec3& point, const xVec3& velocity) {
    // Uses the same tangent as world_to_ring_vel, so converting there and back at one point
    // returns the same velocity. Changing the sign in one of the two would break that.
    const xVec2 unit = radialUnit(across(center, point));
    const xVec2 flat = xVec2{-unit.y, unit.x} * velocity.x + unit * velocity.z;
    return {flat.x, velocity.y, flat.y};
}

xVec3 update_move_orbit(const xVec3& center, const xVec3& position, MoveRecord& move, float dt) {
    const xVec2 now = across(center, position);
    const xVec2 target = across(center, move.dest);
    const float radiusNow = now.length();
    const float radiusTarget = target.length();
    const float angleNow = std::atan2(now.x, now.y);
    const float angleTarget = std::atan2(target.x, target.y);

    // What is left to travel as arc, height and radius. From a yaw of 170 degrees to -170 the raw
    // difference is -340, which wraps to +20; at a target radius of 12 that is an arc of about 4.2
    // units.
    const xVec3 difference = {wrapAngle(angleTarget - angleNow) * radiusTarget,
                              move.dest.y - position.y, radiusTarget - radiusNow};
    xVec3 moved = {};
    // The three axes speed up and slow down on their own, and their velocities stay in `move` for
    // the next frame.
    xAccelMove(moved.x, move.vel.x, move.accel.x, dt, difference.x, move.max_vel.x);
    xAccelMove(moved.y, move.vel.y, move.accel.y, dt, difference.y, move.max_vel.y);
    xAccelMove(moved.z, move.vel.z, move.accel.z, dt, difference.z, move.max_vel.z);

    xVec2 unit = {1, 0};
    float angle = angleNow;
    // At the centre an arc can't be turned into an angle, so the yaw stays and the radial step
    // leads out along +X.
    if (std::fabs(radiusNow) > centreEpsilon) {
        unit = now * (1.0f / radiusNow);
        angle += moved.x / radiusNow;
    }
    return {center.x + radiusNow * std::sin(angle) + unit.x * moved.z, position.y + moved.y,
            center.z + radiusNow * std::cos(angle) + unit.y * moved.z};
}

}  // namespace dorrig

// The orbit.

void zNPCBDorrig::refresh_orbit() {
    // Harass comes before hunting. The ring then surrounds the current territory's move point, so
    // that territory must have one. With the default attack values, a zone radius of 10 gives a
    // ring of radius 15, raised by 2.
    if (mode == Mode::Harass) {
        const zMovePoint& marker = *currentTerritory().marker;
        const float grow = attack_orbit ? tweak.harass.attack_dist : tweak.harass.safety_dist;
        const float rise = attack_orbit ? tweak.harass.attack_height : tweak.harass.safety_height;
        orbit_center = marker.PosGet() + xVec3{0, rise, 0};
        orbit_radius = marker.RadiusZone() + grow;
        return;
    }
    if (hunting) {
        const xVec3 old = orbit_center;
        orbit_center = xEntGetPos(&globals.player.ent);
        // The height comes from the arena and not from the player, so a jump doesn't lift the
        // ring.
        orbit_center.y = tweak.arena.center.y + tweak.hunt.height;
        orbit_radius = tweak.hunt.radius;
        // The destination shifts with the centre and so keeps its place relative to the player. If
        // the player steps 2 units along +X, it moves 2 units too; otherwise it would drop off the
        // ring.
        move.dest += orbit_center - old;
        return;
    }
    const tweak_group::OrbitTweak& ring = attack_orbit ? tweak.arena.attack : tweak.arena.safety;
    orbit_center = tweak.arena.center + xVec3{0, ring.height, 0};
    orbit_radius = ring.radius;
}

float zNPCBDorrig::get_orbit_yaw(const xVec3& point) const {
    return std::atan2(point.x - orbit_center.x, point.z - orbit_center.z);
}

float zNPCBDorrig::orbit_yaw_offset(const xVec3& a, const xVec3& b) const {
    const xVec2 from = across(orbit_center, a);
    const xVec2 to = across(orbit_center, b);
    // The sign follows the growing yaw: from a point along +Z to one along +X the result is +90
    // degrees. Heights play no part.
    const float cross = from.y * to.x - from.x * to.y;
    return wrapAngle(std::atan2(cross, from.dot(to)));
}

xVec3 zNPCBDorrig::random_orbit(const xVec3& point, float min_angle, float max_angle) const {
    const xVec2 offset = across(orbit_center, point);
    const float base = offset.length() > centreEpsilon ? std::atan2(offset.x, offset.y) : 0.0f;
    // Half a turn to either side already reaches the whole ring.
    max_angle = std::min(max_angle, pi);
    float turn = drawBetween(min_angle, max_angle);
    // The draw gives the size of the turn and this bit its side. For a point at yaw 90 degrees and
    // limits of 0 and 15, the result lies between 75 and 105.
    if (xrand() & flipBit) {
        turn = -turn;
    }
    return onRing(orbit_center, orbit_radius, base + turn);
}

xVec3 zNPCBDorrig::player_orbit() const {
    const xVec3& player = xEntGetPos(&globals.player.ent);
    // Estimates how long the villain needs to fly round to the player, then aims at where the
    // player is predicted to be by then. At radius 14 and a quarter turn away, the arc is about 22
    // units.
    const float arc = orbit_radius * std::fabs(orbit_yaw_offset(location(), player));
    const float time = xAccelMoveZoru(arc, move.accel.x, unreadStartSpeed, move.max_vel.x);
    xVec3 predicted;
    zEntPlayer_PredictPos(predicted, time, 1.0f, true);
    const xVec2 offset = across(orbit_center, predicted);
    // A prediction almost at the centre has no direction on the ring, so the villain's own place
    // serves as the answer.
    if (offset.dot(offset) < predictEpsilonSq) {
        return location();
    }
    return onRing(orbit_center, orbit_radius, std::atan2(offset.x, offset.y));
}

// Moving.

void zNPCBDorrig::update_move(float dt) {
    xVec3 place = location();
    switch (move_mode) {
        case MoveMode::Free:
            xAccelMove(place.x, move.vel.x, move.accel.x, dt, move.max_vel.x);
            xAccelMove(place.y, move.vel.y, move.accel.y, dt, move.max_vel.y);
            xAccelMove(place.z, move.vel.z, move.accel.z, dt, move.max_vel.z);
            break;
        case MoveMode::Braking:
            // Slows each axis to rest, which relies on halt having pointed the acceleration
            // against the velocity.
            xAccelStop(place.x, move.vel.x, move.accel.x, dt);
            xAccelStop(place.y, move.vel.y, move.accel.y, dt);
            xAccelStop(place.z, move.vel.z, move.accel.z, dt);
            break;
        case MoveMode::Orbit:
            place = update_move_orbit(orbit_center, place, move, dt);
            break;
        case MoveMode::None:
            // Leaves without writing the location back.
            return;
    }
    set_location(place);
}

void zNPCBDorrig::halt(float decel) {
    follow_mode = FollowMode::None;
    if (move_mode == MoveMode::Orbit) {
        // Has to come before the mode changes: it reads the ring velocity, while Braking takes the
        // same field as world axes.
        move.vel = ring_to_world_vel(orbit_center, location(), move.vel);
    }
    move_mode = MoveMode::Braking;
    // With a decel of 5, a velocity of (3, -2, 0) gets an acceleration of (-5, 5, -5). A speed of
    // zero counts as positive.
    const auto against = [decel](float speed) { return speed >= 0.0f ? -decel : decel; };
    move.accel = {against(move.vel.x), against(move.vel.y), against(move.vel.z)};
}

void zNPCBDorrig::fall(float accel, float max_speed) {
    follow_mode = FollowMode::None;
    if (move_mode == MoveMode::Orbit) {
        move.vel = ring_to_world_vel(orbit_center, location(), move.vel);
    }
    move_mode = MoveMode::Free;
    move.accel = {accel, -accel, accel};
    // The sideways limits are zero, so only the drop has a speed to build up to.
    move.max_vel = {0, max_speed, 0};
}

void zNPCBDorrig::impart_velocity(const xVec3& velocity) {
    if (move_mode != MoveMode::Orbit) {
        move.vel += velocity;
        return;
    }
    xVec3 push = world_to_ring_vel(orbit_center, location(), velocity);
    // Too far out, a hit keeps its push along the ring and upward but loses the radial part, so
    // repeated hits can't drive the villain ever farther away. With radius 14 and a hit_max_dist
    // of 5, that starts beyond 19 units.
    if (across(orbit_center, location()).length() > orbit_radius + tweak.hit_max_dist) {
        push.z = 0.0f;
    }
    move.vel += push;
}

void zNPCBDorrig::reset_speed() {
    // halt and fall overwrite move.accel, and fall the speed limits as well. Call this before the
    // villain orbits again, or it flies on with their values.
    turn_accel = tweak.turn_accel;
    turn_max_speed = tweak.turn_max_vel;
    const ModeTweak& speeds = mode == Mode::Harass ? tweak.mode_harass : tweak.mode_buddy;
    move.accel = speeds.accel;
    move.max_vel = speeds.max_vel;
}

// Following.

void zNPCBDorrig::follow_player() {
    follow_mode = FollowMode::Player;
    // With both at zero the next update_follow finds the delay used up and picks a destination at
    // once.
    follow_timer = follow_delay = 0.0f;
    move_mode = MoveMode::Orbit;
}

void zNPCBDorrig::follow_camera() {
    follow_mode = FollowMode::Camera;
    follow_timer = follow_delay = 0.0f;
    move_mode = MoveMode::Orbit;
}

void zNPCBDorrig::update_follow(float dt) {
    if (follow_mode == FollowMode::None) {
        return;
    }
    follow_timer += dt;
    const bool byPlayer = follow_mode == FollowMode::Player;
    // Stands for the direction in which the camera looks. Only its yaw round the centre matters,
    // so the camera's tilt does no more than shorten the offset.
    const xVec3 looked = orbit_center + globals.camera.matrix.at * orbit_radius;
    const xVec3 watched = byPlayer ? xEntGetPos(&globals.player.ent) : looked;
    // The destination holds until its delay runs out or the watched point strays too far from it,
    // by default more than 30 degrees.
    if (follow_timer < follow_delay &&
        std::fabs(orbit_yaw_offset(move.dest, watched)) <= tweak.follow.max_ang) {
        return;
    }
    // For the player the new place is near the predicted spot, though the test above uses the
    // present one. The default spread of 15 degrees is below the 30 allowed, so a fresh camera
    // destination isn't dropped on the next frame.
    move.dest = random_orbit(byPlayer ? player_orbit() : looked, 0.0f, tweak.follow.min_ang);
    follow_timer = 0.0f;
    follow_delay = drawBetween(tweak.follow.min_delay, tweak.follow.max_delay);
}

// Turning and aiming.

bool zNPCBDorrig::turning() const {
    return bossTurning(face_dir, yaw_speed, turn_accel, frame->mat.at);
}

void zNPCBDorrig::update_turn(float dt) {
    if (!turning()) {
        return;
    }
    bossTurnStep(frame->mat, face_dir, yaw_speed, turn_accel, turn_max_speed, dt);
}

void zNPCBDorrig::update_aim_gun(float) {
    const xVec3 toPlayer = xEntGetPos(&globals.player.ent) - xModelGetBoneLocation(model, gunBone);
    const float level = std::sqrt(toPlayer.x * toPlayer.x + toPlayer.z * toPlayer.z);
    // The pitch is negative for a player below the gun: 10 units down and 10 away gives -45
    // degrees. By default it is held between -80 and 20, so a player 30 degrees above gets 20.
    // aim_gun puts the result into the pose.
    const float pitch = range_limit(wrapAngle(std::atan2(toPlayer.y, level)),
                                    tweak.beam.gun_tilt_min, tweak.beam.gun_tilt_max);
    gun_rotation = xQuatFromAxisAngle({-1, 0, 0}, pitch);
}

// The pose's first entry is the model's second matrix: the gun, matrix 21, is entry 20.
void zNPCBDorrig::aim_gun(xAnimPlay* play, xQuat* rotations, xVec3*, int boneCount) {
    constexpr int gunEntry = static_cast<int>(gunBone) - 1;
    auto& villain = *static_cast<zNPCBDorrig*>(static_cast<xEnt*>(play->object));
    // Without aiming, the animation's own gun rotation stays; the count check keeps the write
    // inside a pose with fewer bones.
    if (villain.aiming && gunEntry < boneCount) {
        rotations[gunEntry] = villain.gun_rotation;
    }
}
