#pragma once

/// The serializer's storage, which its cursors and its save-game clients share.

#include "foundation/util/xOrderedArray.h"
#include "platform/base/endian.h"

struct SerialClientInfo {
    u32 id = 0;

    /// Bit n of the stream has the value 2^(n % 32) in word n / 32. A saved game holds these very
    /// bytes.
    std::span<be<u32>> words;

    s32 size() const { return static_cast<s32>(words.size_bytes()); }
};

struct SerialData {
    std::span<be<u32>> mainBuffer;
    std::span<SerialClientInfo> streams;         ///< Given to clients in order, for good.
    st_XORDEREDARRAY<SerialClientInfo> clients;  ///< Those given, by rising identifier.
    bool versionMismatch = false;                ///< Of the game being loaded.
};

extern SerialData g_xserdata;

/// Null, with a report, when the client is new and all streams are taken.
SerialClientInfo* xSerialFindOrAddClient(u32 clientId);
