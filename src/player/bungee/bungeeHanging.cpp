/*
 * Moves the hero while he hangs on the cord, from the end of the flight to the hook until he lets
 * go or dies. start() resets the state and turns the hook's asset into a spring and tuning values.
 * After that, update() reads the stick, turns and moves him, poses the model, moves the camera and
 * finally resolves collisions. The steps share `loc` and `vel`, which are relative to the hook, so
 * the hook's place must be refreshed before they are used. Letting go switches update() to a pull
 * back to the hook, and stop() then launches him from there with the velocity worked out
 * beforehand.
 */
#include "player/bungee/bungeeHanging.h"

#include <algorithm>

#include "effects/screen/iScrFX.h"
#include "effects/screen/xScrFx.h"
#include "foundation/input/xPad.h"
#include "foundation/math/xMatrix.h"
#include "foundation/text/xStrHash.h"
#include "player/zEntPlayerCollide.h"
#include "player/zPlayerState.h"
#include "render/camera/zCamera.h"
#include "sound/zMusic.h"
#include "ui/text/zTextBox.h"
#include "ui/text/zTextBoxNames.h"
#include "world/events/zEvent.h"
#include "world/objects/zEntPickup.h"
#include "world/scene/zScene.h"

namespace bungee_state {
namespace {

constexpr zPlayerRecord& player = globals.player;

// Looked up on each use. The result can be null, and then there is simply no help to show or
// change.
ztextbox* helpBox() {
    return objectCast<ztextbox>(zSceneFindObject(xStrHash(textBoxName::bungeeHelp)));
}

void show_help() {
    if (ztextbox* box = helpBox()) {
        box->activate();
    }
}

void hide_help() {
    if (ztextbox* box = helpBox()) {
        box->deactivate();
    }
}

}  // namespace

// One object serves all jumps, so start() has to reset whatever a previous jump left behind.
state_type& hangingState() {
    static hanging_state_type state;
    return state;
}

void hanging_state_type::readHook(const hook_asset& asset) {
    constexpr float leastAboveZero = 0.01f;
    const auto within = range_limit<float>;
    const auto& vertical = asset.vertical;
    // The reference acceleration, by which the dive and the detaching are scaled. A gravity of 5
    // and a frequency of 2 give 20, so a dive of 2 becomes -40. The limits keep it above zero.
    const float pull =
        within(vertical.gravity, 0.1f, 1000.0f) * SQ(within(vertical.frequency, 0.1f, 100.0f));
    spring = Spring(pull, within(vertical.min_dist, 0.5f, 100.0f),
                    within(vertical.max_dist, 0.5f, 500.0f), vertical.damp);

    const auto impactSpeed = [&](float share) {
        // A share of 0 gives a threshold below any speed, so even an impact without speed counts.
        // Shares above 1 are cut, so that the threshold stays within the top speed: with a vmax of
        // 30, a share of 0.5 gives 15.
        return share <= 0.0f ? -hugeFloat : std::min(share, 1.0f) * spring.vmax;
    };
    // start_detaching divides by drop_zoru and detach_accel, so both are kept above zero.
    tuning = {.drop_zoru = std::max<float>(leastAboveZero, asset.drop_zoru),
              .detach_accel = std::max<float>(leastAboveZero, asset.detach_accel) * pull,
              .dive_accel = within(vertical.dive, 0.0f, 10000.0f) * -pull,
              .swayLimit = within(asset.horizontal.max_dist, 0.0f, 100.0f),
              .hit_loss = within(asset.collision.hit_loss, 0.0f, 1.0f),
              .damage_vel = impactSpeed(asset.collision.damage_vel),
              .hit_vel = impactSpeed(asset.collision.hit_vel)};
    camera.init_camera(asset, spring.vmax);
}

void hanging_state_type::start() {
    show_help();
    allow_dive(false);
    diving = dead = fadingOut = detaching = false;
    dive_zoru = hit_timer = turn_vel = 0.0f;
    hit_zoru = 1.0f;
    drop_vel = {};
    // check_damage compares with this, so health lost before the jump does not count as a hit.
    last_health = player.health;
    player.damageCooldown = player.controlGrace = 0.0f;

    show_models();
    updateHookLoc();
    shared.flags.set(JumpFlag::Hanging);
    shared.anim_flags = {};
    zCameraDisableTracking(CameraOwner::Bungee);
    xCameraDoCollisions(false, CameraCollisionOwner::Bungee);
    readHook(*shared.hook->asset);

    // Needs the hook's place from updateHookLoc above. An equal last_loc means that no motion has
    // been made yet.
    loc = last_loc = player.ent.frame->mat.pos - shared.hook_loc;
    vel = player.ent.frame->vel;
    heading = xMat3x3GetEuler(xEntGetFrame(&player.ent)).x;
    player.ent.bound.sphere.r = fixed.player_radius;

    startTransition(shared.tran_start);
    for (const Sound sound : {Sound::Attach, Sound::AttachRemark, Sound::Wind}) {
        play_sound(sound);
    }
    zMusicSetVolume(0.5f, 1.0f);
}

/// The flight to the drop-off point is the player's own fall, with his control held back.
void hanging_state_type::stop() {
    iCameraSetBlurriness(0.0f);
    hide_help();
    shared.flags.clear(JumpFlag::Hanging);
    shared.settle_zoru = tuning.drop_zoru;
    zEntPlayerControlOff(zControlOwner::Bungee);
    hide_models();

    // Both copies of his position are set, since his fall to the drop-off point was worked out
    // from the hook. After a death drop_vel is still zero from start().
    xEntGetPos(&player.ent) = player.ent.frame->mat.pos = shared.hook_loc;
    player.ent.frame->vel = drop_vel;
    // The jump that he was caught in may still have had its weak gravity.
    player.jumpGravity = globals.g.Gravity;
    player.jumpHoldTimer = player.jumpCutTimer = 0.0f;
    player.ent.bound.sphere.r = playerRadius;
    startTransition(shared.tran_detach);

    stop_sound(Sound::Wind);
    zMusicSetVolume(1.0f, 1.0f);
    zCameraEnableTracking(CameraOwner::Bungee);
    zEntEvent(shared.hook, shared.hook, Event::Dismount);
    // Takes the hook's entity out of the player's collisions, so that it cannot catch him as he
    // falls away from it.
    shared.hook->ent->gatheredBy.clear(CollisionClass::Player);
    shared.hook->ent->pushedBy.clear(CollisionClass::Player);
}

state_enum hanging_state_type::update(xScene& scene, float& dt) {
    // The search for a drop-off point stands last, so it runs just when he could really let go.
    if (globals.pad->pressed.has(PadButton::B) && !dead && !detaching && find_drop_off()) {
        start_detaching();
    }
    updateHookLoc();
    // Taken before he moves, because collide_start gathers obstacles along the way from here to
    // the new place.
    last_loc = loc;
    // While detaching he passes through everything: input, damage and collisions are all skipped.
    if (detaching) {
        return detach_update(dt);
    }

    player.damageCooldown -= dt;
    hit_timer -= dt;
    readStick();
    update_heading(dt);
    update_vmovement(dt);
    update_hmovement(dt);
    update_animation(dt);
    camera.update_camera(loc, vel.y, dt);

    xQuickCullForBound(player.ent.bound.cull, player.ent.bound);
    update_collision(scene);
    // ouchie() has already recorded its own damage, so this finds health that was lost elsewhere.
    check_damage(false);
    player.ent.bound.sphere = playerSphere();
    updateWindAndBlur();
    zEntPickup_CheckAllPickupsAgainstPlayer(&scene, dt);

    return dead && player.damageCooldown <= 0.0f ? state_enum::Finished : state_enum::Hanging;
}

xSphere hanging_state_type::playerSphere() const {
    return {shared.hook_loc + loc, player.ent.bound.sphere.r};
}

void hanging_state_type::allow_dive(bool allowed) {
    dive_allowed = allowed;
    if (ztextbox* box = helpBox()) {
        box->set_text(xStrHash(allowed ? textName::bungeeHelp : textName::bungeeHelpNoDive));
    }
}

void hanging_state_type::readStick() {
    control_scale = 1.0f;
    if (hit_timer > 0.0f) {
        // Control grows back evenly: with hit_zoru at 2 and 1.5 seconds left, it is 0.25. A
        // hit_zoru of 0 is left by death.
        control_scale = hit_zoru <= 0.0f ? 0.1f : (hit_zoru - hit_timer) / hit_zoru;
    }
    const PadAnalog& stick = globals.pad->analog[0];
    input_mag = dead ? 0.0f : control_scale * stick.magnitude;
    // Taking away the camera's angle makes the stick work relative to the view.
    input_angle = dead ? 0.0f : stick.angle - camera.viewAngle();
    input = xVec2{icos(input_angle), isin(input_angle)} * input_mag;
}

void hanging_state_type::update_heading(float dt) {
    // Wrapping before pi is taken away keeps the error within half a turn either way, so he turns
    // the short way round. With the stick at rest input_mag is 0, and the spin just dies down.
    const float error = xrmod(halfPi - input_angle - heading) - pi;
    turn_vel += dt * fixed.turn.spring * control_scale * input_mag * error;
    heading += turn_vel * dt;
    turn_vel *= fixed.turn.decay;
}

void hanging_state_type::updateDive(float dt) {
    if (dive_allowed && globals.pad->pressed.has(PadButton::A) && hit_timer <= 0.0f && !dead &&
        dive_zoru <= 0.0f) {
        diving = true;
        allow_dive(false);
        dive_zoru = fixed.dive.zoru;
    }
    if (dive_zoru <= 0.0f) {
        return;
    }
    // The last step is cut to what is left, so that the total push does not depend on the frame
    // rate. With 0.01 left and a step of 0.016, he is pushed for 0.01 and dive_zoru ends at
    // exactly 0.
    const float pushTime = std::min(dt, dive_zoru);
    dive_zoru -= pushTime;
    if (spring.spring_energy({loc.y, vel.y}) < spring.energy) {
        vel.y = spring.limited({loc.y, vel.y + tuning.dive_accel * pushTime}).speed;
    }
}

void hanging_state_type::update_vmovement(float dt) {
    updateDive(dt);

    // The first fall starts above the top, and would carry him past the bottom.
    Spring::Motion next = spring.calc_movement({loc.y, vel.y}, dt);
    // Limits how much speed a fall gains without ever braking him. From -20 to -25 with a limit of
    // -22 he gets -22; with a limit of -18 he keeps -20.
    if (next.speed < vel.y && next.height < spring.top) {
        next.speed = std::min(spring.limited(next).speed, vel.y);
    }
    loc.y = next.height;
    vel.y = next.speed;

    // A dive counts as over when he clearly rises again, not at the first small upward speed.
    // Until then no new one is offered.
    if (vel.y > 0.1f * spring.vmax) {
        diving = false;
    } else if (!diving) {
        const float depth = std::max(spring.depthOf(loc.y), 0.0f);
        const bool offered = depth >= fixed.dive.min_dist && depth <= fixed.dive.max_dist;
        // The help text is set when the offer changes, not in each frame.
        if (offered != dive_allowed) {
            allow_dive(offered);
        }
    }
}

void hanging_state_type::update_hmovement(float dt) {
    const auto sway = [&](float& position, float& speed, float push) {
        const float limit = tuning.swayLimit;
        // Full sway is reached a little before the stick is fully pushed. With a limit of 8 and an
        // edge_zone of 0.25, a push of 0.9 gives 9, which is cut to 8.
        const float target =
            range_limit((1.0f + fixed.horizontal.edge_zone) * limit * push, -limit, limit);
        const float accel = control_scale * fixed.horizontal.sway * (target - position);
        speed += accel * dt;
        position += speed * dt + 0.5f * accel * SQ(dt);
        speed *= fixed.horizontal.decay;
    };
    sway(loc.x, vel.x, -input.x);
    sway(loc.z, vel.z, -input.y);
}

void hanging_state_type::update_animation(float dt) {
    // The death animation holds its end, and a layer speed of 0 shows that it has got there.
    const bool deathPlayed = shared.anim_flags.has(AnimFlag::Death) && playerLayer().speed == 0.0f;
    if (deathPlayed && !fadingOut && !xScrFxIsFading()) {
        fadingOut = true;
        // Replaces the long wait from short_drop_sudden_stop, so the jump ends together with the
        // fade.
        player.damageCooldown = fixed.death_zoru;
        xScrFxFade({0, 0, 0, 0}, {0, 0, 0, 255}, fixed.death_zoru, nullptr, true);
    }

    xMat4x3& placement = xModelGetFrame(shared.player_model);
    xMat3x3Euler(placement, heading, 0.0f, 0.0f);
    // Set before move_wedgie, which works out the cord's end from this frame.
    placement.pos = shared.hook_loc + loc;

    chooseAnimation(dive_zoru > 0.0f, spring.depthOf(loc.y), std::fabs(vel.y / spring.vmax));
    move_wedgie();
    xModelUpdate(shared.player_model, dt);
    xModelEval(shared.player_model);
}

void hanging_state_type::updateWindAndBlur() const {
    const float speed = std::min(std::fabs(vel.y) / spring.vmax, 1.0f);
    set_volume(Sound::Wind, speed);
    // Squaring keeps the blur for fast falls: half the top speed gives a quarter of it.
    iCameraSetBlurriness(fixed.vel_blur * SQ(speed));
}

void hanging_state_type::start_detaching() {
    detaching = true;
    // The throw that lands on the drop-off point after drop_zoru seconds, with half the fall added
    // upward to make up for gravity. For a point 10 below and 6 ahead, a time of 2 and a gravity
    // of 10, he leaves at 3 forward and -5 + 10 = 5 upward, and 5 * 2 - 20 = -10.
    drop_vel = (shared.drop_loc - shared.hook_loc) / tuning.drop_zoru;
    drop_vel.y += 0.5f * globals.g.Gravity * tuning.drop_zoru;
    camera.start_detaching(loc, xsqrt(loc.length() / tuning.detach_accel));
}

state_enum hanging_state_type::detach_update(float dt) {
    input = {};
    const xVec3 accel = loc.normal() * -tuning.detach_accel;
    vel += accel * dt;
    loc += vel * dt + accel * SQ(dt);

    update_animation(dt);
    camera.updateDetachCamera(loc, dt);
    player.ent.bound.sphere = playerSphere();
    updateWindAndBlur();

    // Ends at the hook's height or within about 0.32 units of it, since the length is squared. The
    // height test catches a step that carries him past the hook; stop() puts him exactly on it.
    if (loc.y < 0.0f && loc.length2() > 0.1f) {
        return state_enum::Hanging;
    }
    play_sound(Sound::Detach);
    return state_enum::Finished;
}

}  // namespace bungee_state
