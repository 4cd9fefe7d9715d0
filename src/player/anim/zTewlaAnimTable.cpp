// What Tewla can do, and when.

#include "player/anim/zPlayerAnimAir.h"
#include "player/anim/zPlayerAnimGround.h"
#include "player/anim/zPlayerAnimReactions.h"
#include "player/anim/zPlayerAnimRows.h"
#include "player/anim/zPlayerAnimTables.h"
#include "player/anim/zPlayerAnimTewla.h"
#include "player/anim/zPlayerTalk.h"
#include "render/anim/xAnimStateNames.h"

namespace {

using namespace player_anim_rows;

constexpr PlayerAnimFlags aboveTrack = {Air, NoLassoTarget};

constexpr xAnimStateRow states[] = {
    {anim_state::idle01, Loop, Standing},
    {anim_state::idle01b, Loop, Standing},
    {anim_state::idle01c, Loop, Standing},
    {anim_state::idle02, Loop, Standing},
    {anim_state::idle04, Loop, Standing},
    {anim_state::idle05, Loop, Standing},
    {anim_state::inactiveSleep, Once, Standing},
    {anim_state::slipIdle01, Loop, Standing},
    {anim_state::inactive01, Once, Standing},
    {anim_state::inactive02, Once, Standing},
    {anim_state::hit01, Once, Standing},
    {anim_state::defeat01, Hold, defeated},
    {anim_state::defeat02, Hold, defeated},
    {anim_state::defeat03, Hold, defeated},
    {anim_state::defeat04, Hold, defeated},
    {anim_state::defeatGoo, Hold, defeated},
    {anim_state::walk01, Loop, walking},
    {anim_state::run01, Loop, running},
    {anim_state::runOutOfWorld01, Loop, running},
    {anim_state::slipRun01, Loop, running},
    {anim_state::jumpStart01, Once, Air},
    {anim_state::jumpLift01, Once, Air},
    {anim_state::jumpApex01, Once, Air},
    {anim_state::fall01, Loop, Air},
    {anim_state::land01, Once},
    {anim_state::landRun01, Once, Run},
    {anim_state::bounceStart01, Once, Air},
    {anim_state::bounceLift01, Loop, Air},
    {anim_state::bounceApex01, Once, Air},
    {anim_state::dJumpApex01, Once, Air},
    {anim_state::fallHigh01, Loop, Air},
    {anim_state::landHigh01, Once},
    {anim_state::lCopterHeadUp01, Once, Air},
    {anim_state::lCopter01, Loop, Air},
    {anim_state::ledgeGrab01, Once, NoTurn},
    {anim_state::tailSlide01, Loop, sliding},
    {anim_state::tailSlideJumpStart01, Once, aboveTrack},
    {anim_state::tailSlideJumpApex01, Once, aboveTrack},
    {anim_state::tailSlideFall01, Loop, aboveTrack},
    {anim_state::tailSlideLand01, Once, aboveTrack},
    {anim_state::tailSlideDJumpApex01, Once, aboveTrack},
    {anim_state::talk04, Loop, Standing},
    {anim_state::talk03, Loop, Standing},
    {anim_state::talk02, Loop, Standing},
    {anim_state::talk01, Loop, Standing},
    {anim_state::lassoSwingCatch01, Once},
    {anim_state::lassoSwingCatch02, Once},
    {anim_state::lassoSwing, Loop, Lean},
    {anim_state::lassoSwingRelease, Once},
    {anim_state::spatulaGrab01, Once, NoTurn},
    {anim_state::jumpMelee01, Once, Air},
    {anim_state::melee01, Once, Air},
    {anim_state::lassoWindup, Once, NoTurn},
    {anim_state::lassoThrow, Once, NoTurn},
    {anim_state::lassoFly, Loop, NoTurn},
    {anim_state::lassoDestroy, Once, NoTurn},
    {anim_state::lassoAboutToDestroy, Loop, NoTurn},
    {anim_state::lassoEnemyRope, Once},
    {anim_state::lassoEnemyFight, Loop},
    {anim_state::lassoEnemyWin, Once},
    {anim_state::lassoEnemyLose, Once},
};

constexpr u32 fidgetCount = 8;
constexpr u32 defeatCount = 4;

// Groups of source states.

constexpr auto standing = "Idle* SlipIdle01 Inactive*";
constexpr auto onGround = "Idle* Inactive* Walk01 Run* Slip* Land*";
constexpr auto moving = "Walk01 Run* Slip* LandRun01";
constexpr auto comingDown = "JumpApex01 DJumpApex01 Fall01";
constexpr auto offTrack = "TailSlideJump* TailSlideDJumpApex01 TailSlideFall01";
constexpr auto swinging = "LassoSwingCatch# LassoSwing";
constexpr auto lassoing = "<Lasso*;LassoSwing*>";
constexpr auto lassoEnding = "LassoEnemyWin LassoEnemyLose LassoDestroy";
constexpr auto striking = "Melee01 JumpMelee01";
constexpr auto mortal =
    "Idle* Inactive* Walk01 Run* Slip* Land* JumpLift01 JumpApex01 DJumpApex01 Fall* LCopter* "
    "TailSlide*";

constexpr auto lassoFrom = "Idle* Inactive* Walk01 Run01 Slip* LandRun01";
constexpr auto swingFrom =
    "JumpStart01 JumpApex01 DJumpApex01 Fall01 Bounce* LCopter* "
    "TailSlideJump* TailSlideDJumpApex01 TailSlideFall01";
constexpr auto spatulaFrom = "Idle* SlipIdle01 Inactive* Walk01 Run01 Land01 LandRun01";
constexpr auto bounceFrom =
    "Idle01 Walk01 Run* Slip* Land* JumpStart01 JumpApex01 DJumpApex01 Fall01";
constexpr auto kickFrom = "Jump(Start|Lift|Apex)01 DJumpApex01 Fall01 Bounce*";
constexpr auto chopFrom = "Idle* Inactive* Walk01 Run01 Slip* Land01 LandRun01";
constexpr auto runFrom = "Idle* Inactive* Walk01 Run* Slip* Land01 LandHigh01";
constexpr auto doubleJumpFrom = "JumpStart01 JumpApex01 Fall01 Bounce*";
constexpr auto copterFrom = "DJumpApex01 Fall01 TailSlideDJumpApex01 TailSlideFall01";
constexpr auto ledgeFrom =
    "Jump(Start|Lift|Apex)01 DJumpApex01 Fall01 LCopter* "
    "TailSlideJump* TailSlideDJumpApex01 TailSlideFall01";
constexpr auto slideFrom =
    "Idle* Inactive* Walk01 Run* Slip* Land* JumpLift01 JumpApex01 DJumpApex01 Fall* LCopter*";

constexpr xAnimTransitionRow transitions[] = {
    {anim_state::landRun01, anim_state::run01, always, nothing, 0, 0.1f, atEnd},
    {"Idle* Inactive_sleep Land01 LandHigh01", anim_state::idle01, always, IdleCB, 0, 0.1f, atEnd},

    // The swing.
    {lassoFrom, anim_state::lassoSwingCatch01, LassoSwingGroundedBeginCheck,
     LassoSwingGroundedBeginCB, 1, 0.15f},
    {swingFrom, anim_state::lassoSwingCatch01, LassoSwingBeginCheck, LassoSwingBeginCB, 1, 0.15f},
    {anim_state::lassoSwingCatch01, anim_state::lassoSwingCatch02, always, LassoSwingTossCB, 0,
     0.15f, atEnd},
    {anim_state::lassoSwingCatch02, anim_state::lassoSwing, always, LassoSwingCB, 0, 0.15f, atEnd},
    {swinging, anim_state::slipIdle01, IdleSlipCheck, LassoSwingGroundedCB, 1, 0.15f},
    {swinging, anim_state::idle01, IdleCheck, LassoSwingGroundedCB, 1, 0.15f},
    {swinging, anim_state::walk01, WalkCheck, LassoSwingGroundedCB, 1, 0.15f},
    {swinging, anim_state::run01, RunAnyCheck, LassoSwingGroundedCB, 1, 0.15f},
    {swinging, anim_state::runOutOfWorld01, RunOutOfWorldCheck, LassoSwingGroundedCB, 1, 0.15f},
    {swinging, anim_state::slipRun01, RunSlipCheck, LassoSwingGroundedCB, 1, 0.15f},
    {swinging, anim_state::fall01, LassoSwingReleaseCheck, LassoSwingReleaseCB, 1, 0.15f},

    // The end of a chop or kick.
    {striking, anim_state::slipIdle01, IdleSlipCheck, MeleeStopCB, 1, 0.15f, atEnd},
    {striking, anim_state::idle01, IdleCheck, MeleeStopCB, 1, 0.15f, atEnd},
    {striking, anim_state::walk01, WalkCheck, MeleeStopCB, 1, 0.15f, atEnd},
    {striking, anim_state::run01, RunAnyCheck, MeleeStopCB, 1, 0.15f, atEnd},
    {striking, anim_state::runOutOfWorld01, RunOutOfWorldCheck, MeleeStopCB, 1, 0.15f, atEnd},
    {striking, anim_state::slipRun01, RunSlipCheck, MeleeStopCB, 1, 0.15f, atEnd},
    {anim_state::jumpMelee01, anim_state::fall01, always, nothing, 1, 0.15f, atEnd},

    // A golden spatula.
    {spatulaFrom, anim_state::spatulaGrab01, SpatulaGrabCheck, SpatulaGrabCB, 5, 0.15f},
    {anim_state::melee01, anim_state::spatulaGrab01, SpatulaGrabCheck, SpatulaMeleeStopCB, 5,
     0.15f},
    {anim_state::spatulaGrab01, anim_state::idle01, always, SpatulaGrabStopCB, 1, 0.15f, atEnd},

    // Bouncing.
    {bounceFrom, anim_state::bounceStart01, BounceCheck, BounceCB, 15, 0.15f},
    {"LCopter*", anim_state::bounceStart01, BounceCheck, BounceStopLCopterCB, 15, 0.15f},
    {anim_state::bounceStart01, anim_state::bounceLift01, always, nothing, 0, 0.15f, atEnd},
    {anim_state::bounceLift01, anim_state::bounceApex01, JumpApexCheck, nothing, 1, 0.15f},
    {anim_state::bounceApex01, anim_state::fall01, always, nothing, 0, 0.15f, atEnd},

    // Attacks. The kick from a double jump has a longer blend, by the later row.
    {lassoFrom, anim_state::lassoWindup, LassoStartCheck, LassoStartCB, 2, 0.15f},
    {kickFrom, anim_state::jumpMelee01, MeleeCheck, JumpMeleeCB, 2, 0.06f},
    {anim_state::dJumpApex01, anim_state::jumpMelee01, MeleeCheck, JumpMeleeCB, 2, 0.15f},
    {chopFrom, anim_state::melee01, MeleeCheck, MeleeCB, 2, 0.0f},

    // The lasso, once begun.
    {anim_state::lassoWindup, anim_state::lassoThrow, always, LassoThrowCB, 0, 0.0f, atEnd},
    {anim_state::lassoThrow, anim_state::lassoFly, always, LassoFlyCB, 0, 0.0f, atEnd},
    {anim_state::lassoEnemyRope, anim_state::lassoEnemyFight, always, nothing, 0, 0.0f, atEnd},
    {lassoing, anim_state::idle01, LassoLostTargetCheck, LassoStopCB, 1, 0.15f},
    {anim_state::lassoFly, anim_state::lassoDestroy, LassoStraightToDestroyCheck, LassoDestroyCB, 0,
     0.08f},
    {lassoEnding, anim_state::slipIdle01, IdleSlipCheck, LassoStopCB, 1, 0.15f, atEnd},
    {lassoEnding, anim_state::idle01, IdleCheck, LassoStopCB, 1, 0.15f, atEnd},
    {lassoEnding, anim_state::walk01, WalkCheck, LassoStopCB, 1, 0.15f, atEnd},
    {lassoEnding, anim_state::run01, RunAnyCheck, LassoStopCB, 1, 0.15f, atEnd},
    {lassoEnding, anim_state::runOutOfWorld01, RunOutOfWorldCheck, LassoStopCB, 1, 0.15f, atEnd},
    {lassoEnding, anim_state::slipRun01, RunSlipCheck, LassoStopCB, 1, 0.15f, atEnd},

    // A tug of war before the catch. Its two ways in are switched off.
    {anim_state::lassoDestroy, anim_state::lassoDestroy, LassoReyankCheck, LassoYankCB, 0, 0.15f},
    {anim_state::lassoFly, anim_state::lassoAboutToDestroy, LassoAboutToDestroyCheck,
     LassoDestroyCB, 0, 0.08f},
    {anim_state::lassoAboutToDestroy, anim_state::lassoDestroy, LassoDestroyCheck, LassoYankCB, 1,
     0.15f},
    {anim_state::lassoAboutToDestroy, anim_state::slipIdle01, LassoFailIdleSlipCheck, LassoStopCB,
     1, 0.15f},
    {anim_state::lassoAboutToDestroy, anim_state::idle01, LassoFailIdleCheck, LassoStopCB, 1,
     0.15f},
    {anim_state::lassoAboutToDestroy, anim_state::walk01, LassoFailWalkCheck, LassoStopCB, 1,
     0.15f},
    {anim_state::lassoAboutToDestroy, anim_state::run01, LassoFailRunCheck, LassoStopCB, 1, 0.15f},
    {anim_state::lassoAboutToDestroy, anim_state::runOutOfWorld01, LassoFailRunOutOfWorldCheck,
     LassoStopCB, 1, 0.15f},
    {anim_state::lassoAboutToDestroy, anim_state::slipRun01, LassoFailRunSlipCheck, LassoStopCB, 1,
     0.15f},

    // The end of the copter.
    {"LCopter*", anim_state::slipIdle01, IdleSlipCheck, StopLCopterCB, 1, 0.15f},
    {"LCopter*", anim_state::idle01, IdleCheck, StopLCopterCB, 1, 0.15f},
    {"LCopter*", anim_state::walk01, WalkCheck, StopLCopterCB, 1, 0.15f},
    {"LCopter*", anim_state::run01, RunAnyCheck, StopLCopterCB, 1, 0.15f},
    {"LCopter*", anim_state::runOutOfWorld01, RunOutOfWorldCheck, StopLCopterCB, 1, 0.15f},
    {"LCopter*", anim_state::slipRun01, RunSlipCheck, StopLCopterCB, 1, 0.15f},
    {"LCopter*", anim_state::fall01, FallCheck, StopLCopterCB, 1, 0.15f},

    // On foot.
    {moving, anim_state::slipIdle01, IdleSlipCheck, IdleCB, 1, 0.15f},
    {anim_state::idle01, anim_state::slipIdle01, IdleSlipCheck, IdleCB, 1, 0.15f},
    {moving, anim_state::idle01, IdleCheck, IdleCB, 1, 0.15f},
    {onGround, anim_state::walk01, WalkCheck, nothing, 1, 0.15f},
    {runFrom, anim_state::run01, RunAnyCheck, nothing, 1, 0.15f},
    {runFrom, anim_state::runOutOfWorld01, RunOutOfWorldCheck, nothing, 1, 0.15f},
    {runFrom, anim_state::slipRun01, RunSlipCheck, nothing, 1, 0.15f},

    // Jumping and landing.
    {onGround, anim_state::jumpStart01, JumpCheck, JumpCB, 10, 0.0f},
    {anim_state::jumpStart01, anim_state::jumpApex01, JumpApexCheck, nothing, 1, 0.1f},
    {anim_state::jumpStart01, anim_state::jumpApex01, always, nothing, 0, 0.08f, atEnd},
    {anim_state::jumpApex01, anim_state::fall01, always, nothing, 0, 0.08f, atEnd},
    {doubleJumpFrom, anim_state::dJumpApex01, DblJumpCheck, DblJumpCB, 10, 0.1f},
    {anim_state::dJumpApex01, anim_state::fall01, always, nothing, 0, 0.2f, atEnd},
    {onGround, anim_state::fall01, FallCheck, nothing, 1, 0.15f},
    {comingDown, anim_state::land01, LandCheck, TewlaLandCB, 1, 0.15f},
    {comingDown, anim_state::slipIdle01, LandSlipIdleCheck, TewlaLandCB, 2, 0.15f},
    {comingDown, anim_state::landRun01, LandFastCheck, TewlaLandCB, 3, 0.15f},
    {comingDown, anim_state::walk01, LandWalkCheck, TewlaLandCB, 3, 0.15f},
    {comingDown, anim_state::slipRun01, LandSlipRunCheck, TewlaLandCB, 4, 0.15f},

    // The copter.
    {copterFrom, anim_state::lCopterHeadUp01, LCopterCheck, LCopterCB, 8, 0.15f},
    {anim_state::lCopterHeadUp01, anim_state::lCopter01, always, nothing, 0, 0.15f, atEnd},

    // Ledges.
    {ledgeFrom, anim_state::ledgeGrab01, LedgeGrabCheck, LedgeGrabCB, 11, 0.1f},
    {anim_state::ledgeGrab01, anim_state::idle01, always, LedgeFinishCB, 0, 0.1f, atEnd},

    // Slide tracks.
    {slideFrom, anim_state::tailSlide01, SlideTrackCheck, SlideTrackCB, 9, 0.15f},
    {anim_state::tailSlide01, anim_state::idle01, NoslideTrackCheck, NoslideTrackCB, 9, 0.15f},
    {anim_state::tailSlide01, anim_state::tailSlideFall01, TrackFallCheck, TrackFallCB, 9, 0.15f},
    {anim_state::tailSlideDJumpApex01, anim_state::tailSlideFall01, always, nothing, 0, 0.2f,
     atEnd},
    {anim_state::tailSlideJumpApex01, anim_state::tailSlideFall01, always, nothing, 0, 0.08f,
     atEnd},
    {anim_state::tailSlideLand01, anim_state::tailSlide01, always, nothing, 0, 0.08f, atEnd},
    {anim_state::tailSlideJumpStart01, anim_state::tailSlideJumpApex01, always, nothing, 0, 0.08f,
     atEnd},
    {"TailSlide01 TailSlideLand01", anim_state::tailSlideJumpStart01, JumpCheck, JumpCB, 10, 0.15f},
    {"TailSlide(JumpApex|Fall)01", anim_state::tailSlideJumpStart01, TrackPrefallJumpCheck, JumpCB,
     15, 0.15f},
    {anim_state::tailSlideJumpStart01, anim_state::tailSlideJumpApex01, JumpApexCheck, nothing, 1,
     0.1f},
    {offTrack, anim_state::tailSlideDJumpApex01, DblJumpCheck, DblJumpCB, 10, 0.1f},
    {offTrack, anim_state::tailSlideLand01, LandTrackCheck, SlideTrackCB, 1, 0.15f},
    {offTrack, anim_state::land01, LandNoTrackCheck, NoslideTrackCB, 1, 0.15f},
    {offTrack, anim_state::landRun01, LandNoTrackFastCheck, NoslideTrackCB, 3, 0.15f},
    {offTrack, anim_state::walk01, LandNoTrackWalkCheck, NoslideTrackCB, 3, 0.15f},
    {offTrack, anim_state::slipIdle01, LandNoTrackSlipIdleCheck, NoslideTrackCB, 4, 0.15f},
    {offTrack, anim_state::slipRun01, LandNoTrackSlipRunCheck, NoslideTrackCB, 4, 0.15f},

    // Harm. The damage code itself starts her hit state.
    {anim_state::hit01, anim_state::idle01, always, IdleCB, 0, 0.15f, atEnd},
    {mortal, anim_state::defeat01, Defeated01Check, DefeatedCB, 9, 0.15f, polled, defeatCount},
    {mortal, anim_state::defeat02, Defeated02Check, DefeatedCB, 9, 0.15f, polled, defeatCount},
    {mortal, anim_state::defeat03, Defeated03Check, DefeatedCB, 9, 0.15f, polled, defeatCount},
    {mortal, anim_state::defeat04, Defeated04Check, DefeatedCB, 9, 0.15f, polled, defeatCount},
    {mortal, anim_state::defeatGoo, GooCheck, GooDeathCB, 30, 0.15f},

    // Talking.
    {standing, anim_state::talk01, TalkCheck, nothing, 20, 0.15f, polled, 0},
    {standing, anim_state::talk02, TalkCheck, nothing, 20, 0.15f, polled, 1},
    {standing, anim_state::talk03, TalkCheck, nothing, 20, 0.15f, polled, 2},
    {standing, anim_state::talk04, TalkCheck, nothing, 20, 0.15f, polled, 3},
    {anim_state::talk01, anim_state::idle01, TalkDoneCheck, IdleCB, 20, 0.15f, polled, 0},
    {anim_state::talk02, anim_state::idle01, TalkDoneCheck, IdleCB, 20, 0.15f, polled, 1},
    {anim_state::talk03, anim_state::idle01, TalkDoneCheck, IdleCB, 20, 0.15f, polled, 2},
    {anim_state::talk04, anim_state::idle01, TalkDoneCheck, IdleCB, 20, 0.15f, polled, 3},

    // Fidgets.
    {anim_state::idle01, anim_state::idle01b, InactiveCheck, InactiveCB, 1, 0.15f, polled,
     fidget(0, fidgetCount)},
    {anim_state::idle01, anim_state::idle01c, InactiveCheck, InactiveCB, 1, 0.15f, polled,
     fidget(1, fidgetCount)},
    {anim_state::idle01, anim_state::idle02, InactiveCheck, InactiveCB, 1, 0.15f, polled,
     fidget(2, fidgetCount)},
    {anim_state::idle01, anim_state::idle04, InactiveCheck, InactiveCB, 1, 0.15f, polled,
     fidget(3, fidgetCount)},
    {anim_state::idle01, anim_state::idle05, InactiveCheck, InactiveCB, 1, 0.15f, polled,
     fidget(4, fidgetCount)},
    {anim_state::idle01, anim_state::inactiveSleep, InactiveCheck, InactiveCB, 1, 0.15f, polled,
     fidget(5, fidgetCount)},
    {anim_state::idle01, anim_state::inactive01, InactiveCheck, InactiveCB, 1, 0.15f, polled,
     fidget(6, fidgetCount)},
    {anim_state::idle01, anim_state::inactive02, InactiveCheck, InactiveCB, 1, 0.15f, polled,
     fidget(7, fidgetCount)},
    {"Idle*", anim_state::idle01, InactiveFinishedCheck, IdleCB, 0, 0.15f},
    {"Inactive#", anim_state::idle01, always, IdleCB, 0, 0.15f, atEnd},
};

}  // namespace

xAnimTable* zTewla_AnimTable() {
    return xAnimTableBuild("Tewla", states, transitions);
}
