/*
 * Keeps the lasting state of each client as a run of bits in one shared buffer. xSerialStartup
 * cuts the buffer into streams and gives the first ones to the clients with sizes of their own;
 * the others go to new clients as they appear. An xSerial cursor finds its stream through the
 * ordered client table, and its reads and writes come down to rdbit and wrbit, which move on by
 * one bit or count it as dropped.
 */
#include "packages/xSerial.h"

#include <algorithm>
#include <bit>

#include "foundation/util/xUtil.h"
#include "packages/xSerialStreams.h"
#include "platform/base/report.h"

SerialData g_xserdata;

namespace {

constexpr s32 bitsPerWord = 32;

s32 startCount = 0;

s32 compareIds(u32 id, const SerialClientInfo* client) {
    // A subtraction would wrap: 1 against 0xFFFFFFFF must give -1, and does so here as 0 - 1.
    return (id > client->id) - (id < client->id);
}

s32 compareClients(const SerialClientInfo* a, const SerialClientInfo* b) {
    return compareIds(a->id, b);
}

SerialClientInfo* assignNextStream(u32 clientId) {
    // The number of clients is also the index of the next unused stream, so it is read before the
    // insertion. The caller makes sure that a stream is left.
    SerialClientInfo* client = &g_xserdata.streams[g_xserdata.clients.cnt];
    client->id = clientId;
    XOrdInsert(&g_xserdata.clients, client, compareClients);
    return client;
}

void buildStreams(std::size_t count, std::span<const st_SERIAL_PERCID_SIZE> sizes) {
    const auto wordsOf = [sizes](std::size_t stream) {
        const s32 bytes = stream < sizes.size() ? sizes[stream].needsize : serialDefaultStreamSize;
        // Streams take whole words: 330 bytes become 332, which is 83 words.
        return roundUp(bytes, sizeof(u32)) / sizeof(u32);
    };
    std::size_t totalWords = 0;
    for (std::size_t stream = 0; stream < count; ++stream) {
        totalWords += wordsOf(stream);
    }

    XOrdInit(&g_xserdata.clients, static_cast<s32>(count), false);
    g_xserdata.streams = xMemNewSpan<SerialClientInfo>(count);
    g_xserdata.mainBuffer = xMemNewSpan<be<u32>>(totalWords);

    std::span<be<u32>> unassigned = g_xserdata.mainBuffer;
    for (std::size_t stream = 0; stream < count; ++stream) {
        g_xserdata.streams[stream].words = unassigned.first(wordsOf(stream));
        unassigned = unassigned.subspan(wordsOf(stream));
        // Assigned in the same pass, so that the stream just cut is the next unused one and goes
        // to the client its size was meant for.
        if (stream < sizes.size()) {
            assignNextStream(sizes[stream].idtag);
        }
    }
}

/// Where a bit of the stream is found in the caller's data.
struct BitPlace {
    s32 byte;
    s32 bit;
};

/// Of the byte of that significance within a native number.
constexpr s32 nativeByte(s32 significance, s32 size) {
    return std::endian::native == std::endian::little ? significance : size - 1 - significance;
}

/// Numbers go most significant byte first and each byte lowest bit first. Bit fields, which a
/// negative count asks for, go lowest bit first throughout.
BitPlace placeOf(s32 streamBit, s32 elementSize, s32 count) {
    const s32 size = count < 0 ? s32{sizeof(u32)} : elementSize;
    const s32 element = streamBit / 8 / size;
    const s32 nthByte = streamBit / 8 % size;
    // In an s16, stream bit 9 has nthByte 1 and so significance 0: it is bit 1 of the low byte. In
    // a bit field the same bit has significance 1.
    const s32 significance = count < 0 ? nthByte : size - 1 - nthByte;
    return {element * size + nativeByte(significance, size), streamBit % 8};
}

s32 bitCount(s32 elementSize, s32 count) {
    return count < 0 ? -count : elementSize * count * 8;
}

}  // namespace

SerialClientInfo* xSerialFindOrAddClient(u32 clientId) {
    const s32 index = XOrdLookup(&g_xserdata.clients, clientId, compareIds);
    if (index >= 0) {
        return g_xserdata.clients[index];
    }
    // The null ends up in the cursor, where bitsLeft then gives 0 and everything is dropped.
    if (g_xserdata.clients.cnt == std::ssize(g_xserdata.streams)) {
        reportProblem("no room is left to keep the state of %s", xUtil_idtag2string(clientId));
        return nullptr;
    }
    return assignNextStream(clientId);
}

s32 xSerialStartup(s32 clientCount, std::span<const st_SERIAL_PERCID_SIZE> sizes) {
    if (startCount == 0) {
        g_xserdata = {};
        buildStreams(clientCount, sizes);
    }
    return ++startCount;
}

s32 xSerialShutdown() {
    // Frees nothing; the next start-up from 0 resets `g_xserdata` and builds new streams.
    return --startCount;
}

void xSerialWipeMainBuffer() {
    std::ranges::fill(g_xserdata.mainBuffer, be<u32>(0));
}

void xSerialTraverse(bool (*visit)(u32 clientId, xSerial* stream)) {
    for (const SerialClientInfo* client : g_xserdata.clients) {
        // The client is already in the table, so making the cursor inserts nothing into the array
        // being walked.
        xSerial stream(client->id);
        if (!visit(client->id, &stream)) {
            return;
        }
    }
}

void xSerial::setClient(u32 clientId) {
    clientId_ = clientId;
    client_ = xSerialFindOrAddClient(clientId);
    bitsUsed_ = 0;
    bitsDropped_ = 0;
}

s32 xSerial::bitsLeft() const {
    return client_ ? client_->size() * 8 - bitsUsed_ : 0;
}

void xSerial::wrbit(bool bit) {
    if (bitsLeft() == 0) {
        ++bitsDropped_;
        return;
    }
    // The word is chosen before the next line moves the position on. Bit 37 lies in word 1 under
    // the mask 1 << 5.
    be<u32>& word = client_->words[bitsUsed_ / bitsPerWord];
    const u32 mask = 1u << bitsUsed_++ % bitsPerWord;
    word = bit ? word | mask : word & ~mask;
}

bool xSerial::rdbit() {
    if (bitsLeft() == 0) {
        ++bitsDropped_;
        return false;
    }
    const u32 word = client_->words[bitsUsed_ / bitsPerWord];
    return word >> bitsUsed_++ % bitsPerWord & 1;
}

s32 xSerial::Write(const void* data, s32 elementSize, s32 count) {
    const s32 bits = bitCount(elementSize, count);
    // A value that crosses the end is stored in part: the bits that fit stay written and the rest
    // are counted as dropped.
    for (s32 i = 0; i < bits; ++i) {
        const auto [byte, bit] = placeOf(i, elementSize, count);
        wrbit(static_cast<const u8*>(data)[byte] >> bit & 1);
    }
    return bits;
}

s32 xSerial::Read(void* data, s32 elementSize, s32 count) {
    const s32 bits = bitCount(elementSize, count);
    for (s32 i = 0; i < bits; ++i) {
        const auto [byte, bit] = placeOf(i, elementSize, count);
        u8& target = static_cast<u8*>(data)[byte];
        // Replaces a single bit, so those not asked for survive. Past the end rdbit gives false,
        // which clears the bit.
        target = static_cast<u8>((target & ~(1 << bit)) | rdbit() << bit);
    }
    return bits;
}

s32 xSerial::Read_b1(bool* bit) {
    *bit = rdbit();
    return 1;
}
