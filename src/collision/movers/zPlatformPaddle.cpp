/// Paddles: platforms that turn about their vertical from stop to stop when they are struck. The
/// counter is the stop that one is at or headed for, and the timer what is left of the turn.

#include <algorithm>
#include <cassert>

#include "collision/movers/zPlatformTypes.h"
#include "foundation/math/shapes.h"
#include "foundation/math/xMatrix.h"
#include "packages/AssetRefusal.h"
#include "world/events/zEvent.h"

namespace {

/// A timer that lets the next update put the paddle at rest on its stop.
constexpr float settleAtOnce = 0.000000001f;

// Half of it goes out and half comes back, so a bump swings 100 * 0.1 = 10 degrees from the stop
// at most.
constexpr float bumpSeconds = 0.2f;
constexpr float bumpSpeed = 100.0f;  ///< Degrees a second.

// In degrees. The end may be smaller than the start; the direction is worked out where the angle
// is solved.
struct Turn {
    float from = 0.0f;
    float to = 0.0f;

    float distance() const { return std::fabs(to - from); }
};

/// The seconds that a turn spends speeding up, at full speed and slowing down.
struct Phases {
    float speedUp = 0.0f;
    float cruise = 0.0f;
    float slowDown = 0.0f;

    float total() const { return speedUp + cruise + slowDown; }
};

/// `zPlatformPaddleCheck` has let in only paddles whose stops fit.
s32 stopCount(const zPaddleAsset& paddle) {
    const s32 count = paddle.stopCount;
    assert(count >= 1 && count <= zPaddleAsset::maxStops);
    return count;
}

bool isAtRest(const zPlatform& platform) {
    return platform.stateAs<PaddleState>() == PaddleState::AtRest;
}

bool isBumping(const zPlatform& platform) {
    const auto state = platform.stateAs<PaddleState>();
    return state == PaddleState::BumpBack || state == PaddleState::BumpForward;
}

bool hasStopToward(const zPlatform& platform, int direction) {
    const zPaddleAsset paddle = platform.platformAsset->paddle();
    // Without wrapping, the first and last stops are dead ends: at stop 3 of 4 there is nothing
    // forward. With it, every stop has a neighbour.
    const s32 next = platform.counter + direction;
    return paddle.flags.has(PaddleFlag::Wraps) || (next >= 0 && next < stopCount(paddle));
}

/// Between the last stop and the first, the first counts as the wrap angle.
Turn currentTurn(const zPlatform& platform, const zPaddleAsset& paddle) {
    // The counter already names the destination, so the start is found by stepping back against
    // the direction. With stops 0, 90, 180, 270 and a wrap angle of 360, going forward to stop 0
    // runs from 270 to 360, and going back to stop 3 from 360 to 270.
    const auto state = platform.stateAs<PaddleState>();
    const s32 stop = platform.counter;
    const s32 last = stopCount(paddle) - 1;
    if (state == PaddleState::TurningForward || state == PaddleState::BumpForward) {
        return stop == 0 ? Turn{paddle.stops[last], paddle.wrapAngle}
                         : Turn{paddle.stops[stop - 1], paddle.stops[stop]};
    }
    return {stop == last ? paddle.wrapAngle : paddle.stops[stop + 1], paddle.stops[stop]};
}

/// A turn too short to reach full speed shortens both ramps alike.
Phases phasesOf(const Turn& turn, const zPaddleAsset& paddle) {
    // No distance or no speed gives phases of zero length, which zPlatform_PaddleStartRotate turns
    // into the shortest possible timer.
    if (!(turn.distance() > 0.0f && paddle.speed > 0.0f)) {
        return {};
    }
    const float speedUp = std::max(0.0f, paddle.accelTime.get());
    const float slowDown = std::max(0.0f, paddle.decelTime.get());
    const float atFullSpeed = turn.distance() / paddle.speed;
    // A ramp covers half the distance of full speed. For 90 degrees at 90 a second with ramps of
    // 0.5 and 0.5, the turn needs 1 second of full speed, the ramps supply 0.5, and 0.5 is left
    // for cruising: 1.5 seconds in all.
    const float forRamps = 0.5f * (speedUp + slowDown);
    // Without ramps this is always true, so the division below never has a zero beneath it.
    if (atFullSpeed >= forRamps) {
        return {speedUp, atFullSpeed - forRamps, slowDown};
    }
    // At a fixed acceleration, distance grows with the square of time, hence the root. With ramps
    // of 2 and 2 in the same example, the share is the root of 1 / 2, and each ramp lasts 1.41
    // seconds.
    const float share = xsqrt(atFullSpeed / forRamps);
    return {speedUp * share, 0.0f, slowDown * share};
}

float degreesTurned(const Turn& turn, const zPaddleAsset& paddle, float timeLeft) {
    const Phases phases = phasesOf(turn, paddle);
    const float speed = paddle.speed;
    // The end of the turn is measured backwards from the stop, so it closes on the full distance
    // as the time runs out. Being inside this phase means that the slowdown time is above zero.
    if (timeLeft < phases.slowDown) {
        return turn.distance() - 0.5f * speed / paddle.decelTime * SQ(timeLeft);
    }
    const float elapsed = std::max(0.0f, phases.total() - timeLeft);
    if (elapsed < phases.speedUp) {
        return 0.5f * speed / paddle.accelTime * SQ(elapsed);
    }
    // A shortened ramp tops out below full speed, in proportion to its length. With no speeding
    // up, the division is skipped, as the acceleration time may be zero.
    const float peak = phases.speedUp > 0.0f ? speed * phases.speedUp / paddle.accelTime : speed;
    return peak * (elapsed - 0.5f * phases.speedUp);
}

/// The paddle's angle in degrees, by its state and its timer.
float SolvePaddleMotion(const zPlatform& platform) {
    const zPaddleAsset paddle = platform.platformAsset->paddle();
    const float atStop = paddle.stops[platform.counter];
    const float timeLeft = platform.timer;
    // The stop's own angle is used at the end, not the end of the turn, so a wrapped turn to 360
    // comes to rest at stop 0's angle.
    if (isAtRest(platform) || timeLeft <= settleAtOnce) {
        return atStop;
    }
    const Turn turn = currentTurn(platform, paddle);
    const float way = turn.to >= turn.from ? 1.0f : -1.0f;
    if (isBumping(platform)) {
        // Rises and falls evenly: 0 degrees off the stop with 0.2 seconds left, 10 with 0.1, and 0
        // again at the end.
        return atStop - way * bumpSpeed * std::min(timeLeft, bumpSeconds - timeLeft);
    }
    return turn.from + way * degreesTurned(turn, paddle, timeLeft);
}

// The state is one of turning only for form. The update skips a timer of zero, so the tiny one is
// what gets the paddle's matrix placed on the new stop.
void jumpToStop(zPlatform& platform, s32 stop) {
    platform.enter(PaddleState::TurningForward);
    platform.timer = settleAtOnce;
    platform.counter = stop;
}

bool pointsUpOrDown(const xVec3& direction) {
    const xVec3 size = direction.get_abs();
    return size.y > size.x && size.y > size.z;
}

// The push has to run against the normal, within 45 degrees of head on, where the dot product is
// -1. Blows on the top or bottom, or mostly up or down, don't count.
bool meetsFaceSquarely(const xVec3& normal, const xVec3& push) {
    constexpr float cos135 = -0.7071f;
    return !pointsUpOrDown(normal) && !pointsUpOrDown(push) &&
           normal.normal().dot(push.normal()) <= cos135;
}

/// Whether a point in the paddle's frame lies between its blades, or up to 5 above or below.
bool isAmongBlades(const zPlatform& platform, const xVec3& point) {
    constexpr float reach = 5.0f;
    const xMat4x3& mat = xEntGetFrame(&platform);
    xRay3 ray = {.origin = xMat4x3Toworld(mat, point - g_Y3 * reach),
                 .flags = {RayFlag::HasMin, RayFlag::HasMax}};
    // The call sets the ray's direction and returns the length between the two ends, so the ray
    // stops at the upper one.
    ray.maxT = xVec3Hdng(ray.dir, ray.origin, xMat4x3Toworld(mat, point + g_Y3 * reach));
    xCollis contact;
    return xRayHitsBound(ray, platform.bound, contact);
}

/// The quadrant that the blow comes from and the axis that it follows tell which blade it meets.
int directionOfBlow(const xVec3& point, const xVec3& push) {
    // At x 1, z 1 a push along z gives 1; at x 1, z -1 the same push gives -1, and a push along x
    // swaps the two. The push's sign isn't read: the quadrant settles it.
    const bool alongZ = std::fabs(push.x) < std::fabs(push.z);
    const bool sameSigns = (point.x < 0.0f) == (point.z < 0.0f);
    return alongZ == sameSigns ? 1 : -1;
}

}  // namespace

