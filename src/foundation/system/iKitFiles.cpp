/*
 * Replaces the graphics kit's file functions with ones that read from the disc through a buffer in
 * each open file. Registering the plug-in makes the kit call `openPlugin`, which creates a pool of
 * file records and swaps the function table, and later `closePlugin`, which puts the old table
 * back. `dlFopen` takes a record from the pool, and its address is the handle that the other
 * functions receive. Between calls, a file's `position` lies from `bufferStart` to `bufferEnd`
 * inclusive, and the buffer arithmetic relies on that.
 */
#include "foundation/system/iKitFiles.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <new>
#include <span>
#include <string_view>
#include <utility>

#include "platform/console/dvd.h"
#include "platform/kit/engine.h"

namespace {

constexpr u32 pluginID = fourCC("DISC");
constexpr u32 bufferSize = 10'240;
constexpr u32 discAlignment = 32;
constexpr s32 discPriority = 2;
constexpr std::size_t filesPerBlock = 5;

/// What the plug-in keeps inside the kit.
struct PluginData {
    RwFileFunctions previousFunctions;
    RwFreeList* files = nullptr;
};

struct ModuleInfo {
    int offset = 0;
    int instances = 0;
};

ModuleInfo FSModuleInfo;
int FSOpenFiles = 0;

PluginData& pluginData() {
    return *static_cast<PluginData*>(rwEngineGetPluginData(FSModuleInfo.offset));
}

struct DiscFile {
    // The drive writes straight into this array, so it must start on a 32-byte boundary. The whole
    // record takes on that alignment, which is why the free list is created with `discAlignment`
    // too.
    alignas(discAlignment) std::array<u8, bufferSize> buffer;
    DVDFileInfo discFile;
    u32 position = 0;

    // The part of the file that the buffer holds.
    u32 bufferStart = 0;
    // One past the last valid byte. When it equals `bufferStart`, the buffer holds nothing.
    u32 bufferEnd = 0;

    u32 length() const { return discFile.length; }

    bool readFromDisc(void* destination, u32 size, u32 offset) {
        return DVDReadPrio(&discFile, destination, static_cast<s32>(size), static_cast<s32>(offset),
                           discPriority) >= 0;
    }

    bool fillBuffer(u32 start) {
        const u32 size = std::min(bufferSize, length() - start);
        // Transfers must be multiples of 32 bytes. With 100 bytes left in the file, 128 are
        // requested but `bufferEnd` counts 100, so the padding is never served. The rounded size
        // still fits, as 10,240 is itself a multiple of 32.
        const bool filled = readFromDisc(buffer.data(), roundUp(size, discAlignment), start);
        bufferStart = start;
        // A failed read may have overwritten part of the buffer, so the range is left empty and
        // the old bytes are not served.
        bufferEnd = filled ? start + size : start;
        return filled;
    }

    /// Serves the start of `wanted` from the buffer, and returns the rest.
    std::span<u8> takeBuffered(std::span<u8> wanted) {
        // The subtraction is unsigned, so a `position` beyond `bufferEnd` would wrap to a huge
        // count.
        const u32 count = std::min<std::size_t>(wanted.size(), bufferEnd - position);
        std::copy_n(buffer.begin() + (position - bufferStart), count, wanted.begin());
        position += count;
        return wanted.subspan(count);
    }

