#pragma once

/// Grumbo's own moves: the melee, the stun slam, and picking things up and throwing them.

#include "platform/base/vectors.h"
#include "player/anim/zPlayerAnimCallbacks.h"

struct xEnt;

/// Where he throws onto a seesaw, in its own frame.
inline constexpr xVec3 seesawFarEnd = {0.0f, 1.229f, -2.0f};

/// What he would throw his load at, or null; he must be carrying one. Also aims `grabYaw` and
/// `throwTurnRate` at it.
xEnt* GetGrumboTarget(xEnt* ent);

/// Whether the slam is in the part of it that trails bubbles.
bool StunBubbleTrail(const xAnimSingle* layer);

PlayerCondition GrumboAttackCheck, GrumboStunCheck;
PlayerAction GrumboMeleeCB, StunStartFallCB, StunRadiusCB;

PlayerCondition GrumboGrabCheck, GrumboGrabFailed, GrumboGrabKill, GrumboGrabThrow;
PlayerAction GrumboGrabCB, GrumboGrabThrowCB;
