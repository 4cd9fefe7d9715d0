/*
 * Steers a boulder in place of the hero and keeps the hidden player in step with it. Each frame
 * the stick pushes the ball, its physics run, and the player's matrix, bound, camera target and
 * triggers follow its centre. The shared ride state holds the ball, the idle timer and the
 * requests to start or end. Events and hits only raise the request to end; the player's update
 * acts on it, puts the hero back on foot and runs the normal update in the same frame.
 */
#include "player/zEntPlayerBall.h"

#include <utility>

#include "collision/movers/xEntBoulder.h"
#include "collision/response/xEntCollis.h"
#include "foundation/input/xPad.h"
#include "player/anim/zPlayerAnimHero.h"
#include "player/zEntPlayerDamage.h"
#include "player/zEntPlayerMotion.h"
#include "player/zEntPlayerMove.h"
#include "player/zPlayerState.h"
#include "render/camera/zCamera.h"
#include "render/shadow/xShadow.h"
#include "world/objects/zEntPickup.h"

namespace {

constexpr float rollAcceleration = 9.0f;
constexpr float restingSpeed = 2.0f;
constexpr float restDelay = 2.0f;  ///< Seconds below that speed before the ball idles.

constexpr zPlayerRecord& player = globals.player;
constexpr PlayerBallState& ride = sPlayer.ball;

bool canRide() {
    return ride.boulderVehicle && player.inControl();
}

/// With x to the right and y toward the viewer. The direction buttons override the stick.
xVec2 readSteering(const _tagxPad& pad) {
    xVec2 steering = getPadDefl(pad.mainStick);
    if (pad.on.hasAny({PadButton::Left, PadButton::Right})) {
        // With both buttons down, left wins, and so does up below. Two directions together give a
        // length of about 1.41, as the result is not normalised.
        steering.x = pad.on.has(PadButton::Left) ? -1.0f : 1.0f;
    }
    if (pad.on.hasAny({PadButton::Up, PadButton::Down})) {
        steering.y = pad.on.has(PadButton::Up) ? -1.0f : 1.0f;
    }
    return steering;
}

void push(xEntBoulder& ball, const xEnt* ent, const xVec2& steering, float dt) {
    const xMat4x3& view = globals.camera.matrix;
    // If the camera's side axis has no level part, the player's own is used. If the camera looks
    // straight down, its up axis tells what is ahead.
    const xVec3 side = view.right.horizontal().safe_normal(xEntGetFrame(ent).right);
    const xVec3 ahead = view.at.horizontal().safe_normal(view.up.horizontal());
    // Subtracted because y counts toward the viewer, against the view direction; the side axis has
    // its sign turned in the same way. Full deflection for 1/60 of a second changes the speed by
    // 0.15.
    ball.vel -= (side * steering.x + ahead * steering.y) * (rollAcceleration * dt);
}

/// Runs the ball's physics, and gives the harmful boulder that it hit, if any.
xEntBoulder* roll(xEntBoulder& ball, xScene* scene, float dt) {
    ball.baseFlags.set(BaseFlag::Enabled, player.drawPlayer);
    xEntCollis collis = {.check_mask = ball.checkMask, .push_mask = ball.pushMask};
    // The record is a local, so the ball may point to it only during its update.
    ball.collis = &collis;
    xEntBoulder_Update(&ball, scene, dt);
    ball.collis = nullptr;

    xEntBoulder* hazard = nullptr;
    for (const xCollis& contact : collis.dynamicContacts()) {
        auto* other = objectCast<xEntBoulder>(contact.object);
        if (contact.hit() && other && other->assetHas(BoulderFlag::HurtsPlayer)) {
            // With several harmful boulders in contact, the last one is given.
            hazard = other;
        }
    }
    return hazard;
}

/// Slowly, so that the hero comes to roll head over heels.
void twistTowardRollingAxis(xEntBoulder& ball) {
    xMat4x3& frame = xEntGetFrame(&ball);
    xVec3 axis;
    // The cross product of two unit vectors is as long as the sine of the angle between them, and
    // its direction is the axis to turn about. At a right angle the ball turns by 1% of 90
    // degrees, or 0.9 degrees, in a call.
    const float sine = xVec3Normalize(axis, frame.right.cross(ball.rollAxis));
    xMat3x3 twist;
    xMat3x3Rot(twist, axis, 0.01f * xasin(sine));
    xMat3x3Mul(frame, frame, twist);
}

void faceSteering(xMat4x3& body, const xVec2& steering) {
    const xVec3 side = globals.camera.matrix.right.horizontal();
    const xVec3 way = -(side.cross(g_Y3) * steering.y + side * steering.x);
    // Too short a direction cannot be normalised, so the body then keeps its facing.
    if (way.length() > 0.001f) {
        body.at = way.normal();
        body.up = g_Y3;
        body.right = g_Y3.cross(body.at);
    }
}

void classifyStick(const PadStick& raw) {
    const float magnitude =
        DampenControls(-static_cast<float>(raw.x), -static_cast<float>(raw.y)).magnitude;
    const float walkFrom = player.settings->MoveSpeed[3];
    const float runFrom = player.settings->MoveSpeed[4];
    if (magnitude == 0.0f) {
        player.moveClass = MoveClass::Still;
    } else if (magnitude > walkFrom) {
        player.moveClass = magnitude < runFrom ? MoveClass::Walk : MoveClass::Run;
    }
}

void carryPlayerAlong(xEnt* ent, xScene* scene, xEntBoulder& ball, const xVec2& steering) {
    xMat4x3& body = xEntGetFrame(ent);
    if (steering.length2() > 0.1f) {
        faceSteering(body, steering);
    }
    // The player's bound rests on its position, so going down by its radius puts the two centres
    // together.
    body.pos = ball.bound.center() - g_Y3 * ent->bound.sphere.r;
    xCameraSetTargetMatrix(&globals.camera, &body);
    xCameraSetTargetOMatrix(&globals.camera, &body);

    zEntPlayerCollTrigger(ent, scene);
    classifyStick(globals.pad->mainStick);

    // Copied after the triggers have run, so that the frame takes the matrix as they left it.
    ent->frame->mat.pos = body.pos;
    // A trigger may just have ended the ride, and put the walking callbacks back.
    if (ent->update == zEntPlayer_BoulderVehicleUpdate) {
        ent->move = zEntPlayer_BoulderVehicleMove;
    }
    if (ent->boundUpdate) {
        ent->boundUpdate(ent, body.pos);
    }
    zCameraSetPlayerVel(&ball.vel);
    sPlayer.step.sCameraLastMat = body;
}

/// Gives the hazard that cut the frame short, if any.
xEntBoulder* rideOneFrame(xEnt* ent, xScene* scene, float dt) {
    xEntBoulder& ball = *ride.boulderVehicle;
    // Runs down all the time and is set back to 2 while the ball is fast enough, so it falls below
    // zero only after two slow seconds.
    ride.bvZoruToIdle -= dt;
    const xVec2 steering = readSteering(*globals.pad);
    push(ball, ent, steering, dt);
    if (xEntBoulder* hazard = roll(ball, scene, dt)) {
        // Returns before the player is carried along, so the hit is dealt with first.
        return hazard;
    }
    if (ball.vel.length2() > SQ(restingSpeed)) {
        ride.bvZoruToIdle = restDelay;
    }
    if (ball.spin > 4.0f && steering.length2() > 0.25f) {
        twistTowardRollingAxis(ball);
    }
    carryPlayerAlong(ent, scene, ball, steering);
    return nullptr;
}

}  // namespace

