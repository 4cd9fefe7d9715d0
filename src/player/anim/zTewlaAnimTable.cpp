// What Tewla can do, and when.

#include "player/anim/zPlayerAnimCommonRows.h"
#include "player/anim/zPlayerAnimTables.h"
#include "player/anim/zPlayerAnimTewla.h"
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

constexpr const char* fidgets[] = {
    anim_state::idle01b, anim_state::idle01c,       anim_state::idle02,     anim_state::idle04,
    anim_state::idle05,  anim_state::inactiveSleep, anim_state::inactive01, anim_state::inactive02,
};

constexpr const char* defeats[] = {anim_state::defeat01, anim_state::defeat02, anim_state::defeat03,
                                   anim_state::defeat04};

/// From the end of a move to whatever the stick asks for.
constexpr auto backOnFoot(const char* from, xAnimAction action, Flags<AnimTransitionFlag> flags) {
    return std::to_array<xAnimTransitionRow>({
        {from, anim_state::slipIdle01, IdleSlipCheck, action, 1, 0.15f, flags},
        {from, anim_state::idle01, IdleCheck, action, 1, 0.15f, flags},
        {from, anim_state::walk01, WalkCheck, action, 1, 0.15f, flags},
        {from, anim_state::run01, RunAnyCheck, action, 1, 0.15f, flags},
        {from, anim_state::runOutOfWorld01, RunOutOfWorldCheck, action, 1, 0.15f, flags},
        {from, anim_state::slipRun01, RunSlipCheck, action, 1, 0.15f, flags},
    });
}

constexpr xAnimTransitionRow landingEnds[] = {
    {anim_state::landRun01, anim_state::run01, always, nothing, 0, 0.1f, atEnd},
    {"Idle* Inactive_sleep Land01 LandHigh01", anim_state::idle01, always, IdleCB, 0, 0.1f, atEnd},
};

constexpr xAnimTransitionRow swingStart[] = {
    {lassoFrom, anim_state::lassoSwingCatch01, LassoSwingGroundedBeginCheck,
     LassoSwingGroundedBeginCB, 1, 0.15f},
    {swingFrom, anim_state::lassoSwingCatch01, LassoSwingBeginCheck, LassoSwingBeginCB, 1, 0.15f},
    {anim_state::lassoSwingCatch01, anim_state::lassoSwingCatch02, always, LassoSwingTossCB, 0,
     0.15f, atEnd},
    {anim_state::lassoSwingCatch02, anim_state::lassoSwing, always, LassoSwingCB, 0, 0.15f, atEnd},
};

constexpr xAnimTransitionRow swingRelease[] = {
    {swinging, anim_state::fall01, LassoSwingReleaseCheck, LassoSwingReleaseCB, 1, 0.15f},
};

constexpr xAnimTransitionRow kickEnd[] = {
    {anim_state::jumpMelee01, anim_state::fall01, always, nothing, 1, 0.15f, atEnd},
};

constexpr xAnimTransitionRow spatula[] = {
    {spatulaFrom, anim_state::spatulaGrab01, SpatulaGrabCheck, SpatulaGrabCB, 5, 0.15f},
    {anim_state::melee01, anim_state::spatulaGrab01, SpatulaGrabCheck, SpatulaMeleeStopCB, 5,
     0.15f},
    {anim_state::spatulaGrab01, anim_state::idle01, always, SpatulaGrabStopCB, 1, 0.15f, atEnd},
};

constexpr xAnimTransitionRow bounceStart[] = {
    {bounceFrom, anim_state::bounceStart01, BounceCheck, BounceCB, 15, 0.15f},
    {"LCopter*", anim_state::bounceStart01, BounceCheck, BounceStopLCopterCB, 15, 0.15f},
};

