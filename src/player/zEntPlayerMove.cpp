/*
 * Turns raw stick values into a requested turn, motion and lean for the player's frame.
 * `zEntPlayer_Move` reads the pad and hands over to `PlayerAbsControl`, which lets knockback,
 * springboards, grabs and lasso targets take the step before the stick gets its say. What is left
 * passes through `DampenControls`, `steer` and `strideFor`, and ends as a position change on firm
 * ground or as acceleration on a slick floor. The speed limits in `sPlayer.surface` are cleared at
 * the start and filled in along the way, so the order of the steps matters.
 */
#include "player/zEntPlayerMove.h"

#include <algorithm>
#include <optional>

#include "foundation/input/xPad.h"
#include "foundation/math/xMatrix.h"
#include "foundation/system/xTRC.h"
#include "player/zEntPlayerMotion.h"
#include "player/zEntPlayerSteering.h"
#include "player/zPlayerState.h"
#include "render/anim/xAnimStateNames.h"
#include "render/camera/zCamera.h"
#include "world/events/zEvent.h"

namespace {

constexpr zPlayerRecord& player = globals.player;

/// Indices into `zPlayerSettings::MoveSpeed`.
enum MoveSpeedIndex { WalkSpeed = 1, RunSpeed, WalkStick, RunStick, FullRunStick };

/// What the stick asks for in this substep.
struct Steering {
    StickDeflection stick;   ///< Its angle is a yaw in the world.
    float turnError = 0.0f;  ///< From the facing to that yaw.
    float alignment = 0.0f;  ///< The share of the speed that a player facing that way gets.
    // Remains 1 when the push is too light for `chooseSpeed` to pick a speed.
    float speed = 1.0f;
};

/// A velocity and an animation speed along the ground.
struct Stride {
    float yaw = 0.0f;
    float speed = 0.0f;
};

bool stickIsIgnored() {
    // Only the first half of the tunnelling guard's time takes the stick away.
    constexpr float catchHoldEnd = 0.15f;
    return gTrcPad[globals.padPort].state != TRCState::PadInserted || !player.inControl() ||
           sPlayer.stuck.sHackStuckTimer != 0.0f || sPlayer.stuck.sCatchCapsuleTimer > catchHoldEnd;
}

/// The state's flags, but a player who was knocked into the air can steer there whatever plays.
PlayerAnimFlags controlFlags() {
    PlayerAnimFlags flags = playerAnimFlags();
    // Only a state with neither a move type nor the Standing flag is changed. NoTurn has to go as
    // well, because without a turn the alignment stays 0 and the air stride is refused.
    if (player.knockAirTimer != 0.0f && moveTypeOf(flags) == MoveType::None &&
        !flags.has(PlayerAnimFlag::Standing)) {
        flags.set(PlayerAnimFlag::Air);
        flags.clear(PlayerAnimFlag::NoTurn);
    }
    return flags;
}

/// Of the state that the base layer is fading out of.
PlayerAnimFlags partnerFlags() {
    const xAnimSingle& layer = playerLayer();
    // Without a cross-fade the flags are empty, which `strideFor` reads as no move type.
    return layer.isCrossFading() ? layer.partner->state->user<PlayerAnimFlag>() : PlayerAnimFlags{};
}

// Turns that the stick has no say in.

void faceVelocity(xEntFrame& frame, float dt) {
    // A squared length of 0.01 is a speed of 0.1. Below that the direction means little, so the
    // facing is kept.
    if (frame.vel.horizontal().length2() > 0.01f) {
        easeTowardYaw(frame, yawOf(frame.vel), dt);
    }
}

/// Takes Grumbo up to what he is lifting, over the part of the animation in which he bends down.
void stepUpToGrab(xEntFrame& frame) {
    const float now = playerLayer().zoru;
    // Only the share gained since the last call is requested, so the steps add up to the same
    // offset whatever the frame rate. An animation time that stands still gives no motion.
    const float covered = grabStepTaken(now) - grabStepTaken(player.grabLerpTime);
    player.grabLerpTime = now;
    if (covered > 0.0f) {
        requestMotion(frame, player.grabOffset.horizontal() * -covered);
    }
}

bool turnForGrabOrThrow(xEntFrame& frame, float dt) {
    if (!player.grabLerp && !player.throwTarget) {
        return false;
    }
    // Once neither state plays, both requests are dropped and the stick has its say again in the
    // same step.
    if (!playerStateIs(animState::carryPickup, animState::carryThrow)) {
        player.grabLerp = false;
        player.throwTarget = nullptr;
        return false;
    }

    frame.mode.clear(FrameMode::AddPosition);
    if (player.throwTarget) {
        player.lastThrowTarget = nullptr;
        const float error = yawError(frame, player.grabYaw);
        // The step is no longer than the remaining error and takes its direction from it, so the
        // sign of `throwTurnRate` has no effect.
        const float step = std::min(std::fabs(player.throwTurnRate) * dt, std::fabs(error));
        requestTurnOfAtLeastOneStep(frame, std::copysign(step, error), error);
    } else {
        easeTowardYaw(frame, player.grabYaw, dt);
    }
    if (player.grabLerp) {
        stepUpToGrab(frame);
    }
    return true;
}

bool turnToCameraOrLassoTarget(xEntFrame& frame, float dt) {
    if (playerStateIs(animState::spatulaGrab01)) {
        easeTowardYaw(frame, yawOf(globals.camera.matrix.pos - frame.mat.pos), dt);
        return true;
    }
    zPlayerLassoInfo& lasso = player.lassoInfo;
    if (lasso.target && playerStateIs(animState::lassoWindup, animState::lassoAboutToDestroy)) {
        // Worked out anew in each step, so the player keeps facing a target that moves.
        lasso.targetYaw = yawOf(xEntGetPos(lasso.target) - frame.mat.pos);
        easeTowardYaw(frame, lasso.targetYaw, dt);
        return true;
    }
    return false;
}

// The stick.

void turnWithStick(xEntFrame& frame, Steering& steering, float dt) {
    constexpr float turnRate = 7.0f;
    steering.turnError = yawError(frame, steering.stick.angle);
    if (player.bubbleBowlActive) {
        // The smaller error also feeds the alignment and the lean. An error of 1 radian turns the
        // player at 0.7 radians a second here, not 7.
        steering.turnError *= 0.1f;
    }
    // A facing 60 degrees off the stick leaves half the speed. Past 90 degrees the value is
    // negative, and `strideFor` then refuses to walk.
    steering.alignment = icos(steering.turnError);
    requestTurn(frame, turnRate * steering.turnError * dt);

    if (player.bubbleBowlActive) {
        xMat3x3 turn;
        xMat3x3RotY(turn, frame.drot.angle);
        // The velocity turns by the frame's own turn, so the path bends along with the facing.
        frame.vel = xMat3x3RMulVec(turn, frame.vel);
    }
}

/// The lightest touch gives neither a class nor a speed of its own, and leaves both as they are.
void chooseSpeed(Steering& steering) {
    const float(&table)[6] = player.settings->MoveSpeed;
    const float push = steering.stick.magnitude;
    const float walk = table[WalkSpeed] * player.speedMultiplier;
    const float run = table[RunSpeed] * player.speedMultiplier;
    // `maxVelmag` is then still the 0 that `PlayerAbsControl` put there.
    if (push <= table[WalkStick]) {
        return;
    }
    if (push < table[RunStick]) {
        player.moveClass = MoveClass::Walk;
        sPlayer.surface.maxVelmag = walk;
        // Rises in a straight line to the full walking speed at the RunStick threshold. With a
        // threshold of 0.5 and a walking speed of 3, a push of 0.25 gives 1.5.
        steering.speed = push * walk / table[RunStick];
    } else {
        // With thresholds of 0.5 and 0.9, a push of 0.7 gives a share of 0.5, halfway between
        // walking and running. The share is capped below, since a push may go past the last
        // threshold.
        const float share =
            divideOr(push - table[RunStick], table[FullRunStick] - table[RunStick], 1.0f);
        player.moveClass = MoveClass::Run;
        sPlayer.surface.maxVelmag = run;
        steering.speed = LERP(std::min(share, 1.0f), walk, run);
    }
}

Steering steer(xEntFrame& frame, StickDeflection stick, PlayerAnimFlags flags, float dt) {
    Steering steering = {.stick = stick};
    frame.mode.clear(FrameMode::AddPosition);
    // The alignment stays 0, which keeps the walking, sneaking and air strides from moving a
    // player whose stick is centred.
    if (stick.magnitude == 0.0f) {
        player.moveClass = MoveClass::Still;
        return steering;
    }

    // Makes the stick relative to the camera. A right vector along +x leaves the angle alone, and
    // one along +z takes a quarter turn off it. `gPlayerAbsMat` must therefore be copied before
    // this runs.
    const xVec3& cameraRight = gPlayerAbsMat.right;
    steering.stick.angle = xAngleClamp(stick.angle - std::atan2(cameraRight.z, cameraRight.x));
    // Strafing moves at full speed in any direction without turning. NoTurn alone leaves the
    // alignment at 0, so it stops the walking types as well as the turn.
    if (flags.has(PlayerAnimFlag::Strafe)) {
        steering.alignment = 1.0f;
    } else if (!flags.has(PlayerAnimFlag::NoTurn)) {
        turnWithStick(frame, steering, dt);
    }
    chooseSpeed(steering);
    return steering;
}

void fadeOutLassoCamera(float dt) {
    if (!sPlayer.tewla.sLassoCamLinger) {
        return;
    }
    // Grows by one a second, so a factor that starts at 0 takes a second to hand the camera back.
    const float factor = zCameraGetLassoCamFactor() + dt;
    if (factor > 1.0f) {
        zCameraDisableLassoCam();
        sPlayer.tewla.sLassoCamLinger = false;
    } else {
        zCameraSetLassoCamFactor(factor);
    }
}

// Along the ground.

std::optional<Stride> runStride(const xEntFrame& frame, const Steering& steering,
                                PlayerAnimFlags flags, float dt) {
    constexpr float widestRunAngle = 0.5235988f;
    const bool pushed = steering.stick.magnitude != 0.0f;
    const float offFacing = pushed ? yawError(frame, steering.stick.angle) : 0.0f;
    // The run may stray at most 30 degrees from the facing. With the stick 90 degrees to one side,
    // the player runs 30 degrees that way while the body catches up.
    const float yaw = frame.rot.angle + range_limit(offFacing, -widestRunAngle, widestRunAngle);

    if (flags.has(PlayerAnimFlag::RunStop)) {
        // No stride means no request, so on a slick floor the skid is left to the velocity that
        // the frame already has.
        if (sPlayer.surface.slick()) {
            return std::nullopt;
        }
        const float speed = player.skidSpeed;
        // The loss is in proportion to the starting speed, so a skid lasts 0.75 seconds from any
        // speed. A skid from 8 is down to about 5.33 after a quarter of a second.
        player.skidSpeed = std::max(0.0f, speed - 1.3333f * player.skidStartSpeed * dt);
        return Stride{yaw, speed};
    }
    if (!pushed) {
        return std::nullopt;
    }
    // Renewed in each pushed running step, so a skid begins at the last speed that was run.
    player.skidSpeed = player.skidStartSpeed = steering.speed;
    return Stride{yaw, steering.speed};
}

std::optional<Stride> strideFor(const xEntFrame& frame, const Steering& steering,
                                PlayerAnimFlags flags, float dt) {
    const MoveType own = moveTypeOf(flags);
    // The playing state decides. The state being faded out counts only when the playing one has no
    // move type, so motion does not break off during the blend.
    switch (own != MoveType::None ? own : moveTypeOf(partnerFlags())) {
        case MoveType::None:
            return std::nullopt;
        case MoveType::Sneak:
        case MoveType::Walk:
        case MoveType::Air:
            if (steering.alignment <= 0.0f) {
                return std::nullopt;
            }
            return Stride{steering.stick.angle, steering.speed * steering.alignment};
        case MoveType::Run:
            return runStride(frame, steering, flags, dt);
        case MoveType::ForcedForward:
            // Leaves no speed behind for a later RunStop state to skid on.
            player.skidSpeed = player.skidStartSpeed = 0.0f;
            return Stride{frame.rot.angle, 0.0f};
        default:
            // The speed is the bare push, from 0 to 1, and not one from the settings' table.
            return Stride{steering.stick.angle, steering.stick.magnitude};
    }
}

void matchAnimationToStride(xEnt* ent, float speed) {
    const zPlayerSettings& settings = *player.settings;
    xAnimSingle& layer = playerLayer();
    switch (playerMoveType()) {
        case MoveType::Sneak:
            if (playerStateIs("Walk_sneak", "Walk_duskrider")) {
                CalcAnimSpeed(ent, speed, settings.AnimSneak);
            }
            break;
        case MoveType::Walk:
            CalcAnimSpeed(ent, speed, settings.AnimWalk);
            // A state with a speed of its own other than 1 overrides the rate just calculated.
            if (layer.state->speed != 1.0f) {
                layer.speed = layer.state->speed;
            }
            break;
        case MoveType::Run:
            CalcAnimSpeed(ent, speed, settings.AnimRun);
            break;
        default:
            break;
    }
}

/// On a slick floor the stick accelerates. Grip comes back as the slip timer runs on.
void accelerateOnSlickFloor(xEntFrame& frame, const Stride& stride, MoveType type, float dt) {
    PlayerSurfaceState& surface = sPlayer.surface;
    const bool gentle = type == MoveType::Walk || type == MoveType::Sneak;
    // The bracket is 1 while the timer is 0 and 20 once it reaches 0.75.
    const float grip = surface.surfSlickRatio * (1.0f + 19.0f * 1.3333f * surface.surfSlipTimer);
    const float acceleration = grip * (gentle ? surface.surfAccelWalk : surface.surfAccelRun);
    frame.vel += directionOf(stride.yaw) * (acceleration * dt);

    // The limit moves from the slick floor's peak to the stride's own speed, and gets there when
    // the timer reaches 0.4.
    const float regained = std::min(2.5f * surface.surfSlipTimer, 1.0f);
    surface.surfMaxSpeed = LERP(regained, surface.maxVelmag * surface.surfPeakRatio, stride.speed);
}

/// After a jump off a slide track, the stick's own speed fades in as the track's fades out.
float shareAfterTrack() {
    // Outside its window each factor is 1. Inside both they multiply, so two halves leave a
    // quarter of the speed.
    const zGlobalSettings& g = globals.g;
    float share = 1.0f;
    const float slowing = sPlayer.track.tslide_inair_tmr - g.SlideAirHoldZoru;
    if (slowing >= 0.0f && slowing < g.SlideAirSlowZoru) {
        share *= slowing / g.SlideAirSlowZoru;
    }
    const float sinceDoubleJump = sPlayer.track.tslide_dbl_tmr;
    if (sinceDoubleJump > 0.0f && sinceDoubleJump < g.SlideAirDblHoldZoru) {
        share *= sinceDoubleJump / g.SlideAirDblHoldZoru;
    }
    return share;
}

void moveAlongGround(xEnt* ent, const Steering& steering, PlayerAnimFlags flags, float dt) {
    xEntFrame& frame = *ent->frame;
    player.slideAirTimer = 0.0f;
    const std::optional<Stride> stride = strideFor(frame, steering, flags, dt);
    if (!stride) {
        return;
    }
    matchAnimationToStride(ent, stride->speed);
    // Firm ground shifts the position directly, so the motion ends with the push. A slick floor
    // changes the velocity, which carries over into later frames. A player without control is
    // always moved directly.
    if (!sPlayer.surface.slick() || !player.inControl()) {
        requestMotion(frame, directionOf(stride->yaw) * (stride->speed * dt * shareAfterTrack()));
    } else if (stride->speed != 0.0f) {
        accelerateOnSlickFloor(frame, *stride, moveTypeOf(flags), dt);
    }
}

void arriveIfSent(xEnt* ent) {
    if (player.inControl() || player.arriveMode == ArriveMode::None ||
        player.arriveMode == ArriveMode::Face) {
        return;
    }
    // Asks for the whole remaining horizontal gap in one step, however short `dt` is. The height
    // is left out.
    requestMotion(*ent->frame, (player.arrivePoint - xEntGetPos(ent)).horizontal());
    PlayerArrive(ent, player.arriveTarget);
}

void leanIntoTurn(float turnError, float dt) {
    LeanUpdate(turnError, dt);
    xAnimSingle& layer = playerLayer();
    if (playerAnimFlags().has(PlayerAnimFlag::Lean)) {
        layer.bilinear[0] = player.lean;
    }
    // Both sides of a cross-fade get the same lean, or the blend would pull the body back towards
    // an old one.
    if (partnerFlags().has(PlayerAnimFlag::Lean)) {
        layer.partner->bilinear[0] = player.lean;
    }
}

/// The main stick, or the direction buttons where those do not switch characters.
xVec2 readStick() {
    const _tagxPad& pad = *globals.pad;
    // The signs are flipped because the functions here count left and forward as positive.
    xVec2 stick = {-static_cast<float>(pad.mainStick.x), -static_cast<float>(pad.mainStick.y)};
    if (globals.g.CheatPlayerSwitch) {
        return stick;
    }
    const float full = globals.g.AnalogMax;
    // A held button replaces the stick on its axis only. With both buttons of a pair held, left
    // wins over right and up over down.
    if (pad.on.hasAny({PadButton::Left, PadButton::Right})) {
        stick.x = pad.on.has(PadButton::Left) ? full : -full;
    }
    if (pad.on.hasAny({PadButton::Up, PadButton::Down})) {
        stick.y = pad.on.has(PadButton::Up) ? full : -full;
    }
    return stick;
}

/// The first attack of a jump makes the player hang in the air; further ones do not.
void brakeDuringAttack(xEntFrame& frame, float dt) {
    u32& attacks = sPlayer.jump.sPlayerAttackInAir;
    // Must come before the test below, so that the first attack after a landing counts as the
    // first again.
    if (player.jumpState == JumpState::Grounded) {
        attacks = 0;
    }
    const bool attacking =
        player.spinActive || playerStateIs(animState::melee01, animState::jumpMelee01);
    if (!attacking || attacks > 1 || sPlayer.surface.slick()) {
        return;
    }
    const zPlayerSettings& hero = player.settingsOf(Character::Corvel);
    const xVec3 damping = {hero.spin_damp_xz, hero.spin_damp_y, hero.spin_damp_xz};
    // The velocity and this step's requested motion are both braked, since either one alone would
    // still carry the player on.
    dampen_velocity(frame.vel, damping, dt);
    dampen_velocity(frame.dpos, damping, dt);
}

/// One axis of `getPadDefl`. It is full from `fullAt` on the positive side.
float shapeAxis(int raw, int fullAt, float range) {
    constexpr int deadZone = 45;
    constexpr int rawLimit = 127;
    if (std::abs(raw) <= deadZone) {
        return 0.0f;
    }
    // On the y axis the range is 82, which is 127 less the dead zone of 45. A raw 86 gives 41 /
    // 82, or 0.5, and a raw -86 gives -0.5.
    if (raw > 0) {
        return raw < fullAt ? divideOr(raw - deadZone, range, 1.0f) : 1.0f;
    }
    return raw > -rawLimit ? divideOr(raw + deadZone, range, -1.0f) : -1.0f;
}

}  // namespace

