/*
 * Reads elements from a disc file into the host's byte order, keeping a position that stops at the
 * file's end. Failures of reads and seeks are kept in `error_`, which turns later ones away. The
 * constructor and destructor count the living readers, which is how `xBinioLoadCreate` enforces
 * its limit.
 */
#include "packages/reader/xBinio.h"

#include <algorithm>

namespace {

constexpr s32 maxReaders = 8;
s32 readerCount = 0;

void reverseEachElement(u8* bytes, u32 size, u32 count) {
    for (u32 i = 0; i < count; ++i, bytes += size) {
        std::reverse(bytes, bytes + size);
    }
}

}  // namespace

std::unique_ptr<st_FILELOADINFO> xBinioLoadCreate(const char* path) {
    if (readerCount == maxReaders) {
        return nullptr;
    }
    // Made before the file is opened, so on failure the destructor takes the count back down.
    std::unique_ptr<st_FILELOADINFO> reader(new st_FILELOADINFO);
    if (!BFD_open(path, &reader->file_)) {
        return nullptr;
    }
    return reader;
}

st_FILELOADINFO::st_FILELOADINFO() {
    ++readerCount;
}

st_FILELOADINFO::~st_FILELOADINFO() {
    BFD_close(&file_);
    --readerCount;
}

s32 st_FILELOADINFO::read(void* elements, s32 size, s32 count, std::endian order) {
    if (error_ != BinaryReadError::None || count <= 0) {
        return 0;
    }
    // Only whole elements are read: with 10 bytes left, a request for five of 4 bytes yields two
    // and leaves 2 bytes.
    const u32 whole = std::min<u32>(count, remaining() / size);
    const u32 length = whole * size;
    if (BFD_read(&file_, elements, length) != length) {
        error_ = BinaryReadError::ShortRead;
    }
    position_ += length;
    if (size > 1 && order != std::endian::native) {
        reverseEachElement(static_cast<u8*>(elements), size, whole);
    }
    // The count says what the file had room for, even after a failed read; `error` tells whether
    // the bytes arrived.
    return static_cast<s32>(whole);
}

bool st_FILELOADINFO::SkipBytes(s32 count) {
    if (count <= 0) {
        return error_ == BinaryReadError::None;
    }
    return ReadSeek(position_ + count);
}

bool st_FILELOADINFO::ReadSeek(u32 offset) {
    if (error_ != BinaryReadError::None) {
        return false;
    }
    offset = std::min(offset, length());
    if (!BFD_seek(&file_, offset)) {
        error_ = BinaryReadError::SeekFailed;
        return false;
    }
    position_ = offset;
    return true;
}

void st_FILELOADINFO::SetBuffer(std::span<u8> buffer) {
    file_.buffer = buffer;
    file_.bufferStart = 0;
    // Forces a refill, since the new buffer holds nothing of the file yet.
    file_.bytesHeld = 0;
}

bool st_FILELOADINFO::AsyncMRead(u32 offset, void* destination, u32 length) {
    // A refused start is not recorded in `error_`, so the caller may try again.
    return error_ == BinaryReadError::None && BFD_AsyncRead(&file_, offset, destination, length);
}
