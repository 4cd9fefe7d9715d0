/*
 * Decides when jumps, ledge climbs, track slides and the copter may start or end, and applies
 * their effects on speed, sound and flags. Most functions pair up: a check reads the pad and the
 * state kept in player and sPlayer, and a callback changes that state once the transition is
 * taken. DoWallJumpCheck has to run ahead of the wall jump checks, since it refreshes the probe
 * result that they and the double jump read. Callbacks also open or close later moves: a bounce,
 * for instance, gives back both the double jump and the copter.
 */
#include "player/anim/zPlayerAnimAir.h"

#include "collision/shapes/xSweptSphere.h"
#include "collision/surfaces/zSurface.h"
#include "foundation/math/xMatrix.h"
#include "player/anim/zPlayerAnimShared.h"
#include "player/lasso/zLasso.h"
#include "player/motion/motionHelpers.h"
#include "player/zEntPlayerMotion.h"
#include "player/zEntPlayerSound.h"
#include "player/zPlayerState.h"
#include "render/anim/xAnimStateNames.h"
#include "render/camera/zCamera.h"
#include "world/scene/zScene.h"

namespace {

constexpr zPlayerRecord& player = globals.player;

// The probe for a wall to jump from.
constexpr float sAtdist = 0.65f;
// With the sweep of 0.65 added, the front of the sphere reaches 1.05 ahead of its starting point.
constexpr float sSweptrad = 0.4f;
constexpr float sVerticalCos = 0.2588f;  ///< A wall is within 15 degrees of upright.

// A marker kept in ledge.timer, not a time. LedgeGrabCheck compares it exactly, and LedgeGrabCB
// replaces it with the tiny positive start value, so the same ledge does not trigger the grab
// twice.
constexpr float ledgeFound = -1.0f;
constexpr float ledgeClimbStart = 0.00001f;

/// Seconds after the end of a track in which a jump still counts as made from it.
constexpr float trackJumpGrace = 0.25f;

constexpr float copterSeconds = 5.0f;
// Being below zero, this ends the hold that keepsCopterGoing puts on falling, even if the button
// is still down.
constexpr float copterOff = -1.0f;

// Written by TongueDblJumpCB and used again by TongueDblSpinCB, so the jump has to come first: the
// initial zero would bring the spin to a standstill.
float sTongueDblSpeedMult = 0.0f;

// A surface set on the struck model takes precedence over the one found from the hit itself.
const xSurface* surfaceStruck(const xSweptSphere& probe) {
    if (probe.hit_ent && probe.hit_model && probe.hit_model->surf) {
        return probe.hit_model->surf;
    }
    return zSurfaceGetSurface(probe.hit_surface);
}

// The limit is the sine of 15 degrees: a face leaning by 10 has a y of 0.174 and passes, one
// leaning by 20 has 0.342 and fails. On an edge or corner the direction of contact departs from
// the face normal, and more than about 2.6 degrees between them is refused.
bool struckUprightFace(const xSweptSphere& probe) {
    const bool upright = std::fabs(probe.world_polar.y) < sVerticalCos;
    const bool notAnEdge = probe.world_polar.dot(probe.world_normal) > 0.999f;
    return upright && notAnEdge;
}

/// A double jump off a track doubles a pace that has fallen too low along it.
void boostAlongTrack() {
    xVec3 heading;
    const float distance = xVec3Normalize(heading, sPlayer.step.update_motion.horizontal());
    heading = heading.horizontal();

    const float speed = divideOr(distance, sPlayer.step.update_dt, 0.0f);
    // The threshold shrinks as his heading turns away from the track. With SlideVelDblBoost at 10,
    // a speed of 6 is boosted when he heads straight along it, but not at 60 degrees, where the
    // threshold is 5. The gain is his own speed and is not capped at the threshold.
    if (globals.g.SlideVelDblBoost * heading.dot(player.slideDir) > speed) {
        player.ent.frame->vel += heading * speed;
        sPlayer.track.tslide_dbl_tmr = sPlayer.step.update_dt;
    }
}

bool onTrack() {
    return player.trackFlags.has(TrackFlag::OnTrack);
}

// The button must still be held and copter time must remain. FallCheck uses this so that the loss
// of footing does not end the copter early.
bool keepsCopterGoing(const xAnimSingle& layer) {
    const std::string_view state = layer.state->name;
    return (state == animState::lCopter01 || state == animState::lCopterHeadUp01) &&
           playerHolds(PadButton::A) && player.lassoInfo.copterZoru > 0.0f;
}

}  // namespace

