/// The lightning of the jellyfish's seven tentacles, its charge before a slam, and the fountain of
/// particles with which it spawns its children.

#include <cmath>

#include "bosses/jellyfish/medusorState.h"
#include "bosses/jellyfish/zNPCMedusor.h"
#include "effects/lightning/zLightning.h"
#include "foundation/math/xMath.h"
#include "render/model/xModel.h"
#include "world/flow/zGlobals.h"

namespace medusor {
namespace {

/// Sparks, a circling widest in the middle, an arc, and points given as an array.
constexpr Flags<LightningFlag> tentacleFlags = {LightningFlag::Sparks, LightningFlag::RotScalar,
                                                LightningFlag::Arc, LightningFlag::PointArrays};
// Stops the build if a change to the flag values would alter the combined bits.
static_assert(tentacleFlags.raw() == 0xAA);

/// Between two bones a tentacle has three points more.
constexpr int pointsPerBone = 4;

// Does not limit t, so a t outside 0 to 1 runs past the two ends.
float lerp(float t, float from, float to) {
    return from + t * (to - from);
}

// The half added before the fraction is cut off rounds to the nearest whole number: alpha going
// from 255 to 0 is 127.5 at t 0.5, and becomes 128.
u8 lerpByte(float t, u8 from, u8 to) {
    // Beyond the ends of the charge the byte is held within its range.
    const float value = lerp(t, static_cast<float>(from), static_cast<float>(to)) + 0.5f;
    return static_cast<u8>(range_limit(saturate<int>(value), 0, 255));
}

iColor_tag lerpColor(float t, const iColor_tag& from, const iColor_tag& to) {
    return {lerpByte(t, from.r, to.r), lerpByte(t, from.g, to.g), lerpByte(t, from.b, to.b),
            lerpByte(t, from.a, to.a)};
}

}  // namespace

// Puts the point a + t * (b - a) into the sphere's equation and solves the quadratic for t. A root
// from 0 to 1 is a crossing of the surface that lies on the segment. For a sphere at the origin
// with radius and extra adding up to 1, and a segment from x -2 to x 2, the terms are 16, -16 and
// 3, the discriminant is 64, and the roots are 0.75 and 0.25, so it hits.
bool sphere_hits_line(const xSphere& sphere, const xVec3& a, const xVec3& b, float extra) {
    const xVec3 along = b - a;
    const xVec3 from = a - sphere.center;
    const float radius = sphere.r + extra;
    const float quadratic = along.length2();
    const float linear = 2.0f * along.dot(from);
    const float constant = from.length2() - radius * radius;
    const float discriminant = linear * linear - 4.0f * quadratic * constant;
    // A negative discriminant means the endless line misses the sphere. A segment of no length has
    // a quadratic term of 0, which must not reach the divisions below.
    if (discriminant < 0.0f || quadratic <= 0.0f) {
        return false;
    }
    const float root = std::sqrt(discriminant);
    const float far = (-linear + root) / (2.0f * quadratic);
    const float near = (-linear - root) / (2.0f * quadratic);
    const auto within = [](float t) { return t >= 0.0f && t <= 1.0f; };
    return within(far) || within(near);
}

}  // namespace medusor

using medusor::tweak;

// Puts the bones at every fourth index, 0, 4, 8 and 12 for the four bones of a tentacle_bone row,
// then fills the gaps at a quarter, a half and three quarters of the way. All bones have to be
// placed first, since each gap needs the bone after it as well.
void zNPCMedusor::refresh_tentacle_points(int tentacle) {
    xVec3* points = tentaclePoints[tentacle];
    for (int bone = 0; bone < tentacleBoneCount; ++bone) {
        points[bone * medusor::pointsPerBone] =
            xModelGetBoneLocation(model, static_cast<u32>(medusor::tentacle_bone[tentacle][bone]));
    }
    for (int bone = 0; bone + 1 < tentacleBoneCount; ++bone) {
        const xVec3& from = points[bone * medusor::pointsPerBone];
        const xVec3& to = points[(bone + 1) * medusor::pointsPerBone];
        for (int between = 1; between < medusor::pointsPerBone; ++between) {
            points[bone * medusor::pointsPerBone + between] =
                xVec3Lerp(from, to, static_cast<float>(between) / medusor::pointsPerBone);
        }
    }
}

