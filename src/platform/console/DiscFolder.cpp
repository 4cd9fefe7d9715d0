/*
 * Looks up disc paths in a host folder without regard to case, numbers the files it finds and
 * reads from them. `find` resolves a path to a real host file and appends it to `files_` once; its
 * index there is the entry number, which `file` turns back into the record that `read` takes.
 * Entries are not removed or reordered, so a number stays good for the life of the object.
 */
#include "platform/console/DiscFolder.h"

#include <fcntl.h>
#include <strings.h>
#include <unistd.h>

#include <algorithm>
#include <utility>

#include "platform/base/report.h"

namespace fs = std::filesystem;

namespace console {
namespace {

constexpr u32 fileAlignment = 2048;

/// Offsets are signed 32-bit numbers, and reads are rounded up.
constexpr std::uintmax_t longestFile = 0x7FFF0000;

/// The exact name if it is there, and else the first in sorted order that differs only in case.
std::optional<fs::path> findChild(const fs::path& folder, const fs::path& name) {
    std::optional<fs::path> best;
    std::error_code error;
    for (fs::directory_iterator child(folder, error), end; child != end; child.increment(error)) {
        const fs::path childName = child->path().filename();
        if (childName == name) {
            return child->path();
        }
        if (strcasecmp(childName.c_str(), name.c_str()) == 0 && (!best || child->path() < *best)) {
            best = child->path();
        }
    }
    return best;
}

// Compares whole components, not characters: "/a/disc2/x" is not inside "/a/disc", because "disc2"
// differs from "disc". Both paths must be canonical.
bool liesInside(const fs::path& path, const fs::path& folder) {
    return std::mismatch(folder.begin(), folder.end(), path.begin(), path.end()).first ==
           folder.end();
}

}  // namespace

DiscFolder::DiscFolder(const fs::path& root) {
    std::error_code error;
    root_ = fs::canonical(root, error);
}

DiscFolder::~DiscFolder() {
    if (openDescriptor_ >= 0) {
        close(openDescriptor_);
    }
}

// `file` must be an element of `files_`, as its index is worked out from its address. The index is
// what is remembered, since `files_` may move its elements when it grows. A failed open leaves -1,
// and the next call tries again.
int DiscFolder::descriptorOf(const File& file) {
    const std::ptrdiff_t entry = &file - files_.data();
    if (openDescriptor_ >= 0 && entry != openEntry_) {
        close(std::exchange(openDescriptor_, -1));
    }
    if (openDescriptor_ < 0) {
        openDescriptor_ = open(file.path.c_str(), O_RDONLY | O_CLOEXEC);
        openEntry_ = entry;
    }
    return openDescriptor_;
}

std::optional<fs::path> DiscFolder::resolve(std::string_view discPath) const {
    // A ".." that is left after normalising is in no listing, and so finds nothing.
    fs::path path = root_;
    for (const fs::path& name : fs::path(discPath).relative_path().lexically_normal()) {
        const std::optional<fs::path> child = findChild(path, name);
        if (!child) {
            return std::nullopt;
        }
        path = *child;
    }
    std::error_code error;
    // A link among the matched names may lead out of the folder, so the check needs the path with
    // its links resolved. This also gives two links to one file the same entry in `find`.
    path = fs::canonical(path, error);
    if (error || !liesInside(path, root_) || !fs::is_regular_file(path, error)) {
        return std::nullopt;
    }
    return path;
}

std::optional<s32> DiscFolder::find(std::string_view discPath) {
    const std::optional<fs::path> path = resolve(discPath);
    if (!path) {
        return std::nullopt;
    }
    const auto known = std::find_if(files_.begin(), files_.end(),
                                    [&](const File& file) { return file.path == *path; });
    const s32 entry = static_cast<s32>(known - files_.begin());
    if (known == files_.end()) {
        std::error_code error;
        const std::uintmax_t length = fs::file_size(*path, error);
        if (error || length > longestFile) {
            return std::nullopt;
        }
        files_.push_back({*path, nextAddress_, static_cast<u32>(length)});
        // A file of 5000 bytes moves the next one on by 6144. An empty file takes no room, so the
        // next shares its address.
        nextAddress_ += roundUp(files_.back().length, fileAlignment);
    }
    return entry;
}

bool DiscFolder::isTooLarge(std::string_view discPath) const {
    const std::optional<fs::path> path = resolve(discPath);
    std::error_code error;
    // On failure `file_size` returns the largest value there is, which would pass for too long
    // without the last test.
    return path && fs::file_size(*path, error) > longestFile && !error;
}

const DiscFolder::File* DiscFolder::file(s32 entry) const {
    return entry >= 0 && entry < std::ssize(files_) ? &files_[entry] : nullptr;
}

bool DiscFolder::read(const File& file, u32 offset, std::span<u8> destination) {
    // With a file of 100 bytes, an offset of 40 and room for 96, 60 bytes are read and 36 zeroed.
    // An offset past the end leaves 0 available instead of wrapping round.
    const u32 available = file.length - std::min(offset, file.length);
    const std::span<u8> stored =
        destination.first(std::min<std::size_t>(available, destination.size()));
    std::fill(destination.begin() + stored.size(), destination.end(), 0);

    if (pread(descriptorOf(file), stored.data(), stored.size(), offset) != std::ssize(stored)) {
        reportProblem("%s: cannot read %zu bytes at %u", file.path.c_str(), stored.size(), offset);
        return false;
    }
    return true;
}

}  // namespace console
