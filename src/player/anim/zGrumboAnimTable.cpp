// What Grumbo can do, and when.

#include "player/anim/zPlayerAnimCommonRows.h"
#include "player/anim/zPlayerAnimGrumbo.h"
#include "player/anim/zPlayerAnimTables.h"
#include "render/anim/xAnimStateNames.h"

namespace {

using namespace playerAnimRows;

// StunJump and StunFall share these flags. StunLand takes NoTurn instead, so Striking is gone as
// soon as the slam has landed.
constexpr PlayerAnimFlags slamming = {Air, Striking};

/// The four "Item" states are never played: their files hold the path of what he carries.
constexpr xAnimStateRow states[] = {
    {animState::idle01, Loop, Standing},
    {animState::idle02, Loop, Standing},
    {animState::idle03, Loop, Standing},
    {animState::idle04, Loop, Standing},
    {animState::slipIdle01, Loop, Standing},
    {animState::inactive01, Once, Standing},
    {animState::inactive02, Once, Standing},
    {animState::inactive03, Once, Standing},
    {animState::inactive04, Once, Standing},
    {animState::inactive05, Once, Standing},
    {animState::inactive06, Once, Standing},
    {animState::inactive07, Once, Standing},
    {animState::walk01, Loop, walking},
    {animState::walk02, Loop, walking},
    {animState::walk03, Loop, walking},
    {animState::run01, Loop, running},
    {animState::run02, Loop, running},
    {animState::run03, Loop, running},
    {animState::runOutOfWorld01, Loop, running},
    {animState::slipRun01, Loop, running},
    {animState::jumpStart01, Once, Air},
    {animState::fall01, Loop, Air},
    {animState::land01, Once},
    {animState::bounceStart01, Once, Air},
    {animState::bounceLift01, Loop, Air},
    {animState::bounceApex01, Once, Air},
    {animState::dJumpStart01, Once, Air},
    {animState::fallHigh01, Loop, Air},
    {animState::landHigh01, Once},
    {animState::ledgeGrab01, Once, NoTurn},
    {animState::stunJump, Once, slamming},
    {animState::stunFall, Loop, slamming},
    {animState::stunLand, Once, NoTurn},
    {animState::hit01, Once, NoTurn},
    {animState::hit02, Once, NoTurn},
    {animState::hit03, Once, NoTurn},
    {animState::melee01, Once, Air},
    {animState::defeated01, Hold, defeated},
    {animState::defeated02, Hold, defeated},
    {animState::defeatedGoo01, Hold, defeated},
    {animState::defeatedProjectile01, Hold, defeated},
    {animState::buttSlide01, Loop, sliding},
    {animState::talk04, Loop, Standing},
    {animState::talk03, Loop, Standing},
    {animState::talk02, Loop, Standing},
    {animState::talk01, Loop, Standing},
    {animState::carryPickup, Once, NoTurn},
    {animState::carryPickupFail, Once, NoTurn},
    {animState::carryIdle, Loop},
    {animState::carryWalk, Loop, Walk},
    {animState::carryThrow, Once},
    {animState::carryPickupItem, Loop},
    {animState::carryIdleItem, Loop},
    {animState::carryWalkItem, Loop},
    {animState::carryThrowItem, Loop},
    {animState::spatulaGrab01, Once, NoTurn},
};

// Groups of source states.

constexpr auto standing = "Idle# SlipIdle01 Inactive#";
// Run* takes in RunOutOfWorld01 as well as the numbered runs, and Slip* covers both SlipIdle01 and
// SlipRun01. Land* is here too, so a jump, a run or a fall can cut a landing short.
constexpr auto onGround = "Idle# Inactive# Walk# Run* Slip* Land*";
// The Bounce and Stun states are left out, so the landing rows built on this group do not apply to
// them. StunFall has a landing row of its own in stunSlam.
constexpr auto inAir = "JumpStart01 DJumpStart01 Fall*";
// These are the source states handed to defeatRows. The Defeated states are not among them, so a
// defeat that is already playing is not a source for another.
constexpr auto mortal =
    "Idle# Inactive# Walk# Run* Slip* Land* JumpStart01 DJumpStart01 Fall* LedgeGrab01 Stun* Hit# "
    "Melee01 ButtSlide01 Carry_*";

// Standing or walking with a load does not rule out the grab, but the pickup, the throw and the
// airborne states do.
constexpr auto spatulaFrom =
    "Idle# SlipIdle01 Inactive# Walk# Run# Land* Melee01 Carry_Idle* Carry_Walk*";
// No Carry_ state is listed, so neither a pickup nor a melee can start while he is in one. No
// airborne state is listed either, and Run# leaves out RunOutOfWorld01, which the Run* of onGround
// includes.
constexpr auto handsFree = "Idle# Inactive# Walk# Run# Slip*";
// This differs from handsFree in one state: SlipRun01 is missing. He can pick something up from a
// slippery run, but a failed grab is not acted out there.
constexpr auto grabFailsFrom = "Idle# SlipIdle01 Inactive# Walk# Run#";
// Stun* is included, so a slam under way gives way to a bounce when one is requested. Of the idle
// and falling states only Idle01 and Fall01 are listed.
constexpr auto bounceFrom = "Idle01 Walk# Run* Slip* Land* JumpStart01 DJumpStart01 Fall01 Stun*";
// No Walk state is in this group, so no row in onFoot leads straight from one walk to another. The
// runs differ: their rows use onGround, which contains Run*, so Run01 can change directly to
// Run02.
constexpr auto walkFrom = "Idle# Inactive# Run* Slip* Land*";
// These are all airborne states, and Bounce* lets a slam begin out of a bounce as well as out of a
// jump or a fall.
constexpr auto slamFrom = "JumpStart01 DJumpStart01 Fall* Bounce*";
// The bracketed choice admits four Carry_ states but not Carry_Pickup. JumpStart01 and
// DJumpStart01 are absent too, so a jump that meets a track gets there through Fall01, which
// follows when the jump animation ends.
constexpr auto slideFrom =
    "Idle# Inactive# Walk# Run* Slip* Land* Fall* Carry_(PickupFail|Idle|Walk|Throw)";

// Idle03 loops whereas the Inactive states play once. It is also handed to fidgetEndRows by
// itself.
constexpr const char* fidgets[] = {
    animState::idle03,     animState::inactive01, animState::inactive02, animState::inactive03,
    animState::inactive04, animState::inactive05, animState::inactive06, animState::inactive07,
};

// DefeatedGoo01 is not in this list because defeatRows takes it as a separate argument.
constexpr const char* defeats[] = {animState::defeated01, animState::defeated02};

/// There is no jump from these states.
constexpr xAnimTransitionRow carrying[] = {
    {animState::carryPickup, animState::carryIdle, always, nothing, 0, 0.1f, atEnd},
    {"Carry_Throw Carry_PickupFail", animState::idle01, always, nothing, 0, 0.1f, atEnd},
    {animState::carryIdle, animState::carryWalk, AnyMoveCheck, nothing, 0, 0.15f},
    {animState::carryWalk, animState::carryIdle, AnyStopCheck, nothing, 0, 0.15f},
    {"Carry_Idle Carry_Walk", animState::carryThrow, GrumboGrabThrow, GrumboGrabThrowCB, 0, 0.15f},
    {handsFree, animState::carryPickup, GrumboGrabCheck, GrumboGrabCB, 0, 0.15f},
    {grabFailsFrom, animState::carryPickupFail, GrumboGrabFailed, nothing, 0, 0.15f},
    {"Carry_Idle Carry_Walk Carry_Pickup", animState::idle01, GrumboGrabKill, nothing, 0, 0.15f},
};

// Every way out waits for the end of the swing, and then the checks pick the gait and mood. He can
// go straight into Run03, say, without a step through Idle01. Idle02 and Idle04 have no row here:
// he reaches them from Idle01 through onFoot.
constexpr xAnimTransitionRow melee[] = {
    {handsFree, animState::melee01, GrumboAttackCheck, GrumboMeleeCB, 0, 0.15f},
    {animState::melee01, animState::slipIdle01, IdleSlipCheck, nothing, 1, 0.0f, atEnd},
    {animState::melee01, animState::idle01, IdleCheck, nothing, 1, 0.0f, atEnd},
    {animState::melee01, animState::walk01, WalkStoicCheck, nothing, 1, 0.15f, atEnd},
    {animState::melee01, animState::walk02, WalkVictoryCheck, nothing, 1, 0.15f, atEnd},
    {animState::melee01, animState::walk03, WalkScaredCheck, nothing, 1, 0.15f, atEnd},
    {animState::melee01, animState::run01, RunStoicCheck, nothing, 1, 0.15f, atEnd},
    {animState::melee01, animState::run02, RunVictoryCheck, nothing, 1, 0.15f, atEnd},
    {animState::melee01, animState::run03, RunScaredCheck, nothing, 1, 0.15f, atEnd},
    {animState::melee01, animState::runOutOfWorld01, RunOutOfWorldCheck, nothing, 1, 0.15f, atEnd},
    {animState::melee01, animState::slipRun01, RunSlipCheck, nothing, 1, 0.15f, atEnd},
};

// BounceCheck only reads bounceRequested and BounceCB clears it, so one request starts one bounce.
constexpr xAnimTransitionRow bounceStart[] = {
    {bounceFrom, animState::bounceStart01, BounceCheck, BounceCB, 15, 0.15f},
};

/// Idle02, Walk02 and Run02 are proud; Idle04, Walk03 and Run03 are scared.
constexpr xAnimTransitionRow onFoot[] = {
    {"Idle01 Walk# Run* SlipRun01", animState::slipIdle01, IdleSlipCheck, nothing, 1, 0.15f},
    {"Walk01 Run01 RunOutOfWorld01 Slip*", animState::idle01, IdleCheck, nothing, 1, 0.15f},
    {"Idle01 Walk02 Run02", animState::idle02, IdleVictoryCheck, IdleCB, 1, 0.15f},
    {"Idle02 Run02", animState::walk02, WalkVictoryCheck, IdleCB, 1, 0.15f},
    {"Idle02 Walk02", animState::run02, RunVictoryCheck, IdleCB, 1, 0.15f},
    {"Idle02 Walk02 Run02", animState::idle01, IdleStoicCheck, IdleCB, 1, 0.15f},
    {"Idle01 Walk03 Run03", animState::idle04, IdleScaredCheck, IdleCB, 1, 0.15f},
    {"Idle04 Run03", animState::walk03, WalkScaredCheck, IdleCB, 1, 0.15f},
    {"Idle04 Walk03", animState::run03, RunScaredCheck, IdleCB, 1, 0.15f},
    {"Idle04 Walk03 Run03", animState::idle01, IdleStoicCheck, IdleCB, 1, 0.15f},
    {walkFrom, animState::walk01, WalkStoicCheck, nothing, 1, 0.15f},
    {walkFrom, animState::walk02, WalkVictoryCheck, nothing, 1, 0.15f},
    {walkFrom, animState::walk03, WalkScaredCheck, nothing, 1, 0.15f},
    {onGround, animState::run01, RunStoicCheck, nothing, 1, 0.15f},
    {onGround, animState::run02, RunVictoryCheck, nothing, 1, 0.15f},
    {onGround, animState::run03, RunScaredCheck, nothing, 1, 0.15f},
    {onGround, animState::runOutOfWorld01, RunOutOfWorldCheck, nothing, 1, 0.15f},
    {onGround, animState::slipRun01, RunSlipCheck, nothing, 1, 0.15f},
};

// A plain jump runs JumpStart01, Fall01 when that ends, Land01 on LandCheck, and Idle01 when the
// landing ends. On slippery ground the two LandSlip rows skip Land01. DJumpStart01 is not a source
// of the double jump, and DblJumpCB also clears canDoubleJump, so a second press in the same
// flight does nothing until something such as BounceCB grants it again.
constexpr xAnimTransitionRow jumpingAndLanding[] = {
    {onGround, animState::jumpStart01, JumpCheck, JumpCB, 10, 0.15f},
    {"JumpStart01 Fall* Bounce*", animState::dJumpStart01, DblJumpCheck, DblJumpCB, 10, 0.15f},
    {"JumpStart01 DJumpStart01", animState::fall01, always, nothing, 0, 0.0f, atEnd},
    {inAir, animState::land01, LandCheck, nothing, 1, 0.15f},
    {inAir, animState::slipRun01, LandSlipRunCheck, nothing, 2, 0.15f},
    {inAir, animState::slipIdle01, LandSlipIdleCheck, nothing, 2, 0.15f},
    {"Land*", animState::idle01, always, nothing, 0, 0.1f, atEnd},
    {onGround, animState::fall01, FallCheck, nothing, 1, 0.15f},
};

// StunJump always plays out before the fall begins, while StunFall loops for as long as the drop
// lasts. StunRadiusCB hangs on the row out of StunFall, so it runs on touching the ground and not
// when the slam starts.
constexpr xAnimTransitionRow stunSlam[] = {
    {slamFrom, animState::stunJump, GrumboStunCheck, nothing, 10, 0.125f},
    {animState::stunJump, animState::stunFall, always, StunStartFallCB, 0, 0.0f, atEnd},
    {animState::stunFall, animState::stunLand, LandCheck, StunRadiusCB, 1, 0.1f},
    {animState::stunLand, animState::idle01, always, nothing, 0, 0.0f, atEnd},
};

// A jump is possible both on the track and shortly after leaving it. TrackFallCB sets canJump as
// he drops into Fall01, and the last row needs that, because TrackPrefallJumpCheck calls
// JumpCheck. Without it a press just past the end of the track would be ignored.
constexpr xAnimTransitionRow offTheTrack[] = {
    {animState::buttSlide01, animState::fall01, TrackFallCheck, TrackFallCB, 9, 0.15f},
    {animState::buttSlide01, animState::jumpStart01, JumpCheck, JumpCB, 10, 0.15f},
    {"Fall*", animState::jumpStart01, TrackPrefallJumpCheck, JumpCB, 15, 0.15f},
};

/// The damage code itself starts his hit states.
constexpr xAnimTransitionRow hitEnd[] = {
    {"Hit#", animState::idle01, always, IdleCB, 0, 0.15f, atEnd},
};

// All groups end up in one constexpr array. The source groups are name patterns, so a new state
// joins every group whose pattern fits it: a Run04 would count under both Run* and Run#. Check
// those groups before naming a state, and add the name by hand where a group lists single states.
// ButtSlide01 is passed twice because slideTrackRows takes two states.
constexpr auto transitions = joinRows<xAnimTransitionRow>(
    spatulaRows(spatulaFrom, 5), carrying, melee, bounceStart, bounceRows(), onFoot,
    jumpingAndLanding, stunSlam, ledgeRows(inAir),
    slideTrackRows(slideFrom, animState::buttSlide01, animState::buttSlide01), offTheTrack,
    fidgetRows(fidgets), fidgetEndRows(animState::idle03), hitEnd,
    defeatRows(mortal, defeats, 15, animState::defeatedGoo01, 16), talkRows(standing, IdleCB));

}  // namespace

xAnimTable* zGrumbo_AnimTable() {
    return xAnimTableBuild("Grumbo", states, transitions);
}
