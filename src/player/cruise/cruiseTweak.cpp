/*
 * Fills the two sets of tuning values that the cruise bubble can run on. load_settings reads the
 * missile model's parameters into normal_tweak through register_tweaks, which supplies a default
 * and a range for each number. It then copies the result to cheat_tweak and overwrites selected
 * fields there. The copy has to follow the load, because whatever the cheat leaves alone is meant
 * to match the normal set.
 */
#include "player/cruise/cruiseTweak.h"

#include "effects/zEffectTextureNames.h"
#include "foundation/math/xMath.h"
#include "world/entity/zParamTweak.h"

namespace cruise_bubble {
namespace {

using auto_tweak::load_param;
using auto_tweak::Param;

// The bound for values that have no natural limit.
constexpr float unlimited = 1e9f;
// Parameters are written in degrees but kept in radians: a crash_angle of 30 becomes about 0.524.
// The overlay relies on this when it compares the reticle angles with the result of xacos.
constexpr float degrees = pi / 180.0f;
// For an angle given as a share of a right angle: a ybound of 0.6 becomes about 0.942 radians, or
// 54 degrees.
constexpr float rightAngles = halfPi;

}  // namespace

// The rows give a key, the field to fill, its default, its lowest and highest value and, for some,
// a factor to the unit that the code uses. They point into this very object and are built anew on
// each call, so a copied group holds plain values with no tie to its source. A new field needs a
// row here, or it is never read from the parameters.
void tweak_group::register_tweaks(ModelParams params) {
    tweak_group& t = *this;
    // clang-format off
    const Param<float> reals[] = {
        {"aim_delay", &t.aim_delay, 0.2f, 0, 1},
        {"player.halt_zoru", &t.player.halt_zoru, 0.5f, 0, 1},
        {"player.aim.turn_speed", &t.player.aim.turn_speed, 0.05f, 0.01f, unlimited},
        {"player.aim.anim_delta", &t.player.aim.anim_delta, 0.5f, 0, unlimited},
        {"player.fire.delay_wand", &t.player.fire.delay_wand, 0.0666667f, 0, 100},

        {"missle.life", &t.missle.life, 6, 0.01f, unlimited},
        {"missle.hit_dist", &t.missle.hit_dist, 0.3f, 0, 1},
        {"missle.crash_angle", &t.missle.crash_angle, 30, 0, 60, degrees},
        {"missle.collide_twist", &t.missle.collide_twist, 0.025f, 0, 1},
        {"missle.appear.delay_show", &t.missle.appear.delay_show, 0.1333333f, 0, 100},
        {"missle.appear.delay_fly", &t.missle.appear.delay_fly, 0.6666667f, 0, 100},
        {"missle.fly.accel", &t.missle.fly.accel, 6, 0.01f, unlimited},
        {"missle.fly.max_vel", &t.missle.fly.max_vel, 12, 0.01f, unlimited},
        {"missle.fly.engine_pitch_max", &t.missle.fly.engine_pitch_max, 10, 0.01f, unlimited},
        {"missle.fly.engine_pitch_sensitivity", &t.missle.fly.engine_pitch_sensitivity, 0.005f, 0, 1},
        {"missle.fly.flash_interval", &t.missle.fly.flash_interval, 2, 0, unlimited},
        {"missle.fly.turn.xdelta", &t.missle.fly.turn.xdelta, 5, 0.01f, unlimited},
        {"missle.fly.turn.ydelta", &t.missle.fly.turn.ydelta, 4, 0.01f, unlimited},
        {"missle.fly.turn.xdecay", &t.missle.fly.turn.xdecay, 0.99f, 0, 1},
        {"missle.fly.turn.ydecay", &t.missle.fly.turn.ydecay, 0.99f, 0, 1},
        {"missle.fly.turn.ybound", &t.missle.fly.turn.ybound, 0.6f, 0, 1, rightAngles},
        {"missle.fly.turn.roll_frac", &t.missle.fly.turn.roll_frac, 0.2f, -1, 1},
        {"missle.explode.hit_radius", &t.missle.explode.hit_radius, 1, 0, 10},
        {"missle.explode.hit_duration", &t.missle.explode.hit_duration, 0.25f, 0, 10},

        {"camera.aim.dist", &t.camera.aim.dist, 2, 0, 100},
        {"camera.aim.height", &t.camera.aim.height, 1.5f, -10, 10},
        {"camera.aim.accel", &t.camera.aim.accel, 10, 0.01f, unlimited},
        {"camera.aim.max_vel", &t.camera.aim.max_vel, 5, 0.01f, unlimited},
        {"camera.aim.stick_decel", &t.camera.aim.stick_decel, 720, 0.01f, unlimited, degrees},
        {"camera.aim.stick_accel", &t.camera.aim.stick_accel, 360, 0.01f, unlimited, degrees},
        {"camera.aim.stick_max_vel", &t.camera.aim.stick_max_vel, 135, 0.01f, unlimited, degrees},
        {"camera.aim.turn_speed", &t.camera.aim.turn_speed, 0.2f, 0.001f, unlimited},
        {"camera.seize.delay", &t.camera.seize.delay, 0, 0, unlimited},
        {"camera.seize.blend_zoru", &t.camera.seize.blend_zoru, 1.5f, 0, unlimited},
        {"camera.seize.fade_dist", &t.camera.seize.fade_dist, 2, 0, 10},
        {"camera.seize.hide_dist", &t.camera.seize.hide_dist, 1, 0, 10},
        {"camera.seize.fov", &t.camera.seize.fov, 95, 10, 180},
        {"camera.survey.duration", &t.camera.survey.duration, 2, 0, 10},
        {"camera.survey.min_duration", &t.camera.survey.min_duration, 0.25f, 0, 10},
        {"camera.survey.min_dist", &t.camera.survey.min_dist, 10, 0, 100},
        {"camera.survey.cut_dist", &t.camera.survey.cut_dist, 6, 0, 100},
        {"camera.survey.drift_dist", &t.camera.survey.drift_dist, 8, 0, 100},
        {"camera.survey.drift_softness", &t.camera.survey.drift_softness, 0.1f, 0, 0.5f},
        {"camera.survey.jerk_offset", &t.camera.survey.jerk_offset, 0.8f, 0, 2},
        {"camera.survey.jerk_deflect", &t.camera.survey.jerk_deflect, 0.6f, 0, 1},
        {"camera.restore.control_delay", &t.camera.restore.control_delay, 0.25f, 0, 1},

        {tweakKey::envAlpha, &t.material.env_alpha, 0.5f, 0, 1},
        {tweakKey::envCoeff, &t.material.env_coeff, 0.5f, 0, 1},
        {"material.fresnel_alpha", &t.material.fresnel_alpha, 0, 0, 1},
        {tweakKey::fresnelCoeff, &t.material.fresnel_coeff, 0.75f, 0, 1},

        {"reticle.dist_min", &t.reticle.dist_min, 3, 1, 10},
        {"reticle.dist_max", &t.reticle.dist_max, 30, 1, 10000},
        {"reticle.ang_show", &t.reticle.ang_show, 4, 0, 90, degrees},
        {"reticle.ang_hide", &t.reticle.ang_hide, 22.5f, 0, 90, degrees},

        {"trail.sample_rate", &t.trail.sample_rate, 60, 0, 10000},
        {tweakKey::trailBubbleRate, &t.trail.bubble_rate, 60, 0, 10000},
        {"trail.bubble_emit_radius", &t.trail.bubble_emit_radius, 0.5f, 0, 10},
        {"trail.wake_emit_radius", &t.trail.wake_emit_radius, 0.1f, 0, 10},

        {tweakKey::blastRadius, &t.blast.radius, 0, 0, 10},
        {"blast.vel", &t.blast.vel, 5, -100000, 100000},
        {"blast.rand_vel", &t.blast.rand_vel, 0.5f, -100000, 100000},

        {"droplet.dist_min", &t.droplet.dist_min, 1, 0, 10},
        {"droplet.dist_max", &t.droplet.dist_max, 2, 0, 10},
        {"droplet.vel_min", &t.droplet.vel_min, 2, 0, 100000},
        {"droplet.vel_max", &t.droplet.vel_max, 6, 0, 100000},
        {"droplet.vel_perturb", &t.droplet.vel_perturb, 0.25f, 0, 100000},
        {"droplet.vel_angle", &t.droplet.vel_angle, 60, 0, 100000, degrees},
        {"droplet.rot_vel_max", &t.droplet.rot_vel_max, 360, 0, 100000, degrees},

        {"hud.glow_size", &t.hud.glow_size, 0.05f, 0.001f, 10},
        {"hud.zoru_fade", &t.hud.zoru_fade, 0.25f, 0.001f, 10},
        {"hud.zoru_glow", &t.hud.zoru_glow, 0.5f, 0.001f, 10},
        {"hud.wind.size", &t.hud.wind.size, 0.75f, 0, 100},
        {"hud.wind.du", &t.hud.wind.du, 0, -unlimited, unlimited},
        {"hud.wind.dv", &t.hud.wind.dv, 4, -unlimited, unlimited},
        {"hud.reticle.size", &t.hud.reticle.size, 0.1f, 0, 100},
        {"hud.target.size", &t.hud.target.size, 0.1f, 0, 100},
        {"hud.timer.font_width", &t.hud.timer.font_width, 0.0275f, 0.001f, 1},
        {"hud.timer.font_height", &t.hud.timer.font_height, 0.047f, 0.001f, 1},
        {"hud.timer.x", &t.hud.timer.x, 0.78f, 0, 1},
        {"hud.timer.y", &t.hud.timer.y, 0.86f, 0, 1},
        {"hud.timer.glow_size", &t.hud.timer.glow_size, 0.01f, 0, 10},

        {"dialog.freq", &t.dialog.freq, 1, 0, 1},
        {"dialog.decay", &t.dialog.decay, 0.75f, 0, 1},
        {"dialog.min_freq", &t.dialog.min_freq, 0.1f, 0, 1},
    };
    // Whole numbers, kept unsigned but given with signed defaults and bounds. Nothing here keeps
    // droplet.emit_min below droplet.emit_max; sprayDroplets copes with either order.
    const Param<u32, int> counts[] = {
        {"missle.hit_tests", &t.missle.hit_tests, 4, 1, 100},
        {tweakKey::blastEmit, &t.blast.emit, 300, 0, 1000},
        {"droplet.emit_min", &t.droplet.emit_min, 10, 0, 30},
        {"droplet.emit_max", &t.droplet.emit_max, 20, 0, 30},
        {"hud.timer.font", &t.hud.timer.font, 2, 0, 4},
    };
    // clang-format on

    for (const auto& param : reals) {
        // Fields that serve as divisors, such as hud.zoru_fade, hud.zoru_glow and
        // missle.fly.max_vel, have a lowest value above zero in their rows. Keep it so when
        // changing a range, as the overlay divides by them without a test.
        load_param(param, params);
    }
    for (const auto& param : counts) {
        load_param(param, params);
    }
    // A vector, so it is loaded apart from the tables and has a default but no range.
    load_param(t.missle.appear.offset, {-0.049f, 1.728f, 0.922f}, params, "missle.appear.offset");
    // The textures are fixed by name and not looked up in params, so a model's parameters can
    // change how strong the two effects are but not which images they use.
    t.material.envTexture = xStrHash(effectTexture::rainbowFilm);
    t.material.fresnelTexture = xStrHash(effectTexture::glossEdge);
}

void tweak_group::load(ModelParams params) {
    register_tweaks(params);
}

namespace {

/// Quicker off the wand, nimbler, and with a bigger bang.
void applyCheat(tweak_group& t) {
    // These are constants in the code's own units, because the factors were applied during the
    // load: 0.7536 is in radians, about 43 degrees. They replace whatever the parameters said, so
    // tuning one of these keys on the model affects the normal set only.
    t.missle.crash_angle = 0.7536f;
    t.missle.collide_twist = 0.05f;
    // Half a second less than the default of 0.6666667.
    t.missle.appear.delay_fly = 0.1666667f;
    // Twice the default. max_vel is not touched, so the missile gains speed faster but has the
    // same top speed as the normal one.
    t.missle.fly.accel = 12.0f;
    t.missle.fly.turn.xdelta = 7.0f;
    t.missle.fly.turn.ydelta = 5.0f;
    t.missle.fly.turn.xdecay = 0.985f;
    t.missle.fly.turn.ydecay = 0.985f;
    // Also in radians: about 71 degrees, or 0.79 of a right angle, against the default share of
    // 0.6.
    t.missle.fly.turn.ybound = 1.24248f;
    t.missle.fly.turn.roll_frac = 0.1f;
    t.missle.explode.hit_radius = 2.0f;
    t.camera.seize.blend_zoru = 0.75f;
    t.camera.survey.duration = 1.0f;
    // Lowered together with duration, which is halved from its default of 2.
    t.camera.survey.min_duration = 0.1f;
    t.camera.survey.drift_dist = 10.0f;
    t.material.env_alpha = 0.2f;
    t.material.fresnel_alpha = 0.1f;
    t.material.fresnel_coeff = 1.0f;
    t.trail.bubble_rate = 90.0f;
    t.trail.bubble_emit_radius = 0.75f;
    t.trail.wake_emit_radius = 0.3f;
    t.blast.emit = 400;
    t.blast.vel = 7.5f;
    // emit_max stays as loaded. With its default of 20 this gives 15 to 19 droplets; if the model
    // sets it to 15 or less, exactly that many are launched.
    t.droplet.emit_min = 15;
    // Both ends rise by 2 from their defaults of 2 and 6, so the droplets fly faster with the same
    // spread of speeds.
    t.droplet.vel_min = 4.0f;
    t.droplet.vel_max = 8.0f;
    // Replaces the names that register_tweaks stored, so it only holds if it comes after the load.
    t.material.envTexture = xStrHash(effectTexture::aura);
    t.material.fresnelTexture = xStrHash(effectTexture::cruiseExplode);
}

}  // namespace

// Can be called again: both sets are then rebuilt from the parameters, and any change made to them
// in the meantime is lost.
void load_settings() {
    normal_tweak.load(zEntGetModelParams(missileModelID));
    cheat_tweak = normal_tweak;
    applyCheat(cheat_tweak);
}

}  // namespace cruise_bubble
