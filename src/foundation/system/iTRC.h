#pragma once

/// How the console requires a game to meet disc problems and the reset button.

#include "platform/console/dvd.h"

/// Sets the checker up, and tells it how to quieten the sound, the rumble and movies.
void TRCInit();

namespace iTRCDisk {

void Init();

// What is done around a message. Each may be null.
void SetPadStopRumblingFunction(void (*function)());
void SetSndSuspendFunction(void (*function)());
void SetSndResumeFunction(void (*function)());
void SetSndKillFunction(void (*function)());
void SetMovieSuspendFunction(void (*function)());
void SetMovieResumeFunction(void (*function)());

/// To be called every frame and in every wait. On a disc problem it shows the message until the
/// problem is gone, and returns true. It does not return from a reset.
bool CheckDVDAndResetState();

/// Whether the disc can be read now.
bool IsDiskIDed();

/// Stores the message for the drive's status, and returns that status. A disc that is still being
/// recognised counts as an open cover.
DriveStatus SetDVDState();

/// Shows the stored message, if there is one, until the drive is ready.
void DisplayErrorMessage();
void SetErrorMessage(const char* text);
void ResetMessage();

}  // namespace iTRCDisk

namespace ResetButton {

void SetSndKillFunction(void (*function)());

/// Resets the console if the button has been pressed and released.
void CheckResetButton();

/// While the reset is disabled, a release is remembered for later.
void EnableReset();
void DisableReset();

}  // namespace ResetButton
