/*
 * Saves and restores the serializer's streams as records of a game's block. A save writes the
 * version, then each stream, then the filler. In a load the stream records are queued as they are
 * met, and the version or the filler record releases them into the streams, unless the version
 * differs. The queue and the mismatch flag outlive a session, so xSerial_svgame_register must
 * reset them before each one.
 */
#include "packages/save/xSerialSaveGame.h"

#include <string_view>
#include <vector>

#include "packages/xSerialStreams.h"

namespace {

constexpr u32 versionClient = fourCC("SVID");
constexpr u32 fillerClient = fourCC("SFIL");
constexpr u32 catchAllClient = 0;

constexpr s32 serializerVersion = 1;
constexpr std::string_view fillerText = "FenQuill";
constexpr auto fillerTextSize = static_cast<s32>(fillerText.size());

/// A stream's record in the block being loaded.
struct PendingStream {
    u32 id;
    st_XSAVEGAME_READCONTEXT record;
};

/// The catch-all client hears of the streams' records before the version is known, so they wait
/// here until it is. They point into the session's block, which lasts until the load is over.
std::vector<PendingStream> pendingStreams;

void loadStreams(st_XSAVEGAME_DATA* session) {
    for (PendingStream& pending : pendingStreams) {
        if (const SerialClientInfo* stream = xSerialFindOrAddClient(pending.id)) {
            // Asks for the stream's own size, so a longer record cannot run past the end of its
            // words.
            xSGReadData(session, &pending.record, reinterpret_cast<char*>(stream->words.data()),
                        stream->size());
        }
    }
    // Keeps the filler from loading the same streams again after the version record has released
    // them.
    pendingStreams.clear();
}

bool measureVersion(void*, st_XSAVEGAME_DATA*, s32* needed, s32* reserved) {
    *needed = *reserved = sizeof serializerVersion;
    return true;
}

bool saveVersion(void*, st_XSAVEGAME_DATA* session, st_XSAVEGAME_WRITECONTEXT* context) {
    xSGWriteData(session, context, &serializerVersion, 1);
    return true;
}

/// A game of another version keeps its streams to itself.
bool loadVersion(void*, st_XSAVEGAME_DATA* session, st_XSAVEGAME_READCONTEXT* context, u32, s32) {
    // Starting at 0 makes a record from which nothing could be read differ from version 1, so it
    // counts as a mismatch.
    s32 version = 0;
    xSGReadData(session, context, &version, 1);
    g_xserdata.versionMismatch |= version != serializerVersion;
    if (!g_xserdata.versionMismatch) {
        loadStreams(session);
    }
    pendingStreams.clear();
    return true;
}

bool measureStream(void* client, st_XSAVEGAME_DATA*, s32* needed, s32* reserved) {
    *needed = *reserved = static_cast<SerialClientInfo*>(client)->size();
    return true;
}

bool saveStream(void* client, st_XSAVEGAME_DATA* session, st_XSAVEGAME_WRITECONTEXT* context) {
    const auto& stream = *static_cast<SerialClientInfo*>(client);
    xSGWriteData(session, context, reinterpret_cast<const char*>(stream.words.data()),
                 stream.size());
    return true;
}

bool loadStream(void*, st_XSAVEGAME_DATA*, st_XSAVEGAME_READCONTEXT* context, u32 id, s32) {
    // Copies the context, as the pointer belongs to the caller, and loadStreams reads from it only
    // after this call has returned.
    pendingStreams.push_back({id, *context});
    return true;
}

// Reserves what the streams leave of the main buffer. With a buffer of 1000 bytes and streams of
// 300 and 200, that is 500, plus 8 for the text. When a stream grows, the filler shrinks by as
// much.
bool measureFiller(void*, st_XSAVEGAME_DATA*, s32* needed, s32* reserved) {
    auto unused = static_cast<s32>(g_xserdata.mainBuffer.size_bytes());
    for (const SerialClientInfo* client : g_xserdata.clients) {
        unused -= client->size();
    }
    *needed = *reserved = unused + fillerTextSize;
    return true;
}

bool saveFiller(void*, st_XSAVEGAME_DATA* session, st_XSAVEGAME_WRITECONTEXT* context) {
    xSGWriteData(session, context, fillerText.data(), fillerTextSize);
    return true;
}

/// Also takes the streams of a block that has no version record, which counts as of this version.
bool loadFiller(void*, st_XSAVEGAME_DATA* session, st_XSAVEGAME_READCONTEXT* context, u32, s32) {
    if (!g_xserdata.versionMismatch) {
        char text[fillerTextSize];
        xSGReadData(session, context, text, fillerTextSize);
        // Finds an empty queue if the version record came earlier, and then does nothing.
        loadStreams(session);
    }
    return true;
}

}  // namespace

void xSerial_svgame_register(st_XSAVEGAME_DATA* session, en_SAVEGAME_MODE mode) {
    g_xserdata.versionMismatch = false;
    pendingStreams.clear();
    if (mode == en_SAVEGAME_MODE::Load) {
        xSGAddLoadClient(session, versionClient, nullptr, loadVersion);
        xSGAddLoadClient(session, catchAllClient, nullptr, loadStream);
        xSGAddLoadClient(session, fillerClient, nullptr, loadFiller);
        return;
    }

    xSGAddSaveClient(session, versionClient, nullptr, measureVersion, saveVersion);
    for (SerialClientInfo* client : g_xserdata.clients) {
        // The stream itself is the client pointer, so it must stay in place until the save has
        // been written.
        xSGAddSaveClient(session, client->id, client, measureStream, saveStream);
    }
    xSGAddSaveClient(session, fillerClient, nullptr, measureFiller, saveFiller);
}
