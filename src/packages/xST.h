#pragma once

/// Scene packages, named by four-character codes, and the lookup of assets across all that are
/// open. Where several have an asset, the one in the lowest slot, normally the oldest, answers.
///
///     xSTPreLoadScene(code, nullptr, PackageKind::Kav);
///     xSTQueueSceneAssets(code, PackageKind::Kav);
///     while (xSTLoadStep(code) < 1.0f) { drawLoadingScreen(); }
///     xSTDisconnect(code, PackageKind::Kav);

#include <span>
#include <vector>

#include "packages/AssetView.h"

struct st_PACKER_ASSETTYPE;

enum class PackageKind {
    Kav = 1,  ///< A scene's main package, which must exist.
    Koz = 2,  ///< Its optional sibling, or a character's sounds.
};

/// Where an asset lies on the disc, for those who stream it themselves.
struct st_PKR_ASSET_TOCINFO {
    u32 aid = 0;
    const st_PACKER_ASSETTYPE* typeref = nullptr;
    u32 sector = 0;      ///< The package's base position plus the file offset over 32.
    u32 plusOffset = 0;  ///< The rest of that division.
    u32 size = 0;
    void* mempos = nullptr;
    u32 fileOffset = 0;  ///< From the start of the package file.
};

/// Counted; each returns the new count. The table must outlive the packages.
s32 xSTStartup(std::span<const st_PACKER_ASSETTYPE> assetTypes);
s32 xSTShutdown();

/// Opens a package, in the folder of the code's first two letters or else at the root, and returns
/// its client version. A missing `Koz` gives 0; a missing `Kav` or a damaged package stops the
/// program. `userData` goes to the read callbacks.
s32 xSTPreLoadScene(u32 sceneCode, void* userData, PackageKind kind);

/// Whether the disc has a `.KAV` for the scene.
bool xSTSceneExists(u32 sceneCode);

/// Whether the package is open. Its layers load without being asked for.
bool xSTQueueSceneAssets(u32 sceneCode, PackageKind kind);

/// Advances the loading of *every* open package. Less than 1 while anything is left. Between two
/// steps nothing may be taken from the game heap: it could go with a layer's memory level.
float xSTLoadStep(u32 sceneCode);

/// Closes the file and keeps the assets.
void xSTDisconnect(u32 sceneCode, PackageKind kind);

/// Activates the scene's packages. False when neither is open.
bool xSTSwitchScene(u32 sceneCode, void* userData, void (*progress)(void* userData, float done));

/// Runs the unload callbacks and forgets the package, or all packages for code 0. Pop the package's
/// memory level after this, not before.
void xSTUnLoadScene(u32 sceneCode, PackageKind kind);

/// No asset while its layer has not been loaded.
AssetView xSTFindAsset(u32 id);

/// Assets of a type are numbered through the open packages in slot order.
s32 xSTAssetCountByType(AssetType type);
AssetView xSTFindAssetByType(AssetType type, s32 index);
/// All of them, in that order.
std::vector<AssetView> xSTAssetsByType(AssetType type);

bool xSTGetAssetInfo(u32 id, st_PKR_ASSET_TOCINFO& info);
bool xSTGetAssetInfoByType(AssetType type, s32 index, st_PKR_ASSET_TOCINFO& info);

/// Asks only the package whose path has that `xStrHash`.
bool xSTGetAssetInfoInKavKoz(u32 id, st_PKR_ASSET_TOCINFO& info, u32 pathHash);

/// The path of the package that has the asset, or null.
const char* xST_xAssetID_KAVFullPath(u32 id, u32* sceneCode = nullptr);

/// For a message about the asset: the path of the package that has it, or "a package".
const char* xSTPackageOf(u32 id);

/// For a message about the scene: the path of its main package, or "a package".
const char* xSTPackageOfScene(u32 sceneCode);

/// "<unknown>" for an asset of an open package, since names are not kept, and otherwise null.
const char* xSTAssetName(u32 id);

/// The same for an object's record, which begins with its identifier.
const char* xSTAssetName(const void* record);
