#pragma once

/// The save block: the game's state as one run of bytes, guarded by a CRC. Whatever wants to be
/// saved registers as a client and gets a record of its own. xSaveGame.h takes blocks to and from
/// the card.

#include <array>
#include <span>
#include <string_view>

#include "foundation/memory/TempBuffer.h"
#include "platform/base/endian.h"

enum class en_SAVEGAME_MODE : s32 { Load = 10, Save = 11 };

struct SaveBlockHeader {
    static constexpr u32 expectedTag = fourCC("GDAT");
    static constexpr u32 currentVersion = 1;

    be<u32> tag = expectedTag;
    be<u32> version = currentVersion;
    be<u32> size;  ///< With this header.
    be<u32> crc;   ///< Of all after it.
};

/// Followed by `reserved` bytes: those used, then filler.
struct SaveRecordHeader {
    be<u32> id;
    be<u32> reserved;
    be<u32> used;
};

/// What the save and load screens show of a game. It is the start of the first record.
struct SaveLeader {
    char label[64] = {};
    be<s32> progress;
    be<u32> unused;
    be<s64> extra;
    s8 thumbnail = 0;
    u8 padding[7] = {};
};
static_assert(sizeof(SaveLeader) == 88);

struct st_XSAVEGAME_DATA;

/// What is left of a client's record, to be written or read.
struct st_XSAVEGAME_WRITECONTEXT {
    std::span<u8> room;
};
struct st_XSAVEGAME_READCONTEXT {
    std::span<const u8> unread;
};

/// All three answer false on failure, which ends the save or the load.
using xSGInfoCB = bool (*)(void* userData, st_XSAVEGAME_DATA*, s32* needed, s32* reserved);
using xSGSaveCB = bool (*)(void* userData, st_XSAVEGAME_DATA*, st_XSAVEGAME_WRITECONTEXT*);
using xSGLoadCB = bool (*)(void* userData, st_XSAVEGAME_DATA*, st_XSAVEGAME_READCONTEXT*, u32 id,
                           s32 bytesUsed);

struct st_XSAVEGAME_CLIENT {
    u32 id = 0;
    void* userData = nullptr;
    xSGInfoCB info = nullptr;
    xSGSaveCB save = nullptr;
    xSGLoadCB load = nullptr;
    s32 reserved = 0;
    std::span<const u8> loaded;  ///< The used bytes of its record, once that is found.
};

enum class SessionFlag : u32 {
    Open = 0x1,
    LoadClientsAdded = 0x2,
    SaveClientsAdded = 0x4,
    SetUp = 0x8,
    Processed = 0x10,
    Failed = 0x40000000,  ///< Every later step refuses to run.
};

struct st_ISGSESSION;

struct st_XSAVEGAME_DATA {
    static constexpr int maxClients = 127;

    en_SAVEGAME_MODE mode = en_SAVEGAME_MODE::Load;
    Flags<SessionFlag> flags;
    s32 gameSlot = 0;
    SaveLeader leader;
    std::array<st_XSAVEGAME_CLIENT, maxClients> clients;
    int clientCount = 0;
    st_XSAVEGAME_CLIENT catchAll;  ///< Gets the records that no other client asks for.
    TempBuffer block;
    st_ISGSESSION* platform = nullptr;
};

/// One too many fails the session. The first load client with id 0 is the catch-all.
void xSGAddSaveClient(st_XSAVEGAME_DATA* session, u32 id, void* userData, xSGInfoCB info,
                      xSGSaveCB save);
void xSGAddLoadClient(st_XSAVEGAME_DATA* session, u32 id, void* userData, xSGLoadCB load);

/// For clients. Each gives `count`, or 0 having moved nothing. A write that does not fit fails the
/// session.
s32 xSGWriteData(st_XSAVEGAME_DATA* session, st_XSAVEGAME_WRITECONTEXT* context, const void* data,
                 s32 elementSize, s32 count);
s32 xSGReadData(st_XSAVEGAME_DATA* session, st_XSAVEGAME_READCONTEXT* context, void* data,
                s32 elementSize, s32 count);

/// Characters and numbers, which are stored big-endian.
template <class T>
s32 xSGWriteData(st_XSAVEGAME_DATA* session, st_XSAVEGAME_WRITECONTEXT* context, const T* values,
                 s32 count) {
    const std::span<u8> start = context->room;
    const s32 written = xSGWriteData(session, context, values, sizeof(T), count);
    std::copy_n(values, written, reinterpret_cast<be<T>*>(start.data()));
    return written;
}

template <class T>
s32 xSGReadData(st_XSAVEGAME_DATA* session, st_XSAVEGAME_READCONTEXT* context, T* values,
                s32 count) {
    const std::span<const u8> start = context->unread;
    const s32 read = xSGReadData(session, context, values, sizeof(T), count);
    std::copy_n(reinterpret_cast<const be<T>*>(start.data()), read, values);
    return read;
}

/// What a text takes with its terminator, rounded up to an even count.
constexpr s32 xSGWriteStrLen(std::string_view text) {
    return static_cast<s32>(roundUp(text.size() + 1, 2));
}

/// Asks the save clients for their sizes and takes the memory for the block.
bool xSG_sv_prepdest(st_XSAVEGAME_DATA* session);

/// Has the save clients fill the block.
bool xSG_sv_flipproc(st_XSAVEGAME_DATA* session);

enum class BlockResult : s32 { BadBlock = -1, Failed = 0, Done = 1 };

/// Hands a block's records to the load clients. No client hears of a bad block.
BlockResult xSG_ld_flipload(st_XSAVEGAME_DATA* session, std::span<const u8> file);
