/*
 * Streams a sound through a two-half ring, driven by the bits in `state`. `take` and `start` set
 * the voice up, and the first data to arrive makes it `Ready`. From then on `onAudioFrame` follows
 * the play position, asks for data and refills the half that is used up, while the disc and
 * transfer callbacks report back through `onChunkRead` and `onTransferred`. Once everything is
 * delivered, the voice is given an end in the ring and runs on into silence. Game frames and
 * interrupts share `state`.
 */
#include "sound/voices/StreamVoice.h"

#include "platform/console/mix.h"
#include "render/cinema/iCutscene.h"
#include "sound/voices/iSndState.h"

namespace {

using enum StreamState;

// Voice addresses count nibbles while ring addresses count bytes, hence the factors of 2 here and
// below.
constexpr u32 ringNibbles = 2 * StreamVoice::ringBytes;
constexpr s32 discPriority = 2;

constexpr std::array<u8, StreamVoice::ringBytes> zeros{};

}  // namespace

void StreamVoice::init(u32 voiceIndex, u32 ringAddress, std::span<u8> buffer) {
    *this = {};
    index = voiceIndex;
    halfA = ringAddress;
    halfB = ringAddress + streamBlockBytes;
    mainBuffer = buffer;
}

bool StreamVoice::isActive() const {
    // `Finished`, `Waiting` and `ReleaseDue` are left out: the voice then counts as free to the
    // sound layer, though it may still hold its console voice.
    return state.hasAny(
        {Prepared, Paused, Starting, Ready, Running, AllDelivered, EndSet, PlayingA, PlayingB});
}

bool StreamVoice::isSounding() const {
    return state.hasAny({PlayingA, PlayingB}) && !state.has(Paused);
}

// Starting and stopping.

bool StreamVoice::take(u32 priority) {
    // Keeps the callbacks from seeing a console voice whose state is not yet `Starting`.
    const InterruptsMasked masked;
    clear();
    if (acquire(consolePriorityOf(priority))) {
        state = Starting;
    }
    return hasConsoleVoice();
}

bool StreamVoice::start() {
    const InterruptsMasked masked;
    if (!hasConsoleVoice()) {
        return false;
    }
    if (iSndPrepStream()) {
        if (info().flags.has(SoundFlag::MemoryStream)) {
            iSndPlayMemStream();
            return true;
        }
        if (iSndPlayStream()) {
            return true;
        }
    }
    // Reached when the lookup fails or the data does not fit in the file. The voice from `take` is
    // given back here, so the caller has nothing to undo.
    release();
    clear();
    return false;
}

bool StreamVoice::iSndPrepStream() {
    const iSndLookupResult* sound = iSndEnsureLookup(info().soundID);
    if (!sound) {
        return false;
    }
    record = sound->record;
    file = sound->file;
    // Set after the copy of `file`, which would overwrite it. `dvdcb` finds its stream through
    // this.
    file.command.userData = reinterpret_cast<std::uintptr_t>(this);
    // Nibbles become bytes, rounded up: 101 nibbles need 51 bytes, which are then rounded up to
    // the alignment.
    totalBytes = roundUp((record.nibbleCount + 1) / 2, soundDataAlignment);
    deliveredBytes = 0;
    state.set(Prepared);
    state.set(Looping, record.loops != 0 || info().flags.has(SoundFlag::Loop));
    return true;
}

bool StreamVoice::iSndPlayStream() {
    startOffset = readOffset = record.loopStart;
    // Added in 64 bits, so that a large offset cannot wrap round and pass the test.
    if (u64{startOffset} + totalBytes >= file.length) {
        return false;
    }
    readNextChunk();
    playRing();
    return true;
}

void StreamVoice::iSndPlayMemStream() {
    // With `MemoryWanted` set, the next `update` asks for the first block. `Starting` is still
    // set, so that block may fill the whole ring.
    state.set({Refilling, FromMemory, MemoryWanted});
    playRing();
}

/// The voice goes round the whole ring until its end is set.
void StreamVoice::playRing() {
    // Skips the header at the start of the ring, both at first and on each trip round. The voice
    // is only set up here; `beginRunning` runs it when there is data.
    const u32 firstSample = 2 * halfA + adpcm::headerNibbles;
    AXSetVoiceAddr(consoleVoice, {.loops = true,
                                  .loop = firstSample,
                                  .end = 2 * halfA + ringNibbles - 1,
                                  .current = firstSample});
    setDecoder(record);
    AXSetVoiceType(consoleVoice, AXVoiceType::Stream);
    setPitch(info().pitch);
    iSndVolUpdate();
}

