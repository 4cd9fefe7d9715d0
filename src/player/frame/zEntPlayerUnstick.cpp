// What the collision response cannot mend by itself: a player wedged in a crease, hanging on a
// wall, or pushed right through something thin.

#include <optional>

#include "collision/level/iCollide.h"
#include "collision/shapes/xSweptSphere.h"
#include "player/frame/zEntPlayerSteps.h"
#include "player/motion/motionHelpers.h"
#include "player/rescue/oob_state.h"
#include "player/zEntPlayerCollide.h"
#include "player/zPlayerState.h"
#include "render/anim/xAnimStateNames.h"

namespace {

constexpr zPlayerRecord& player = globals.player;
constexpr PlayerStuckState& stuck = sPlayer.stuck;

/// The sphere that is swept along the frame's motion: its radius, and how far it sits below the
/// centre of the bound, both as shares of the bound's radius.
constexpr float CATCH_CAPSULE_RAD = 0.45f;
constexpr float CATCH_CAPSULE_BIAS = 0.3f;

bool touchesWall(const xEnt* ent) {
    return std::ranges::any_of(sideContacts(*ent->collis), &xCollis::hit);
}

void endSlopeRecovery(xEntFrame& frame) {
    // The velocity from before the trap is given back, so the slow slide out does not become the
    // player's new speed. A timer of 0 means that no recovery is running.
    stuck.sHackStuckTimer = 0.0f;
    frame.vel = frame.oldVel = stuck.sHackStuckVel;
}

void setWayOut(const xVec3& direction) {
    // The direction outlives the frame: catchTunnelling clears the flag and its slides may set it
    // again, and slideOutOfSlopeTrap uses the result at the start of the next frame.
    stuck.sHackStuckDir = direction;
    stuck.sHackStuckSetDir = true;
}

void lookForWayDown(const xEntFrame& frame, const xScene& scene) {
    const xRay3 down = rayDown(frame.oldMat.pos + g_Y3 * 0.5f, 0.0f, 1.5f);
    xCollis ground = {.flags = XCOLLIS_DIST | XCOLLIS_NORMAL};
    // Ground within about one degree of level has no useful downhill direction, so no way out is
    // set.
    if (iRayHitsEnv(down, scene.env, ground) && std::fabs(ground.normal.y) < 0.99985f) {
        const xVec3 lean = ground.normal.horizontal();
        // This is the steepest way down along the ground. For a normal of (0.6, 0.8, 0) the lean
        // is (0.6, 0, 0), the sum is (0.48, -0.36, 0), and normalized it gives (0.8, -0.6, 0), at
        // right angles to the normal.
        setWayOut(xVec3Normalized(lean * ground.normal.y - g_Y3 * lean.length2()));
    }
}

void forgetWallTrap() {
    // The start location needs no reset, because a stuck_timer of 0 makes the next wall contact
    // record a new one.
    stuck.stuck_timer = stuck.not_stuck_timer = 0.0f;
}

std::optional<xSweptSphere> sweepCapsule(xEnt* ent, xScene* scene, const xVec3& from,
                                         const xVec3& to) {
    xSweptSphere sweep;
    xSweptSpherePrepare(sweep, from, to, CATCH_CAPSULE_RAD * ent->bound.sphere.r);
    // An empty result means that the way is free. The detailed results are worked out only after a
    // hit.
    if (!xSweptSphereToNonMoving(sweep, scene, ent, ent->collisionClass)) {
        return std::nullopt;
    }
    xSweptSphereGetResults(sweep);
    return sweep;
}

/// Sweeps on from a hit, along `direction`, by what the hit left of the way.
std::optional<xSweptSphere> slideOn(xEnt* ent, xScene* scene, const xSweptSphere& hit,
                                    const xVec3& direction, xVec3& end) {
    setWayOut(direction);
    // Only the part of the remaining way that points along the slide is kept. With a sweep of 1.0,
    // a hit at 0.4 and a slide 60 degrees off, that is 0.6 * 0.5 = 0.3.
    const float rest = (hit.sweep_dist - hit.best_dist) * hit.basis.at.dot(direction);
    // Written before the sweep, so the caller can use it as the final place when the result is
    // empty.
    end = hit.world_center + direction * rest;
    return sweepCapsule(ent, scene, hit.world_center, end);
}

/// Where the capsule ends up when it slides along what it hits, and then along the crease between
/// that and the next thing. Nothing when those two face each other.
std::optional<xVec3> slideAlongHits(xEnt* ent, xScene* scene, const xSweptSphere& caught) {
    const xVec3& start = caught.start_pos;
    // The motion from before the last collision response shows where the player was heading. If
    // that sweep meets nothing, the hit already found serves instead.
    const xSweptSphere first =
        sweepCapsule(ent, scene, start, start + sPlayer.step.precollide_motion).value_or(caught);

    xVec3 end;
    const auto second = slideOn(ent, scene, first, first.world_tangent, end);
    if (!second) {
        return end;
    }

    const xVec3 crease = first.world_polar.cross(second->world_polar);
    // The cross product vanishes when the two directions are parallel, and then there is no crease
    // to follow. The caller puts the player back.
    if (crease.length2() < 1e-7f) {
        return std::nullopt;
    }
    // A crease runs both ways; the sign is chosen so that the slide goes on forward instead of
    // turning back.
    const xVec3 along = crease.dot(second->basis.at) < 0.0f ? -crease.normal() : crease.normal();
    const auto third = slideOn(ent, scene, *second, along, end);
    return third ? third->world_center : end;
}

}  // namespace

