/*
 * Computes starting positions and velocities for groups of bubbles and hands them to the bubble
 * tank. Each spawn function writes its pattern as a lambda that makes one bubble, and BubbleBatch
 * calls it for every index while being constructed, then releases the result in the same
 * statement. The lambdas can therefore capture arguments by reference. Nothing is remembered here
 * between calls.
 */
#include "effects/game/zFXBubbles.h"

#include "effects/effectRandom.h"
#include "effects/game/BubbleBatch.h"
#include "platform/kit/camera.h"

namespace {

constexpr xVec3 bubblewall_scale = {2.4f, 2.4f, 2.4f};
constexpr xVec3 bubblewall_velscale = {1.0f, 0.5f, 0.5f};

xVec3 jitter(const xVec3* spread, const xVec3& fallback) {
    return randomInBox(spread ? *spread : fallback);
}

// Shared by the trails: the offsets in place and velocity are drawn separately, so a bubble's
// drift says nothing about where it started.
BubbleStart drifting(const xVec3& pos, const xVec3& vel, const xVec3* posSpread,
                     const xVec3* velSpread) {
    return {pos + jitter(posSpread, bubbletrail_pos_rnd),
            vel + jitter(velSpread, bubbletrail_vel_rnd)};
}

// A height drawn evenly from -1 to 1 with an even angle covers a sphere evenly, without crowding
// at the poles. The radius is that of the circle at this height: z = 0.6 gives 0.8, and the result
// has length 1.
xVec3 randomOnSphere() {
    const float angle = twoPi * xurand();
    const float z = 2.0f * xurand() - 1.0f;
    const float radius = xsqrt(1.0f - SQ(z));
    return {radius * icos(angle), radius * isin(angle), z};
}

}  // namespace

void zFX_SpawnBubbleHit(const xVec3& pos, u32 count, const xVec3* posSpread, const xVec3* velSpread,
                        float speed) {
    const auto flying = [&](u32) -> BubbleStart {
        const xVec3 start = pos + jitter(posSpread, bubblehit_pos_rnd);
        // Normalising gives each bubble the same speed before the jitter. With the defaults the
        // jitter is the stronger part: up to 3 either way on each axis, against a speed of 1.
        const xVec3 direction = xVec3Normalized(randomInCube(1.0f));
        return {start, direction * speed + jitter(velSpread, bubblehit_vel_rnd)};
    };
    BubbleBatch(count, flying).release();
}

void zFX_SpawnBubbleTrail(const xVec3& pos, u32 count, const xVec3* posSpread,
                          const xVec3* velSpread) {
    BubbleBatch(count, [&](u32) { return drifting(pos, g_O3, posSpread, velSpread); }).release();
}

void zFX_SpawnBubbleTrailNoNegRandVel(const xVec3& pos, u32 count, const xVec3* posSpread,
                                      const xVec3* velSpread) {
    const xVec3 fastest = velSpread ? *velSpread : bubbletrail_vel_rnd;
    const auto oneWay = [&](u32) -> BubbleStart {
        // Scales each axis by its own number from 0 to 1 in place of centring the range on zero. A
        // spread of 0.25 gives 0 to 0.25, and a negative one gives drift in the negative
        // direction.
        return {pos + jitter(posSpread, bubbletrail_pos_rnd),
                fastest * xVec3{xurand(), xurand(), xurand()}};
    };
    BubbleBatch(count, oneWay).release();
}

void zFX_SpawnBubbleTrail(const xVec3& from, const xVec3& to, u32 count, const xVec3* posSpread,
                          const xVec3* velSpread) {
    zFX_SpawnBubbleTrail(from, to, g_O3, g_O3, count, posSpread, velSpread, 1.0f);
}

void zFX_SpawnBubbleTrail(const xVec3& pos0, const xVec3& pos1, const xVec3& vel0,
                          const xVec3& vel1, u32 count, const xVec3* posSpread,
                          const xVec3* velSpread, float size) {
    const auto alongSegment = [&](u32) {
        // One t serves both blends, so a bubble a quarter of the way along also has a quarter of
        // the change in velocity. Random places leave no regular gaps, but also no guarantee that
        // the ends are covered.
        const float t = xurand();
        return drifting(xVec3Lerp(pos0, pos1, t), xVec3Lerp(vel0, vel1, t), posSpread, velSpread);
    };
    BubbleBatch(count, alongSegment).release(size);
}

void zFX_SpawnBubbleMenuTrail(const xVec3& pos, u32 count, const xVec3* posSpread,
                              const xVec3* velSpread) {
    const auto fromPoint = [&](u32) { return drifting(pos, g_O3, posSpread, velSpread); };
    BubbleBatch(count, fromPoint).releaseInMenu();
}

void zFX_SpawnBubbleWall() {
    const RwCamera* camera = rwEngineGetCurrentCamera();
    if (!camera || !camera->frame) {
        return;
    }
    const xMat4x3& view = camera->frame->matrix;
    const auto inFront = [&](u32) -> BubbleStart {
        xVec3 pos = view.pos + view.at * 1.2f;
        for (int axis = 0; axis < 3; ++axis) {
            // Two random offsets add up, at most 0.5 and 1.2 either way, so bubbles reach 1.7 from
            // the centre on each axis and gather towards the middle. The axes are the world's; the
            // camera's direction affects just the centre.
            pos[axis] += xurand() - 0.5f;
            pos[axis] += bubblewall_scale[axis] * (xurand() - 0.5f);
        }
        return {pos, randomInBox(bubblewall_velscale)};
    };
    BubbleBatch(50, inFront).release();
}

void zFX_SpawnBubbleSlam(const xVec3& pos, u32 count, float angleJitter, float speed,
                         float spread) {
    const auto outward = [&](u32 index) -> BubbleStart {
        // Spaces the bubbles evenly and then shifts each by up to half of angleJitter. With 32
        // bubbles they stand 11.25 degrees apart, and a jitter of 0.15 radians moves each by at
        // most 4.3. A count of 0 never gets here, so it causes no division by zero.
        const float angle = twoPi * static_cast<float>(index) / static_cast<float>(count) +
                            angleJitter * (xurand() - 0.5f);
        const xVec3 heading = {icos(angle), 0.0f, isin(angle)};
        // Starts 0.2 above the given point, with a quarter of the sideways spread in the vertical,
        // which keeps the ring flat.
        return {pos + g_Y3 * 0.2f, heading * speed + randomInBox({spread, 0.25f * spread, spread})};
    };
    BubbleBatch(count, outward).release();
}

void zFX_SpawnBubbleBlast(const xVec3& pos, u32 count, float radius, float speed, float jitter) {
    const auto outward = [&](u32) -> BubbleStart {
        // The same direction sets both place and velocity, so each bubble moves straight away from
        // the centre and the shell stays hollow until the jitter blurs it.
        const xVec3 direction = randomOnSphere();
        return {pos + direction * radius, direction * speed + randomInCube(jitter)};
    };
    BubbleBatch(count, outward).release();
}
