// The ghost's flame breath: the spray from its nose, the flame waves that run out to the arena's
// edge, and the trail of slime that it leaves.

#include <cassert>

#include "bosses/ghost/grimwakeEffects.h"
#include "bosses/ghost/zNPCGrimwake.h"
#include "collision/shapes/xCollide.h"
#include "foundation/math/xAccel.h"
#include "foundation/math/xMatrix.h"
#include "world/flow/zFrameClock.h"

namespace {

using grimwake::emitters;
using grimwake::tweak;

/// Each flame particle is emitted alone, as one frame's worth at the flame emitters' rate.
/// Slices of slime lie at least this far apart along the trail.
constexpr float slimeSpacing = 0.5f;
// The slime's hit box is this tall, so the player is touched only with the sphere practically down
// on the ground.
constexpr float slimeDepth = 0.01f;

/// The right-hand side of a level direction.
xVec3 sideOf(const xVec3& dir) {
    return {dir.z, 0.0f, -dir.x};
}

/// A frame whose depth runs along the level direction `dir`, standing at `origin`.
xMat4x3 frameAlong(const xVec3& dir, const xVec3& origin) {
    return {{.right = {-dir.z, 0.0f, dir.x}, .up = g_Y3, .at = dir}, origin};
}

// Places a box on `origin`: `halfWidth` to either side, from the origin's height up to `height`,
// and from `nearDepth` to `farDepth` along `dir`. A negative `nearDepth` reaches back behind the
// origin, as the waves use it.
bool sphereHitsBox(const xSphere& sphere, const xVec3& dir, const xVec3& origin, float halfWidth,
                   float height, float nearDepth, float farDepth) {
    const xBox box = {.upper = {halfWidth, height, farDepth},
                      .lower = {-halfWidth, 0.0f, nearDepth}};
    return xSphereHitsOBB(sphere, box, frameAlong(dir, origin));
}

xVec2 level(const xVec3& v) {
    return {v.x, v.z};
}

}  // namespace

// Finds where the stretch from `t0` to `t1` leaves the circle. Only the two ends are tested: an
// end inside or exactly on the circle gives false and leaves `t` untouched, and a start already
// outside gives `t0`. `radius` is squared by the tests, so no square root is taken unless there is
// a crossing to find.
bool clip_outside_circle(float& t, const xVec2& origin, const xVec2& dir, float t0, float t1,
                         const xVec2& center, float radius) {
    const xVec2 end = origin + dir * t1 - center;
    if (end.length2() <= SQ(radius)) {
        return false;
    }
    const xVec2 start = origin + dir * t0 - center;
    if (start.length2() > SQ(radius)) {
        t = t0;
        return true;
    }
    // The start lies inside and the end outside, so the quadratic has a root in between.
    const float a = dir.length2();
    // The quadratic is measured from the point at `t0`, hence the `t0 + root` below. With radius
    // 12, a unit `dir` from the centre, `t0` 11 and `t1` 13: a = 1, b = 22, c = -23, the square
    // root is 24, root is 1 and `t` becomes 12. The plus sign takes the crossing ahead of the
    // start, and a zero `dir` cannot get here because both ends would coincide.
    const float b = 2.0f * start.dot(dir);
    const float c = start.length2() - SQ(radius);
    const float root = (-b + std::sqrt(std::max(b * b - 4.0f * a * c, 0.0f))) / (2.0f * a);
    t = t0 + root;
    return true;
}

bool clip_outside_circle(float& t, const xVec3& origin, const xVec3& dir, float t0, float t1,
                         const xVec3& center, float radius) {
    // Heights are dropped, so the circle acts as an upright cylinder; `t` still counts along the
    // full `dir`.
    return clip_outside_circle(t, level(origin), level(dir), t0, t1, level(center), radius);
}

// Waves of an earlier breath are left alone and run on. The slime must go, because a trail has a
// single origin and direction, and `firstBlob` keeps the new spray from being joined to where the
// nose was when the last breath ended.
void zNPCGrimwake::start_flames() {
    flamesOn = true;
    flameTime = 0.0f;
    wavesStarted = 0;
    firstBlob = true;
    slime.clear();
}

xVec3 zNPCGrimwake::get_splash_loc() const {
    xVec3 splash = boneLoc(Bone::Nose) + get_facing() * tweak.flame.lead_dist;
    splash.y = tweak.ground_y;
    return splash;
}

void zNPCGrimwake::reset_blob_mat() {
    const float pitch = tweak.flame.blob_pitch;
    blobMat.right = g_X3;
    // At a pitch of 0 this is the identity. At 60 degrees `up` is about (0, 0.5, 0.87) and `at`
    // about (0, -0.87, 0.5).
    blobMat.up = {0.0f, icos(pitch), isin(pitch)};
    blobMat.at = {0.0f, -isin(pitch), icos(pitch)};
}