/// The kick from a double jump has a longer blend, by the later row.
constexpr xAnimTransitionRow attacks[] = {
    {lassoFrom, anim_state::lassoWindup, LassoStartCheck, LassoStartCB, 2, 0.15f},
    {kickFrom, anim_state::jumpMelee01, MeleeCheck, JumpMeleeCB, 2, 0.06f},
    {anim_state::dJumpApex01, anim_state::jumpMelee01, MeleeCheck, JumpMeleeCB, 2, 0.15f},
    {chopFrom, anim_state::melee01, MeleeCheck, MeleeCB, 2, 0.0f},
};

constexpr xAnimTransitionRow lasso[] = {
    {anim_state::lassoWindup, anim_state::lassoThrow, always, LassoThrowCB, 0, 0.0f, atEnd},
    {anim_state::lassoThrow, anim_state::lassoFly, always, LassoFlyCB, 0, 0.0f, atEnd},
    {anim_state::lassoEnemyRope, anim_state::lassoEnemyFight, always, nothing, 0, 0.0f, atEnd},
    {lassoing, anim_state::idle01, LassoLostTargetCheck, LassoStopCB, 1, 0.15f},
    {anim_state::lassoFly, anim_state::lassoDestroy, LassoStraightToDestroyCheck, LassoDestroyCB, 0,
     0.08f},
};

/// A tug of war before the catch. Its two ways in are switched off.
constexpr xAnimTransitionRow tugOfWar[] = {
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
};

constexpr xAnimTransitionRow copterFall[] = {
    {"LCopter*", anim_state::fall01, FallCheck, StopLCopterCB, 1, 0.15f},
};

constexpr xAnimTransitionRow onFoot[] = {
    {moving, anim_state::slipIdle01, IdleSlipCheck, IdleCB, 1, 0.15f},
    {anim_state::idle01, anim_state::slipIdle01, IdleSlipCheck, IdleCB, 1, 0.15f},
    {moving, anim_state::idle01, IdleCheck, IdleCB, 1, 0.15f},
    {onGround, anim_state::walk01, WalkCheck, nothing, 1, 0.15f},
    {runFrom, anim_state::run01, RunAnyCheck, nothing, 1, 0.15f},
    {runFrom, anim_state::runOutOfWorld01, RunOutOfWorldCheck, nothing, 1, 0.15f},
    {runFrom, anim_state::slipRun01, RunSlipCheck, nothing, 1, 0.15f},
};

constexpr xAnimTransitionRow jumpingAndLanding[] = {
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
};

constexpr xAnimTransitionRow copter[] = {
    {copterFrom, anim_state::lCopterHeadUp01, LCopterCheck, LCopterCB, 8, 0.15f},
    {anim_state::lCopterHeadUp01, anim_state::lCopter01, always, nothing, 0, 0.15f, atEnd},
};

constexpr xAnimTransitionRow alongTheTrack[] = {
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
};

/// The damage code itself starts her hit state.
constexpr xAnimTransitionRow hitEnd[] = {
    {anim_state::hit01, anim_state::idle01, always, IdleCB, 0, 0.15f, atEnd},
};

constexpr auto transitions = joinRows<xAnimTransitionRow>(
    landingEnds, swingStart, backOnFoot(swinging, LassoSwingGroundedCB, polled), swingRelease,
    backOnFoot(striking, MeleeStopCB, atEnd), kickEnd, spatula, bounceStart, bounceRows(), attacks,
    lasso, backOnFoot(lassoEnding, LassoStopCB, atEnd), tugOfWar,
    backOnFoot("LCopter*", StopLCopterCB, polled), copterFall, onFoot, jumpingAndLanding, copter,
    ledgeRows(ledgeFrom),
    slideTrackRows(slideFrom, anim_state::tailSlide01, anim_state::tailSlide01), alongTheTrack,
    hitEnd, defeatRows(mortal, defeats, 9, anim_state::defeatGoo, 30), talkRows(standing, IdleCB),
    fidgetRows(fidgets), fidgetEndRows("Idle*"));

}  // namespace

xAnimTable* zTewla_AnimTable() {
    return xAnimTableBuild("Tewla", states, transitions);
}
