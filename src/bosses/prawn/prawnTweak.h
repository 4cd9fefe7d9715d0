#pragma once

/// Every number that shapes the prawn's fight. Each is the parameter of the prawn's model
/// information that is spelt like its key below, such as "beam.sweep.arc". Angles are given in
/// degrees and kept in radians; times are seconds.

#include "platform/base/vectors.h"
#include "world/entity/zParam.h"

namespace prawn {

/// The dance floor that the prawn plays its patterns on.
inline constexpr const char* discoFloorName = "DISCO_PRAWN";

/// The prawn's sounds, by the rows of its sound table.
enum SoundEnum : int { SOUND_HIT, SOUND_BEAM_BEGIN, SOUND_BEAM_LOOP, SOUND_RING, MAX_SOUND };

/// The rounds of the fight: one for each life of three.
inline constexpr int roundCount = 3;
/// The most danger ranges that the tuning may give.
inline constexpr int maxDangerRanges = 20;

/// A run of the floor's states, both ends included.
struct range_type {
    int min = 0;
    int max = 0;
};

/// Four lanes toward the prawn, one from each side: lane k is the floor's states from
/// first + k * offset, `range` of them.
struct LanePatterns {
    int first = 0;
    int range = 0;
    int offset = 0;
    int size = 0;

    range_type lane(int k) const {
        const int start = first + k * offset;
        return {start, start + range - 1};
    }
};

/// The floor's look in one of the prawn's floor states, and how fast it changes.
struct FloorTiming {
    float state_delay = 0.0f;
    float transition_delay = 0.0f;
};

/// What `aqua_beam` is made with.
struct BeamConfig {
    float duration = -1.0f;  ///< Below 0: on until stopped.
    int sound_interval = 2;  ///< Every n-th ring carries a sound.
    float size = 0.0f;
    float alpha = 0.0f;
    float vel = 0.0f;
    float accel = 0.0f;
    float emit_delay = 0.0f;
    float grow = 0.0f;  ///< Added to the ring's scale for each unit it has flown.
    float fade_dist = 0.0f;
    float kill_dist = 0.0f;
    float follow = 0.0f;  ///< Read and kept, and used by nothing.
    float hit_radius = 0.0f;
    xVec3 hit_offset;
};

struct tweak_group {
    /// Reads every value from `params`; a missing one takes its default. Only the sounds and the
    /// ring sound interval are held within ranges.
    void load(ModelParams params);

    float turn_accel;
    float spawn_delay;
    float repel_radius;

    struct {
        range_type pattern;
    } safe;

    struct {
        range_type pattern;
        FloorTiming timing;
    } begin;

    struct {
        float delay[roundCount];
        range_type pattern;
        FloorTiming timing;
        float exhaust_vel;
        float knock_back;
        int sweepAmount[roundCount];
        float sweepArc;
        float sweepDelay;
        float sweepAccel;
        float sweepMaxVel;
        BeamConfig fire;
        int emit_bone;
        xVec3 fireOffset;
        float fireYaw;
        float firePitch;
    } beam;

    struct {
        float duration;
        FloorTiming timing;
        LanePatterns pattern;
    } aim_lane;

    struct {
        float duration[roundCount];
        FloorTiming timing;
        LanePatterns pattern;
    } lane;

    struct {
        FloorTiming timing;
        float cycle_delay;
        int pattern_offset;
        range_type patterns[maxDangerRanges];
        int patternCount;
    } danger;

    struct SoundTweak {
        float volume;
        float range_inner;
        float range_outer;
        float delay;
        float fade_zoru;  ///< 0 for the sounds that do not fade.
    } sound[MAX_SOUND];

private:
    void loadSounds(ModelParams params);
    void load_patterns(ModelParams params);
};

inline tweak_group tweak;

/// The keys of the tuning above that the sample's model or a test also spells.
namespace tuningKey {

inline constexpr const char* beamSweepArc = "beam.sweep.arc";
inline constexpr const char* beamFireEmitBone = "beam.fire.emit_bone";
inline constexpr const char* beamFirePitch = "beam.fire.pitch";
inline constexpr const char* beamFireSoundInterval = "beam.fire.sound_interval";
inline constexpr const char* laneDuration0 = "lane.duration[0]";
inline constexpr const char* laneDuration1 = "lane.duration[1]";
inline constexpr const char* laneDuration2 = "lane.duration[2]";
inline constexpr const char* aimLanePatternSize = "aim_lane.pattern.size";

}  // namespace tuningKey

}  // namespace prawn
