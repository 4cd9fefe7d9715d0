// The player's frame. How the game feels lies in the order of these steps.

#include "collision/movers/xEntBoulder.h"
#include "collision/response/xEntCollis.h"
#include "effects/game/zFXBubbles.h"
#include "effects/screen/xScrFx.h"
#include "foundation/input/xPad.h"
#include "foundation/math/xMatrix.h"
#include "foundation/text/xStrHash.h"
#include "player/anim/zPlayerAnimAir.h"
#include "player/anim/zPlayerMelee.h"
#include "player/anim/zPlayerTalk.h"
#include "player/bungee/bungee_state.h"
#include "player/cruise/cruise_bubble.h"
#include "player/draw/zEntPlayerFX.h"
#include "player/frame/zEntPlayerSteps.h"
#include "player/rescue/oob_state.h"
#include "player/zEntPlayerBall.h"
#include "player/zEntPlayerDamage.h"
#include "player/zEntPlayerMotion.h"
#include "player/zEntPlayerMove.h"
#include "player/zEntPlayerSound.h"
#include "player/zPlayerState.h"
#include "render/camera/zCamera.h"
#include "world/events/zEvent.h"
#include "world/flow/zGameState.h"
#include "world/objects/zEntButton.h"
#include "world/objects/zEntPickup.h"
#include "world/objects/zGoo.h"
#include "world/scene/zScene.h"