void zEntPlayer_Move(xEnt* ent, xScene*, float dt, xEntFrame* frame) {
    frame->mode = {};
    // Without health the stick is not read, but the wall jump turn and the attack brake below
    // still run.
    if (player.health != 0) {
        const xVec2 stick = readStick();
        PlayerAbsControl(ent, stick.x, stick.y, dt);
    }
    if (player.wallJumpState == WallJumpState::Launching) {
        frame->mode.set(FrameMode::KeepModelPosition);
        TurnToFace(ent, -sPlayer.jump.sWallNormal, 10.0f, dt);
    }
    // Comes last because it damps the `dpos` that the steering has just written.
    brakeDuringAttack(*frame, dt);
}

void PlayerAbsControl(xEnt* ent, float stickX, float stickY, float dt) {
    xEntFrame& frame = *ent->frame;
    // Both limits are rebuilt in each step. A path that returns early leaves them at 0.
    sPlayer.surface.maxVelmag = 0.0f;
    sPlayer.surface.surfMaxSpeed = 0.0f;
    frame.rot.angle = xAngleClampFast(xMat3x3GetEuler(frame.mat).x);
    // Cleared before the first return, so a knocked back player does not repeat the last step's
    // motion.
    frame.dpos = {};

    const PlayerAnimFlags flags = controlFlags();
    if (player.knockBackTimer != 0.0f || flags.has(PlayerAnimFlag::NoControl)) {
        return;
    }
    if (player.controlOff.has(zControlOwner::Springboard)) {
        faceVelocity(frame, dt);
        leanIntoTurn(0.0f, dt);
        return;
    }

    gPlayerAbsMat = globals.camera.matrix;
    // The second is tried only if the first declines. Either one takes the whole step, and the
    // zero error lets the lean settle upright.
    if (turnForGrabOrThrow(frame, dt) || turnToCameraOrLassoTarget(frame, dt)) {
        leanIntoTurn(0.0f, dt);
        return;
    }

    const StickDeflection stick =
        stickIsIgnored() ? StickDeflection{} : DampenControls(stickX, stickY);
    const Steering steering = steer(frame, stick, flags, dt);

    // The swing and the slide lean in their own ways.
    if (player.lassoInfo.swingTarget) {
        PlayerSwingUpdate(ent, steering.stick.magnitude, steering.stick.angle, dt);
        return;
    }
    fadeOutLassoCamera(dt);
    // A hanging player is not offered to the track at all, and neither case goes on to ground
    // motion.
    if (player.hangable || steerOnTrack(frame, steering.stick, flags, dt)) {
        return;
    }

    moveAlongGround(ent, steering, flags, dt);
    arriveIfSent(ent);
    leanIntoTurn(steering.turnError, dt);
}

