#pragma once

/// The package reader: opens package files, loads their layers one at a time, runs the asset types'
/// callbacks and answers lookups within one package. The game reaches it through packages/xST.h.

#include "packages/AssetTypeHandler.h"
#include "packages/LayerType.h"
#include "packages/xST.h"

struct st_PACKER_READ_DATA;

inline constexpr std::size_t maxOpenPackages = 16;

struct PackageOpening {
    st_PACKER_READ_DATA* package = nullptr;
    s32 clientVersion = -1;
    const char* problem = nullptr;  ///< What is wrong with a file that was found and refused.
};

/// Reads the table of contents. Assets that an open package already provides are left to that one.
PackageOpening PKR_ReadInit(void* userData, const char* path,
                            std::span<const st_PACKER_ASSETTYPE> types);

/// Runs the unload callbacks, last asset first, and forgets the package. Null is ignored.
void PKR_ReadDone(st_PACKER_READ_DATA* package);

/// Closes the file. What has been loaded stays, and the rest never will be.
void PKR_Disconnect(st_PACKER_READ_DATA* package);

/// Starts or polls the read of one layer of any open package. False when nothing is left to load.
/// A layer that finds no memory, or cannot be read in a few tries, stops the program.
bool PKRLoadStep();

/// Activates the loaded assets of all layers of a type, or of all layers for `Default`. False when
/// a callback refused.
bool PKR_SetActive(st_PACKER_READ_DATA* package, en_LAYER_TYPE type = en_LAYER_TYPE::Default);

/// Whether the package has the asset, and it is neither empty nor another package's.
bool PKR_PkgHasAsset(st_PACKER_READ_DATA* package, u32 id);
bool PKR_IsAssetReady(st_PACKER_READ_DATA* package, u32 id);

/// The view has the size that the read callback gave, if there was one.
AssetView PKR_FindAsset(st_PACKER_READ_DATA* package, u32 id);

/// The assets of a type that the package provides; for `None`, every entry of its table.
s32 PKR_AssetCount(st_PACKER_READ_DATA* package, AssetType type);

/// The view has the size in the file. A negative index counts as 0.
AssetView PKR_AssetByType(st_PACKER_READ_DATA* package, AssetType type, s32 index);

/// Both clear `info` when there is no such asset.
bool PKR_GetAssetInfo(st_PACKER_READ_DATA* package, u32 id, st_PKR_ASSET_TOCINFO& info);
bool PKR_GetAssetInfoByType(st_PACKER_READ_DATA* package, AssetType type, s32 index,
                            st_PKR_ASSET_TOCINFO& info);

const char* PKR_AssetName(st_PACKER_READ_DATA* package, u32 id);
u32 PKR_GetBaseSector(const st_PACKER_READ_DATA* package);
u32 PKR_getPackTimestamp(const st_PACKER_READ_DATA* package);

/// The identifier that every object's record begins with.
u32 PKRAssetIDFromInst(const void* record);
