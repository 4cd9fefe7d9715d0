#pragma once

/// The state that outlives a scene visit or a lost life. Each client, usually a scene, owns a bit
/// stream in one main buffer, and that buffer is what a saved game holds.

#include <span>

#include "platform/base/types.h"

struct SerialClientInfo;

/// A client whose stream is not of the usual size.
struct st_SERIAL_PERCID_SIZE {
    u32 idtag;
    s32 needsize;  ///< In bytes.
};

inline constexpr s32 serialDefaultStreamSize = 400;
inline constexpr st_SERIAL_PERCID_SIZE g_xser_sizeinfo[] = {
    {fourCC("PLYR"), 328},
    {fourCC("CNTR"), 480},
};

/// A cursor on one client's stream. Past the end writes are dropped and reads give zeros. Every
/// read and write returns the number of bits asked for.
class xSerial {
public:
    xSerial() = default;
    explicit xSerial(u32 clientId) { setClient(clientId); }

    /// Goes to the start of that client's stream, which is made on first use. When all streams are
    /// taken the client gets one of no length.
    void setClient(u32 clientId);

    s32 Write_b1(s32 bit) { return Write(&bit, sizeof bit, -1); }
    s32 Write_b7(u32 bits) { return Write(&bits, sizeof bits, -7); }
    s32 Write(u8 value) { return Write(&value, sizeof value, 1); }
    s32 Write(s16 value) { return Write(&value, sizeof value, 1); }
    s32 Write(s32 value) { return Write(&value, sizeof value, 1); }
    s32 Write(u32 value) { return Write(&value, sizeof value, 1); }
    s32 Write(float value) { return Write(&value, sizeof value, 1); }

    /// `count` numbers of `elementSize` bytes each or, when it is negative, -count bits from an
    /// array of u32, lowest first.
    s32 Write(const void* data, s32 elementSize, s32 count);

    /// These two leave the higher bits of the destination as they are.
    s32 Read_b1(s32* bit) { return Read(bit, sizeof *bit, -1); }
    s32 Read_b7(u32* bits) { return Read(bits, sizeof *bits, -7); }

    s32 Read_b1(bool* bit);
    s32 Read(u8* value) { return Read(value, sizeof *value, 1); }
    s32 Read(s16* value) { return Read(value, sizeof *value, 1); }
    s32 Read(s32* value) { return Read(value, sizeof *value, 1); }
    s32 Read(u32* value) { return Read(value, sizeof *value, 1); }
    s32 Read(float* value) { return Read(value, sizeof *value, 1); }
    s32 Read(void* data, s32 elementSize, s32 count);

    u32 clientId() const { return clientId_; }

    /// Whether a read or a write has run past the end since `setClient`.
    bool overran() const { return bitsDropped_ > 0; }

    /// By how much. A cursor without a client drops everything, and so measures what is written.
    s32 bitsDropped() const { return bitsDropped_; }
    s32 bitsLeft() const;

private:
    void wrbit(bool bit);
    bool rdbit();

    u32 clientId_ = 0;
    SerialClientInfo* client_ = nullptr;
    s32 bitsUsed_ = 0;
    s32 bitsDropped_ = 0;
};

/// Counted; each returns the new count. The first start-up makes `clientCount` streams in the
/// active heap, where they must stay.
s32 xSerialStartup(s32 clientCount, std::span<const st_SERIAL_PERCID_SIZE> sizes);
s32 xSerialShutdown();

/// Zeroes every stream. The clients keep theirs.
void xSerialWipeMainBuffer();

/// Visits the clients by rising identifier until `visit` answers false.
void xSerialTraverse(bool (*visit)(u32 clientId, xSerial* stream));
