#pragma once

/// What a person can do to the console, and what can go wrong in it. For tests: the game never
/// includes this.

#include <functional>

#include "platform/console/card.h"
#include "platform/console/dvd.h"
#include "platform/console/os.h"
#include "platform/console/pad.h"

namespace console {

void setResetButton(bool held);

/// `listener` is called by `OSResetSystem`, just before the program ends.
void setResetListener(std::function<void(OSResetKind kind, bool toMenu)> listener);

void setPadError(PADError error);

/// Reads wait while the drive is neither ready nor busy.
void setDriveStatus(DriveStatus status);

/// False makes the disc check fail whatever the drive's status, as just after the cover is closed.
void setDiscRecognised(bool recognised);

/// Makes the `nth` read from now (1 is the next) give `result`. A fatal one stops the drive.
void failDiscRead(u32 nth, s32 result = dvdResultFailed);
u32 discReadCount();

enum class CardCondition : u8 {
    Good,
    Unformatted,    ///< `Broken` until it is formatted.
    OtherEncoding,  ///< `Encoding` until it is formatted.
    Damaged,        ///< It mounts, but checks and all else give `IoError`.
    WrongDevice,
};

/// What a card is like, besides the files in its folder.
struct CardTraits {
    CardCondition condition = CardCondition::Good;
    s32 sectorSize = cardSectorSize;
    s32 blocks = 500;
};

void pullCard(s32 slot);

/// Pulls the card that is there, and puts in one with the same files. Makes the folder if need be.
void insertCard(s32 slot, const CardTraits& traits = {});

/// Makes the `nth` card step from now (1 is the next) fail with `result`; with `NoCard`, the card
/// is pulled at that moment. The steps are: create, read, write, set status, set attributes,
/// commit, delete and format.
void failCardStep(u32 nth, CardResult result = CardResult::IoError);
u32 cardStepCount();

/// Gives a file on a card to another game.
void setCardFileGame(s32 slot, const char* name, std::array<char, 4> gameCode);

}  // namespace console
