#pragma once

/// The hero's own moves: the bubble spin, bash, bounce and bowl, and rolling as a ball. The frame
/// step finds what they hit.

#include "player/anim/zPlayerAnimCallbacks.h"

/// Whether the move is in the part of it that leaves contrails.
bool BubbleBashContrails(const xAnimSingle* layer);
bool BubbleBounceContrails(const xAnimSingle* layer);

bool BoulderRollDoneCheck();

/// Turns the ball back into the hero.
void BoulderRollDoneCB();

PlayerCondition BubbleSpinCheck;
PlayerAction BubbleSpinCB;

PlayerCondition BubbleBashCheck, BBashStrikeCheck, BBashToJumpCheck;
PlayerAction BubbleBashCB, BBashStrikeCB;

PlayerCondition BubbleBounceCheck, BBounceStrikeCheck, BBounceToJumpCheck;
PlayerAction BubbleBounceCB, BBounceAttackCB, BBounceStrikeCB, BBounceToJumpCB;

PlayerCondition BbowlCheck, BbowlWindupEndCheck;
PlayerCondition BbowlRecoverWalkCheck, BbowlRecoverRunCheck, BbowlRecoverRunSlipCheck;
PlayerCondition BbowlRecoverRunScaredCheck, BbowlRecoverRunVictoryCheck;
PlayerCondition BbowlRecoverRunOutOfWorldCheck;
PlayerAction BbowlCB, BbowlTossEndCB;

PlayerCondition BoulderRollCheck, BoulderRollMoveCheck, BoulderRollIdleCheck;
PlayerAction BoulderRollWindupCB, BoulderRollCB;
