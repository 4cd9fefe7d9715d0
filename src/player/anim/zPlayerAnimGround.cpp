/*
 * Decides which ground animation the player may enter, and does the small jobs that go with
 * entering it. The conditions write nothing: they combine a few shared facts, namely floor,
 * slickness, stick class, jump state and mood, through the small predicates below. The actions
 * keep the state that outlives one transition: the slip sound loop, the idle timer, the fidget
 * counter and the wall jump state. Fidgets tie the two together, as the timer and counter that
 * their conditions read are moved on by their actions.
 */
#include "player/anim/zPlayerAnimGround.h"

#include "player/rescue/oob_state.h"
#include "player/zEntPlayerSound.h"
#include "player/zPlayerState.h"
#include "render/camera/zCamera.h"

namespace {

constexpr zPlayerRecord& player = globals.player;

/// Seconds of standing before a fidget, and for which a looping fidget lasts.
constexpr float fidgetPeriod = 5.0f;

/// Fidgets played since power-on.
u32 player_idle_anim = 0;

enum class Mood { Stoic, Victory, Scared };

// Yields exactly one mood at a time, so the Stoic, Victory and Scared variants of a check exclude
// each other. With both timers running, Victory wins.
Mood mood() {
    if (player.killsVillainTimer > 0.0f) {
        return Mood::Victory;
    }
    return player.villainNearTimer > 0.0f ? Mood::Scared : Mood::Stoic;
}

bool stickIs(MoveClass push) {
    return player.moveClass == push;
}

bool stickPushed() {
    return !stickIs(MoveClass::Still);
}

// Firm and slick both require footing, so in the air neither holds and the checks for standing,
// walking, running and slipping all fail.
bool onFirmFloor() {
    return player.hasFooting() && !sPlayer.surface.slick();
}

bool onSlickFloor() {
    return player.hasFooting() && sPlayer.surface.slick();
}

/// The rescue is counting down.
bool outOfBounds() {
    // Zero still counts as out of bounds; a negative timer means no rescue is under way.
    return oob_state::oob_timer() >= 0.0f;
}

bool standing() {
    return onFirmFloor() && stickIs(MoveClass::Still);
}

// Walking and running give way while out of bounds, where `RunOutOfWorldCheck` takes over for any
// push of the stick. Standing has no such exception.
bool walking() {
    return onFirmFloor() && stickIs(MoveClass::Walk) && !outOfBounds();
}

bool running() {
    return onFirmFloor() && stickIs(MoveClass::Run) && !outOfBounds();
}

// Reads the jump state and not the footing, which is why the slip variants of the landing checks
// test the floor as well.
bool landed() {
    return player.jumpState == JumpState::Grounded;
}

bool landedOffTrack() {
    return landed() && !player.trackLanded;
}

}  // namespace

bool zEntPlayer_IsSneaking() {
    const xModelInstance* const hero = player.modelOf(Character::Corvel);
    if (gCurrentPlayer != Character::Corvel || !hero) {
        return false;
    }
    // Judges by the animation state now playing on the first layer, not by the stick, so the
    // answer changes when the transition does.
    const PlayerAnimFlags flags = hero->anim->singles[0].state->user<PlayerAnimFlag>();
    const MoveType move = moveTypeOf(flags);
    return flags.has(PlayerAnimFlag::Standing) || move == MoveType::Sneak || move == MoveType::Walk;
}

// On foot.

bool IdleCheck(xAnimTransition*, xAnimSingle*, void*) {
    return standing();
}

bool IdleStoicCheck(xAnimTransition*, xAnimSingle*, void*) {
    return standing() && mood() == Mood::Stoic;
}

bool IdleVictoryCheck(xAnimTransition*, xAnimSingle*, void*) {
    return standing() && mood() == Mood::Victory;
}

bool IdleScaredCheck(xAnimTransition*, xAnimSingle*, void*) {
    return standing() && mood() == Mood::Scared;
}

bool WalkCheck(xAnimTransition*, xAnimSingle*, void*) {
    return walking();
}

bool WalkStoicCheck(xAnimTransition*, xAnimSingle*, void*) {
    return walking() && mood() == Mood::Stoic;
}

bool WalkVictoryCheck(xAnimTransition*, xAnimSingle*, void*) {
    return walking() && mood() == Mood::Victory;
}

bool WalkScaredCheck(xAnimTransition*, xAnimSingle*, void*) {
    return walking() && mood() == Mood::Scared;
}

bool RunAnyCheck(xAnimTransition*, xAnimSingle*, void*) {
    return running();
}

// Despite its plain name this needs the Stoic mood, unlike `IdleCheck` and `WalkCheck`, which
// ignore mood. `RunAnyCheck` is the one that accepts any mood.
bool RunCheck(xAnimTransition* transition, xAnimSingle* layer, void* object) {
    return RunStoicCheck(transition, layer, object);
}

bool RunStoicCheck(xAnimTransition*, xAnimSingle*, void*) {
    return running() && mood() == Mood::Stoic;
}

bool RunVictoryCheck(xAnimTransition*, xAnimSingle*, void*) {
    return running() && mood() == Mood::Victory;
}

bool RunScaredCheck(xAnimTransition*, xAnimSingle*, void*) {
    return running() && mood() == Mood::Scared;
}

bool IdleSlipCheck(xAnimTransition*, xAnimSingle*, void*) {
    return onSlickFloor() && !stickPushed();
}

