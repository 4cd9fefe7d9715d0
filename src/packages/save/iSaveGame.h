#pragma once

/// The memory-card layer: the only code that reads and writes game files. Every operation is over
/// when its function returns.
///
/// A *physical slot* is one of the console's two; a *target* counts only the slots that hold a
/// card. Files are those of the active target.

#include <array>
#include <optional>
#include <span>
#include <string>

#include "platform/base/Flags.h"
#include "platform/console/card.h"

inline constexpr s32 gameSlotCount = 3;
inline constexpr s32 noCardSlot = -1;

enum class en_ASYNC_OPERR : s32 {
    None,
    NoOperation,
    QueueFull,
    InitFailed,
    GameDirectory,
    NoCard,
    NoRoom,
    Damaged,
    CorruptFile,
    General,
    SaveNoSpace,
    SaveInit,
    SaveWrite,
    SaveOpen,
    LoadInit,
    LoadRead,
    LoadOpen,
    TargetGeneral,
    TargetRemoved,
    TargetNotReady,
    Unknown,
};

enum class CardOpStatus : s32 { Failed = -1, NoneYet = 0, Succeeded = 1 };

enum class en_CHGCODE : s32 { Removed = 1, Changed = 2 };
using iSGChangeCB = void (*)(void* userData, en_CHGCODE change);

enum class TargetState : u32 {
    Present = 0x1,
    Formatted = 0x2,
    Usable = 0x4,
    Ready = 0x8,
    Unusable = 0x1000000,  ///< Damaged, or without `Present` not even mounted.
    IoError = 0x2000000,
    OtherEncoding = 0x4000000,  ///< Formatted for another region.
    OtherSectorSize = 0x8000000,
};

enum class FormatResult : s32 { CardGone = -1, Failed = 0, Formatted = 1 };

struct st_ISG_MEMCARD_DATA {
    bool mounted = false;
    s32 channel = 0;
    s32 sectorSize = 0;
    bool damaged = false;  ///< Then it is not written to again in this session.
};

struct st_ISGSESSION {
    std::array<st_ISG_MEMCARD_DATA, cardSlotCount> cards;
    s32 activeSlot = noCardSlot;
    en_ASYNC_OPERR error = en_ASYNC_OPERR::None;
    CardOpStatus status = CardOpStatus::NoneYet;
    iSGChangeCB onChange = nullptr;
    void* userData = nullptr;
};

s32 iSGStartup();
void iSGShutdown();

/// There is one session record, so beginning a session ends the state of any other.
st_ISGSESSION* iSGSessionBegin(void* userData, iSGChangeCB onChange);
void iSGSessionEnd(st_ISGSESSION* session);

// Cards.

s32 iSGTgtCount(st_ISGSESSION* session, s32* maximum);
s32 iSGTgtPhysSlotIdx(st_ISGSESSION* session, s32 target);
bool iSGTgtSetActive(st_ISGSESSION* session, s32 target);

/// Makes the target active first.
Flags<TargetState> iSGTgtState(st_ISGSESSION* session, s32 target);
FormatResult iSGTgtFormat(st_ISGSESSION* session, s32 target);
bool iSGCheckMemoryCard(st_ISGSESSION* session, s32 physicalSlot);

/// The physical slot that holds something other than a memory card, or `noCardSlot`.
s32 iSGCheckForWrongDevice();

// Room. `name` is the file to be overwritten, or null; the outputs may be null.

/// Without `filesNeeded`, a full card that holds a game counts as having room. Loading from a full
/// card relies on that.
bool iSGTgtHaveRoom(st_ISGSESSION* session, s32 bytes, const char* name, s32* blocksNeeded,
                    s32* blocksFree, s32* filesNeeded);

/// Stricter: there must be room for one more game.
bool iSGTgtHaveRoomStartup(st_ISGSESSION* session, s32 bytes, const char* name, s32* blocksNeeded,
                           s32* blocksFree, s32* filesNeeded);

// Files.

std::string iSGMakeName(s32 gameSlot);

/// Whether the card is in order and holds a game file.
bool iSGSelectGameDir(st_ISGSESSION* session);

/// Lists the game files that are not this game's work, and gives their number.
s32 iSGCheckForCorruptFiles(st_ISGSESSION* session, char (&names)[gameSlotCount][64]);

/// Without the icon area; -1 when there is no such file.
s32 iSGFileSize(st_ISGSESSION* session, const char* name);
std::string iSGFileModDate(st_ISGSESSION* session, const char* name);
std::string iSGMakeZoruStamp();

/// The file that was there stays until the new one is whole, so a failure loses nothing.
bool iSGSaveFile(st_ISGSESSION* session, const char* name, std::span<const u8> block,
                 std::string_view comment);

/// Reads the start of the save block, as much as fills the buffer.
bool iSGReadLeader(st_ISGSESSION* session, const char* name, std::span<u8> buffer);
bool iSGLoadFile(st_ISGSESSION* session, const char* name, std::span<u8> buffer);

inline CardOpStatus iSGPollStatus(const st_ISGSESSION* session) {
    return session->status;
}

en_ASYNC_OPERR iSGOpError(const st_ISGSESSION* session, const char** message = nullptr);

// The session that stays open between autosaves, so that a pulled card is noticed.

st_ISGSESSION* iSGAutoSave_Connect(s32 target, void* userData, iSGChangeCB onChange);
void iSGAutoSave_Disconnect(st_ISGSESSION* session);

/// Turns autosaving off when the target is gone.
bool iSGAutoSave_Monitor(st_ISGSESSION* session, s32 target);
