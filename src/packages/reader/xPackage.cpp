/*
 * Opens package files into a fixed table of slots, answers lookups on their assets, and closes
 * them again. Opening reads the table of contents, decides for each asset whether an open package
 * already has it, and sorts the assets by type before the package enters the table. PKRLoadStep
 * finds the packages through that table, and the lookups here report the data and flags it has
 * left on the assets. Closing stops the loading, runs the unload callbacks, then gives back memory
 * and slot.
 */
#include "packages/reader/xPackage.h"

#include <algorithm>

#include "foundation/memory/xMemMgr.h"
#include "packages/reader/OpenPackage.h"
#include "platform/base/endian.h"

// A null entry is a free slot. The others own their package: PKR_ReadInit releases it into the
// slot and PKR_ReadDone deletes it. Loading looks for waiting packages in slot order.
std::array<st_PACKER_READ_DATA*, maxOpenPackages> gOpenPackages;

namespace {

constexpr u32 pkr_sector_size = 32;
constexpr std::size_t readAheadSize = 32768;

/// Every package that has one of these keeps its own.
constexpr u32 neverSharedAssets[] = {0x7AB6743A, 0x98A3F56C};

const st_PACKER_ASSETTYPE* handlerOf(const st_PACKER_READ_DATA& package, AssetType type) {
    const auto row = std::ranges::find(package.types, type, &st_PACKER_ASSETTYPE::typetag);
    return row != package.types.end() ? &*row : nullptr;
}

/// Sounds are played from the file, so they never become ready.
bool canBeShared(const st_PACKER_ATOC_NODE& asset) {
    return asset.flags.has(AssetLoadFlag::Ready) || asset.type == AssetType::Sound ||
           asset.type == AssetType::StreamedSound;
}

bool PKR_FRIEND_assetIsGameDup(u32 id) {
    if (std::ranges::count(neverSharedAssets, id) > 0) {
        return false;
    }
    // A twin that is not loaded yet does not count, so the new package keeps its own copy rather
    // than wait for the other's.
    return std::ranges::any_of(gOpenPackages, [id](st_PACKER_READ_DATA* other) {
        const st_PACKER_ATOC_NODE* twin = other ? other->contents.find(id) : nullptr;
        return twin && canBeShared(*twin);
    });
}

/// The package must not be among the open ones yet.
void classifyAssets(st_PACKER_READ_DATA& package) {
    // Were the package already in the table, its sounds would find themselves there and be marked
    // as their own duplicates.
    for (st_PACKER_ATOC_NODE& asset : package.contents.assets) {
        asset.handler = handlerOf(package, asset.type);
        asset.flags.set(AssetLoadFlag::Duplicate, PKR_FRIEND_assetIsGameDup(asset.id));
    }

    package.assetsByType.resize(package.types.size());
    // Walks the layers, not the table of assets, so the index within a type follows layer order
    // and an asset in no layer is left out. An asset found empty later keeps its place, as the
    // lists are not built again.
    for (const st_PACKER_LTOC_NODE& layer : package.contents.layers) {
        for (st_PACKER_ATOC_NODE* asset : layer.assets) {
            if (asset->handler && asset->provided()) {
                package.assetsByType[asset->handler - package.types.data()].push_back(asset);
            }
        }
    }
}

std::span<st_PACKER_ATOC_NODE* const> assetsOfType(const st_PACKER_READ_DATA& package,
                                                   AssetType type) {
    const st_PACKER_ASSETTYPE* handler = handlerOf(package, type);
    if (!handler) {
        return {};
    }
    return package.assetsByType[handler - package.types.data()];
}

const st_PACKER_ATOC_NODE* nthOfType(const st_PACKER_READ_DATA& package, AssetType type,
                                     s32 index) {
    const auto assets = assetsOfType(package, type);
    index = std::max(index, 0);
    return index < std::ssize(assets) ? assets[index] : nullptr;
}

u32 PKR_GetAssetSize(const st_PACKER_ATOC_NODE& asset) {
    return asset.transformedSize > 0 ? asset.transformedSize : asset.size;
}

bool describe(const st_PACKER_READ_DATA& package, const st_PACKER_ATOC_NODE* asset,
              st_PKR_ASSET_TOCINFO& info) {
    if (!asset) {
        info = {};
        return false;
    }
    // Splits the offset into whole sectors and a rest: offset 100 gives the base sector + 3 and 4
    // bytes more, since 100 = 3 * 32 + 4.
    info = {
        .aid = asset->id,
        .typeref = asset->handler,
        .sector = package.basePosition + asset->offset / pkr_sector_size,
        .plusOffset = asset->offset % pkr_sector_size,
        .size = asset->size,
        .mempos = asset->data,
        .fileOffset = asset->offset,
    };
    return true;
}

bool activate(const st_PACKER_READ_DATA& package, st_PACKER_ATOC_NODE& asset) {
    // Nothing to do counts as success. A refusal leaves the asset without Activated, so the next
    // PKR_SetActive asks again.
    const bool due =
        asset.flags.has(AssetLoadFlag::Ready) && !asset.flags.has(AssetLoadFlag::Activated);
    if (!due || !asset.handler || !asset.handler->activate) {
        return true;
    }
    const bool accepted =
        asset.handler->activate(package.userData, asset.id, asset.data, asset.size);
    asset.flags.set(AssetLoadFlag::Activated, accepted);
    return accepted;
}

void unloadAssets(const st_PACKER_LTOC_NODE& layer) {
    std::for_each(layer.assets.rbegin(), layer.assets.rend(), [](const st_PACKER_ATOC_NODE* asset) {
        if (asset->handler && asset->handler->unload &&
            !asset->flags.has(AssetLoadFlag::Duplicate)) {
            asset->handler->unload(asset->data, asset->id);
        }
    });
}

}  // namespace

