/// Jumps. A jump rises under a weak gravity, which blends into the normal one after a hold time, or
/// gives way to it at once when the button is let go early.

#include <algorithm>

#include "collision/movers/zPlatform.h"
#include "foundation/input/zRumble.h"
#include "player/motion/motionHelpers.h"
#include "player/zEntPlayerCollide.h"
#include "player/zEntPlayerMotion.h"
#include "player/zEntPlayerSound.h"
#include "player/zPlayerState.h"
#include "render/anim/xAnimStateNames.h"
#include "render/camera/zCamera.h"
#include "world/scene/zScene.h"

namespace {

// Drives the player's vertical speed from takeoff to landing. zEntPlayerJumpStart sets the launch
// speed and arms the hold and cut timers, and zEntPlayerJumpUpdate then runs them down, moves the
// jump state on and applies the gravity they leave in player.jumpGravity. The launch speed comes
// from CalcJumpImpulse, which solves the same gravity curve for a wanted height, so a change to
// the blend has to be made in both places. A bubble bash bypasses all of this while it lasts.
constexpr float bashStrikeHangTime = 0.43333334f;
constexpr float walkOffGrace = 0.25f;  ///< Seconds past an edge in which a jump is still allowed.

/// A springboard gives the double jump back once the player rises slower than this.
constexpr float springDoubleJumpSpeed = 16.0f;

zPlayerRecord& player = globals.player;

/// The launch speed for an apex that falls within the blend, or 1 when there is none.
float impulseForApexInBlend(float gravity, float jumpGravity, float height, float holdTime,
                            float smoothTime) {
    // During the blend the speed is the launch speed plus 3kt² + 2mt + 3kh², with t counted from
    // takeoff and h as the hold time. Setting it to 0 at the apex gives the return value below,
    // and putting that into the height gives the cubic in t.
    const float k = divideOr(jumpGravity - gravity, 6.0f * smoothTime, 0.0f);
    const float m = divideOr((gravity - jumpGravity) * holdTime - jumpGravity * smoothTime,
                             2.0f * smoothTime, 0.0f);
    float roots[3] = {};
    const s32 count = xMathSolveCubic(-2.0f * k, -m, 0.0f, -k * holdTime * SQ(holdTime) - height,
                                      roots[0], roots[1], roots[2]);
    float apexTime = hugeFloat;
    for (const float root : std::span(roots, count)) {
        // The formula holds only inside the blend, so roots outside it mean nothing.
        if (root >= holdTime && root <= holdTime + smoothTime) {
            apexTime = std::min(apexTime, root);
        }
    }
    if (apexTime == hugeFloat) {
        return 1.0f;
    }
    return -(3.0f * k * SQ(apexTime) + 2.0f * m * apexTime + 3.0f * k * SQ(holdTime));
}

/// Whether the bubble bash has the vertical motion to itself in this frame.
bool updateBash(xVec3& velocity, float dt) {
    // True without touching the velocity, so the start of the strike gets no gravity.
    if (playerStateIs(animState::bbashStrike01) && playerLayer().zoru < bashStrikeHangTime) {
        return true;
    }
    if (!playerStateIs(animState::bbashAttack01, animState::bbashStart01)) {
        return false;
    }
    PlayerHeroState& hero = sPlayer.hero;
    // A negative timer is a delay before the launch. Remembering its sign before dt is added makes
    // the launch happen only in the update that crosses 0.
    const bool wasWaiting = hero.bbash_tmr < 0.0f;
    hero.bbash_tmr += dt;
    if (wasWaiting && hero.bbash_tmr >= 0.0f) {
        velocity.y = hero.bbash_vel;
    }
    if (hero.bbash_tmr > 0.0f && hero.bbash_tmr > globals.g.BBashCVZoru) {
        velocity.y -= globals.g.Gravity * dt;
    }
    return true;
}

void endJumpGravity() {
    player.jumpCutTimer = 0.0f;
    player.jumpHoldTimer = 0.0f;
    player.jumpGravity = globals.g.Gravity;
}

void cutJumpOnEarlyRelease(float dt) {
    // Counted down before the button is read, so letting go in the update that closes the window
    // no longer cuts the jump. Losing control counts as letting go.
    player.jumpCutTimer = std::max(0.0f, player.jumpCutTimer - dt);
    const bool held = player.inControl() && globals.pad->on.has(PadButton::A);
    if (player.jumpCutTimer > 0.0f && !held) {
        endJumpGravity();
    }
}

void blendJumpGravity(float dt) {
    // The timer has three ranges: above 0 the weak gravity holds, below 0 the blend runs, and
    // exactly 0 means there is nothing to do.
    if (player.jumpHoldTimer == 0.0f) {
        return;
    }
    player.jumpHoldTimer -= dt;
    if (player.jumpHoldTimer == 0.0f) {
        player.jumpHoldTimer = 1e-7f;  // Exactly 0 would read as a blend that is over.
    }
    const zPlayerSettings& settings = *player.settings;
    if (player.jumpHoldTimer <= -settings.GravSmooth) {
        endJumpGravity();
    } else if (player.jumpHoldTimer < 0.0f) {
        // With a GravSmooth of 0.2 and the timer at -0.05 the blend is a quarter done, so
        // gravities of 20 and 40 give 25.
        player.jumpGravity = LERP(-player.jumpHoldTimer / settings.GravSmooth, settings.JumpGravity,
                                  globals.g.Gravity);
    }
}

bool isStanding(const xEnt& ent) {
    const xCollis& floor = ent.collis->floor();
    const bool firm = !floor.object || floor.object->baseType != BaseType::LooseEntity;
    // A player who is moving up does not stand, even while the floor still touches. Otherwise a
    // jump would land in the update in which it starts.
    return floor.hit() && firm && ent.frame->vel.y <= 0.0f;
}

void touchDown(xEnt* ent) {
    zEntPlayerJumpLand(ent);
    if (gCurrentPlayer != Character::Tewla || !playerStateIs(animState::fall01)) {
        player.canDoubleJump = true;
    }
    player.bounceSource = nullptr;
    player.bounceLatch = false;
    player.bounceRequested = false;
    zCameraSetBbounce(false);
    zCameraSetLongbounce(false);
    zCameraSetHighbounce(false);
}

/// A springboard that throws sideways aims at something, and a double jump would spoil that.
void endSpringboardRise() {
    player.bounceLatch = false;
    if (const auto* board = objectCast<zPlatform>(player.bounceSource)) {
        const xVec3 direction = board->platformAsset->springboard().launchDirection;
        if (direction.x == 0.0f && direction.z == 0.0f) {
            player.canDoubleJump = true;
        }
    }
}

void updateInAir(xVec3& velocity, float dt) {
    switch (player.jumpState) {
        case JumpState::Grounded:
            // Walking off an edge does not lead straight to Airborne. The grace time starts from 0
            // here and is counted from the next update.
            player.jumpState = JumpState::WalkedOff;
            player.airZoru = 0.0f;
            break;
        case JumpState::WalkedOff:
            player.airZoru += dt;
            if (player.airZoru >= walkOffGrace) {
                player.jumpState = JumpState::Airborne;
            }
            break;
        case JumpState::Airborne:
            if (player.bounceLatch && velocity.y < springDoubleJumpSpeed) {
                endSpringboardRise();
            }
            break;
        case JumpState::SlopeBlocked:
            // Applied once per update, whatever dt is.
            scaleHorizontal(velocity, 0.96f);
            break;
    }
}

void applyGravity(xVec3& velocity, float dt) {
    if (player.jumpState != JumpState::WalkedOff && player.jumpState != JumpState::Airborne) {
        return;
    }
    if (playerStateIs(animState::jumpMelee01) && playerLayer().zoru < 0.25f) {
        velocity.y -= 0.64f * player.jumpGravity * dt;
    } else if (!player.gravityOff &&
               !playerStateIs(animState::bbounceStart01, animState::bbounceAttack01)) {
        velocity.y -= player.jumpGravity * dt;
    }
}

void readyNextJump() {
    player.canJump = true;
    player.wallJumpLatch = false;
    // Copied before the flag is cleared. This runs on each update with footing, so landHigh is
    // overwritten by the next one.
    player.landHigh = player.highJumpFlag;
    player.highJumpFlag = false;
}

}  // namespace

