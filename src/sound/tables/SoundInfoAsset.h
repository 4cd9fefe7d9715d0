#pragma once

/// A `SNDI` asset: a package's table of sounds. The head is followed by the records of the resident
/// sounds, the streamed ones and the memory streams, in that order. The samples of the first two
/// kinds are an asset each, of type `SND ` or `SNDS`, under the sound's identifier.

#include "platform/base/endian.h"
#include "platform/console/adpcm.h"

struct SoundInfoHead {
    be<u32> residentCount;
    be<u32> audioMemorySize;  ///< Written by the loader.
    be<u32> streamedCount;
    be<u32> memoryStreamCount;
};
static_assert(sizeof(SoundInfoHead) == 16);

enum class SampleFormat : u16 { Adpcm = 0 };

enum class SampleMarker : u16 {
    None = 0,
    InAudioMemory = 99,  ///< Written by the loader into a streamed record that will not stream.
};

/// The decoder's state before some sample.
struct StoredAdpcmContext {
    be<u16> header;
    be<s16> last;
    be<s16> beforeLast;
};

/// Addresses are in nibbles: from the start of the sound's data on the disc, and in audio memory
/// once loaded.
struct sDSPADPCM {
    be<u32> sampleCount;
    be<u32> nibbleCount;
    be<u32> sampleRate;
    be<u16> loops;
    be<SampleFormat> format;
    be<u32> loopStart;  ///< For a sound left on the disc the loader puts its file offset here.
    be<u32> loopEnd;    ///< Worked out by the loader.
    be<u32> start;
    be<s16> coefficients[adpcm::predictorCount][2];
    be<u16> gain;
    StoredAdpcmContext context;
    StoredAdpcmContext loopContext;
    be<SampleMarker> marker;
    be<u16> reserved[10];
};
static_assert(sizeof(sDSPADPCM) == 96);

struct SoundRecord : sDSPADPCM {
    be<u32> assetID;
};
static_assert(sizeof(SoundRecord) == 100);

/// Streams move in blocks of this size; a memory stream's first block is twice as long.
inline constexpr u32 streamBlockBytes = 0x4000;

/// The disc reads at such boundaries.
inline constexpr u32 soundDataAlignment = 32;
