/// What becomes of the player's velocity at the end of a frame. Walking is a requested motion and
/// leaves none; only knocks, slides, slick floors and rolls do.

#include <algorithm>

#include "collision/movers/zPlatform.h"
#include "effects/screen/iScrFX.h"
#include "player/motion/motionHelpers.h"
#include "player/zEntPlayerCollide.h"
#include "player/zEntPlayerMotion.h"
#include "player/zPlayerState.h"
#include "render/anim/xAnimStateNames.h"

namespace {

// Picks one rule per frame for what is left of the player's velocity. zEntPlayerVelUpdate tries
// the cases in order: no control or a slide track, a boulder roll, a bowling run, plain movement,
// and at last slides and slick floors, which also react to walls. The order matters, as an early
// case returns before the later ones can brake it. The timers it reads are not advanced here. The
// blur and the damping at the end are separate helpers.
zPlayerRecord& player = globals.player;

/// Brings the horizontal speed to 0 in step with a timer that has `timeLeft` to run.
void fadeOut(xVec3& velocity, float timeLeft, float dt) {
    // The timer has already been stepped, so timeLeft + dt is what it showed before. With a dt of
    // 0.1, a timer at 0.3 gives 0.75, then 0.2 gives 0.67, 0.1 gives 0.5 and 0 gives 0, an even
    // fall.
    scaleHorizontal(velocity, divideOr(timeLeft, timeLeft + dt, 0.0f));
}

void keepRolling(xVec3& velocity, const xVec3& facing) {
    const xVec3 least = facing * 2.5f;
    // The floor on speed is set per axis and follows the sign of the facing. Facing (0.6, 0.8)
    // asks for at least 1.5 and 2, so a velocity of (1, 3) becomes (1.5, 3).
    velocity.x = least.x > 0.0f ? std::max(velocity.x, least.x) : std::min(velocity.x, least.x);
    velocity.z = least.z > 0.0f ? std::max(velocity.z, least.z) : std::min(velocity.z, least.z);
}

void slowDownBowler(xVec3& velocity, const xVec3& facing) {
    // Falls with the fourth power of the time: 1 at the start, which gives the full bowlSpeed, and
    // 1/16 after one second, which is close to the minimum speed.
    const float runUp = 1.0f / SQ(SQ(1.0f + sPlayer.hero.sBubbleBowlTimer));
    setHorizontal(velocity, facing * LERP(runUp, globals.g.BubbleBowlMinSpeed, player.bowlSpeed));
}

void brakeOnGround(xEnt& ent, float dt) {
    xVec3& velocity = ent.frame->vel;
    fadeOut(velocity, player.knockBackTimer, dt);

    // A teeter sinks under the player, who would otherwise lose it at every step.
    const auto* platform = objectCast<zPlatform>(ent.collis->floor().object);
    const bool onTeeter = platform && platform->type() == PlatformType::Teeter;
    // Only a downward drive is taken over, so a rising teeter adds no upward speed.
    velocity.y = onTeeter ? std::min(0.0f, sPlayer.step.sDriveVel.y) : 0.0f;
}

/// Only a long slide carries on past its end. Answers whether this one does.
bool runOutAfterSlide(xVec3& velocity, float dt) {
    if (player.jumpState == JumpState::Grounded) {
        velocity.y = 0.0f;
    }
    constexpr float runOutAfter = 2.15f;
    constexpr float runOutWindow = 0.4f;
    // With the timer at 1.95 this is 0.2, which leaves 0.2 of the window to fade in. At 1.75 or
    // below the window is used up and the player stops at once.
    const float sinceRunOut = runOutAfter - player.slideTimer;
    if (sinceRunOut >= runOutWindow) {
        stopHorizontal(velocity);
        return false;
    }
    fadeOut(velocity, runOutWindow - sinceRunOut, dt);
    return true;
}

void glanceOff(xVec3& velocity, std::span<const xCollis> contacts) {
    constexpr float cos15 = 0.96592599f;
    for (const xCollis& contact : contacts) {
        const bool firm = !contact.object || contact.object->baseType != BaseType::LooseEntity;
        const float into = -velocity.dot(contact.normal);
        // Contacts that are too far off, that belong to loose entities, or that the player moves
        // away from change nothing.
        if (!contact.hit() || contact.dist >= playerRadius || !firm ||
            velocity.dot(contact.heading) < 0.0f || into < 0.0f) {
            continue;
        }
        // A speed against a squared one, so only slow head-on hits stop dead. Play is tuned to it.
        if (into >= cos15 * velocity.length2()) {
            velocity = g_O3;
            return;
        }
        // Takes off half the speed into the contact, so an into of 2 becomes 1. Later contacts in
        // the span see the velocity already changed.
        velocity += contact.normal * (0.5f * into);
    }
}

void slideAlongWalls(xEnt& ent, float dt) {
    xEntFrame& frame = *ent.frame;
    xEntCollis& collis = *ent.collis;
    if (!sPlayer.surface.slick()) {
        if (player.slideTimer <= 0.0f) {
            fadeOut(frame.vel, player.slipOffTimer, dt);
        }
        glanceOff(frame.vel, collis.slots(SideFloor, SideCount));
        return;
    }
    if (!collis.floor().object) {
        frame.vel.y = 0.0f;
    } else if (frame.mat.pos.y > frame.oldMat.pos.y) {
        // Going uphill on a slick floor costs 3 percent of the horizontal speed per frame,
        // whatever dt is.
        scaleHorizontal(frame.vel, 0.97f);
    }
    glanceOff(frame.vel, sideContacts(collis));
}

}  // namespace

