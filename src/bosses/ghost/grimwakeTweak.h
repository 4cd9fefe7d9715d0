#pragma once

/// Every number that shapes the ghost's fight. Each is the parameter of the ghost's model
/// information that is spelt like its field, such as "beam.focus_zoru". Angles are given in degrees
/// and kept in radians; times are seconds.

#include "platform/base/vectors.h"
#include "world/entity/zParam.h"

namespace grimwake {

/// The ghost's sounds, by the rows of its sound table.
enum SoundEnum : int {
    SOUND_BEAM,
    SOUND_FLAME,
    SOUND_VAPOR,
    SOUND_HIGH_HUMM,
    SOUND_BIZARRE,
    SOUND_MORE_BIZARRE,
    MAX_SOUND
};

/// The rounds of the fight: one for each life the ghost can lose.
inline constexpr int roundCount = 3;

struct tweak_group {
    /// Every value from `params`, each within its range; a missing one takes its default. Values
    /// that would divide by zero take their defaults too, and are reported.
    void load(ModelParams params);
    void register_tweaks(ModelParams params);

    float orbit_radius;
    xVec3 accel;    ///< Per axis of the ghost's frame: side, up, forward.
    xVec3 max_vel;  ///< Likewise.
    float turn_accel;
    float turn_max_vel;
    float ground_y;
    float ground_radius;
    float alpha;
    float speed_mult[roundCount];
    float reticle_y;
    float reticle_radius;

    struct {
        float alpha;  ///< This and the rest of the halo's are read and used by nothing.
        float scale;
        float yoffset;
        float vel_u;
        float vel_v;
    } halo;

    struct {
        float turn_vel;
        float turn_accel;
        float up_vel;
    } initiate;

    struct {
        float knock_back;  ///< Used by nothing.
        float thickness;
        float focus_zoru;
        float segment_width;
        float accel;
        float max_vel;
        float start_dist;
        float end_dist;
        float wave_freq;
        float wave_min;
        float wave_max;
        float light_rate;
        float glow_dist;
        int shots[roundCount];
        float fade_dist;
    } beam;

    struct {
        xVec3 accel;
        xVec3 max_vel;
        float turn_accel;
        float turn_max_vel;
        float fade_zoru;
        float trail_width;
    } teleport;

    struct {
        float accel;
        float max_vel;
        float start_delay;
        float wave_rate;
        float unit_dist;  ///< Used by nothing.
        float start_dist;
        float lead_dist;
        float emit_rate[3];
        float emit_width[3];
        float snot_dist;
        float snot_vel;
        float snot_height;
        float splash_width;  ///< Used by nothing.
        float decay;
        float blob_pitch;
        float spray_width;
        float warm_up_zoru;
        float sneeze_mult;
    } flame;

    struct {
        float min_dist_enable;
        float min_dist_disable;
        float max_angle_enable;
        float max_angle_disable;
        float safety_dist;
        float decel;
        float escape_delay;
    } lasso;

    struct {
        float beam_radius;
        float beam_blast_radius;
        xVec3 flame_size;
        xVec3 snot_size;
        float hand_radius;
        float slime_width;
        float slime_zoru;
    } damage;

    struct {
        float delay;
        float duration;
        float rate_mult;
        float yoffset;
    } wipe;

    struct {
        float wind_duration;  ///< The death's values are read and used by nothing.
        float wink_duration;
        float start_y;
        float end_y;
        float wind_min;
        float wind_kill_dist;
        float wind_mag_up;
        float wind_mag_right;
    } death;

    struct SoundTweak {
        float volume;
        float range_inner;
        float range_outer;
        float delay;
        float fade_zoru;  ///< 0 for the sounds that do not loop.
    } sound[MAX_SOUND];
};

inline tweak_group tweak;

/// The keys of the tuning above that the sample's model or a test also spells.
namespace tuningKey {

inline constexpr const char* orbitRadius = "orbit_radius";
inline constexpr const char* beamMaxVel = "beam.max_vel";
inline constexpr const char* beamStartDist = "beam.start_dist";
inline constexpr const char* beamEndDist = "beam.end_dist";
inline constexpr const char* beamShots1 = "beam.shots[1]";
inline constexpr const char* beamShots2 = "beam.shots[2]";
inline constexpr const char* flameStartDelay = "flame.start_delay";
inline constexpr const char* flameBlobPitch = "flame.blob_pitch";
inline constexpr const char* lassoMaxAngleEnable = "lasso.max_angle_enable";

}  // namespace tuningKey

}  // namespace grimwake