void zNPCMedusor::refresh_tentacle_points() {
    for (int tentacle = 0; tentacle < tentacleCount; ++tentacle) {
        refresh_tentacle_points(tentacle);
    }
}

zLightning* zNPCMedusor::new_tentacle_lightning(const xVec3* points) {
    const auto& how = tweak.tentacle;
    _tagLightningAdd add;
    add.type = LightningType::Rotating;
    // A random starting angle, from 20 up to just under 110 degrees.
    add.setupDegrees = 20.0f + 90.0f * medusor::randomUnit();
    // The lowest random bit decides which way round the bolt turns.
    add.moveDegrees = (medusor::random32() & 0x1u) ? -how.move_degrees : how.move_degrees;
    add.rotRadius = how.rot_radius;
    add.start = points;
    add.end = nullptr;
    add.totalPoints = tentaclePointCount;
    add.endPoints = 0;
    // The lifetime varies by up to a fifth either way: with zoru at 2 it lies between 1.6 and 2.4
    // seconds.
    add.time = how.zoru * (1.0f + 0.4f * (medusor::randomUnit() - 0.5f));
    add.arcHeight = 0.0f;
    add.thickness = how.thickness;
    add.color = how.color;
    add.randRadius = how.rand_radius;
    add.flags = medusor::tentacleFlags;
    return zLightningAdd(add);
}

void zNPCMedusor::destroy_tentacle_lightning() {
    // Taken by reference so that the slot itself becomes null; the other methods take a slot that
    // is not null for a bolt they may still use.
    for (zLightning*& bolt : tentacleLightning) {
        if (bolt) {
            zLightningKill(bolt);
            bolt = nullptr;
        }
    }
}

// Works in a fixed order: drop finished bolts, move the rest along with the bones, give off
// particles, then light new ones when the timer is due. Dropping comes first so that the particle
// loop meets no killed bolt.
void zNPCMedusor::update_tentacle_lightning(float dt) {
    for (int tentacle = 0; tentacle < tentacleCount; ++tentacle) {
        zLightning*& bolt = tentacleLightning[tentacle];
        if (!bolt) {
            continue;
        }
        if (!bolt->flags.has(LightningFlag::Active) || !bolt->flags.has(LightningFlag::Visible)) {
            zLightningKill(bolt);
            bolt = nullptr;
            continue;
        }
        refresh_tentacle_points(tentacle);
        zLightningModifyEndpoints(bolt, tentaclePoints[tentacle], nullptr);
    }
    if (tweak.tentacle.particles > 0.0f) {
        for (const zLightning* bolt : tentacleLightning) {
            if (bolt) {
                generate_zap_particles(*bolt, tweak.tentacle.particles, dt);
            }
        }
    }
    // Only the lighting of new bolts stops here; those already lit have been moved above and run
    // on to their end.
    if (tentaclesOff) {
        return;
    }
    tentacleTimer += dt;
    if (tentacleTimer < tweak.tentacle.delay) {
        return;
    }
    // Restarts a little before or after 0 to make the rhythm uneven: with a delay of 1 the timer
    // starts between -0.2 and 0.2, so the next bolts come after 0.8 to 1.2 seconds.
    tentacleTimer = tweak.tentacle.delay * 0.4f * (medusor::randomUnit() - 0.5f);
    // Gives 1 to tentacle.max tentacles. The tuning holds that maximum to 1 to 7: at 0 the
    // remainder would divide by zero, and above the number of tentacles the loop below could never
    // find enough unmarked ones.
    const u32 lit = medusor::random32() % static_cast<u32>(tweak.tentacle.max) + 1;
    bool marked[tentacleCount] = {};
    for (u32 picked = 0; picked < lit;) {
        // A tentacle drawn twice does not count, so the loop draws again until it has enough
        // different ones.
        bool& mark = marked[medusor::random32() % tentacleCount];
        if (!mark) {
            mark = true;
            ++picked;
        }
    }
    for (int tentacle = 0; tentacle < tentacleCount; ++tentacle) {
        if (!marked[tentacle]) {
            continue;
        }
        zLightning*& bolt = tentacleLightning[tentacle];
        // A live bolt is cut short, and the new one starts from the points it had.
        if (bolt && bolt->flags.has(LightningFlag::Active)) {
            zLightningKill(bolt);
        } else {
            refresh_tentacle_points(tentacle);
        }
        bolt = new_tentacle_lightning(tentaclePoints[tentacle]);
        if (bolt) {
            bolt->flags.set(LightningFlag::Keep);
        }
    }
}

