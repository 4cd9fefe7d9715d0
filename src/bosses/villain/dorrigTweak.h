#pragma once

/// Every number that shapes the villain's flight and fire, each the parameter of its model
/// information spelt like its field, such as "beam.fx.radius". Angles are given in degrees and kept
/// in radians; times are seconds; an orbit move's three parts are (arc, height, radius).

#include "bosses/base/bossSounds.h"
#include "effects/marks/xLaserBolt.h"
#include "platform/base/vectors.h"
#include "world/entity/zParam.h"

namespace dorrig {

inline constexpr const char* boltTexture = "dorrig_laser_bolt";

/// The villain's sounds, by the rows of its sound table.
enum SoundEnum : int {
    SOUND_HOVER,
    SOUND_HIT,
    SOUND_BOLT_FIRE,
    SOUND_BOLT_FLY,
    SOUND_BOLT_HIT,
    SOUND_CHARGE,
    MAX_SOUND
};

enum class SoundAssetFlag : u32 {
    Fade = 0x1,            ///< Faded in and out.
    SingleInstance = 0x2,  ///< Played again while it plays, it answers the handle it has.
};

/// A sound's asset and the defaults of its tuning.
struct SoundAsset {
    const char* key;   ///< As the tuning spells it, "SOUND_HOVER".
    const char* name;  ///< Of the asset.
    Flags<SoundAssetFlag> flags;
    float volume;
    float range_inner;
    float range_outer;
    float delay;
    float fade_zoru;
};

extern const SoundAsset sound_assets[MAX_SOUND];

/// How fast it moves on its orbit in one of its modes.
struct ModeTweak {
    xVec3 accel;
    xVec3 max_vel;
    float stun_duration;
};

struct tweak_group {
    /// Every value from `params`, each within its range; a missing one takes its default.
    void load(ModelParams params);

    float turn_accel;
    float turn_max_vel;
    float hit_vel;
    float hit_max_dist;
    float idle_zoru;
    /// Read, and used by nothing.
    float ground_y, ground_radius, min_arena_dist;

    struct {
        float fuse_dist;
        float fuse_delay;
    } help;
    struct {
        float min_ang;
        float max_ang;
        float min_delay;
        float max_delay;
    } follow;

    ModeTweak mode_buddy;
    float obstruct_angle;  ///< "mode_buddy.obstruct_angle".
    ModeTweak mode_harass;

    struct {
        float height;
        float radius;
        float beam_interval;
        float beam_duration;
        float beam_dist;
    } hunt;

    struct {
        float rate;  ///< Bolts a second.
        float zoru_warm_up;
        float zoru_fire;
        float gun_tilt_min;
        float gun_tilt_max;
        float max_dist;
        float emit_dist;
        xLaserBoltEmitter::config fx;
    } beam;

    struct {
        float safety_dist;
        float safety_height;
        float attack_dist;
        float attack_height;
        float stun_zoru;
    } harass;

    struct {
        float accel;
        float max_vel;
        float dist;
    } fall;

    struct {
        float duration;
        float move_delay_min;
        float move_delay_max;
        float accel;
        float max_vel;
    } evade;

    /// Read, and used by nothing.
    struct {
        float duration;
        float accel;
        float max_vel;
    } flank;

    struct OrbitTweak {
        float radius;
        float height;
    };
    struct {
        xVec3 center;
        OrbitTweak attack;
        OrbitTweak safety;
    } arena;

    BossSoundTweak sound[MAX_SOUND];
};

extern tweak_group tweak;

/// The keys of the tuning above that the sample's model or a test also spells.
namespace tuningKey {

inline constexpr const char* arenaCenter = "arena.center";
inline constexpr const char* beamRate = "beam.rate";
inline constexpr const char* beamFireTime = "beam.zoru_fire";
inline constexpr const char* idleTime = "idle_zoru";

}  // namespace tuningKey

}  // namespace dorrig
