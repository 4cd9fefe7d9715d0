#pragma once

#include <sys/types.h>

#include <filesystem>

/// An empty folder that is removed, with all that is in it, when this goes: by the process that
/// made it only, so that a forked child that exits through the destructors leaves its parent's.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    /// Removes the folder now, if this process made it.
    void remove();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::filesystem::path& name) const {
        return path_ / name;
    }

private:
    std::filesystem::path path_;
    pid_t maker_;
};
