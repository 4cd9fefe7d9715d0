#pragma once

/// Typed reading of a disc file. The first failure sticks: after it nothing more is read.

#include <bit>
#include <memory>

#include "packages/reader/BinaryFileDriver.h"

enum class BinaryReadError : s32 { None = 0, ShortRead = 1, SeekFailed = 3 };

class st_FILELOADINFO {
public:
    st_FILELOADINFO(const st_FILELOADINFO&) = delete;
    st_FILELOADINFO& operator=(const st_FILELOADINFO&) = delete;
    ~st_FILELOADINFO();

    /// Each returns the number of whole elements that the file still had. The M forms read
    /// big-endian values and the I forms little-endian ones.
    s32 ReadBytes(void* bytes, s32 count) { return read(bytes, 1, count, std::endian::native); }
    s32 ReadMShorts(s16* values, s32 count) { return read(values, 2, count, std::endian::big); }
    s32 ReadMLongs(s32* values, s32 count) { return read(values, 4, count, std::endian::big); }
    s32 ReadMFloats(float* values, s32 count) { return read(values, 4, count, std::endian::big); }
    s32 ReadMDoubles(double* values, s32 count) { return read(values, 8, count, std::endian::big); }
    s32 ReadIShorts(s16* values, s32 count) { return read(values, 2, count, std::endian::little); }
    s32 ReadILongs(s32* values, s32 count) { return read(values, 4, count, std::endian::little); }
    s32 ReadIFloats(float* values, s32 count) {
        return read(values, 4, count, std::endian::little);
    }
    s32 ReadIDoubles(double* values, s32 count) {
        return read(values, 8, count, std::endian::little);
    }

    /// What they all come to: elements of `size` bytes, from that order into the host's.
    s32 read(void* elements, s32 size, s32 count, std::endian order);

    /// Both stop at the end of the file. Skipping never goes back.
    bool SkipBytes(s32 count);
    bool ReadSeek(u32 offset);

    /// The read-ahead buffer stays the caller's.
    void SetBuffer(std::span<u8> buffer);
    void DiscardBuffer() { SetBuffer({}); }

    /// Starts a read of raw bytes that leaves the position alone. Only one runs in the program.
    bool AsyncMRead(u32 offset, void* destination, u32 length);
    BinaryReadStatus AsyncReadStatus() { return BFD_AsyncReadStatus(&file_); }

    BinaryReadError error() const { return error_; }
    u32 basePosition() const { return BFD_startSector(&file_); }
    u32 length() const { return BFD_getLength(&file_); }
    u32 position() const { return position_; }
    u32 remaining() const { return length() - position_; }

private:
    friend std::unique_ptr<st_FILELOADINFO> xBinioLoadCreate(const char* path);
    st_FILELOADINFO();

    BinaryFile file_;
    BinaryReadError error_ = BinaryReadError::None;
    u32 position_ = 0;
};

/// Null when the file cannot be opened or eight readers exist.
std::unique_ptr<st_FILELOADINFO> xBinioLoadCreate(const char* path);
