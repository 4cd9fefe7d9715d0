#pragma once

/// What lies between the binary reader and the disc's file layer: a read-ahead buffer, and the
/// program's one asynchronous binary read.

#include <span>

#include "packages/disc/iFile.h"

enum class BinaryReadStatus : s32 {
    Failed = -1,
    Idle = 0,
    InFlight = 1,  ///< This file's read, or another's that must end first.
    Done = 2,
};

/// An open file. It must not move, since the file layer points at it during reads.
struct BinaryFile {
    tag_xFile file;
    u32 position = 0;

    std::span<u8> buffer;
    u32 bufferStart = 0;  ///< The file offset of what the buffer holds.
    u32 bytesHeld = 0;

    s32 request = iFileNoRequest;
};

bool BFD_open(const char* path, BinaryFile* file);

/// Abandons the file's asynchronous read.
void BFD_close(BinaryFile* file);

bool BFD_seek(BinaryFile* file, u32 offset);
u32 BFD_getLength(const BinaryFile* file);

/// The file's position on the disc, in bytes.
u32 BFD_startSector(const BinaryFile* file);

/// Returns the number of bytes read.
u32 BFD_read(BinaryFile* file, void* destination, u32 length);

/// False while any file's read is in flight, or when the file layer has no request free.
bool BFD_AsyncRead(BinaryFile* file, u32 offset, void* destination, u32 length);

/// The end of a read is reported once.
BinaryReadStatus BFD_AsyncReadStatus(BinaryFile* file);