    /// Serves `wanted` past the buffer, and returns what it could not.
    std::span<u8> takeDirectly(std::span<u8> wanted) {
        if (!readFromDisc(wanted.data(), wanted.size(), position)) {
            return wanted;
        }
        position += wanted.size();
        // Moves the empty range along with `position`; otherwise the next `takeBuffered` would
        // compute from a range that lies behind it.
        bufferStart = bufferEnd = position;
        return {};
    }
};

DiscFile& fileOf(void* handle) {
    return *static_cast<DiscFile*>(handle);
}

// A direct read saves the copy, but the drive accepts only addresses and sizes that are multiples
// of 32. Smaller or unaligned requests go through the aligned buffer instead.
bool suitsDirectRead(std::span<u8> destination) {
    return destination.size() >= bufferSize && destination.size() % discAlignment == 0 &&
           reinterpret_cast<std::uintptr_t>(destination.data()) % discAlignment == 0;
}

void* dlFopen(const char* name, const char* access) {
    if (dlAccessToMode(access) != FileAccess::Read) {
        return nullptr;
    }
    void* record = rwFreeListTake(pluginData().files);
    if (!record) {
        return nullptr;
    }
    // Constructing the record anew sets the position and the buffer range to zero, also when the
    // record served another file before. If the disc has no such file, the record goes back to the
    // pool.
    if (!DVDOpen(name, &(new (record) DiscFile)->discFile)) {
        rwFreeListRelease(pluginData().files, record);
        return nullptr;
    }
    ++FSOpenFiles;
    return record;
}

int dlFclose(void* handle) {
    // When the close fails, the record stays out of the pool and the file still counts as open.
    if (!handle || FSOpenFiles == 0 || !DVDClose(&fileOf(handle).discFile)) {
        return -1;
    }
    rwFreeListRelease(pluginData().files, handle);
    --FSOpenFiles;
    return 0;
}

bool dlFexist(const char* name) {
    // Asks through the installed table, so the answer comes from whichever functions are current.
    // With `dlFopen` there, the test briefly needs a record of its own, and a file also seems
    // absent when none can be had.
    const RwFileFunctions& files = *RwOsGetFileInterface();
    void* handle = files.open(name, "r");
    if (handle) {
        files.close(handle);
    }
    return handle != nullptr;
}

std::size_t dlFread(void* destination, std::size_t itemSize, std::size_t count, void* handle) {
    DiscFile& file = fileOf(handle);
    // Cutting the request to what remains of the file lets the loop below end: every successful
    // fill then yields at least one byte.
    const std::size_t wanted =
        std::min<std::size_t>(itemSize * count, file.length() - file.position);
    std::span<u8> rest = file.takeBuffered({static_cast<u8*>(destination), wanted});
    if (suitsDirectRead(rest)) {
        rest = file.takeDirectly(rest);
    } else {
        while (!rest.empty() && file.fillBuffer(file.position)) {
            rest = file.takeBuffered(rest);
        }
    }
    // Counts whole items, as `fread` does. With 10 bytes left and items of 4, it returns 2,
    // although the position has moved by all 10.
    return itemSize > 0 ? (wanted - rest.size()) / itemSize : 0;
}

int dlFseek(void* handle, long offset, int whence) {
    DiscFile& file = fileOf(handle);
    if (whence != SEEK_SET && whence != SEEK_CUR && whence != SEEK_END) {
        return -1;
    }
    const s64 origin = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? file.position : file.length();
    // Keeps the target from 0 to the file's length, both included. In a file of 100 bytes at
    // position 40, `SEEK_CUR` accepts offsets from -40 to 60. The origin is a signed 64-bit number
    // so that it can be negated.
    if (offset < -origin || offset > file.length() - origin) {
        return -1;
    }
    const u32 target = static_cast<u32>(origin + offset);
    const bool buffered = target >= file.bufferStart && target <= file.bufferEnd;
    // Loads the whole block around the target, so short moves back or forth need no further read.
    // Target 25,000 loads from 20,480.
    if (!buffered && !file.fillBuffer(target - target % bufferSize)) {
        // The failed fill has already moved the range away. An empty one at the unchanged position
        // lets the next read start from there.
        file.bufferStart = file.bufferEnd = file.position;
        return -1;
    }
    file.position = target;
    return 0;
}

char* dlFgets(char* buffer, int capacity, void* handle) {
    std::size_t length = capacity > 1 ? dlFread(buffer, 1, capacity - 1, handle) : 0;
    if (length == 0) {
        return nullptr;
    }
    const std::size_t lineFeed = std::string_view(buffer, length).find('\n');
    if (lineFeed != std::string_view::npos) {
        // The read usually runs past the line, so the surplus is given back. For "ab", a return, a
        // line feed and "cd", 6 bytes are read, the line feed is at 3, and the file moves back by
        // 2. The return and line feed then merge into one line feed at index 2.
        dlFseek(handle, -static_cast<long>(length - lineFeed - 1), SEEK_CUR);
        const bool afterReturn = lineFeed > 0 && buffer[lineFeed - 1] == '\r';
        length = afterReturn ? lineFeed : lineFeed + 1;
        buffer[length - 1] = '\n';
    }
    buffer[length] = '\0';
    return buffer;
}

std::size_t dlFwrite(const void*, std::size_t, std::size_t, void*) {
    return 0;
}

int dlFputs(const char*, void*) {
    return -1;
}

int dlFflush(void*) {
    return 0;
}

int dlFtell(void* handle) {
    return static_cast<int>(fileOf(handle).position);
}

int dlFeof(void* handle) {
    // Unlike the C library's `feof`, this is true as soon as the last byte has been taken, before
    // any read has failed.
    return fileOf(handle).position >= fileOf(handle).length();
}

constexpr RwFileFunctions discFunctions = {dlFexist, dlFopen, dlFclose, dlFread,  dlFwrite, dlFgets,
                                           dlFputs,  dlFeof,  dlFseek,  dlFflush, dlFtell};

bool openPlugin(int offset) {
    FSModuleInfo.offset = offset;
    RwFreeList* files = RwFreeListCreate(sizeof(DiscFile), filesPerBlock, discAlignment);
    // The pool comes before the swap of the table, so a failure here leaves the kit's own
    // functions in place.
    if (!files) {
        return false;
    }
    new (rwEngineGetPluginData(offset))
        PluginData{std::exchange(*RwOsGetFileInterface(), discFunctions), files};
    ++FSModuleInfo.instances;
    return true;
}

bool closePlugin(int) {
    *RwOsGetFileInterface() = pluginData().previousFunctions;
    RwFreeListDestroy(pluginData().files);
    --FSModuleInfo.instances;
    return true;
}

}  // namespace

bool DolphinInstallFileSystem() {
    DVDInit();
    return RwEngineRegisterPlugin(sizeof(PluginData), pluginID, openPlugin, closePlugin) >= 0;
}

Flags<FileAccess> dlAccessToMode(const char* access) {
    using enum FileAccess;
    static constexpr std::pair<std::string_view, Flags<FileAccess>> modes[] = {
        {"r", Read},
        {"w", {Write, Create, Truncate}},
        {"a", {Write, Create}},
        {"r+", {Read, Write}},
        {"w+", {Read, Write, Create, Truncate}},
        {"a+", {Read, Write, Create}},
    };
    std::string_view text = access ? access : "";
    // The final "b" makes no difference: "rb" is looked up as "r" and "r+b" as "r+". The name must
    // then match a row in full.
    if (text.ends_with('b')) {
        text.remove_suffix(1);
    }
    for (const auto& [name, mode] : modes) {
        if (name == text) {
            return mode;
        }
    }
    return {};
}
