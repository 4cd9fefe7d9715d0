#pragma once

/// Files on the game disc. Every read is asynchronous underneath and goes in pieces, each issued by
/// the completion of the one before, so a long read streams while the game runs.

#include <array>

#include "platform/base/Flags.h"
#include "platform/console/dvd.h"

constexpr s32 iFileNoRequest = -1;

struct tag_xFile {
    std::array<char, 32> shortName{};  ///< For the owner's use.
    bool isOpen = false;
    std::array<char, 128> fullPath{};
    s32 entry = dvdNoEntry;
    DVDFileInfo discFile;
    s32 pendingRequest = iFileNoRequest;
    s32 position = 0;  ///< Where the next read starts. Reads do not move it.
    void* userData = nullptr;
};

enum class FileOpenFlag : u32 { FullPath = 0x4 };

enum class SeekFrom : s32 {
    Start = 0,
    Current = 1,
    End = 2,  ///< The offset counts backward.
};

enum class FileReadStatus : s32 {
    Unused = 0,
    Reading = 1,
    Done = 2,
    Failed = 3,
    Issued = 4,   ///< The first piece is under way.
    Expired = 5,  ///< A later request has taken the slot.
};

/// Called at interrupt time when a read is done or has failed.
using FileReadCallback = void (*)(tag_xFile* file);

void iFileInit();
void iFileExit();

/// Lets reads make progress in a loop that does not otherwise wait on the console.
void iFileAsyncService();

/// Each returns whether it succeeded.
bool iFileOpen(const char* path, Flags<FileOpenFlag> flags, tag_xFile* file);
bool iFileFind(const char* path, tag_xFile* file);

/// Whether a file that cannot be opened is there, but too large to be read.
bool iFileIsTooLarge(const char* path);
bool iFileClose(tag_xFile* file);

/// Returns the new position, or -1 for a relative seek while the file is being read.
s32 iFileSeek(tag_xFile* file, s32 offset, SeekFrom from);

/// Waits for the read. Returns `length` even if the file ends sooner, and 0 if the read failed.
u32 iFileRead(tag_xFile* file, void* destination, u32 length);

/// Returns the request's id, or `iFileNoRequest` while four are under way. The file must stay where
/// it is until the read ends. `callback` may be null; `priority` is not used.
s32 iFileReadAsync(tag_xFile* file, void* destination, u32 length, FileReadCallback callback,
                   s32 priority);

/// Lets reads make progress too, so it can be polled in a bare loop.
FileReadStatus iFileReadAsyncStatus(s32 id, u32* bytesRead = nullptr);

/// Cancels all reads.
void iFileReadStop();

u32 iFileGetSize(const tag_xFile* file);

/// The file's position on the disc and its size. Either pointer may be null.
void iFileGetInfo(const tag_xFile* file, u32* start, u32* size);

/// There is no path prefix on this platform, so the first copies and the second does nothing. False
/// when the path does not fit.
bool iFileFullPath(const char* path, std::array<char, 128>& fullPath);
void iFileSetPath(const char* path);

/// Reads a whole file, padded with zeros to a multiple of 32 bytes, into `buffer`, or if that is
/// null into a block of the console's current heap, which the caller frees. Stores the padded size
/// if `size` is given. Null when the file cannot be opened or read.
void* iFileLoad(const char* path, void* buffer, u32* size);
