/// The jellyfish's rings of lightning: three that rise and fall round its base, and four that run
/// out across the floor from a slam, with the particles that they and the slam throw.

#include <cmath>

#include "bosses/jellyfish/medusorState.h"
#include "bosses/jellyfish/zNPCMedusor.h"
#include "effects/lightning/zLightning.h"
#include "foundation/math/xMath.h"
#include "world/flow/zGlobals.h"

namespace medusor {
namespace {

/// A bolt covers at most this many of a ring's points.
constexpr int pointsPerArc = 16;

/// Sines and cosines of 0 to 8 steps of pi/32: one octant, which the rest mirrors.
struct OctantTable {
    // Nine entries rather than eight, so that both ends of the octant, 0 and pi/4, are present.
    float sine[9];
    float cosine[9];
};

// Built on the first call and kept from then on.
const OctantTable& octant() {
    static const OctantTable table = [] {
        OctantTable built;
        for (int step = 0; step <= 8; ++step) {
            const float angle = pi * static_cast<float>(step) / 32.0f;
            built.sine[step] = std::sin(angle);
            built.cosine[step] = std::cos(angle);
        }
        return built;
    }();
    return table;
}

/// The lightning of a ring's bolts: sparks, a circling that is widest in the middle, no timer, an
/// arc, points given as arrays, and widening along world up.
constexpr Flags<LightningFlag> ringArcFlags = {LightningFlag::Sparks,      LightningFlag::RotScalar,
                                               LightningFlag::NoTimer,     LightningFlag::Arc,
                                               LightningFlag::PointArrays, LightningFlag::Vertical};
// Stops the build if a flag's bit changes or the set above is edited, so the value handed to the
// lightning can't shift unnoticed.
static_assert(ringArcFlags.raw() == 0x2BA);

// Given to each bolt as its time. The ring ends its bolts itself, in destroy() or when refresh()
// lays them anew.
constexpr float ringArcTime = 100000.0f;

/// The bolts of a ring, laid from point 0 on, the last one closing the circle.
struct ArcSpan {
    int first;
    // Counts both ends, so a span covers one segment fewer than this.
    int points;
};

// Neighbouring bolts share an end point. For 32 points the spans are 16 from 0, 16 from 15 and 3
// from 30, covering 15 + 15 + 2 = 32 segments. The last one ends at index 32, which callers must
// wrap to 0. Each span has at least two points, so the loop always advances.
template <class Visit>
void forEachArc(int pointCount, Visit visit) {
    for (int first = 0; first < pointCount;) {
        const int points = std::min(pointsPerArc, pointCount - first + 1);
        visit(ArcSpan{first, points});
        first += points - 1;
    }
}

}  // namespace

// Writes the ring's points to the shared `ring_segments` and returns how many there are. The next
// call overwrites them, so use them before laying another ring.
int set_ring_segments(const xVec3& center, float radius, float segmentLength) {
    // Rounds the number of segments up, then up again to a multiple of 8 for the mirroring below.
    // Radius 4 with segments of 2 needs 12.57, which becomes 13 and then 16. A radius of 0 gives 0
    // and so no ring.
    int count = saturate<int>(0.99999f + pi * 2.0f * radius / segmentLength);
    count = std::min((count + 7) & ~7, ringSegmentCapacity);
    if (count <= 0) {
        return 0;
    }
    const OctantTable& table = octant();
    const int step = ringSegmentCapacity / count;
    // Lays the first octant about the origin, from +z towards +x. The three loops after it mirror
    // what is already there, so their order matters.
    for (int index = 0; index <= count / 8; ++index) {
        const int entry = index * step;
        ring_segments[index] = {radius * table.sine[entry], 0.0f, radius * table.cosine[entry]};
    }
    // Swapping x and z mirrors the octant into a quarter. Of 16 points, 0 gives 4 and 1 gives 3,
    // while 2 lies on the diagonal and is its own mirror.
    for (int index = 0; index < count / 8; ++index) {
        const xVec3& from = ring_segments[index];
        ring_segments[count / 4 - index] = {from.z, 0.0f, from.x};
    }
    // Negating z turns the quarter into a half: of 16 points, 0 to 3 give 8 to 5.
    for (int index = 0; index < count / 4; ++index) {
        const xVec3& from = ring_segments[index];
        ring_segments[count / 2 - index] = {from.x, 0.0f, -from.z};
    }
    // Negating x completes the circle: of 16 points, 1 to 7 give 15 to 9. Points 0 and 8 lie on
    // the z axis and need no mirror.
    for (int index = 1; index < count / 2; ++index) {
        const xVec3& from = ring_segments[index];
        ring_segments[count - index] = {-from.x, 0.0f, from.z};
    }
    // The centre is added last, because the mirroring only works about the origin.
    for (int index = 0; index < count; ++index) {
        xVec3& point = ring_segments[index];
        point = {point.x + center.x, center.y, point.z + center.z};
    }
    return count;
}

// Compares the circles seen from above, ignoring height. With radii 5 and 1, distance 3 is Inside,
// 4.5 is Cross and 7 is Apart. Inside doesn't say which circle holds the other, since the
// difference of the radii is squared.
CircleOverlap sphere_hits_sphere_xz(const xSphere& a, const xSphere& b) {
    const float distance2 = SQ(b.center.x - a.center.x) + SQ(b.center.z - a.center.z);
    if (distance2 > SQ(a.r + b.r)) {
        return CircleOverlap::Apart;
    }
    if (distance2 < SQ(b.r - a.r)) {
        return CircleOverlap::Inside;
    }
    return CircleOverlap::Cross;
}

void updown_ring_update(zNPCMedusor::lightning_ring& ring, float dt) {
    ring.phase = xfmod(ring.phase + ring.rate * dt, ring.period);
    // Maps the sine to 0 to 1. With a period of 3, phase 0 is halfway up, 0.75 the top and 2.25
    // the bottom.
    const float swing = (1.0f + std::sin(twoPi * ring.phase / ring.period)) / 2.0f;
    ring.height = ring.min_height + (ring.max_height - ring.min_height) * swing;
}

// The ring speeds up to its top speed and keeps growing while it fades. The phase stays at its
// starting value until the radius passes the maximum, then counts the seconds of the fade.
void expand_ring_update(zNPCMedusor::lightning_ring& ring, float dt) {
    ring.vel = std::min(ring.vel + ring.rate * dt, ring.max_vel);
    ring.radius += ring.vel * dt;
    if (ring.radius > ring.max_radius) {
        ring.phase += dt;
        const float left = 1.0f - divideOr(ring.phase, ring.period, 1.0f);
        // Alpha is worked out from 255, whatever the ring's colour began with. Halfway through the
        // fade it is 128. Reaching 0 is the sign for update_rings() to destroy the ring.
        ring.color.a = left < 0.0f ? 0 : saturate<u8>(255.0f * left + 0.5f);
    }
}

int particlesOfSegment(int segment, int total, int segments) {
    if (segment <= 0) {
        return 0;
    }
    const int spread = segments - 1;
    // Subtracting two rounded running totals hands out whole particles without losing any to
    // rounding. A total of 10 over 5 segments gives segments 1 to 4 the shares 2, 3, 2 and 3.
    // `segments` must be more than 1.
    return segment * total / spread - (segment - 1) * total / spread;
}

}  // namespace medusor

