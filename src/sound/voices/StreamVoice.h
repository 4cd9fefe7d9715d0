#pragma once

#include <span>

#include "platform/console/aram.h"
#include "sound/voices/PlatformVoice.h"

enum class StreamState : u32 {
    Prepared = 0x1,
    Paused = 0x2,
    Starting = 0x4,  ///< The first data is on its way.
    Ready = 0x8,     ///< It has arrived, and the next audio frame runs the voice.
    Running = 0x10,
    AllDelivered = 0x20,
    EndSet = 0x40,  ///< The voice will run into the silence block.
    Reading = 0x100,
    FillingA = 0x200,
    FillingB = 0x400,
    ChunkWaiting = 0x800,  ///< In the main buffer.
    HoldsA = 0x1000,       ///< Data that has not been played yet.
    HoldsB = 0x2000,
    PlayingA = 0x4000,
    PlayingB = 0x8000,
    Looping = 0x10000,
    Finished = 0x40000,  ///< Then `Waiting`, then `ReleaseDue`: a step for each update.
    Waiting = 0x80000,
    ReleaseDue = 0x100000,
    ReadWanted = 0x200000,
    Refilling = 0x400000,  ///< From the disc read to the end of its transfer.
    FromMemory = 0x1000000,
    MemoryWanted = 0x2000000,
    MemoryWaiting = 0x4000000,
};

/// Plays a long sound through a ring of two blocks in audio memory, and fills one half while the
/// other is heard: from the disc by way of a main buffer, or from what the cutscene player holds.
class StreamVoice final : public PlatformVoice {
public:
    static constexpr u32 ringBytes = 2 * streamBlockBytes;

    void init(u32 voiceIndex, u32 ringAddress, std::span<u8> buffer);

    /// Takes a console voice for the sound that `start` is to play.
    bool take(u32 priority);

    /// A memory stream's next block, which must stay where it is until the one after is wanted. An
    /// empty one leaves it wanted.
    bool wantsMemoryBlock() const { return state.has(StreamState::MemoryWanted); }
    void takeMemoryBlock(std::span<const u8> block);

    bool isActive() const override;
    bool isSounding() const override;

    bool start() override;
    void pause(bool paused) override;
    void stop() override;
    void update() override;
    void onAudioFrame() override;
    void onDropped() override;

private:
    bool iSndPrepStream();
    bool iSndPlayStream();
    void iSndPlayMemStream();
    void playRing();
    void clear();
    void cancelDeliveries();

    void trackHalves(u32 address);
    void setEnd();
    void finishOrRepeat();
    void beginRunning();

    void readNextChunk();
    void refillIdleHalf();
    void transfer(std::span<const u8> data, u32 destination, u32 space);
    void onChunkRead(u32 length);
    void onTransferred();

    static void dvdcb(s32 result, DVDFileInfo* file);
    static void arqcb(ARQRequest* request);

    Flags<StreamState> state;
    SoundRecord record;
    DVDFileInfo file;
    u32 startOffset = 0;
    u32 readOffset = 0;
    u32 totalBytes = 0;
    u32 deliveredBytes = 0;

    std::span<u8> mainBuffer;
    std::span<const u8> waitingData;  ///< In the main buffer, or the cutscene player's.
    u32 halfA = 0;
    u32 halfB = 0;
    ARQRequest request;
    ARQRequest paddingRequest;
};