PackageOpening PKR_ReadInit(void* userData, const char* path,
                            std::span<const st_PACKER_ASSETTYPE> types) {
    const auto slot = std::ranges::find(gOpenPackages, nullptr);
    if (slot == gOpenPackages.end()) {
        return {.problem = "too many packages are open"};
    }

    // Declared before the package, so that on a failed return the reader is destroyed before its
    // buffer is popped. Without a buffer the size passed is 0.
    const std::unique_ptr<void, void (*)(void*)> buffer(xMemPushTemp(readAheadSize), xMemPopTemp);
    auto package = std::make_unique<st_PACKER_READ_DATA>();
    package->path = path;
    package->userData = userData;
    package->types = types;
    package->reader =
        KAVLCreate(path, {static_cast<u8*>(buffer.get()), buffer ? readAheadSize : 0});
    if (!package->reader) {
        return {};
    }
    if (const char* problem = readPackageContents(package->reader.get(), package->contents)) {
        return {.problem = problem};
    }

    package->basePosition = KAVLBaseSector(package->reader.get());
    classifyAssets(*package);
    // The read-ahead buffer is popped when this function returns but the reader lives on, so from
    // here on it must do without.
    KAVLSetBypass(package->reader.get(), true, true);
    *slot = package.release();
    return {*slot, (*slot)->contents.clientVersion};
}

void PKR_ReadDone(st_PACKER_READ_DATA* package) {
    if (!package) {
        return;
    }
    // No read may still be running into layer memory when that is released below. The unload
    // callbacks come before the release because an asset's data can lie inside its layer.
    PKR_Disconnect(package);
    auto& layers = package->contents.layers;
    std::for_each(layers.rbegin(), layers.rend(), unloadAssets);
    std::ranges::for_each(layers, PKR_LayerMemRelease);
    *std::ranges::find(gOpenPackages, package) = nullptr;
    delete package;
}

void PKR_Disconnect(st_PACKER_READ_DATA* package) {
    package->reader.reset();
    // The reader is gone by now, so the memory of a layer in flight outlives the reader that was
    // filling it.
    packageAbandonLoading(package);
}

bool PKR_SetActive(st_PACKER_READ_DATA* package, en_LAYER_TYPE type) {
    bool allAccepted = true;
    for (const st_PACKER_LTOC_NODE& layer : package->contents.layers) {
        if (type != en_LAYER_TYPE::Default && layer.type != type) {
            continue;
        }
        for (st_PACKER_ATOC_NODE* asset : layer.assets) {
            // The callback runs for the later assets too after one has refused; the refusal only
            // shows in the result.
            allAccepted &= activate(*package, *asset);
        }
    }
    return allAccepted;
}

bool PKR_PkgHasAsset(st_PACKER_READ_DATA* package, u32 id) {
    const st_PACKER_ATOC_NODE* asset = package->contents.find(id);
    return asset && asset->provided();
}

bool PKR_IsAssetReady(st_PACKER_READ_DATA* package, u32 id) {
    const st_PACKER_ATOC_NODE* asset = package->contents.find(id);
    // Ready is set before the read callback runs and is not taken back, so an asset that turns out
    // empty is ready while PKR_FindAsset finds nothing.
    return asset && asset->flags.has(AssetLoadFlag::Ready);
}

AssetView PKR_FindAsset(st_PACKER_READ_DATA* package, u32 id) {
    const st_PACKER_ATOC_NODE* asset = package->contents.find(id);
    if (!asset || !asset->data) {
        return {};
    }
    return {id, asset->type, asset->data, PKR_GetAssetSize(*asset)};
}

s32 PKR_AssetCount(st_PACKER_READ_DATA* package, AssetType type) {
    const bool all = type == AssetType::None;
    return static_cast<s32>(all ? package->contents.assets.size()
                                : assetsOfType(*package, type).size());
}

AssetView PKR_AssetByType(st_PACKER_READ_DATA* package, AssetType type, s32 index) {
    const st_PACKER_ATOC_NODE* asset = nthOfType(*package, type, index);
    return asset ? AssetView(asset->id, type, asset->data, asset->size) : AssetView();
}

bool PKR_GetAssetInfo(st_PACKER_READ_DATA* package, u32 id, st_PKR_ASSET_TOCINFO& info) {
    return describe(*package, package->contents.find(id), info);
}

bool PKR_GetAssetInfoByType(st_PACKER_READ_DATA* package, AssetType type, s32 index,
                            st_PKR_ASSET_TOCINFO& info) {
    return describe(*package, nthOfType(*package, type, index), info);
}

const char* PKR_AssetName(st_PACKER_READ_DATA* package, u32 id) {
    return id != 0 && package->contents.find(id) ? "<unknown>" : nullptr;
}

u32 PKR_GetBaseSector(const st_PACKER_READ_DATA* package) {
    return package->basePosition;
}

u32 PKR_getPackTimestamp(const st_PACKER_READ_DATA* package) {
    return package->contents.creationTime;
}

u32 PKRAssetIDFromInst(const void* record) {
    // Big-endian whatever the machine: the bytes 00 00 01 02 give 258.
    return *static_cast<const be<u32>*>(record);
}