void zEntPlayerVelUpdate(xEnt* ent, xScene*, float dt) {
    // Any track flag counts, so the frame just after leaving a track is skipped as well.
    if (playerAnimFlags().has(PlayerAnimFlag::NoControl) || player.trackFlags.any()) {
        return;
    }
    xVec3& velocity = ent->frame->vel;
    if (playerStateIs(animState::boulderRoll01)) {
        keepRolling(velocity, xEntGetFrame(ent).at);
        return;
    }
    if (player.bubbleBowlActive) {
        slowDownBowler(velocity, xEntGetFrame(ent).at);
        return;
    }
    if (player.slideTimer <= 0.0f && !sPlayer.surface.slick() && player.slipOffTimer <= 0.0f) {
        // In the air the velocity is left as it is.
        if (player.jumpState == JumpState::Grounded) {
            brakeOnGround(*ent, dt);
        }
        return;
    }
    // The timer still running with no slide state marks the time after a slide has ended.
    const bool slideIsOver = player.slideState == SlideState::None && player.slideTimer > 0.0f;
    if (slideIsOver && !runOutAfterSlide(velocity, dt)) {
        return;
    }
    // A speed below 0.01 is taken as rest, which keeps tiny remainders from creeping on.
    if (velocity.length2() < 0.0001f) {
        velocity = g_O3;
    } else {
        slideAlongWalls(*ent, dt);
    }
}

void zEntPlayer_UpdateVelocityBlur() {
    constexpr float startSpeed = 10.0f;
    constexpr float peakSpeed = 50.0f;
    constexpr float mostBlur = 0.5f;

    const float speed2 = player.ent.frame->vel.length2();
    // Goes by the square of the speed over 2500 - 100 = 2400. At speed 10 the blur sets in at
    // about 0.02, and it reaches its full 0.5 at about 49.
    const float share = std::min(1.0f, speed2 / (SQ(peakSpeed) - SQ(startSpeed)));
    iCameraSetBlurriness(speed2 < SQ(startSpeed) ? 0.0f : share * mostBlur);
}

void dampen_velocity(xVec3& velocity, const xVec3& damping, float dt) {
    for (int axis = 0; axis < 3; ++axis) {
        const float damped = velocity[axis] - dt * velocity[axis] * damping[axis];
        // A strong damping or a long frame could turn the motion round, so a change of sign stops
        // the axis. A speed of 4 with a damping of 6 and a dt of 0.2 would come to -0.8 and
        // becomes 0.
        velocity[axis] = (damped < 0.0f) == (velocity[axis] < 0.0f) ? damped : 0.0f;
    }
}
