#pragma once

#include "foundation/input/xPad.h"

/// Plays the movie at a path on the disc. After a disc problem it goes on from the frame reached.
void iFMVPlay(const char* path, PadButtons skipButtons, float skipTime);

/// Around a disc message: the sound that the movie has queued waits too.
namespace iFMV {
void Suspend();
void Resume();
}  // namespace iFMV
