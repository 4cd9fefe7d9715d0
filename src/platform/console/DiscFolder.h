#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/base/types.h"

namespace console {

/// A host folder seen as a disc. Files get their entry numbers, and their places on the disc, in
/// the order in which they are first looked up.
class DiscFolder {
public:
    struct File {
        std::filesystem::path path;
        u32 startAddress;
        u32 length;
    };

    explicit DiscFolder(const std::filesystem::path& root);
    ~DiscFolder();
    DiscFolder(const DiscFolder&) = delete;
    DiscFolder& operator=(const DiscFolder&) = delete;

    /// The entry number of a plain file that lies inside the folder, with links followed.
    std::optional<s32> find(std::string_view discPath);

    /// Whether the folder has such a file, which `find` passes by because it is longer than a disc
    /// file can be.
    bool isTooLarge(std::string_view discPath) const;

    /// Null for a number that `find` did not give.
    const File* file(s32 entry) const;

    /// Fills all of `destination`, with zeros past the end of the file.
    bool read(const File& file, u32 offset, std::span<u8> destination);

private:
    std::optional<std::filesystem::path> resolve(std::string_view discPath) const;
    int descriptorOf(const File& file);

    std::filesystem::path root_;
    std::vector<File> files_;
    u32 nextAddress_ = 0;

    // The file read last stays open: a long read comes in hundreds of pieces.
    int openDescriptor_ = -1;
    std::ptrdiff_t openEntry_ = -1;
};

}  // namespace console