using medusor::ring_segments;
using medusor::tweak;

// One ring.

void zNPCMedusor::lightning_ring::create() {
    // Lays no bolts yet; the next refresh() does that. Bolts still held would be forgotten here
    // without being killed, so destroy() must come first.
    active = true;
    arcsSize = 0;
}

void zNPCMedusor::lightning_ring::destroy() {
    for (u32 index = 0; index < arcsSize; ++index) {
        zLightningKill(arcs[index]);
    }
    arcsSize = 0;
    active = false;
}

// The callback moves the ring before the bolts are laid, so they show this step's height, radius
// and colour.
void zNPCMedusor::lightning_ring::update(float dt) {
    if (updateCallback) {
        updateCallback(*this, dt);
    }
    refresh();
}

void zNPCMedusor::lightning_ring::refresh() {
    if (!active) {
        return;
    }
    const int count = medusor::set_ring_segments(center + g_Y3 * height, radius, segment_length);
    u32 covered = 0;
    for (u32 index = 0; index < arcsSize; ++index) {
        // Bolts share their end points, so each adds one less than its points.
        covered += static_cast<u32>(arcs[index]->chain.totalPoints - 1);
    }
    // The same number of segments means the same split into bolts, so the existing ones are only
    // moved. If some were refused earlier, the sums differ and the ring is laid afresh.
    if (arcsSize > 0 && covered == static_cast<u32>(count)) {
        u32 arc = 0;
        medusor::forEachArc(count, [&](medusor::ArcSpan span) {
            zLightning* bolt = arcs[arc++];
            zLightningModifyEndpoints(bolt, &ring_segments[span.first],
                                      &ring_segments[(span.first + span.points - 1) % count]);
            for (int point = 0; point < span.points; ++point) {
                bolt->chain.halfWidths[point] = thickness;
            }
            // Passed on every time, so that the fade of a wave ring reaches bolts already laid.
            bolt->color = color;
        });
        return;
    }
    // The number of segments has changed, as it does when a ring grows, so the old bolts no longer
    // fit the split.
    for (u32 index = 0; index < arcsSize; ++index) {
        zLightningKill(arcs[index]);
    }
    arcsSize = 0;
    bool refused = false;
    medusor::forEachArc(count, [&](medusor::ArcSpan span) {
        // forEachArc() can't be stopped early, so the remaining spans are skipped here. The bolts
        // kept then cover an unbroken run from point 0.
        if (refused || arcsSize >= ringArcCapacity) {
            return;
        }
        zLightning* bolt =
            create_arc(ring_segments[span.first],
                       ring_segments[(span.first + span.points - 1) % count], span.points - 1, 1);
        if (!bolt) {
            refused = true;
            return;
        }
        arcs[arcsSize++] = bolt;
    });
}

