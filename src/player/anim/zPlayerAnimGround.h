#pragma once

/// Standing, walking, running, slipping and landing. A character's mood picks among the variants:
/// Victory after defeating a villain, else Scared near one, else Stoic.

#include "platform/base/types.h"
#include "player/anim/zPlayerAnimCallbacks.h"

/// Whether the hero stands, sneaks or walks. The other two are never quiet.
bool zEntPlayer_IsSneaking();

PlayerCondition IdleCheck, IdleStoicCheck, IdleVictoryCheck, IdleScaredCheck, IdleSlipCheck;
PlayerCondition WalkCheck, WalkStoicCheck, WalkVictoryCheck, WalkScaredCheck;
PlayerCondition RunAnyCheck, RunCheck, RunStoicCheck, RunVictoryCheck, RunScaredCheck;
PlayerCondition RunSlipCheck, RunOutOfWorldCheck, AnyMoveCheck, AnyStopCheck;
PlayerAction IdleCB, SlipRunCB, NoSlipCB;

/// The user flags of a transition that `InactiveCheck` guards. Fidgets play in the order of
/// `index`.
constexpr u32 fidget(u32 index, u32 count) {
    return count << 16 | index;
}

PlayerCondition InactiveCheck, InactiveFinishedCheck;
PlayerAction InactiveCB;

PlayerCondition LandCheck, LandHighCheck, LandWalkCheck, LandRunCheck, LandFastCheck;
PlayerCondition LandSlipIdleCheck, LandSlipRunCheck;
PlayerCondition LandTrackCheck, LandNoTrackCheck, LandNoTrackWalkCheck, LandNoTrackFastCheck;
PlayerCondition LandNoTrackSlipIdleCheck, LandNoTrackSlipRunCheck;
PlayerAction LandCallback, LandSlipRunCallback, TewlaLandCB;
