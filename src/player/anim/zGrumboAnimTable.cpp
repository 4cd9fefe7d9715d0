// What Grumbo can do, and when.

#include "player/anim/zPlayerAnimAir.h"
#include "player/anim/zPlayerAnimGround.h"
#include "player/anim/zPlayerAnimGrumbo.h"
#include "player/anim/zPlayerAnimReactions.h"
#include "player/anim/zPlayerAnimRows.h"
#include "player/anim/zPlayerAnimTables.h"
#include "player/anim/zPlayerTalk.h"

namespace {

using namespace player_anim_rows;

constexpr PlayerAnimFlags slamming = {Air, Striking};

/// The four "Item" states are never played: their files hold the path of what he carries.
constexpr xAnimStateRow states[] = {
    {"Idle01", Loop, Standing},
    {"Idle02", Loop, Standing},
    {"Idle03", Loop, Standing},
    {"Idle04", Loop, Standing},
    {"SlipIdle01", Loop, Standing},
    {"Inactive01", Once, Standing},
    {"Inactive02", Once, Standing},
    {"Inactive03", Once, Standing},
    {"Inactive04", Once, Standing},
    {"Inactive05", Once, Standing},
    {"Inactive06", Once, Standing},
    {"Inactive07", Once, Standing},
    {"Walk01", Loop, walking},
    {"Walk02", Loop, walking},
    {"Walk03", Loop, walking},
    {"Run01", Loop, running},
    {"Run02", Loop, running},
    {"Run03", Loop, running},
    {"RunOutOfWorld01", Loop, running},
    {"SlipRun01", Loop, running},
    {"JumpStart01", Once, Air},
    {"Fall01", Loop, Air},
    {"Land01", Once},
    {"BounceStart01", Once, Air},
    {"BounceLift01", Loop, Air},
    {"BounceApex01", Once, Air},
    {"DJumpStart01", Once, Air},
    {"FallHigh01", Loop, Air},
    {"LandHigh01", Once},
    {"LedgeGrab01", Once, NoTurn},
    {"StunJump", Once, slamming},
    {"StunFall", Loop, slamming},
    {"StunLand", Once, NoTurn},
    {"Hit01", Once, NoTurn},
    {"Hit02", Once, NoTurn},
    {"Hit03", Once, NoTurn},
    {"Melee01", Once, Air},
    {"Defeated01", Hold, defeated},
    {"Defeated02", Hold, defeated},
    {"DefeatedGoo01", Hold, defeated},
    {"DefeatedProjectile01", Hold, defeated},
    {"ButtSlide01", Loop, sliding},
    {"Talk04", Loop, Standing},
    {"Talk03", Loop, Standing},
    {"Talk02", Loop, Standing},
    {"Talk01", Loop, Standing},
    {"Carry_Pickup", Once, NoTurn},
    {"Carry_PickupFail", Once, NoTurn},
    {"Carry_Idle", Loop},
    {"Carry_Walk", Loop, Walk},
    {"Carry_Throw", Once},
    {"Carry_PickupItem", Loop},
    {"Carry_IdleItem", Loop},
    {"Carry_WalkItem", Loop},
    {"Carry_ThrowItem", Loop},
    {"SpatulaGrab01", Once, NoTurn},
};

constexpr u32 fidgetCount = 8;
constexpr u32 defeatCount = 2;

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

constexpr xAnimTransitionRow transitions[] = {
    {spatulaFrom, "SpatulaGrab01", SpatulaGrabCheck, SpatulaGrabCB, 5, 0.15f},
    {"SpatulaGrab01", "Idle01", always, SpatulaGrabStopCB, 1, 0.15f, atEnd},

    // Carrying. There is no jump from these states.
    {"Carry_Pickup", "Carry_Idle", always, nothing, 0, 0.1f, atEnd},
    {"Carry_Throw Carry_PickupFail", "Idle01", always, nothing, 0, 0.1f, atEnd},
    {"Carry_Idle", "Carry_Walk", AnyMoveCheck, nothing, 0, 0.15f},
    {"Carry_Walk", "Carry_Idle", AnyStopCheck, nothing, 0, 0.15f},
    {"Carry_Idle Carry_Walk", "Carry_Throw", GrumboGrabThrow, GrumboGrabThrowCB, 0, 0.15f},
    {handsFree, "Carry_Pickup", GrumboGrabCheck, GrumboGrabCB, 0, 0.15f},
    {grabFailsFrom, "Carry_PickupFail", GrumboGrabFailed, nothing, 0, 0.15f},
    {"Carry_Idle Carry_Walk Carry_Pickup", "Idle01", GrumboGrabKill, nothing, 0, 0.15f},

    // The melee.
    {handsFree, "Melee01", GrumboAttackCheck, GrumboMeleeCB, 0, 0.15f},
    {"Melee01", "SlipIdle01", IdleSlipCheck, nothing, 1, 0.0f, atEnd},
    {"Melee01", "Idle01", IdleCheck, nothing, 1, 0.0f, atEnd},
    {"Melee01", "Walk01", WalkStoicCheck, nothing, 1, 0.15f, atEnd},
    {"Melee01", "Walk02", WalkVictoryCheck, nothing, 1, 0.15f, atEnd},
    {"Melee01", "Walk03", WalkScaredCheck, nothing, 1, 0.15f, atEnd},
    {"Melee01", "Run01", RunStoicCheck, nothing, 1, 0.15f, atEnd},
    {"Melee01", "Run02", RunVictoryCheck, nothing, 1, 0.15f, atEnd},
    {"Melee01", "Run03", RunScaredCheck, nothing, 1, 0.15f, atEnd},
    {"Melee01", "RunOutOfWorld01", RunOutOfWorldCheck, nothing, 1, 0.15f, atEnd},
    {"Melee01", "SlipRun01", RunSlipCheck, nothing, 1, 0.15f, atEnd},

    // Bouncing.
    {bounceFrom, "BounceStart01", BounceCheck, BounceCB, 15, 0.15f},
    {"BounceStart01", "BounceLift01", always, nothing, 0, 0.15f, atEnd},
    {"BounceLift01", "BounceApex01", JumpApexCheck, nothing, 1, 0.15f},
    {"BounceApex01", "Fall01", always, nothing, 0, 0.15f, atEnd},

    // On foot. Idle02, Walk02 and Run02 are proud; Idle04, Walk03 and Run03 are scared.
    {"Idle01 Walk# Run* SlipRun01", "SlipIdle01", IdleSlipCheck, nothing, 1, 0.15f},
    {"Walk01 Run01 RunOutOfWorld01 Slip*", "Idle01", IdleCheck, nothing, 1, 0.15f},
    {"Idle01 Walk02 Run02", "Idle02", IdleVictoryCheck, IdleCB, 1, 0.15f},
    {"Idle02 Run02", "Walk02", WalkVictoryCheck, IdleCB, 1, 0.15f},
    {"Idle02 Walk02", "Run02", RunVictoryCheck, IdleCB, 1, 0.15f},
    {"Idle02 Walk02 Run02", "Idle01", IdleStoicCheck, IdleCB, 1, 0.15f},
    {"Idle01 Walk03 Run03", "Idle04", IdleScaredCheck, IdleCB, 1, 0.15f},
    {"Idle04 Run03", "Walk03", WalkScaredCheck, IdleCB, 1, 0.15f},
    {"Idle04 Walk03", "Run03", RunScaredCheck, IdleCB, 1, 0.15f},
    {"Idle04 Walk03 Run03", "Idle01", IdleStoicCheck, IdleCB, 1, 0.15f},
    {walkFrom, "Walk01", WalkStoicCheck, nothing, 1, 0.15f},
    {walkFrom, "Walk02", WalkVictoryCheck, nothing, 1, 0.15f},
    {walkFrom, "Walk03", WalkScaredCheck, nothing, 1, 0.15f},
    {onGround, "Run01", RunStoicCheck, nothing, 1, 0.15f},
    {onGround, "Run02", RunVictoryCheck, nothing, 1, 0.15f},
    {onGround, "Run03", RunScaredCheck, nothing, 1, 0.15f},
    {onGround, "RunOutOfWorld01", RunOutOfWorldCheck, nothing, 1, 0.15f},
    {onGround, "SlipRun01", RunSlipCheck, nothing, 1, 0.15f},

    // Jumping and landing.
    {onGround, "JumpStart01", JumpCheck, JumpCB, 10, 0.15f},
    {"JumpStart01 Fall* Bounce*", "DJumpStart01", DblJumpCheck, DblJumpCB, 10, 0.15f},
    {"JumpStart01 DJumpStart01", "Fall01", always, nothing, 0, 0.0f, atEnd},
    {inAir, "Land01", LandCheck, nothing, 1, 0.15f},
    {inAir, "SlipRun01", LandSlipRunCheck, nothing, 2, 0.15f},
    {inAir, "SlipIdle01", LandSlipIdleCheck, nothing, 2, 0.15f},
    {"Land*", "Idle01", always, nothing, 0, 0.1f, atEnd},
    {onGround, "Fall01", FallCheck, nothing, 1, 0.15f},

    // The stun slam.
    {slamFrom, "StunJump", GrumboStunCheck, nothing, 10, 0.125f},
    {"StunJump", "StunFall", always, StunStartFallCB, 0, 0.0f, atEnd},
    {"StunFall", "StunLand", LandCheck, StunRadiusCB, 1, 0.1f},
    {"StunLand", "Idle01", always, nothing, 0, 0.0f, atEnd},

    // Ledges.
    {inAir, "LedgeGrab01", LedgeGrabCheck, LedgeGrabCB, 11, 0.1f},
    {"LedgeGrab01", "Idle01", always, LedgeFinishCB, 0, 0.1f, atEnd},

    // Slide tracks.
    {slideFrom, "ButtSlide01", SlideTrackCheck, SlideTrackCB, 9, 0.15f},
    {"ButtSlide01", "Idle01", NoslideTrackCheck, NoslideTrackCB, 9, 0.15f},
    {"ButtSlide01", "Fall01", TrackFallCheck, TrackFallCB, 9, 0.15f},
    {"ButtSlide01", "JumpStart01", JumpCheck, JumpCB, 10, 0.15f},
    {"Fall*", "JumpStart01", TrackPrefallJumpCheck, JumpCB, 15, 0.15f},

    // Fidgets.
    {"Idle01", "Idle03", InactiveCheck, InactiveCB, 1, 0.15f, polled, fidget(0, fidgetCount)},
    {"Idle01", "Inactive01", InactiveCheck, InactiveCB, 1, 0.15f, polled, fidget(1, fidgetCount)},
    {"Idle01", "Inactive02", InactiveCheck, InactiveCB, 1, 0.15f, polled, fidget(2, fidgetCount)},
    {"Idle01", "Inactive03", InactiveCheck, InactiveCB, 1, 0.15f, polled, fidget(3, fidgetCount)},
    {"Idle01", "Inactive04", InactiveCheck, InactiveCB, 1, 0.15f, polled, fidget(4, fidgetCount)},
    {"Idle01", "Inactive05", InactiveCheck, InactiveCB, 1, 0.15f, polled, fidget(5, fidgetCount)},
    {"Idle01", "Inactive06", InactiveCheck, InactiveCB, 1, 0.15f, polled, fidget(6, fidgetCount)},
    {"Idle01", "Inactive07", InactiveCheck, InactiveCB, 1, 0.15f, polled, fidget(7, fidgetCount)},
    {"Idle03", "Idle01", InactiveFinishedCheck, IdleCB, 0, 0.15f},
    {"Inactive#", "Idle01", always, IdleCB, 0, 0.15f, atEnd},

    // Harm. The damage code itself starts his hit states.
    {"Hit#", "Idle01", always, IdleCB, 0, 0.15f, atEnd},
    {mortal, "Defeated01", Defeated01Check, DefeatedCB, 15, 0.15f, polled, defeatCount},
    {mortal, "Defeated02", Defeated02Check, DefeatedCB, 15, 0.15f, polled, defeatCount},
    {mortal, "DefeatedGoo01", GooCheck, GooDeathCB, 16, 0.15f},

    // Talking.
    {standing, "Talk01", TalkCheck, nothing, 20, 0.15f, polled, 0},
    {standing, "Talk02", TalkCheck, nothing, 20, 0.15f, polled, 1},
    {standing, "Talk03", TalkCheck, nothing, 20, 0.15f, polled, 2},
    {standing, "Talk04", TalkCheck, nothing, 20, 0.15f, polled, 3},
    {"Talk01", "Idle01", TalkDoneCheck, IdleCB, 20, 0.15f, polled, 0},
    {"Talk02", "Idle01", TalkDoneCheck, IdleCB, 20, 0.15f, polled, 1},
    {"Talk03", "Idle01", TalkDoneCheck, IdleCB, 20, 0.15f, polled, 2},
    {"Talk04", "Idle01", TalkDoneCheck, IdleCB, 20, 0.15f, polled, 3},
};

}  // namespace

xAnimTable* zGrumbo_AnimTable() {
    return xAnimTableBuild("Grumbo", states, transitions);
}