// `start` heads a run of points in `ring_segments`, so it must refer into that array and not to a
// copy. The end is given separately because the last bolt of a ring wraps round to point 0.
zLightning* zNPCMedusor::lightning_ring::create_arc(const xVec3& start, const xVec3& end,
                                                    int segments, int endPoints) {
    _tagLightningAdd add;
    add.type = line ? LightningType::Line : LightningType::Rotating;
    add.setupDegrees = 360.0f * medusor::randomUnit();
    // The turning grows with the number of points and varies from bolt to bolt; a random value of
    // 0.5 leaves it unscaled.
    add.moveDegrees =
        degrees * static_cast<float>(segments + endPoints) * (0.75f + 0.5f * medusor::randomUnit());
    add.rotRadius = rot_radius;
    add.start = &start;
    add.end = &end;
    add.totalPoints = static_cast<s16>(segments + endPoints);
    add.endPoints = static_cast<s16>(endPoints);
    add.time = medusor::ringArcTime;
    add.arcHeight = 0.0f;
    add.thickness = thickness;
    add.color = color;
    add.randRadius = 1.0f;
    add.flags = medusor::ringArcFlags;
    return zLightningAdd(add);
}

// The boss's rings.

void zNPCMedusor::create_ambient_rings() {
    // Kills the bolts of an earlier set, which create() would otherwise lose track of.
    destroy_ambient_rings();
    const auto& how = tweak.ambient_ring;
    for (int index = 0; index < ambientRingCount; ++index) {
        lightning_ring& ring = ambientRings[index];
        ring.create();
        ring.line = true;
        ring.thickness = how.thickness;
        ring.color = how.color;
        ring.rot_radius = 0.0f;
        ring.degrees = 0.0f;
        ring.center = get_bottom();
        ring.radius = how.radius;
        ring.segment_length = how.segment_length;
        ring.updateCallback = medusor::updown_ring_update;
        ring.min_height = how.min_height;
        // Only a starting value: update_rings() replaces it with the height of the bell's
        // underside unless the boss is charging.
        ring.max_height = how.max_height;
        // The starting phases of 0, 1 and 2 are thirds of this, so change them together. At a rate
        // of 1 a cycle lasts 3 seconds.
        ring.period = 3.0f;
        ring.rate = how.speed;
        // A third of a cycle apart.
        ring.phase = static_cast<float>(index);
    }
}

void zNPCMedusor::destroy_ambient_rings() {
    for (lightning_ring& ring : ambientRings) {
        ring.destroy();
    }
}

void zNPCMedusor::create_wave_rings() {
    destroy_wave_rings();
    const auto& how = tweak.wave_ring;
    for (int index = 0; index < waveRingCount; ++index) {
        const medusor::tweak_group::WaveUnit& unit = how.unit[index];
        lightning_ring& ring = waveRings[index];
        ring.create();
        ring.line = unit.line;
        ring.thickness = unit.thickness;
        ring.color = unit.color;
        ring.rot_radius = unit.rot_radius;
        ring.degrees = unit.degrees;
        ring.center = get_bottom();
        ring.updateCallback = medusor::expand_ring_update;
        // The offset goes into both limits, so every ring travels the same distance. With the same
        // acceleration and top speed, they keep their spacing and start to fade together.
        ring.min_radius = how.min_radius + unit.radius_offset;
        ring.max_radius = how.max_radius + unit.radius_offset;
        ring.radius = ring.min_radius;
        ring.segment_length = how.segment_length;
        ring.height = how.height + unit.height_offset;
        ring.rate = how.accel;
        ring.vel = 0.0f;
        ring.max_vel = how.max_vel;
        // For a wave ring the period is the length of the fade and the phase the time spent in it,
        // not a cycle as for the ambient rings.
        ring.period = how.fade_zoru;
        ring.phase = 0.0f;
    }
}

void zNPCMedusor::destroy_wave_rings() {
    for (lightning_ring& ring : waveRings) {
        ring.destroy();
    }
}