namespace {

constexpr zPlayerRecord& player = globals.player;

// What runs whoever has the player.

void animateReticle(float dt) {
    if (gReticleTarget) {
        PlayerTargetState& reticle = sPlayer.target;
        // About 8 radians per second. The fade-in takes a third of a second, counted from the 0
        // that setReticleTarget writes for a new target.
        reticle.sReticleRot = xAngleClampFast(reticle.sReticleRot + 8.0f * dt);
        reticle.sReticleAlpha = std::min(reticle.sReticleAlpha + 3.0f * dt, 1.0f);
    }
}

void popUnattendedBowl(xEnt* ent) {
    const bool helpless = !player.inControl() || player.health == 0 || sPlayer.goo.in_goo;
    if (helpless && player.bowlBoulder && player.bowlBoulder->update) {
        zEntEvent(ent, player.bowlBoulder, Event::Kill);
    }
}

void beginFrame(xEnt* ent, xScene* scene, float dt) {
    // The old step must be saved before the new one overwrites it. All of beginFrame also runs in
    // frames that an ability then takes over.
    sPlayer.step.last_update_dt = sPlayer.step.update_dt;
    sPlayer.step.update_dt = dt;
    zEntPlayer_SNDPlayDelayed(dt);
    zEntPlayerSNDCoolDown(dt);
    gCorvelBall = false;
    if (!player.lassoInfo.swingTarget) {
        zEntPlayer_UpdateVelocityBlur();
    }
    zEntPlayer_PredictionUpdate(ent, dt);
    zEntPlayerEGenUpdate(ent, scene, dt);
    animateReticle(dt);
    popUnattendedBowl(ent);
}

bool abilityTakesFrame(xScene* scene, float dt) {
    // The first to answer true takes the frame, and those after it are not updated at all, so
    // their order is their priority.
    return bungee_state::update(scene, dt) || cruise_bubble::update(scene, dt) ||
           oob_state::update(scene, dt);
}

// Characters.

void fallBackToHero() {
    // A friend stays only if there is a model for them. Any other value ends up as Corvel, so what
    // follows can rely on a valid character.
    const bool isFriend = gCurrentPlayer == Character::Grumbo || gCurrentPlayer == Character::Tewla;
    if (!isFriend || !player.modelOf(gCurrentPlayer)) {
        gCurrentPlayer = Character::Corvel;
    }
}

void pickCharacterByPad() {
    struct Choice {
        PadButton button;
        Character who;
    };
    constexpr Choice choices[] = {{PadButton::Up, Character::Corvel},
                                  {PadButton::Left, Character::Grumbo},
                                  {PadButton::Right, Character::Tewla}};

    // A sundaeTimer below zero means that no sundae is running, so a running one blocks the
    // switch.
    if (!globals.g.CheatPlayerSwitch || player.carried || player.sundaeTimer >= 0.0f ||
        !player.inControl()) {
        return;
    }
    // The loop doesn't stop at a match, so with several buttons pressed the last available choice
    // wins: Up and Right together give Tewla.
    for (const auto [button, who] : choices) {
        if (globals.pad->pressed.has(button) && player.modelOf(who)) {
            gCurrentPlayer = who;
        }
    }
}

void switchCharacter(xEnt* ent) {
    pickCharacterByPad();
    // An event of this very frame may have asked for someone who is not here.
    fallBackToHero();
    if (gCurrentPlayer == sPlayer.step.lastgCurrentPlayer) {
        return;
    }

    xModelInstance* model = player.modelOf(gCurrentPlayer);
    // The new model takes over the current placement before it becomes the entity's own, so the
    // player doesn't jump at the switch.
    xModelSetFrame(model, xEntGetFrame(ent));
    ent->model = model;
    player.settings = &player.settingsOf(gCurrentPlayer);
    gReticleTarget = nullptr;
    // The bowl belongs to Corvel and the copter to Tewla. Masking the flags ends either one when
    // its owner leaves, and never switches one on.
    player.bubbleBowlActive &= gCurrentPlayer == Character::Corvel;
    player.lassoCopter &= gCurrentPlayer == Character::Tewla;
    sPlayer.step.lastgCurrentPlayer = gCurrentPlayer;
}

// Clocks.

void updateSundae(xEnt* ent, float dt) {
    if (player.sundaeTimer < 0.0f) {
        return;
    }
    player.sundaeTimer -= dt;
    if (player.sundaeTimer <= 0.0f) {
        player.speedMultiplier = 1.0f;
        // Below zero stands for no sundae, so the reset happens once and the test above then skips
        // the rest.
        player.sundaeTimer = -1.0f;
    } else {
        zEntPlayerSundaeFX(ent, dt);
    }
}

void protectWhileHeld(const xScene& scene) {
    const bool held =
        player.controlOff.without({zControlOwner::GrumboBoss, zControlOwner::Springboard}).any();
    // The grace is refilled in each held frame. updateTimers counts it down afterwards, so nearly
    // a second of it is left when the player gets control back.
    if (held || globals.cutsceneMgr) {
        player.controlGrace = 1.0f;
    } else if (scene.sceneID == ballPlaygroundScene) {
        zEntPlayer_setBoulderMode(true);
    }
}

void updateIdleTimers(float dt) {
    const _tagxPad& pad = *globals.pad;
    const bool untouched = pad.on.none() && std::abs(pad.mainStick.x) <= globals.g.AnalogMin &&
                           std::abs(pad.mainStick.y) <= globals.g.AnalogMin;
    if (!untouched || !player.inControl()) {
        player.idleZoru = 0.0f;
        // Starts 3 seconds behind idleZoru, so it passes zero only after the player has stood idle
        // for 3 seconds.
        player.idleZoru2 = -3.0f;
        player.idleLooseZoru = 0.0f;
    } else if (playerAnimFlags().has(PlayerAnimFlag::Standing)) {
        player.idleZoru += dt;
        player.idleZoru2 += dt;
        if (sPlayer.surface.surfSticky == 0) {
            player.idleLooseZoru += dt;
        }
        // 0 stands for "not idle".
        if (player.idleZoru == 0.0f) {
            player.idleZoru = 0.0001f;
        }
    }
}

void updateTimers(float dt) {
    PlayerReactionState& reaction = sPlayer.reaction;
    // These run down to 0 and stay there. damageCooldown is among them, and updateDeath reads it
    // right after, so the order of the two calls matters.
    for (float* timer :
         {&player.knockBackTimer, &player.knockAirTimer, &player.killsVillainTimer,
          &player.villainNearTimer, &player.damageCooldown, &player.controlGrace,
          &player.fallDeathTimer, &reaction.inact_tmr, &sPlayer.stuck.sCatchCapsuleTimer}) {
        countDown(*timer, dt);
    }
    updateIdleTimers(dt);
    const bool talking = player.controlOff.has(zControlOwner::TalkBox);
    reaction.idle_tmr = talking ? 0.0f : reaction.idle_tmr + dt;
    sPlayer.grumbo.stun_power_tmr += dt;
}

/// The cool-down of a dead player is the wait for the next life.
void updateDeath() {
    constexpr float fadeTime = 0.3f;
    // Slightly longer than the fade, so the screen is fully black before the state switches.
    constexpr float waitAfterFadeStart = 1.0f / 3.0f;
    if (player.health != 0) {
        return;
    }
    const bool playedOut =
        playerLayer().speed == 0.0f && playerAnimFlags().has(PlayerAnimFlag::DeathEnd);
    // With less than the fade's time left, the next life comes without one.
    if (playedOut && player.damageCooldown >= fadeTime && !xScrFxIsFading()) {
        xScrFxFade({0, 0, 0, 0}, {0, 0, 0, 255}, fadeTime, nullptr, true);
        player.damageCooldown = waitAfterFadeStart;
    }
    // This doesn't wait for the animation; an expired cool-down is enough. Resetting the health
    // makes the next call return early, so only one chance is lost per death.
    if (player.damageCooldown <= 0.0f) {
        zGameStateSwitch(GameState::LoseChance);
        HealthReset();
    }
}

/// All that comes before the animation table chooses this frame's state.
void prepareFrame(xEnt* ent, xScene* scene, float dt) {
    zEntPlayer_SpringboardFX(ent, dt);
    speak_update(dt);
    updateSneakSound(dt);
    windUpBubbleBowl(dt);
    zEntPickup_CheckAllPickupsAgainstPlayer(scene, dt);
    // The switch comes before the steps that depend on who is played, such as Grumbo's actions, so
    // these already see the new character.
    switchCharacter(ent);
    player.levelSocks = player.socks[zSceneGetLevelIndex()];
    player.levelPickupCount = player.levelPickups[zSceneGetLevelIndex()];
    aimCameraAtPlayer();
    zCameraSetPlayerVel(&ent->frame->vel);

    updateGrumboActions(ent, dt);
    updateSundae(ent, dt);
    trailHeroContrails();
    protectWhileHeld(*scene);
    player.floorStandFlag = false;
    updateTimers(dt);
    updateDeath();

    // Taken before the move, so it holds the placement with which the frame began.
    sPlayer.step.sCameraLastMat = xEntGetFrame(ent);
    // Cleared whatever the move type, since the check below runs only in the air and an old result
    // would otherwise stay.
    sPlayer.jump.sWallJumpResult = false;
    if (playerMoveType() == MoveType::Air) {
        DoWallJumpCheck();
    }
    releaseHeldSpin();
}

// After the move.

/// Goo throws the player back to firm ground once. The second time, or from too far, it swallows.
void landInGoo(xEnt* ent, xEnt* goo) {
    PlayerGooState& state = sPlayer.goo;
    // The throw is tried only if it hasn't been used yet, and a failed try counts as being
    // swallowed.
    if (state.sGooKnockedToSafety || !zEntPlayerKnockToSafety(ent)) {
        state.in_goo = true;
        return;
    }
    player.damageCooldown = 0.0f;
    zEntPlayer_Damage(goo, 0);
    state.sGooKnockedToSafety = true;
    // The next throw becomes available after this much time on the ground outside goo.
    state.sGooKnockedTimer = 0.25f;
}

void standOnFloorObject(xEnt* ent, float dt) {
    PlayerGooState& goo = sPlayer.goo;
    // The timer is part of the condition, so it runs only while the player is grounded and out of
    // goo. Time in the air doesn't bring the throw back.
    if (player.jumpState == JumpState::Grounded && !goo.in_goo &&
        (goo.sGooKnockedTimer -= dt) < 0.0f) {
        goo.sGooKnockedToSafety = false;
        goo.sGooKnockedTimer = 0.0f;
    }
    // Keeps the last frame's state, so it must be copied before in_goo is decided anew below.
    goo.lin_goo = goo.in_goo;

    const xCollis& floor = ent->collis->floor();
    // A contact slot without a hit may hold an old object, so the object counts only together with
    // a hit.
    xEnt* object = floor.hit() ? floor.object : nullptr;
    if (auto* button = objectCast<_zEntButton>(object)) {
        zEntButton_Hold(button, ButtonHit::PlayerStanding);
    }
    if (object && zGooIs(object)) {
        landInGoo(ent, object);
    } else {
        goo.in_goo = false;
    }
    // Only objects give the jumps back here; a floor that is part of the level itself has no
    // object.
    if (object) {
        player.canJump = player.canDoubleJump = true;
    }

    goo.in_goo_tmr = goo.in_goo ? goo.in_goo_tmr + dt : 0.0f;
    // The random byte is above 64 in 191 of 256 cases, so a bubble appears in about three frames
    // out of four.
    if (goo.in_goo && (xrand() & 0xFF) > 64) {
        zFX_SpawnBubbleTrail(xEntGetPos(ent), 1);
    }
}

void carryCameraAlong(const xEntFrame& frame, const xVec3& ride) {
    // The camera is moved by the ride as well, so a player carried by a platform keeps his place
    // in the view.
    if (player.drive.driver) {
        zCameraTranslate(&globals.camera, ride);
    }
    const float rise = frame.mat.pos.y - frame.oldMat.pos.y;
    // During this move the camera follows a rise at once, but not a fall. The lift of the frame
    // cancels out, because it raised both positions.
    if (zcam_bbounce && rise > 0.0f) {
        zCameraTranslate(&globals.camera, g_Y3 * rise);
    }
}

/// Per frame, not per second.
void chaseUpTarget() {
    // Exact comparison works here because the last step below copies the target instead of
    // approaching it.
    if (player.upVector.y == 1.0f && player.upTarget.y == 1.0f) {
        return;
    }
    // The step grows with the tilt: 0.07 up to a factor of 0.25, 1.72 * 0.15 = 0.258 at 0.4, and
    // 0.5 from 0.5 on.
    float step = 0.07f;
    if (player.tiltFactor >= 0.5f) {
        step = 0.5f;
    } else if (player.tiltFactor > 0.25f) {
        step = 1.72f * (player.tiltFactor - 0.25f);
    }

    const xVec3 gap = player.upTarget - player.upVector;
    const float distance = gap.length();
    // Taking the target itself once it is within one step avoids overshooting, and also keeps a
    // distance of 0 out of the division.
    player.upVector = distance < step ? player.upTarget
                                      : xVec3Normalized(player.upVector + gap * (step / distance));
}

void raiseFrame(xEntFrame& frame, float height) {
    // Both positions move together, so the raise doesn't count as motion of this frame.
    frame.mat.pos.y += height;
    frame.oldMat.pos.y += height;
}

void rememberFloor(xEnt* ent) {
    constexpr u32 slipDecks[] = {xStrHash("slipdeck01"), xStrHash("slipdeck02"),
                                 xStrHash("slipdeck03"), xStrHash("slipdeck04")};
    PlayerSurfaceState& surface = sPlayer.surface;
    sPlayer.step.lastDeltaPos = ent->frame->mat.pos - ent->frame->oldMat.pos;
    // Remembered only while the floor is slick, so the last normal is still there for slipOffDeck
    // once the player has left the deck.
    if (surface.slick()) {
        xEnt* object = ent->collis->floor().object;
        surface.lastFloorNorm = player.floorNormal;
        // Only these four decks push a player off. Another slick floor stores null, which also
        // ends the push of an earlier deck.
        surface.lastFloorEnt =
            object && std::ranges::count(slipDecks, object->id) != 0 ? object : nullptr;
    }
}

void runMotion(xEnt* ent, xScene* scene, float dt) {
    xEntFrame& frame = *ent->frame;
    updateCollisionLift(ent, dt);
    // Copied, because liftToTakeOff may change the stored lift, while the old position must come
    // down by exactly what was added here.
    const float lift = sPlayer.step.sPlayerCollAdjust;
    // The move changes the velocity, so the strikes and the lift need the value from before it.
    const float verticalSpeed = frame.vel.y;
    raiseFrame(frame, lift);

    zGooCollsBegin();
    const xVec3 ride = movePlayer(ent, scene, dt);
    zGooCollsEnd();

    // Everything from here to the lowering below works on the raised frame and on the contacts
    // that movePlayer left.
    standOnFloorObject(ent, dt);
    carryCameraAlong(frame, ride);
    PlayerLedgeUpdate(ent, scene, dt);
    strikeAboveAndBelow(ent, verticalSpeed);
    spreadStun();

    zEntPlayerFloorUpdate(ent, scene, dt);
    zEntPlayerSurfDamageUpdate(ent, scene, dt);
    zEntPlayerDriveUpdate(ent, scene, dt);
    zEntPlayerJumpUpdate(ent, scene, dt);
    zEntPlayerTSlideUpdate(ent, scene, dt);
    zEntPlayerCollTrigger(ent, scene);
    chaseUpTarget();
    zEntPlayerVelUpdate(ent, scene, dt);
    // The two may differ. If a lift of 0.2 can only be lowered by 0.15, the old position still
    // drops by 0.2, and the remaining 0.05 shows up as real upward motion.
    frame.mat.pos.y -= liftToTakeOff(ent, verticalSpeed);
    frame.oldMat.pos.y -= lift;
}

// As drawn.

xMat4x3 tiltedToUpVector(const xMat4x3& upright) {
    xMat4x3 tilted = upright;
    xVec3 axis;
    // The length of the cross product of two unit vectors is the sine of the angle between them,
    // and its direction is the axis to turn about.
    const float sine = xVec3Normalize(axis, upright.up.cross(player.upVector));
    const bool inverted = upright.up.dot(player.upVector) < 0.0f;
    if (sine != 0.0f) {
        // The arcsine only gives up to a quarter turn. For 120 degrees the sine is 0.866 and its
        // arcsine 60, so the angle is 180 - 60 = 120.
        const float angle = inverted ? pi - xasin(sine) : xasin(sine);
        xMat3x3MulRotC(tilted, upright, axis.x, axis.y, axis.z, angle);
    } else if (inverted) {
        tilted.up = -upright.up;
        tilted.at = -upright.at;
    }
    return tilted;
}

xMat4x3 drawnPlacement(const xEnt* ent) {
    const xMat4x3& upright = xEntGetFrame(ent);
    if (player.upVector.y == 1.0f) {
        return upright;
    }
    xMat4x3 placement = tiltedToUpVector(upright);
    if (player.hangable) {
        // A hanging player turns about the middle of the body, not about the feet.
        placement.pos += (g_Y3 - placement.up) * ent->bound.sphere.r;
        if (player.swingBlend < 1.0f) {
            // The blend runs from the position of the hangable at 0 to the hanging body at 1.
            placement.pos = LERP(player.swingBlend, xEntGetPos(player.hangable), placement.pos);
        }
    }
    return placement;
}

/// Hands, feet and the lasso are wanted where they are seen, so the model is tilted meanwhile.
void actAsDrawn(xEnt* ent, float dt) {
    // This has to be a copy, since the model's own frame is overwritten below and restored from it
    // at the end.
    const xMat4x3 upright = xEntGetFrame(ent);
    sPlayer.step.rendermat = drawnPlacement(ent);
    xModelSetFrame(ent->model, sPlayer.step.rendermat);

    // Hitches turn whoever is being played, so this stays outside the test for Tewla.
    spinHitches(dt);
    if (playerWears(Character::Tewla)) {
        updateTewla(ent, dt);
    } else if (playerWears(Character::Grumbo)) {
        strikeWithBelly(ent);
    }
    zEntPlayer_StreakFX(ent, dt);
    xModelSetFrame(ent->model, upright);
}

}  // namespace

