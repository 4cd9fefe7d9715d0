#pragma once

/// Lip-sync: how far a speaker's mouth is open during a voice sound.

#include "platform/base/endian.h"

/// A `JAW ` asset is a count, that many entries, and the tracks.
struct xJawEntry {
    be<u32> soundId;
    be<u32> offset;  ///< From the end of the entries.
    be<u32> size;
};
static_assert(sizeof(xJawEntry) == 12);

/// The head of a track. A byte for each sample follows it, from 0 (closed) to 255.
struct xJawTrack {
    static constexpr float samplesPerSecond = 60.0f;

    be<u32> storedCount;  ///< Some tools wrote it little-endian.

    u32 sampleCount() const;
    const u8* samples() const { return reinterpret_cast<const u8*>(this + 1); }
};

/// The read handler of `JAW ` assets. One whose entries or tracks do not fit it is left out, with a
/// report, so that the tracks of those kept can be trusted.
void* jawRead(void* userData, u32 assetId, void* data, u32 size, u32* outSize);

/// Null when the sound has no track.
const xJawTrack* xJaw_FindData(u32 soundId);

/// From 0 to 1; 0 outside the track.
float xJaw_EvalData(const xJawTrack* track, float time);