// Jumps.

bool JumpCheck(xAnimTransition*, xAnimSingle*, void*) {
    return player.canJump && playerPressed(PadButton::A);
}

void JumpCB(xAnimTransition*, xAnimSingle*, void*) {
    zEntPlayerJumpStart(&player.ent, &player.settings->Jump);
    zEntPlayerJumpAddDriver(&player.ent);
    zEntPlayer_SNDStop(PlayerSound::SlipLoop);
    zEntPlayer_SNDPlay(PlayerSound::Jump);
    noteGroundJump();
}

// Both heights start out equal, and DblJumpCB later overwrites startDouble alone. Clearing canJump
// stops a second ground jump, and the latch is what WallJumpLaunchCheck requires.
void noteGroundJump() {
    sPlayer.jump.startJump = player.ent.frame->mat.pos.y;
    sPlayer.jump.startDouble = sPlayer.jump.startJump;
    player.canJump = false;
    player.wallJumpLatch = true;
}

// This holds at the top and all the way down, as any falling speed is below the small tolerance.
bool JumpApexCheck(xAnimTransition*, xAnimSingle*, void*) {
    return player.ent.frame->vel.y <= 0.001f;
}

// Asking has a side effect, the sound, so it must not be called just to query. A double jump
// height of zero switches the move off for a character.
bool DblJumpCheck(xAnimTransition*, xAnimSingle*, void*) {
    const bool able = player.settings->Double.height > 0.0f && player.canDoubleJump;
    if (!able || !playerPressed(PadButton::A)) {
        return false;
    }
    // Heard even when the press goes to a wall jump.
    zEntPlayer_SNDPlay(PlayerSound::DoubleJump);
    return !sPlayer.jump.sWallJumpResult;
}

void DblJumpCB(xAnimTransition*, xAnimSingle*, void*) {
    zEntPlayerJumpStart(&player.ent, &player.settings->Double);
    player.canDoubleJump = false;
    sPlayer.jump.startDouble = player.ent.frame->mat.pos.y;
    player.highJumpFlag = true;
    player.bounceRequested = false;
    player.lasso.flags = {};
    // A timer of zero means that he did not come off a track, so there is no slide speed to
    // restore.
    if (sPlayer.track.tslide_inair_tmr != 0.0f) {
        boostAlongTrack();
    }
}

bool BounceCheck(xAnimTransition*, xAnimSingle*, void*) {
    return player.bounceRequested;
}

// Clearing the request keeps the bounce from starting again at once. groundFlag is what
// LCopterCheck looks for, so a copter is possible after each bounce.
void BounceCB(xAnimTransition*, xAnimSingle*, void*) {
    zCameraSetBbounce(true);
    player.bounceRequested = false;
    player.canDoubleJump = true;
    player.lassoInfo.groundFlag = true;
}

bool FallCheck(xAnimTransition*, xAnimSingle* layer, void*) {
    return !player.hasFooting() && !keepsCopterGoing(*layer);
}

// The wall jump.

void DoWallJumpCheck() {
    // Cleared first, so that each early way out below reports no wall.
    sPlayer.jump.sWallJumpResult = false;

    const xMat4x3& body = *player.ent.model->mat;
    const xVec3 start = body.pos + g_Y3 * player.ent.bound.sphere.r;
    xSweptSphere probe;
    xSweptSpherePrepare(probe, start, start + body.at.horizontal() * sAtdist, sSweptrad);
    constexpr CollisionMask askers = propClasses | CollisionClass::Player;
    if (!xSweptSphereToScene(probe, globals.sceneCur, &player.ent, askers)) {
        return;
    }
    xSweptSphereGetResults(probe);

    const xSurface* const surface = surfaceStruck(probe);
    if (surfaceHas(surface, SurfacePhysicsFlag::WallJump) && struckUprightFace(probe)) {
        // These three belong together: the launch and the jump read the normal and the surface
        // without testing them, relying on the result flag having been set along with them.
        sPlayer.jump.sWallNormal = probe.world_polar;
        sPlayer.jump.sWallCollisionSurface = surface->props;
        sPlayer.jump.sWallJumpResult = true;
    }
}

bool WallJumpLaunchCheck(xAnimTransition*, xAnimSingle*, void*) {
    return playerPressed(PadButton::A) && player.wallJumpLatch &&
           player.settings->Wall.height > 0.0f && sPlayer.jump.sWallJumpResult;
}

