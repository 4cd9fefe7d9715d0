/*
 * Builds a save block from the registered save clients, and hands a loaded block back to the load
 * clients. Saving takes two passes: xSG_sv_prepdest asks for sizes and takes the memory, then
 * xSG_sv_flipproc has the clients write their records and puts the header in front. Loading checks
 * the whole block before a client is called. The session carries the client list, the block and
 * the Failed flag between the steps.
 */
#include "packages/save/xSaveBlock.h"

#include <cstring>
#include <optional>

#include "foundation/util/xUtil.h"

namespace {

constexpr u8 filler = 0xBF;

std::span<st_XSAVEGAME_CLIENT> clientsOf(st_XSAVEGAME_DATA* session) {
    return std::span(session->clients).first(session->clientCount);
}

void addClient(st_XSAVEGAME_DATA* session, const st_XSAVEGAME_CLIENT& client) {
    // The limit is tested first, so with 127 clients even a catch-all fails the session. A save
    // client with id 0 is an ordinary client; a second load client with id 0 is dropped without
    // failing anything.
    if (!session->flags.has(SessionFlag::Open) || session->flags.has(SessionFlag::Failed) ||
        session->clientCount == st_XSAVEGAME_DATA::maxClients) {
        session->flags.set(SessionFlag::Failed);
    } else if (client.id != 0 || !client.load) {
        session->clients[session->clientCount++] = client;
    } else if (!session->catchAll.load) {
        session->catchAll = client;
    }
}

template <class Bytes>
Bytes take(Bytes& from, std::size_t count) {
    // `count` must not exceed what is left, which first() requires of its caller.
    const Bytes taken = from.first(count);
    from = from.subspan(count);
    return taken;
}

u32 xSG_sv_bldchksum(std::span<const u8> records) {
    return xUtil_crc_update(xUtil_crc_init(), records.data(), static_cast<s32>(records.size()));
}

/// The block's total size, or nothing when a client cannot tell its own or none needs any.
std::optional<std::size_t> xSG_sv_flipinfo(st_XSAVEGAME_DATA* session) {
    std::size_t size = sizeof(SaveBlockHeader);
    // Summed in 64 bits, as 127 amounts of 32 bits could overflow 32. `needed` only decides
    // whether there is anything to save; the size comes from `reserved`: clients reserving 100 and
    // 40 bytes give 16 + 112 + 52 = 180.
    s64 totalNeeded = 0;
    for (st_XSAVEGAME_CLIENT& client : clientsOf(session)) {
        s32 needed = 0;
        client.reserved = 0;
        if (!client.info(client.userData, session, &needed, &client.reserved)) {
            return std::nullopt;
        }
        totalNeeded += needed;
        size += sizeof(SaveRecordHeader) + client.reserved;
    }
    return totalNeeded >= 1 ? std::optional(size) : std::nullopt;
}

bool writeRecord(st_XSAVEGAME_DATA* session, const st_XSAVEGAME_CLIENT& client,
                 std::span<u8>& rest) {
    auto& header =
        *reinterpret_cast<SaveRecordHeader*>(take(rest, sizeof(SaveRecordHeader)).data());
    // The room shrinks as the client writes, so what is left tells how much was used: 100 reserved
    // and 40 left give 60. The header is therefore filled in last.
    st_XSAVEGAME_WRITECONTEXT context = {take(rest, client.reserved)};
    const bool saved = client.save(client.userData, session, &context);
    // The CRC covers the unused bytes too; filling them keeps old memory contents out of the
    // block.
    std::ranges::fill(context.room, filler);
    const auto reserved = static_cast<u32>(client.reserved);
    header = {client.id, reserved, reserved - static_cast<u32>(context.room.size())};
    return saved;
}

/// Null unless the file begins with a block of this version, and holds all of it.
const SaveBlockHeader* xSG_ld_readhead(std::span<const u8> file) {
    const auto* header = reinterpret_cast<const SaveBlockHeader*>(file.data());
    // The length is tested first, because the fields can be read only from a whole header. A file
    // may be longer than its block.
    const bool sound = file.size() >= sizeof *header &&
                       header->tag == SaveBlockHeader::expectedTag &&
                       header->version == SaveBlockHeader::currentVersion &&
                       header->size >= sizeof *header && header->size <= file.size();
    return sound ? header : nullptr;
}

/// The records of a file's block, if its header and its CRC are right.
std::optional<std::span<const u8>> xSG_ld_validate(std::span<const u8> file) {
    const SaveBlockHeader* header = xSG_ld_readhead(file);
    if (!header) {
        return std::nullopt;
    }
    const std::span<const u8> records = file.first(header->size).subspan(sizeof *header);
    return xSG_sv_bldchksum(records) == header->crc ? std::optional(records) : std::nullopt;
}

/// Gives `visit` each record's id and used bytes. False at one that runs past the end.
template <class Visit>
bool forEachRecord(std::span<const u8> rest, Visit visit) {
    while (rest.size() >= sizeof(SaveRecordHeader)) {
        const auto& header =
            *reinterpret_cast<const SaveRecordHeader*>(take(rest, sizeof(SaveRecordHeader)).data());
        if (header.reserved > rest.size() || header.used > header.reserved) {
            return false;
        }
        visit(header.id.get(), take(rest, header.reserved).first(header.used));
    }
    // One to eleven bytes left over are too few for a record header, and make the walk fail.
    return rest.empty();
}

bool deliver(st_XSAVEGAME_DATA* session, const st_XSAVEGAME_CLIENT& client, u32 id,
             std::span<const u8> data) {
    st_XSAVEGAME_READCONTEXT context = {data};
    return client.load(client.userData, session, &context, id, static_cast<s32>(data.size()));
}

/// The catch-all client gets its records at once; the others' are noted.
void xSG_ld_findcltblk(st_XSAVEGAME_DATA* session, std::span<const u8> records) {
    const std::span<st_XSAVEGAME_CLIENT> clients = clientsOf(session);
    forEachRecord(records, [&](u32 id, std::span<const u8> data) {
        const auto owner = std::ranges::find(clients, id, &st_XSAVEGAME_CLIENT::id);
        // A later record with the same id replaces an earlier one, and of two clients with one id
        // only the first gets it.
        if (owner != clients.end()) {
            owner->loaded = data;
        } else if (session->catchAll.load) {
            deliver(session, session->catchAll, id, data);
        }
    });
}

}  // namespace