void StreamVoice::pause(bool paused) {
    state.set(Paused, paused);
    // Ending a pause before the first data has arrived leaves the voice stopped, as neither half
    // is playing yet.
    run(isSounding());
}

void StreamVoice::stop() {
    cancelDeliveries();
    release();
    state = Finished;
}

void StreamVoice::onDropped() {
    cancelDeliveries();
    silence();
    consoleVoice = nullptr;
    state = Finished;
}

void StreamVoice::clear() {
    state = {};
    waitingData = {};
}

void StreamVoice::cancelDeliveries() {
    // Anything still on its way would land in a ring that the next sound may be using.
    DVDCancel(&file.command);
    ARQRemoveRequest(&paddingRequest);
    ARQRemoveRequest(&request);
}

// Each frame of the game.

void StreamVoice::update() {
    if (state.has(Finished)) {
        state = Waiting;
    } else if (state.hasAny({Waiting, ReleaseDue})) {
        // Stays set until the next audio frame releases the voice and clears the state.
        state = ReleaseDue;
    } else {
        iSndVolUpdate();
        if (wantsMemoryBlock()) {
            takeMemoryBlock(iCSSoundGetData(&info()));
        }
    }
}

void StreamVoice::takeMemoryBlock(std::span<const u8> block) {
    if (block.empty()) {
        return;
    }
    const u32 space = state.has(Starting) ? ringBytes : streamBlockBytes;
    waitingData = block.first(std::min<std::size_t>(block.size(), space));
    if (state.has(Starting)) {
        // One transfer covers both halves, so both are marked and `onTransferred` counts both as
        // filled.
        state.set({FillingA, FillingB});
        transfer(waitingData, halfA, space);
    }
    state.clear(MemoryWanted);
    state.set(MemoryWaiting);
}

// Each audio frame, at interrupt time.

void StreamVoice::onAudioFrame() {
    if (state.hasAny({Paused, Starting, Finished, Waiting})) {
        return;
    }
    if (state.has(ReleaseDue)) {
        release();
        clear();
        return;
    }
    const u32 address = axGetVoiceAddr(consoleVoice).current;
    trackHalves(address);
    // Waits for half A, because from there the end is still ahead of the voice, whichever half it
    // lies in.
    if (state.has({AllDelivered, PlayingA})) {
        setEnd();
    }
    if (state.has(EndSet) && iSndShared.isInSilence(address)) {
        finishOrRepeat();
        return;
    }
    if (state.has(Ready)) {
        beginRunning();
    }
    // Holds the read back while the main buffer may still be in use by an earlier read or
    // transfer.
    if (state.has(ReadWanted) &&
        !state.hasAny({FillingA, FillingB, Reading, Refilling, FromMemory})) {
        readNextChunk();
    }
    if (state.hasAny({ChunkWaiting, MemoryWaiting})) {
        refillIdleHalf();
    }
}

/// When the voice enters one half, the other is used up.
void StreamVoice::trackHalves(u32 address) {
    const bool inHalfA = address < 2 * halfB;
    // While `Ready`, the voice stands in half A without having run. Counting that as an entry
    // would discard what the first memory block put in half B.
    if (inHalfA && !state.hasAny({PlayingA, Ready})) {
        state.set(PlayingA);
        state.clear({PlayingB, HoldsB});
    } else if (!inHalfA && !state.has(PlayingB)) {
        state.set(PlayingB);
        state.clear({PlayingA, HoldsA});
    } else {
        return;
    }
    if (state.has(FromMemory) && !state.has(MemoryWaiting)) {
        state.set(MemoryWanted);
    }
}

void StreamVoice::setEnd() {
    AXSetVoiceLoopAddr(consoleVoice, iSndShared.zero_point);
    // Subtracting 1 before the remainder keeps a sound of exactly one ring ending at the ring's
    // last nibble. One of two and a half rings ends at the last nibble of half A.
    AXSetVoiceEndAddr(consoleVoice, 2 * halfA + (record.nibbleCount - 1) % ringNibbles);
    AXSetVoiceLoop(consoleVoice, false);
    AXSetVoiceType(consoleVoice, AXVoiceType::Normal);
    state.clear(AllDelivered);
    state.set(EndSet);
}

