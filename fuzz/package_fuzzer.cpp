// The package reader, from the file on the disc to the last byte of every asset.

#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "authoring/Bytes.h"
#include "foundation/memory/xMemMgr.h"
#include "foundation/util/xUtil.h"
#include "packages/reader/xPackage.h"
#include "platform/console/dvd.h"
#include "platform/console/os.h"
#include "platform/host/host.h"

namespace {

/// Overlapping layers of a larger file could rightly run the heap out.
constexpr std::size_t largestInput = 8192;

volatile u32 checksum = 0;

void touch(const void* data, std::size_t size) {
    checksum = xUtil_crc_update(checksum, data, static_cast<s32>(size));
}

void* readCopy(void*, u32, void* data, u32 size, u32* outSize) {
    *outSize = size;
    return size > 0 ? std::memcpy(xMemPushTemp(size), data, size) : nullptr;
}

void unloadCopy(void* data, u32) {
    xMemPopTemp(data);
}

constexpr st_PACKER_ASSETTYPE types[] = {{AssetType::Text},
                                         {AssetType::Model, readCopy, unloadCopy}};

struct Console {
    const std::filesystem::path disc =
        std::filesystem::temp_directory_path() / ("marrowdeep-fuzz-" + std::to_string(getpid()));

    Console() {
        std::filesystem::create_directories(disc);
        host::start({.disc = disc});
        OSInit();
        DVDInit();
        xMemInit();
    }
    ~Console() { std::filesystem::remove_all(disc); }
};

void loadAndTouchAssets(st_PACKER_READ_DATA* package) {
    while (PKRLoadStep()) {
    }
    for (const st_PACKER_ASSETTYPE& type : types) {
        for (s32 index = 0; index < PKR_AssetCount(package, type.typetag); ++index) {
            const std::span<u8> bytes = PKR_AssetByType(package, type.typetag, index).bytes();
            touch(bytes.data(), bytes.size());
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const u8* data, std::size_t size) {
    static const Console console;
    if (size > largestInput) {
        return 0;
    }

    // The drive remembers the length of each file, so every length gets a name of its own.
    const std::string path = std::to_string(size / 64) + '/' + std::to_string(size % 64);
    authoring::Bytes().addAll(std::span(data, size)).writeTo(console.disc / path);

    const s32 level = xMemPushBase();
    if (st_PACKER_READ_DATA* package = PKR_ReadInit(nullptr, path.c_str(), types).package) {
        loadAndTouchAssets(package);
        PKR_ReadDone(package);
    }
    xMemPopBase(level);
    return 0;
}
