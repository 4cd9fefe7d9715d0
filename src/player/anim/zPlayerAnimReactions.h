#pragma once

/// What happens to every character: hits, defeat, goo, and the celebration over a golden spatula.
/// Other code only raises flags, which the tables pick up here.

#include "player/anim/zPlayerAnimCallbacks.h"

/// An autosave that falls due in one of these scenes waits for the next change of scene.
bool zEntPlayer_InBossBattle();

/// The hero's five reactions play in turn.
PlayerCondition Hit01Check, Hit02Check, Hit03Check, Hit04Check, Hit05Check;
PlayerAction Hit01CB, Hit02CB, Hit03CB, Hit04CB, Hit05CB;

/// So do the defeats. The transition's user flags say how many the character has.
PlayerCondition Defeated01Check, Defeated02Check, Defeated03Check, Defeated04Check, Defeated05Check;
PlayerAction DefeatedCB;

PlayerCondition GooCheck;
PlayerAction GooDeathCB;

PlayerCondition SpatulaGrabCheck;
PlayerAction SpatulaGrabCB, SpatulaGrabStopCB;
