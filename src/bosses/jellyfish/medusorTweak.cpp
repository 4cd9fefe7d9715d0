/*
 * Fills a tweak_group from the parameters of the boss's model. load hands over to register_tweaks,
 * which walks through tables that pair a key with the address of a field, a default and, for
 * numbers, a range. Colors, booleans and sounds take their own paths, because a color is a list of
 * four values, a boolean has no range and a sound's keys are put together from its name. Together
 * the tables set every field of the group, so a later load leaves no value of an earlier one
 * behind.
 */
#include "bosses/jellyfish/medusorTweak.h"

#include <iterator>
#include <string>

#include "bosses/base/bossTuningKeys.h"
#include "platform/base/convert.h"
#include "world/entity/zParamTweak.h"

namespace medusor {
namespace {

using auto_tweak::load_param;
using auto_tweak::Param;

// Stands in for a missing limit where a range still needs a number: the top of the warm-up time
// and of the spew speed and, negated, the bottom of the spew drop-off.
constexpr float unlimited = 1e9f;

// Has no range: lowByte folds whatever was given into a byte.
struct ColorParam {
    const char* name;
    iColor_tag* value;
    iColor_tag fallback;
};

/// Read as four floats, red, green, blue and alpha.
void loadColor(const ColorParam& param, ModelParams params) {
    const iColor_tag& fallback = param.fallback;
    // The fallback goes through the same floats as given values and comes back unchanged, since
    // whole numbers from 0 to 255 are exact in a float.
    const float defaults[4] = {static_cast<float>(fallback.r), static_cast<float>(fallback.g),
                               static_cast<float>(fallback.b), static_cast<float>(fallback.a)};
    // The four numbers count from 0 to 255 and are not fractions: a 0.5 in the parameters loses
    // its fraction and becomes 0.
    float given[4] = {};
    zParamGetFloatList(params, param.name, defaults, given);
    *param.value = {lowByte(given[0]), lowByte(given[1]), lowByte(given[2]), lowByte(given[3])};
}

/// A boolean is read as an integer, true when not 0; it has no range.
struct BoolParam {
    const char* name;
    bool* value;
};

// The defaults of one sound, with the upper limit of its volume. The lower limits are 0 for all
// sounds and stand in loadSounds, as do the upper limits of delay, radii and priority.
struct SoundRow {
    const char* name;  ///< As it stands between "sound[" and "]".
    float volume;
    float delay;  ///< Negative: the sound has no delay key, and its delay stays 0.
    float radiusInner;
    float radiusOuter;  ///< Negative: no key; the outer radius stays 0.
    float volumeMax;
};

// Any negative number would do, as loadSounds tests for 0 or more. A plain 0 in a row is therefore
// a real default whose key is read.
constexpr float noKey = -1.0f;

/// By `SoundEnum`.
constexpr SoundRow soundRows[MAX_SOUND] = {
    {"SOUND_AMBIENT_RING", 0.3f, noKey, 0, 25, 1},
    {"SOUND_BIRTH", 1, 0.2f, 20, 50, 10},
    {bossSoundKey::charge, 0.75f, 0, 10, 40, 10},
    {"SOUND_CHEER", 1, 0, 20, 50, 10},
    {"SOUND_GRUNT", 1, 0, 20, 50, 10},
    {"SOUND_LAND", 1, 0, 10, 40, 10},
    {"SOUND_MOVE", 1, noKey, 10, 30, 10},
    {"SOUND_OSCILLATE", 0.5f, noKey, 0, 25, 10},
    {"SOUND_RISE", 1, 0, 10, 40, 10},
    {bossSoundKey::taunt, 1, 0, 20, 50, 10},
    {"SOUND_WAVE_RING", 0.75f, 0, 50, noKey, 10},
};

// Builds the keys of each sound from its row, such as "sound[SOUND_LAND].volume", and reads them
// into the entry with the same index.
void loadSounds(tweak_group& t, ModelParams params) {
    // The id picks the row and the entry alike, so a new SoundEnum value needs its row at the same
    // position here and in sound_name. A row left out at the end would have a null name, from
    // which no key can be built.
    for (int id = 0; id < MAX_SOUND; ++id) {
        const SoundRow& row = soundRows[id];
        tweak_group::SoundTweak& sound = t.sound[id];
        const std::string key = std::string("sound[") + row.name + "]";
        // Set by hand because a row without the key never writes these fields, and an earlier load
        // may have left something in them.
        sound.delay = 0.0f;
        sound.radius_outer = 0.0f;
        // The text behind c_str belongs to a temporary string that lasts only to the end of this
        // statement. The Param must therefore be made inside the call and not kept in a variable
        // or a table.
        load_param(
            Param<float>{(key + ".volume").c_str(), &sound.volume, row.volume, 0, row.volumeMax},
            params);
        // The ambient ring, the move and the oscillate sounds have no such key. With their delay
        // at 0, play_sound starts them at once and never leaves them pending.
        if (row.delay >= 0.0f) {
            load_param(Param<float>{(key + ".delay").c_str(), &sound.delay, row.delay, 0, 10},
                       params);
        }
        load_param(Param<float>{(key + ".radius_inner").c_str(), &sound.radius_inner,
                                row.radiusInner, 0, 100000},
                   params);
        // Only the wave ring's row goes the other way.
        if (row.radiusOuter >= 0.0f) {
            load_param(Param<float>{(key + ".radius_outer").c_str(), &sound.radius_outer,
                                    row.radiusOuter, 0, 100000},
                       params);
        } else {
            // This one reads its inner radius a second time in place of the outer; the sound
            // layer then plays it from 0 out to that radius.
            load_param(Param<float>{(key + ".radius_inner").c_str(), &sound.radius_inner,
                                    row.radiusInner, 0, 100000},
                       params);
        }
        // The lower limit of 0 matters to playNow, which turns the priority into an unsigned
        // number; a negative one would become huge.
        load_param(Param<int, int>{(key + ".priority").c_str(), &sound.priority, 0, 0, 1000},
                   params);
    }
}

}  // namespace

// Goes through a signed integer first, since turning a negative float straight into an unsigned
// type is undefined in C++. So 155.9 gives 155, 256 gives 0, 300 gives 44 and -1 gives 255.
u8 lowByte(float value) {
    // The console keeps the low byte of the whole part, out of range too.
    return static_cast<u8>(static_cast<u32>(saturate<s32>(value)) & 0xFFu);
}

// Each number's row reads key, field, default, lowest and highest value. The tables hold addresses
// inside this object, so they are built anew on each call and cannot be shared between groups. A
// new field needs a row here, or it is never loaded.
void tweak_group::register_tweaks(ModelParams params) {
    tweak_group& t = *this;
    // clang-format off
    const Param<int, int> counts[] = {
        {tuningKey::maxLife, &t.max_life, 3, 1, 10000000},
        {"blink.amount", &t.blink.amount, 4, 1, 100},
        {tuningKey::spawnCycles, &t.spawn.cycles, 3, 0, 100000},
        {"tentacle.max", &t.tentacle.max, 5, 1, 7},
        {"thump.rings", &t.thump.rings, 5, 1, 10},
    };
    // Some limits do more than catch slips. The segment lengths start at 0.01 and the blink
    // duration at 0.1, so none of them can be 0. The spew's drop-off cannot rise above 0, so
    // update_spawn_particles never speeds the spew up.
    const Param<float> reals[] = {
        {"min_dist", &t.min_dist, 4, 0, 10},
        {bossTuningKey::moveRadius, &t.move_radius, 13, 0, 20},
        {"vel_decay", &t.vel_decay, 0.8f, 0, 1},
        {bossTuningKey::repelRadius, &t.repel_radius, 1.8f, 0, 1000},
        {"repel_radius_ground", &t.repel_radius_ground, 3.2f, 0, 1000},
        {"fade_obstructions", &t.fade_obstructions, 0.4f, 0, 1},
        {"music_fade", &t.music_fade, 0.5f, 0, 1},
        {"music_fade_delay", &t.music_fade_delay, 1, 0, 10},
        {"blink.duration", &t.blink.duration, 2, 0.1f, 100},
        {"blink.drop_off", &t.blink.drop_off, 0.2f, 0, 1},
        {"blink.color.r", &t.blink.color[0], 2, 0, 100000},
        {"blink.color.g", &t.blink.color[1], 0, 0, 100000},
        {"blink.color.b", &t.blink.color[2], 0, 0, 100000},
        {"blink.color.a", &t.blink.color[3], 1, 0, 100000},
        {"interval.variance", &t.interval.variance, 0.2f, 0, 10},
        {"interval.attack[0]", &t.interval.attack[0], 4.5f, 0, 100},
        {"interval.attack[1]", &t.interval.attack[1], 3.5f, 0, 100},
        {"interval.attack[2]", &t.interval.attack[2], 2.5f, 0, 100},
        {tuningKey::intervalWarmUp, &t.interval.warm_up, 1, 0, unlimited},
        {"interval.release", &t.interval.release, 0.5f, 0, 100},
        {"interval.cool_down", &t.interval.cool_down, 0.25f, 0, 100},
        {"spawn.voffset", &t.spawn.voffset, 3, -100, 100},
        {"spawn.hoffset", &t.spawn.hoffset, 0.5f, 0, 10},
        {"spawn.delay", &t.spawn.delay, 0.75f, 0, 100},
        {"spawn.fall_zoru", &t.spawn.fall_zoru, 2.5f, 0, 10},
        {"spawn.spew.speed", &t.spawn.spew.speed, 4000, 0, unlimited},
        {"spawn.spew.drop_off", &t.spawn.spew.drop_off, -6000, -unlimited, 0},
        {"spawn.spew.delay", &t.spawn.spew.delay, 0.75f, 0, 100},
        {"spawn.spew.voffset", &t.spawn.spew.voffset, -2, -100, 100},
        {"wave_ring.min_radius", &t.wave_ring.min_radius, 1, 0, 10},
        {"wave_ring.max_radius", &t.wave_ring.max_radius, 25, 0, 1000},
        {"wave_ring.height", &t.wave_ring.height, 0.2f, -100, 100},
        {"wave_ring.fade_zoru", &t.wave_ring.fade_zoru, 2, 0, 10},
        {"wave_ring.max_vel", &t.wave_ring.max_vel, 20, 0, 10000},
        {"wave_ring.accel", &t.wave_ring.accel, 70, 0, 1000},
        {"wave_ring.segment_length", &t.wave_ring.segment_length, 1, 0.01f, 10},
        {"wave_ring.particle_height", &t.wave_ring.particle_height, -0.3f, -10, 10},
        {"wave_ring.particles", &t.wave_ring.particles, 5000, 0, 1000000},
        {"wave_ring.damage_height", &t.wave_ring.damage_height, 1, -100, 100},
        {"wave_ring.damage_width", &t.wave_ring.damage_width, 1, 0, 10},
        {"wave_ring.knock_back", &t.wave_ring.knock_back, 10, 0, 1000},
        {"wave_ring.unit[0].radius_offset", &t.wave_ring.unit[0].radius_offset, 0.25f, -10, 10},
        {"wave_ring.unit[1].radius_offset", &t.wave_ring.unit[1].radius_offset, 0, -10, 10},
        {"wave_ring.unit[2].radius_offset", &t.wave_ring.unit[2].radius_offset, -0.5f, -10, 10},
        {"wave_ring.unit[3].radius_offset", &t.wave_ring.unit[3].radius_offset, -1, -10, 10},
        {"wave_ring.unit[0].height_offset", &t.wave_ring.unit[0].height_offset, 1, -10, 10},
        {"wave_ring.unit[1].height_offset", &t.wave_ring.unit[1].height_offset, 0, -10, 10},
        {"wave_ring.unit[2].height_offset", &t.wave_ring.unit[2].height_offset, 0, -10, 10},
        {"wave_ring.unit[3].height_offset", &t.wave_ring.unit[3].height_offset, 0, -10, 10},
        {"wave_ring.unit[0].thickness", &t.wave_ring.unit[0].thickness, 0.3f, 0, 100},
        {"wave_ring.unit[1].thickness", &t.wave_ring.unit[1].thickness, 1.5f, 0, 100},
        {"wave_ring.unit[2].thickness", &t.wave_ring.unit[2].thickness, 1, 0, 100},
        {"wave_ring.unit[3].thickness", &t.wave_ring.unit[3].thickness, 0.5f, 0, 100},
        {"wave_ring.unit[0].rot_radius", &t.wave_ring.unit[0].rot_radius, 1, 0, 100},
        {"wave_ring.unit[1].rot_radius", &t.wave_ring.unit[1].rot_radius, 0.5f, 0, 100},
        {"wave_ring.unit[2].rot_radius", &t.wave_ring.unit[2].rot_radius, 0.5f, 0, 100},
        {"wave_ring.unit[3].rot_radius", &t.wave_ring.unit[3].rot_radius, 0.5f, 0, 100},
        {"wave_ring.unit[0].degrees", &t.wave_ring.unit[0].degrees, 720, 0, 100000},
        {"wave_ring.unit[1].degrees", &t.wave_ring.unit[1].degrees, 360, 0, 100000},
        {"wave_ring.unit[2].degrees", &t.wave_ring.unit[2].degrees, 360, 0, 100000},
        {"wave_ring.unit[3].degrees", &t.wave_ring.unit[3].degrees, 360, 0, 100000},
    };
    // clang-format on
    for (const auto& param : counts) {
        // Integers have a table of their own because Param is typed by the field it points to, and
        // one array holds a single type.
        load_param(param, params);
    }
    for (const auto& param : reals) {
        load_param(param, params);
    }
    // Missing keys leave all four false, as the fallback below is 0; any other number, a negative
    // one too, gives true.
    const BoolParam lines[] = {
        {"wave_ring.unit[0].line", &t.wave_ring.unit[0].line},
        {"wave_ring.unit[1].line", &t.wave_ring.unit[1].line},
        {"wave_ring.unit[2].line", &t.wave_ring.unit[2].line},
        {"wave_ring.unit[3].line", &t.wave_ring.unit[3].line},
    };
    for (const BoolParam& param : lines) {
        *param.value = zParamGetInt(params, param.name, 0) != 0;
    }

    // clang-format off
    const Param<float> more[] = {
        {"ambient_ring.radius", &t.ambient_ring.radius, 2, 0, 100},
        {"ambient_ring.min_height", &t.ambient_ring.min_height, 0.4f, -100, 100},
        {"ambient_ring.max_height", &t.ambient_ring.max_height, 3.5f, -100, 100},
        {"ambient_ring.speed", &t.ambient_ring.speed, 2, 0, 10000},
        {"ambient_ring.segment_length", &t.ambient_ring.segment_length, 1, 0.01f, 10},
        {"ambient_ring.thickness", &t.ambient_ring.thickness, 0.2f, 0, 10},
        {"ambient_ring.knock_back", &t.ambient_ring.knock_back, 5, 0, 100},
        {"ambient_ring.charge.radius", &t.ambient_ring.charge.radius, 4.5f, 0, 10},
        {"ambient_ring.charge.max_height", &t.ambient_ring.charge.max_height, 8, -100, 100},
        {"ambient_ring.charge.speed", &t.ambient_ring.charge.speed, 15, 0, 10000},
        {"ambient_ring.charge.thickness", &t.ambient_ring.charge.thickness, 5, 0, 10},
        {"tentacle.thickness", &t.tentacle.thickness, 0.2f, 0, 100},
        {"tentacle.rand_radius", &t.tentacle.rand_radius, 1, 0, 100},
        {"tentacle.rot_radius", &t.tentacle.rot_radius, 1, 0, 100},
        {"tentacle.move_degrees", &t.tentacle.move_degrees, 2440, 0, 100000},
        {"tentacle.delay", &t.tentacle.delay, 1, 0, 10},
        {"tentacle.zoru", &t.tentacle.zoru, 2, 0, 100},
        {"tentacle.particles", &t.tentacle.particles, 0, 0, 100000},
        {"tentacle.knock_back", &t.tentacle.knock_back, 5, 0, 100000},
        {"tentacle.damage_width", &t.tentacle.damage_width, 0.3f, 0, 1},
        {"tentacle.charge.thickness", &t.tentacle.charge.thickness, 0.4f, 0, 100},
        {"tentacle.charge.move_degrees", &t.tentacle.charge.move_degrees, 180, 0, 100000},
        {"thump.delay", &t.thump.delay, 0.6f, 0, 10},
        {"thump.voffset", &t.thump.voffset, 0, -100, 100},
        {"thump.particles", &t.thump.particles, 200, 0, 10000},
        {"thump.radius", &t.thump.radius, 4, 0, 100},
        {"thump.width", &t.thump.width, 2, 0, 10},
        {"thump.vel", &t.thump.vel, 10, 0, 10000},
        {"thump.particle_drop_off", &t.thump.particle_drop_off, 0.5f, 0, 1},
        {"thump.vel_drop_off", &t.thump.vel_drop_off, 0.7f, 0, 1},
    };
    // The charge color of the ambient ring has alpha 0 by default, so update_charge takes the
    // rings' alpha from 255 down to 0 as the charge completes.
    const ColorParam colors[] = {
        {"wave_ring.unit[0].color", &t.wave_ring.unit[0].color, {255, 255, 0, 255}},
        {"wave_ring.unit[1].color", &t.wave_ring.unit[1].color, {255, 255, 255, 255}},
        {"wave_ring.unit[2].color", &t.wave_ring.unit[2].color, {155, 255, 255, 255}},
        {"wave_ring.unit[3].color", &t.wave_ring.unit[3].color, {0, 255, 255, 255}},
        {"ambient_ring.color", &t.ambient_ring.color, {255, 100, 155, 255}},
        {"ambient_ring.charge.color", &t.ambient_ring.charge.color, {155, 100, 100, 0}},
        {"tentacle.color", &t.tentacle.color, {255, 255, 196, 255}},
        {"tentacle.charge.color", &t.tentacle.charge.color, {255, 255, 0, 255}},
    };
    // clang-format on
    for (const auto& param : more) {
        // The same reading as for the table of reals above; the split into two tables has no
        // effect on the result, since no key stands in both.
        load_param(param, params);
    }
    for (const ColorParam& param : colors) {
        loadColor(param, params);
    }
    // Independent of the tables above, as no sound field appears in them.
    loadSounds(t, params);
}

// Overwrites the whole group, so values set by hand are lost. It has to run before the sounds and
// tentacles use the tuning: until then tentacle.max may be 0, by which update_tentacle_lightning
// would divide.
void tweak_group::load(ModelParams params) {
    register_tweaks(params);
}

}  // namespace medusor
