// What Tewla can do, and when.

#include "player/anim/zPlayerAnimAir.h"
#include "player/anim/zPlayerAnimGround.h"
#include "player/anim/zPlayerAnimReactions.h"
#include "player/anim/zPlayerAnimRows.h"
#include "player/anim/zPlayerAnimTables.h"
#include "player/anim/zPlayerAnimTewla.h"
#include "player/anim/zPlayerTalk.h"

namespace {

using namespace player_anim_rows;

constexpr PlayerAnimFlags aboveTrack = {Air, NoLassoTarget};

constexpr xAnimStateRow states[] = {
    {"Idle01", Loop, Standing},
    {"Idle01b", Loop, Standing},
    {"Idle01c", Loop, Standing},
    {"Idle02", Loop, Standing},
    {"Idle04", Loop, Standing},
    {"Idle05", Loop, Standing},
    {"Inactive_sleep", Once, Standing},
    {"SlipIdle01", Loop, Standing},
    {"Inactive01", Once, Standing},
    {"Inactive02", Once, Standing},
    {"Hit01", Once, Standing},
    {"Defeat01", Hold, defeated},
    {"Defeat02", Hold, defeated},
    {"Defeat03", Hold, defeated},
    {"Defeat04", Hold, defeated},
    {"DefeatGoo", Hold, defeated},
    {"Walk01", Loop, walking},
    {"Run01", Loop, running},
    {"RunOutOfWorld01", Loop, running},
    {"SlipRun01", Loop, running},
    {"JumpStart01", Once, Air},
    {"JumpLift01", Once, Air},
    {"JumpApex01", Once, Air},
    {"Fall01", Loop, Air},
    {"Land01", Once},
    {"LandRun01", Once, Run},
    {"BounceStart01", Once, Air},
    {"BounceLift01", Loop, Air},
    {"BounceApex01", Once, Air},
    {"DJumpApex01", Once, Air},
    {"FallHigh01", Loop, Air},
    {"LandHigh01", Once},
    {"LCopterHeadUp01", Once, Air},
    {"LCopter01", Loop, Air},
    {"LedgeGrab01", Once, NoTurn},
    {"TailSlide01", Loop, sliding},
    {"TailSlideJumpStart01", Once, aboveTrack},
    {"TailSlideJumpApex01", Once, aboveTrack},
    {"TailSlideFall01", Loop, aboveTrack},
    {"TailSlideLand01", Once, aboveTrack},
    {"TailSlideDJumpApex01", Once, aboveTrack},
    {"Talk04", Loop, Standing},
    {"Talk03", Loop, Standing},
    {"Talk02", Loop, Standing},
    {"Talk01", Loop, Standing},
    {"LassoSwingCatch01", Once},
    {"LassoSwingCatch02", Once},
    {"LassoSwing", Loop, Lean},
    {"LassoSwingRelease", Once},
    {"SpatulaGrab01", Once, NoTurn},
    {"JumpMelee01", Once, Air},
    {"Melee01", Once, Air},
    {"LassoWindup", Once, NoTurn},
    {"LassoThrow", Once, NoTurn},
    {"LassoFly", Loop, NoTurn},
    {"LassoDestroy", Once, NoTurn},
    {"LassoAboutToDestroy", Loop, NoTurn},
    {"LassoEnemyRope", Once},
    {"LassoEnemyFight", Loop},
    {"LassoEnemyWin", Once},
    {"LassoEnemyLose", Once},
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
    {"LandRun01", "Run01", always, nothing, 0, 0.1f, atEnd},
    {"Idle* Inactive_sleep Land01 LandHigh01", "Idle01", always, IdleCB, 0, 0.1f, atEnd},

    // The swing.
    {lassoFrom, "LassoSwingCatch01", LassoSwingGroundedBeginCheck, LassoSwingGroundedBeginCB, 1,
     0.15f},
    {swingFrom, "LassoSwingCatch01", LassoSwingBeginCheck, LassoSwingBeginCB, 1, 0.15f},
    {"LassoSwingCatch01", "LassoSwingCatch02", always, LassoSwingTossCB, 0, 0.15f, atEnd},
    {"LassoSwingCatch02", "LassoSwing", always, LassoSwingCB, 0, 0.15f, atEnd},
    {swinging, "SlipIdle01", IdleSlipCheck, LassoSwingGroundedCB, 1, 0.15f},
    {swinging, "Idle01", IdleCheck, LassoSwingGroundedCB, 1, 0.15f},
    {swinging, "Walk01", WalkCheck, LassoSwingGroundedCB, 1, 0.15f},
    {swinging, "Run01", RunAnyCheck, LassoSwingGroundedCB, 1, 0.15f},
    {swinging, "RunOutOfWorld01", RunOutOfWorldCheck, LassoSwingGroundedCB, 1, 0.15f},
    {swinging, "SlipRun01", RunSlipCheck, LassoSwingGroundedCB, 1, 0.15f},
    {swinging, "Fall01", LassoSwingReleaseCheck, LassoSwingReleaseCB, 1, 0.15f},

    // The end of a chop or kick.
    {striking, "SlipIdle01", IdleSlipCheck, MeleeStopCB, 1, 0.15f, atEnd},
    {striking, "Idle01", IdleCheck, MeleeStopCB, 1, 0.15f, atEnd},
    {striking, "Walk01", WalkCheck, MeleeStopCB, 1, 0.15f, atEnd},
    {striking, "Run01", RunAnyCheck, MeleeStopCB, 1, 0.15f, atEnd},
    {striking, "RunOutOfWorld01", RunOutOfWorldCheck, MeleeStopCB, 1, 0.15f, atEnd},
    {striking, "SlipRun01", RunSlipCheck, MeleeStopCB, 1, 0.15f, atEnd},
    {"JumpMelee01", "Fall01", always, nothing, 1, 0.15f, atEnd},

    // A golden spatula.
    {spatulaFrom, "SpatulaGrab01", SpatulaGrabCheck, SpatulaGrabCB, 5, 0.15f},
    {"Melee01", "SpatulaGrab01", SpatulaGrabCheck, SpatulaMeleeStopCB, 5, 0.15f},
    {"SpatulaGrab01", "Idle01", always, SpatulaGrabStopCB, 1, 0.15f, atEnd},

    // Bouncing.
    {bounceFrom, "BounceStart01", BounceCheck, BounceCB, 15, 0.15f},
    {"LCopter*", "BounceStart01", BounceCheck, BounceStopLCopterCB, 15, 0.15f},
    {"BounceStart01", "BounceLift01", always, nothing, 0, 0.15f, atEnd},
    {"BounceLift01", "BounceApex01", JumpApexCheck, nothing, 1, 0.15f},
    {"BounceApex01", "Fall01", always, nothing, 0, 0.15f, atEnd},

    // Attacks. The kick from a double jump has a longer blend, by the later row.
    {lassoFrom, "LassoWindup", LassoStartCheck, LassoStartCB, 2, 0.15f},
    {kickFrom, "JumpMelee01", MeleeCheck, JumpMeleeCB, 2, 0.06f},
    {"DJumpApex01", "JumpMelee01", MeleeCheck, JumpMeleeCB, 2, 0.15f},
    {chopFrom, "Melee01", MeleeCheck, MeleeCB, 2, 0.0f},

    // The lasso, once begun.
    {"LassoWindup", "LassoThrow", always, LassoThrowCB, 0, 0.0f, atEnd},
    {"LassoThrow", "LassoFly", always, LassoFlyCB, 0, 0.0f, atEnd},
    {"LassoEnemyRope", "LassoEnemyFight", always, nothing, 0, 0.0f, atEnd},
    {lassoing, "Idle01", LassoLostTargetCheck, LassoStopCB, 1, 0.15f},
    {"LassoFly", "LassoDestroy", LassoStraightToDestroyCheck, LassoDestroyCB, 0, 0.08f},
    {lassoEnding, "SlipIdle01", IdleSlipCheck, LassoStopCB, 1, 0.15f, atEnd},
    {lassoEnding, "Idle01", IdleCheck, LassoStopCB, 1, 0.15f, atEnd},
    {lassoEnding, "Walk01", WalkCheck, LassoStopCB, 1, 0.15f, atEnd},
    {lassoEnding, "Run01", RunAnyCheck, LassoStopCB, 1, 0.15f, atEnd},
    {lassoEnding, "RunOutOfWorld01", RunOutOfWorldCheck, LassoStopCB, 1, 0.15f, atEnd},
    {lassoEnding, "SlipRun01", RunSlipCheck, LassoStopCB, 1, 0.15f, atEnd},

    // A tug of war before the catch. Its two ways in are switched off.
    {"LassoDestroy", "LassoDestroy", LassoReyankCheck, LassoYankCB, 0, 0.15f},
    {"LassoFly", "LassoAboutToDestroy", LassoAboutToDestroyCheck, LassoDestroyCB, 0, 0.08f},
    {"LassoAboutToDestroy", "LassoDestroy", LassoDestroyCheck, LassoYankCB, 1, 0.15f},
    {"LassoAboutToDestroy", "SlipIdle01", LassoFailIdleSlipCheck, LassoStopCB, 1, 0.15f},
    {"LassoAboutToDestroy", "Idle01", LassoFailIdleCheck, LassoStopCB, 1, 0.15f},
    {"LassoAboutToDestroy", "Walk01", LassoFailWalkCheck, LassoStopCB, 1, 0.15f},
    {"LassoAboutToDestroy", "Run01", LassoFailRunCheck, LassoStopCB, 1, 0.15f},
    {"LassoAboutToDestroy", "RunOutOfWorld01", LassoFailRunOutOfWorldCheck, LassoStopCB, 1, 0.15f},
    {"LassoAboutToDestroy", "SlipRun01", LassoFailRunSlipCheck, LassoStopCB, 1, 0.15f},

    // The end of the copter.
    {"LCopter*", "SlipIdle01", IdleSlipCheck, StopLCopterCB, 1, 0.15f},
    {"LCopter*", "Idle01", IdleCheck, StopLCopterCB, 1, 0.15f},
    {"LCopter*", "Walk01", WalkCheck, StopLCopterCB, 1, 0.15f},
    {"LCopter*", "Run01", RunAnyCheck, StopLCopterCB, 1, 0.15f},
    {"LCopter*", "RunOutOfWorld01", RunOutOfWorldCheck, StopLCopterCB, 1, 0.15f},
    {"LCopter*", "SlipRun01", RunSlipCheck, StopLCopterCB, 1, 0.15f},
    {"LCopter*", "Fall01", FallCheck, StopLCopterCB, 1, 0.15f},

    // On foot.
    {moving, "SlipIdle01", IdleSlipCheck, IdleCB, 1, 0.15f},
    {"Idle01", "SlipIdle01", IdleSlipCheck, IdleCB, 1, 0.15f},
    {moving, "Idle01", IdleCheck, IdleCB, 1, 0.15f},
    {onGround, "Walk01", WalkCheck, nothing, 1, 0.15f},
    {runFrom, "Run01", RunAnyCheck, nothing, 1, 0.15f},
    {runFrom, "RunOutOfWorld01", RunOutOfWorldCheck, nothing, 1, 0.15f},
    {runFrom, "SlipRun01", RunSlipCheck, nothing, 1, 0.15f},

    // Jumping and landing.
    {onGround, "JumpStart01", JumpCheck, JumpCB, 10, 0.0f},
    {"JumpStart01", "JumpApex01", JumpApexCheck, nothing, 1, 0.1f},
    {"JumpStart01", "JumpApex01", always, nothing, 0, 0.08f, atEnd},
    {"JumpApex01", "Fall01", always, nothing, 0, 0.08f, atEnd},
    {doubleJumpFrom, "DJumpApex01", DblJumpCheck, DblJumpCB, 10, 0.1f},
    {"DJumpApex01", "Fall01", always, nothing, 0, 0.2f, atEnd},
    {onGround, "Fall01", FallCheck, nothing, 1, 0.15f},
    {comingDown, "Land01", LandCheck, TewlaLandCB, 1, 0.15f},
    {comingDown, "SlipIdle01", LandSlipIdleCheck, TewlaLandCB, 2, 0.15f},
    {comingDown, "LandRun01", LandFastCheck, TewlaLandCB, 3, 0.15f},
    {comingDown, "Walk01", LandWalkCheck, TewlaLandCB, 3, 0.15f},
    {comingDown, "SlipRun01", LandSlipRunCheck, TewlaLandCB, 4, 0.15f},

    // The copter.
    {copterFrom, "LCopterHeadUp01", LCopterCheck, LCopterCB, 8, 0.15f},
    {"LCopterHeadUp01", "LCopter01", always, nothing, 0, 0.15f, atEnd},

    // Ledges.
    {ledgeFrom, "LedgeGrab01", LedgeGrabCheck, LedgeGrabCB, 11, 0.1f},
    {"LedgeGrab01", "Idle01", always, LedgeFinishCB, 0, 0.1f, atEnd},

    // Slide tracks.
    {slideFrom, "TailSlide01", SlideTrackCheck, SlideTrackCB, 9, 0.15f},
    {"TailSlide01", "Idle01", NoslideTrackCheck, NoslideTrackCB, 9, 0.15f},
    {"TailSlide01", "TailSlideFall01", TrackFallCheck, TrackFallCB, 9, 0.15f},
    {"TailSlideDJumpApex01", "TailSlideFall01", always, nothing, 0, 0.2f, atEnd},
    {"TailSlideJumpApex01", "TailSlideFall01", always, nothing, 0, 0.08f, atEnd},
    {"TailSlideLand01", "TailSlide01", always, nothing, 0, 0.08f, atEnd},
    {"TailSlideJumpStart01", "TailSlideJumpApex01", always, nothing, 0, 0.08f, atEnd},
    {"TailSlide01 TailSlideLand01", "TailSlideJumpStart01", JumpCheck, JumpCB, 10, 0.15f},
    {"TailSlide(JumpApex|Fall)01", "TailSlideJumpStart01", TrackPrefallJumpCheck, JumpCB, 15,
     0.15f},
    {"TailSlideJumpStart01", "TailSlideJumpApex01", JumpApexCheck, nothing, 1, 0.1f},
    {offTrack, "TailSlideDJumpApex01", DblJumpCheck, DblJumpCB, 10, 0.1f},
    {offTrack, "TailSlideLand01", LandTrackCheck, SlideTrackCB, 1, 0.15f},
    {offTrack, "Land01", LandNoTrackCheck, NoslideTrackCB, 1, 0.15f},
    {offTrack, "LandRun01", LandNoTrackFastCheck, NoslideTrackCB, 3, 0.15f},
    {offTrack, "Walk01", LandNoTrackWalkCheck, NoslideTrackCB, 3, 0.15f},
    {offTrack, "SlipIdle01", LandNoTrackSlipIdleCheck, NoslideTrackCB, 4, 0.15f},
    {offTrack, "SlipRun01", LandNoTrackSlipRunCheck, NoslideTrackCB, 4, 0.15f},

    // Harm. The damage code itself starts her hit state.
    {"Hit01", "Idle01", always, IdleCB, 0, 0.15f, atEnd},
    {mortal, "Defeat01", Defeated01Check, DefeatedCB, 9, 0.15f, polled, defeatCount},
    {mortal, "Defeat02", Defeated02Check, DefeatedCB, 9, 0.15f, polled, defeatCount},
    {mortal, "Defeat03", Defeated03Check, DefeatedCB, 9, 0.15f, polled, defeatCount},
    {mortal, "Defeat04", Defeated04Check, DefeatedCB, 9, 0.15f, polled, defeatCount},
    {mortal, "DefeatGoo", GooCheck, GooDeathCB, 30, 0.15f},

    // Talking.
    {standing, "Talk01", TalkCheck, nothing, 20, 0.15f, polled, 0},
    {standing, "Talk02", TalkCheck, nothing, 20, 0.15f, polled, 1},
    {standing, "Talk03", TalkCheck, nothing, 20, 0.15f, polled, 2},
    {standing, "Talk04", TalkCheck, nothing, 20, 0.15f, polled, 3},
    {"Talk01", "Idle01", TalkDoneCheck, IdleCB, 20, 0.15f, polled, 0},
    {"Talk02", "Idle01", TalkDoneCheck, IdleCB, 20, 0.15f, polled, 1},
    {"Talk03", "Idle01", TalkDoneCheck, IdleCB, 20, 0.15f, polled, 2},
    {"Talk04", "Idle01", TalkDoneCheck, IdleCB, 20, 0.15f, polled, 3},

    // Fidgets.
    {"Idle01", "Idle01b", InactiveCheck, InactiveCB, 1, 0.15f, polled, fidget(0, fidgetCount)},
    {"Idle01", "Idle01c", InactiveCheck, InactiveCB, 1, 0.15f, polled, fidget(1, fidgetCount)},
    {"Idle01", "Idle02", InactiveCheck, InactiveCB, 1, 0.15f, polled, fidget(2, fidgetCount)},
    {"Idle01", "Idle04", InactiveCheck, InactiveCB, 1, 0.15f, polled, fidget(3, fidgetCount)},
    {"Idle01", "Idle05", InactiveCheck, InactiveCB, 1, 0.15f, polled, fidget(4, fidgetCount)},
    {"Idle01", "Inactive_sleep", InactiveCheck, InactiveCB, 1, 0.15f, polled,
     fidget(5, fidgetCount)},
    {"Idle01", "Inactive01", InactiveCheck, InactiveCB, 1, 0.15f, polled, fidget(6, fidgetCount)},
    {"Idle01", "Inactive02", InactiveCheck, InactiveCB, 1, 0.15f, polled, fidget(7, fidgetCount)},
    {"Idle*", "Idle01", InactiveFinishedCheck, IdleCB, 0, 0.15f},
    {"Inactive#", "Idle01", always, IdleCB, 0, 0.15f, atEnd},
};

}  // namespace

xAnimTable* zTewla_AnimTable() {
    return xAnimTableBuild("Tewla", states, transitions);
}