void zNPCGrimwake::update_flames(float dt) {
    // Waves move before `flamesOn` is looked at, so those already launched finish their run after
    // the breath has stopped. The list runs from newest to oldest.
    for (auto wave = waves.begin(); wave != waves.end(); ++wave) {
        update_wave(*wave, dt);
        if (wave->dist >= tweak.ground_radius) {
            // The older ones are farther out still.
            for (auto older = wave; older != waves.end(); ++older) {
                kill_wave(*older);
            }
            waves.erase(wave, waves.end());
            break;
        }
    }

    if (!flamesOn) {
        return;
    }
    flameTime += dt;
    add_spray(boneLoc(Bone::Nose), dt);
    const xVec3 lead = get_splash_loc();
    // With the splash point outside the arena only the spray goes on: no slime, splash or new
    // waves.
    if ((level(lead) - level(get_orbit())).length2() > SQ(tweak.ground_radius)) {
        return;
    }
    add_slime(lead, dt);
    add_splash(lead, dt);

    // The 1 makes the first pair due at once. At 2 waves a second, a `flameTime` of 0.1 gives 1
    // and 0.5 gives 2.
    const s32 due = static_cast<s32>(flameTime * tweak.flame.wave_rate) + 1;
    if (wavesStarted >= due) {
        return;
    }
    // Set to `due` rather than counted up, so beats missed while the splash point was outside are
    // dropped and do not come out in a burst.
    wavesStarted = due;
    const xVec3 side = sideOf(get_facing());
    for (const xVec3& dir : {side, -side}) {
        if (waves.full()) {
            // The oldest wave makes room, and its sound has to be stopped while the wave still
            // holds the handle.
            kill_wave(waves.back());
            waves.pop_back();
        }
        init_wave(waves.push_front(), lead, dir);
    }
}

void zNPCGrimwake::init_wave(wave_data& wave, const xVec3& lead, const xVec3& dir) {
    // Distance, speed and particle counts must start from zero, whatever the slot held before.
    wave = {};
    wave.origin = lead + dir * tweak.flame.start_dist;
    wave.dir = dir;
    wave.soundLoc = wave.origin;
    wave.sound = grimwake::play_sound(grimwake::SOUND_FLAME, &wave.soundLoc, 1.0f);
}

void zNPCGrimwake::kill_wave(wave_data& wave) {
    grimwake::kill_sound(grimwake::SOUND_FLAME, wave.sound);
    wave.sound = 0;
}

void zNPCGrimwake::update_wave(wave_data& wave, float dt) {
    const float old = wave.dist;
    xAccelMove(wave.dist, wave.vel, tweak.flame.accel, dt, tweak.flame.max_vel);
    // A finished wave makes no more flames, but its distance has already advanced above. That lets
    // it reach `ground_radius` and be erased by update_flames, and keeps older waves farther out
    // than newer ones.
    if (wave.finished) {
        return;
    }
    float reached = wave.dist;
    if (clip_outside_circle(reached, wave.origin, wave.dir, old, wave.dist, get_orbit(),
                            tweak.ground_radius)) {
        wave.finished = true;
        wave.clipDist = reached;
        kill_wave(wave);
    }

    // It dies down as it runs out.
    const float shrink = 1.0f - reached * invGroundRadius * tweak.flame.decay;
    const xVec3 side = sideOf(wave.dir);
    xParEmitterCustomSettings& settings = grimwake::emitterSettings.flame;
    for (int kind = 0; kind < 3; ++kind) {
        xParEmitter* flame = emitters.flame[kind];
        if (!flame) {
            continue;
        }
        // The emitter's properties serve every wave, so they are put back after each pass;
        // otherwise the shrinking would pile up from wave to wave and frame to frame.
        const grimwake::RestoredAtEnd props(*flame->prop);
        grimwake::scaleEnds(flame->prop->life, shrink);
        grimwake::scaleEnds(flame->prop->sizeBirth, shrink);
        grimwake::scaleEnds(flame->prop->sizeDeath, shrink);
        // Particles are counted by distance, not time, which keeps their density the same at any
        // frame rate. At a rate of 2, a wave that has reached 3.2 should have emitted 7 in all,
        // and the loop makes up the difference, scattered over the stretch covered in this frame.
        const s32 due = static_cast<s32>(reached * tweak.flame.emit_rate[kind]) + 1;
        for (; wave.emitted[kind] < due; ++wave.emitted[kind]) {
            const float along = old + (reached - old) * xurand();
            const float across = tweak.flame.emit_width[kind] * (xurand() - 0.5f);
            settings.pos = wave.origin + wave.dir * along + side * across;
            grimwake::emit_particles(flame, nominalFrameStep, &settings);
        }
    }
}