StickDeflection DampenControls(float x, float y) {
    const float deadZone = globals.g.AnalogMin;
    // The longer axis alone sets the magnitude, so the dead zone is a square. With limits of 40
    // and 100, a stick at (70, 70) gives 30 / 60, or 0.5, at an angle of 45 degrees.
    const float farthest = std::max(std::fabs(x), std::fabs(y));
    if (farthest < deadZone || farthest == 0.0f) {
        return {};
    }
    const float magnitude = divideOr(farthest - deadZone, globals.g.AnalogMax - deadZone, 1.0f);
    // Can only happen if `AnalogMax` lies below `AnalogMin`.
    if (magnitude < 0.0f) {
        return {};
    }
    return {std::atan2(x, y), std::min(magnitude, 1.0f)};
}

xVec2 getPadDefl(const PadStick& stick) {
    return {shapeAxis(stick.x, globals.g.AnalogMax, 127.0f - globals.g.AnalogMin),
            shapeAxis(stick.y, 127, 82.0f)};
}

void CalcAnimSpeed(xEnt* ent, float speed, const float (&list)[3]) {
    // With a list of {4, 0.5, 2}, a ground speed of 6 plays at 1.5, and a speed of 1 is raised
    // from 0.25 to 0.5. A reference of 0 leaves the animation's speed as it was.
    const auto [reference, slowest, fastest] = list;
    if (reference != 0.0f) {
        ent->model->anim->singles[0].speed = range_limit(speed / reference, slowest, fastest);
    }
}

