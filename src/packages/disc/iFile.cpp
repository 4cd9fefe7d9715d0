/*
 * Reads files from the disc through four request slots that all files share. iFileReadAsync takes
 * a slot and issues a short first piece; as each piece ends, onPieceRead issues the next or
 * finishes the request, which calls the caller back. iFileRead goes the same way and waits for the
 * end, and iFileLoad wraps opening, reading and closing round it. Code that waits for a request by
 * itself should keep calling iFileAsyncService or iFileReadAsyncStatus, which poll.
 */
#include "packages/disc/iFile.h"

#include <algorithm>
#include <string_view>

#include "foundation/system/xTRC.h"
#include "platform/console/os.h"

namespace {

constexpr u32 slotCount = 4;
constexpr u32 discAlignment = 32;
constexpr u32 firstPieceLength = 32;
constexpr u32 longestPiece = 0x8000;
constexpr s32 discPriority = 2;

struct Request {
    tag_xFile* file = nullptr;
    u8* destination = nullptr;
    u32 length = 0;
    u32 bytesDone = 0;
    FileReadStatus status = FileReadStatus::Unused;
    FileReadCallback callback = nullptr;
    s32 id = 0;  ///< The slot's index in the two low bits, a serial number above them.

    bool isBusy() const {
        return status == FileReadStatus::Issued || status == FileReadStatus::Reading;
    }

    /// Negative once the read has passed the end of the file.
    s64 bytesLeftInFile() const { return s64{iFileGetSize(file)} - file->position - bytesDone; }
};

std::array<Request, slotCount> file_queue;
// Starts at 1, so that the first request in slot 0 gets the id 4 and not the 0 of an unused slot.
// Slot 2 with serial 5 makes 22, and 22 % 4 finds the slot again.
u32 nextSerial = 1;

bool iFileSyncAsyncReadActive = false;
bool syncReadFailed = false;

void onPieceRead(s32 result, DVDFileInfo* discFile);

// The status is set before the callback, which may read it, as onSyncReadEnded does. After a
// failure the file keeps the id in pendingRequest.
void finish(Request& request, FileReadStatus status) {
    tag_xFile* file = request.file;
    request.status = status;
    if (request.callback) {
        request.callback(file);  // Which may take the slot again.
    }
    if (status == FileReadStatus::Done) {
        file->pendingRequest = iFileNoRequest;
    }
}

// Each piece is placed from the file's position, which must therefore hold still until the read
// ends. Reading does not move it: a caller who wants the bytes that follow has to seek.
void issuePiece(Request& request, u32 length) {
    DVDFileInfo* discFile = &request.file->discFile;
    const s32 offset = static_cast<s32>(request.file->position + request.bytesDone);
    if (!DVDReadAsyncPrio(discFile, request.destination + request.bytesDone,
                          static_cast<s32>(length), offset, onPieceRead, discPriority)) {
        // Posted, so that the callback does not run before iFileReadAsync has stored the id and
        // returned.
        osPostCallback([&request] { finish(request, FileReadStatus::Failed); });
    }
}

// The rest of the file is rounded up to a multiple of 32 bytes. Well inside a file, a read of
// 100000 bytes goes as 32, three times 32768, and 1664.
u32 nextPieceLength(const Request& request) {
    const s64 toEndOfFile = roundUp(request.bytesLeftInFile(), discAlignment);
    return static_cast<u32>(
        std::min<s64>({request.length - request.bytesDone, longestPiece, toEndOfFile}));
}

/// At interrupt time.
void onPieceRead(s32 result, DVDFileInfo* discFile) {
    Request& request = file_queue[discFile->command.userData];
    if (result == dvdResultFatal) {
        xTRCDisk(TRCState::DiscFatal);  // The request waits for ever, behind the message.
        return;
    }
    if (result < 0) {
        finish(request, FileReadStatus::Failed);
        return;
    }
    request.bytesDone += result;
    if (request.bytesDone < request.length && request.bytesLeftInFile() > 0) {
        request.status = FileReadStatus::Reading;
        issuePiece(request, nextPieceLength(request));
    } else {
        // A read that meets the end of the file also counts as done in full: asked for 256 bytes
        // of a 100-byte file, it stops after 128 and reports 256.
        request.bytesDone = request.length;
        finish(request, FileReadStatus::Done);
    }
}

/// Takes the outcome at once, since the slot is free for others from now on.
void onSyncReadEnded(tag_xFile* file) {
    syncReadFailed = file_queue[file->discFile.command.userData].status == FileReadStatus::Failed;
    iFileSyncAsyncReadActive = false;
}

}  // namespace

void iFileInit() {}

void iFileExit() {}

void iFileAsyncService() {
    osPoll();
}

bool iFileOpen(const char* path, Flags<FileOpenFlag>, tag_xFile* file) {
    // Every path is a full one here, whatever the flags say.
    const bool fits = iFileFullPath(path, file->fullPath);
    // A path that was cut to fit is not looked up, as it could name another file.
    file->entry = fits ? DVDConvertPathToEntrynum(file->fullPath.data()) : dvdNoEntry;
    if (file->entry == dvdNoEntry || !DVDFastOpen(file->entry, &file->discFile)) {
        file->entry = dvdNoEntry;
        return false;
    }
    file->isOpen = true;
    file->position = 0;
    return true;
}