// Both limits matter later: the count bounds the array of stops, and the start becomes the counter
// that indexes it. The start is unsigned, so a negative one reads as huge and is refused too.
bool zPlatformPaddleCheck(const zPlatformAsset& asset) {
    const zPaddleAsset paddle = asset.paddle();
    const s32 count = paddle.stopCount;
    if (count < 1 || count > zPaddleAsset::maxStops) {
        return refuseAsset("its paddle has %d stops, not 1 to %d", count, zPaddleAsset::maxStops);
    }
    if (paddle.startStop >= static_cast<u32>(count)) {
        return refuseAsset("its paddle starts at stop %u, past its last, %d", u32{paddle.startStop},
                           count - 1);
    }
    return true;
}

// Takes effect in the next update, which places the matrix.
void zPlatformPaddleReset(zPlatform* platform) {
    const zPaddleAsset paddle = platform->platformAsset->paddle();
    assert(paddle.startStop < static_cast<u32>(stopCount(paddle)));
    jumpToStop(*platform, paddle.startStop);
}

void zPlatformPaddleUpdate(zPlatform* platform, float dt) {
    // Zero is stored exactly when a turn ends, so the comparison is reliable and a resting paddle
    // costs nothing.
    if (platform->timer == 0.0f) {
        return;
    }
    platform->timer -= dt;
    // No return here: the matrix is still built once more, now at rest, which puts the paddle
    // exactly on its stop.
    if (platform->timer <= 0.0f) {
        platform->timer = 0.0f;
        platform->enter(PaddleState::AtRest);
    }

    xMat3x3 turned;
    xMat3x3 placed;
    xMat3x3Rot(turned, g_Y3, degreesToRadians(SolvePaddleMotion(*platform)));
    xMat3x3Euler(placed, platform->asset->rotation);

    xMat4x3& mat = xEntGetFrame(platform);
    const xVec3 scale = platform->asset->scale;
    // Built afresh from the asset's rotation every time, so no error gathers. The turn comes
    // first, which makes it go about the paddle's own vertical, and the scale has to be put back
    // because the product overwrites all three axes.
    xMat3x3Mul(mat, turned, placed);
    mat.right *= scale.x;
    mat.up *= scale.y;
    mat.at *= scale.z;
}

