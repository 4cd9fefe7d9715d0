// The hero turns into the rolling ball, and back.

#include "collision/movers/xEntBoulder.h"
#include "effects/emitters/xParEmitter.h"
#include "effects/game/zFXBubbles.h"
#include "effects/tanks/zParPTank.h"
#include "foundation/math/xMatrix.h"
#include "player/anim/zPlayerAnimHero.h"
#include "player/anim/zPlayerAnimShared.h"
#include "player/zEntPlayerBall.h"
#include "player/zEntPlayerMove.h"
#include "player/zEntPlayerRender.h"
#include "player/zEntPlayerSound.h"
#include "player/zPlayerState.h"
#include "render/model/iModel.h"
#include "world/events/zEvent.h"
#include "world/scene/zScene.h"
#include "world/scene/zSceneCode.h"

namespace {

constexpr zPlayerRecord& player = globals.player;
constexpr PlayerBallState& ride = sPlayer.ball;

/// For scenes without particle tanks: one puff at the ball, and one where it will be.
void emitBubblePuffs(xParEmitter* emitter, const xEntBoulder& ball, float framesAhead) {
    using enum ParCustomFlag;
    // Both puffs share these settings and differ only in position, so the struct is filled once
    // and moved between the two emits.
    xParEmitterCustomSettings puff;
    puff.flags = {Life, SizeBirth, SizeDeath, Rate, VelocityAngle, Position, Velocity};
    puff.pos = ball.model->mat->pos;
    constexpr float still = 0.00001f;
    const float speed = xVec3Length(ball.vel);
    // The puff drifts at a fixed speed of 3 the way the ball is moving: a velocity of (0, 0, 6) is
    // scaled by 3 / 6 to (0, 0, 3). A ball at rest has no direction and would divide by zero, so
    // its puff goes straight up instead.
    puff.vel = speed < still ? g_Y3 * 3.0f : ball.vel * (3.0f / speed);
    puff.velAngleVariation = 1.5f * pi;
    puff.rate.set(3000.0f, 3000.0f, 1.0f, ParInterpMode::ConstA);
    puff.life.set(0.75f, 0.75f, 1.0f, ParInterpMode::ConstA);
    puff.sizeBirth.set(0.25f, 0.25f, 1.0f, ParInterpMode::ConstA);
    puff.sizeDeath.set(0.5f, 0.5f, 1.0f, ParInterpMode::ConstA);

    const float dt = sPlayer.step.update_dt;
    xParEmitterEmitCustom(emitter, dt, &puff);
    // Assumes the ball keeps its present velocity. With 10 frames ahead and a step of 1/60 second,
    // the second puff lies a sixth of a second further along.
    puff.pos += ball.vel * (framesAhead * dt);
    xParEmitterEmitCustom(emitter, dt, &puff);
}

/// Bubbles hide the change of shape.
void burstBubbles(const xEntBoulder& ball, float framesAhead) {
    // `framesAhead` matters only on the emitter path. With tanks disabled and no emitter assigned,
    // the change happens without bubbles.
    if (!gPTankDisable) {
        zFX_SpawnBubbleHit(ball.model->mat->pos, 50);
    } else if (xParEmitter* const emitter = sPlayer.assets.sEmitSpinBubbles) {
        emitBubblePuffs(emitter, ball, framesAhead);
    }
}

void giveBallHerosMotion(xEntBoulder& ball) {
    const xMat4x3& hero = *player.ent.model->mat;
    const float radius = ball.bound.sphere.r;
    xMat4x3& placement = *ball.model->mat;
    xMat3x3Copy(placement, hero);
    // Lifts the ball by its radius so that it rests at the hero's feet. Subtracting the centre of
    // the model's own sphere makes up for a mesh that is not centred on its origin.
    placement.pos = hero.pos + g_Y3 * radius - iModelBoundingSphere(ball.model->data).center;

    ball.vel = player.predictedDir.horizontal() * player.predictedSpeed;
    // The axis is horizontal and at right angles to the motion: rolling along +z turns the ball
    // about +x.
    ball.rollAxis = xVec3Normalized({ball.vel.z, 0.0f, -ball.vel.x});
    // Rolling without slipping: speed 6 on a radius of 0.5 gives a spin of 12 radians per second.
    ball.spin = divideOr(xVec3Length(ball.vel), radius, 0.0f);
}

/// An update of next to no time brings the frame and the bound to where the model is.
void settleBall(xEntBoulder& ball) {
    constexpr float instant = 0.00001f;
    xEntBeginUpdate(&ball, globals.sceneCur, instant);
    xEntEndUpdate(&ball, globals.sceneCur, instant);
    xEntBoulder_RealBUpdate(&ball, ball.frame->mat.pos);
}

}  // namespace

