/*
 * Runs up to ten fireworks, each in a slot that goes from free to burning fuse to flying and back.
 * A launch only fills a slot; the update burns the fuse, lifts the rocket with a trail behind it,
 * and then bursts it into stars, a flash, a rumble and a sound. The emitters and sounds are shared
 * by all slots and set by the init function, which also empties the slots, so it must come before
 * the first launch.
 */
#include "effects/bursts/xFXFireworks.h"

#include <algorithm>

#include "effects/emitters/xParEmitter.h"
#include "effects/screen/xScrFx.h"
#include "foundation/input/zRumble.h"
#include "foundation/math/xVec3.h"
#include "foundation/text/xStrHash.h"
#include "sound/xSnd.h"
#include "world/flow/zGlobals.h"

namespace {

constexpr float driftSpeed = 6.5f;  ///< The most, along each horizontal axis.
constexpr float thrust = 15.0f;
constexpr float launchVolume = 0.308f;
constexpr float burstVolume = 0.77f;

enum class FireworkState { Free, FuseBurning, Flying };

struct Firework {
    FireworkState state = FireworkState::Free;
    float fuse = 0.0f;
    xVec3 vel;
    xVec3 pos;
    float flightTime = 0.0f;
};

std::array<Firework, 10> sFirework;
xParEmitter* sFireworkTrailEmit = nullptr;
xParEmitter* sFirework1Emit = nullptr;
xParEmitter* sFirework2Emit = nullptr;
u32 sFireworkSoundID = 0;
u32 sFireworkLaunchSoundID = 0;

float randomBetween(float low, float high) {
    return LERP(xurand(), low, high);
}

/// The sound layer puts the two radii in order.
void play(u32 sound, float volume, const xVec3& pos) {
    // An identifier of 0 stands for no sound.
    if (sound != 0) {
        xSndPlay3D(sound, volume, 0.0f, xSndPriorityNormal, {}, &pos, 20.0f, 5.0f,
                   sound_category::Effects, 0.0f);
    }
}

void burnFuse(Firework& firework, float dt) {
    firework.fuse -= dt;
    if (firework.fuse <= 0.0f) {
        // The rocket starts with sideways drift only; its climb comes wholly from the thrust in
        // fly.
        firework.vel = {randomBetween(-driftSpeed, driftSpeed), 0.0f,
                        randomBetween(-driftSpeed, driftSpeed)};
        firework.state = FireworkState::Flying;
        play(sFireworkLaunchSoundID, launchVolume, firework.pos);
    }
}

/// All of one bright colour.
void emitStars(xParEmitter* emitter, const xVec3& pos, float dt) {
    constexpr int alpha = 3;
    xParEmitterCustomSettings stars;
    stars.flags = {ParCustomFlag::Position, ParCustomFlag::ColorBirth, ParCustomFlag::ColorDeath};
    stars.pos = pos;
    for (int channel = 0; channel < alpha; ++channel) {
        // Each channel is drawn from the upper half of the range, so no star is dark. The colour
        // at death copies the one at birth, so the hue holds while alpha falls to 0.
        stars.colorBirth[channel].set(randomBetween(128.0f, 255.0f), 75.0f, 0.0f,
                                      ParInterpMode::ConstA);
        stars.colorDeath[channel] = stars.colorBirth[channel];
    }
    stars.colorBirth[alpha].set(255.0f, 0.0f, 1.0f, ParInterpMode::ConstA);
    stars.colorDeath[alpha].set(0.0f);
    xParEmitterEmitCustom(emitter, dt, &stars);
}

void flash(const xVec3& pos) {
    // Drawn one by one into named values, because the order in which call arguments are evaluated
    // is not fixed and the random sequence would depend on it.
    const float alpha = randomBetween(0.1f, 0.5f);
    const float blue = randomBetween(0.5f, 1.0f);
    const float green = randomBetween(0.5f, 1.0f);
    const float red = randomBetween(0.5f, 1.0f);
    const float size = randomBetween(2.0f, 7.0f);
    const float intensity = randomBetween(0.1f, 0.4f);
    const float life = randomBetween(0.5f, 1.0f);
    xScrFXGlareAdd(pos, life, intensity, size, red, green, blue, alpha);
}

void burst(Firework& firework, float dt) {
    firework.state = FireworkState::Free;
    firework.fuse = 0.0f;
    // Three bursts in four use the second emitter. If the chosen one was not found, the stars are
    // left out but the flash, rumble and sound still come.
    if (xParEmitter* emitter = xurand() < 0.75f ? sFirework2Emit : sFirework1Emit) {
        emitStars(emitter, firework.pos, dt);
    }
    flash(firework.pos);

    // It is felt and heard as if it were at the player's height.
    constexpr float rumbleRange2 = 48.0f;
    const xVec3& player = xEntGetPos(&globals.player.ent);
    // Overwrites the rocket's real height, so it must come after the stars and the flash, which
    // are placed by it. From here on only the horizontal distance to the player counts.
    firework.pos.y = player.y;
    zRumbleStartDistance(globals.padPort, xVec3Dist2(firework.pos, player), rumbleRange2,
                         _tagRumbleType::MediumSharp, 0.35f);
    play(sFireworkSoundID, burstVolume, firework.pos);
}

void fly(Firework& firework, float dt) {
    firework.flightTime -= dt;
    // The thrust stops in the last step, but the rocket still moves once more before it bursts.
    // Starting from rest, it has climbed about 7.5 after one second and about 30 after two.
    if (firework.flightTime > 0.0f) {
        firework.vel.y += thrust * dt;
    }
    firework.pos += firework.vel * dt;

    xParEmitterCustomSettings trail;
    trail.flags = ParCustomFlag::Position;
    trail.pos = firework.pos;
    // Comes before the burst, so that the trail reaches the point where the stars appear.
    xParEmitterEmitCustom(sFireworkTrailEmit, dt, &trail);

    if (firework.flightTime <= 0.0f) {
        burst(firework, dt);
    }
}

}  // namespace

void xFXFireworksInit(const char* trailEmitter, const char* burstEmitter1,
                      const char* burstEmitter2, const char* burstSound, const char* launchSound) {
    sFireworkTrailEmit = zParEmitterFind(trailEmitter);
    sFirework1Emit = zParEmitterFind(burstEmitter1);
    sFirework2Emit = zParEmitterFind(burstEmitter2);
    sFireworkSoundID = xStrHash(burstSound);
    sFireworkLaunchSoundID = xStrHash(launchSound);
    sFirework = {};
}

void xFXFireworksLaunch(float fuse, const xVec3& pos, float flightTime) {
    // With all slots in use the launch is dropped without notice. The velocity set here does not
    // matter, since burnFuse replaces it before the rocket moves.
    const auto firework = std::ranges::find(sFirework, FireworkState::Free, &Firework::state);
    if (firework != sFirework.end()) {
        *firework = {FireworkState::FuseBurning, fuse, g_O3, pos, flightTime};
    }
}

void xFXFireworksUpdate(float dt) {
    for (Firework& firework : sFirework) {
        // One branch runs per slot and update, so a rocket whose fuse has just burnt out first
        // moves in the next update.
        if (firework.state == FireworkState::FuseBurning) {
            burnFuse(firework, dt);
        } else if (firework.state == FireworkState::Flying) {
            fly(firework, dt);
        }
    }
}
