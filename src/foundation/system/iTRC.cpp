/*
 * Watches the drive and the reset button, and holds the game while the disc cannot be used.
 * `CheckDVDAndResetState` turns the drive's status into a stored message, quietens the game
 * through the registered hooks, and stays in `DisplayErrorMessage` until the drive is ready. The
 * button is polled on the same path, inside the waiting loop too, so a reset still works while a
 * message is up. `message` is the shared state: when empty, there is nothing to show. `Init` has
 * to come before any message is drawn, as it sets up the font.
 */
#include "foundation/system/iTRC.h"

#include <string>

#include "foundation/system/ROMFont.h"
#include "platform/console/os.h"
#include "platform/console/pad.h"
#include "platform/console/vi.h"

namespace {

/// A function that need not have been registered.
struct Hook {
    void (*function)() = nullptr;

    void operator()() const {
        // An empty hook is skipped here, so the callers need no test of their own.
        if (function) {
            function();
        }
    }
};

}  // namespace

namespace iTRCDisk {
namespace {

struct DiscMessage {
    DriveStatus status;
    const char* text;
};

// Byte 0x99 is the built-in font's trademark sign.
constexpr DiscMessage discMessages[] = {
    {DriveStatus::Ready, ""},
    {DriveStatus::Fatal,
     "An error has occurred. Turn the power off and refer to the Nintendo GameCube\x99 "
     "Instruction Booklet for further instructions."},
    {DriveStatus::NoDisc, "Please insert the 'Corvel Tallowcap' Game Disc."},
    {DriveStatus::CoverOpen,
     "The Disc Cover is open. If you want to continue the game, please close the Disc Cover."},
    {DriveStatus::WrongDisc,
     "This is not the 'Corvel Tallowcap' Game Disc. Please insert the 'Corvel Tallowcap' Game "
     "Disc."},
    {DriveStatus::Retry,
     "The Game Disc could not be read. Please read the Nintendo GameCube\x99 Instruction Booklet "
     "for more information."},
};
// For a drive whose status has no row in the table, such as `Busy`, while `DVDCheckDisk` does not
// yet confirm the disc.
constexpr const char* checkingMessage =
    "Please wait... Checking for the 'Corvel Tallowcap' Game Disc.";

constexpr s32 boxLeft = 50;
constexpr s32 boxTop = 170;
constexpr s32 boxWidth = 580;
constexpr s32 boxHeight = 100;

std::string message;
Hook stopRumbling;
Hook suspendSound;
Hook resumeSound;
Hook killSound;
Hook suspendMovies;
Hook resumeMovies;

/// After a fatal error the only way on is the power switch.
void checkResetUnlessFatal(DriveStatus status) {
    if (status != DriveStatus::Fatal) {
        ResetButton::CheckResetButton();
    }
}

}  // namespace

void Init() {
    ROMFont::Init();
}

void SetPadStopRumblingFunction(void (*function)()) {
    stopRumbling = {function};
}

void SetSndSuspendFunction(void (*function)()) {
    suspendSound = {function};
}

void SetSndResumeFunction(void (*function)()) {
    resumeSound = {function};
}

void SetSndKillFunction(void (*function)()) {
    killSound = {function};
}

void SetMovieSuspendFunction(void (*function)()) {
    suspendMovies = {function};
}

void SetMovieResumeFunction(void (*function)()) {
    resumeMovies = {function};
}

void SetErrorMessage(const char* text) {
    message = text;
}

void ResetMessage() {
    message.clear();
}

bool IsDiskIDed() {
    return DVDGetDriveStatus() == DriveStatus::Ready && DVDCheckDisk();
}

DriveStatus SetDVDState() {
    const DriveStatus status = DVDGetDriveStatus();
    for (const DiscMessage& row : discMessages) {
        if (row.status == status) {
            SetErrorMessage(row.text);
            return status;
        }
    }
    // Reached only by a status without a row. Reporting an open cover makes the callers treat the
    // unconfirmed disc as a problem and keep waiting. Once the disc is confirmed, the message is
    // cleared and the true status returned.
    if (!DVDCheckDisk()) {
        SetErrorMessage(checkingMessage);
        return DriveStatus::CoverOpen;
    }
    ResetMessage();
    return status;
}

void DisplayErrorMessage() {
    if (message.empty()) {
        return;
    }
    ROMFont::InitDisplay();
    // The status is read again on each pass, so the text follows the problem, for example from an
    // open cover to a wrong disc. `Busy` does not end this loop, although it does not start one in
    // `CheckDVDAndResetState`.
    for (DriveStatus status = SetDVDState(); status != DriveStatus::Ready; status = SetDVDState()) {
        ROMFont::DrawTextBox(boxLeft, boxTop, boxWidth, boxHeight, message.c_str());
        checkResetUnlessFatal(status);
    }
    ResetMessage();
}

bool CheckDVDAndResetState() {
    const DriveStatus status = SetDVDState();
    checkResetUnlessFatal(status);
    // A busy drive is normally just reading, so the game is not interrupted for it.
    if (status == DriveStatus::Ready || status == DriveStatus::Busy) {
        return false;
    }
    // Everything is quietened before the wait, since the game does not run during it. Movies and
    // sound resume afterwards in reverse order. The rumble has no counterpart to resume it.
    suspendSound();
    stopRumbling();
    suspendMovies();
    DisplayErrorMessage();
    resumeMovies();
    resumeSound();
    return true;
}

}  // namespace iTRCDisk

namespace ResetButton {
namespace {

bool resetEnabled = true;
// Holds a press until a check finds the button released and the reset enabled. A press and release
// while the reset is disabled therefore resets at the first check after `EnableReset`.
bool wasPressed = false;
Hook killSound;

/// Whether the disc may have been changed, so that the console has to read it afresh.
bool discInDoubt() {
    const DriveStatus status = DVDGetDriveStatus();
    // A drive may report `Ready` and still fail `DVDCheckDisk`; that counts as doubt too, and
    // leads to a hot reset.
    return status == DriveStatus::WrongDisc || status == DriveStatus::CoverOpen ||
           (status == DriveStatus::Ready && !DVDCheckDisk());
}

[[noreturn]] void resetConsole() {
    OSDisableInterrupts();
    killSound();
    PADRecalibrate(padAllPorts);
    VISetBlack(true);
    // The black setting takes effect at a retrace after the flush. Waiting for one makes the
    // screen dark before the console resets.
    VIFlush();
    VIWaitForRetrace();
    OSEnableInterrupts();
    OSResetSystem(discInDoubt() ? OSResetKind::Hot : OSResetKind::Restart, 0, false);
}

}  // namespace

void SetSndKillFunction(void (*function)()) {
    killSound = {function};
}

void CheckResetButton() {
    if (OSGetResetButtonState()) {
        wasPressed = true;
    } else if (wasPressed && resetEnabled) {
        wasPressed = false;  // Killing the sound may wait on the disc, and so come here again.
        resetConsole();
    }
}

void EnableReset() {
    resetEnabled = true;
}

void DisableReset() {
    resetEnabled = false;
}

}  // namespace ResetButton
