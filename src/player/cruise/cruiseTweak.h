#pragma once

/// Every number that shapes the cruise bubble. Each is the parameter of the missile's model
/// information that is spelt like its field. Times are seconds, and angles radians once loaded.

#include "foundation/text/xStrHash.h"
#include "platform/base/vectors.h"
#include "world/entity/zParam.h"

namespace cruise_bubble {

inline constexpr const char* missileModelName = "cruise_bubble_bind.MINF";
inline constexpr u32 missileModelID = xStrHash(missileModelName);

/// The keys of the parameters that the resident scene sets for its missile, as the table spells
/// them.
namespace tweakKey {
inline constexpr const char* envAlpha = "material.env_alpha";
inline constexpr const char* envCoeff = "material.env_coeff";
inline constexpr const char* fresnelCoeff = "material.fresnel_coeff";
inline constexpr const char* trailBubbleRate = "trail.bubble_rate";
inline constexpr const char* blastEmit = "blast.emit";
inline constexpr const char* blastRadius = "blast.radius";
}  // namespace tweakKey

struct tweak_group {
    /// Every value from `params`, each within its range; a missing one takes its default.
    void load(ModelParams params);

    float aim_delay;  ///< Until then nothing turns, so that a tap fires straight ahead.

    struct {
        float halt_zoru;  ///< The launch is given up if he is not at rest by then.
        struct {
            float turn_speed;  ///< Roughly the share of the way that he turns in a frame.
            float anim_delta;  ///< Lean for each radian a second.
        } aim;
        struct {
            float delay_wand;
        } fire;
    } player;

    struct {
        float life;
        float hit_dist;       ///< Its radius.
        float crash_angle;    ///< It slides along what it meets at less than this.
        float collide_twist;  ///< The share by which each slide turns it.
        u32 hit_tests;
        struct {
            float delay_show, delay_fly;
            xVec3 offset;  ///< In the hero's frame.
        } appear;
        struct {
            float accel, max_vel;
            float engine_pitch_max, engine_pitch_sensitivity;
            float flash_interval;  ///< At full life.
            struct {
                float xdelta, ydelta;  ///< Yaw and pitch acceleration at full stick.
                float xdecay, ydecay;  ///< The share of the turn speed lost in a second.
                float ybound;          ///< The pitch limit.
                float roll_frac;
            } turn;
        } fly;
        struct {
            float hit_radius, hit_duration;
        } explode;
    } missle;

    struct {
        struct {
            float dist, height, accel, max_vel;
            float stick_decel, stick_accel, stick_max_vel;  ///< Of the orbit.
            float turn_speed;
        } aim;
        struct {
            float delay, blend_zoru;
            float fade_dist, hide_dist;  ///< The missile fades as the camera closes in.
            float fov;                   ///< Degrees.
        } seize;
        struct {
            float duration, min_duration;
            float min_dist;              ///< Bursts nearer to the hero are not surveyed.
            float cut_dist, drift_dist;  ///< Back along the path, at the start and at the end.
            float drift_softness;
            float jerk_offset, jerk_deflect;  ///< The stick's change and reach that skip it.
        } survey;
        struct {
            float control_delay;
        } restore;
    } camera;

    struct {
        float env_alpha, env_coeff;
        u32 envTexture;
        float fresnel_alpha, fresnel_coeff;
        u32 fresnelTexture;
    } material;

    struct {
        float dist_min, dist_max;
        float ang_show, ang_hide;  ///< Targets lock within the first, and drop beyond the second.
    } reticle;

    struct {
        float sample_rate, bubble_rate;
        float bubble_emit_radius, wake_emit_radius;
    } trail;

    struct {
        u32 emit;
        float radius, vel, rand_vel;
    } blast;

    struct {
        float dist_min, dist_max;
        u32 emit_min, emit_max;
        float vel_min, vel_max, vel_perturb, vel_angle;
        float rot_vel_max;
    } droplet;

    /// Sizes and places are fractions of the screen.
    struct {
        float glow_size, zoru_fade, zoru_glow;
        struct {
            float size, du, dv;
        } wind;
        struct {
            float size;
        } reticle, target;
        struct {
            u32 font;
            float font_width, font_height, x, y, glow_size;
        } timer;
    } hud;

    /// The chance of a remark on firing.
    struct {
        float freq, decay, min_freq;
    } dialog;

private:
    void register_tweaks(ModelParams params);
};

inline tweak_group normal_tweak;
inline tweak_group cheat_tweak;

/// Chosen at each launch.
inline const tweak_group* current_tweak = &normal_tweak;

/// Fills both records for the current scene.
void load_settings();

}  // namespace cruise_bubble