void StreamVoice::finishOrRepeat() {
    cancelDeliveries();
    if (state.has(Looping)) {
        // A repeat starts from scratch with a new console voice. If none is to be had, `take`
        // leaves the state empty and the stream ends.
        release();
        if (take(info().priority)) {
            start();
        }
    } else {
        // The console voice is kept for now; `ReleaseDue` gives it back.
        silence();
        state = Finished;
    }
}

void StreamVoice::beginRunning() {
    run(true);
    MIXUnMute(consoleVoice);
    MIXUpdateSettings();
    state.clear(Ready);
    state.set({Running, PlayingA});
}

// Bringing the data in.

void StreamVoice::readNextChunk() {
    state.clear(ReadWanted);
    state.set({Reading, Refilling});
    // The last read is shorter: two and a half blocks are read as one, one and a half.
    const u32 length = std::min(streamBlockBytes, totalBytes - deliveredBytes);
    DVDReadAsyncPrio(&file, mainBuffer.data(), static_cast<s32>(length),
                     static_cast<s32>(readOffset), dvdcb, discPriority);
}

void StreamVoice::refillIdleHalf() {
    // If neither case holds, the data stays waiting and the next audio frame tries again.
    if (state.has({HoldsA, PlayingA}) && !state.hasAny({FillingB, HoldsB})) {
        state.set(FillingB);
        transfer(waitingData, halfB, streamBlockBytes);
    } else if (state.has({HoldsB, PlayingB}) && !state.hasAny({FillingA, HoldsA})) {
        state.set(FillingA);
        transfer(waitingData, halfA, streamBlockBytes);
    }
}

/// What the data leaves of the space is cleared: the voice may get there before its end is set.
void StreamVoice::transfer(std::span<const u8> data, u32 destination, u32 space) {
    const auto length = static_cast<u32>(data.size());
    // With 0x6000 bytes for a space of 0x8000, 0x2000 zeros go to `destination + 0x6000`. This
    // request has no callback, so `onTransferred` runs for the data alone.
    paddingRequest = {this, std::span(zeros).first(space - length), destination + length};
    request = {this, data, destination, arqcb};
    ARQPostRequest(&paddingRequest);
    ARQPostRequest(&request);
}

void StreamVoice::onChunkRead(u32 length) {
    readOffset += length;
    deliveredBytes += length;
    waitingData = mainBuffer.first(length);
    state.clear(Reading);
    state.set(ChunkWaiting);
    // The first chunk goes out from here, because `onAudioFrame` does nothing while `Starting` is
    // set.
    if (state.has(Starting)) {
        state.set(FillingA);
        transfer(waitingData, halfA, streamBlockBytes);
    }
}

void StreamVoice::onTransferred() {
    if (state.has(FillingA)) {
        state.set(HoldsA);
    }
    if (state.has(FillingB)) {
        state.set(HoldsB);
    }
    // Disc streams were counted in `onChunkRead`.
    if (state.has(FromMemory)) {
        deliveredBytes += roundUp(static_cast<u32>(waitingData.size()), soundDataAlignment);
    }
    waitingData = {};
    state.clear({FillingA, FillingB, ChunkWaiting, MemoryWaiting, Refilling});

    if (deliveredBytes >= totalBytes) {
        state.set(AllDelivered);
    } else if (!state.has(FromMemory)) {
        state.set(ReadWanted);
    }
    if (state.has(Starting)) {
        state.clear(Starting);
        state.set(Ready);
    }
}

void StreamVoice::dvdcb(s32 result, DVDFileInfo* file) {
    auto* stream = reinterpret_cast<StreamVoice*>(file->command.userData);
    // A result of 0 or below is an error or a cancelled read. The other tests drop a read that
    // ends after the sound layer or the voice has gone.
    if (iSndShared.soundInited && result > 0 && stream->hasConsoleVoice()) {
        stream->onChunkRead(result);
    }
}

void StreamVoice::arqcb(ARQRequest* request) {
    auto* stream = static_cast<StreamVoice*>(request->owner);
    if (iSndShared.soundInited && !request->source.empty() && stream->hasConsoleVoice()) {
        stream->onTransferred();
    }
}
