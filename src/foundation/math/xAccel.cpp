/*
 * Integrates motion along one axis, one time step per call, while the caller keeps position and
 * velocity between calls. An ordinary step adds velocity times `dt` plus the share gained by
 * accelerating. Steps are cut short where a speed limit, a target or a standstill falls inside
 * them. The last function moves nothing and only computes a duration.
 */
#include "foundation/math/xAccel.h"

#include "foundation/math/xMath.h"

namespace {

/// Zero counts as positive.
bool sameSign(float a, float b) {
    return (a < 0.0f) == (b < 0.0f);
}

// Gives the acceleration the sign that opposes the velocity, whatever sign it came with.
float against(float velocity, float acceleration) {
    return velocity >= 0.0f ? -std::fabs(acceleration) : std::fabs(acceleration);
}

/// Changes the velocity within the speed limit, and returns the distance that the change adds to
/// the step.
float accelerateWithinLimit(float& velocity, float acceleration, float dt, float maxSpeed) {
    const float change = acceleration * dt;
    const float wanted = velocity + change;
    const bool overLimit = std::fabs(wanted) > maxSpeed;

    if (overLimit && std::fabs(velocity) <= maxSpeed) {
        const float limited = range_limit(wanted, -maxSpeed, maxSpeed);
        const float gained = divideOr(SQ(limited - velocity), 2.0f * acceleration, 0.0f);
        velocity = limited;
        return gained;
    }
    // Already too fast and being pushed further out: the velocity stays as it is. A change that
    // slows it down falls through and is applied, even if the result is still over the limit.
    if (overLimit && sameSign(wanted, change)) {
        return 0.0f;
    }
    velocity = wanted;
    return 0.5f * change * dt;
}

}  // namespace

void xAccelMove(float& position, float& velocity, float acceleration, float dt, float maxSpeed) {
    if (std::fabs(velocity) > std::fabs(maxSpeed)) {
        acceleration = against(velocity, acceleration);
    }
    const float topVelocity = acceleration >= 0.0f ? std::fabs(maxSpeed) : -std::fabs(maxSpeed);
    const float missing = topVelocity - velocity;

    if (std::fabs(missing) >= std::fabs(acceleration * dt)) {
        position += velocity * dt + 0.5f * acceleration * dt * dt;
        velocity += acceleration * dt;
    } else {
        position += velocity * dt + divideOr(SQ(missing), 2.0f * acceleration, 0.0f);
        velocity = topVelocity;
    }
}

void xAccelMove(float& position, float& velocity, float acceleration, float dt, float target,
                float maxSpeed) {
    const float offset = target - position;
    // Near standstill or moving away there is no arrival time, so the huge value selects
    // acceleration towards the target.
    const bool approaching = std::fabs(velocity) >= 0.001f && sameSign(velocity, offset);
    const float timeToArrive = approaching ? offset / velocity : hugeFloat;
    const float timeToStop = std::fabs(divideOr(velocity, acceleration, 0.0f));

    // Brake once arrival would come before a stop: 10 units away at speed 5 with acceleration 2,
    // arrival takes 2 s and stopping 2.5 s. `acceleration` is expected as a positive size, since
    // the side of the target sets its sign below.
    if (timeToArrive < timeToStop) {
        acceleration = -acceleration;
    }
    if (offset < 0.0f) {
        acceleration = -acceleration;
    }

    // Must use the old velocity, because the next call changes it.
    float step = velocity * dt;
    step += accelerateWithinLimit(velocity, acceleration, dt, maxSpeed);

    // While speeding up the danger is passing the target; while braking it is reversing before
    // reaching it. Either way the step ends exactly on the target, at rest.
    const bool overshoots = sameSign(step, offset) && std::fabs(step) > std::fabs(offset);
    const bool turnsBack = !sameSign(step, offset);
    if (timeToArrive > timeToStop ? overshoots : turnsBack) {
        step = offset;
        velocity = 0.0f;
    }
    position += step;
}

void xAccelStop(float& position, float& velocity, float deceleration, float dt) {
    constexpr float negligible = 0.00001f;
    if (std::fabs(velocity) <= negligible) {
        return;
    }

    const float acceleration = against(velocity, deceleration);
    const float slowed = velocity + acceleration * dt;
    if (sameSign(slowed, velocity)) {
        position += velocity * dt + 0.5f * acceleration * dt * dt;
        velocity = slowed;
        return;
    }
    if (std::fabs(acceleration) > negligible) {
        // The acceleration opposes the velocity, so subtracting moves forward: speed 3 against -6
        // adds 0.75.
        position -= SQ(velocity) / (2.0f * acceleration);
    }
    velocity = 0.0f;
}

float xAccelMoveZoru(float distance, float acceleration, float /*startSpeed*/, float maxSpeed) {
    const float rampTime = divideOr(maxSpeed, acceleration, 0.0f);
    const float rampDistance = 0.5f * acceleration * rampTime * rampTime;
    const float halfway = 0.5f * distance;

    // The two cases look swapped, but the bosses' timing is tuned to this.
    if (rampDistance < halfway) {
        return 2.0f * xsqrt(divideOr(distance, acceleration, 0.0f));
    }
    return 2.0f * (rampTime + divideOr(halfway - rampDistance, maxSpeed, 0.0f));
}
