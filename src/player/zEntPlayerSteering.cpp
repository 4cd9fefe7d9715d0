/*
 * Carries the player along a slide track, and for a short time through the air after it, with a
 * horizontal velocity of its own in `player.slideVel`. Each step adds the track's pull and the
 * stick's push, caps the speed, and then asks the frame for a turn and an offset. The cap and its
 * timer stay in `sPlayer.track` from step to step. When the air time runs out, the velocity is
 * handed to the frame, so that ordinary movement goes on from it.
 */
#include "player/zEntPlayerSteering.h"

#include "player/motion/motionHelpers.h"
#include "player/zPlayerState.h"

namespace {

constexpr zPlayerRecord& player = globals.player;
constexpr const zGlobalSettings& g = globals.g;

/// Where `value` lies between two bounds, from 0 to 1.
float shareBetween(float value, float lower, float upper) {
    // Testing the lower bound first also covers equal bounds: the result is then 0 or 1 and the
    // division is never reached. From 1 to 6, a value of 3.5 gives 0.5.
    if (value <= lower) {
        return 0.0f;
    }
    return value >= upper ? 1.0f : (value - lower) / (upper - lower);
}

/// Adds the track's pull and the stick's push to `velocity`. Returns the forward push.
float accelerate(xVec3& velocity, StickDeflection stick, float dt) {
    const xVec3 downhill = player.slideDir.horizontal();
    // A quarter turn from downhill in the ground plane: (0, 0, 1) becomes (-1, 0, 0).
    const xVec3 sideways = {-downhill.z, 0.0f, downhill.x};
    const float speed = velocity.dot(downhill);
    const float share = shareBetween(speed, g.SlideAccelVelMin, g.SlideAccelVelMax);
    velocity += downhill * (LERP(share, g.SlideAccelStart, g.SlideAccelEnd) * dt);

    // The time step is already in the push, so the lines that add it to the velocity do not
    // multiply by `dt` again.
    const xVec3 push = directionOf(stick.angle) * (stick.magnitude * dt);
    float forward = push.dot(downhill);
    if (forward < 0.0f) {
        // The brake fades out at low speed, so that nobody can stop on a slide.
        forward *= shareBetween(speed, 1.0f, 6.0f);
    }
    const float forwardAccel = forward > 0.0f ? g.SlideAccelPlayerFwd : g.SlideAccelPlayerBack;
    velocity += downhill * (forwardAccel * forward);
    velocity += sideways * (g.SlideAccelPlayerSide * push.dot(sideways));
    return forward;
}

/// The limit rises for as long as the player keeps up with it, and drops with the player's speed.
void limitSpeed(xVec3& velocity, float forwardPush, float dt) {
    float& limit = sPlayer.track.tslide_maxspd;
    float& timeAtLimit = sPlayer.track.tslideMaxspdTmr;
    const float speed = velocity.length();

    if (speed >= limit) {
        // `steerOnTrack` refills the timer to exactly this value on each step on the track and
        // runs it down in the air. Equality therefore means that the last step was on the track,
        // and air time does not raise the limit.
        if (player.slideAirTimer == g.SlideAirHoldZoru) {
            timeAtLimit += dt;
            if (forwardPush > 0.0f) {
                timeAtLimit += g.SlideVelMaxIncAccel * forwardPush * dt;
            }
        }
        // Once the time has passed the full ramp, the limit stays where it is.
        if (timeAtLimit <= g.SlideVelMaxIncZoru) {
            limit = LERP(divideOr(timeAtLimit, g.SlideVelMaxIncZoru, 1.0f), g.SlideVelMaxStart,
                         g.SlideVelMaxEnd);
        }
    } else if (speed > g.SlideVelMaxStart) {
        // The reverse of the interpolation above, so that the limit can rise again from the
        // present speed without a jump. With limits from 10 to 20 over 4 seconds, a speed of 15
        // gives a time of 2 and a limit of 15.
        timeAtLimit =
            g.SlideVelMaxIncZoru * shareBetween(speed, g.SlideVelMaxStart, g.SlideVelMaxEnd);
        limit = speed;
    } else {
        timeAtLimit = 0.0f;
        limit = g.SlideVelMaxStart;
    }

    if (speed > limit) {
        velocity *= divideOr(limit, speed, 0.0f);
    }
}

void leanWithStick(const xEntFrame& frame, StickDeflection stick, PlayerAnimFlags flags) {
    if (!flags.has(PlayerAnimFlag::Lean)) {
        player.slideLean = 0.0f;
        return;
    }
    // In radians, about 50 degrees. A stick 25 degrees off the player's yaw asks for half a lean.
    constexpr float fullLeanAngle = 0.8726646f;
    const float target =
        stick.magnitude == 0.0f
            ? 0.0f
            : range_limit(-yawError(frame, stick.angle) / fullLeanAngle, -1.0f, 1.0f);
    // Per substep, not per second.
    player.slideLean += 0.04f * (target - player.slideLean);
    // The grid's three columns are 0, 1 and 2, so no lean selects the middle one and the extremes
    // select the outer two.
    playerLayer().bilinear[0] = 1.0f + player.slideLean;
}

}  // namespace

float grabStepTaken(float time) {
    return shareBetween(time, globals.carry.grabLerpMin, globals.carry.grabLerpMax);
}

bool steerOnTrack(xEntFrame& frame, StickDeflection stick, PlayerAnimFlags flags, float dt) {
    const bool onTrack = player.trackFlags.has(TrackFlag::OnTrack) && player.hasFooting();
    const bool flying = player.jumpState != JumpState::Grounded && player.slideAirTimer > 0.0f;
    if (!onTrack && !flying) {
        return false;
    }

    xVec3 velocity = player.slideVel.horizontal();
    const float forwardPush = accelerate(velocity, stick, dt);
    limitSpeed(velocity, forwardPush, dt);
    setHorizontal(player.slideVel, velocity);

    easeTowardYaw(frame, yawOf(velocity), dt);
    leanWithStick(frame, stick, flags);
    requestMotion(frame, velocity * dt);
    // The requested offset already holds this step's movement. Horizontal velocity left in the
    // frame would be added on top of it.
    stopHorizontal(frame.vel);

    if (onTrack) {
        player.slideAirTimer = g.SlideAirHoldZoru;
    } else if ((player.slideAirTimer -= dt) <= 0.0f) {
        player.slideAirTimer = 0.0f;
        // Gives back the velocity just cleared, so that the player keeps his momentum when slide
        // steering ends.
        setHorizontal(frame.vel, velocity);
    }
    return true;
}
