/*
 * Flies the missile from the stick: each step turns it, moves it, sweeps the move against the
 * scene, and then updates sound, flash and triggers. The sweep runs from `prev_pos` to the model's
 * own frame, so `prev_pos` may advance only once the collision tests have passed. Whatever ends
 * the flight first leaves its place in `shared.impact_point`, which the explosion state reads when
 * it starts. stop() hides the missile and then goes through abort(), which silences the engine and
 * takes the bubble out of the triggers.
 */
#include "player/cruise/cruiseFlight.h"

#include <optional>

#include "collision/shapes/xSweptSphere.h"
#include "foundation/math/xAccel.h"
#include "foundation/math/xMatrix.h"
#include "player/cruise/cruiseDamage.h"
#include "player/cruise/cruiseEffects.h"
#include "player/cruise/cruiseMissile.h"
#include "player/cruise/cruiseOverlay.h"
#include "player/cruise/cruiseSounds.h"
#include "world/flow/zGlobals.h"
#include "world/scene/xScene.h"

namespace cruise_bubble {
namespace {

struct Contact {
    xVec3 pushOut;  ///< From the missile to where sliding along the surface would take it.
    xEnt* ent;      ///< Null for the level.
};

/// Sweeps the missile to where it is now, and notes a contact as the impact.
std::optional<Contact> hit_test(const xVec3& from) {
    const xVec3& to = get_missle_mat().pos;
    xSweptSphere sweep;
    xSweptSpherePrepare(sweep, from, to, current_tweak->missle.hit_dist);
    if (!xSweptSphereToScene(sweep, g_xSceneCur, nullptr, CollisionClass::Player)) {
        return std::nullopt;
    }
    xSweptSphereGetResults(sweep);

    // Carries the rest of the move along the surface. If the sphere stops at (0, 1, 0) on its way
    // to (3, -1, 0) with tangent (1, 0, 0), `slide` is 3, the impact point (3, 1, 0) and the push
    // (0, 2, 0).
    const float slide = (to - sweep.world_center).dot(sweep.world_tangent);
    shared.impact_point = sweep.world_center + sweep.world_tangent * slide;
    shared.impact_normal = sweep.world_polar;
    return Contact{shared.impact_point - to, sweep.hit_ent};
}

}  // namespace

void state_missle_fly::start() {
    shared.flags.set(Flag::Flying);
    life_left = current_tweak->missle.life;
    show_missle();
    start_trail();
    start_damaging();

    const xMat4x3& frame = get_missle_mat();
    speed = 0.0f;
    euler = xMat3x3GetEuler(frame);
    turn_rate = {};
    loop_pitch = 0.0f;
    flash_clock = 0.0f;

    // The first sweep starts inside the hero, so a bubble blown through a wall still meets it.
    prev_pos = xEntGetCenter(&globals.player.ent);
    missle_record.clear();
    // Newest first: the hero's centre goes in before the missile's place, so the record begins
    // with one whole segment.
    missle_record.push_front({prev_pos, euler.z});
    missle_record.push_front({frame.pos, euler.z});

    play_sound(Sound::Engine, frame.pos);
    signal_event(Event::CruiseFired);
}

void state_missle_fly::stop() {
    shared.flags.clear(Flag::Flying);
    hide_missle();
    stop_trail();
    abort();
}

void state_missle_fly::abort() {
    stop_sound(Sound::Engine);
    signal_event(Event::CruiseDied);
    // A sphere of no size, far out at `hugeFloat`, touches no trigger, so those still marked as
    // entered get their ExitCruise if they are linked for it.
    notify_triggers(*g_xSceneCur, {xVec3::create(hugeFloat), 0.0f}, get_missle_mat().at);
}

State state_missle_fly::update(float dt) {
    const xMat4x3& frame = get_missle_mat();
    life_left -= dt;
    if (life_left <= 0.0f || globals.pad->pressed.has(cruiseButton)) {
        // Nothing was struck, so the burst takes the missile's own place, and its heading stands
        // in for a surface normal.
        shared.impact_point = frame.pos;
        shared.impact_normal = frame.at;
        return State::MissleExplode;
    }

    update_turn(dt);
    update_move(dt);
    // Makes room up front, since both ways out below push one entry.
    if (missle_record.full()) {
        missle_record.pop_back();
    }
    if (collide() || collide_hazards()) {
        missle_record.push_front({shared.impact_point, euler.z});
        return State::MissleExplode;
    }
    missle_record.push_front({frame.pos, euler.z});
    prev_pos = frame.pos;

    updateEngineSound();
    updateFlash(dt);
    notify_triggers(*g_xSceneCur, {frame.pos, current_tweak->missle.hit_dist}, frame.at);
    return number;
}

void state_missle_fly::update_turn(float dt) {
    const auto& tuning = current_tweak->missle.fly.turn;
    // The decay is the share lost per second, whatever the step: with 0.75, half a second leaves
    // 0.25 to the power 0.5, half the rate.
    const xVec2 rate = {turn_rate.x * xpow(1.0f - tuning.xdecay, dt),
                        turn_rate.y * xpow(1.0f - tuning.ydecay, dt)};

    // Away from level, the stick loses its grip on the pitch toward the limit.
    const bool steepening = euler.y * -shared.stick_now.y > 0.0f;
    // With a `ybound` of 1.2, a pitch of 0.9 leaves a quarter of the grip. Beyond the bound the
    // grip turns negative and pushes back; steering toward level always has all of it.
    const float grip = steepening ? 1.0f - divideOr(std::fabs(euler.y), tuning.ybound, 1.0f) : 1.0f;
    const auto acceleration = [&](const xVec2& stick) {
        return xVec2{-tuning.xdelta * stick.x, -tuning.ydelta * stick.y * grip};
    };

    // Exact for an acceleration that changes evenly over the step.
    const xVec2 before = acceleration(shared.stick_prev);
    const xVec2 after = acceleration(shared.stick_now);
    // Going from 0 to 6 over a step of 1 second turns it by 6 / 6 = 1 and adds 3 to the rate.
    const xVec2 turn = rate * dt + (before * 2.0f + after) * (SQ(dt) / 6.0f);
    turn_rate = rate + (before + after) * (0.5f * dt);

    // The bank grows with the square of the yaw rate, and the fabs keeps its sign: with a
    // `roll_frac` of 0.1, a rate of 2 rolls by -0.4 and -2 by 0.4. It is set afresh each step,
    // never summed.
    const float bank = -tuning.roll_frac * turn_rate.x * std::fabs(turn_rate.x);
    euler = {euler.x + turn.x, euler.y + turn.y, bank};
    xMat3x3Euler(get_missle_mat(), euler);
}

// Moves along the frame's heading, so the turn must come first. xAccelMove fills in the distance
// and carries `speed` on to the next step.
void state_missle_fly::update_move(float dt) {
    const auto& tuning = current_tweak->missle.fly;
    float distance = 0.0f;
    xAccelMove(distance, speed, tuning.accel, dt, tuning.max_vel);
    xMat4x3MoveLocalAt(get_missle_mat(), distance);
}

bool state_missle_fly::collide() {
    constexpr float leastProgress2 = 0.001f;
    constexpr float settled = 0.001f;
    const auto& tuning = current_tweak->missle;
    xMat4x3& frame = get_missle_mat();

    xVec3 pushOut;
    for (u32 pass = 0; pass < tuning.hit_tests; ++pass) {
        // Each pass sweeps from `prev_pos` again, to wherever the last push left the frame, so a
        // push into a second surface is found too.
        const std::optional<Contact> contact = hit_test(prev_pos);
        if (!contact) {
            return false;
        }
        if (can_damage(contact->ent)) {
            damage_entity(*contact->ent, shared.impact_point, frame.at, shared.impact_normal, 0.0f,
                          Blow::Direct);
            return true;
        }
        // The dot product is negative when flying into the surface. At 30 degrees to it the result
        // is about -0.52, which bursts the bubble for a `crash_angle` of 0.4 and lets it slide for
        // 0.6.
        if (xasin(frame.at.dot(shared.impact_normal)) < -tuning.crash_angle) {
            return true;
        }

        pushOut = contact->pushOut;
        frame.pos += pushOut;
        const xVec3 progress = frame.pos - prev_pos;
        // Too short a move has no usable direction to turn toward.
        if (progress.length2() < leastProgress2) {
            return false;
        }
        const xVec3 slide = progress.normal();
        // Pitch is negative when climbing.
        const float slidePitch = -xasin(slide.y);
        if (std::fabs(slidePitch) > halfPi * tuning.fly.turn.ybound) {
            return true;
        }
        twistToward(xatan2(slide.x, slide.z), slidePitch);
        // So small a push means that the slide has settled, and another sweep would gain nothing.
        if (pushOut.length2() < SQ(settled)) {
            return false;
        }
    }

    // Still being pushed about: it is wedged, unless the last push freed it.
    return pushOut.length2() >= SQ(0.1f * tuning.hit_dist) && hit_test(prev_pos).has_value();
}

void state_missle_fly::twistToward(float yaw, float pitch) {
    const float share = current_tweak->missle.collide_twist;
    // The yaw difference is wrapped, so turning from 3.0 to -3.0 goes the short way, by about 0.28
    // and not -6.
    euler.x += share * xDangleClamp(yaw - euler.x);
    euler.y = LERP(share, euler.y, pitch);
    xMat3x3Euler(get_missle_mat(), euler);
}

void state_missle_fly::updateEngineSound() {
    const auto& tuning = current_tweak->missle.fly;
    const float effort = std::fabs(shared.stick_prev.x) + std::fabs(shared.stick_prev.y);

    // Per frame, not per second.
    loop_pitch =
        LERP(tuning.engine_pitch_sensitivity, loop_pitch, tuning.engine_pitch_max * effort);
    set_pitch(Sound::Engine, loop_pitch);
}

/// The overlay flashes ever faster as the life runs out.
void state_missle_fly::updateFlash(float dt) {
    const auto& tuning = current_tweak->missle;
    const float period = tuning.fly.flash_interval * life_left / tuning.life;
    flash_clock += dt;
    if (flash_clock > period) {
        flash_hud();
        // Keeps the remainder, so that the beat doesn't drift with the step length. A period of
        // zero would make the remainder NaN.
        flash_clock = period > 0.0f ? xfmod(flash_clock, period) : 0.0f;
    }
}

}  // namespace cruise_bubble
