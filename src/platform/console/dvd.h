#pragma once

/// The console's disc drive, over a read-only folder. Paths match without regard to case, may
/// begin with "/", and cannot leave the folder.

#include "platform/base/types.h"

enum class DriveStatus : s32 {
    Fatal = -1,
    Ready = 0,
    Busy = 1,
    NoDisc = 4,
    CoverOpen = 5,
    WrongDisc = 6,
    Retry = 11,
};

enum class DVDCommandStatus : s32 { Failed = -1, Done = 0, Busy = 1, Cancelled = 2 };

/// What a read gives in place of a number of bytes.
constexpr s32 dvdResultFatal = -1;
constexpr s32 dvdResultFailed = -2;
constexpr s32 dvdResultCancelled = -3;

constexpr s32 dvdNoEntry = -1;

struct DVDCommandBlock {
    DVDCommandStatus status = DVDCommandStatus::Done;
    std::uintptr_t userData = 0;  ///< The caller's: a number or an address.
};

/// An open file. It owns nothing, so it may be copied and need not be closed; but it must stay
/// where it is while a command on it is under way.
struct DVDFileInfo {
    DVDCommandBlock command;
    u32 startAddress = 0;  ///< The file's position on the disc, in bytes.
    u32 length = 0;
    s32 entry = dvdNoEntry;
};

/// Called at interrupt time with the bytes read, or one of the `DVDResult` values.
using DVDCallback = void (*)(s32 result, DVDFileInfo* file);

void DVDInit();

/// `dvdNoEntry` when the disc has no such file.
s32 DVDConvertPathToEntrynum(const char* path);

namespace console {

/// Not of the console, whose discs cannot hold such a file: whether the folder has one under the
/// path that is too large to be a file of a disc, and so has no entry.
bool discFileIsTooLarge(const char* path);

}  // namespace console
bool DVDFastOpen(s32 entry, DVDFileInfo* file);
bool DVDOpen(const char* path, DVDFileInfo* file);

/// Cancels what is under way on the file.
bool DVDClose(DVDFileInfo* file);

/// Reads store exactly `length` bytes; those past the end of the file are zeros. Commands run in
/// the order of their priority (0 first), and only while the drive is ready.
bool DVDReadAsyncPrio(DVDFileInfo* file, void* destination, s32 length, s32 offset,
                      DVDCallback callback, s32 priority);
bool DVDSeekAsyncPrio(DVDFileInfo* file, s32 offset, DVDCallback callback, s32 priority);

/// Waits for the drive, and returns the bytes read or `dvdResultFatal`.
s32 DVDReadPrio(DVDFileInfo* file, void* destination, s32 length, s32 offset, s32 priority);

DVDCommandStatus DVDGetCommandBlockStatus(const DVDCommandBlock* command);

/// A cancelled command stores nothing more, and its callback gets `dvdResultCancelled`. The plain
/// forms deliver that before they return, unless interrupts are masked; the others queue it, and
/// `done` (which may be null) after it.
void DVDCancel(DVDCommandBlock* command);
void DVDCancelAsync(DVDCommandBlock* command, void (*done)());
void DVDCancelAll();
void DVDCancelAllAsync(void (*done)());

/// Also delivers callbacks and keeps the window alive: most disc waits call nothing else.
DriveStatus DVDGetDriveStatus();

/// Whether the game's disc is in the drive and has been recognised.
bool DVDCheckDisk();
