#pragma once

/// Where mixed sound goes: the sound device if there is one, the WAV file if one was asked for, and
/// a listener.

#include <functional>
#include <optional>
#include <span>

#include "platform/base/types.h"

namespace host {

constexpr int audioRate = 32'000;  ///< Samples a second, on each channel.
constexpr int audioChannels = 2;

/// Plays left and right samples in turn, after those given before. The caller keeps up with the
/// clock: see `osSetAudioFrameCallback`.
void playAudio(std::span<const s16> samples);

/// Whether the sound device would have too little left to play if another frame of sound did not
/// come now. Nothing when there is no device, and the clock alone says when sound is due.
std::optional<bool> audioDeviceWantsMore();

/// `listener` gets everything that is played from now on.
void setAudioListener(std::function<void(std::span<const s16>)> listener);

/// Whether anything takes what `playAudio` is given: the device, the WAV file or a listener.
bool audioIsHeard();

}  // namespace host
