#include "platform/console/CardFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <set>
#include <string>

#include "platform/base/endian.h"
#include "platform/base/report.h"

namespace fs = std::filesystem;

namespace console {
namespace {

constexpr u32 statusMagic = fourCC("CST1");
constexpr std::uintmax_t longestFile = 16 << 20;

// The lock makes sure that nobody else is writing these. What an earlier run left under one of
// them is removed, or passed by when it cannot be: a folder, say.
constexpr const char* dataDraftName = ".new-data";
constexpr const char* statusDraftName = ".new-status";
constexpr int draftNamesToTry = 4;

/// A status file. The name and the length are those of the file beside it.
struct StoredStatus {
    be<u32> magic;
    be<u32> time;
    std::array<char, 4> gameCode;
    std::array<char, 2> makerCode;
    u8 attributes;
    CardImageFormat bannerFormat;
    be<u32> commentAddress;
    be<u32> iconAddress;
    CardIconAnimation iconAnimation;
    std::array<CardImageFormat, cardIconFrames> iconFormats;
    std::array<u8, cardIconFrames> iconSpeeds;
};
static_assert(sizeof(StoredStatus) == 41);

/// In either direction between a `CARDStat` and a `StoredStatus`.
void copyStoredFields(const auto& from, auto& to) {
    to.time = from.time;
    to.gameCode = from.gameCode;
    to.makerCode = from.makerCode;
    to.attributes = from.attributes;
    to.bannerFormat = from.bannerFormat;
    to.commentAddress = from.commentAddress;
    to.iconAddress = from.iconAddress;
    to.iconAnimation = from.iconAnimation;
    to.iconFormats = from.iconFormats;
    to.iconSpeeds = from.iconSpeeds;
}

bool readAll(int file, std::span<u8> bytes) {
    while (!bytes.empty()) {
        const ssize_t count = ::read(file, bytes.data(), bytes.size());
        if (count == 0 || (count < 0 && errno != EINTR)) {
            return false;
        }
        bytes = bytes.subspan(std::max<ssize_t>(count, 0));
    }
    return true;
}

/// Only a plain file is read. A link could lead out of the folder, and a FIFO or a device could
/// keep the game waiting for good; either may also be put in place while this looks.
bool readBytes(const fs::path& path, void* destination, std::size_t size) {
    std::error_code error;
    if (!fs::is_regular_file(fs::symlink_status(path, error))) {
        return false;
    }
    const int file = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (file < 0) {
        return false;
    }
    struct stat found = {};
    const bool read = fstat(file, &found) == 0 && S_ISREG(found.st_mode) &&
                      readAll(file, {static_cast<u8*>(destination), size});
    close(file);
    return read;
}

bool writeAll(int file, std::span<const u8> bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) {
            return false;
        }
        bytes = bytes.subspan(std::max<ssize_t>(written, 0));
    }
    return true;
}

/// Reports why a draft came to nothing, and removes it.
bool abandon(const fs::path& draft, const fs::path& about) {
    reportProblem("%s: cannot write to the memory card: %s", about.c_str(), std::strerror(errno));
    unlink(draft.c_str());
    return false;
}

}  // namespace

std::unique_ptr<CardFolder> CardFolder::open(const fs::path& path) {
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0 && flock(descriptor, LOCK_EX | LOCK_NB) == 0) {
        return std::unique_ptr<CardFolder>(new CardFolder(path, descriptor));
    }
    const int error = errno;
    if (descriptor >= 0) {
        close(descriptor);
    }
    static std::set<fs::path> reported;
    if (error != ENOENT && reported.insert(path).second) {
        reportProblem("%s: this memory card cannot be used: %s", path.c_str(),
                      error == EWOULDBLOCK ? "another running game has it" : std::strerror(error));
    }
    return nullptr;
}

CardFolder::CardFolder(fs::path path, int descriptor)
    : path_(std::move(path)), descriptor_(descriptor) {}

CardFolder::~CardFolder() {
    close(descriptor_);
}

bool CardFolder::isValidName(std::string_view name) {
    const auto isAllowed = [](char c) { return c >= ' ' && c <= '~' && c != '/' && c != '\\'; };
    return !name.empty() && name.size() <= cardMaxNameLength && name.front() != '.' &&
           std::all_of(name.begin(), name.end(), isAllowed);
}