void WallJumpLaunchCallback(xAnimTransition*, xAnimSingle*, void*) {
    player.wallJumpState = WallJumpState::Launching;
    zCameraEnableWallJump(&globals.camera, sPlayer.jump.sWallNormal);
    // WallJumpFlightLandCheck reads the same flag, so the wall he is leaving would otherwise count
    // as a landing until the next probe.
    sPlayer.jump.sWallJumpResult = false;
}

void WallJumpCallback(xAnimTransition*, xAnimSingle*, void*) {
    const zSurfAssetBase& wall = *sPlayer.jump.sWallCollisionSurface->asset;
    const xVec3& away = sPlayer.jump.sWallNormal;

    // A copy, so that the wall's factor does not build up in the settings. The impulse is worked
    // out again because the height has changed: a height of 4 with a factor of 0.5 needs the
    // impulse for 2.
    zJumpParam jump = player.settings->Wall;
    jump.height *= wall.wallJumpHeightFactor;
    CalcJumpImpulse(&jump, player.settings);
    zEntPlayerJumpStart(&player.ent, &jump);
    zEntPlayer_SNDPlay(PlayerSound::Jump);
    player.wallJumpState = WallJumpState::Flying;
    player.highJumpFlag = false;

    xEntFrame& frame = *player.ent.frame;
    const float pushSpeed = player.settings->WallJumpVelocity * wall.wallJumpPushFactor;
    // Only the vertical speed from the jump start is kept, so this must follow
    // zEntPlayerJumpStart. His run towards the wall is replaced by the push away from it.
    frame.vel = g_Y3 * frame.vel.y + away * pushSpeed;
    frame.dvel = {};
    frame.oldVel = frame.vel;

    xMat3x3LookAt(*player.ent.model->mat, away, g_O3);
    // The step's pending movement and turn are dropped, so they cannot carry him back to the wall
    // or undo the new facing.
    frame.dpos = {};
    frame.drot.angle = 0.0f;
    frame.oldMat.pos = frame.mat.pos;
}

bool WallJumpFlightLandCheck(xAnimTransition*, xAnimSingle*, void*) {
    return sPlayer.jump.sWallJumpResult;
}

void WallJumpFlightLandCallback(xAnimTransition*, xAnimSingle*, void*) {
    player.wallJumpState = WallJumpState::TouchingWall;
}

bool WallJumpLandFlightCheck(xAnimTransition*, xAnimSingle*, void*) {
    return !sPlayer.jump.sWallJumpResult;
}

void WallJumpLandFlightCallback(xAnimTransition*, xAnimSingle*, void*) {
    player.wallJumpState = WallJumpState::Flying;
}

// Ledges.

bool LedgeGrabCheck(xAnimTransition*, xAnimSingle*, void*) {
    return player.settings->ledge.timer == ledgeFound;
}

void LedgeGrabCB(xAnimTransition*, xAnimSingle*, void*) {
    zEntPlayer_SNDStop(PlayerSound::Copter);

    zLedgeGrabParams& ledge = player.settings->ledge;
    ledge.timer = ledgeClimbStart;

    // The climb turns the short way round.
    ledge.startYaw = player.ent.frame->rot.angle;
    // From a start of 6.0 to an end of 0.5 the start becomes -0.283, and he turns by 0.783 instead
    // of 5.5 the other way.
    if (ledge.startYaw > ledge.endYaw + pi) {
        ledge.startYaw -= twoPi;
    } else if (ledge.startYaw <= ledge.endYaw - pi) {
        ledge.startYaw += twoPi;
    }

    player.lasso.flags = {};
    // Camera collisions stay off until LedgeFinishCB turns them on under the same owner, so each
    // way out of a climb has to reach that call.
    xCameraDoCollisions(false, CameraCollisionOwner::LedgeGrab);
}

void LedgeFinishCB(xAnimTransition*, xAnimSingle*, void*) {
    sPlayer.reaction.idle_tmr = 0.0f;
    player.jumpState = JumpState::WalkedOff;
    player.airZoru = 0.0f;
    xCameraDoCollisions(true, CameraCollisionOwner::LedgeGrab);
}

// Slide tracks.

bool SlideTrackCheck(xAnimTransition*, xAnimSingle*, void*) {
    return onTrack();
}

