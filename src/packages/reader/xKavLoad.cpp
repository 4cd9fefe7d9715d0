/*
 * Walks nested chunks by keeping a stack of their end offsets, and can switch to raw reads that
 * ignore the stack. Entering a chunk pushes its end, reads are cut to the innermost one, and
 * leaving pops it and seeks behind it. `KAVLSetBypass` saves the position on the way into bypass
 * mode and restores it on the way out, so the chunk walk resumes where it stopped. Asynchronous
 * reads start at `spot` and are followed with `KAVLPollRead`.
 */
#include "packages/reader/xKavLoad.h"

#include <algorithm>

#include "platform/base/endian.h"

namespace {

struct ChunkHead {
    be<u32> id;
    be<u32> length;
};

/// The bytes left in the innermost open chunk or, with none open, in the file.
u32 bytesLeft(const st_KAVLOADDATA& reader) {
    if (reader.depth == 0) {
        return reader.file->remaining();
    }
    const u32 end = reader.chunks[reader.depth - 1].end;
    // The position can be past the end: leaving a child that ends at 101 seeks to 102, though its
    // parent may end at 101 too. The limit then gives 0 instead of wrapping.
    return end - std::min(end, reader.file->position());
}

s32 KAVLBlockRead(st_KAVLOADDATA& reader, void* elements, s32 count, s32 size) {
    // With no chunk open, nothing is available in chunk mode.
    const s32 available = reader.depth > 0 ? static_cast<s32>(bytesLeft(reader) / size) : 0;
    return reader.file->read(elements, size, std::min(count, available), std::endian::big);
}

bool KAVLReadAsync(st_KAVLOADDATA& reader, void* destination, u32 length) {
    // The spot does not advance, so each further read needs `KAVLSetSpot` unless it is to start at
    // the same place.
    return reader.file->AsyncMRead(reader.spot, destination, length);
}

s32 KAVLBypassRead(st_KAVLOADDATA& reader, void* elements, s32 count, s32 size) {
    if (reader.asynchronous) {
        return KAVLReadAsync(reader, elements, count * size) ? 1 : 0;
    }
    return reader.file->read(elements, size, count, std::endian::big);
}

s32 readElements(st_KAVLOADDATA* reader, void* elements, s32 count, s32 size) {
    return reader->bypass ? KAVLBypassRead(*reader, elements, count, size)
                          : KAVLBlockRead(*reader, elements, count, size);
}

}  // namespace

std::unique_ptr<st_KAVLOADDATA> KAVLCreate(const char* path, std::span<u8> buffer) {
    auto reader = std::make_unique<st_KAVLOADDATA>();
    reader->file = xBinioLoadCreate(path);
    if (!reader->file) {
        return nullptr;
    }
    reader->file->SetBuffer(buffer);
    return reader;
}

u32 KAVLBaseSector(const st_KAVLOADDATA* reader) {
    return reader->file->basePosition();
}

u32 KAVLBlockEnter(st_KAVLOADDATA* reader) {
    ChunkHead head;
    if (reader->bypass || reader->depth == reader->chunks.size() ||
        bytesLeft(*reader) < sizeof head) {
        return 0;
    }
    reader->file->ReadBytes(&head, sizeof head);
    if (head.id == 0 || reader->file->error() != BinaryReadError::None) {
        // Nothing was pushed, so a `KAVLBlockExit` after this would close the parent instead.
        return 0;
    }
    // If the parent ends at 100 and a body starting at 60 claims 80 bytes, it is cut to 40 and
    // ends at 100.
    const u32 end = reader->file->position() + std::min<u32>(head.length, bytesLeft(*reader));
    reader->chunks[reader->depth++] = {head.id, end};
    return head.id;
}

void KAVLBlockExit(st_KAVLOADDATA* reader) {
    if (!reader->bypass && reader->depth > 0) {
        reader->file->ReadSeek(roundUp(reader->chunks[--reader->depth].end, 2));
    }
}

s32 KAVLReadBytes(st_KAVLOADDATA* reader, void* bytes, s32 count) {
    return readElements(reader, bytes, count, 1);
}

s32 KAVLReadShorts(st_KAVLOADDATA* reader, s16* values, s32 count) {
    return readElements(reader, values, count, sizeof *values);
}

s32 KAVLReadLongs(st_KAVLOADDATA* reader, s32* values, s32 count) {
    return readElements(reader, values, count, sizeof *values);
}

s32 KAVLReadFloats(st_KAVLOADDATA* reader, float* values, s32 count) {
    return readElements(reader, values, count, sizeof *values);
}

s32 KAVLReadString(st_KAVLOADDATA* reader, std::span<char> text) {
    // With its terminator and padding a string is a whole number of pairs.
    std::size_t length = 0;
    // An asynchronous read would still be filling `pair` after it had gone out of scope, so in
    // that mode the result is an empty string.
    for (bool ended = reader->asynchronous; !ended;) {
        // Zeroed on each pass, so a read that delivers nothing at the chunk's end also ends the
        // string.
        char pair[2] = {};
        KAVLReadBytes(reader, pair, sizeof pair);
        for (const char character : pair) {
            ended |= character == '\0';
            if (!ended && length < text.size()) {
                text[length] = character;
            }
            length += !ended;
        }
    }
    if (!text.empty()) {
        // `length` counts characters that did not fit as well. For "abcdef" and four bytes of
        // room, `text` becomes "abc" and 6 is returned.
        text[std::min(length, text.size() - 1)] = '\0';
    }
    return static_cast<s32>(length);
}

bool KAVLSetBypass(st_KAVLOADDATA* reader, bool bypass, bool asynchronous) {
    // Dropped even when the mode stays the same.
    reader->file->DiscardBuffer();
    if (bypass == reader->bypass) {
        return false;
    }
    reader->bypass = bypass;
    reader->asynchronous = bypass && asynchronous;
    if (bypass) {
        reader->returnPosition = reader->file->position();
        reader->spot = reader->returnPosition;
    } else {
        reader->file->ReadSeek(reader->returnPosition);
    }
    return true;
}

void KAVLSetSpot(st_KAVLOADDATA* reader, u32 position) {
    if (reader->bypass) {
        reader->spot = position;
        // Synchronous bypass reads go by the file's position rather than `spot`, so both are set.
        reader->file->ReadSeek(position);
    }
}

KavReadStatus KAVLPollRead(st_KAVLOADDATA* reader) {
    if (!reader->bypass) {
        return KavReadStatus::NotBypassing;
    }
    if (!reader->asynchronous) {
        return KavReadStatus::NotAsynchronous;
    }
    switch (reader->file->AsyncReadStatus()) {
        case BinaryReadStatus::Done:
            return KavReadStatus::Done;
        case BinaryReadStatus::Failed:
            return KavReadStatus::Failed;
        // Takes in `Idle` as well. The driver reports an end once and is idle afterwards, so
        // polling must stop at the first `Done` or `Failed`; later polls would say `Reading`.
        default:
            return KavReadStatus::Reading;
    }
}