bool iFileFind(const char* path, tag_xFile* file) {
    return iFileOpen(path, {}, file);
}

bool iFileIsTooLarge(const char* path) {
    std::array<char, 128> fullPath;
    return iFileFullPath(path, fullPath) && console::discFileIsTooLarge(fullPath.data());
}

bool iFileClose(tag_xFile* file) {
    if (!DVDClose(&file->discFile)) {
        return false;
    }
    file->isOpen = false;
    return true;
}

s32 iFileSeek(tag_xFile* file, s32 offset, SeekFrom from) {
    s64 position = offset;
    if (from == SeekFrom::Current) {
        if (DVDGetCommandBlockStatus(&file->discFile.command) == DVDCommandStatus::Busy) {
            return -1;
        }
        position += file->position;
    } else if (from == SeekFrom::End) {
        // Counts back from the end: in a file of 1000 bytes, 100 gives 900 and 1200 gives 0.
        position = std::max<s64>(iFileGetSize(file) - position, 0);
    }
    file->position = static_cast<s32>(position);
    return file->position;
}

u32 iFileRead(tag_xFile* file, void* destination, u32 length) {
    // Tries again for as long as all four slots are busy.
    while (iFileReadAsync(file, destination, length, onSyncReadEnded, 0) == iFileNoRequest) {
        iTRCDisk::CheckDVDAndResetState();
    }
    iFileSyncAsyncReadActive = true;
    while (iFileSyncAsyncReadActive) {
        iTRCDisk::CheckDVDAndResetState();
    }
    return syncReadFailed ? 0 : length;
}

s32 iFileReadAsync(tag_xFile* file, void* destination, u32 length, FileReadCallback callback, s32) {
    // Finished slots are taken again too, which is what makes an old id expire.
    const auto request = std::find_if(file_queue.begin(), file_queue.end(),
                                      [](const Request& r) { return !r.isBusy(); });
    if (request == file_queue.end()) {
        return iFileNoRequest;
    }
    const u32 slot = static_cast<u32>(request - file_queue.begin());
    *request = {.file = file,
                .destination = static_cast<u8*>(destination),
                .length = length,
                .status = FileReadStatus::Issued,
                .callback = callback,
                .id = static_cast<s32>(slot + slotCount * nextSerial++)};
    // Must come before the first piece is issued, since onPieceRead finds the slot by it.
    file->discFile.command.userData = slot;
    issuePiece(*request, std::min(length, firstPieceLength));
    file->pendingRequest = request->id;
    return request->id;
}

FileReadStatus iFileReadAsyncStatus(s32 id, u32* bytesRead) {
    const Request& request = file_queue[static_cast<u32>(id) % slotCount];
    if (request.id != id) {
        return FileReadStatus::Expired;
    }
    // The answer is taken first: a callback that the poll delivers may reuse the slot.
    const FileReadStatus status = request.status;
    if (bytesRead) {
        *bytesRead = request.bytesDone;
    }
    // Lets a caller that loops on the status make progress; an outcome delivered here shows at the
    // next call.
    if (request.isBusy()) {
        osPoll();
    }
    return status;
}

void iFileReadStop() {
    DVDCancelAllAsync(nullptr);
}

u32 iFileGetSize(const tag_xFile* file) {
    return file->discFile.length;
}

void iFileGetInfo(const tag_xFile* file, u32* start, u32* size) {
    if (start) {
        *start = file->discFile.startAddress;
    }
    if (size) {
        *size = file->discFile.length;
    }
}

// Copies at most 127 characters and a zero, and returns false when the path is longer. The local
// copy allows the path to lie in the very array that is filled.
bool iFileFullPath(const char* path, std::array<char, 128>& fullPath) {
    const std::string_view whole = path;
    std::array<char, 128> copied{};
    whole.copy(copied.data(), copied.size() - 1);
    fullPath = copied;
    return whole.size() < copied.size();
}

void iFileSetPath(const char*) {}

void* iFileLoad(const char* path, void* buffer, u32* size) {
    tag_xFile file;
    if (!iFileOpen(path, FileOpenFlag::FullPath, &file)) {
        return nullptr;
    }
    // A caller's buffer has to hold this padded size, which is also the size reported: 128 for a
    // file of 100 bytes.
    const u32 paddedSize = roundUp(iFileGetSize(&file), discAlignment);
    void* contents = buffer ? buffer : OSAllocFromHeap(osGetCurrentHeap(), paddedSize);
    const bool loaded = contents && iFileRead(&file, contents, paddedSize) == paddedSize;
    iFileClose(&file);
    if (!loaded) {
        // Gives back only memory allocated here; a caller's buffer remains his.
        OSFreeToHeap(osGetCurrentHeap(), buffer ? nullptr : contents);
        return nullptr;
    }
    if (size) {
        *size = paddedSize;
    }
    return contents;
}