void zPlatform_PaddleStartRotate(zPlatform* platform, int direction, bool bump) {
    const bool forward = direction > 0;
    // A bump leaves the counter alone, so the paddle ends on the stop where it was.
    if (bump) {
        platform->enter(forward ? PaddleState::BumpForward : PaddleState::BumpBack);
        platform->timer = bumpSeconds;
        return;
    }
    const zPaddleAsset paddle = platform->platformAsset->paddle();
    const s32 count = stopCount(paddle);
    platform->enter(forward ? PaddleState::TurningForward : PaddleState::TurningBack);
    // Adding the count keeps a step back from going negative: from stop 0 of 4, (0 - 1 + 4) % 4 =
    // 3.
    platform->counter = (platform->counter + direction + count) % count;
    // State and counter must be set by now, as currentTurn reads both. The lower limit matters
    // because a timer of zero would make the update skip the paddle and leave it turning.
    platform->timer =
        std::max(settleAtOnce, phasesOf(currentTurn(*platform, paddle), paddle).total());
}

void zPlatformPaddleRun(zPlatform* platform, EventParams params) {
    // A first parameter other than zero gives the direction by its sign, and the second then asks
    // for a bump. The request is dropped if the paddle is moving or has no stop that way.
    if (params[0] != 0.0f) {
        const int direction = params[0] > 0.0f ? 1 : -1;
        if (isAtRest(*platform) && hasStopToward(*platform, direction)) {
            zPlatform_PaddleStartRotate(platform, direction, saturate<int>(params[1]) != 0);
        }
        return;
    }
    // With a first parameter of zero, the second is the number of a stop. The jump works even in
    // the middle of a turn; a number out of range does nothing.
    const s32 stop = saturate<s32>(params[1]);
    if (stop >= 0 && stop < stopCount(platform->platformAsset->paddle())) {
        jumpToStop(*platform, stop);
    }
}

bool zPlatform_PaddleCollide(const xCollis& contact, const xVec3& point, const xVec3& push,
                             bool worldNormal) {
    zPlatform* platform = objectCast<zPlatform>(contact.object);
    // A paddle that is turning or bumping takes no further blows until it is at rest.
    if (!platform || platform->type() != PlatformType::Paddle || !isAtRest(*platform)) {
        return false;
    }
    const xMat4x3& mat = xEntGetFrame(platform);
    // The tests below all work in the paddle's own frame, so a normal given in world space is
    // brought into it; otherwise the contact's normal is taken as local already.
    const xVec3 normal = worldNormal ? xMat3x3Tolocal(mat, contact.normal) : contact.normal;
    const xVec3 localPoint = xMat4x3Tolocal(mat, point);
    const xVec3 localPush = xMat3x3Tolocal(mat, push);
    if (!meetsFaceSquarely(normal, localPush) || !isAmongBlades(*platform, localPoint)) {
        return false;
    }

    const int direction = directionOfBlow(localPoint, localPush);
    const PaddleFlag allowed = direction > 0 ? PaddleFlag::TurnsForward : PaddleFlag::TurnsBackward;
    // Blocked means that the asset forbids this direction or that there is no stop that way. The
    // blow still counts as a hit and returns true, but the paddle only bumps and sends no event.
    const bool blocked = !platform->platformAsset->paddle().flags.has(allowed) ||
                         !hasStopToward(*platform, direction);
    if (!blocked) {
        // Goes out before the turn starts, while the paddle is still at rest on its old stop.
        zEntEvent(platform, platform, direction > 0 ? Event::PaddleHitLeft : Event::PaddleHitRight);
    }
    zPlatform_PaddleStartRotate(platform, direction, blocked);
    return true;
}