void LeanUpdate(float turnError, float dt) {
    // Upright within 5 degrees, and all the way over from 15 on.
    const float amount = range_limit(5.729578f * (std::fabs(turnError) - 0.08726647f), 0.0f, 1.0f);
    // Upright is 1, and the ends are 0 for positive errors and 2 for negative ones. An error of 10
    // degrees gives 0.5.
    const float target = 1.0f - std::copysign(amount, turnError);
    // Closes a tenth of the gap in a step of 1/60 second.
    player.lean += 6.0f * (target - player.lean) * dt;
}

void TurnToFace(xEnt* ent, const xVec3& dir, float rate, float dt) {
    xEntFrame& frame = *ent->frame;
    const xVec3 facing = xVec3Normalized(frame.mat.at);
    // This is the cosine of the angle only if `dir` has unit length, which the caller must see to.
    // The limit below stops the turn within about 0.8 degrees.
    const float alignment = facing.dot(dir);
    if (alignment >= 0.9999f) {
        return;
    }
    frame.drot.axis = xVec3Normalized(facing.cross(dir));
    // Limited to the angle that is left, so a long step does not swing past `dir`.
    const float step = std::min(xacos(alignment), rate * dt);
    requestTurn(frame, frame.drot.axis.y < 0.0f ? -step : step);
}

