/*
 * Holds the villain's tuning and the defaults of its sounds, and loads both from the model's
 * parameters. A table row gives a key, the field it fills, a default and the lowest and highest
 * value, with a scale where the unit changes. tweak_group::load runs through these tables and then
 * loads the vectors, the bolt configuration and the sounds. The flight and beam code read the
 * result from the global `tweak`, so loading has to come before init_beam and the first movement.
 */
#include "bosses/villain/dorrigTweak.h"

#include "bosses/base/bossTuningKeys.h"
#include "bosses/villain/dorrigSounds.h"
#include "world/entity/zParamTweak.h"

namespace dorrig {

// One shared set of values: villains of this kind all read it, and a later load replaces the
// numbers for every one of them.
tweak_group tweak;

namespace {

constexpr Flags<SoundAssetFlag> fade = SoundAssetFlag::Fade;
// For a loop that should fade and also not be stacked on itself; the hover sound uses it.
constexpr Flags<SoundAssetFlag> fadeSingle = {SoundAssetFlag::Fade, SoundAssetFlag::SingleInstance};

}  // namespace

// clang-format off
const SoundAsset sound_assets[MAX_SOUND] = {
    {"SOUND_HOVER", dorrigSound::rgWhirr2Loop, fadeSingle, 1, 0, 10, 0, 0},
    {bossSoundKey::hit, dorrigSound::ghostplatFall, {}, 0.5f, 10, 30, 0, 0},
    {"SOUND_BOLT_FIRE", dorrigSound::rgLaserAlt, {}, 0.5f, 0, 20, 0, 0},
    {"SOUND_BOLT_FLY", dorrigSound::laserSmFireLoop, fade, 0.2f, 0, 10, 0.1f, 0.1f},
    {"SOUND_BOLT_HIT", dorrigSound::rgPfft, {}, 1, 0, 20, 0, 0},
    {bossSoundKey::charge, dorrigSound::laserMedPwrup1, {}, 1, 0, 20, 0, 0},
};
// clang-format on

namespace {

using auto_tweak::load_param;
using auto_tweak::Param;

// Serves as an open end for a range, and negated as an open lower end.
constexpr float unlimited = 1e9f;
// Angles are written in degrees and kept in radians: a turn_accel of 540 is stored as about 9.42.
// A new angle needs this scale, because the flight code compares these fields directly with the
// results of std::atan2.
constexpr float degrees = pi / 180.0f;

void loadSounds(tweak_group& t, ModelParams params) {
    for (int id = 0; id < MAX_SOUND; ++id) {
        // The sound's id is also its row, so the order of sound_assets has to follow the order of
        // the ids. A row put in the wrong place would give one sound the volume and ranges of
        // another.
        const SoundAsset& row = sound_assets[id];
        // The row supplies the defaults and its key lets the model's parameters override them. Of
        // the flags only Fade is passed on here, which is set for the hover and bolt flying rows.
        t.sound[id] = loadBossSoundTweak(
            params, row.key,
            {row.volume, row.range_inner, row.range_outer, row.delay, row.fade_zoru},
            row.flags.has(SoundAssetFlag::Fade));
    }
}

/// The bolts' configuration, field by field in the order of the emitter's record.
void loadBoltConfig(xLaserBoltEmitter::config& fx, ModelParams params) {
    // clang-format off
    const Param<float> reals[] = {
        {"beam.fx.radius", &fx.radius, 0.7f, 0, unlimited},
        {"beam.fx.length", &fx.length, 2, 0, unlimited},
        {"beam.fx.vel", &fx.vel, 20, 0, unlimited},
        {"beam.fx.fade_dist", &fx.fade_dist, 15, 0, unlimited},
        {"beam.fx.kill_dist", &fx.kill_dist, 20, 0, unlimited},
        {"beam.fx.safe_dist", &fx.safe_dist, 2, 0, unlimited},
        {"beam.fx.hit_radius", &fx.hit_radius, 0.2f, 0, unlimited},
        {"beam.fx.rand_ang", &fx.rand_ang, 6, 0, unlimited, degrees},
        {"beam.fx.scar_life", &fx.scar_life, 3, 0, unlimited},
        {"beam.fx.bolt_uv[0].x", &fx.bolt_uv[0].x, 0, -unlimited, unlimited},
        {"beam.fx.bolt_uv[0].y", &fx.bolt_uv[0].y, 0, -unlimited, unlimited},
        {"beam.fx.bolt_uv[1].x", &fx.bolt_uv[1].x, 1, -unlimited, unlimited},
        {"beam.fx.bolt_uv[1].y", &fx.bolt_uv[1].y, 1, -unlimited, unlimited},
    };
    // clang-format on
    for (const Param<float>& param : reals) {
        // Each row writes through its pointer straight into the emitter's configuration. With the
        // defaults a bolt flies 20 units a second and ends at 20 units, so it lasts one second; it
        // fades from 15 units on, in its last quarter second. Keep fade_dist below kill_dist, or
        // there is no stretch left to fade in.
        load_param(param, params);
    }
    // Counted in frames: every n-th bolt is tested in a frame.
    load_param(Param<s32, int>{"beam.fx.hit_interval", &fx.hit_interval, 2, 0, 100}, params);
    load_param({"beam.fx.damage", &fx.damage, 1, 0, unlimited}, params);
}

}  // namespace

void tweak_group::load(ModelParams params) {
    // A model without any of these keys gets the defaults, such as a beam.rate of 6. Where the
    // lowest value is 0.01, as for the turn speeds, the beam's times and the arena's radii, zero
    // is kept out.
    tweak_group& t = *this;
    // clang-format off
    const Param<float> reals[] = {
        {bossTuningKey::turnAccel, &t.turn_accel, 540, 0.01f, unlimited, degrees},
        {bossTuningKey::turnMaxVel, &t.turn_max_vel, 180, 0.01f, unlimited, degrees},
        {"hit_vel", &t.hit_vel, 5, 0, 100000},
        {"hit_max_dist", &t.hit_max_dist, 5, 0, 100000},
        {tuningKey::idleTime, &t.idle_zoru, 3, 0, 10},
        {bossTuningKey::groundY, &t.ground_y, -1.38f, -unlimited, unlimited},
        {bossTuningKey::groundRadius, &t.ground_radius, 12, -unlimited, unlimited},
        {"min_arena_dist", &t.min_arena_dist, 3, -unlimited, unlimited},
        {"help.fuse_dist", &t.help.fuse_dist, 8, 0, 100},
        {"help.fuse_delay", &t.help.fuse_delay, 3, 0, 100},
        {"follow.min_ang", &t.follow.min_ang, 15, 0, 180, degrees},
        {"follow.max_ang", &t.follow.max_ang, 30, 0, 180, degrees},
        {"follow.min_delay", &t.follow.min_delay, 0, 0, 10},
        {"follow.max_delay", &t.follow.max_delay, 2, 0, 10},
        {"mode_buddy.stun_duration", &t.mode_buddy.stun_duration, 1, 0, 100},
        {"mode_buddy.obstruct_angle", &t.obstruct_angle, 45, 0, 90, degrees},
        {"mode_harass.stun_duration", &t.mode_harass.stun_duration, 2, 0, 10},
        {bossTuningKey::huntHeight, &t.hunt.height, 3, -10, 10},
        {"hunt.radius", &t.hunt.radius, 5, 1, 100},
        {"hunt.beam_interval", &t.hunt.beam_interval, 3, 0, 100},
        {"hunt.beam_duration", &t.hunt.beam_duration, 3, 0, 100},
        {"hunt.beam_dist", &t.hunt.beam_dist, 7.5f, 1, 100},
        {tuningKey::beamRate, &t.beam.rate, 6, 0.01f, unlimited},
        {"beam.zoru_warm_up", &t.beam.zoru_warm_up, 0.5f, 0.01f, unlimited},
        {tuningKey::beamFireTime, &t.beam.zoru_fire, 5, 0.01f, unlimited},
        {"beam.gun_tilt_min", &t.beam.gun_tilt_min, -80, -180, 180, degrees},
        {"beam.gun_tilt_max", &t.beam.gun_tilt_max, 20, -180, 180, degrees},
        {"beam.max_dist", &t.beam.max_dist, 25, 1, 100},
        {"beam.emit_dist", &t.beam.emit_dist, 0.5f, 0, 10},
        {"harass.safety_dist", &t.harass.safety_dist, 2, 0, 100},
        {"harass.safety_height", &t.harass.safety_height, -4, -100, 100},
        {"harass.attack_dist", &t.harass.attack_dist, 5, 0, 100},
        {"harass.attack_height", &t.harass.attack_height, 2, -100, 100},
        {"harass.stun_zoru", &t.harass.stun_zoru, 6, 0, 100},
        {"fall.accel", &t.fall.accel, 4, 0, unlimited},
        {"fall.max_vel", &t.fall.max_vel, 50, 0, unlimited},
        {"fall.dist", &t.fall.dist, 30, 0, unlimited},
        {"evade.duration", &t.evade.duration, 6, 0, 10},
        {"evade.move_delay_min", &t.evade.move_delay_min, 1, 0, 10},
        {"evade.move_delay_max", &t.evade.move_delay_max, 1.5f, 0, 10},
        {"evade.accel", &t.evade.accel, 5, 0, 100000},
        {"evade.max_vel", &t.evade.max_vel, 10, 0, 100000},
        {"flank.duration", &t.flank.duration, 2, -unlimited, unlimited},
        {"flank.accel", &t.flank.accel, 5, -unlimited, unlimited},
        {"flank.max_vel", &t.flank.max_vel, 20, -unlimited, unlimited},
        {"arena.attack.radius", &t.arena.attack.radius, 14, 0.01f, 100},
        {"arena.attack.height", &t.arena.attack.height, 11, 0.01f, 100},
        {"arena.safety.radius", &t.arena.safety.radius, 12, 0.01f, 100},
        {"arena.safety.height", &t.arena.safety.height, 14, 0.01f, 100},
    };
    // clang-format on
    for (const Param<float>& param : reals) {
        // The limits treat each value alone, so pairs have to be kept in order by whoever tunes
        // them. follow.min_ang belongs below follow.max_ang, 15 and 30 by default: update_follow
        // places a destination within the first and drops it beyond the second. The same goes for
        // the follow delays and for gun_tilt_min and gun_tilt_max, which bound a draw and a pitch.
        load_param(param, params);
    }
    // reset_speed copies these vectors into `move`, so in orbit their parts mean along the ring,
    // up and outward, not world axes. Along the ring the villain needs two seconds from rest to
    // reach its limit of 20 at an acceleration of 10.
    load_param(t.mode_buddy.accel, {10, 20, 20}, params, "mode_buddy.accel");
    load_param(t.mode_buddy.max_vel, {20, 10, 20}, params, "mode_buddy.max_vel");
    // Height changes are gentler in this mode: 5 up to a limit of 10 takes two seconds, against
    // half a second with the mode_buddy values.
    load_param(t.mode_harass.accel, {10, 5, 10}, params, "mode_harass.accel");
    load_param(t.mode_harass.max_vel, {20, 10, 10}, params, "mode_harass.max_vel");
    // The rings of the arena stand on this point, and the hunt takes its height from it: a centre
    // at y 0 and the default hunt height of 3 put the hunting ring at y 3.
    load_param(t.arena.center, {0, 0, 0}, params, tuningKey::arenaCenter);
    // Fills the record that init_beam hands to the bolt emitter.
    loadBoltConfig(t.beam.fx, params);
    loadSounds(t, params);
}

}  // namespace dorrig
