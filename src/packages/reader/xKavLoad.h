#pragma once

/// Reads a file of nested chunks, big-endian. In chunk mode, reads stay inside the innermost open
/// chunk. In bypass mode chunks are ignored and raw data is read from any spot.

#include <array>

#include "packages/reader/xBinio.h"

struct st_KAVLOADDATA {
    struct OpenChunk {
        u32 id = 0;
        u32 end = 0;  ///< The file offset behind its body, before the pad byte.
    };

    std::unique_ptr<st_FILELOADINFO> file;
    std::array<OpenChunk, 8> chunks;
    u32 depth = 0;

    bool bypass = false;
    bool asynchronous = false;
    u32 spot = 0;            ///< Where an asynchronous read starts.
    u32 returnPosition = 0;  ///< Where chunk mode goes on after bypass mode.
};

enum class KavReadStatus : s32 { Reading, Done, Failed, NotBypassing, NotAsynchronous };

/// Null when no binary reader can be had on the file. The read-ahead buffer may be empty; it is
/// used until the first `KAVLSetBypass`.
std::unique_ptr<st_KAVLOADDATA> KAVLCreate(const char* path, std::span<u8> buffer);

u32 KAVLBaseSector(const st_KAVLOADDATA* reader);

/// Enters the next chunk and returns its identifier, or 0 when the open chunk or the file holds no
/// more. A chunk that claims more than its parent holds is cut to that.
u32 KAVLBlockEnter(st_KAVLOADDATA* reader);

/// Skips the rest of the innermost chunk.
void KAVLBlockExit(st_KAVLOADDATA* reader);

/// Each returns the number of whole elements read. An asynchronous read delivers raw bytes, and
/// returns 1 when it has started.
s32 KAVLReadBytes(st_KAVLOADDATA* reader, void* bytes, s32 count);
s32 KAVLReadShorts(st_KAVLOADDATA* reader, s16* values, s32 count);
s32 KAVLReadLongs(st_KAVLOADDATA* reader, s32* values, s32 count);
s32 KAVLReadFloats(st_KAVLOADDATA* reader, float* values, s32 count);

/// Consumes a string with its padding and returns its length. `text` gets as much as fits with a
/// terminator, and may be empty.
s32 KAVLReadString(st_KAVLOADDATA* reader, std::span<char> text);

/// Whether the mode changed.
bool KAVLSetBypass(st_KAVLOADDATA* reader, bool bypass, bool asynchronous);

/// For bypass mode only.
void KAVLSetSpot(st_KAVLOADDATA* reader, u32 position);
KavReadStatus KAVLPollRead(st_KAVLOADDATA* reader);