void zNPCGrimwake::add_spray(const xVec3& nose, float dt) {
    const xVec3 facing = get_facing();
    if (xParEmitter* snot = emitters.snot) {
        xParEmitterCustomSettings& settings = grimwake::emitterSettings.snot;
        settings.pos = nose + facing * tweak.flame.snot_dist + g_Y3 * tweak.flame.snot_height;
        settings.vel = facing * tweak.flame.snot_vel;
        const grimwake::RestoredAtEnd props(*snot->prop);
        if (flameTime < tweak.flame.warm_up_zoru) {
            // It sneezes as the breath begins.
            grimwake::scaleEnds(snot->prop->rate, tweak.flame.sneeze_mult);
        }
        grimwake::emit_particles(snot, dt, &settings);
    }

    xParEmitter* blob = emitters.blob;
    // Until the warm-up is over there is only the sneeze above; the blobs begin after it.
    if (!blob || flameTime < tweak.flame.warm_up_zoru) {
        return;
    }
    // The velocity stands for one emission; its length is the blob's speed.
    const grimwake::RestoredAtEnd speedKept(blob->asset->vel);
    const float speed = blob->asset->vel.get().length();
    xVec3 vel;
    if (firstBlob) {
        grimwake::setLineShape(*blob, nose, nose, tweak.flame.spray_width);
        firstBlob = false;
    } else {
        vel = (nose - lastBlobLoc) / dt;
        grimwake::setLineShape(*blob, lastBlobLoc, nose, tweak.flame.spray_width);
        // The nose's own speed is passed on to the blob but capped at the blob's speed, so a
        // sudden jump of the head cannot fling it away.
        if (vel.length2() > SQ(speed)) {
            vel = vel.normal() * speed;
        }
    }
    lastBlobLoc = nose;
    xMat3x3Rot(blobMat, frame->mat.right, tweak.flame.blob_pitch);
    vel += xMat3x3RMulVec(blobMat, facing * speed);
    blob->asset->vel = vel;
    grimwake::emit_particles(blob, dt);
}

void zNPCGrimwake::add_slime(const xVec3& point, float dt) {
    xParEmitterCustomSettings& settings = grimwake::emitterSettings.slime;
    settings.pos = point;
    grimwake::emit_particles(emitters.slime, dt, &settings);

    if (slime.empty()) {
        // The first point fixes the line of the whole trail, which is taken to run straight toward
        // the destination. Later slices store only their distance from here.
        slimeOrigin = {point.x, tweak.ground_y, point.z};
        const xVec3 ahead = (move.dest - point).horizontal();
        slimeDir = ahead.normal();
        slime.push_front() = {};
        return;
    }
    const float dist2 = (point - slimeOrigin).length2();
    // The newest slice sets the mark: after one at 0.6 the next needs more than 1.1. Coming back
    // toward the origin adds none.
    if (dist2 > SQ(slime.front().dist + slimeSpacing)) {
        if (slime.full()) {
            slime.pop_back();
        }
        slime.push_front() = {0.0f, std::sqrt(dist2)};
    }
}

void zNPCGrimwake::update_slime(float dt) {
    for (auto slice = slime.begin(); slice != slime.end(); ++slice) {
        slice->age += dt;
        if (slice->age > tweak.damage.slime_zoru) {
            // Slices age from front to back, so all behind the first expired one have expired too.
            slime.erase(slice, slime.end());
            break;
        }
    }
}

bool zNPCGrimwake::wavesHitPlayer(const xSphere& player) const {
    const xVec3& size = tweak.damage.flame_size;
    for (const wave_data& wave : waves) {
        // Matches the shrinking in update_wave, so the box is as low as the flames look. With a
        // decay of 0.75 a wave halfway to `ground_radius` keeps 0.625 of its height.
        const float shrink = 1.0f - wave.dist * invGroundRadius * tweak.flame.decay;
        const xVec3 front = wave.origin + wave.dir * wave.dist;
        if (sphereHitsBox(player, wave.dir, front, 0.5f * size.x, size.y * shrink, -size.z, 0.0f)) {
            return true;
        }
    }
    return false;
}

bool zNPCGrimwake::snotHitsPlayer(const xSphere& player) const {
    const xVec3& size = tweak.damage.snot_size;
    xVec3 nose = boneLoc(Bone::Nose);
    nose.y = tweak.ground_y;
    return flamesOn &&
           sphereHitsBox(player, get_facing(), nose, 0.5f * size.x, size.y, 0.0f, size.z);
}

bool zNPCGrimwake::slimeHitsPlayer(const xSphere& player) const {
    // One box spans the oldest to the newest slice, so it takes two slices to have any length, and
    // it shortens from behind as old ones expire.
    return slime.size() > 1 &&
           sphereHitsBox(player, slimeDir, slimeOrigin, 0.5f * tweak.damage.slime_width, slimeDepth,
                         slime.back().dist, slime.front().dist);
}
