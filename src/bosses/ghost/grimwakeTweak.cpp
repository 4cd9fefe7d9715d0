/*
 * Fills a `tweak_group` from the parameters of the ghost's model. `load` is the way in: it has
 * `register_tweaks` walk tables of keys, defaults and ranges and write each value straight into
 * its field, and then lets `replaceDivisors` mend the zeros and equal distances that those ranges
 * allow. The second step reads what the first has written, so their order is fixed. The flame and
 * motion code reads the global `tweak` directly, so that object has to be loaded before the ghost
 * moves or breathes.
 */
#include "bosses/ghost/grimwakeTweak.h"

#include "bosses/base/bossTuningKeys.h"
#include "platform/base/report.h"
#include "world/entity/zParamTweak.h"

namespace grimwake {
namespace {

using auto_tweak::load_param;
using auto_tweak::Param;

// Stands in for "no limit" in the ranges, which need a finite number at both ends; negated, it
// serves as the lower one.
constexpr float unlimited = 1e9f;
// Turns degrees into radians: 180 becomes about 3.14. Only rows for angles carry it, and their
// defaults and limits are written in degrees.
constexpr float degrees = pi / 180.0f;

/// Defaults of the values that a divisor must not take.
constexpr float defaultGroundRadius = 12.0f;
// This and the other defaults here repeat numbers from the table in `register_tweaks`, so a change
// to one needs the same change in the other.
constexpr float defaultBeamStartDist = 1.0f;
// Also serves as a marker: `replaceDivisors` compares against it to decide which of the two beam
// distances to change.
constexpr float defaultBeamEndDist = 25.0f;

/// The ranges let through values that something divides by. Each such value is reported once.
void replaceDivisors(tweak_group& t) {
    // The range has already been applied and starts at 0, so in practice this catches exactly 0.
    // The flames' shrinking depends on the inverse of this radius.
    if (t.ground_radius <= 0.0f) {
        reportProblem("ghost tuning: a \"ground_radius\" of 0 becomes %g", defaultGroundRadius);
        t.ground_radius = defaultGroundRadius;
    }
    // Comes before the comparison of the two distances because it can itself make them equal. With
    // a start of 25 and an end of 0, the end becomes 25 here, and the code below then moves the
    // start to 1.
    if (t.beam.end_dist <= 0.0f) {
        reportProblem("ghost tuning: a \"beam.end_dist\" of 0 becomes %g", defaultBeamEndDist);
        t.beam.end_dist = defaultBeamEndDist;
    }
    // An exact comparison is enough, since the difference of two floats is zero only when they are
    // equal.
    if (t.beam.end_dist != t.beam.start_dist) {
        return;
    }
    // The beam must sweep some way. Whichever of the two is not its default gives way.
    if (t.beam.end_dist != defaultBeamEndDist) {
        // The report has to come before the assignment, because it prints the value about to be
        // replaced. A start and end both at 10 arrive here, and the end becomes 25.
        reportProblem("ghost tuning: a \"beam.end_dist\" at \"beam.start_dist\", %g, becomes %g",
                      t.beam.end_dist, defaultBeamEndDist);
        t.beam.end_dist = defaultBeamEndDist;
    } else {
        reportProblem("ghost tuning: a \"beam.start_dist\" at \"beam.end_dist\", %g, becomes %g",
                      t.beam.start_dist, defaultBeamStartDist);
        // Reached only when both distances are 25. Setting the end to its default would change
        // nothing then, so the start moves to 1 and the beam sweeps 24 units.
        t.beam.start_dist = defaultBeamStartDist;
    }
}

}  // namespace

// Leaves values that may still be zero where something divides by them, so callers should go
// through `load` instead.
void tweak_group::register_tweaks(ModelParams params) {
    // Each row below gives a key, the address of its field, the default, the lowest and the
    // highest value, and for angles the factor into radians. The limits carry meaning: many times
    // start at 0.01 so that they cannot be 0, and `flame.decay` ends at 1 so that a wave within
    // `ground_radius` never shrinks below nothing. The rows of arrays are written out one by one,
    // so raising `roundCount` or adding a sound calls for new rows here.
    tweak_group& t = *this;
    // clang-format off
    const Param<float> reals[] = {
        {tuningKey::orbitRadius, &t.orbit_radius, 13, 0.01f, 50},
        {bossTuningKey::turnAccel, &t.turn_accel, 540, 0.01f, unlimited, degrees},
        {bossTuningKey::turnMaxVel, &t.turn_max_vel, 180, 0.01f, unlimited, degrees},
        {bossTuningKey::groundY, &t.ground_y, -1.4f, -unlimited, unlimited},
        {bossTuningKey::groundRadius, &t.ground_radius, 12, 0, unlimited},
        {"alpha", &t.alpha, 1, 0, 1},
        {"speed_mult[0]", &t.speed_mult[0], 1, 0.01f, 10},
        {"speed_mult[1]", &t.speed_mult[1], 1.5f, 0.01f, 10},
        {"speed_mult[2]", &t.speed_mult[2], 2, 0.01f, 10},
        {"reticle_y", &t.reticle_y, 0, -100, 100},
        {"reticle_radius", &t.reticle_radius, 1, -100, 100},
        {"halo.alpha", &t.halo.alpha, 0, 0, 1},
        {"halo.scale", &t.halo.scale, 1, 0, 100},
        {"halo.yoffset", &t.halo.yoffset, 1, -10, 10},
        {"halo.vel_u", &t.halo.vel_u, 0, -unlimited, unlimited},
        {"halo.vel_v", &t.halo.vel_v, 0, -unlimited, unlimited},
        {"initiate.turn_vel", &t.initiate.turn_vel, 900, -unlimited, unlimited, degrees},
        {"initiate.turn_accel", &t.initiate.turn_accel, 180, 0.01f, unlimited, degrees},
        {"initiate.up_vel", &t.initiate.up_vel, 10, -100000, 100000},
        {bossTuningKey::beamKnockBack, &t.beam.knock_back, 1, 0, 100000},
        {"beam.thickness", &t.beam.thickness, 0.4f, 0.001f, 10},
        {"beam.focus_zoru", &t.beam.focus_zoru, 0.2f, 0.01f, 10},
        {"beam.segment_width", &t.beam.segment_width, 0.2f, 0.001f, 10},
        {"beam.accel", &t.beam.accel, 80, 0.01f, unlimited},
        {tuningKey::beamMaxVel, &t.beam.max_vel, 40, 0.01f, unlimited},
        {tuningKey::beamStartDist, &t.beam.start_dist, 1, 0, 100},
        {tuningKey::beamEndDist, &t.beam.end_dist, 25, 0, 100},
        {"beam.wave_freq", &t.beam.wave_freq, 5, 0, unlimited},
        {"beam.wave_min", &t.beam.wave_min, 0.5f, 0, 100},
        {"beam.wave_max", &t.beam.wave_max, 2, 0, 100},
        {"beam.light_rate", &t.beam.light_rate, 0.1f, 0, 1},
        {"beam.glow_dist", &t.beam.glow_dist, 0.25f, 0, 10},
        {"beam.fade_dist", &t.beam.fade_dist, 20, 0, 100000},
        {"teleport.turn_accel", &t.teleport.turn_accel, 2160, 0.01f, unlimited, degrees},
        {"teleport.turn_max_vel", &t.teleport.turn_max_vel, 720, 0.01f, unlimited, degrees},
        {"teleport.fade_zoru", &t.teleport.fade_zoru, 0.5f, 0.01f, 10},
        {"teleport.trail_width", &t.teleport.trail_width, 0, 0, 10},
        {"flame.accel", &t.flame.accel, 80, 0, unlimited},
        {"flame.max_vel", &t.flame.max_vel, 10, 0, unlimited},
        {tuningKey::flameStartDelay, &t.flame.start_delay, 0.5f, 0.01f, 10},
        {"flame.wave_rate", &t.flame.wave_rate, 2, 0.01f, 100},
        {"flame.unit_dist", &t.flame.unit_dist, 0.8f, 0.01f, 100},
        {"flame.start_dist", &t.flame.start_dist, 0, 0, 10},
        {"flame.lead_dist", &t.flame.lead_dist, 2, -10, 10},
        {"flame.emit_rate[0]", &t.flame.emit_rate[0], 2, 0, 1e6f},
        {"flame.emit_rate[1]", &t.flame.emit_rate[1], 4, 0, 1e6f},
        {"flame.emit_rate[2]", &t.flame.emit_rate[2], 10, 0, 1e6f},
        {"flame.emit_width[0]", &t.flame.emit_width[0], 0.1f, 0, 10},
        {"flame.emit_width[1]", &t.flame.emit_width[1], 0.3f, 0, 10},
        {"flame.emit_width[2]", &t.flame.emit_width[2], 1, 0, 10},
        {"flame.snot_dist", &t.flame.snot_dist, 0.2f, -10, 10},
        {"flame.snot_vel", &t.flame.snot_vel, 2, -100, 100},
        {"flame.snot_height", &t.flame.snot_height, -0.2f, -10, 10},
        {"flame.splash_width", &t.flame.splash_width, 0.1f, 0, 10},
        {"flame.decay", &t.flame.decay, 0.75f, 0, 1},
        {tuningKey::flameBlobPitch, &t.flame.blob_pitch, 60, -90, 90, degrees},
        {"flame.spray_width", &t.flame.spray_width, 0.1f, 0, 10},
        {"flame.warm_up_zoru", &t.flame.warm_up_zoru, 0.4f, 0.01f, 10},
        {"flame.sneeze_mult", &t.flame.sneeze_mult, 10, 1, 100},
        {"lasso.min_dist_enable", &t.lasso.min_dist_enable, 2, 0, 100},
        {"lasso.min_dist_disable", &t.lasso.min_dist_disable, 0.5f, 0, 100},
        {tuningKey::lassoMaxAngleEnable, &t.lasso.max_angle_enable, 60, 0.01f, unlimited, degrees},
        {"lasso.max_angle_disable", &t.lasso.max_angle_disable, 90, 0.01f, unlimited, degrees},
        {"lasso.safety_dist", &t.lasso.safety_dist, 2, 0, 100},
        {"lasso.decel", &t.lasso.decel, 20, 0, 1000},
        {"lasso.escape_delay", &t.lasso.escape_delay, 1, 0, 100},
        {"damage.beam_radius", &t.damage.beam_radius, 0.1f, 0, 10},
        {"damage.beam_blast_radius", &t.damage.beam_blast_radius, 0.4f, 0, 10},
        {"damage.hand_radius", &t.damage.hand_radius, 0.5f, 0, 10},
        {"damage.slime_width", &t.damage.slime_width, 1, 0, 10},
        {"damage.slime_zoru", &t.damage.slime_zoru, 6, 0, 20},
        {"wipe.delay", &t.wipe.delay, 1.2f, 0, 10},
        {"wipe.duration", &t.wipe.duration, 0.3f, 0, 10},
        {"wipe.rate_mult", &t.wipe.rate_mult, 2, 0, 100},
        {"wipe.yoffset", &t.wipe.yoffset, 0, -10, 10},
        {"death.wind_duration", &t.death.wind_duration, 5, 0.01f, 100},
        {"death.wink_duration", &t.death.wink_duration, 1, 0.01f, 100},
        {"death.start_y", &t.death.start_y, -2, -100, 100},
        {"death.end_y", &t.death.end_y, 7, -100, 100},
        {"death.wind_min", &t.death.wind_min, 2, 0, unlimited},
        {"death.wind_kill_dist", &t.death.wind_kill_dist, 2, 0.01f, unlimited},
        {"death.wind_mag_up", &t.death.wind_mag_up, 0, -unlimited, unlimited},
        {"death.wind_mag_right", &t.death.wind_mag_right, 10, -unlimited, unlimited},
        {"sound[SOUND_BEAM].volume", &t.sound[SOUND_BEAM].volume, 0.5f, 0, 1},
        {"sound[SOUND_BEAM].range_inner", &t.sound[SOUND_BEAM].range_inner, 0, 0, 100000},
        {"sound[SOUND_BEAM].range_outer", &t.sound[SOUND_BEAM].range_outer, 20, 0, 100000},
        {"sound[SOUND_BEAM].delay", &t.sound[SOUND_BEAM].delay, 0, 0, 100000},
        {"sound[SOUND_BEAM].fade_zoru", &t.sound[SOUND_BEAM].fade_zoru, 0, 0, 100000},
        {"sound[SOUND_FLAME].volume", &t.sound[SOUND_FLAME].volume, 0.5f, 0, 1},
        {"sound[SOUND_FLAME].range_inner", &t.sound[SOUND_FLAME].range_inner, 0, 0, 100000},
        {"sound[SOUND_FLAME].range_outer", &t.sound[SOUND_FLAME].range_outer, 20, 0, 100000},
        {"sound[SOUND_FLAME].delay", &t.sound[SOUND_FLAME].delay, 0.2f, 0, 100000},
        {"sound[SOUND_FLAME].fade_zoru", &t.sound[SOUND_FLAME].fade_zoru, 1, 0, 100000},
        {"sound[SOUND_VAPOR].volume", &t.sound[SOUND_VAPOR].volume, 1, 0, 1},
        {"sound[SOUND_VAPOR].range_inner", &t.sound[SOUND_VAPOR].range_inner, 10, 0, 100000},
        {"sound[SOUND_VAPOR].range_outer", &t.sound[SOUND_VAPOR].range_outer, 30, 0, 100000},
        {"sound[SOUND_VAPOR].delay", &t.sound[SOUND_VAPOR].delay, 0, 0, 100000},
        {"sound[SOUND_VAPOR].fade_zoru", &t.sound[SOUND_VAPOR].fade_zoru, 0, 0, 100000},
        {"sound[SOUND_HIGH_HUMM].volume", &t.sound[SOUND_HIGH_HUMM].volume, 1, 0, 1},
        {"sound[SOUND_HIGH_HUMM].range_inner", &t.sound[SOUND_HIGH_HUMM].range_inner, 0, 0, 100000},
        {"sound[SOUND_HIGH_HUMM].range_outer", &t.sound[SOUND_HIGH_HUMM].range_outer, 10, 0, 100000},
        {"sound[SOUND_HIGH_HUMM].delay", &t.sound[SOUND_HIGH_HUMM].delay, 0.1f, 0, 100000},
        {"sound[SOUND_HIGH_HUMM].fade_zoru", &t.sound[SOUND_HIGH_HUMM].fade_zoru, 0.5f, 0, 100000},
        {"sound[SOUND_BIZARRE].volume", &t.sound[SOUND_BIZARRE].volume, 1, 0, 1},
        {"sound[SOUND_BIZARRE].range_inner", &t.sound[SOUND_BIZARRE].range_inner, 10, 0, 100000},
        {"sound[SOUND_BIZARRE].range_outer", &t.sound[SOUND_BIZARRE].range_outer, 40, 0, 100000},
        {"sound[SOUND_BIZARRE].delay", &t.sound[SOUND_BIZARRE].delay, 0, 0, 10},
        {"sound[SOUND_MORE_BIZARRE].volume", &t.sound[SOUND_MORE_BIZARRE].volume, 1, 0, 1},
        {"sound[SOUND_MORE_BIZARRE].range_inner", &t.sound[SOUND_MORE_BIZARRE].range_inner, 10, 0, 100000},
        {"sound[SOUND_MORE_BIZARRE].range_outer", &t.sound[SOUND_MORE_BIZARRE].range_outer, 40, 0, 100000},
        {"sound[SOUND_MORE_BIZARRE].delay", &t.sound[SOUND_MORE_BIZARRE].delay, 0, 0, 10},
    };
    // Whole numbers need a table of their own type. The lower limit of 1 gives every round at
    // least one shot.
    const Param<int, int> counts[] = {
        {"beam.shots[0]", &t.beam.shots[0], 2, 1, 1000},
        {tuningKey::beamShots1, &t.beam.shots[1], 3, 1, 1000},
        {tuningKey::beamShots2, &t.beam.shots[2], 4, 1, 1000},
    };
    // clang-format on

    for (const auto& param : reals) {
        // The row carries the address to write to, so the loop knows nothing of the struct. A
        // field without a row or a call below keeps whatever it held.
        load_param(param, params);
    }
    for (const auto& param : counts) {
        load_param(param, params);
    }
    // Vectors are loaded one by one, with the field first and the key last, and no range is passed
    // for them. The components are side, up and forward, so by default the ghost is quickest in
    // rising and slowest sideways.
    load_param(t.accel, {1, 3, 2.5f}, params, bossTuningKey::accel);
    load_param(t.max_vel, {1, 3, 2.5f}, params, bossTuningKey::maxVel);
    // Teleporting has its own limits, the same on every axis; `reset_speed` does not copy these
    // but the ordinary ones above.
    load_param(t.teleport.accel, {20, 20, 20}, params, "teleport.accel");
    load_param(t.teleport.max_vel, {20, 20, 20}, params, "teleport.max_vel");
    // Full width, height at the wave's start, and the length reaching back from its front. The hit
    // test halves the width, so 0.4 means 0.2 to either side.
    load_param(t.damage.flame_size, {0.4f, 1.5f, 3}, params, "damage.flame_size");
    // Width, height and reach forward from the ground below the nose: by default 1 to either side,
    // 2 up and 2.5 ahead.
    load_param(t.damage.snot_size, {2, 2, 2.5f}, params, "damage.snot_size");
    // The sounds that play once have no fade.
    t.sound[SOUND_BIZARRE].fade_zoru = 0.0f;
    // Neither of these two sounds has a fade row in the table, so a fade given for them among the
    // parameters is not read. Setting the fields here also clears anything left from before. A new
    // sound that plays once needs the same line, and a looping one needs a row instead.
    t.sound[SOUND_MORE_BIZARRE].fade_zoru = 0.0f;
}

// Can be run again on the same object: every field in the tables is written anew and the divisors
// are checked afresh.
void tweak_group::load(ModelParams params) {
    register_tweaks(params);
    replaceDivisors(*this);
}

}  // namespace grimwake