void PlayerArrive(xEnt* ent, xBase* target) {
    // Cleared before the events go out, so a mode set in answer to them is not wiped.
    player.arriveMode = ArriveMode::None;
    zEntEvent(target, ent, Event::Arrive);
    if (target && target->baseType == BaseType::MovePoint) {
        zEntEvent(ent, target, Event::Arrive);
    }
}

Flags<MoveInfo> zEntPlayer_MoveInfo() {
    const MoveType type = playerMoveType();
    // The answers can overlap: a walking state that also has the Standing flag is idle, walking
    // and quiet at once.
    const bool idle = type == MoveType::None || playerAnimFlags().has(PlayerAnimFlag::Standing);

    Flags<MoveInfo> info;
    info.set(MoveInfo::Idle, idle);
    info.set(MoveInfo::Walking, type == MoveType::Walk);
    info.set(MoveInfo::Running, type == MoveType::Run || type == MoveType::Dash);
    info.set(MoveInfo::Spinning, player.spinActive || playerStateIs(animState::bspin01) ||
                                     type == MoveType::ForcedForward);
    info.set(MoveInfo::Bashing, playerStateIs(animState::bbashStart01));
    info.set(MoveInfo::Bouncing,
             playerStateIs(animState::bbounceStrike01, animState::bbounceStart01,
                           animState::bbounceAttack01) ||
                 type == MoveType::BounceAttack);
    info.set(MoveInfo::Quiet, idle || type == MoveType::Sneak || type == MoveType::Walk);
    return info;
}