// Scatters particles along the bolt at random points, fewer as it ages. With a rate of 600 and a
// step of 1/60 second, a fresh bolt gives 0 to 10 and one with half its time left 0 to 5.
void zNPCMedusor::generate_zap_particles(const zLightning& bolt, float rate, float dt) {
    // Without the lower bound a bolt with a total time of 0 would divide by zero; it counts as
    // fresh instead.
    const bool ageing = bolt.totalTime > 0.00001f && bolt.totalTime > bolt.timeLeft;
    const float scale = ageing ? bolt.timeLeft / bolt.totalTime : 1.0f;
    const int total = saturate<int>(rate * dt * scale * medusor::randomUnit() + 0.5f);
    const LightningChain& chain = bolt.chain;
    xParEmitterCustomSettings& settings = medusor::emitterSettings.zap;
    // Segment n joins points n and n + 1, so the last one allowed ends on the chain's last point.
    // The segment from point 0 to point 1 gives off nothing.
    for (int segment = 1; segment <= chain.totalPoints - 2; ++segment) {
        const int share = medusor::particlesOfSegment(segment, total, chain.totalPoints);
        const xVec3& from = chain.points[segment];
        const xVec3& to = chain.points[segment + 1];
        for (int particle = 0; particle < share; ++particle) {
            // The settings are shared by all bolts, and only the position changes from one
            // particle to the next.
            settings.pos = from + (to - from) * medusor::randomUnit();
            xParEmitterEmitCustom(medusor::emitters.zap, dt, &settings);
        }
    }
}

void zNPCMedusor::start_charge() {
    charging = true;
    medusor::play_sound(medusor::SOUND_CHARGE, &xEntGetPos(this));
    // Has to come before the bolts are made, since they are built from these points.
    refresh_tentacle_points();
    for (int tentacle = 0; tentacle < tentacleCount; ++tentacle) {
        zLightning*& bolt = tentacleLightning[tentacle];
        if (bolt && bolt->flags.has(LightningFlag::Active)) {
            zLightningKill(bolt);
        }
        bolt = new_tentacle_lightning(tentaclePoints[tentacle]);
        if (bolt) {
            // NoTimer stays set for the length of the charge; end_charge clears it and gives the
            // bolts a time to run out.
            bolt->flags.set({LightningFlag::Keep, LightningFlag::NoTimer});
        }
    }
    // Gives bolts and ambient rings their look for the start of the charge at once, without
    // waiting for the next update.
    update_charge(0.0f);
}

