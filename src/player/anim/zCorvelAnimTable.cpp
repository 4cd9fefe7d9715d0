// What the hero can do, and when.

#include "player/anim/zPlayerAnimCommonRows.h"
#include "player/anim/zPlayerAnimHero.h"
#include "player/anim/zPlayerAnimTables.h"
#include "player/bungee/bungee_state.h"
#include "player/cruise/cruise_bubble.h"
#include "render/anim/xAnimStateNames.h"

namespace {

using namespace playerAnimRows;

constexpr PlayerAnimFlags spinning = {Air, Strafe};
constexpr PlayerAnimFlags launching = {Air, NoTurn};
constexpr PlayerAnimFlags onTongue = {Strafe, NoLassoTarget};

// A row is a state, how it plays and its flags, which may be left out. In the transitions written
// out below, those marked atEnd start from states that play Once, while a Loop state is left when
// a polled condition holds. Whoever changes how a state plays should look at its ways out too.
constexpr xAnimStateRow states[] = {
    {animState::idle01, Loop, Standing},
    {animState::idle02, Loop, Standing},
    {animState::idle03, Loop, Standing},
    {animState::idle04, Loop, Standing},
    {animState::idle05, Loop, Standing},
    {animState::idle06, Loop, Standing},
    {animState::idle07, Loop, Standing},
    {animState::idle08, Loop, Standing},
    {animState::idle09, Loop, Standing},
    {animState::idle10, Loop, Standing},
    {animState::idle11, Loop, Standing},
    {animState::idle12, Loop, Standing},
    {animState::idle13, Loop, Standing},
    {animState::slipIdle01, Loop, Standing},
    {animState::inactive01, Once, Standing},
    {animState::inactive02, Once, Standing},
    {animState::inactive03, Once, Standing},
    {animState::inactive04, Once, Standing},
    {animState::inactive05, Once, Standing},
    {animState::inactive06, Once, Standing},
    {animState::inactive07, Once, Standing},
    {animState::inactive08, Once, Standing},
    {animState::inactive09, Once, Standing},
    {animState::inactive10, Once, Standing},
    {animState::walk01, Loop, walking},
    {animState::run01, Loop, running},
    {animState::run02, Loop, running},
    {animState::run03, Loop, running},
    {animState::runOutOfWorld01, Loop, running},
    {animState::slipRun01, Loop, running},
    {animState::jumpStart01, Once, Air},
    {animState::jumpLift01, Loop, Air},
    {animState::jumpApex01, Once, Air},
    {animState::fall01, Loop, Air},
    {animState::land01, Once},
    {animState::landRun01, Once, Run},
    {animState::bounceStart01, Once, Air},
    {animState::bounceLift01, Loop, Air},
    {animState::bounceApex01, Once, Air},
    {animState::dJumpStart01, Once, Air},
    {animState::dJumpLift01, Loop, Air},
    {animState::fallHigh01, Once},
    {animState::landHigh01, Once},
    {animState::bspin01, Once, spinning},
    {animState::bbashAttack01, Loop, Striking},
    {animState::bbashStart01, Once},
    {animState::bbashStrike01, Once, Striking},
    {animState::bbashMiss01, Once},
    {animState::bbounceAttack01, Loop, Striking},
    {animState::bbounceStart01, Once},
    {animState::bbounceStrike01, Once},
    {animState::bbowl01, Once},
    {animState::bbowlStart01, Once},
    {animState::bbowlWindup01, Loop},
    {animState::bbowlToss01, Once},
    {animState::bbowlRecover01, Once, NoTurn},
    {animState::ledgeGrab01, Once, NoTurn},
    {animState::hit01, Once, NoTurn},
    {animState::hit02, Once, NoTurn},
    {animState::hit03, Once, NoTurn},
    {animState::hit04, Once, NoTurn},
    {animState::hit05, Once, NoTurn},
    {animState::defeated01, Hold, defeated},
    {animState::defeated02, Hold, defeated},
    {animState::defeated03, Hold, defeated},
    {animState::defeated04, Hold, defeated},
    {animState::defeated05, Hold, defeated},
    {animState::tongueSlide01, Loop, sliding},
    {animState::tongueStart01, Once, Air},
    {animState::tongueJump01, Once, Air},
    {animState::tongueJumpXtra01, Once, Air},
    {animState::tongueDJumpApex01, Once, Air},
    {animState::tongueFall01, Loop, Air},
    {animState::tongueLand01, Once, onTongue},
    {animState::tongueTumble01, Once, onTongue},
    {animState::goo01, Loop},
    {animState::goo02, Once},
    {animState::gooDefeated, Hold, defeated},
    {animState::wallLaunch01, Once, launching},
    {animState::wallFlight01, Once, Air},
    {animState::wallFlight02, Loop, Air},
    {animState::wallLand01, Once, Air},
    {animState::wallFall01, Loop, Air},
    {animState::boulderRoll01, Once, Air},
    {animState::boulderRoll02, Loop, Air},
    {animState::talk04, Loop, Standing},
    {animState::talk03, Loop, Standing},
    {animState::talk02, Loop, Standing},
    {animState::talk01, Loop, Standing},
    {animState::spatulaGrab01, Once, NoTurn},
};

/// Marks the ways into "RunOutOfWorld01". No condition reads it.
constexpr u32 outOfWorldTag = 0x200100;

// Groups of source states. The gaps in them, such as Inactive08 for the spin and the bowl, are
// part of how he plays.

constexpr auto standing = "Idle# SlipIdle01 Inactive#";
// In these patterns # stands for a number and * for any ending: Run# takes in Run01 to Run03, and
// Run* also RunOutOfWorld01. LandRun01 is not in this group, as movingOff has rows for it that
// wait for its end.
constexpr auto STANDARD_STATES = "Idle# Inactive# Walk01 Run* Slip* Land01 LandHigh01";
// Land* brings in LandRun01 too, so the rows that use this group can cut a running landing short.
constexpr auto onGround = "Idle# Inactive# Walk01 Run* Slip* Land*";
// The rows of `landing` start from these. DJumpLift01 is among them because no row written here
// takes it on to an apex or to Fall01: a double jump can stay in it down to the ground.
constexpr auto comingDown =
    "JumpApex01 Fall01 DJumpLift01 WallFlight# WallLand01 WallFall01 BbashMiss01";
constexpr auto aboveTrack = "TongueJump* TongueDJumpApex01 TongueFall01";

// Serves the hits and the defeats. The Hit and Defeated states are not in it, so a second hit
// cannot restart the first. JumpLift01, TongueFall01 and the boulder roll are not in it either,
// and the form <wanted;except> takes out BbashMiss01.
constexpr auto HIT_STATES =
    "Idle# Inactive# Walk01 Run# Slip* Land* JumpStart01 JumpApex01 DJump* Fall01 Bounce* Wall* "
    "TongueStart01 TongueSlide01 TongueJump* TongueDJumpApex01 TongueLand01 "
    "Bspin01 <Bbash*;BbashMiss01> Bbounce* Bbowl*";

constexpr auto spatulaFrom = "Idle# SlipIdle01 Inactive# Walk01 Run# Land01 LandRun01";
constexpr auto jumpFrom = "Idle# Inactive# Walk01 Run* Slip* Land* Goo01";
// Idle01 is the one idle state here, without the fidgets and poses. The two Bbounce states let a
// bubble bounce turn into an ordinary bounce.
constexpr auto bounceFrom =
    "Idle01 Walk01 Run* Slip* Land* JumpStart01 JumpApex01 DJump* Fall01 "
    "BbounceStart01 BbounceAttack01 BbashMiss01";
// Wall* lets one wall jump lead to the next, from WallLand01 as well as from WallFall01.
constexpr auto wallJumpFrom = "Jump* DJump* Fall01 Wall*";
constexpr auto bashFrom = "Idle# Inactive# Walk01 Run# Slip* Land*";
constexpr auto bubbleBounceFrom = "Jump* DJump* Bounce* Fall01 BbashMiss01";
// Holds states on the ground and in the air, while bowlFrom has only those on the ground, and of
// the landings not LandHigh01.
constexpr auto spinFrom =
    "Idle# <Inactive#;Inactive08> Walk01 Run# Slip* Land* Jump* DJump* Bounce* Fall01";
constexpr auto bowlFrom = "Idle# <Inactive#;Inactive08> Walk01 Run# Slip* Land01 LandRun01";
constexpr auto rollFrom = "Idle# Inactive# Walk01 Run* Slip* Land01 LandRun01";

// Idle01, Idle10 and Idle13 are not here, being the poses that standingStill chooses between. The
// pattern given to fidgetEndRows leaves out Idle10 and Idle13 as well, so a change to one may call
// for a change to the other.
constexpr const char* fidgets[] = {
    animState::idle02,     animState::idle03,     animState::idle04,     animState::idle05,
    animState::idle06,     animState::idle07,     animState::idle08,     animState::idle09,
    animState::idle11,     animState::idle12,     animState::inactive01, animState::inactive02,
    animState::inactive03, animState::inactive04, animState::inactive05, animState::inactive06,
    animState::inactive07, animState::inactive08, animState::inactive09, animState::inactive10,
};

constexpr const char* defeats[] = {animState::defeated01, animState::defeated02,
                                   animState::defeated03, animState::defeated04,
                                   animState::defeated05};

/// From the end of a move to whatever the stick asks for.
constexpr auto backOnFoot(const char* from) {
    // The fifth column is the priority, which settles it when several conditions hold at once:
    // with RunStoicCheck (1) and RunSlipCheck (4) both true, SlipRun01 is taken. All eight rows
    // wait for the end of `from`, so the move plays out first.
    return std::to_array<xAnimTransitionRow>({
        {from, animState::slipIdle01, IdleSlipCheck, IdleCB, 1, 0.15f, atEnd},
        {from, animState::idle01, IdleCheck, IdleCB, 1, 0.15f, atEnd},
        {from, animState::walk01, WalkCheck, nothing, 1, 0.15f, atEnd},
        {from, animState::run01, RunStoicCheck, nothing, 1, 0.15f, atEnd},
        {from, animState::run03, RunScaredCheck, nothing, 2, 0.15f, atEnd},
        {from, animState::run02, RunVictoryCheck, nothing, 3, 0.15f, atEnd},
        {from, animState::runOutOfWorld01, RunOutOfWorldCheck, nothing, 3, 0.15f, atEnd,
         outOfWorldTag},
        {from, animState::slipRun01, RunSlipCheck, SlipRunCB, 4, 0.15f, atEnd},
    });
}

/// Idle10 is his proud pose and Idle13 his scared one; the others are fidgets.
constexpr xAnimTransitionRow standingStill[] = {
    {"Land01 LandHigh01", animState::idle01, always, IdleCB, 0, 0.1f, atEnd},
    {"Idle01 Walk01 Run* SlipRun01", animState::slipIdle01, IdleSlipCheck, IdleCB, 1, 0.15f},
    {animState::landRun01, animState::slipIdle01, IdleSlipCheck, IdleCB, 1, 0.1f},
    {"Walk01 Run01 Slip*", animState::idle01, IdleCheck, IdleCB, 1, 0.15f},
    {animState::landRun01, animState::idle01, IdleCheck, IdleCB, 1, 0.1f},
    {"Idle01 Run02", animState::idle10, IdleVictoryCheck, IdleCB, 1, 0.15f},
    {"Idle01 Run03", animState::idle13, IdleScaredCheck, IdleCB, 1, 0.15f},
    {"Idle10 Idle13 Run02 Run03", animState::idle01, IdleStoicCheck, IdleCB, 1, 0.15f},
};

// The rows from STANDARD_STATES are polled and act at once, while LandRun01 has atEnd rows so that
// the landing plays out. Slipping, running out of the world and falling can still interrupt it, as
// onGround includes it. The bash and the jump have 10 and the bounce 15, so each wins over a
// change of pace, and a bounce over a jump.
constexpr xAnimTransitionRow movingOff[] = {
    {STANDARD_STATES, animState::walk01, WalkCheck, NoSlipCB, 1, 0.15f},
    {STANDARD_STATES, animState::run01, RunStoicCheck, NoSlipCB, 1, 0.15f},
    {STANDARD_STATES, animState::run02, RunVictoryCheck, NoSlipCB, 3, 0.15f},
    {STANDARD_STATES, animState::run03, RunScaredCheck, NoSlipCB, 2, 0.15f},
    {onGround, animState::slipRun01, RunSlipCheck, SlipRunCB, 2, 0.15f},
    {onGround, animState::runOutOfWorld01, RunOutOfWorldCheck, NoSlipCB, 2, 0.15f, polled,
     outOfWorldTag},
    {onGround, animState::fall01, FallCheck, NoSlipCB, 1, 0.15f},
    {bashFrom, animState::bbashStart01, BubbleBashCheck, BubbleBashCB, 10, 0.0f},
    {animState::landRun01, animState::walk01, WalkCheck, nothing, 1, 0.15f, atEnd},
    {animState::landRun01, animState::run01, RunStoicCheck, nothing, 1, 0.1f, atEnd},
    {animState::landRun01, animState::run02, RunVictoryCheck, nothing, 3, 0.1f, atEnd},
    {animState::landRun01, animState::run03, RunScaredCheck, nothing, 2, 0.1f, atEnd},
    {animState::landRun01, animState::runOutOfWorld01, RunOutOfWorldCheck, nothing, 3, 0.1f, atEnd,
     outOfWorldTag},
    {animState::landRun01, animState::slipRun01, RunSlipCheck, SlipRunCB, 2, 0.1f, atEnd},
    {jumpFrom, animState::jumpStart01, JumpCheck, JumpCB, 10, 0.15f},
    {bounceFrom, animState::bounceStart01, BounceCheck, BounceCB, 15, 0.15f},
};

// With 20 these win over walking (1), jumping (10) and bouncing (15). The way back is in hitEnd,
// which takes all five to Idle01 once they have played.
constexpr xAnimTransitionRow hits[] = {
    {HIT_STATES, animState::hit01, Hit01Check, Hit01CB, 20, 0.15f},
    {HIT_STATES, animState::hit02, Hit02Check, Hit02CB, 20, 0.15f},
    {HIT_STATES, animState::hit03, Hit03Check, Hit03CB, 20, 0.15f},
    {HIT_STATES, animState::hit04, Hit04Check, Hit04CB, 20, 0.15f},
    {HIT_STATES, animState::hit05, Hit05Check, Hit05CB, 20, 0.15f},
};

// A double jump off the track goes through TongueSlide01, TongueJump01, TongueJumpXtra01,
// TongueDJumpApex01 and TongueFall01, then over TongueLand01 back to TongueSlide01. In
// TongueFall01 the prefall jump has 15 and the double jump 10, so when both conditions hold he
// gets the first jump. Coming down beside the track leads to the ordinary states on foot, where
// slipping (4) goes before running or walking (3), and these before Land01 (1).
constexpr xAnimTransitionRow alongTheTrack[] = {
    {animState::tongueStart01, animState::tongueSlide01, always, nothing, 0, 0.0f, atEnd},
    {"Tongue(Start|Slide|Land)01", animState::tongueFall01, TrackFallCheck, TrackFallCB, 9, 0.15f},
    {animState::tongueDJumpApex01, animState::tongueFall01, always, nothing, 0, 0.2f, atEnd},
    {animState::tongueJump01, animState::tongueFall01, always, nothing, 0, 0.08f, atEnd},
    {animState::tongueLand01, animState::tongueSlide01, always, nothing, 0, 0.08f, atEnd},
    {"TongueSlide01 TongueLand01", animState::tongueJump01, JumpCheck, JumpCB, 10, 0.15f},
    {animState::tongueFall01, animState::tongueJump01, TrackPrefallJumpCheck, JumpCB, 15, 0.15f},
    {animState::tongueFall01, animState::tongueDJumpApex01, DblJumpCheck, DblJumpCB, 10, 0.2f},
    {aboveTrack, animState::tongueLand01, LandTrackCheck, SlideTrackCB, 1, 0.15f},
    {aboveTrack, animState::land01, LandNoTrackCheck, NoslideTrackCB, 1, 0.15f},
    {aboveTrack, animState::landRun01, LandNoTrackFastCheck, nothing, 3, 0.15f},
    {aboveTrack, animState::walk01, LandNoTrackWalkCheck, nothing, 3, 0.15f},
    {aboveTrack, animState::slipRun01, LandNoTrackSlipRunCheck, SlipRunCB, 4, 0.15f},
    {aboveTrack, animState::slipIdle01, LandNoTrackSlipIdleCheck, nothing, 4, 0.15f},
    {animState::tongueJump01, animState::tongueJumpXtra01, DblJumpCheck, TongueDblJumpCB, 10, 0.0f,
     keepTime},
    {animState::tongueJumpXtra01, animState::tongueDJumpApex01, always, TongueDblSpinCB, 1, 0.0f,
     atEnd},
};

// BoulderRoll01 plays once as the windup, and BoulderRoll02 loops until one of the polled
// conditions holds. All ways out have 10, so here the priority does not choose between them as it
// does in backOnFoot. Neither state is in jumpFrom or HIT_STATES, so he must leave the ball before
// those rows apply.
constexpr xAnimTransitionRow ball[] = {
    {rollFrom, animState::boulderRoll01, BoulderRollCheck, BoulderRollWindupCB, 10, 0.5f},
    {animState::boulderRoll01, animState::boulderRoll02, always, BoulderRollCB, 0, 0.0f, atEnd},
    {animState::boulderRoll02, animState::slipIdle01, IdleSlipCheck, nothing, 10, 0.25f},
    {animState::boulderRoll02, animState::idle01, IdleCheck, nothing, 10, 0.25f},
    {animState::boulderRoll02, animState::walk01, WalkCheck, nothing, 10, 0.25f},
    {animState::boulderRoll02, animState::run01, RunStoicCheck, nothing, 10, 0.25f},
    {animState::boulderRoll02, animState::run02, RunVictoryCheck, nothing, 10, 0.25f},
    {animState::boulderRoll02, animState::run03, RunScaredCheck, nothing, 10, 0.25f},
    {animState::boulderRoll02, animState::runOutOfWorld01, RunOutOfWorldCheck, nothing, 10, 0.25f,
     polled, outOfWorldTag},
    {animState::boulderRoll02, animState::slipRun01, RunSlipCheck, SlipRunCB, 10, 0.25f},
    {animState::boulderRoll02, animState::fall01, FallCheck, nothing, 10, 0.25f},
};

// These two steps go by time alone and pass JumpLift01 by. From JumpApex01 on, the rows of
// `landing` can cut in.
constexpr xAnimTransitionRow jumpEnds[] = {
    {animState::jumpStart01, animState::jumpApex01, always, nothing, 0, 0.08f, atEnd},
    {animState::jumpApex01, animState::fall01, always, nothing, 0, 0.08f, atEnd},
};

// The sources of the last row do not include DJump*, so a double jump cannot follow another
// directly. JumpLift01 is where a bubble bounce that turns into a jump arrives, and JumpApexCheck
// ends its loop.
constexpr xAnimTransitionRow doubleJump[] = {
    {animState::dJumpStart01, animState::dJumpLift01, always, nothing, 0, 0.0f, atEnd},
    {animState::jumpLift01, animState::jumpApex01, JumpApexCheck, nothing, 1, 0.15f},
    {"Jump* Bounce* Fall01", animState::dJumpStart01, DblJumpCheck, DblJumpCB, 10, 0.15f},
};

// Launch, WallFlight01 and the looping WallFlight02 follow each other by time, and WallFlight#
// lets him meet a wall during either flight. From WallLand01 he can launch again (10), return to
// WallFlight02 when its check holds, or, if the state runs out, drop into WallFall01. That loops
// until he lands or launches from a wall again.
constexpr xAnimTransitionRow wallJump[] = {
    {wallJumpFrom, animState::wallLaunch01, WallJumpLaunchCheck, WallJumpLaunchCallback, 10, 0.15f},
    {animState::wallLaunch01, animState::wallFlight01, always, WallJumpCallback, 0, 0.0f, atEnd},
    {animState::wallFlight01, animState::wallFlight02, always, nothing, 0, 0.0f, atEnd},
    {"WallFlight#", animState::wallLand01, WallJumpFlightLandCheck, WallJumpFlightLandCallback, 0,
     0.08f},
    {animState::wallLand01, animState::wallFlight02, WallJumpLandFlightCheck,
     WallJumpLandFlightCallback, 0, 0.08f},
    {animState::wallLand01, animState::wallFall01, always, nothing, 0, 0.15f, atEnd},
};

// Should several of these checks hold at one touchdown, the priority decides: slipping (4), then
// running (3), then a high fall (2), then a plain landing (1).
constexpr xAnimTransitionRow landing[] = {
    {comingDown, animState::land01, LandCheck, LandCallback, 1, 0.15f},
    {comingDown, animState::landHigh01, LandHighCheck, LandCallback, 2, 0.15f},
    {comingDown, animState::landRun01, LandRunCheck, LandCallback, 3, 0.15f},
    {comingDown, animState::slipRun01, LandSlipRunCheck, LandSlipRunCallback, 4, 0.15f},
    {comingDown, animState::slipIdle01, LandSlipIdleCheck, LandCallback, 4, 0.15f},
};

// The blend is 0.05, a third of the 0.15 that most moves take, so the spin shows sooner after the
// button.
constexpr xAnimTransitionRow spinStart[] = {
    {spinFrom, animState::bspin01, BubbleSpinCheck, BubbleSpinCB, 10, 0.05f},
};

constexpr xAnimTransitionRow spinFall[] = {
    {animState::bspin01, animState::fall01, always, nothing, 1, 0.15f, atEnd},
};

// The way into the bash is in movingOff. A strike can come during the start as well as the attack,
// and its 2 beats the 1 of going on to the attack or the miss. Strike and miss both end in Fall01,
// from where `landing` takes over.
constexpr xAnimTransitionRow bubbleBash[] = {
    {animState::bbashStart01, animState::bbashAttack01, always, nothing, 1, 0.0f, atEnd},
    {"BbashStart01 BbashAttack01", animState::bbashStrike01, BBashStrikeCheck, BBashStrikeCB, 2,
     0.1f},
    {animState::bbashAttack01, animState::bbashMiss01, BBashToJumpCheck, nothing, 1, 0.1f},
    {"BbashStrike01 BbashMiss01", animState::fall01, always, nothing, 1, 0.15f, atEnd},
};

// The two ways out of BbounceAttack01 have equal priority. After the strike backOnFoot takes over,
// and JumpLift01 goes on to its apex through doubleJump.
constexpr xAnimTransitionRow bubbleBounce[] = {
    {bubbleBounceFrom, animState::bbounceStart01, BubbleBounceCheck, BubbleBounceCB, 10, 0.15f},
    {animState::bbounceStart01, animState::bbounceAttack01, always, BBounceAttackCB, 1, 0.1f,
     atEnd},
    {animState::bbounceAttack01, animState::bbounceStrike01, BBounceStrikeCheck, BBounceStrikeCB, 1,
     0.0f},
    {animState::bbounceAttack01, animState::jumpLift01, BBounceToJumpCheck, BBounceToJumpCB, 1,
     0.1f},
};

// BbowlWindup01 loops until BbowlWindupEndCheck holds, so the windup has no fixed length, while
// the toss plays out. The polled rows let walking or running cut the recovery short, ranked as in
// backOnFoot; if none applies, the last row ends it in Idle01.
constexpr xAnimTransitionRow bubbleBowl[] = {
    {bowlFrom, animState::bbowlStart01, BbowlCheck, BbowlCB, 10, 0.1f},
    {animState::bbowlStart01, animState::bbowlWindup01, always, nothing, 1, 0.15f, atEnd},
    {animState::bbowlWindup01, animState::bbowlToss01, BbowlWindupEndCheck, nothing, 1, 0.15f},
    {animState::bbowlToss01, animState::bbowlRecover01, always, BbowlTossEndCB, 1, 0.15f, atEnd},
    {animState::bbowlRecover01, animState::walk01, BbowlRecoverWalkCheck, nothing, 1, 0.15f},
    {animState::bbowlRecover01, animState::run01, BbowlRecoverRunCheck, nothing, 1, 0.15f},
    {animState::bbowlRecover01, animState::run03, BbowlRecoverRunScaredCheck, nothing, 2, 0.15f},
    {animState::bbowlRecover01, animState::run02, BbowlRecoverRunVictoryCheck, nothing, 3, 0.15f},
    {animState::bbowlRecover01, animState::runOutOfWorld01, BbowlRecoverRunOutOfWorldCheck, nothing,
     3, 0.15f, polled, outOfWorldTag},
    {animState::bbowlRecover01, animState::slipRun01, BbowlRecoverRunSlipCheck, SlipRunCB, 4,
     0.15f},
    {animState::bbowlRecover01, animState::idle01, always, IdleCB, 1, 0.15f, atEnd},
};

// Order counts between rows of equal priority, so moving a group can change how he plays although
// no row has changed. One such pair is backOnFoot(bspin01) and spinFall: the latter has no
// condition and shares priority 1 with the idle, walk and Run01 rows before it.
constexpr auto transitions = joinRows<xAnimTransitionRow>(
    spatulaRows(spatulaFrom, 2), fidgetEndRows("<Idle#;Idle(10|13)>"), standingStill,
    fidgetRows(fidgets), movingOff, hits,
    defeatRows(HIT_STATES, defeats, 30, animState::gooDefeated, 30),
    slideTrackRows(onGround, animState::tongueStart01, animState::tongueSlide01), alongTheTrack,
    ball, jumpEnds, bounceRows(), doubleJump, wallJump, landing, spinStart,
    backOnFoot(animState::bspin01), spinFall, bubbleBash, bubbleBounce,
    backOnFoot(animState::bbounceStrike01), ledgeRows("Jump* DJump* Fall01"), bubbleBowl);

constexpr xAnimTransitionRow hitEnd[] = {
    {"Hit#", animState::idle01, always, IdleCB, 0, 0.15f, atEnd},
};

/// Added after those of the bungee and the cruise bubble, and so winning ties with them.
constexpr auto lateTransitions = joinRows<xAnimTransitionRow>(hitEnd, talkRows(standing, nothing));

}  // namespace

xAnimTable* zEntPlayer_AnimTable() {
    xAnimTable* const table = xAnimTableBuild("QZ", states, transitions);
    // Both add to the table just built, and before the late rows, whose ties with them depend on
    // that order.
    bungee_state::insert_animations(*table);
    cruise_bubble::insert_player_animations(*table);
    xAnimTableAddTransitions(table, lateTransitions);
    return table;
}

xAnimTable* zEntPlayer_AirholmQZAnimTable() {
    // The same states without transitions: nothing in this table leads from one to another, so a
    // state lasts until code sets the next.
    return xAnimTableBuild("QZ", states);
}
