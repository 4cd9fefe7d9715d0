// What the hero can do, and when.

#include "player/anim/zPlayerAnimAir.h"
#include "player/anim/zPlayerAnimGround.h"
#include "player/anim/zPlayerAnimHero.h"
#include "player/anim/zPlayerAnimReactions.h"
#include "player/anim/zPlayerAnimRows.h"
#include "player/anim/zPlayerAnimTables.h"
#include "player/anim/zPlayerTalk.h"
#include "player/bungee/bungee_state.h"
#include "player/cruise/cruise_bubble.h"

namespace {

using namespace player_anim_rows;

constexpr PlayerAnimFlags spinning = {Air, Strafe};
constexpr PlayerAnimFlags launching = {Air, NoTurn};
constexpr PlayerAnimFlags onTongue = {Strafe, NoLassoTarget};

constexpr xAnimStateRow states[] = {
    {"Idle01", Loop, Standing},
    {"Idle02", Loop, Standing},
    {"Idle03", Loop, Standing},
    {"Idle04", Loop, Standing},
    {"Idle05", Loop, Standing},
    {"Idle06", Loop, Standing},
    {"Idle07", Loop, Standing},
    {"Idle08", Loop, Standing},
    {"Idle09", Loop, Standing},
    {"Idle10", Loop, Standing},
    {"Idle11", Loop, Standing},
    {"Idle12", Loop, Standing},
    {"Idle13", Loop, Standing},
    {"SlipIdle01", Loop, Standing},
    {"Inactive01", Once, Standing},
    {"Inactive02", Once, Standing},
    {"Inactive03", Once, Standing},
    {"Inactive04", Once, Standing},
    {"Inactive05", Once, Standing},
    {"Inactive06", Once, Standing},
    {"Inactive07", Once, Standing},
    {"Inactive08", Once, Standing},
    {"Inactive09", Once, Standing},
    {"Inactive10", Once, Standing},
    {"Walk01", Loop, walking},
    {"Run01", Loop, running},
    {"Run02", Loop, running},
    {"Run03", Loop, running},
    {"RunOutOfWorld01", Loop, running},
    {"SlipRun01", Loop, running},
    {"JumpStart01", Once, Air},
    {"JumpLift01", Loop, Air},
    {"JumpApex01", Once, Air},
    {"Fall01", Loop, Air},
    {"Land01", Once},
    {"LandRun01", Once, Run},
    {"BounceStart01", Once, Air},
    {"BounceLift01", Loop, Air},
    {"BounceApex01", Once, Air},
    {"DJumpStart01", Once, Air},
    {"DJumpLift01", Loop, Air},
    {"FallHigh01", Once},
    {"LandHigh01", Once},
    {"Bspin01", Once, spinning},
    {"BbashAttack01", Loop, Striking},
    {"BbashStart01", Once},
    {"BbashStrike01", Once, Striking},
    {"BbashMiss01", Once},
    {"BbounceAttack01", Loop, Striking},
    {"BbounceStart01", Once},
    {"BbounceStrike01", Once},
    {"Bbowl01", Once},
    {"BbowlStart01", Once},
    {"BbowlWindup01", Loop},
    {"BbowlToss01", Once},
    {"BbowlRecover01", Once, NoTurn},
    {"LedgeGrab01", Once, NoTurn},
    {"Hit01", Once, NoTurn},
    {"Hit02", Once, NoTurn},
    {"Hit03", Once, NoTurn},
    {"Hit04", Once, NoTurn},
    {"Hit05", Once, NoTurn},
    {"Defeated01", Hold, defeated},
    {"Defeated02", Hold, defeated},
    {"Defeated03", Hold, defeated},
    {"Defeated04", Hold, defeated},
    {"Defeated05", Hold, defeated},
    {"TongueSlide01", Loop, sliding},
    {"TongueStart01", Once, Air},
    {"TongueJump01", Once, Air},
    {"TongueJumpXtra01", Once, Air},
    {"TongueDJumpApex01", Once, Air},
    {"TongueFall01", Loop, Air},
    {"TongueLand01", Once, onTongue},
    {"TongueTumble01", Once, onTongue},
    {"Goo01", Loop},
    {"Goo02", Once},
    {"GooDefeated", Hold, defeated},
    {"WallLaunch01", Once, launching},
    {"WallFlight01", Once, Air},
    {"WallFlight02", Loop, Air},
    {"WallLand01", Once, Air},
    {"WallFall01", Loop, Air},
    {"BoulderRoll01", Once, Air},
    {"BoulderRoll02", Loop, Air},
    {"Talk04", Loop, Standing},
    {"Talk03", Loop, Standing},
    {"Talk02", Loop, Standing},
    {"Talk01", Loop, Standing},
    {"SpatulaGrab01", Once, NoTurn},
};

constexpr u32 fidgetCount = 20;
constexpr u32 defeatCount = 5;

/// Marks the ways into "RunOutOfWorld01". No condition reads it.
constexpr u32 outOfWorldTag = 0x200100;

// Groups of source states. The gaps in them, such as Inactive08 for the spin and the bowl, are
// part of how he plays.

constexpr auto standing = "Idle# SlipIdle01 Inactive#";
constexpr auto STANDARD_STATES = "Idle# Inactive# Walk01 Run* Slip* Land01 LandHigh01";
constexpr auto onGround = "Idle# Inactive# Walk01 Run* Slip* Land*";
constexpr auto comingDown =
    "JumpApex01 Fall01 DJumpLift01 WallFlight# WallLand01 WallFall01 BbashMiss01";
constexpr auto aboveTrack = "TongueJump* TongueDJumpApex01 TongueFall01";

constexpr auto HIT_STATES =
    "Idle# Inactive# Walk01 Run# Slip* Land* JumpStart01 JumpApex01 DJump* Fall01 Bounce* Wall* "
    "TongueStart01 TongueSlide01 TongueJump* TongueDJumpApex01 TongueLand01 "
    "Bspin01 <Bbash*;BbashMiss01> Bbounce* Bbowl*";

constexpr auto spatulaFrom = "Idle# SlipIdle01 Inactive# Walk01 Run# Land01 LandRun01";
constexpr auto jumpFrom = "Idle# Inactive# Walk01 Run* Slip* Land* Goo01";
constexpr auto bounceFrom =
    "Idle01 Walk01 Run* Slip* Land* JumpStart01 JumpApex01 DJump* Fall01 "
    "BbounceStart01 BbounceAttack01 BbashMiss01";
constexpr auto wallJumpFrom = "Jump* DJump* Fall01 Wall*";
constexpr auto bashFrom = "Idle# Inactive# Walk01 Run# Slip* Land*";
constexpr auto bubbleBounceFrom = "Jump* DJump* Bounce* Fall01 BbashMiss01";
constexpr auto spinFrom =
    "Idle# <Inactive#;Inactive08> Walk01 Run# Slip* Land* Jump* DJump* Bounce* Fall01";
constexpr auto bowlFrom = "Idle# <Inactive#;Inactive08> Walk01 Run# Slip* Land01 LandRun01";
constexpr auto rollFrom = "Idle# Inactive# Walk01 Run* Slip* Land01 LandRun01";

constexpr xAnimTransitionRow transitions[] = {
    {spatulaFrom, "SpatulaGrab01", SpatulaGrabCheck, SpatulaGrabCB, 2, 0.15f},
    {"SpatulaGrab01", "Idle01", always, SpatulaGrabStopCB, 1, 0.15f, atEnd},

    // Standing. Idle10 is his proud pose and Idle13 his scared one; the others are fidgets.
    {"<Idle#;Idle(10|13)>", "Idle01", InactiveFinishedCheck, IdleCB, 0, 0.15f},
    {"Inactive#", "Idle01", always, IdleCB, 0, 0.15f, atEnd},
    {"Land01 LandHigh01", "Idle01", always, IdleCB, 0, 0.1f, atEnd},
    {"Idle01 Walk01 Run* SlipRun01", "SlipIdle01", IdleSlipCheck, IdleCB, 1, 0.15f},
    {"LandRun01", "SlipIdle01", IdleSlipCheck, IdleCB, 1, 0.1f},
    {"Walk01 Run01 Slip*", "Idle01", IdleCheck, IdleCB, 1, 0.15f},
    {"LandRun01", "Idle01", IdleCheck, IdleCB, 1, 0.1f},
    {"Idle01 Run02", "Idle10", IdleVictoryCheck, IdleCB, 1, 0.15f},
    {"Idle01 Run03", "Idle13", IdleScaredCheck, IdleCB, 1, 0.15f},
    {"Idle10 Idle13 Run02 Run03", "Idle01", IdleStoicCheck, IdleCB, 1, 0.15f},
    {"Idle01", "Idle02", InactiveCheck, InactiveCB, 1, 0.15f, polled, fidget(0, fidgetCount)},
    {"Idle01", "Idle03", InactiveCheck, InactiveCB, 1, 0.15f, polled, fidget(1, fidgetCount)},
    {"Idle01", "Idle04", InactiveCheck, InactiveCB, 1, 0.15f, polled, fidget(2, fidgetCount)},
    {"Idle01", "Idle05", InactiveCheck, InactiveCB, 1, 0.15f, polled, fidget(3, fidgetCount)},
    {"Idle01", "Idle06", InactiveCheck, InactiveCB, 1, 0.15f, polled, fidget(4, fidgetCount)},
    {"Idle01", "Idle07", InactiveCheck, InactiveCB, 1, 0.15f, polled, fidget(5, fidgetCount)},
    {"Idle01", "Idle08", InactiveCheck, InactiveCB, 1, 0.15f, polled, fidget(6, fidgetCount)},
    {"Idle01", "Idle09", InactiveCheck, InactiveCB, 1, 0.15f, polled, fidget(7, fidgetCount)},
    {"Idle01", "Idle11", InactiveCheck, InactiveCB, 1, 0.15f, polled, fidget(8, fidgetCount)},
    {"Idle01", "Idle12", InactiveCheck, InactiveCB, 1, 0.15f, polled, fidget(9, fidgetCount)},
    {"Idle01", "Inactive01", InactiveCheck, InactiveCB, 1, 0.15f, polled, fidget(10, fidgetCount)},
    {"Idle01", "Inactive02", InactiveCheck, InactiveCB, 1, 0.15f, polled, fidget(11, fidgetCount)},
    {"Idle01", "Inactive03", InactiveCheck, InactiveCB, 1, 0.15f, polled, fidget(12, fidgetCount)},
    {"Idle01", "Inactive04", InactiveCheck, InactiveCB, 1, 0.15f, polled, fidget(13, fidgetCount)},
    {"Idle01", "Inactive05", InactiveCheck, InactiveCB, 1, 0.15f, polled, fidget(14, fidgetCount)},
    {"Idle01", "Inactive06", InactiveCheck, InactiveCB, 1, 0.15f, polled, fidget(15, fidgetCount)},
    {"Idle01", "Inactive07", InactiveCheck, InactiveCB, 1, 0.15f, polled, fidget(16, fidgetCount)},
    {"Idle01", "Inactive08", InactiveCheck, InactiveCB, 1, 0.15f, polled, fidget(17, fidgetCount)},
    {"Idle01", "Inactive09", InactiveCheck, InactiveCB, 1, 0.15f, polled, fidget(18, fidgetCount)},
    {"Idle01", "Inactive10", InactiveCheck, InactiveCB, 1, 0.15f, polled, fidget(19, fidgetCount)},

    // Moving off.
    {STANDARD_STATES, "Walk01", WalkCheck, NoSlipCB, 1, 0.15f},
    {STANDARD_STATES, "Run01", RunStoicCheck, NoSlipCB, 1, 0.15f},
    {STANDARD_STATES, "Run02", RunVictoryCheck, NoSlipCB, 3, 0.15f},
    {STANDARD_STATES, "Run03", RunScaredCheck, NoSlipCB, 2, 0.15f},
    {onGround, "SlipRun01", RunSlipCheck, SlipRunCB, 2, 0.15f},
    {onGround, "RunOutOfWorld01", RunOutOfWorldCheck, NoSlipCB, 2, 0.15f, polled, outOfWorldTag},
    {onGround, "Fall01", FallCheck, NoSlipCB, 1, 0.15f},
    {bashFrom, "BbashStart01", BubbleBashCheck, BubbleBashCB, 10, 0.0f},
    {"LandRun01", "Walk01", WalkCheck, nothing, 1, 0.15f, atEnd},
    {"LandRun01", "Run01", RunStoicCheck, nothing, 1, 0.1f, atEnd},
    {"LandRun01", "Run02", RunVictoryCheck, nothing, 3, 0.1f, atEnd},
    {"LandRun01", "Run03", RunScaredCheck, nothing, 2, 0.1f, atEnd},
    {"LandRun01", "RunOutOfWorld01", RunOutOfWorldCheck, nothing, 3, 0.1f, atEnd, outOfWorldTag},
    {"LandRun01", "SlipRun01", RunSlipCheck, SlipRunCB, 2, 0.1f, atEnd},
    {jumpFrom, "JumpStart01", JumpCheck, JumpCB, 10, 0.15f},
    {bounceFrom, "BounceStart01", BounceCheck, BounceCB, 15, 0.15f},

    // Harm.
    {HIT_STATES, "Hit01", Hit01Check, Hit01CB, 20, 0.15f},
    {HIT_STATES, "Hit02", Hit02Check, Hit02CB, 20, 0.15f},
    {HIT_STATES, "Hit03", Hit03Check, Hit03CB, 20, 0.15f},
    {HIT_STATES, "Hit04", Hit04Check, Hit04CB, 20, 0.15f},
    {HIT_STATES, "Hit05", Hit05Check, Hit05CB, 20, 0.15f},
    {HIT_STATES, "Defeated01", Defeated01Check, DefeatedCB, 30, 0.15f, polled, defeatCount},
    {HIT_STATES, "Defeated02", Defeated02Check, DefeatedCB, 30, 0.15f, polled, defeatCount},
    {HIT_STATES, "Defeated03", Defeated03Check, DefeatedCB, 30, 0.15f, polled, defeatCount},
    {HIT_STATES, "Defeated04", Defeated04Check, DefeatedCB, 30, 0.15f, polled, defeatCount},
    {HIT_STATES, "Defeated05", Defeated05Check, DefeatedCB, 30, 0.15f, polled, defeatCount},
    {HIT_STATES, "GooDefeated", GooCheck, GooDeathCB, 30, 0.15f},

    // Slide tracks.
    {onGround, "TongueStart01", SlideTrackCheck, SlideTrackCB, 9, 0.15f},
    {"TongueSlide01", "Idle01", NoslideTrackCheck, NoslideTrackCB, 9, 0.15f},
    {"TongueStart01", "TongueSlide01", always, nothing, 0, 0.0f, atEnd},
    {"Tongue(Start|Slide|Land)01", "TongueFall01", TrackFallCheck, TrackFallCB, 9, 0.15f},
    {"TongueDJumpApex01", "TongueFall01", always, nothing, 0, 0.2f, atEnd},
    {"TongueJump01", "TongueFall01", always, nothing, 0, 0.08f, atEnd},
    {"TongueLand01", "TongueSlide01", always, nothing, 0, 0.08f, atEnd},
    {"TongueSlide01 TongueLand01", "TongueJump01", JumpCheck, JumpCB, 10, 0.15f},
    {"TongueFall01", "TongueJump01", TrackPrefallJumpCheck, JumpCB, 15, 0.15f},
    {"TongueFall01", "TongueDJumpApex01", DblJumpCheck, DblJumpCB, 10, 0.2f},
    {aboveTrack, "TongueLand01", LandTrackCheck, SlideTrackCB, 1, 0.15f},
    {aboveTrack, "Land01", LandNoTrackCheck, NoslideTrackCB, 1, 0.15f},
    {aboveTrack, "LandRun01", LandNoTrackFastCheck, nothing, 3, 0.15f},
    {aboveTrack, "Walk01", LandNoTrackWalkCheck, nothing, 3, 0.15f},
    {aboveTrack, "SlipRun01", LandNoTrackSlipRunCheck, SlipRunCB, 4, 0.15f},
    {aboveTrack, "SlipIdle01", LandNoTrackSlipIdleCheck, nothing, 4, 0.15f},
    {"TongueJump01", "TongueJumpXtra01", DblJumpCheck, TongueDblJumpCB, 10, 0.0f, keepTime},
    {"TongueJumpXtra01", "TongueDJumpApex01", always, TongueDblSpinCB, 1, 0.0f, atEnd},

    // The ball.
    {rollFrom, "BoulderRoll01", BoulderRollCheck, BoulderRollWindupCB, 10, 0.5f},
    {"BoulderRoll01", "BoulderRoll02", always, BoulderRollCB, 0, 0.0f, atEnd},
    {"BoulderRoll02", "SlipIdle01", IdleSlipCheck, nothing, 10, 0.25f},
    {"BoulderRoll02", "Idle01", IdleCheck, nothing, 10, 0.25f},
    {"BoulderRoll02", "Walk01", WalkCheck, nothing, 10, 0.25f},
    {"BoulderRoll02", "Run01", RunStoicCheck, nothing, 10, 0.25f},
    {"BoulderRoll02", "Run02", RunVictoryCheck, nothing, 10, 0.25f},
    {"BoulderRoll02", "Run03", RunScaredCheck, nothing, 10, 0.25f},
    {"BoulderRoll02", "RunOutOfWorld01", RunOutOfWorldCheck, nothing, 10, 0.25f, polled,
     outOfWorldTag},
    {"BoulderRoll02", "SlipRun01", RunSlipCheck, SlipRunCB, 10, 0.25f},
    {"BoulderRoll02", "Fall01", FallCheck, nothing, 10, 0.25f},

    // In the air.
    {"JumpStart01", "JumpApex01", always, nothing, 0, 0.08f, atEnd},
    {"JumpApex01", "Fall01", always, nothing, 0, 0.08f, atEnd},
    {"BounceStart01", "BounceLift01", always, nothing, 0, 0.15f, atEnd},
    {"BounceLift01", "BounceApex01", JumpApexCheck, nothing, 1, 0.15f},
    {"BounceApex01", "Fall01", always, nothing, 0, 0.15f, atEnd},
    {"DJumpStart01", "DJumpLift01", always, nothing, 0, 0.0f, atEnd},
    {"JumpLift01", "JumpApex01", JumpApexCheck, nothing, 1, 0.15f},
    {"Jump* Bounce* Fall01", "DJumpStart01", DblJumpCheck, DblJumpCB, 10, 0.15f},

    // The wall jump.
    {wallJumpFrom, "WallLaunch01", WallJumpLaunchCheck, WallJumpLaunchCallback, 10, 0.15f},
    {"WallLaunch01", "WallFlight01", always, WallJumpCallback, 0, 0.0f, atEnd},
    {"WallFlight01", "WallFlight02", always, nothing, 0, 0.0f, atEnd},
    {"WallFlight#", "WallLand01", WallJumpFlightLandCheck, WallJumpFlightLandCallback, 0, 0.08f},
    {"WallLand01", "WallFlight02", WallJumpLandFlightCheck, WallJumpLandFlightCallback, 0, 0.08f},
    {"WallLand01", "WallFall01", always, nothing, 0, 0.15f, atEnd},

    // Landing.
    {comingDown, "Land01", LandCheck, LandCallback, 1, 0.15f},
    {comingDown, "LandHigh01", LandHighCheck, LandCallback, 2, 0.15f},
    {comingDown, "LandRun01", LandRunCheck, LandCallback, 3, 0.15f},
    {comingDown, "SlipRun01", LandSlipRunCheck, LandSlipRunCallback, 4, 0.15f},
    {comingDown, "SlipIdle01", LandSlipIdleCheck, LandCallback, 4, 0.15f},

    // The bubble spin.
    {spinFrom, "Bspin01", BubbleSpinCheck, BubbleSpinCB, 10, 0.05f},
    {"Bspin01", "SlipIdle01", IdleSlipCheck, IdleCB, 1, 0.15f, atEnd},
    {"Bspin01", "Idle01", IdleCheck, IdleCB, 1, 0.15f, atEnd},
    {"Bspin01", "Walk01", WalkCheck, nothing, 1, 0.15f, atEnd},
    {"Bspin01", "Run01", RunStoicCheck, nothing, 1, 0.15f, atEnd},
    {"Bspin01", "Run03", RunScaredCheck, nothing, 2, 0.15f, atEnd},
    {"Bspin01", "Run02", RunVictoryCheck, nothing, 3, 0.15f, atEnd},
    {"Bspin01", "RunOutOfWorld01", RunOutOfWorldCheck, nothing, 3, 0.15f, atEnd, outOfWorldTag},
    {"Bspin01", "SlipRun01", RunSlipCheck, SlipRunCB, 4, 0.15f, atEnd},
    {"Bspin01", "Fall01", always, nothing, 1, 0.15f, atEnd},

    // The bubble bash, once begun.
    {"BbashStart01", "BbashAttack01", always, nothing, 1, 0.0f, atEnd},
    {"BbashStart01 BbashAttack01", "BbashStrike01", BBashStrikeCheck, BBashStrikeCB, 2, 0.1f},
    {"BbashAttack01", "BbashMiss01", BBashToJumpCheck, nothing, 1, 0.1f},
    {"BbashStrike01 BbashMiss01", "Fall01", always, nothing, 1, 0.15f, atEnd},

    // The bubble bounce.
    {bubbleBounceFrom, "BbounceStart01", BubbleBounceCheck, BubbleBounceCB, 10, 0.15f},
    {"BbounceStart01", "BbounceAttack01", always, BBounceAttackCB, 1, 0.1f, atEnd},
    {"BbounceAttack01", "BbounceStrike01", BBounceStrikeCheck, BBounceStrikeCB, 1, 0.0f},
    {"BbounceAttack01", "JumpLift01", BBounceToJumpCheck, BBounceToJumpCB, 1, 0.1f},
    {"BbounceStrike01", "SlipIdle01", IdleSlipCheck, IdleCB, 1, 0.15f, atEnd},
    {"BbounceStrike01", "Idle01", IdleCheck, IdleCB, 1, 0.15f, atEnd},
    {"BbounceStrike01", "Walk01", WalkCheck, nothing, 1, 0.15f, atEnd},
    {"BbounceStrike01", "Run01", RunStoicCheck, nothing, 1, 0.15f, atEnd},
    {"BbounceStrike01", "Run03", RunScaredCheck, nothing, 2, 0.15f, atEnd},
    {"BbounceStrike01", "Run02", RunVictoryCheck, nothing, 3, 0.15f, atEnd},
    {"BbounceStrike01", "RunOutOfWorld01", RunOutOfWorldCheck, nothing, 3, 0.15f, atEnd,
     outOfWorldTag},
    {"BbounceStrike01", "SlipRun01", RunSlipCheck, SlipRunCB, 4, 0.15f, atEnd},

    // Ledges.
    {"Jump* DJump* Fall01", "LedgeGrab01", LedgeGrabCheck, LedgeGrabCB, 11, 0.1f},
    {"LedgeGrab01", "Idle01", always, LedgeFinishCB, 0, 0.1f, atEnd},

    // The bubble bowl.
    {bowlFrom, "BbowlStart01", BbowlCheck, BbowlCB, 10, 0.1f},
    {"BbowlStart01", "BbowlWindup01", always, nothing, 1, 0.15f, atEnd},
    {"BbowlWindup01", "BbowlToss01", BbowlWindupEndCheck, nothing, 1, 0.15f},
    {"BbowlToss01", "BbowlRecover01", always, BbowlTossEndCB, 1, 0.15f, atEnd},
    {"BbowlRecover01", "Walk01", BbowlRecoverWalkCheck, nothing, 1, 0.15f},
    {"BbowlRecover01", "Run01", BbowlRecoverRunCheck, nothing, 1, 0.15f},
    {"BbowlRecover01", "Run03", BbowlRecoverRunScaredCheck, nothing, 2, 0.15f},
    {"BbowlRecover01", "Run02", BbowlRecoverRunVictoryCheck, nothing, 3, 0.15f},
    {"BbowlRecover01", "RunOutOfWorld01", BbowlRecoverRunOutOfWorldCheck, nothing, 3, 0.15f, polled,
     outOfWorldTag},
    {"BbowlRecover01", "SlipRun01", BbowlRecoverRunSlipCheck, SlipRunCB, 4, 0.15f},
    {"BbowlRecover01", "Idle01", always, IdleCB, 1, 0.15f, atEnd},
};

/// Added after those of the bungee and the cruise bubble, and so winning ties with them.
constexpr xAnimTransitionRow lateTransitions[] = {
    {"Hit#", "Idle01", always, IdleCB, 0, 0.15f, atEnd},
    {standing, "Talk01", TalkCheck, nothing, 20, 0.15f, polled, 0},
    {standing, "Talk02", TalkCheck, nothing, 20, 0.15f, polled, 1},
    {standing, "Talk03", TalkCheck, nothing, 20, 0.15f, polled, 2},
    {standing, "Talk04", TalkCheck, nothing, 20, 0.15f, polled, 3},
    {"Talk01", "Idle01", TalkDoneCheck, nothing, 20, 0.15f, polled, 0},
    {"Talk02", "Idle01", TalkDoneCheck, nothing, 20, 0.15f, polled, 1},
    {"Talk03", "Idle01", TalkDoneCheck, nothing, 20, 0.15f, polled, 2},
    {"Talk04", "Idle01", TalkDoneCheck, nothing, 20, 0.15f, polled, 3},
};

}  // namespace

xAnimTable* zEntPlayer_AnimTable() {
    xAnimTable* const table = xAnimTableBuild("QZ", states, transitions);
    bungee_state::insert_animations(*table);
    cruise_bubble::insert_player_animations(*table);
    xAnimTableAddTransitions(table, lateTransitions);
    return table;
}

xAnimTable* zEntPlayer_AirholmQZAnimTable() {
    return xAnimTableBuild("QZ", states);
}
