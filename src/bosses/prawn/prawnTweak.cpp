/*
 * Fills the prawn's tuning from the model's parameters, with a built-in default wherever a key is
 * missing. load() is the way in: it reads the sounds first, then the floor looks, the beam and the
 * lanes, and the danger patterns last. Small helpers read the pairs and groups, and each field in
 * them has its own key and its own default. The beam's angles are tuned in degrees and kept in
 * radians.
 */
#include "bosses/prawn/prawnTweak.h"

#include <cstdio>
#include <string>

#include "bosses/base/bossTuningKeys.h"
#include "foundation/math/xMath.h"
#include "world/entity/zParamTweak.h"

namespace prawn {
namespace {

using auto_tweak::load_param;
using auto_tweak::Param;

constexpr float degrees = pi / 180.0f;
// The upper limit handed to load_param for ranges, delays and fade times; volume gets 1 instead.
constexpr float soundLimit = 100000.0f;

/// The defaults of the sounds' tuning, by `SoundEnum`. The kinds that do not fade have no fade
/// key.
struct SoundDefaults {
    const char* name;
    tweak_group::SoundTweak values;
    bool fades;
};

// The rows must keep the order of the kinds, and none may be left out: a missing row would have a
// null name, from which loadSounds would build a std::string.
constexpr SoundDefaults soundDefaults[MAX_SOUND] = {
    {bossSoundKey::hit, {1, 20, 40, 0, 0}, false},
    {"SOUND_BEAM_BEGIN", {1, 20, 40, 0.3f, 0}, false},
    {"SOUND_BEAM_LOOP", {0.4f, 10, 30, 1.25f, 1.25f}, true},
    {"SOUND_RING", {0.5f, 0, 10, 0.1f, 0.1f}, true},
};

/// The danger ranges that the tuning starts from.
constexpr range_type defaultDangerRanges[] = {{0, 1},   {3, 4},   {6, 11},  {13, 22},
                                              {24, 27}, {29, 35}, {37, 38}, {40, 45}};
/// Ends the default list.
constexpr range_type endOfRanges = {-1, -1};

float real(ModelParams params, const char* key, float fallback) {
    return zParamGetFloat(params, key, fallback);
}

int whole(ModelParams params, const char* key, int fallback) {
    return zParamGetInt(params, key, fallback);
}

// Each end falls back by itself: with a fallback of {3, 19} and only the min tuned, to 5, the
// result is {5, 19}.
range_type range(ModelParams params, const char* minKey, const char* maxKey, range_type fallback) {
    return {whole(params, minKey, fallback.min), whole(params, maxKey, fallback.max)};
}

// The state delay comes first and the transition delay second, in the keys as in the fallback: {0,
// 1} means no state delay and a transition delay of 1.
FloorTiming timing(ModelParams params, const char* stateKey, const char* transitionKey,
                   FloorTiming fallback) {
    return {real(params, stateKey, fallback.state_delay),
            real(params, transitionKey, fallback.transition_delay)};
}

/// The keys of a lane group, in the order of its fields.
struct LaneKeys {
    const char* first;
    const char* range;
    const char* offset;
    // The number of lanes to choose from: 4 gives the indices 0 to 3.
    const char* size;
};

LanePatterns lanes(ModelParams params, const LaneKeys& keys, LanePatterns fallback) {
    return {whole(params, keys.first, fallback.first), whole(params, keys.range, fallback.range),
            whole(params, keys.offset, fallback.offset), whole(params, keys.size, fallback.size)};
}

constexpr LaneKeys aimLaneKeys = {"aim_lane.pattern.first", "aim_lane.pattern.range",
                                  "aim_lane.pattern.offset", tuningKey::aimLanePatternSize};
// The index drawn among the aim lanes also picks the lane from this group, so both groups need the
// same lanes in the same order.
constexpr LaneKeys laneKeys = {"lane.pattern.first", "lane.pattern.range", "lane.pattern.offset",
                               "lane.pattern.size"};

// Sets the fields one by one and leaves sound_interval alone, because loadSounds has already
// filled it. Assigning a whole new config here would lose it.
void loadBeamFire(BeamConfig& fire, ModelParams params) {
    // Not tunable. aqua_beam::update ends a beam by time only when the duration is 0 or more, so
    // this one fires until stop() or reset().
    fire.duration = -1.0f;
    fire.size = real(params, "beam.fire.ring.size", 0.4f);
    fire.alpha = real(params, "beam.fire.ring.alpha", 1);
    fire.vel = real(params, "beam.fire.ring.vel", 9);
    fire.accel = real(params, "beam.fire.ring.accel", 10);
    fire.emit_delay = real(params, "beam.fire.ring.emit_delay", 0.1f);
    fire.grow = real(params, "beam.fire.ring.grow", 0.15f);
    fire.fade_dist = real(params, "beam.fire.ring.fade_dist", 15);
    // By default a ring starts at 9, gains 10 a second and covers these 20 units in about 1.3 s.
    // At one ring every 0.1 s some 13 are in flight, well under aqua_beam::maxRings.
    fire.kill_dist = real(params, "beam.fire.ring.kill_dist", 20);
    fire.follow = real(params, "beam.fire.ring.follow", 0);
    fire.hit_radius = real(params, "beam.fire.ring.hit_radius", 0.3f);
    zParamGetVector(params, "beam.fire.ring.hit_offset", {}, fire.hit_offset);
}

}  // namespace

void tweak_group::loadSounds(ModelParams params) {
    for (int kind = 0; kind < MAX_SOUND; ++kind) {
        const SoundDefaults& row = soundDefaults[kind];
        // Gives keys such as sound[SOUND_RING].volume once the field is added.
        const std::string key = std::string("sound[") + row.name + "]";
        SoundTweak& values = sound[kind];
        const auto loadKey = [&](const char* field, float* value, float fallback, float max) {
            // The joined string is a temporary that lives until load_param returns, so its
            // characters must not be kept beyond the call.
            load_param(Param<float>{(key + field).c_str(), value, fallback, 0, max}, params);
        };
        loadKey(".volume", &values.volume, row.values.volume, 1);
        loadKey(".range_inner", &values.range_inner, row.values.range_inner, soundLimit);
        loadKey(".range_outer", &values.range_outer, row.values.range_outer, soundLimit);
        loadKey(".delay", &values.delay, row.values.delay, soundLimit);
        // Cleared first, so that a kind without the key does not keep an earlier value.
        values.fade_zoru = 0.0f;
        if (row.fades) {
            loadKey(".fade_zoru", &values.fade_zoru, row.values.fade_zoru, soundLimit);
        }
    }
    // The lower limit of 1 matters, because aqua_beam::emit_ring divides its count of rings by
    // this interval.
    load_param(
        Param<int, int>{tuningKey::beamFireSoundInterval, &beam.fire.sound_interval, 2, 1, 10},
        params);
}

void tweak_group::load_patterns(ModelParams params) {
    for (int i = 0; i < maxDangerRanges; ++i) {
        const int row = i;
        constexpr int defaults = static_cast<int>(std::size(defaultDangerRanges));
        // Rows 0 to 7 take the default ranges, row 8 the end mark, and later rows an empty range.
        danger.patterns[i] = row < defaults    ? defaultDangerRanges[row]
                             : row == defaults ? endOfRanges
                                               : range_type{};
    }
    danger.patternCount = maxDangerRanges;
    for (int i = 0; i < maxDangerRanges; ++i) {
        char minKey[40];
        char maxKey[40];
        std::snprintf(minKey, sizeof minKey, "tweak.danger.pattern[%d].min", i);
        std::snprintf(maxKey, sizeof maxKey, "tweak.danger.pattern[%d].max", i);
        range_type& pattern = danger.patterns[i];
        pattern = range(params, minKey, maxKey, pattern);
        // The first row with a negative end closes the list and is not counted: by default that is
        // row 8, for a count of 8. Tuning that fills row 8 moves the end to the next negative row,
        // or to the end of the table if there is none.
        if (pattern.min < 0 || pattern.max < 0) {
            danger.patternCount = i;
            return;
        }
    }
}

void tweak_group::load(ModelParams params) {
    loadSounds(params);

    turn_accel = real(params, bossTuningKey::turnAccel, 5);
    spawn_delay = real(params, "spawn_delay", 1);
    repel_radius = real(params, bossTuningKey::repelRadius, 4.2f);
    safe.pattern = range(params, "safe.pattern.min", "safe.pattern.max", {0, 0});
    begin.pattern = range(params, "begin.pattern.min", "begin.pattern.max", {0, 1});
    begin.timing = timing(params, "begin.state_delay", "begin.transition_delay", {0, 1});

    beam.delay[0] = real(params, "beam.delay[0]", 2.5f);
    beam.delay[1] = real(params, "beam.delay[1]", 4.5f);
    beam.delay[2] = real(params, "beam.delay[2]", 6.5f);
    beam.pattern = range(params, "beam.pattern.min", "beam.pattern.max", {3, 19});
    beam.timing = timing(params, "beam.state_delay", "beam.transition_delay", {0.05f, 0.05f});
    beam.exhaust_vel = real(params, "beam.exhaust_vel", 15);
    beam.knock_back = real(params, bossTuningKey::beamKnockBack, 1);
    beam.sweepAmount[0] = whole(params, "beam.sweep.amount[0]", 2);
    beam.sweepAmount[1] = whole(params, "beam.sweep.amount[1]", 3);
    beam.sweepAmount[2] = whole(params, "beam.sweep.amount[2]", 4);
    // The default of 20 degrees is stored as about 0.349 radians.
    beam.sweepArc = real(params, tuningKey::beamSweepArc, 20) * degrees;
    beam.sweepDelay = real(params, "beam.sweep.delay", 0.5f);
    beam.sweepAccel = real(params, "beam.sweep.accel", 60) * degrees;
    beam.sweepMaxVel = real(params, "beam.sweep.max_vel", 26.5f) * degrees;
    loadBeamFire(beam.fire, params);
    beam.emit_bone = whole(params, tuningKey::beamFireEmitBone, 43);
    zParamGetVector(params, "beam.fire.offset", {0, 0.15f, 0}, beam.fireOffset);
    beam.fireYaw = real(params, "beam.fire.yaw", 0) * degrees;
    beam.firePitch = real(params, tuningKey::beamFirePitch, 5.5f) * degrees;

    aim_lane.duration = real(params, "aim_lane.duration", 2);
    aim_lane.timing =
        timing(params, "aim_lane.state_delay", "aim_lane.transition_delay", {0.1f, 0.1f});
    aim_lane.pattern = lanes(params, aimLaneKeys, {21, 8, 9, 4});

    lane.duration[0] = real(params, tuningKey::laneDuration0, 8);
    lane.duration[1] = real(params, tuningKey::laneDuration1, 7);
    lane.duration[2] = real(params, tuningKey::laneDuration2, 6);
    lane.timing = timing(params, "lane.state_delay", "lane.transition_delay", {0, 0.1f});
    lane.pattern = lanes(params, laneKeys, {57, 8, 9, 4});

    danger.timing = timing(params, "danger.state_delay", "danger.transition_delay", {0.2f, 0.2f});
    danger.cycle_delay = real(params, "danger.cycle_delay", 6);
    danger.pattern_offset = whole(params, "danger.pattern_offset", 93);
    load_patterns(params);
}

}  // namespace prawn
