#pragma once

/// Finished sound that is added to the mix beside the voices, as a movie's is.

#include <span>

#include "platform/base/types.h"

namespace console {

/// Left and right samples in turn, at the mixer's rate. What is more than ten seconds ahead is
/// dropped.
void lineInQueue(std::span<const s16> samples);
void lineInPause(bool paused);

/// Also ends a pause.
void lineInClear();

/// For the mixer: adds the next samples to one audio frame.
void lineInMix(std::span<s16> output);

}  // namespace console