void zNPCMedusor::update_rings(float dt) {
    // The underside of the bound, as a height above the root, which is how the rings measure their
    // heights.
    const float boundBottom =
        bellOffset().y + cfg_npc->BoundMainCenter.y - cfg_npc->BoundMainExtent.x;
    for (lightning_ring& ring : ambientRings) {
        ring.center = get_bottom();
        if (!charging) {
            ring.max_height = boundBottom;
        }
        ring.update(dt);
    }
    for (lightning_ring& ring : waveRings) {
        if (!ring.active) {
            continue;
        }
        ring.update(dt);
        // Tested after the update, so a ring goes in the same step in which its fade ends.
        if (ring.color.a == 0) {
            ring.destroy();
        }
    }
    // Only the first ring throws particles, and it may just have been destroyed above.
    if (waveRings[0].active) {
        generate_ring_particles(waveRings[0], dt);
    }
}

void zNPCMedusor::generate_ring_particles(const lightning_ring& ring, float dt) {
    const float rate = tweak.wave_ring.particles * static_cast<float>(ring.color.a) / 255.0f;
    // The shared points now belong to whichever ring was refreshed last, so this ring's are laid
    // again. They are at the height of its centre, and `particle_height` is added to each particle
    // instead.
    const int count = medusor::set_ring_segments(ring.center, ring.radius, ring.segment_length);
    const int total = saturate<int>(rate * dt * medusor::randomUnit() + 0.5f);
    xParEmitterCustomSettings& settings = medusor::emitterSettings.shockRing;
    // Leaves out the segment that closes the circle, so `segment + 1` never has to wrap.
    for (int segment = 1; segment <= count - 2; ++segment) {
        const int share = medusor::particlesOfSegment(segment, total, count);
        const xVec3& from = ring_segments[segment];
        const xVec3& to = ring_segments[segment + 1];
        for (int particle = 0; particle < share; ++particle) {
            settings.pos = from + (to - from) * medusor::randomUnit();
            settings.pos.y += tweak.wave_ring.particle_height;
            xParEmitterEmitCustom(medusor::emitters.shockRing, medusor::fixedStep, &settings);
        }
    }
}

// Emits rings of particles from the inside out, each wider, sparser and slower than the one
// before. The settings are shared and changed along the way, so all of them that vary are set
// again first.
void zNPCMedusor::generate_thump_particles() {
    const auto& how = tweak.thump;
    const float share = 1.0f / static_cast<float>(how.rings);
    xParEmitterCustomSettings& settings = medusor::emitterSettings.thumpRing;
    settings.pos = get_bottom() + g_Y3 * how.voffset;
    settings.vel.y = how.vel;
    settings.rate.set(medusor::perSecond * how.particles);
    settings.radius = how.radius;
    for (int ring = 0; ring < how.rings; ++ring) {
        xParEmitterEmitCustom(medusor::emitters.thumpRing, medusor::fixedStep, &settings);
        // Each ring loses an equal part of the first one's rate. With 4 rings, a first rate of 100
        // and a drop-off of 0.8, the rates are 100, 80, 60 and 40.
        const float rate =
            settings.rate.a - medusor::perSecond * how.particles * how.particle_drop_off * share;
        settings.rate.set(rate);
        settings.vel.y -= how.vel * how.vel_drop_off * share;
        settings.radius += how.width * share;
    }
}

// The first wave ring stands for the whole wave. It hurts within a band that reaches inward from
// its radius by `damage_width`.
bool zNPCMedusor::apply_wave_damage() {
    const lightning_ring& ring = waveRings[0];
    if (!ring.active) {
        return false;
    }
    const xSphere& player = globals.player.ent.bound.sphere;
    const xSphere outer = {ring.center, ring.radius};
    const xSphere inner = {ring.center, std::max(ring.radius - tweak.wave_ring.damage_width, 0.0f)};
    // Apart from the outer circle, the player hasn't been reached yet; inside the inner one, the
    // ring has passed. With radius 10, width 2 and a player of radius 0.5, it hurts at distances
    // from 7.5 to 10.5.
    if (medusor::sphere_hits_sphere_xz(outer, player) == medusor::CircleOverlap::Apart ||
        medusor::sphere_hits_sphere_xz(inner, player) == medusor::CircleOverlap::Inside) {
        return false;
    }
    const float floor = get_bottom().y;
    // The player's lowest point must be above the damage height to clear the wave, so a high
    // enough jump avoids it.
    if (player.center.y - player.r > floor + tweak.wave_ring.damage_height ||
        player.center.y + player.r < floor) {
        return false;
    }
    return true;
}

bool zNPCMedusor::apply_ambient_damage() {
    const lightning_ring& ring = ambientRings[0];
    if (!ring.active) {
        return false;
    }
    const xVec3 offset = xEntGetPos(&globals.player.ent) - get_center();
    // create_ambient_rings() gives every ring the same radius, so testing the first is enough.
    // Height is ignored, and the player counts as a point.
    return SQ(offset.x) + SQ(offset.z) <= SQ(ring.radius);
}
