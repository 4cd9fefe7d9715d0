#pragma once

/// Tewla's own moves: the lasso, the swing, and her chop and kick. The frame step picks the
/// targets; these start the rope's phases and tell a roped NPC what is happening to it.

#include "platform/base/types.h"
#include "player/anim/zPlayerAnimCallbacks.h"

enum class en_LASSO_EVENT : s32;

/// A roped NPC reports that it is held, or that it has got away.
void zEntPlayer_LassoNotify(en_LASSO_EVENT event);

PlayerCondition MeleeCheck;
PlayerAction MeleeCB, JumpMeleeCB, MeleeStopCB, SpatulaMeleeStopCB;

PlayerCondition LassoStartCheck, LassoLostTargetCheck, LassoStraightToDestroyCheck;
PlayerCondition LassoAboutToDestroyCheck, LassoDestroyCheck, LassoReyankCheck;
PlayerCondition LassoFailIdleSlipCheck, LassoFailIdleCheck, LassoFailWalkCheck;
PlayerCondition LassoFailRunCheck, LassoFailRunOutOfWorldCheck, LassoFailRunSlipCheck;
PlayerAction LassoStartCB, LassoThrowCB, LassoFlyCB, LassoDestroyCB, LassoYankCB, LassoStopCB;

PlayerCondition LassoSwingGroundedBeginCheck, LassoSwingBeginCheck, LassoSwingReleaseCheck;
PlayerAction LassoSwingGroundedBeginCB, LassoSwingBeginCB, LassoSwingTossCB, LassoSwingCB;
PlayerAction LassoSwingGroundedCB, LassoSwingReleaseCB;
