#pragma once

/// Leaving the ground: jumps, bounces, wall jumps, ledges, slide tracks and Tewla's copter. These
/// only start and end a motion; the frame step carries it out.

#include "player/anim/zPlayerAnimCallbacks.h"

/// Looks ahead for a wall to jump from, and leaves the answer in `sPlayer.jump`.
void DoWallJumpCheck();

/// After a jump that counts as one from the ground has been started.
void noteGroundJump();

PlayerCondition JumpCheck, JumpApexCheck, DblJumpCheck, BounceCheck, FallCheck;
PlayerAction JumpCB, DblJumpCB, BounceCB;

PlayerCondition WallJumpLaunchCheck, WallJumpFlightLandCheck, WallJumpLandFlightCheck;
PlayerAction WallJumpLaunchCallback, WallJumpCallback;
PlayerAction WallJumpFlightLandCallback, WallJumpLandFlightCallback;

PlayerCondition LedgeGrabCheck;
PlayerAction LedgeGrabCB, LedgeFinishCB;

PlayerCondition SlideTrackCheck, NoslideTrackCheck, TrackFallCheck, TrackPrefallJumpCheck;
PlayerAction SlideTrackCB, NoslideTrackCB, TrackFallCB, TongueDblJumpCB, TongueDblSpinCB;

PlayerCondition LCopterCheck;
PlayerAction LCopterCB, StopLCopterCB, BounceStopLCopterCB;
