/// What the floor is like under the player: its grip, its normal, and whether it is too steep.

#include <algorithm>

#include "collision/level/iCollide.h"
#include "foundation/text/xStrHash.h"
#include "player/motion/motionHelpers.h"
#include "player/zEntPlayerCollide.h"
#include "player/zEntPlayerMotion.h"
#include "player/zPlayerState.h"
#include "world/objects/zGoo.h"

namespace {

// Settles, once per update, how the ground holds the player. zEntPlayerFloorUpdate looks up the
// surface of the floor contact, and the later steps read it from player.floorSurface. Grip and
// slickness come first, then four downward probes give the floor normal, and last a slope slide is
// started, kept or ended. That order matters, since a running slide ends when the grip just worked
// out is slick. snapToGround is a separate entry, which uses the stored normal to keep a player
// who moves downhill on the ground.
constexpr s32 notSlick = 1;
constexpr float slipTimerStart = 0.00001f;  ///< Not 0, which means that it does not run.
constexpr float slipFadeTime = 0.75f;       ///< Slickness lasts so long onto plain ground.
constexpr float slipOffTime = 0.8f;
constexpr float slideStartFallSpeed = 4.0f;

constexpr int probeCount = 4;
// The corners run around the square in order. probeFloor builds two triangles on the first one,
// and the reverse order would turn the normal downward.
constexpr xVec3 lorigins[probeCount] = {
    {-0.3f, 0.0f, 0.3f}, {0.3f, 0.0f, 0.3f}, {0.3f, 0.0f, -0.3f}, {-0.3f, 0.0f, -0.3f}};

/// How far a probe may differ from their average, which keeps the normal within 30 degrees.
constexpr float probeSpread = 0.17320508f;

zPlayerRecord& player = globals.player;
PlayerSurfaceState& grip = sPlayer.surface;

void readGrip(const xSurface* surface, float dt) {
    grip.surfSticky = player.hasFooting() && surface->isOn() && zSurfaceGetSticky(surface);
    if (surface->isOn()) {
        grip.surfFriction = zSurfaceGetFriction(surface);
        grip.surfSlickness = zSurfaceGetSlickness(surface);
        grip.surfSlipTimer = slipTimerStart;
        return;
    }
    grip.surfFriction = 1.0f;
    // Tested before dt is added, because adding it would make a stopped timer look like a running
    // one. Leaving the ground ends the fade at once, while friction is back at 1 from the first
    // update off the surface.
    const bool fading = grip.surfSlipTimer != 0.0f && player.jumpState == JumpState::Grounded;
    grip.surfSlipTimer += dt;
    if (!fading || grip.surfSlipTimer >= slipFadeTime) {
        grip.surfSlipTimer = 0.0f;
        grip.surfSlickness = notSlick;
    }
}

void applyForcedSlip(float dt) {
    if (player.forcedSlipTimer <= 0.0f) {
        return;
    }
    if (player.hasFooting() && player.wallJumpState == WallJumpState::None) {
        grip.surfFriction = player.forcedSlipFriction;
        // A friction of 0.25 gives a slickness of 4. With a friction of 0 the quotient falls back
        // on hugeFloat, which has to be saturated to fit the integer.
        grip.surfSlickness = saturate<s32>(divideOr(1.0f, grip.surfFriction, hugeFloat));
        grip.surfSlipTimer = slipTimerStart;
    }
    // Time spent just past an edge does not use up the forced slip.
    if (player.jumpState != JumpState::WalkedOff) {
        player.forcedSlipTimer -= dt;
    }
}

float slickRatioOf(s32 slickness) {
    if (slickness == notSlick) {
        return 0.0f;
    }
    // A slickness of 50 gives 3. Values below 1 take the fixed ratio, which also keeps 0 out of
    // the division.
    return slickness > notSlick ? 150.0f / static_cast<float>(slickness) : 1.0f;
}

/// On ordinary ground the player is moved by request and on a slick floor by velocity, so the one
/// is turned into the other at the border.
void changeGrip(xVec3& velocity, float dt) {
    if (grip.surfSlickness != notSlick) {
        // The last displacement becomes a speed: 0.1 moved in 0.02 s gives 5 per second. A dt of 0
        // gives no speed.
        setHorizontal(velocity, sPlayer.step.lastDeltaPos * divideOr(1.0f, dt, 0.0f));
    } else if (grip.lastFloorEnt) {
        player.slipOffTimer = slipOffTime;
    } else {
        stopHorizontal(velocity);
    }
}

void glide(xVec3& velocity, float dt) {
    const float speed = velocity.horizontal().length();
    // A surface with a top speed only caps the glide. It returns before the brake, so a slower
    // player keeps all of the speed.
    if (grip.surfMaxSpeed != 0.0f) {
        if (speed > grip.surfMaxSpeed) {
            scaleHorizontal(velocity, divideOr(grip.surfMaxSpeed, speed, 0.0f));
        }
        return;
    }
    const xAnimState* state = playerLayer().state;
    const bool skidding = state && state->id == xStrHash("Skid");
    const float deceleration = skidding ? grip.surfDecelSkid : grip.surfDecelIdle;
    const float slowing = deceleration * dt;
    // The brake is twenty times as hard while the slip timer fades out.
    const float fade = 1.3333334f * grip.surfSlipTimer;
    // With the timer at 0.375 the fade is 0.5 and the brake 10.5 times the plain slowing. On the
    // slick surface itself the timer is close to 0, so the factor is nearly 1.
    const float braking = (1.0f - fade) * slowing + 20.0f * fade * slowing;
    scaleHorizontal(velocity, speed > braking ? (speed - braking) / speed : 0.0f);
}

// The forced slip must come after the surface is read, as it overwrites those values, and the
// ratio after both. lastSlickness is stored last, so changeGrip runs once for each change of
// slickness.
void updateGrip(xVec3& velocity, float dt) {
    readGrip(player.floorSurface, dt);
    applyForcedSlip(dt);
    grip.surfSlickRatio = slickRatioOf(grip.surfSlickness);
    if (grip.surfSlickness != grip.lastSlickness) {
        changeGrip(velocity, dt);
    }
    if (grip.slick()) {
        glide(velocity, dt);
    } else {
        player.slipOffTimer = std::max(0.0f, player.slipOffTimer - dt);
    }
    grip.lastSlickness = grip.surfSlickness;
}

float heightAboveGround(const xEnt& ent, xScene* scene) {
    xRay3 ray = rayDown(ent.bound.center(), 0.0f, 10.0f);
    xCollis hit = {.flags = XCOLLIS_DIST};
    return xRayHitsScene(scene, ray, hit) ? hit.dist : noContactDist;
}

/// Against `ground` alone, or against the level when that is null.
xCollis castProbe(const xVec3& origin, const xEnt* ground, const xScene* scene) {
    const xRay3 ray = rayDown(origin, -0.7f, 1.0f);
    xCollis hit = {.flags = XCOLLIS_DIST, .dist = noContactDist};
    if (!ground) {
        iRayHitsEnv(ray, scene->env, hit);
    } else if (ground->collisionLevel == CollisionLevel::Triangles) {
        iRayHitsModel(ray, ground->modelForCollision(), hit);
    } else {
        xRayHitsBound(ray, ground->bound, hit);
    }
    return hit;
}

void probeFloor(const xEnt& ent, const xScene* scene) {
    xEnt* ground = ent.collis->floor().object;
    const bool onGoo = ground && zGooIs(ground);

    xVec3 floor_supp[probeCount];
    float floor_dist[probeCount];
    float sum = 0.0f;
    bool firm = !onGoo;
    for (int i = 0; i < probeCount; ++i) {
        floor_supp[i] = xMat4x3Toworld(ent.frame->mat, lorigins[i]);
        const xCollis hit = castProbe(floor_supp[i], ground, scene);
        // A miss adds nothing to the sum but still counts in the average, and its own distance is
        // later limited to the band around that average. If all four miss, they all drop equally.
        floor_dist[i] = hit.hit() ? hit.dist : noContactDist;
        sum += hit.hit() ? hit.dist : 0.0f;
        // A single miss makes the footing unfit as a safe place to return to, and goo is never
        // fit. The no-stand flag counts only when the floor is not an entity.
        firm &= hit.hit() && (ground || !hit.flags.has(XCOLLIS_NOSTAND));
    }

    if (firm && player.jumpState == JumpState::Grounded) {
        grip.floor_safe_vec = xEntGetPos(&ent);
        sPlayer.goo.sGooKnockedToSafety = false;
        sPlayer.goo.sGooKnockedTimer = 0.0f;
    }

    const float average = sum / probeCount;
    for (int i = 0; i < probeCount; ++i) {
        // Neighbouring probes are 0.6 apart and can now differ by at most 0.3464, which is 0.6
        // times the tangent of 30 degrees.
        floor_supp[i].y -= range_limit(floor_dist[i], average - probeSpread, average + probeSpread);
    }
    const auto& [a, b, c, d] = floor_supp;
    player.floorNormal = xVec3Normalized((b - a).cross(c - a) + (c - a).cross(d - a));
}

bool floorIsSlide() {
    return player.floorSurface->isOn() && zSurfaceGetSlide(player.floorSurface);
}

void continueSlide(const xEnt& ent) {
    const xCollis& floor = ent.collis->floor();
    // A larger normal.y means a flatter floor. Without a floor contact the slope does not count as
    // levelled out, and the other tests decide.
    const bool levelledOut = floor.hit() && floor.normal.y > icos(grip.surfSlideStop);
    if (levelledOut || !floorIsSlide() || ent.frame->vel.y > 0.0f || grip.slick()) {
        player.slideState = SlideState::None;
        if (grip.slick()) {
            player.slideTimer = 0.0f;
        }
    }
}

void blockUphill(xEntFrame& frame, const xVec3& uphillMotion) {
    player.slideState = SlideState::BlockedUphill;
    // uphillMotion is the part of the request that points up the slope. Taking it back leaves
    // movement across the slope as it was.
    frame.mat.pos -= uphillMotion;
    if (sPlayer.step.update_motion.y > 0.0f) {
        frame.mat.pos.y = frame.oldMat.pos.y;
    }
}

void startSlide(xEnt& ent) {
    player.slideState = SlideState::DownSlope;
    grip.surfSlideStart = zSurfaceGetSlideStartAngle(player.floorSurface);
    // Stored for continueSlide, which goes on using the angle of the surface where the slide
    // began.
    grip.surfSlideStop = zSurfaceGetSlideStopAngle(player.floorSurface);
    ent.physicsFlags.set(PhysicsFlag::Sliding);
    ent.frame->vel += sPlayer.step.req_motion.horizontal() * (0.5f / sPlayer.step.update_dt);
    // Being negative, this speed also passes the test in continueSlide that ends a slide on upward
    // motion.
    ent.frame->vel.y = -slideStartFallSpeed;
}

void lookForSlide(xEnt& ent) {
    const xCollis& floor = ent.collis->floor();
    if (!floor.hit() || !floorIsSlide() ||
        floor.normal.y >= icos(zSurfaceGetSlideStartAngle(player.floorSurface))) {
        player.slideState = SlideState::None;
        return;
    }
    const xVec3 downhill = floor.normal.horizontal().normal();
    const float requestedDownhill = downhill.dot(sPlayer.step.req_motion);
    const bool hadFooting =
        player.prevJumpState == JumpState::Grounded || player.prevJumpState == JumpState::WalkedOff;
    // Only a player who was on foot is held back. One who lands here from a jump starts to slide
    // even while steering uphill.
    if (requestedDownhill < 0.0f && hadFooting) {
        blockUphill(*ent.frame, downhill * requestedDownhill);
    } else {
        startSlide(ent);
    }
    player.slideTimer = 0.0f;
}

void updateSlopeSlide(xEnt& ent, float dt) {
    if (player.slideState == SlideState::DownSlope || player.slideState == SlideState::Sliding) {
        continueSlide(ent);
    } else {
        lookForSlide(ent);
    }
    if (player.slideState == SlideState::DownSlope) {
        player.slideTimer += dt;
    } else if (player.slideState == SlideState::None) {
        player.slideTimer = std::max(0.0f, player.slideTimer - dt);
    }
}

}  // namespace

void snapToGround(xEntFrame& frame, const xVec3& start, const xVec3& requested, float dt) {
    if (!player.hasFooting() || player.fallDeathTimer != 0.0f) {
        return;
    }
    frame.mat.pos.y -= 0.5f * dt;
    const float downhill = player.floorNormal.horizontal().dot(frame.mat.pos - start);
    // A player who asks for no movement on ground with grip is not drawn down the slope. With a
    // normal leaning 0.5 sideways and 0.02 moved downhill, the product is 0.01 and the extra drop
    // 0.1.
    if (downhill > 0.0f && (requested.horizontal() != g_O3 || grip.slick())) {
        frame.mat.pos.y -= xsqrt(downhill);
    }
}

void zEntPlayerFloorUpdate(xEnt* ent, xScene* scene, float dt) {
    xCollis& floor = ent->collis->floor();
    player.floorSurface = zSurfaceGetSurface(floor);
    updateGrip(ent->frame->vel, dt);
    if (!floor.hit()) {
        // Only the distance is filled in. The contact still does not count as a hit for the steps
        // that follow.
        floor.dist = heightAboveGround(*ent, scene);
    }
    probeFloor(*ent, scene);
    updateSlopeSlide(*ent, dt);
}