bool RunSlipCheck(xAnimTransition*, xAnimSingle*, void*) {
    return onSlickFloor() && stickPushed();
}

bool RunOutOfWorldCheck(xAnimTransition*, xAnimSingle*, void*) {
    return onFirmFloor() && stickPushed() && outOfBounds();
}

// Looks at the stick alone, so it also passes in the air and on slick floor.
bool AnyMoveCheck(xAnimTransition*, xAnimSingle*, void*) {
    return stickPushed();
}

bool AnyStopCheck(xAnimTransition*, xAnimSingle*, void*) {
    return !stickPushed();
}

// Restarting the timer here makes each return to idle wait the full period before a fidget.
void IdleCB(xAnimTransition*, xAnimSingle*, void*) {
    zEntPlayer_SNDStop(PlayerSound::SlipLoop);
    sPlayer.reaction.idle_tmr = 0.0f;
}

// Starts a sound that goes on until it is stopped. `NoSlipCB`, `IdleCB` and `BoulderRollWindupCB`
// do that, so a way out of slipping needs one of them.
void SlipRunCB(xAnimTransition*, xAnimSingle*, void*) {
    zEntPlayer_SNDPlay(PlayerSound::SlipLoop);
}

void NoSlipCB(xAnimTransition*, xAnimSingle*, void*) {
    zEntPlayer_SNDStop(PlayerSound::SlipLoop);
}

// Fidgets.

bool InactiveCheck(xAnimTransition* transition, xAnimSingle*, void*) {
    // The count sits in the upper 16 bits and the index in the lower ones, as `fidget` packs them.
    // With 7 fidgets played and a count of 5, 7 % 5 = 2, so only the row with index 2 passes. A
    // count of zero would divide by zero.
    const u32 count = transition->userFlags >> 16;
    return sPlayer.reaction.idle_tmr >= fidgetPeriod &&
           transition->userFlags == fidget(player_idle_anim % count, count);
}

// Restarting the timer lets `InactiveFinishedCheck` measure the fidget itself with the same clock.
// The counter moves on so that the next row in order has its turn.
void InactiveCB(xAnimTransition*, xAnimSingle*, void*) {
    sPlayer.reaction.idle_tmr = 0.0f;
    ++player_idle_anim;
}

bool InactiveFinishedCheck(xAnimTransition*, xAnimSingle*, void*) {
    return sPlayer.reaction.idle_tmr >= fidgetPeriod;
}

// Landing.

bool LandCheck(xAnimTransition*, xAnimSingle*, void*) {
    return landed();
}

bool LandHighCheck(xAnimTransition*, xAnimSingle*, void*) {
    return landed() && player.landHigh;
}

// Ignores the surface, as `LandRunCheck` does, so on slick floor these pass along with the slip
// variants and a table must rank the rows.
bool LandWalkCheck(xAnimTransition*, xAnimSingle*, void*) {
    return landed() && stickIs(MoveClass::Walk);
}

bool LandRunCheck(xAnimTransition*, xAnimSingle*, void*) {
    return landed() && stickIs(MoveClass::Run);
}

// Passes exactly when `LandRunCheck` does, so rows using both are told apart by priority or order.
bool LandFastCheck(xAnimTransition*, xAnimSingle*, void*) {
    return landed() && stickIs(MoveClass::Run);
}

bool LandSlipIdleCheck(xAnimTransition*, xAnimSingle*, void*) {
    return landed() && onSlickFloor() && !stickPushed();
}

bool LandSlipRunCheck(xAnimTransition*, xAnimSingle*, void*) {
    return landed() && onSlickFloor() && stickPushed();
}

bool LandTrackCheck(xAnimTransition*, xAnimSingle*, void*) {
    return landed() && player.trackLanded;
}

// The complement of `LandTrackCheck` among landings: a landing satisfies one or the other, never
// both.
bool LandNoTrackCheck(xAnimTransition*, xAnimSingle*, void*) {
    return landedOffTrack();
}

bool LandNoTrackWalkCheck(xAnimTransition*, xAnimSingle*, void*) {
    return landedOffTrack() && stickIs(MoveClass::Walk);
}

bool LandNoTrackFastCheck(xAnimTransition*, xAnimSingle*, void*) {
    return landedOffTrack() && stickIs(MoveClass::Run);
}

bool LandNoTrackSlipIdleCheck(xAnimTransition*, xAnimSingle*, void*) {
    return landedOffTrack() && onSlickFloor() && !stickPushed();
}

bool LandNoTrackSlipRunCheck(xAnimTransition*, xAnimSingle*, void*) {
    return landedOffTrack() && onSlickFloor() && stickPushed();
}

// Touching down ends a wall jump for both the player and the camera, which have to leave it
// together.
void LandCallback(xAnimTransition*, xAnimSingle*, void*) {
    player.wallJumpState = WallJumpState::None;
    zCameraDisableWallJump(&globals.camera);
}

void LandSlipRunCallback(xAnimTransition* transition, xAnimSingle* layer, void* object) {
    SlipRunCB(transition, layer, object);
    LandCallback(transition, layer, object);
}

// Gives back the double jump only; the wall jump state is left to `LandCallback`.
void TewlaLandCB(xAnimTransition*, xAnimSingle*, void*) {
    player.canDoubleJump = true;
}