void zEntPlayer_Update(xEnt* ent, xScene* scene, float dt) {
    fallBackToHero();
    // The velocity at the end divides by dt, so a frame of almost no time must not get that far.
    // The character has been made valid by then.
    if (dt < 0.00001f) {
        return;
    }
    beginFrame(ent, scene, dt);
    // When an ability has the frame, neither the move nor the strikes below take place.
    if (abilityTakesFrame(scene, dt)) {
        return;
    }
    prepareFrame(ent, scene, dt);

    xEntBeginUpdate(ent, scene, dt);
    updateBashCamera(dt);
    updateSpinWindow();
    runMotion(ent, scene, dt);
    xEntEndUpdate(ent, scene, dt);

    strikeWithSpin(ent, dt);
    // Has to follow runMotion, whose floor contact and positions it records for the next frame's
    // slipping.
    rememberFloor(ent);
    updateCarriedObject(ent);
    if (!player.inControl() && player.controlReturnPending) {
        zEntPlayerControlOn(zControlOwner::Event);
        player.controlReturnPending = false;
    }
    actAsDrawn(ent, dt);
    // Speed as really covered, whatever the velocity claims. slideOutOfSlopeTrap compares the two
    // in the next frame to notice a player who falls without moving.
    sPlayer.track.tslide_lastrealvel = (xEntGetPos(ent) - ent->frame->oldMat.pos) / dt;
}

bool strikeWithSphere(xEnt* ent, const xVec3& center, float radius) {
    xBound bound = {.kind = XBOUND_SPHERE, .sphere = {center, radius}};
    xBoundUpdate(bound);
    return MeleeAttackBoundCollide(ent, globals.sceneCur, bound);
}

void setReticleTarget(xEnt* target, TargetType type) {
    // Tewla's search runs about four times a second and mostly finds the same target again. Its
    // fade is kept, or the reticle would flicker.
    if (target != gReticleTarget) {
        sPlayer.target.sReticleAlpha = 0.0f;
    }
    gReticleTarget = target;
    sPlayer.target.sTypeOfTarget = type;
}