void SlideTrackCB(xAnimTransition*, xAnimSingle*, void*) {
    player.lasso.flags = {};
    player.slideLean = 0.0f;
    // A handle of zero means that the loop is not already playing, so re-entering the slide does
    // not stack a second one.
    if (player.health != 0 && zEntPlayerSNDHandle(gCurrentPlayer, PlayerSound::SlideLoop) == 0) {
        zEntPlayer_SNDPlay(PlayerSound::SlideLoop);
    }
    if (gCurrentPlayer == Character::Tewla) {
        player.canDoubleJump = true;
    }
    zEntPlayerKillCarry();
    zEntPlayer_SNDStop(PlayerSound::SlipLoop);
}

// Being off the track is not enough: he must also be grounded. TrackFallCheck takes the opposite
// case, so the two never hold together.
bool NoslideTrackCheck(xAnimTransition*, xAnimSingle*, void*) {
    return !onTrack() && player.jumpState == JumpState::Grounded;
}

void NoslideTrackCB(xAnimTransition*, xAnimSingle*, void*) {
    sPlayer.reaction.idle_tmr = 0.0f;
}

bool TrackFallCheck(xAnimTransition*, xAnimSingle*, void*) {
    return !onTrack() && player.jumpState != JumpState::Grounded;
}

void TrackFallCB(xAnimTransition*, xAnimSingle*, void*) {
    player.jumpState = JumpState::Airborne;
    // JumpCheck needs this for the short grace period in which TrackPrefallJumpCheck still accepts
    // a press.
    player.canJump = true;
}

bool TrackPrefallJumpCheck(xAnimTransition* transition, xAnimSingle* layer, void* object) {
    const float sinceTrack = sPlayer.track.tslide_inair_tmr;
    return JumpCheck(transition, layer, object) && sinceTrack != 0.0f &&
           sinceTrack < trackJumpGrace;
}

/// What is left of the first spin and the whole of the second must fit into the time of one.
void TongueDblJumpCB(xAnimTransition* transition, xAnimSingle* layer, void* object) {
    DblJumpCB(transition, layer, object);
    const float duration = layer->duration();
    // With a duration of 1.0 and 0.25 already played, 1.75 remains over both spins, and the factor
    // comes to 1.1 * 1.75 = 1.925. The extra tenth makes them finish slightly early.
    sTongueDblSpeedMult = divideOr(1.1f * (2.0f * duration - layer->zoru), duration, 1.0f);
    layer->speed *= sTongueDblSpeedMult;
}

void TongueDblSpinCB(xAnimTransition*, xAnimSingle* layer, void*) {
    layer->speed *= sTongueDblSpeedMult;
}

// The copter.

bool LCopterCheck(xAnimTransition*, xAnimSingle*, void*) {
    return player.jumpState != JumpState::Grounded && player.lassoInfo.groundFlag &&
           playerPressed(PadButton::A);
}

void LCopterCB(xAnimTransition*, xAnimSingle*, void*) {
    zEntPlayer_SNDPlay(PlayerSound::Copter);
    zEntPlayer_SNDPlayStreamRandom(PlayerVoice::Copter1, PlayerVoice::Copter3, 0.1f);
    // All horizontal speed is dropped, and he starts from a gentle descent whatever his fall was.
    player.ent.frame->vel = {0.0f, -1.0f, 0.0f};
    player.lassoInfo.copterZoru = copterSeconds;

    using enum LassoFlag;
    zLasso& lasso = player.lasso;
    zLasso_InitTimer(&lasso, 0.25f);
    lasso.flags = {Active, CenterFollowsHand, ThenCenterFollowsHand, ThenHondaTrails, SkipDrawOnce};
    lasso.tgRadius = 1.25f;
    lasso.crCenter += player.ent.model->mat->up * 0.25f;

    endTrackFlight();
}

void StopLCopterCB(xAnimTransition*, xAnimSingle*, void*) {
    zEntPlayer_SNDStop(PlayerSound::Copter);
    sPlayer.reaction.idle_tmr = 0.0f;
    player.lassoInfo.copterZoru = copterOff;
    // This bars another copter in the same flight until the flag is set again, as BounceCB does.
    player.lassoInfo.groundFlag = false;
    player.lasso.flags = {};
}

// The order matters: the stop clears groundFlag and the bounce sets it again. The other way round,
// the copter would be barred after the bounce.
void BounceStopLCopterCB(xAnimTransition* transition, xAnimSingle* layer, void* object) {
    StopLCopterCB(transition, layer, object);
    BounceCB(transition, layer, object);
}