bool BoulderRollCheck(xAnimTransition*, xAnimSingle*, void*) {
    return ride.boulderVehicle && ride.boulderRollShouldStart;
}

void BoulderRollWindupCB(xAnimTransition*, xAnimSingle*, void*) {
    zEntPlayer_SNDPlay(PlayerSound::BallStart);
    zEntPlayer_SNDPlayStreamRandom(PlayerVoice::BallWindup1, PlayerVoice::BallWindup3, 0.2f);
    zEntPlayer_SNDStop(PlayerSound::SlipLoop);
}

// Needs a ball, which `BoulderRollCheck` has made sure of. The hero's motion is written after the
// reset so that it is what the ball starts with, and before the bubbles, which are placed from the
// ball's model matrix.
void BoulderRollCB(xAnimTransition*, xAnimSingle*, void*) {
    xEntBoulder& ball = *ride.boulderVehicle;
    xEntHide(&player.ent);
    xEntBoulder_Reset(&ball, globals.sceneCur);
    giveBallHerosMotion(ball);

    // These three hooks change together, and `BoulderRollDoneCB` puts all three back.
    player.ent.update = zEntPlayer_BoulderVehicleUpdate;
    player.ent.move = zEntPlayer_BoulderVehicleMove;
    player.ent.render = zEntPlayer_BoulderVehicleRender;

    burstBubbles(ball, 10.0f);
    // A request left from an earlier roll would otherwise end this one at once.
    ride.boulderRollShouldEnd = false;
    zEntEvent(&player.ent, Event::CorvelballOn);

    settleBall(ball);
    ball.lightKit = player.ent.lightKit;
    ball.model->lightKit = player.ent.lightKit;
}

bool BoulderRollMoveCheck(xAnimTransition*, xAnimSingle*, void*) {
    // The sign picks the animation: above zero is moving, while zero and below is idle, as
    // `BoulderRollIdleCheck` has it.
    return ride.boulderVehicle && ride.bvZoruToIdle > 0.0f;
}

bool BoulderRollIdleCheck(xAnimTransition*, xAnimSingle*, void*) {
    return ride.boulderVehicle && ride.bvZoruToIdle <= 0.0f;
}

// Takes no animation arguments, unlike the table's conditions. In the playground scene it refuses
// both the buttons and a request to end the roll.
bool BoulderRollDoneCheck() {
    if (globals.sceneCur->sceneID == ballPlaygroundScene) {
        return false;
    }
    return playerPressed({PadButton::A, PadButton::B, PadButton::X, PadButton::Y}) ||
           ride.boulderRollShouldEnd;
}

void BoulderRollDoneCB() {
    xEntBoulder& ball = *ride.boulderVehicle;
    xEntShow(&player.ent);
    zEntPlayer_SNDPlay(PlayerSound::BallEnd);
    // Burst before the ball is killed, since the bubbles take their place and drift from it.
    burstBubbles(ball, 5.0f);

    player.ent.update = zEntPlayer_Update;
    player.ent.move = zEntPlayer_Move;
    player.ent.render = zEntPlayer_Render;

    xEntBoulder_Kill(&ball);
    // Left set, this would let `BoulderRollCheck` pass again and send the hero straight back into
    // the ball.
    ride.boulderRollShouldStart = false;
    zEntEvent(&player.ent, Event::CorvelballOff);
    sPlayer.reaction.idle_tmr = 0.0f;
}