// Blends the look of bolts and rings from the normal tuning at t 0 to the charge tuning at t 1.
void zNPCMedusor::update_charge(float t) {
    const auto& tentacle = tweak.tentacle;
    for (zLightning* bolt : tentacleLightning) {
        if (!bolt) {
            continue;
        }
        LightningChain& chain = bolt->chain;
        const float halfWidth = medusor::lerp(t, tentacle.thickness, tentacle.charge.thickness);
        for (int point = 0; point + 1 < chain.totalPoints; ++point) {
            chain.halfWidths[point] = halfWidth;
        }
        bolt->color = medusor::lerpColor(t, tentacle.color, tentacle.charge.color);
        // Starts from the chain's present value and not from the tuning, so the result depends on
        // how often this runs: a chain at 2440 heading for 180 is at 1310 after one call with t
        // 0.5, and at 745 after a second.
        chain.moveDegrees = medusor::lerp(t, chain.moveDegrees, tentacle.charge.move_degrees);
    }
    const auto& ring = tweak.ambient_ring;
    // The radius reaches its charged size in the first quarter of the charge. At t 0.1 the
    // widening is 0.4, which takes a radius of 2 with a target of 4.5 to 3.
    const float widening = t >= 0.25f ? 1.0f : 4.0f * t;
    for (lightning_ring& ambient : ambientRings) {
        ambient.radius = medusor::lerp(widening, ring.radius, ring.charge.radius);
        ambient.max_height = medusor::lerp(t, ring.max_height, ring.charge.max_height);
        ambient.rate = medusor::lerp(t, ring.speed, ring.charge.speed);
        ambient.thickness = medusor::lerp(t, ring.thickness, ring.charge.thickness);
        ambient.color = medusor::lerpColor(t, ring.color, ring.charge.color);
    }
}

void zNPCMedusor::end_charge() {
    // Without a charge under way the bolts keep their own times, so a second call changes nothing.
    if (!charging) {
        return;
    }
    charging = false;
    for (zLightning* bolt : tentacleLightning) {
        if (bolt) {
            bolt->flags.clear(LightningFlag::NoTimer);
            // Setting both to the same value makes the bolt count as fresh again, so its particles
            // thin out over the release time.
            bolt->timeLeft = bolt->totalTime = tweak.interval.release;
        }
    }
}

bool zNPCMedusor::apply_tentacle_damage() {
    if (tentaclesOff) {
        return false;
    }
    const xSphere& player = globals.player.ent.bound.sphere;
    // A flat test of the two bounding spheres comes first, to spare the bone lookups while the
    // player is well away.
    if (medusor::sphere_hits_sphere_xz(bound.sphere, player) == medusor::CircleOverlap::Apart) {
        return false;
    }
    for (const auto& bones : medusor::tentacle_bone) {
        for (int bone = 0; bone + 1 < tentacleBoneCount; ++bone) {
            // Read from the model and not from tentaclePoints, which update_tentacle_lightning
            // refreshes only for tentacles that have or get a bolt.
            const xVec3 from = xModelGetBoneLocation(model, static_cast<u32>(bones[bone]));
            const xVec3 to = xModelGetBoneLocation(model, static_cast<u32>(bones[bone + 1]));
            if (medusor::sphere_hits_line(player, from, to, tweak.tentacle.damage_width)) {
                return true;
            }
        }
    }
    return false;
}

// Only sets the speed at which the rate climbs; the particles come from the calls to
// update_spawn_particles that follow.
void zNPCMedusor::generate_spawn_particles() {
    spewRate = tweak.spawn.spew.speed;
}

// Moves the emission rate like a thrown ball, with spewRate as its speed and drop_off as its
// gravity. With 4000 and -6000 the rate peaks at about 1333 after two thirds of a second and is
// back at 0 after one and a third.
void zNPCMedusor::update_spawn_particles(float dt) {
    xParEmitterCustomSettings& settings = medusor::emitterSettings.spawn;
    float rate = settings.rate.a + dt * (spewRate + 0.5f * tweak.spawn.spew.drop_off * dt);
    // Once the rate has fallen to 0 it is held there, and a spewRate that is negative by then
    // keeps it there until generate_spawn_particles sets a new one.
    if (rate <= 0.0f) {
        settings.rate.set(0.0f);
        return;
    }
    settings.rate.set(rate);
    spewRate += tweak.spawn.spew.drop_off * dt;
    settings.pos = get_center() + g_Y3 * tweak.spawn.spew.voffset;
    xParEmitterEmitCustom(medusor::emitters.spawn, dt, &settings);
}
