#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/console/card.h"

namespace console {

/// A host folder seen as a memory card, which no other running game can open meanwhile. A file on
/// the card is a plain file of the same name and bytes; its status is in ".NAME.status". Links,
/// FIFOs and devices in the folder are never opened: a file or status that is one counts as absent.
class CardFolder {
public:
    /// Null if the folder is not there, or cannot be had; the latter is reported once.
    static std::unique_ptr<CardFolder> open(const std::filesystem::path& path);

    ~CardFolder();
    CardFolder(const CardFolder&) = delete;
    CardFolder& operator=(const CardFolder&) = delete;

    /// Only such names are ever handed to the host, so none can lead out of the folder.
    static bool isValidName(std::string_view name);

    /// In the order of their names.
    std::vector<CARDStat> list() const;

    std::optional<std::vector<u8>> read(const CARDStat& status) const;

    /// Each leaves the file as it was when it fails, and a crash leaves the old bytes or the new.
    bool write(const CARDStat& status, std::span<const u8> bytes);
    bool writeStatus(const CARDStat& status);
    bool remove(const CARDStat& status);

private:
    CardFolder(std::filesystem::path path, int descriptor);

    std::filesystem::path dataPath(const CARDStat& status) const;
    std::filesystem::path statusPath(const CARDStat& status) const;
    void readStatus(CARDStat& status) const;
    /// Writes the bytes to a new file that nothing else uses, and gives its path.
    std::optional<std::filesystem::path> stage(const char* draftName,
                                               std::span<const u8> bytes) const;
    bool install(const std::filesystem::path& draft, const std::filesystem::path& target) const;

    std::filesystem::path path_;
    int descriptor_;  ///< Of the folder. It holds the lock.
};

}  // namespace console
