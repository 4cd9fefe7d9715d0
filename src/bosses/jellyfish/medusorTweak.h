#pragma once

/// Every number that shapes the jellyfish's fight. Each is the parameter of the boss's model
/// information that is spelt like its key in `register_tweaks`, such as "wave_ring.max_vel". Times
/// are seconds, distances world units, speeds units a second.

#include "platform/base/vectors.h"
#include "world/entity/zParam.h"

namespace medusor {

/// The water in the tub, which the jellyfish's rings ripple.
inline constexpr const char* tubName = "TUB_WATER_SIMP";
/// The curtain between the camera and the boss, whose near panels fade in the fight.
inline constexpr const char* curtainName = "SHOWER CURTAIN SIMP";

/// The boss's sounds, by the rows of its sound table.
enum SoundEnum : int {
    SOUND_AMBIENT_RING,
    SOUND_BIRTH,
    SOUND_CHARGE,
    SOUND_CHEER,
    SOUND_GRUNT,
    SOUND_LAND,
    SOUND_MOVE,
    SOUND_OSCILLATE,
    SOUND_RISE,
    SOUND_TAUNT,
    SOUND_WAVE_RING,
    MAX_SOUND
};

/// The rounds of the fight, 0 to 2, and the wave rings of a slam.
inline constexpr int roundCount = 3;
inline constexpr int waveRingCount = 4;

struct tweak_group {
    /// Every value from `params`, each held within its range; a missing one takes its default.
    void load(ModelParams params);
    void register_tweaks(ModelParams params);

    int max_life;
    float min_dist;
    float move_radius;
    float vel_decay;  ///< Per frame.
    float repel_radius;
    float repel_radius_ground;
    float fade_obstructions;
    float music_fade;
    float music_fade_delay;

    struct {
        float duration;
        int amount;
        float drop_off;
        float color[4];  ///< Multipliers of red, green, blue and alpha.
    } blink;

    struct {
        float variance;
        float attack[roundCount];
        float warm_up;
        float release;
        float cool_down;
    } interval;

    struct {
        int cycles;
        float voffset;
        float hoffset;
        float delay;
        float fall_zoru;
        struct {
            float speed;
            float drop_off;
            float delay;
            float voffset;
        } spew;
    } spawn;

    struct WaveUnit {
        float radius_offset;
        float height_offset;
        bool line;
        float thickness;
        iColor_tag color;
        float rot_radius;
        float degrees;
    };

    struct {
        float min_radius;
        float max_radius;
        float height;
        float fade_zoru;
        float max_vel;
        float accel;
        float segment_length;
        float particle_height;
        float particles;  ///< A second, at full alpha.
        float damage_height;
        float damage_width;
        float knock_back;
        WaveUnit unit[waveRingCount];
    } wave_ring;

    struct {
        float radius;
        float min_height;
        float max_height;
        float speed;
        float segment_length;
        float thickness;
        iColor_tag color;
        float knock_back;
        struct {
            float radius;
            float max_height;
            float speed;
            float thickness;
            iColor_tag color;
        } charge;
    } ambient_ring;

    struct {
        float thickness;
        float rand_radius;
        float rot_radius;
        float move_degrees;
        iColor_tag color;
        float delay;
        float zoru;
        int max;
        float particles;
        float knock_back;
        float damage_width;
        struct {
            float thickness;
            iColor_tag color;
            float move_degrees;
        } charge;
    } tentacle;

    struct {
        float delay;
        int rings;
        float voffset;
        float particles;
        float radius;
        float width;
        float vel;
        float particle_drop_off;
        float vel_drop_off;
    } thump;

    struct SoundTweak {
        float volume;
        float delay;
        float radius_inner;
        float radius_outer;
        int priority;
    } sound[MAX_SOUND];
};

inline tweak_group tweak;

/// A byte of the tuning or of a link: the whole part of the value, of which the low 8 bits are
/// kept.
u8 lowByte(float value);

/// The keys of the tuning above that the sample's model or a test also spells.
namespace tuningKey {

inline constexpr const char* maxLife = "max_life";
inline constexpr const char* spawnCycles = "spawn.cycles";
inline constexpr const char* intervalWarmUp = "interval.warm_up";

}  // namespace tuningKey

}  // namespace medusor
