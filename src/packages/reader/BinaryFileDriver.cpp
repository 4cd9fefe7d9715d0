/*
 * Serves reads of an open disc file from a caller's read-ahead buffer or straight from the disc,
 * and hands out the one asynchronous read. Each `BinaryFile` keeps its own position and seeks
 * before a disc read, because the file layer does not advance on reading. `asyncReadOwner` is
 * shared between files: `BFD_AsyncRead` claims it, and it is freed by the status call that finds
 * the read over or by closing the owner. A started read must therefore be polled to its end, or
 * its file closed, before another can begin.
 */
#include "packages/reader/BinaryFileDriver.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace {

const BinaryFile* asyncReadOwner = nullptr;

bool seekFile(BinaryFile& file, u32 offset) {
    return iFileSeek(&file.file, static_cast<s32>(offset), SeekFrom::Start) != -1;
}

u32 readAt(BinaryFile& file, u32 offset, void* destination, u32 length) {
    seekFile(file, offset);
    return iFileRead(&file.file, destination, length);
}

/// What the buffer holds from the file's position on. Empty when the disc fails.
std::span<const u8> bufferedBytes(BinaryFile& file) {
    // Refills in blocks aligned to the buffer's size. With 2048 bytes, position 5000 loads from
    // 4096, and 904 bytes are then passed over.
    if (file.position < file.bufferStart || file.position - file.bufferStart >= file.bytesHeld) {
        const auto size = static_cast<u32>(file.buffer.size());
        file.bufferStart = file.position / size * size;
        file.bytesHeld = readAt(file, file.bufferStart, file.buffer.data(), size);
    }
    // After a failed refill `bytesHeld` is 0, and the limit keeps `subspan` in range.
    const u32 passed = std::min(file.position - file.bufferStart, file.bytesHeld);
    return file.buffer.subspan(passed, file.bytesHeld - passed);
}

}  // namespace

bool BFD_open(const char* path, BinaryFile* file) {
    *file = {};
    if (!iFileOpen(path, {}, &file->file)) {
        return false;
    }
    auto& shortName = file->file.shortName;
    // The reset above zeroed the array, so copying at most 31 characters leaves a terminator.
    std::string_view(path).copy(shortName.data(), shortName.size() - 1);
    return true;
}

void BFD_close(BinaryFile* file) {
    if (file->file.isOpen) {
        iFileClose(&file->file);
    }
    if (asyncReadOwner == file) {
        asyncReadOwner = nullptr;
    }
}

bool BFD_seek(BinaryFile* file, u32 offset) {
    file->position = offset;
    return seekFile(*file, offset);
}

u32 BFD_getLength(const BinaryFile* file) {
    return iFileGetSize(&file->file);
}

u32 BFD_startSector(const BinaryFile* file) {
    u32 start = 0;
    iFileGetInfo(&file->file, &start, nullptr);
    return start;
}

u32 BFD_read(BinaryFile* file, void* destination, u32 length) {
    // This also takes every nonzero read when there is no buffer, so `bufferedBytes` does not
    // divide by a size of 0.
    if (length > file->buffer.size()) {
        const u32 read = readAt(*file, file->position, destination, length);
        file->position += read;
        return read;
    }

    u32 copied = 0;
    while (copied < length) {
        const std::span<const u8> held = bufferedBytes(*file);
        if (held.empty()) {
            break;
        }
        const u32 piece = std::min(static_cast<u32>(held.size()), length - copied);
        std::memcpy(static_cast<u8*>(destination) + copied, held.data(), piece);
        copied += piece;
        file->position += piece;
    }
    return copied;
}

bool BFD_AsyncRead(BinaryFile* file, u32 offset, void* destination, u32 length) {
    if (asyncReadOwner) {
        return false;
    }
    seekFile(*file, offset);
    file->request = iFileReadAsync(&file->file, destination, length, nullptr, 0);
    if (file->request == iFileNoRequest) {
        return false;
    }
    asyncReadOwner = file;
    return true;
}

BinaryReadStatus BFD_AsyncReadStatus(BinaryFile* file) {
    if (asyncReadOwner != file) {
        return asyncReadOwner ? BinaryReadStatus::InFlight : BinaryReadStatus::Idle;
    }
    const FileReadStatus status = iFileReadAsyncStatus(file->request);
    if (status == FileReadStatus::Issued || status == FileReadStatus::Reading) {
        return BinaryReadStatus::InFlight;
    }
    // Freed before the result is returned, so the next poll gives `Idle`. An expired request
    // counts as failed.
    asyncReadOwner = nullptr;
    return status == FileReadStatus::Done ? BinaryReadStatus::Done : BinaryReadStatus::Failed;
}
