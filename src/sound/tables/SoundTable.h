#pragma once

/// Checking a sound table, and fitting it to the place that its samples get in audio memory.

#include <functional>
#include <optional>
#include <span>

#include "sound/tables/SoundInfoAsset.h"

/// Some bytes of a package file.
struct FileSpan {
    u32 offset = 0;
    u32 size = 0;
};

/// Where a table's samples are to be had.
struct SampleSource {
    /// Nothing when the package does not hold that sound.
    std::function<std::optional<FileSpan>(u32 soundID)> find;
    bool streamsFromDisc = false;
};

/// A view of the bytes of a `SNDI` asset, which `place` rewrites.
struct SoundTable {
    SoundInfoHead* head = nullptr;
    std::span<SoundRecord> resident;
    std::span<SoundRecord> streamed;
    std::span<SoundRecord> memoryStreams;

    /// Nothing when the bytes are too few for the records that they count.
    static std::optional<SoundTable> over(std::span<u8> bytes);

    bool empty() const { return resident.empty() && streamed.empty() && memoryStreams.empty(); }

    /// Whether every record makes sense and keeps within its samples.
    bool isIntact(const SampleSource& source) const;

    /// The part of the package that goes to audio memory. It may be empty.
    FileSpan image(const SampleSource& source) const;

    /// Makes the records of an intact table ready to play, given that its image will lie at
    /// `address`. Those without samples lose their identifier, and so are never found.
    void place(const SampleSource& source, u32 address) const;
};