void slideOutOfSlopeTrap(xEnt* ent, xScene* scene, float dt) {
    xEntFrame& frame = *ent->frame;
    float& timer = stuck.sHackStuckTimer;
    // These moves set their own velocity, so a recovery is dropped without giving the saved one
    // back.
    if (player.wallJumpState == WallJumpState::Launching ||
        player.wallJumpState == WallJumpState::Flying ||
        playerStateName().starts_with(animState::bbashPrefix)) {
        timer = 0.0f;
        return;
    }

    // The trap shows as a contradiction: a speed of at least 6, while the distance really covered
    // in the last frame came to 0.5 per second or less, with a wall touched and no floor.
    const bool onFloor = ent->collis->floor().hit();
    const bool fallingInPlace =
        frame.vel.length2() >= SQ(6.0f) && sPlayer.track.tslide_lastrealvel.length2() <= SQ(0.5f);
    if (!onFloor && fallingInPlace && touchesWall(ent)) {
        // Saved only as a recovery begins, because from then on the velocity is the one set below.
        if (timer == 0.0f) {
            stuck.sHackStuckVel = frame.vel;
        }
        // Each frame still wedged renews the 0.15 seconds. Otherwise they run out, or a floor ends
        // them early.
        timer = 0.15f;
    } else if (timer != 0.0f && (onFloor || (timer -= dt) <= 0.0f)) {
        endSlopeRecovery(frame);
    }
    if (timer == 0.0f) {
        return;
    }

    if (!stuck.sHackStuckSetDir) {
        // A direction left by the slides of the last frame goes first; the ground is looked at
        // only if there is none.
        lookForWayDown(frame, *scene);
    }
    if (stuck.sHackStuckSetDir) {
        // The speed is kept up to 10 and only turned, so a long fall doesn't shoot the player out.
        frame.vel = frame.oldVel = stuck.sHackStuckDir * std::min(frame.vel.length(), 10.0f);
    } else {
        stuck.sHackStuckDir = {};
    }
}

void watchForWallTrap(xEnt* ent, float dt) {
    // This runs once per substep, on the contacts just found. A floor, or control held by anyone
    // but the springboard, means that the player isn't trapped.
    if (ent->collis->floor().hit() || player.controlOff.without(zControlOwner::Springboard).any()) {
        forgetWallTrap();
        return;
    }
    if (!touchesWall(ent)) {
        // Losing the wall for a moment doesn't start the count anew, since a wedged player may
        // jitter on and off it.
        if ((stuck.not_stuck_timer += dt) > 0.2f) {
            forgetWallTrap();
        }
        return;
    }

    if (stuck.stuck_timer == 0.0f) {
        stuck.stuck_start_loc = xEntGetPos(ent);
    }
    // Moving more than 1 away from where the contact began counts as free. Staying within that for
    // over 1.5 seconds starts the rescue, unless the player is dead or in goo.
    if (xVec3Dist2(xEntGetPos(ent), stuck.stuck_start_loc) > 1.0f) {
        forgetWallTrap();
    } else if ((stuck.stuck_timer += dt) > 1.5f && player.health != 0 && !sPlayer.goo.in_goo) {
        oob_state::force_start();
    }
}

void catchTunnelling(xEnt* ent, xScene* scene, float dt) {
    xVec3& pos = ent->frame->mat.pos;
    xVec3& motion = sPlayer.step.update_motion;
    const xVec3 oldPos = ent->frame->oldMat.pos;
    // Lifts the sweep from the feet to the capsule's centre. With a bound radius of 0.5 that is
    // 0.35 up, for a capsule of radius 0.225.
    const xVec3 raise = g_Y3 * ((1.0f - CATCH_CAPSULE_BIAS) * ent->bound.sphere.r);
    // Motion is captured by reference, so the second call sweeps the corrected way. A motion of
    // almost nothing is not swept, as it has no usable direction.
    const auto sweepMotion = [&] {
        return motion.length() > 0.00001f
                   ? sweepCapsule(ent, scene, oldPos + raise, oldPos + raise + motion)
                   : std::nullopt;
    };

    stuck.sHackStuckSetDir = false;
    const auto caught = sweepMotion();
    if (!caught) {
        return;
    }
    if (stuck.sCatchCapsuleTimer == 0.0f) {
        stuck.sCatchCapsuleTimer = 0.3f;
    }

    if (const auto slid = slideAlongHits(ent, scene, *caught)) {
        pos = *slid - raise;
        // The slide used a smaller sphere than the bound, so its end can still overlap something
        // and has to be collided again before the way is checked.
        zEntPlayerCollide(ent, scene, dt);
        motion = pos - oldPos;
        if (!sweepMotion()) {
            return;
        }
    }
    // Reached when there is no slide, or when the corrected way still goes through something. The
    // player then stays where the frame began.
    pos = oldPos;
}