fs::path CardFolder::dataPath(const CARDStat& status) const {
    return path_ / status.name.data();
}

fs::path CardFolder::statusPath(const CARDStat& status) const {
    return path_ / ("." + std::string(status.name.data()) + ".status");
}

/// A file without a status counts as this game's, as if its status had never been set.
void CardFolder::readStatus(CARDStat& status) const {
    StoredStatus stored{};
    if (readBytes(statusPath(status), &stored, sizeof stored) && stored.magic == statusMagic) {
        copyStoredFields(stored, status);
    } else {
        status.gameCode = cardGameCode;
        status.makerCode = cardMakerCode;
    }
}

std::vector<CARDStat> CardFolder::list() const {
    std::vector<CARDStat> files;
    std::error_code error;
    for (fs::directory_iterator child(path_, error), end; child != end; child.increment(error)) {
        const std::string name = child->path().filename();
        if (!isValidName(name) || !fs::is_regular_file(child->symlink_status(error))) {
            continue;
        }
        CARDStat& status = files.emplace_back();
        name.copy(status.name.data(), cardMaxNameLength);
        status.length = static_cast<u32>(std::min(child->file_size(error), longestFile));
        readStatus(status);
    }
    std::sort(files.begin(), files.end(),
              [](const auto& a, const auto& b) { return a.name < b.name; });
    return files;
}

std::optional<std::vector<u8>> CardFolder::read(const CARDStat& status) const {
    std::vector<u8> bytes(status.length);
    if (!readBytes(dataPath(status), bytes.data(), bytes.size())) {
        return std::nullopt;
    }
    return bytes;
}

std::optional<fs::path> CardFolder::stage(const char* draftName, std::span<const u8> bytes) const {
    fs::path draft;
    int file = -1;
    for (int attempt = 0; attempt < draftNamesToTry && file < 0; ++attempt) {
        draft = path_ / (draftName + (attempt > 0 ? "." + std::to_string(attempt) : ""));
        unlink(draft.c_str());
        file = ::open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (file < 0 && errno != EEXIST) {
            break;
        }
    }
    if (file < 0) {
        abandon(draft, path_);
        return std::nullopt;
    }
    const bool written = writeAll(file, bytes) && fsync(file) == 0;
    const bool closed = close(file) == 0;
    if (!written || !closed) {
        abandon(draft, path_);
        return std::nullopt;
    }
    return draft;
}

bool CardFolder::install(const fs::path& draft, const fs::path& target) const {
    if (std::rename(draft.c_str(), target.c_str()) != 0) {
        return abandon(draft, target);
    }
    fsync(descriptor_);
    return true;
}

bool CardFolder::write(const CARDStat& status, std::span<const u8> bytes) {
    // The status goes first. A crash between the two renames then leaves the old bytes with the new
    // time, and never new bytes without a status, which would look like a corrupt file.
    CARDStat before = {.name = status.name};
    readStatus(before);
    const std::optional<fs::path> draft = stage(dataDraftName, bytes);
    if (!draft) {
        return false;
    }
    if (!writeStatus(status)) {
        unlink(draft->c_str());
        return false;
    }
    if (!install(*draft, dataPath(status))) {
        writeStatus(before);
        return false;
    }
    return true;
}

bool CardFolder::writeStatus(const CARDStat& status) {
    StoredStatus stored = {.magic = statusMagic};
    copyStoredFields(status, stored);
    const auto bytes = std::bit_cast<std::array<u8, sizeof stored>>(stored);
    const std::optional<fs::path> draft = stage(statusDraftName, bytes);
    return draft && install(*draft, statusPath(status));
}

bool CardFolder::remove(const CARDStat& status) {
    if (unlink(dataPath(status).c_str()) != 0 && errno != ENOENT) {
        reportProblem("%s: cannot delete it: %s", dataPath(status).c_str(), std::strerror(errno));
        return false;
    }
    unlink(statusPath(status).c_str());
    fsync(descriptor_);
    return true;
}

}  // namespace console
