// What the hero can do, and when.

#include "player/anim/zPlayerAnimCommonRows.h"
#include "player/anim/zPlayerAnimHero.h"
#include "player/anim/zPlayerAnimTables.h"
#include "player/bungee/bungee_state.h"
#include "player/cruise/cruise_bubble.h"
#include "render/anim/xAnimStateNames.h"

namespace {

using namespace player_anim_rows;

constexpr PlayerAnimFlags spinning = {Air, Strafe};
constexpr PlayerAnimFlags launching = {Air, NoTurn};
constexpr PlayerAnimFlags onTongue = {Strafe, NoLassoTarget};

constexpr xAnimStateRow states[] = {
    {anim_state::idle01, Loop, Standing},
    {anim_state::idle02, Loop, Standing},
    {anim_state::idle03, Loop, Standing},
    {anim_state::idle04, Loop, Standing},
    {anim_state::idle05, Loop, Standing},
    {anim_state::idle06, Loop, Standing},
    {anim_state::idle07, Loop, Standing},
    {anim_state::idle08, Loop, Standing},
    {anim_state::idle09, Loop, Standing},
    {anim_state::idle10, Loop, Standing},
    {anim_state::idle11, Loop, Standing},
    {anim_state::idle12, Loop, Standing},
    {anim_state::idle13, Loop, Standing},
    {anim_state::slipIdle01, Loop, Standing},
    {anim_state::inactive01, Once, Standing},
    {anim_state::inactive02, Once, Standing},
    {anim_state::inactive03, Once, Standing},
    {anim_state::inactive04, Once, Standing},
    {anim_state::inactive05, Once, Standing},
    {anim_state::inactive06, Once, Standing},
    {anim_state::inactive07, Once, Standing},
    {anim_state::inactive08, Once, Standing},
    {anim_state::inactive09, Once, Standing},
    {anim_state::inactive10, Once, Standing},
    {anim_state::walk01, Loop, walking},
    {anim_state::run01, Loop, running},
    {anim_state::run02, Loop, running},
    {anim_state::run03, Loop, running},
    {anim_state::runOutOfWorld01, Loop, running},
    {anim_state::slipRun01, Loop, running},
    {anim_state::jumpStart01, Once, Air},
    {anim_state::jumpLift01, Loop, Air},
    {anim_state::jumpApex01, Once, Air},
    {anim_state::fall01, Loop, Air},
    {anim_state::land01, Once},
    {anim_state::landRun01, Once, Run},
    {anim_state::bounceStart01, Once, Air},
    {anim_state::bounceLift01, Loop, Air},
    {anim_state::bounceApex01, Once, Air},
    {anim_state::dJumpStart01, Once, Air},
    {anim_state::dJumpLift01, Loop, Air},
    {anim_state::fallHigh01, Once},
    {anim_state::landHigh01, Once},
    {anim_state::bspin01, Once, spinning},
    {anim_state::bbashAttack01, Loop, Striking},
    {anim_state::bbashStart01, Once},
    {anim_state::bbashStrike01, Once, Striking},
    {anim_state::bbashMiss01, Once},
    {anim_state::bbounceAttack01, Loop, Striking},
    {anim_state::bbounceStart01, Once},
    {anim_state::bbounceStrike01, Once},
    {anim_state::bbowl01, Once},
    {anim_state::bbowlStart01, Once},
    {anim_state::bbowlWindup01, Loop},
    {anim_state::bbowlToss01, Once},
    {anim_state::bbowlRecover01, Once, NoTurn},
    {anim_state::ledgeGrab01, Once, NoTurn},
    {anim_state::hit01, Once, NoTurn},
    {anim_state::hit02, Once, NoTurn},
    {anim_state::hit03, Once, NoTurn},
    {anim_state::hit04, Once, NoTurn},
    {anim_state::hit05, Once, NoTurn},
    {anim_state::defeated01, Hold, defeated},
    {anim_state::defeated02, Hold, defeated},
    {anim_state::defeated03, Hold, defeated},
    {anim_state::defeated04, Hold, defeated},
    {anim_state::defeated05, Hold, defeated},
    {anim_state::tongueSlide01, Loop, sliding},
    {anim_state::tongueStart01, Once, Air},
    {anim_state::tongueJump01, Once, Air},
    {anim_state::tongueJumpXtra01, Once, Air},
    {anim_state::tongueDJumpApex01, Once, Air},
    {anim_state::tongueFall01, Loop, Air},
    {anim_state::tongueLand01, Once, onTongue},
    {anim_state::tongueTumble01, Once, onTongue},
    {anim_state::goo01, Loop},
    {anim_state::goo02, Once},
    {anim_state::gooDefeated, Hold, defeated},
    {anim_state::wallLaunch01, Once, launching},
    {anim_state::wallFlight01, Once, Air},
    {anim_state::wallFlight02, Loop, Air},
    {anim_state::wallLand01, Once, Air},
    {anim_state::wallFall01, Loop, Air},
    {anim_state::boulderRoll01, Once, Air},
    {anim_state::boulderRoll02, Loop, Air},
    {anim_state::talk04, Loop, Standing},
    {anim_state::talk03, Loop, Standing},
    {anim_state::talk02, Loop, Standing},
    {anim_state::talk01, Loop, Standing},
    {anim_state::spatulaGrab01, Once, NoTurn},
};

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

constexpr const char* fidgets[] = {
    anim_state::idle02,     anim_state::idle03,     anim_state::idle04,     anim_state::idle05,
    anim_state::idle06,     anim_state::idle07,     anim_state::idle08,     anim_state::idle09,
    anim_state::idle11,     anim_state::idle12,     anim_state::inactive01, anim_state::inactive02,
    anim_state::inactive03, anim_state::inactive04, anim_state::inactive05, anim_state::inactive06,
    anim_state::inactive07, anim_state::inactive08, anim_state::inactive09, anim_state::inactive10,
};

constexpr const char* defeats[] = {anim_state::defeated01, anim_state::defeated02,
                                   anim_state::defeated03, anim_state::defeated04,
                                   anim_state::defeated05};

/// From the end of a move to whatever the stick asks for.
constexpr auto backOnFoot(const char* from) {
    return std::to_array<xAnimTransitionRow>({
        {from, anim_state::slipIdle01, IdleSlipCheck, IdleCB, 1, 0.15f, atEnd},
        {from, anim_state::idle01, IdleCheck, IdleCB, 1, 0.15f, atEnd},
        {from, anim_state::walk01, WalkCheck, nothing, 1, 0.15f, atEnd},
        {from, anim_state::run01, RunStoicCheck, nothing, 1, 0.15f, atEnd},
        {from, anim_state::run03, RunScaredCheck, nothing, 2, 0.15f, atEnd},
        {from, anim_state::run02, RunVictoryCheck, nothing, 3, 0.15f, atEnd},
        {from, anim_state::runOutOfWorld01, RunOutOfWorldCheck, nothing, 3, 0.15f, atEnd,
         outOfWorldTag},
        {from, anim_state::slipRun01, RunSlipCheck, SlipRunCB, 4, 0.15f, atEnd},
    });
}

/// Idle10 is his proud pose and Idle13 his scared one; the others are fidgets.
constexpr xAnimTransitionRow standingStill[] = {
    {"Land01 LandHigh01", anim_state::idle01, always, IdleCB, 0, 0.1f, atEnd},
    {"Idle01 Walk01 Run* SlipRun01", anim_state::slipIdle01, IdleSlipCheck, IdleCB, 1, 0.15f},
    {anim_state::landRun01, anim_state::slipIdle01, IdleSlipCheck, IdleCB, 1, 0.1f},
    {"Walk01 Run01 Slip*", anim_state::idle01, IdleCheck, IdleCB, 1, 0.15f},
    {anim_state::landRun01, anim_state::idle01, IdleCheck, IdleCB, 1, 0.1f},
    {"Idle01 Run02", anim_state::idle10, IdleVictoryCheck, IdleCB, 1, 0.15f},
    {"Idle01 Run03", anim_state::idle13, IdleScaredCheck, IdleCB, 1, 0.15f},
    {"Idle10 Idle13 Run02 Run03", anim_state::idle01, IdleStoicCheck, IdleCB, 1, 0.15f},
};

constexpr xAnimTransitionRow movingOff[] = {
    {STANDARD_STATES, anim_state::walk01, WalkCheck, NoSlipCB, 1, 0.15f},
    {STANDARD_STATES, anim_state::run01, RunStoicCheck, NoSlipCB, 1, 0.15f},
    {STANDARD_STATES, anim_state::run02, RunVictoryCheck, NoSlipCB, 3, 0.15f},
    {STANDARD_STATES, anim_state::run03, RunScaredCheck, NoSlipCB, 2, 0.15f},
    {onGround, anim_state::slipRun01, RunSlipCheck, SlipRunCB, 2, 0.15f},
    {onGround, anim_state::runOutOfWorld01, RunOutOfWorldCheck, NoSlipCB, 2, 0.15f, polled,
     outOfWorldTag},
    {onGround, anim_state::fall01, FallCheck, NoSlipCB, 1, 0.15f},
    {bashFrom, anim_state::bbashStart01, BubbleBashCheck, BubbleBashCB, 10, 0.0f},
    {anim_state::landRun01, anim_state::walk01, WalkCheck, nothing, 1, 0.15f, atEnd},
    {anim_state::landRun01, anim_state::run01, RunStoicCheck, nothing, 1, 0.1f, atEnd},
    {anim_state::landRun01, anim_state::run02, RunVictoryCheck, nothing, 3, 0.1f, atEnd},
    {anim_state::landRun01, anim_state::run03, RunScaredCheck, nothing, 2, 0.1f, atEnd},
    {anim_state::landRun01, anim_state::runOutOfWorld01, RunOutOfWorldCheck, nothing, 3, 0.1f,
     atEnd, outOfWorldTag},
    {anim_state::landRun01, anim_state::slipRun01, RunSlipCheck, SlipRunCB, 2, 0.1f, atEnd},
    {jumpFrom, anim_state::jumpStart01, JumpCheck, JumpCB, 10, 0.15f},
    {bounceFrom, anim_state::bounceStart01, BounceCheck, BounceCB, 15, 0.15f},
};

constexpr xAnimTransitionRow hits[] = {
    {HIT_STATES, anim_state::hit01, Hit01Check, Hit01CB, 20, 0.15f},
    {HIT_STATES, anim_state::hit02, Hit02Check, Hit02CB, 20, 0.15f},
    {HIT_STATES, anim_state::hit03, Hit03Check, Hit03CB, 20, 0.15f},
    {HIT_STATES, anim_state::hit04, Hit04Check, Hit04CB, 20, 0.15f},
    {HIT_STATES, anim_state::hit05, Hit05Check, Hit05CB, 20, 0.15f},
};

constexpr xAnimTransitionRow alongTheTrack[] = {
    {anim_state::tongueStart01, anim_state::tongueSlide01, always, nothing, 0, 0.0f, atEnd},
    {"Tongue(Start|Slide|Land)01", anim_state::tongueFall01, TrackFallCheck, TrackFallCB, 9, 0.15f},
    {anim_state::tongueDJumpApex01, anim_state::tongueFall01, always, nothing, 0, 0.2f, atEnd},
    {anim_state::tongueJump01, anim_state::tongueFall01, always, nothing, 0, 0.08f, atEnd},
    {anim_state::tongueLand01, anim_state::tongueSlide01, always, nothing, 0, 0.08f, atEnd},
    {"TongueSlide01 TongueLand01", anim_state::tongueJump01, JumpCheck, JumpCB, 10, 0.15f},
    {anim_state::tongueFall01, anim_state::tongueJump01, TrackPrefallJumpCheck, JumpCB, 15, 0.15f},
    {anim_state::tongueFall01, anim_state::tongueDJumpApex01, DblJumpCheck, DblJumpCB, 10, 0.2f},
    {aboveTrack, anim_state::tongueLand01, LandTrackCheck, SlideTrackCB, 1, 0.15f},
    {aboveTrack, anim_state::land01, LandNoTrackCheck, NoslideTrackCB, 1, 0.15f},
    {aboveTrack, anim_state::landRun01, LandNoTrackFastCheck, nothing, 3, 0.15f},
    {aboveTrack, anim_state::walk01, LandNoTrackWalkCheck, nothing, 3, 0.15f},
    {aboveTrack, anim_state::slipRun01, LandNoTrackSlipRunCheck, SlipRunCB, 4, 0.15f},
    {aboveTrack, anim_state::slipIdle01, LandNoTrackSlipIdleCheck, nothing, 4, 0.15f},
    {anim_state::tongueJump01, anim_state::tongueJumpXtra01, DblJumpCheck, TongueDblJumpCB, 10,
     0.0f, keepTime},
    {anim_state::tongueJumpXtra01, anim_state::tongueDJumpApex01, always, TongueDblSpinCB, 1, 0.0f,
     atEnd},
};

constexpr xAnimTransitionRow ball[] = {
    {rollFrom, anim_state::boulderRoll01, BoulderRollCheck, BoulderRollWindupCB, 10, 0.5f},
    {anim_state::boulderRoll01, anim_state::boulderRoll02, always, BoulderRollCB, 0, 0.0f, atEnd},
    {anim_state::boulderRoll02, anim_state::slipIdle01, IdleSlipCheck, nothing, 10, 0.25f},
    {anim_state::boulderRoll02, anim_state::idle01, IdleCheck, nothing, 10, 0.25f},
    {anim_state::boulderRoll02, anim_state::walk01, WalkCheck, nothing, 10, 0.25f},
    {anim_state::boulderRoll02, anim_state::run01, RunStoicCheck, nothing, 10, 0.25f},
    {anim_state::boulderRoll02, anim_state::run02, RunVictoryCheck, nothing, 10, 0.25f},
    {anim_state::boulderRoll02, anim_state::run03, RunScaredCheck, nothing, 10, 0.25f},
    {anim_state::boulderRoll02, anim_state::runOutOfWorld01, RunOutOfWorldCheck, nothing, 10, 0.25f,
     polled, outOfWorldTag},
    {anim_state::boulderRoll02, anim_state::slipRun01, RunSlipCheck, SlipRunCB, 10, 0.25f},
    {anim_state::boulderRoll02, anim_state::fall01, FallCheck, nothing, 10, 0.25f},
};

constexpr xAnimTransitionRow jumpEnds[] = {
    {anim_state::jumpStart01, anim_state::jumpApex01, always, nothing, 0, 0.08f, atEnd},
    {anim_state::jumpApex01, anim_state::fall01, always, nothing, 0, 0.08f, atEnd},
};

constexpr xAnimTransitionRow doubleJump[] = {
    {anim_state::dJumpStart01, anim_state::dJumpLift01, always, nothing, 0, 0.0f, atEnd},
    {anim_state::jumpLift01, anim_state::jumpApex01, JumpApexCheck, nothing, 1, 0.15f},
    {"Jump* Bounce* Fall01", anim_state::dJumpStart01, DblJumpCheck, DblJumpCB, 10, 0.15f},
};

constexpr xAnimTransitionRow wallJump[] = {
    {wallJumpFrom, anim_state::wallLaunch01, WallJumpLaunchCheck, WallJumpLaunchCallback, 10,
     0.15f},
    {anim_state::wallLaunch01, anim_state::wallFlight01, always, WallJumpCallback, 0, 0.0f, atEnd},
    {anim_state::wallFlight01, anim_state::wallFlight02, always, nothing, 0, 0.0f, atEnd},
    {"WallFlight#", anim_state::wallLand01, WallJumpFlightLandCheck, WallJumpFlightLandCallback, 0,
     0.08f},
    {anim_state::wallLand01, anim_state::wallFlight02, WallJumpLandFlightCheck,
     WallJumpLandFlightCallback, 0, 0.08f},
    {anim_state::wallLand01, anim_state::wallFall01, always, nothing, 0, 0.15f, atEnd},
};

constexpr xAnimTransitionRow landing[] = {
    {comingDown, anim_state::land01, LandCheck, LandCallback, 1, 0.15f},
    {comingDown, anim_state::landHigh01, LandHighCheck, LandCallback, 2, 0.15f},
    {comingDown, anim_state::landRun01, LandRunCheck, LandCallback, 3, 0.15f},
    {comingDown, anim_state::slipRun01, LandSlipRunCheck, LandSlipRunCallback, 4, 0.15f},
    {comingDown, anim_state::slipIdle01, LandSlipIdleCheck, LandCallback, 4, 0.15f},
};

constexpr xAnimTransitionRow spinStart[] = {
    {spinFrom, anim_state::bspin01, BubbleSpinCheck, BubbleSpinCB, 10, 0.05f},
};

constexpr xAnimTransitionRow spinFall[] = {
    {anim_state::bspin01, anim_state::fall01, always, nothing, 1, 0.15f, atEnd},
};

constexpr xAnimTransitionRow bubbleBash[] = {
    {anim_state::bbashStart01, anim_state::bbashAttack01, always, nothing, 1, 0.0f, atEnd},
    {"BbashStart01 BbashAttack01", anim_state::bbashStrike01, BBashStrikeCheck, BBashStrikeCB, 2,
     0.1f},
    {anim_state::bbashAttack01, anim_state::bbashMiss01, BBashToJumpCheck, nothing, 1, 0.1f},
    {"BbashStrike01 BbashMiss01", anim_state::fall01, always, nothing, 1, 0.15f, atEnd},
};

constexpr xAnimTransitionRow bubbleBounce[] = {
    {bubbleBounceFrom, anim_state::bbounceStart01, BubbleBounceCheck, BubbleBounceCB, 10, 0.15f},
    {anim_state::bbounceStart01, anim_state::bbounceAttack01, always, BBounceAttackCB, 1, 0.1f,
     atEnd},
    {anim_state::bbounceAttack01, anim_state::bbounceStrike01, BBounceStrikeCheck, BBounceStrikeCB,
     1, 0.0f},
    {anim_state::bbounceAttack01, anim_state::jumpLift01, BBounceToJumpCheck, BBounceToJumpCB, 1,
     0.1f},
};

constexpr xAnimTransitionRow bubbleBowl[] = {
    {bowlFrom, anim_state::bbowlStart01, BbowlCheck, BbowlCB, 10, 0.1f},
    {anim_state::bbowlStart01, anim_state::bbowlWindup01, always, nothing, 1, 0.15f, atEnd},
    {anim_state::bbowlWindup01, anim_state::bbowlToss01, BbowlWindupEndCheck, nothing, 1, 0.15f},
    {anim_state::bbowlToss01, anim_state::bbowlRecover01, always, BbowlTossEndCB, 1, 0.15f, atEnd},
    {anim_state::bbowlRecover01, anim_state::walk01, BbowlRecoverWalkCheck, nothing, 1, 0.15f},
    {anim_state::bbowlRecover01, anim_state::run01, BbowlRecoverRunCheck, nothing, 1, 0.15f},
    {anim_state::bbowlRecover01, anim_state::run03, BbowlRecoverRunScaredCheck, nothing, 2, 0.15f},
    {anim_state::bbowlRecover01, anim_state::run02, BbowlRecoverRunVictoryCheck, nothing, 3, 0.15f},
    {anim_state::bbowlRecover01, anim_state::runOutOfWorld01, BbowlRecoverRunOutOfWorldCheck,
     nothing, 3, 0.15f, polled, outOfWorldTag},
    {anim_state::bbowlRecover01, anim_state::slipRun01, BbowlRecoverRunSlipCheck, SlipRunCB, 4,
     0.15f},
    {anim_state::bbowlRecover01, anim_state::idle01, always, IdleCB, 1, 0.15f, atEnd},
};

constexpr auto transitions = joinRows<xAnimTransitionRow>(
    spatulaRows(spatulaFrom, 2), fidgetEndRows("<Idle#;Idle(10|13)>"), standingStill,
    fidgetRows(fidgets), movingOff, hits,
    defeatRows(HIT_STATES, defeats, 30, anim_state::gooDefeated, 30),
    slideTrackRows(onGround, anim_state::tongueStart01, anim_state::tongueSlide01), alongTheTrack,
    ball, jumpEnds, bounceRows(), doubleJump, wallJump, landing, spinStart,
    backOnFoot(anim_state::bspin01), spinFall, bubbleBash, bubbleBounce,
    backOnFoot(anim_state::bbounceStrike01), ledgeRows("Jump* DJump* Fall01"), bubbleBowl);

constexpr xAnimTransitionRow hitEnd[] = {
    {"Hit#", anim_state::idle01, always, IdleCB, 0, 0.15f, atEnd},
};

/// Added after those of the bungee and the cruise bubble, and so winning ties with them.
constexpr auto lateTransitions = joinRows<xAnimTransitionRow>(hitEnd, talkRows(standing, nothing));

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