float CalcJumpImpulse_Smooth(float gravity, float jumpGravity, float height, float holdTime,
                             float smoothTime) {
    // Tries the simplest case first, an apex under the weak gravity alone. A height of 0.8 with a
    // gravity of 10 is reached after 0.4 s, and if the hold is at least that long, the launch
    // speed is 4.
    const float apexInHold = xsqrt(divideOr(2.0f * height, jumpGravity, hugeFloat));
    if (apexInHold <= holdTime) {
        return jumpGravity * apexInHold;
    }

    // The height is the integral of t g(t) up to the apex, of which the weak gravity spares this.
    const float relief = gravity - jumpGravity;
    const float spared =
        relief * (0.5f * SQ(holdTime) + 0.5f * holdTime * smoothTime + SQ(smoothTime) / 6.0f);
    // Case of an apex after the blend. With gravities of 30 and 10, a hold of 0.2, a blend of 0.3
    // and a height of 4.1, the spared height is 1.3 and the apex comes at 0.6 s. That is past 0.5,
    // so the speed is 30 * 0.6 - 20 * 0.35 = 11.
    const float apexAfterBlend = xsqrt(divideOr(2.0f * (height + spared), gravity, 0.0f));
    if (apexAfterBlend >= holdTime + smoothTime) {
        return gravity * apexAfterBlend - relief * (holdTime + 0.5f * smoothTime);
    }
    return impulseForApexInBlend(gravity, jumpGravity, height, holdTime, smoothTime);
}

