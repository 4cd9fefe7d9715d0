// What Tewla can do, and when.

#include "player/anim/zPlayerAnimCommonRows.h"
#include "player/anim/zPlayerAnimTables.h"
#include "player/anim/zPlayerAnimTewla.h"
#include "render/anim/xAnimStateNames.h"

namespace {

using namespace playerAnimRows;

// Worn by the five TailSlide states other than TailSlide01 itself. TailSlideLand01 is among them,
// so she stays flagged as airborne until the slide loop takes over.
constexpr PlayerAnimFlags aboveTrack = {Air, NoLassoTarget};

// The rows further down find these states by name, often through wildcards. A new state whose name
// begins with Land would therefore join every group written with Land*, and could at once be
// jumped, walked or fallen out of.
constexpr xAnimStateRow states[] = {
    {animState::idle01, Loop, Standing},
    {animState::idle01b, Loop, Standing},
    {animState::idle01c, Loop, Standing},
    {animState::idle02, Loop, Standing},
    {animState::idle04, Loop, Standing},
    {animState::idle05, Loop, Standing},
    {animState::inactiveSleep, Once, Standing},
    {animState::slipIdle01, Loop, Standing},
    {animState::inactive01, Once, Standing},
    {animState::inactive02, Once, Standing},
    {animState::hit01, Once, Standing},
    {animState::defeat01, Hold, defeated},
    {animState::defeat02, Hold, defeated},
    {animState::defeat03, Hold, defeated},
    {animState::defeat04, Hold, defeated},
    {animState::defeatGoo, Hold, defeated},
    {animState::walk01, Loop, walking},
    {animState::run01, Loop, running},
    {animState::runOutOfWorld01, Loop, running},
    {animState::slipRun01, Loop, running},
    {animState::jumpStart01, Once, Air},
    {animState::jumpLift01, Once, Air},
    {animState::jumpApex01, Once, Air},
    {animState::fall01, Loop, Air},
    {animState::land01, Once},
    {animState::landRun01, Once, Run},
    {animState::bounceStart01, Once, Air},
    {animState::bounceLift01, Loop, Air},
    {animState::bounceApex01, Once, Air},
    {animState::dJumpApex01, Once, Air},
    {animState::fallHigh01, Loop, Air},
    {animState::landHigh01, Once},
    {animState::lCopterHeadUp01, Once, Air},
    {animState::lCopter01, Loop, Air},
    {animState::ledgeGrab01, Once, NoTurn},
    {animState::tailSlide01, Loop, sliding},
    {animState::tailSlideJumpStart01, Once, aboveTrack},
    {animState::tailSlideJumpApex01, Once, aboveTrack},
    {animState::tailSlideFall01, Loop, aboveTrack},
    {animState::tailSlideLand01, Once, aboveTrack},
    {animState::tailSlideDJumpApex01, Once, aboveTrack},
    {animState::talk04, Loop, Standing},
    {animState::talk03, Loop, Standing},
    {animState::talk02, Loop, Standing},
    {animState::talk01, Loop, Standing},
    {animState::lassoSwingCatch01, Once},
    {animState::lassoSwingCatch02, Once},
    {animState::lassoSwing, Loop, Lean},
    {animState::lassoSwingRelease, Once},
    {animState::spatulaGrab01, Once, NoTurn},
    {animState::jumpMelee01, Once, Air},
    {animState::melee01, Once, Air},
    {animState::lassoWindup, Once, NoTurn},
    {animState::lassoThrow, Once, NoTurn},
    {animState::lassoFly, Loop, NoTurn},
    {animState::lassoDestroy, Once, NoTurn},
    {animState::lassoAboutToDestroy, Loop, NoTurn},
    {animState::lassoEnemyRope, Once},
    {animState::lassoEnemyFight, Loop},
    {animState::lassoEnemyWin, Once},
    {animState::lassoEnemyLose, Once},
};

// Groups of source states.

constexpr auto standing = "Idle* SlipIdle01 Inactive*";
// Land* takes in LandRun01 and LandHigh01 as well, so a jump, a walk or a fall can cut any of the
// landings short.
constexpr auto onGround = "Idle* Inactive* Walk01 Run* Slip* Land*";
// Holds LandRun01 but not Land01. A running landing can break off into Idle01 as soon as IdleCheck
// passes, whereas Land01 gets there at its end, through landingEnds.
constexpr auto moving = "Walk01 Run* Slip* LandRun01";
// JumpStart01 is absent, so the landing checks are not asked while she is still leaving the
// ground, where they could end the jump as it begins.
constexpr auto comingDown = "JumpApex01 DJumpApex01 Fall01";
// Unlike comingDown, this takes in the start of the jump through TailSlideJump*, so landing on or
// beside the track is tested from the jump's first state onwards.
constexpr auto offTrack = "TailSlideJump* TailSlideDJumpApex01 TailSlideFall01";
// The two catches count as swinging too, so a release or the ground can end the swing before its
// loop has begun.
constexpr auto swinging = "LassoSwingCatch# LassoSwing";
constexpr auto lassoing = "<Lasso*;LassoSwing*>";
constexpr auto lassoEnding = "LassoEnemyWin LassoEnemyLose LassoDestroy";
constexpr auto striking = "Melee01 JumpMelee01";
// The same states as slideFrom, plus TailSlide*. A state outside the list, such as Hit01, Melee01
// or JumpStart01, has to move on to a listed one before these defeat rows can apply.
constexpr auto mortal =
    "Idle* Inactive* Walk01 Run* Slip* Land* JumpLift01 JumpApex01 DJumpApex01 Fall* LCopter* "
    "TailSlide*";

// Run01 is spelled out where other groups have Run*, which keeps RunOutOfWorld01 out: she cannot
// start the lasso or the grounded swing from it.
constexpr auto lassoFrom = "Idle* Inactive* Walk01 Run01 Slip* LandRun01";
constexpr auto swingFrom =
    "JumpStart01 JumpApex01 DJumpApex01 Fall01 Bounce* LCopter* "
    "TailSlideJump* TailSlideDJumpApex01 TailSlideFall01";
// Melee01 is not here because `spatula` gives it a row of its own with a different action. Adding
// it would make two rows compete for the same move.
constexpr auto spatulaFrom = "Idle* SlipIdle01 Inactive* Walk01 Run01 Land01 LandRun01";
// Idle01 is named exactly, so the fidgets, such as Idle02 or Inactive01, have no bounce row.
// LCopter* is missing because it needs the other action in bounceStart.
constexpr auto bounceFrom =
    "Idle01 Walk01 Run* Slip* Land* JumpStart01 JumpApex01 DJumpApex01 Fall01";
constexpr auto kickFrom = "Jump(Start|Lift|Apex)01 DJumpApex01 Fall01 Bounce*";
// Wider than lassoFrom by Land01: out of a standing landing she can chop at once, but not wind up
// the lasso.
constexpr auto chopFrom = "Idle* Inactive* Walk01 Run01 Slip* Land01 LandRun01";
// LandRun01 is left out. It reaches Run01 at its end through landingEnds, and RunAnyCheck here
// would cut the landing clip off at its start.
constexpr auto runFrom = "Idle* Inactive* Walk01 Run* Slip* Land01 LandHigh01";
// DJumpApex01 is absent, so one double jump does not lead straight into another. It does pass on
// to Fall01, which is listed, so the table alone does not limit the number of jumps; that rests
// with DblJumpCheck.
constexpr auto doubleJumpFrom = "JumpStart01 JumpApex01 Fall01 Bounce*";
// JumpApex01 is absent: after a first jump she must either double jump or reach Fall01 before the
// copter can start.
constexpr auto copterFrom = "DJumpApex01 Fall01 TailSlideDJumpApex01 TailSlideFall01";
constexpr auto ledgeFrom =
    "Jump(Start|Lift|Apex)01 DJumpApex01 Fall01 LCopter* "
    "TailSlideJump* TailSlideDJumpApex01 TailSlideFall01";
// JumpStart01 is missing, so a jump must have passed on to its apex before a track can catch her.
constexpr auto slideFrom =
    "Idle* Inactive* Walk01 Run* Slip* Land* JumpLift01 JumpApex01 DJumpApex01 Fall* LCopter*";

// Each name needs its row in `states`. The Idle ones among them are also matched by Idle* in
// landingEnds, which returns them to Idle01 at the end of the clip.
constexpr const char* fidgets[] = {
    animState::idle01b, animState::idle01c,       animState::idle02,     animState::idle04,
    animState::idle05,  animState::inactiveSleep, animState::inactive01, animState::inactive02,
};

constexpr const char* defeats[] = {animState::defeat01, animState::defeat02, animState::defeat03,
                                   animState::defeat04};

/// From the end of a move to whatever the stick asks for.
constexpr auto backOnFoot(const char* from, xAnimAction action, Flags<AnimTransitionFlag> flags) {
    // The six rows differ only in check and target, and share one action, so whatever has to be
    // ended is ended by whichever exit is taken. For example, `striking` with MeleeStopCB and
    // atEnd gives Melee01 to Run01 when RunAnyCheck passes, running MeleeStopCB on the way.
    return std::to_array<xAnimTransitionRow>({
        {from, animState::slipIdle01, IdleSlipCheck, action, 1, 0.15f, flags},
        {from, animState::idle01, IdleCheck, action, 1, 0.15f, flags},
        {from, animState::walk01, WalkCheck, action, 1, 0.15f, flags},
        {from, animState::run01, RunAnyCheck, action, 1, 0.15f, flags},
        {from, animState::runOutOfWorld01, RunOutOfWorldCheck, action, 1, 0.15f, flags},
        {from, animState::slipRun01, RunSlipCheck, action, 1, 0.15f, flags},
    });
}

// A running landing flows into Run01 with no action, while those that come to rest run IdleCB.
constexpr xAnimTransitionRow landingEnds[] = {
    {animState::landRun01, animState::run01, always, nothing, 0, 0.1f, atEnd},
    {"Idle* Inactive_sleep Land01 LandHigh01", animState::idle01, always, IdleCB, 0, 0.1f, atEnd},
};

// Ground and air enter by different checks and actions but share the rest: Catch01, Catch02, then
// the loop. LassoSwingTossCB runs between the catches and LassoSwingCB on entering the loop, so a
// swing broken off during a catch never reaches the latter.
constexpr xAnimTransitionRow swingStart[] = {
    {lassoFrom, animState::lassoSwingCatch01, LassoSwingGroundedBeginCheck,
     LassoSwingGroundedBeginCB, 1, 0.15f},
    {swingFrom, animState::lassoSwingCatch01, LassoSwingBeginCheck, LassoSwingBeginCB, 1, 0.15f},
    {animState::lassoSwingCatch01, animState::lassoSwingCatch02, always, LassoSwingTossCB, 0, 0.15f,
     atEnd},
    {animState::lassoSwingCatch02, animState::lassoSwing, always, LassoSwingCB, 0, 0.15f, atEnd},
};

constexpr xAnimTransitionRow swingRelease[] = {
    {swinging, animState::fall01, LassoSwingReleaseCheck, LassoSwingReleaseCB, 1, 0.15f},
};

// A way out of the kick that needs no check, for a clip that ends when none of the on-foot checks
// passes. The chop has no such row.
constexpr xAnimTransitionRow kickEnd[] = {
    {animState::jumpMelee01, animState::fall01, always, nothing, 1, 0.15f, atEnd},
};

// The grab is entered by the same check from both rows, but out of a chop the action must deal
// with the blow as well. It always ends in Idle01, from where the on-foot rows take over.
constexpr xAnimTransitionRow spatula[] = {
    {spatulaFrom, animState::spatulaGrab01, SpatulaGrabCheck, SpatulaGrabCB, 5, 0.15f},
    {animState::melee01, animState::spatulaGrab01, SpatulaGrabCheck, SpatulaMeleeStopCB, 5, 0.15f},
    {animState::spatulaGrab01, animState::idle01, always, SpatulaGrabStopCB, 1, 0.15f, atEnd},
};

// Two rows for one move, because leaving the copter calls for its own action. With BounceCB on
// both, the bounce would begin without the copter being stopped.
constexpr xAnimTransitionRow bounceStart[] = {
    {bounceFrom, animState::bounceStart01, BounceCheck, BounceCB, 15, 0.15f},
    {"LCopter*", animState::bounceStart01, BounceCheck, BounceStopLCopterCB, 15, 0.15f},
};

/// The kick from a double jump has a longer blend, by the later row.
constexpr xAnimTransitionRow attacks[] = {
    {lassoFrom, animState::lassoWindup, LassoStartCheck, LassoStartCB, 2, 0.15f},
    {kickFrom, animState::jumpMelee01, MeleeCheck, JumpMeleeCB, 2, 0.06f},
    {animState::dJumpApex01, animState::jumpMelee01, MeleeCheck, JumpMeleeCB, 2, 0.15f},
    {chopFrom, animState::melee01, MeleeCheck, MeleeCB, 2, 0.0f},
};

// Windup, throw and flight follow one another at the end of each clip, without blending. The
// flight then loops until LassoStraightToDestroyCheck passes, and LassoDestroy leaves through the
// on-foot rows for lassoEnding. Losing the target drops her into Idle01 with LassoStopCB, the same
// action as a normal ending, so the rope is put away on both routes.
constexpr xAnimTransitionRow lasso[] = {
    {animState::lassoWindup, animState::lassoThrow, always, LassoThrowCB, 0, 0.0f, atEnd},
    {animState::lassoThrow, animState::lassoFly, always, LassoFlyCB, 0, 0.0f, atEnd},
    {animState::lassoEnemyRope, animState::lassoEnemyFight, always, nothing, 0, 0.0f, atEnd},
    {lassoing, animState::idle01, LassoLostTargetCheck, LassoStopCB, 1, 0.15f},
    {animState::lassoFly, animState::lassoDestroy, LassoStraightToDestroyCheck, LassoDestroyCB, 0,
     0.08f},
};

/// A tug of war before the catch. Its two ways in are switched off.
constexpr xAnimTransitionRow tugOfWar[] = {
    {animState::lassoDestroy, animState::lassoDestroy, LassoReyankCheck, LassoYankCB, 0, 0.15f},
    {animState::lassoFly, animState::lassoAboutToDestroy, LassoAboutToDestroyCheck, LassoDestroyCB,
     0, 0.08f},
    {animState::lassoAboutToDestroy, animState::lassoDestroy, LassoDestroyCheck, LassoYankCB, 1,
     0.15f},
    {animState::lassoAboutToDestroy, animState::slipIdle01, LassoFailIdleSlipCheck, LassoStopCB, 1,
     0.15f},
    {animState::lassoAboutToDestroy, animState::idle01, LassoFailIdleCheck, LassoStopCB, 1, 0.15f},
    {animState::lassoAboutToDestroy, animState::walk01, LassoFailWalkCheck, LassoStopCB, 1, 0.15f},
    {animState::lassoAboutToDestroy, animState::run01, LassoFailRunCheck, LassoStopCB, 1, 0.15f},
    {animState::lassoAboutToDestroy, animState::runOutOfWorld01, LassoFailRunOutOfWorldCheck,
     LassoStopCB, 1, 0.15f},
    {animState::lassoAboutToDestroy, animState::slipRun01, LassoFailRunSlipCheck, LassoStopCB, 1,
     0.15f},
};

// The fall row for the ground runs no action, but this one has to stop the copter, just as landing
// out of it does.
constexpr xAnimTransitionRow copterFall[] = {
    {"LCopter*", animState::fall01, FallCheck, StopLCopterCB, 1, 0.15f},
};

// Idle01 has its own row to SlipIdle01 because `moving` holds no resting state but SlipIdle01.
// Walking is open to every state on the ground, but running is not: LandRun01 must finish first,
// as runFrom explains.
constexpr xAnimTransitionRow onFoot[] = {
    {moving, animState::slipIdle01, IdleSlipCheck, IdleCB, 1, 0.15f},
    {animState::idle01, animState::slipIdle01, IdleSlipCheck, IdleCB, 1, 0.15f},
    {moving, animState::idle01, IdleCheck, IdleCB, 1, 0.15f},
    {onGround, animState::walk01, WalkCheck, nothing, 1, 0.15f},
    {runFrom, animState::run01, RunAnyCheck, nothing, 1, 0.15f},
    {runFrom, animState::runOutOfWorld01, RunOutOfWorldCheck, nothing, 1, 0.15f},
    {runFrom, animState::slipRun01, RunSlipCheck, nothing, 1, 0.15f},
};

// A jump goes from start to apex either when JumpApexCheck passes or when the clip runs out,
// whichever is first, then to Fall01. The five landings share TewlaLandCB and differ in where they
// lead: a fast one plays LandRun01, while a walking one goes straight into Walk01 with no landing
// clip.
constexpr xAnimTransitionRow jumpingAndLanding[] = {
    {onGround, animState::jumpStart01, JumpCheck, JumpCB, 10, 0.0f},
    {animState::jumpStart01, animState::jumpApex01, JumpApexCheck, nothing, 1, 0.1f},
    {animState::jumpStart01, animState::jumpApex01, always, nothing, 0, 0.08f, atEnd},
    {animState::jumpApex01, animState::fall01, always, nothing, 0, 0.08f, atEnd},
    {doubleJumpFrom, animState::dJumpApex01, DblJumpCheck, DblJumpCB, 10, 0.1f},
    {animState::dJumpApex01, animState::fall01, always, nothing, 0, 0.2f, atEnd},
    {onGround, animState::fall01, FallCheck, nothing, 1, 0.15f},
    {comingDown, animState::land01, LandCheck, TewlaLandCB, 1, 0.15f},
    {comingDown, animState::slipIdle01, LandSlipIdleCheck, TewlaLandCB, 2, 0.15f},
    {comingDown, animState::landRun01, LandFastCheck, TewlaLandCB, 3, 0.15f},
    {comingDown, animState::walk01, LandWalkCheck, TewlaLandCB, 3, 0.15f},
    {comingDown, animState::slipRun01, LandSlipRunCheck, TewlaLandCB, 4, 0.15f},
};

// Both states match LCopter*, so she can already land, fall or bounce out of the head-up clip
// before the loop starts.
constexpr xAnimTransitionRow copter[] = {
    {copterFrom, animState::lCopterHeadUp01, LCopterCheck, LCopterCB, 8, 0.15f},
    {animState::lCopterHeadUp01, animState::lCopter01, always, nothing, 0, 0.15f, atEnd},
};

// Landing back on the track plays TailSlideLand01 and then resumes the slide, with SlideTrackCB.
// Landing beside it runs NoslideTrackCB and picks one of five states on foot, much as an ordinary
// landing does. From TailSlideJumpApex01 and TailSlideFall01 there are two jumps, a fresh one
// through TrackPrefallJumpCheck and a double jump, so both checks matter when either is changed.
constexpr xAnimTransitionRow alongTheTrack[] = {
    {animState::tailSlide01, animState::tailSlideFall01, TrackFallCheck, TrackFallCB, 9, 0.15f},
    {animState::tailSlideDJumpApex01, animState::tailSlideFall01, always, nothing, 0, 0.2f, atEnd},
    {animState::tailSlideJumpApex01, animState::tailSlideFall01, always, nothing, 0, 0.08f, atEnd},
    {animState::tailSlideLand01, animState::tailSlide01, always, nothing, 0, 0.08f, atEnd},
    {animState::tailSlideJumpStart01, animState::tailSlideJumpApex01, always, nothing, 0, 0.08f,
     atEnd},
    {"TailSlide01 TailSlideLand01", animState::tailSlideJumpStart01, JumpCheck, JumpCB, 10, 0.15f},
    {"TailSlide(JumpApex|Fall)01", animState::tailSlideJumpStart01, TrackPrefallJumpCheck, JumpCB,
     15, 0.15f},
    {animState::tailSlideJumpStart01, animState::tailSlideJumpApex01, JumpApexCheck, nothing, 1,
     0.1f},
    {offTrack, animState::tailSlideDJumpApex01, DblJumpCheck, DblJumpCB, 10, 0.1f},
    {offTrack, animState::tailSlideLand01, LandTrackCheck, SlideTrackCB, 1, 0.15f},
    {offTrack, animState::land01, LandNoTrackCheck, NoslideTrackCB, 1, 0.15f},
    {offTrack, animState::landRun01, LandNoTrackFastCheck, NoslideTrackCB, 3, 0.15f},
    {offTrack, animState::walk01, LandNoTrackWalkCheck, NoslideTrackCB, 3, 0.15f},
    {offTrack, animState::slipIdle01, LandNoTrackSlipIdleCheck, NoslideTrackCB, 4, 0.15f},
    {offTrack, animState::slipRun01, LandNoTrackSlipRunCheck, NoslideTrackCB, 4, 0.15f},
};

/// The damage code itself starts her hit state.
constexpr xAnimTransitionRow hitEnd[] = {
    {animState::hit01, animState::idle01, always, IdleCB, 0, 0.15f, atEnd},
};

// The swing and the copter use polled on-foot rows, so that touching the ground takes effect in
// the middle of a clip; blows and lasso endings wait for the clip to finish. Keep the order of
// rows that share a source and a target, since the later one can override the earlier, as the kick
// from a double jump does.
constexpr auto transitions = joinRows<xAnimTransitionRow>(
    landingEnds, swingStart, backOnFoot(swinging, LassoSwingGroundedCB, polled), swingRelease,
    backOnFoot(striking, MeleeStopCB, atEnd), kickEnd, spatula, bounceStart, bounceRows(), attacks,
    lasso, backOnFoot(lassoEnding, LassoStopCB, atEnd), tugOfWar,
    backOnFoot("LCopter*", StopLCopterCB, polled), copterFall, onFoot, jumpingAndLanding, copter,
    ledgeRows(ledgeFrom), slideTrackRows(slideFrom, animState::tailSlide01, animState::tailSlide01),
    alongTheTrack, hitEnd, defeatRows(mortal, defeats, 9, animState::defeatGoo, 30),
    talkRows(standing, IdleCB), fidgetRows(fidgets), fidgetEndRows("Idle*"));

}  // namespace

xAnimTable* zTewla_AnimTable() {
    return xAnimTableBuild("Tewla", states, transitions);
}
