#pragma once

/// Every number that shapes the final robot's fight, each the parameter of its model information
/// spelt like its field, such as "hunt.height". Angles are given in degrees and kept in radians;
/// times are seconds; spins are turns a second.

#include "bosses/base/bossSounds.h"
#include "platform/base/vectors.h"
#include "world/entity/zParam.h"

namespace qz2 {

inline constexpr int slugCount = 3;
/// The slugs in the level, in the order of the tuning's delays.
inline constexpr const char* slugNames[slugCount] = {"QZ_SLUG_KAH", "QZ_SLUG_RAH", "QZ_SLUG_TAY"};

/// The robot's sounds, by the rows of its sound table.
enum SoundEnum : int {
    SOUND_TAUNT,
    SOUND_KARATE,
    SOUND_CHOP_WINDUP,
    SOUND_CHOP_SWING,
    SOUND_SWIPE,
    SOUND_KARATE_SLUG,
    SOUND_CHOP_HIT,
    SOUND_KARATE_HIT,
    SOUND_HIT_SLAP,
    SOUND_HIT_FLAIL,
    MAX_SOUND
};

/// A sound's asset and the defaults of its tuning.
struct SoundAsset {
    const char* key;   ///< As the tuning spells it, "SOUND_TAUNT".
    const char* name;  ///< Of the asset.
    bool fade;         ///< Faded in and out: the slug's loop.
    float volume;
    float range_inner;
    float range_outer;
    float delay;
};

extern const SoundAsset sound_assets[MAX_SOUND];

struct tweak_group {
    /// Every value from `params`, each within its range; a missing one takes its default.
    void load(ModelParams params);

    float turn_accel;
    float turn_max_vel;
    float ground_y;
    float ground_radius;
    float ground_zone_height;
    float damage_speed;
    float player_damage_zoru;
    float intro_zoru;
    /// Read, and used by nothing.
    float accel, max_vel, arena_radius, move_radius;

    struct {
        float pulse_rate;
        float pulse_min;
        float pulse_max;
    } nodes;

    struct {
        float min_dist;
        float vel;
        float accel;
        float decel;
        float collide_vel;
    } spin;

    struct {
        float delay_vuln;
    } help;
    struct {
        float delay;
    } chop;
    struct {
        float hold_zoru;
    } swipe;

    struct {
        xVec3 emit_offset;
        float emit_arc;
        float aim_dist;
        float aim_zoru;
        float aim_accel_zoru;
        float fire_vel;
        float fire_accel;
        float drop_vel;
        float drop_accel;
        float target_yoffset;
        float fade_dist;
        float kill_dist;
        float delay_emit[slugCount];
        float delay_fire[slugCount];
    } karate;

    struct {
        float warm_up;
        float cool_down;
        float height;
        float move_zoru;
    } hunt;

    /// The body's three bounds, each following a bone of the body model.
    struct BoundTweak {
        bool is_sphere;
        bool damage_player;
        u32 bone;
        xVec3 offset;  ///< In the bone's frame.
        float radius;  ///< Of a sphere.
        xVec3 extent;  ///< A box's half-extents.
        float yaw, pitch, roll;
    } bounds[3];

    /// Only the slug's fade-out time is read.
    using SoundTweak = BossSoundTweak;
    SoundTweak sound[MAX_SOUND];
};

extern tweak_group tweak;

/// The keys of the tuning above that the sample's model or a test also spells.
namespace tuningKey {

inline constexpr const char* introTime = "intro_zoru";
inline constexpr const char* karateAimDist = "karate.aim_dist";
inline constexpr const char* karateAimTime = "karate.aim_zoru";
inline constexpr const char* karateAimAccelTime = "karate.aim_accel_zoru";
inline constexpr const char* karateEmitOffset = "karate.emit_offset";

}  // namespace tuningKey

}  // namespace qz2
