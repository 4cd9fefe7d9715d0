#pragma once

/// A package's table of contents: read once, checked against the file, and trusted from then on.

#include <vector>

#include "packages/AssetTypeHandler.h"
#include "packages/LayerType.h"
#include "platform/base/Flags.h"

struct st_KAVLOADDATA;

enum class AssetLoadFlag : u32 {
    Listed = 0x1,  ///< By a layer.
    Activated = 0x10000,
    Ready = 0x80000,       ///< Its layer has been read.
    Duplicate = 0x100000,  ///< Another open package provides it.
    Empty = 0x200000,      ///< It has no bytes, or its read callback made nothing of them.
};

struct st_PACKER_ATOC_NODE {
    u32 id = 0;
    AssetType type = AssetType::None;
    u32 offset = 0;  ///< In the file.
    u32 size = 0;
    s32 pad = 0;  ///< Between its end and the next asset of its layer.
    u32 checksum = 0;
    s32 alignment = 0;
    u32 infoFlags = 0;

    Flags<AssetLoadFlag> flags;
    const st_PACKER_ASSETTYPE* handler = nullptr;  ///< Null for a type that the game does not know.
    void* data = nullptr;
    u32 transformedSize = 0;  ///< As the read callback gave it.

    /// Whether this package is the one to ask for it.
    bool provided() const {
        return !flags.hasAny({AssetLoadFlag::Duplicate, AssetLoadFlag::Empty});
    }
};

struct st_PACKER_LTOC_NODE {
    en_LAYER_TYPE type = en_LAYER_TYPE::Default;
    std::vector<st_PACKER_ATOC_NODE*> assets;  ///< In the order of their data.
    u32 debugValue = 0;

    u32 offset = 0;  ///< In the file, of its first asset that is not empty.
    u32 size = 0;    ///< Of the one read that loads it; 0 when there is nothing to load.

    bool done = false;
    u8* memory = nullptr;
    void* temporaryBlock = nullptr;  ///< What `memory` lies in when it is outside the game heap.
};

enum class LayerDestination {
    Skipped,
    GameHeap,    ///< At the current level.
    Temporary,   ///< Until the package closes.
    ShortLived,  ///< In a memory level of its own, popped after the read callbacks.
};

LayerDestination PKR_layerLoadDest(en_LAYER_TYPE type);

struct PackageContents {
    s32 clientVersion = -1;
    s32 formatVersion = 0;
    s32 compatibilityVersion = 1;
    u32 creationTime = 0;
    u32 modificationTime = 0;

    std::vector<st_PACKER_ATOC_NODE> assets;  ///< By rising identifier.
    std::vector<st_PACKER_LTOC_NODE> layers;

    st_PACKER_ATOC_NODE* find(u32 id);
};

/// Returns what is wrong with the file, or null. One that does not begin with the magic chunk
/// counts as a package with nothing in it.
const char* readPackageContents(st_KAVLOADDATA* reader, PackageContents& contents);
