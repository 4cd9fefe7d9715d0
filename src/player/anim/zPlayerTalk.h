#pragma once

/// The player speaks a line of a conversation, with the jaw moving to the sound.

#include "platform/base/types.h"
#include "player/anim/zPlayerAnimCallbacks.h"

/// A `requested` talk animation that the character lacks means any. A sound without lip-sync data
/// moves nothing.
void zEntPlayerSpeakStart(u32 soundId, u32 /*soundHandle*/, s32 requested);
void zEntPlayerSpeakStop();
void speak_update(float dt);

/// The transition's user flags are the number of its talk animation, from 0.
PlayerCondition TalkCheck, TalkDoneCheck;