void zEntPlayer_setBoulderMode(bool on) {
    ride.boulderRollShouldStart = on;
    ride.boulderRollShouldEnd = !on;
}

void zEntPlayer_BoulderVehicleUpdate(xEnt* ent, xScene* scene, float dt) {
    gCorvelBall = true;
    zEntPlayer_PredictionUpdate(ent, dt);
    ent->frame->oldMat.pos = ent->frame->mat.pos;

    // The player inside the ball collides with nothing.
    const CollisionMask checkMask = std::exchange(ent->collis->check_mask, {});
    const CollisionMask pushMask = std::exchange(ent->collis->push_mask, {});
    xEntBoulder* hazard = canRide() ? rideOneFrame(ent, scene, dt) : nullptr;
    // The masks are put back before a ride can end below, because the walking update needs them.
    ent->collis->check_mask = checkMask;
    ent->collis->push_mask = pushMask;

    if (hazard) {
        ride.boulderRollShouldEnd = true;
    }
    // Asked again because the frame itself may have ended the ride or taken control away.
    if ((hazard || canRide()) && !BoulderRollDoneCheck()) {
        zEntPickup_CheckAllPickupsAgainstPlayer(scene, dt);
        return;
    }
    BoulderRollDoneCB();
    // The ride did not finish this frame for the player, so the walking update does. The damage
    // follows it.
    zEntPlayer_Update(ent, scene, dt);
    if (hazard) {
        zEntPlayer_DamageNPCKnockBack(hazard, 1, hazard->bound.center());
    }
}

void zEntPlayer_BoulderVehicleMove(xEnt*, xScene*, float, xEntFrame* frame) {
    // The ride writes the model's matrix itself, so the frame must not overwrite it.
    frame->mode = {FrameMode::KeepModelPosition, FrameMode::KeepModelRotation};
}

void zEntPlayer_BoulderVehicleRender(xEnt*) {
    if (ride.boulderVehicle) {
        xShadow_ListAdd(ride.boulderVehicle);
    }
}

void BoulderVEventCB(xBase* from, xBase* to, Event event, EventParams params, EventWidget widget) {
    if (event == Event::Kill || event == Event::Hit) {
        ride.boulderRollShouldEnd = true;
    }
    // The ball's own handler still gets every event, including those that end the ride.
    xEntBoulderEventCB(from, to, event, params, widget);
}
