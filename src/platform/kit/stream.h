#pragma once

/// Reading textures, models and worlds from chunks in memory (see docs/formats.md). Everything is
/// copied, so the bytes may go once the stream is closed.

#include "platform/kit/types.h"

struct RwTexDictionary;

enum class RwChunkType : u32 { World = 0x0B, Clump = 0x10, TexDictionary = 0x16 };

/// In a stream, three little-endian words.
struct RwChunkHeaderInfo {
    RwChunkType type{};
    u32 size = 0;  ///< Of what follows the header.
    u32 version = 0;
};

/// Who tells of a stream that makes no sense. The kit writes its own line, which cannot name the
/// file; a caller that knows where the bytes came from takes `rwStreamProblem` into a line of its own.
enum class RwStreamReport { ByKit, ByCaller };

/// Null for null data.
RwStream* RwStreamOpen(const void* data, std::size_t size,
                       RwStreamReport report = RwStreamReport::ByKit);
void RwStreamClose(RwStream* stream);

/// Reads the header at the stream's position. False at the end, or when the chunk is cut short.
bool RwStreamReadChunkHeaderInfo(RwStream* stream, RwChunkHeaderInfo* header);

/// Skips chunks until it has read a header of this type.
bool RwStreamFindChunk(RwStream* stream, RwChunkType type, RwChunkHeaderInfo* header = nullptr);

/// Why the kit last refused a stream, as in "cannot read a clump: it is cut short". Empty when no
/// stream has been refused since the last one was opened.
const char* rwStreamProblem();

/// Each reads the chunk whose header was just read. One that makes no sense gives null, and is told
/// of as its stream was opened to. A material whose texture cannot be found is left without one.
RwTexDictionary* RwTexDictionaryStreamRead(RwStream* stream);
RpClump* RpClumpStreamRead(RwStream* stream);
RpWorld* RpWorldStreamRead(RwStream* stream);

/// Turns `size` bytes of header words from the streams' byte order into the host's, in place.
void RwMemNative32(void* words, std::size_t size);