void CalcJumpImpulse(zJumpParam* jump, const zPlayerSettings* settings) {
    // Without settings of its own the jump uses the player's current ones.
    const zPlayerSettings& own = settings ? *settings : *player.settings;
    jump->impulse = CalcJumpImpulse_Smooth(globals.g.Gravity, own.JumpGravity, jump->height,
                                           jump->holdZoru, own.GravSmooth);
}

void zEntPlayerJumpStart(xEnt* ent, const zJumpParam* jump) {
    player.jumpGravity = player.settings->JumpGravity;
    player.jumpCutTimer = jump->cutWindow;
    player.jumpHoldTimer = jump->holdZoru;
    ent->frame->vel.y = jump->impulse;
    player.jumpState = JumpState::Airborne;
    if (playerMoveType() == MoveType::BounceAttack ||
        playerAnimFlags().has(PlayerAnimFlag::NoControl)) {
        player.bounceRequested = true;
    }
}

void zEntPlayerJumpAddDriver(xEnt* ent) {
    // Adds to the speed that zEntPlayerJumpStart sets outright, so it has to be called after it. A
    // platform on its way down takes nothing off the jump.
    ent->frame->vel.y += std::max(0.0f, sPlayer.step.sDriveVel.y);
}

void zEntPlayerJumpLand(xEnt* ent) {
    constexpr float silentSpeed = 5.0f;
    constexpr float loudestImpact = 10.0f;
    constexpr float rumbleImpact = 12.0f;

    player.jumpState = JumpState::Grounded;
    zEntPlayerControlOn(zControlOwner::Springboard);

    // A fall at 11 gives an impact of 6 and a volume of 0.6. The rumble needs a fall faster than
    // 17. The state and control above are set first, so a soft landing gets them too.
    const float impact = -ent->frame->vel.y - silentSpeed;
    if (impact <= 0.0f || globals.sceneCur->sceneID == frontEndScene) {
        return;
    }
    zEntPlayer_SNDPlay(PlayerSound::Land);
    zEntPlayer_SNDSetVol(PlayerSound::Land, std::min(1.0f, impact / loudestImpact));
    if (impact > rumbleImpact) {
        zPadAddRumble(_tagRumbleType::VeryLightSharp, 0.008f * impact, RumbleOrder::Append, 0);
    }
}

void zEntPlayerJumpUpdate(xEnt* ent, xScene*, float dt) {
    xVec3& velocity = ent->frame->vel;
    if (updateBash(velocity, dt)) {
        return;
    }
    // Saved before anything below changes the state. lookForSlide reads it to tell walking onto a
    // slope from landing on it.
    player.prevJumpState = player.jumpState;
    cutJumpOnEarlyRelease(dt);
    blendJumpGravity(dt);
    if (!isStanding(*ent)) {
        updateInAir(velocity, dt);
    } else if (player.jumpState != JumpState::Grounded) {
        touchDown(ent);
    }
    // Comes after the state change, so the update that walks off an edge already falls.
    applyGravity(velocity, dt);
    if (player.hasFooting()) {
        readyNextJump();
    }
}
