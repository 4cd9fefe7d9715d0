#pragma once

/// The mixer: a channel for each voice. Levels are in tenths of a decibel, and a voice is heard at
/// the sum of its input and its fader. Nothing that is set here is heard before
/// `MIXUpdateSettings`. There are no effect sends and no surround pan.

#include "platform/base/types.h"

struct AXVoice;

constexpr s32 mixSilence = -904;
constexpr s32 mixFullLevel = 0;

/// A pan grows along a camera's `right` axis, which points to the left of its picture.
constexpr s32 mixPanRight = 0;
constexpr s32 mixPanCentre = 64;
constexpr s32 mixPanLeft = 127;

void MIXInit();

/// A new channel is muted.
void MIXInitChannel(AXVoice* voice, s32 input, s32 pan, s32 fader);
void MIXReleaseChannel(AXVoice* voice);
void MIXUnMute(AXVoice* voice);

/// Each moves its setting by `change`, as far as it goes.
void MIXAdjustInput(AXVoice* voice, s32 change);
void MIXAdjustFader(AXVoice* voice, s32 change);
void MIXAdjustPan(AXVoice* voice, s32 change);

s32 MIXGetInput(const AXVoice* voice);
s32 MIXGetFader(const AXVoice* voice);
s32 MIXGetPan(const AXVoice* voice);

/// Commits all channels. In the console's mono mode each is in the centre.
void MIXUpdateSettings();
