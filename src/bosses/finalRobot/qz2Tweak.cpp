/*
 * Holds the robot's sound table and fills the shared tuning object from the model's parameters.
 * `load` reads plain numbers through one table of rows, then the sounds through `sound_assets`,
 * then the three body bounds, whose keys are built from their index, and last the slugs' emit
 * offset. Each read names a key, a destination and a default, so a model that sets nothing still
 * yields a full set of numbers. The robot's `ParseINI` calls `load`, and its other methods then
 * read the results straight from `tweak`.
 */
#include "bosses/finalRobot/qz2Tweak.h"

#include <string>

#include "bosses/base/bossTuningKeys.h"
#include "bosses/finalRobot/qz2Sounds.h"
#include "world/entity/zParamTweak.h"

namespace qz2 {

// One object serves the whole program. As a global it is all zeros until `load` has run, so code
// that reads it, such as `reset_speed`, needs the parameters parsed first.
tweak_group tweak;

// clang-format off
const SoundAsset sound_assets[MAX_SOUND] = {
    {bossSoundKey::taunt, qz2Sound::rqzLaugh, false, 1, 30, 50, 0},
    {"SOUND_KARATE", qz2Sound::rqzKah, false, 1, 30, 50, 0},
    {"SOUND_CHOP_WINDUP", qz2Sound::rqzChopWindup, false, 1, 10, 30, 0.2f},
    {"SOUND_CHOP_SWING", qz2Sound::rqzChopSwing, false, 1, 10, 30, 0},
    {"SOUND_SWIPE", qz2Sound::rqzSwipe, false, 1, 10, 30, 0},
    {"SOUND_KARATE_SLUG", qz2Sound::rqzFootLoop, true, 0.25f, 0, 15, 0},
    {"SOUND_CHOP_HIT", qz2Sound::rqzArmhit1, false, 1, 10, 30, 0},
    {"SOUND_KARATE_HIT", qz2Sound::rqzArmhit2, false, 0.5f, 10, 30, 0},
    {"SOUND_HIT_SLAP", qz2Sound::rqzArmsmash, false, 1, 30, 50, 0},
    {"SOUND_HIT_FLAIL", qz2Sound::rqzFootImpact, false, 1, 30, 50, 0},
};
// clang-format on

namespace {

using auto_tweak::load_param;
using auto_tweak::Param;

constexpr float unlimited = 1e9f;
// The factor from degrees to radians, given as the last field of a row that holds an angle. A turn
// rate of 180 degrees becomes pi, and 540 becomes about 9.42. A row without it is kept in the unit
// it was written in.
constexpr float degrees = pi / 180.0f;

}  // namespace

// Nothing is cleared beforehand, so a field with no read here would keep whatever it held. A new
// field of the group therefore needs its own row or call.
void tweak_group::load(ModelParams params) {
    tweak_group& t = *this;
    // clang-format off
    const Param<float> reals[] = {
        {bossTuningKey::turnAccel, &t.turn_accel, 540, 0.01f, unlimited, degrees},
        {bossTuningKey::turnMaxVel, &t.turn_max_vel, 180, 0.01f, unlimited, degrees},
        {bossTuningKey::groundY, &t.ground_y, 0, -unlimited, unlimited},
        {bossTuningKey::groundRadius, &t.ground_radius, 31, 0, unlimited},
        {"ground_zone_height", &t.ground_zone_height, 6, 0, unlimited},
        {"damage_speed", &t.damage_speed, 50, 0, unlimited},
        {"player_damage_zoru", &t.player_damage_zoru, 1, 0, 100},
        {tuningKey::introTime, &t.intro_zoru, 0, 0, 100},
        {bossTuningKey::accel, &t.accel, 2, -unlimited, unlimited},
        {bossTuningKey::maxVel, &t.max_vel, 5, -unlimited, unlimited},
        {"arena_radius", &t.arena_radius, 12, -unlimited, unlimited},
        {bossTuningKey::moveRadius, &t.move_radius, 27, -unlimited, unlimited},
        {"nodes.pulse_rate", &t.nodes.pulse_rate, 15, 0, 100000},
        {"nodes.pulse_min", &t.nodes.pulse_min, 0, 0, 10},
        {"nodes.pulse_max", &t.nodes.pulse_max, 0.5f, 0, 10},
        {"spin.min_dist", &t.spin.min_dist, 0.5f, 0, 10},
        {"spin.vel", &t.spin.vel, 5, 0, 100000},
        {"spin.accel", &t.spin.accel, 20, 0, 100000},
        {"spin.decel", &t.spin.decel, 5, 0, 100000},
        {"spin.collide_vel", &t.spin.collide_vel, 3, 0, 100000},
        {"help.delay_vuln", &t.help.delay_vuln, 1, 0, 10},
        {"chop.delay", &t.chop.delay, 0.3f, 0, 100000},
        {"swipe.hold_zoru", &t.swipe.hold_zoru, 3.5f, 0, unlimited},
        {"karate.emit_arc", &t.karate.emit_arc, 55, 0.01f, unlimited, degrees},
        {tuningKey::karateAimDist, &t.karate.aim_dist, 7, 0.01f, 100},
        {tuningKey::karateAimTime, &t.karate.aim_zoru, 1, 0.001f, 100},
        {tuningKey::karateAimAccelTime, &t.karate.aim_accel_zoru, 0.2f, 0.001f, 100},
        {"karate.fire_vel", &t.karate.fire_vel, 5, 0.01f, unlimited},
        {"karate.fire_accel", &t.karate.fire_accel, 10, 0.01f, unlimited},
        {"karate.drop_vel", &t.karate.drop_vel, 5, 0.1f, 100},
        {"karate.drop_accel", &t.karate.drop_accel, 10, 0.1f, 100},
        {"karate.target_yoffset", &t.karate.target_yoffset, 1, 0.1f, 100},
        {"karate.fade_dist", &t.karate.fade_dist, 10, 0.1f, 100},
        {"karate.kill_dist", &t.karate.kill_dist, 15, 0.1f, 100},
        {"karate.delay_emit[0]", &t.karate.delay_emit[0], 0.3f, 0.001f, 100},
        {"karate.delay_emit[1]", &t.karate.delay_emit[1], 0.6f, 0.001f, 100},
        {"karate.delay_emit[2]", &t.karate.delay_emit[2], 0.9f, 0.001f, 100},
        {"karate.delay_fire[0]", &t.karate.delay_fire[0], 2.75f, 0.001f, 100},
        {"karate.delay_fire[1]", &t.karate.delay_fire[1], 0, 0.001f, 100},
        {"karate.delay_fire[2]", &t.karate.delay_fire[2], 2.75f, 0.001f, 100},
        {"hunt.warm_up", &t.hunt.warm_up, 0.5f, 0, 10},
        {"hunt.cool_down", &t.hunt.cool_down, 0.5f, 0, 10},
        {bossTuningKey::huntHeight, &t.hunt.height, 3, -10, 10},
        {"hunt.move_zoru", &t.hunt.move_zoru, 1, 0.01f, 10},
    };
    // clang-format on
    for (const Param<float>& param : reals) {
        // Each row carries the address of its field, so the loop writes straight into the group
        // and the order of the rows does not matter.
        load_param(param, params);
    }
    // The id indexes both `sound_assets` and `t.sound`, so the rows of the asset table must stand
    // in the order of `SoundEnum`. Id 5, `SOUND_KARATE_SLUG`, takes the sixth row: volume 0.25,
    // range 0 to 15, and the one row with `fade` set. A row out of place would give a sound
    // another one's asset and tuning.
    for (int id = 0; id < MAX_SOUND; ++id) {
        const SoundAsset& row = sound_assets[id];
        t.sound[id] = loadBossSoundTweak(
            params, row.key, {row.volume, row.range_inner, row.range_outer, row.delay, 0},
            row.fade);
    }
    struct BoundDefaults {
        bool damage_player;
        int bone;
        xVec3 offset;
        xVec3 extent;
    };
    // One row for each entry of `t.bounds`, matched by index. By default the first and third
    // bounds both follow bone 2, one 4 above it and one 7 below, the second follows bone 6, and
    // the third alone damages the player.
    constexpr BoundDefaults boundDefaults[3] = {
        {false, 2, {0, 4, 0}, {4, 5.5f, 2}},
        {false, 6, {0, -1.5f, 0.1f}, {6.5f, 2.8f, 2.5f}},
        {true, 2, {0, -7, 0.2f}, {3, 6, 1}},
    };
    for (int index = 0; index < 3; ++index) {
        BoundTweak& bound = t.bounds[index];
        const BoundDefaults& defaults = boundDefaults[index];
        // The prefix shared by this bound's keys: index 2 gives "bounds[2].", and `named("yaw")`
        // then gives "bounds[2].yaw".
        const std::string key = "bounds[" + std::to_string(index) + "].";
        // Returns a new string each time. The `c_str()` pointers taken from it below last until
        // the end of the full statement, which covers the call to `load_param`. A `Param` kept in
        // a variable for later use would hold a dangling key.
        const auto named = [&](const char* field) { return key + field; };
        // The two flags are read as integers held to 0 or 1 and turned into `bool` afterwards,
        // because the rows write through an `int` pointer and the fields are `bool`.
        int isSphere = 0, damagePlayer = 0;
        // The default is 0, so every bound is a box unless the model says otherwise, and the
        // default extents above are what shape it.
        load_param(Param<int, int>{named("is_sphere").c_str(), &isSphere, 0, 0, 1}, params);
        load_param(Param<int, int>{named("damage_player").c_str(), &damagePlayer,
                                   defaults.damage_player ? 1 : 0, 0, 1},
                   params);
        bound.is_sphere = isSphere != 0;
        bound.damage_player = damagePlayer != 0;
        // The field is unsigned while its default and limits are `int`, hence the two types of the
        // row. The index is limited to 0 to 63.
        load_param(Param<u32, int>{named("bone").c_str(), &bound.bone, defaults.bone, 0, 63},
                   params);
        load_param(bound.offset, defaults.offset, params, named("offset").c_str());
        // Radius and extent are both loaded whichever shape was chosen, so the two fields hold
        // defined values for a box and a sphere alike.
        load_param({named("radius").c_str(), &bound.radius, 1, 0, unlimited}, params);
        load_param(bound.extent, defaults.extent, params, named("extent").c_str());
        load_param({named("yaw").c_str(), &bound.yaw, 0, -unlimited, unlimited, degrees}, params);
        load_param({named("pitch").c_str(), &bound.pitch, 0, -unlimited, unlimited, degrees},
                   params);
        load_param({named("roll").c_str(), &bound.roll, 0, -unlimited, unlimited, degrees}, params);
    }
    // A vector has no row in the table of floats: its overload takes the default and the key
    // directly, with no range.
    load_param(t.karate.emit_offset, {0, -1, 3}, params, tuningKey::karateEmitOffset);
}

}  // namespace qz2