void xSGAddSaveClient(st_XSAVEGAME_DATA* session, u32 id, void* userData, xSGInfoCB info,
                      xSGSaveCB save) {
    addClient(session, {.id = id, .userData = userData, .info = info, .save = save});
    session->flags.set(SessionFlag::SaveClientsAdded);
}

void xSGAddLoadClient(st_XSAVEGAME_DATA* session, u32 id, void* userData, xSGLoadCB load) {
    addClient(session, {.id = id, .userData = userData, .load = load});
    session->flags.set(SessionFlag::LoadClientsAdded);
}

s32 xSGWriteData(st_XSAVEGAME_DATA* session, st_XSAVEGAME_WRITECONTEXT* context, const void* data,
                 s32 elementSize, s32 count) {
    const std::size_t size = static_cast<std::size_t>(elementSize) * count;
    if (size > context->room.size()) {
        session->flags.set(SessionFlag::Failed);
    }
    // Once the session has failed, even a write that would fit moves nothing.
    if (size == 0 || session->flags.has(SessionFlag::Failed)) {
        return 0;
    }
    std::memcpy(take(context->room, size).data(), data, size);
    return count;
}

s32 xSGReadData(st_XSAVEGAME_DATA*, st_XSAVEGAME_READCONTEXT* context, void* data, s32 elementSize,
                s32 count) {
    const std::size_t size = static_cast<std::size_t>(elementSize) * count;
    // A read past the used bytes takes nothing and does not fail the session, so the client has to
    // look for the 0 itself.
    if (size == 0 || size > context->unread.size()) {
        return 0;
    }
    std::memcpy(data, take(context->unread, size).data(), size);
    return count;
}

bool xSG_sv_prepdest(st_XSAVEGAME_DATA* session) {
    const std::optional<std::size_t> size = xSG_sv_flipinfo(session);
    session->block = size ? TempBuffer(*size) : TempBuffer();
    return static_cast<bool>(session->block);
}

bool xSG_sv_flipproc(st_XSAVEGAME_DATA* session) {
    // Needs the `reserved` values that xSG_sv_prepdest stored: the block was sized from them, so
    // the records fill it exactly. The header is written last, as its CRC needs all the records
    // finished.
    const std::span<u8> block = session->block.bytes();
    const std::span<u8> records = block.subspan(sizeof(SaveBlockHeader));
    std::span<u8> rest = records;
    for (const st_XSAVEGAME_CLIENT& client : clientsOf(session)) {
        // The flag is tested too, as a client may answer true after a write that did not fit.
        if (!writeRecord(session, client, rest) || session->flags.has(SessionFlag::Failed)) {
            return false;
        }
    }
    *reinterpret_cast<SaveBlockHeader*>(block.data()) = {.size = static_cast<u32>(block.size()),
                                                         .crc = xSG_sv_bldchksum(records)};
    return true;
}

BlockResult xSG_ld_flipload(st_XSAVEGAME_DATA* session, std::span<const u8> file) {
    const auto records = xSG_ld_validate(file);
    // The records are walked once with nothing done, so that a bad one near the end is found
    // before any client is called.
    if (!records || !forEachRecord(*records, [](u32, std::span<const u8>) {})) {
        return BlockResult::BadBlock;
    }
    xSG_ld_findcltblk(session, *records);
    for (const st_XSAVEGAME_CLIENT& client : clientsOf(session)) {
        // A client with no record, or one with 0 used bytes, is skipped and the load can still be
        // Done. The first false stops it, with earlier clients already loaded.
        if (client.load && !client.loaded.empty() &&
            !deliver(session, client, client.id, client.loaded)) {
            return BlockResult::Failed;
        }
    }
    return BlockResult::Done;
}
