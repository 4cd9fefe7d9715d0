// What Grumbo can do, and when.

#include "player/anim/zPlayerAnimCommonRows.h"
#include "player/anim/zPlayerAnimGrumbo.h"
#include "player/anim/zPlayerAnimTables.h"
#include "render/anim/xAnimStateNames.h"

namespace {

using namespace player_anim_rows;

constexpr PlayerAnimFlags slamming = {Air, Striking};

/// The four "Item" states are never played: their files hold the path of what he carries.
constexpr xAnimStateRow states[] = {
    {anim_state::idle01, Loop, Standing},
    {anim_state::idle02, Loop, Standing},
    {anim_state::idle03, Loop, Standing},
    {anim_state::idle04, Loop, Standing},
    {anim_state::slipIdle01, Loop, Standing},
    {anim_state::inactive01, Once, Standing},
    {anim_state::inactive02, Once, Standing},
    {anim_state::inactive03, Once, Standing},
    {anim_state::inactive04, Once, Standing},
    {anim_state::inactive05, Once, Standing},
    {anim_state::inactive06, Once, Standing},
    {anim_state::inactive07, Once, Standing},
    {anim_state::walk01, Loop, walking},
    {anim_state::walk02, Loop, walking},
    {anim_state::walk03, Loop, walking},
    {anim_state::run01, Loop, running},
    {anim_state::run02, Loop, running},
    {anim_state::run03, Loop, running},
    {anim_state::runOutOfWorld01, Loop, running},
    {anim_state::slipRun01, Loop, running},
    {anim_state::jumpStart01, Once, Air},
    {anim_state::fall01, Loop, Air},
    {anim_state::land01, Once},
    {anim_state::bounceStart01, Once, Air},
    {anim_state::bounceLift01, Loop, Air},
    {anim_state::bounceApex01, Once, Air},
    {anim_state::dJumpStart01, Once, Air},
    {anim_state::fallHigh01, Loop, Air},
    {anim_state::landHigh01, Once},
    {anim_state::ledgeGrab01, Once, NoTurn},
    {anim_state::stunJump, Once, slamming},
    {anim_state::stunFall, Loop, slamming},
    {anim_state::stunLand, Once, NoTurn},
    {anim_state::hit01, Once, NoTurn},
    {anim_state::hit02, Once, NoTurn},
    {anim_state::hit03, Once, NoTurn},
    {anim_state::melee01, Once, Air},
    {anim_state::defeated01, Hold, defeated},
    {anim_state::defeated02, Hold, defeated},
    {anim_state::defeatedGoo01, Hold, defeated},
    {anim_state::defeatedProjectile01, Hold, defeated},
    {anim_state::buttSlide01, Loop, sliding},
    {anim_state::talk04, Loop, Standing},
    {anim_state::talk03, Loop, Standing},
    {anim_state::talk02, Loop, Standing},
    {anim_state::talk01, Loop, Standing},
    {anim_state::carryPickup, Once, NoTurn},
    {anim_state::carryPickupFail, Once, NoTurn},
    {anim_state::carryIdle, Loop},
    {anim_state::carryWalk, Loop, Walk},
    {anim_state::carryThrow, Once},
    {anim_state::carryPickupItem, Loop},
    {anim_state::carryIdleItem, Loop},
    {anim_state::carryWalkItem, Loop},
    {anim_state::carryThrowItem, Loop},
    {anim_state::spatulaGrab01, Once, NoTurn},
};

// Groups of source states.

constexpr auto standing = "Idle# SlipIdle01 Inactive#";
constexpr auto onGround = "Idle# Inactive# Walk# Run* Slip* Land*";
constexpr auto inAir = "JumpStart01 DJumpStart01 Fall*";
constexpr auto mortal =
    "Idle# Inactive# Walk# Run* Slip* Land* JumpStart01 DJumpStart01 Fall* LedgeGrab01 Stun* Hit# "
    "Melee01 ButtSlide01 Carry_*";

constexpr auto spatulaFrom =
    "Idle# SlipIdle01 Inactive# Walk# Run# Land* Melee01 Carry_Idle* Carry_Walk*";
constexpr auto handsFree = "Idle# Inactive# Walk# Run# Slip*";
constexpr auto grabFailsFrom = "Idle# SlipIdle01 Inactive# Walk# Run#";
constexpr auto bounceFrom = "Idle01 Walk# Run* Slip* Land* JumpStart01 DJumpStart01 Fall01 Stun*";
constexpr auto walkFrom = "Idle# Inactive# Run* Slip* Land*";
constexpr auto slamFrom = "JumpStart01 DJumpStart01 Fall* Bounce*";
constexpr auto slideFrom =
    "Idle# Inactive# Walk# Run* Slip* Land* Fall* Carry_(PickupFail|Idle|Walk|Throw)";

constexpr const char* fidgets[] = {
    anim_state::idle03,     anim_state::inactive01, anim_state::inactive02, anim_state::inactive03,
    anim_state::inactive04, anim_state::inactive05, anim_state::inactive06, anim_state::inactive07,
};

constexpr const char* defeats[] = {anim_state::defeated01, anim_state::defeated02};

/// There is no jump from these states.
constexpr xAnimTransitionRow carrying[] = {
    {anim_state::carryPickup, anim_state::carryIdle, always, nothing, 0, 0.1f, atEnd},
    {"Carry_Throw Carry_PickupFail", anim_state::idle01, always, nothing, 0, 0.1f, atEnd},
    {anim_state::carryIdle, anim_state::carryWalk, AnyMoveCheck, nothing, 0, 0.15f},
    {anim_state::carryWalk, anim_state::carryIdle, AnyStopCheck, nothing, 0, 0.15f},
    {"Carry_Idle Carry_Walk", anim_state::carryThrow, GrumboGrabThrow, GrumboGrabThrowCB, 0, 0.15f},
    {handsFree, anim_state::carryPickup, GrumboGrabCheck, GrumboGrabCB, 0, 0.15f},
    {grabFailsFrom, anim_state::carryPickupFail, GrumboGrabFailed, nothing, 0, 0.15f},
    {"Carry_Idle Carry_Walk Carry_Pickup", anim_state::idle01, GrumboGrabKill, nothing, 0, 0.15f},
};

constexpr xAnimTransitionRow melee[] = {
    {handsFree, anim_state::melee01, GrumboAttackCheck, GrumboMeleeCB, 0, 0.15f},
    {anim_state::melee01, anim_state::slipIdle01, IdleSlipCheck, nothing, 1, 0.0f, atEnd},
    {anim_state::melee01, anim_state::idle01, IdleCheck, nothing, 1, 0.0f, atEnd},
    {anim_state::melee01, anim_state::walk01, WalkStoicCheck, nothing, 1, 0.15f, atEnd},
    {anim_state::melee01, anim_state::walk02, WalkVictoryCheck, nothing, 1, 0.15f, atEnd},
    {anim_state::melee01, anim_state::walk03, WalkScaredCheck, nothing, 1, 0.15f, atEnd},
    {anim_state::melee01, anim_state::run01, RunStoicCheck, nothing, 1, 0.15f, atEnd},
    {anim_state::melee01, anim_state::run02, RunVictoryCheck, nothing, 1, 0.15f, atEnd},
    {anim_state::melee01, anim_state::run03, RunScaredCheck, nothing, 1, 0.15f, atEnd},
    {anim_state::melee01, anim_state::runOutOfWorld01, RunOutOfWorldCheck, nothing, 1, 0.15f,
     atEnd},
    {anim_state::melee01, anim_state::slipRun01, RunSlipCheck, nothing, 1, 0.15f, atEnd},
};

constexpr xAnimTransitionRow bounceStart[] = {
    {bounceFrom, anim_state::bounceStart01, BounceCheck, BounceCB, 15, 0.15f},
};

/// Idle02, Walk02 and Run02 are proud; Idle04, Walk03 and Run03 are scared.
constexpr xAnimTransitionRow onFoot[] = {
    {"Idle01 Walk# Run* SlipRun01", anim_state::slipIdle01, IdleSlipCheck, nothing, 1, 0.15f},
    {"Walk01 Run01 RunOutOfWorld01 Slip*", anim_state::idle01, IdleCheck, nothing, 1, 0.15f},
    {"Idle01 Walk02 Run02", anim_state::idle02, IdleVictoryCheck, IdleCB, 1, 0.15f},
    {"Idle02 Run02", anim_state::walk02, WalkVictoryCheck, IdleCB, 1, 0.15f},
    {"Idle02 Walk02", anim_state::run02, RunVictoryCheck, IdleCB, 1, 0.15f},
    {"Idle02 Walk02 Run02", anim_state::idle01, IdleStoicCheck, IdleCB, 1, 0.15f},
    {"Idle01 Walk03 Run03", anim_state::idle04, IdleScaredCheck, IdleCB, 1, 0.15f},
    {"Idle04 Run03", anim_state::walk03, WalkScaredCheck, IdleCB, 1, 0.15f},
    {"Idle04 Walk03", anim_state::run03, RunScaredCheck, IdleCB, 1, 0.15f},
    {"Idle04 Walk03 Run03", anim_state::idle01, IdleStoicCheck, IdleCB, 1, 0.15f},
    {walkFrom, anim_state::walk01, WalkStoicCheck, nothing, 1, 0.15f},
    {walkFrom, anim_state::walk02, WalkVictoryCheck, nothing, 1, 0.15f},
    {walkFrom, anim_state::walk03, WalkScaredCheck, nothing, 1, 0.15f},
    {onGround, anim_state::run01, RunStoicCheck, nothing, 1, 0.15f},
    {onGround, anim_state::run02, RunVictoryCheck, nothing, 1, 0.15f},
    {onGround, anim_state::run03, RunScaredCheck, nothing, 1, 0.15f},
    {onGround, anim_state::runOutOfWorld01, RunOutOfWorldCheck, nothing, 1, 0.15f},
    {onGround, anim_state::slipRun01, RunSlipCheck, nothing, 1, 0.15f},
};

constexpr xAnimTransitionRow jumpingAndLanding[] = {
    {onGround, anim_state::jumpStart01, JumpCheck, JumpCB, 10, 0.15f},
    {"JumpStart01 Fall* Bounce*", anim_state::dJumpStart01, DblJumpCheck, DblJumpCB, 10, 0.15f},
    {"JumpStart01 DJumpStart01", anim_state::fall01, always, nothing, 0, 0.0f, atEnd},
    {inAir, anim_state::land01, LandCheck, nothing, 1, 0.15f},
    {inAir, anim_state::slipRun01, LandSlipRunCheck, nothing, 2, 0.15f},
    {inAir, anim_state::slipIdle01, LandSlipIdleCheck, nothing, 2, 0.15f},
    {"Land*", anim_state::idle01, always, nothing, 0, 0.1f, atEnd},
    {onGround, anim_state::fall01, FallCheck, nothing, 1, 0.15f},
};

constexpr xAnimTransitionRow stunSlam[] = {
    {slamFrom, anim_state::stunJump, GrumboStunCheck, nothing, 10, 0.125f},
    {anim_state::stunJump, anim_state::stunFall, always, StunStartFallCB, 0, 0.0f, atEnd},
    {anim_state::stunFall, anim_state::stunLand, LandCheck, StunRadiusCB, 1, 0.1f},
    {anim_state::stunLand, anim_state::idle01, always, nothing, 0, 0.0f, atEnd},
};

constexpr xAnimTransitionRow offTheTrack[] = {
    {anim_state::buttSlide01, anim_state::fall01, TrackFallCheck, TrackFallCB, 9, 0.15f},
    {anim_state::buttSlide01, anim_state::jumpStart01, JumpCheck, JumpCB, 10, 0.15f},
    {"Fall*", anim_state::jumpStart01, TrackPrefallJumpCheck, JumpCB, 15, 0.15f},
};

/// The damage code itself starts his hit states.
constexpr xAnimTransitionRow hitEnd[] = {
    {"Hit#", anim_state::idle01, always, IdleCB, 0, 0.15f, atEnd},
};

constexpr auto transitions = joinRows<xAnimTransitionRow>(
    spatulaRows(spatulaFrom, 5), carrying, melee, bounceStart, bounceRows(), onFoot,
    jumpingAndLanding, stunSlam, ledgeRows(inAir),
    slideTrackRows(slideFrom, anim_state::buttSlide01, anim_state::buttSlide01), offTheTrack,
    fidgetRows(fidgets), fidgetEndRows(anim_state::idle03), hitEnd,
    defeatRows(mortal, defeats, 15, anim_state::defeatedGoo01, 16), talkRows(standing, IdleCB));

}  // namespace

xAnimTable* zGrumbo_AnimTable() {
    return xAnimTableBuild("Grumbo", states, transitions);
}
