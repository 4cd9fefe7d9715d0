/*
 * Keeps a fixed table of open packages and answers questions about scenes and assets by searching
 * it. xSTPreLoadScene fills a free slot, trying the paths of the scene's package in turn, and the
 * PKR functions then do the reading and the lookups on the package kept there. Searches go through
 * findSlot, which skips free slots and stops at the first match, so slot order settles which
 * package answers. Calls run from xSTStartup, which supplies the asset types, through opening,
 * load steps and activation to xSTUnLoadScene, which frees the slot again.
 */
#include "packages/xST.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "foundation/system/iTRC.h"
#include "foundation/text/xStrHash.h"
#include "foundation/util/xUtil.h"
#include "packages/disc/iFile.h"
#include "packages/reader/xPackage.h"
#include "platform/base/report.h"
#include "world/scene/zSceneCode.h"

namespace {

// Rounds over all the paths, not single reads: a main package with two paths may be looked for
// eight times.
constexpr s32 triesPerPackage = 4;
// Slightly above 1, so that a caller looping while the step is below 1.0f stops.
constexpr float loadingFinished = 1.00001f;
constexpr u32 rootOnlyScenes[] = {fourCC(bootPackageCode), fourCC(fontPackageCode)};

// The other fields may be left over from an opening that found nothing, so they count only while
// `package` is set.
struct st_STRAN_SCENE {
    st_PACKER_READ_DATA* package = nullptr;  ///< Null while the slot is free.
    u32 sceneCode = 0;
    PackageKind kind = PackageKind::Kav;
    std::string path;
};

std::array<st_STRAN_SCENE, maxOpenPackages> slots;
std::span<const st_PACKER_ASSETTYPE> assetTypeTable;
s32 startCount = 0;

/// The first open package for which `matches` holds.
st_STRAN_SCENE* findSlot(auto matches) {
    const auto found = std::ranges::find_if(
        slots, [&](const st_STRAN_SCENE& slot) { return slot.package && matches(slot); });
    return found != slots.end() ? &*found : nullptr;
}

st_STRAN_SCENE* slotOfScene(u32 sceneCode, PackageKind kind) {
    return findSlot([=](const st_STRAN_SCENE& slot) {
        return slot.sceneCode == sceneCode && slot.kind == kind;
    });
}

st_STRAN_SCENE* slotWithAsset(u32 id) {
    return findSlot([id](const st_STRAN_SCENE& slot) { return PKR_PkgHasAsset(slot.package, id); });
}

/// Finds the package with the asset of that number, and makes `index` its number there.
st_STRAN_SCENE* slotWithNthAsset(AssetType type, s32& index) {
    // With 3 and 5 assets in the first two packages, index 4 fails the first test, becomes 4 - 3 =
    // 1 and matches in the second. A negative index only sinks further and finds nothing.
    return findSlot([type, &index](const st_STRAN_SCENE& slot) {
        const s32 count = PKR_AssetCount(slot.package, type);
        if (index >= 0 && index < count) {
            return true;
        }
        index -= count;
        return false;
    });
}

/// Such as "MD01.KAV".
std::string XST_translate_sid(u32 sceneCode, PackageKind kind) {
    return xUtil_idtag2string(sceneCode) + std::string(kind == PackageKind::Koz ? ".KOZ" : ".KAV");
}

/// Such as "MD/MD01.KAV".
std::string XST_translate_sid_path(u32 sceneCode, PackageKind kind) {
    const std::string name = XST_translate_sid(sceneCode, kind);
    return name.substr(0, 2) + '/' + name;
}

// The folder comes before the root, and xSTPreLoadScene relies on that when it names the first
// path in its message.
std::vector<std::string> pathsToTry(u32 sceneCode, PackageKind kind) {
    if (kind == PackageKind::Kav && std::ranges::count(rootOnlyScenes, sceneCode) > 0) {
        return {XST_translate_sid(sceneCode, kind)};
    }
    return {XST_translate_sid_path(sceneCode, kind), XST_translate_sid(sceneCode, kind)};
}

/// Tries each path of the slot's scene once, and leaves the last one tried in the slot. A package
/// of client version 0 counts as not there, which a main package may not be; nor may one that is
/// there but too large to be read.
PackageOpening openAnyPath(st_STRAN_SCENE& slot, void* userData) {
    std::string unversioned;
    std::string tooLarge;
    for (const std::string& path : pathsToTry(slot.sceneCode, slot.kind)) {
        slot.path = path;
        const PackageOpening opening = PKR_ReadInit(userData, path.c_str(), assetTypeTable);
        // A problem ends the search at once, without a look at the next path. A negative client
        // version also passes here and is left to the caller to report.
        if (opening.problem || (opening.package && opening.clientVersion != 0)) {
            return opening;
        }
        if (opening.package && unversioned.empty()) {
            unversioned = path;
        }
        if (!opening.package && tooLarge.empty() && iFileIsTooLarge(path.c_str())) {
            tooLarge = path;
        }
        // Without this a package of version 0 would stay open, since its handle is about to be
        // lost.
        PKR_ReadDone(opening.package);
    }
    // Size outranks version 0 and applies to both kinds, so an oversized `Koz` is a problem and
    // not an absent package.
    if (!tooLarge.empty()) {
        slot.path = tooLarge;
        return {.clientVersion = 0, .problem = "it is too large to be read"};
    }
    if (slot.kind == PackageKind::Kav && !unversioned.empty()) {
        slot.path = unversioned;
        return {.clientVersion = 0, .problem = "its client version is 0"};
    }
    return {.clientVersion = 0};
}

// The package is closed before the reset drops the slot's pointer to it. Path pointers handed out
// earlier end with the slot's string.
void closeSlot(st_STRAN_SCENE& slot) {
    PKR_ReadDone(slot.package);
    slot = {};
}

}  // namespace

s32 xSTStartup(std::span<const st_PACKER_ASSETTYPE> assetTypes) {
    // Only the first start-up sets the table; a nested one just raises the count, and its
    // `assetTypes` are ignored.
    if (startCount == 0) {
        assetTypeTable = assetTypes;
        slots = {};
    }
    return ++startCount;
}

s32 xSTShutdown() {
    if (--startCount == 0) {
        assetTypeTable = {};
        slots = {};
    }
    return startCount;
}

s32 xSTPreLoadScene(u32 sceneCode, void* userData, PackageKind kind) {
    // The lowest free slot is taken, so a package opened after an unload can come before older
    // ones in lookups.
    const auto slot = std::ranges::find(slots, nullptr, &st_STRAN_SCENE::package);
    if (slot == slots.end()) {
        reportFatal("%s: too many packages are open", XST_translate_sid(sceneCode, kind).c_str());
    }
    *slot = {.sceneCode = sceneCode, .kind = kind};

    PackageOpening opening;
    // `package` stays null during the attempts, so lookups pass over this slot until the opening
    // has succeeded. An absent `Koz` leaves it null, and the slot remains free.
    for (s32 tries = 0; tries < triesPerPackage; ++tries) {
        opening = openAnyPath(*slot, userData);
        // An optional package that simply is not there ends the loop in the first round, whereas a
        // problem, even with a `Koz`, is tried again and is fatal in the end.
        const bool optionalAndAbsent = kind == PackageKind::Koz && !opening.problem;
        if (opening.package && opening.clientVersion < 0) {
            reportProblem("%s: it does not begin like a package", slot->path.c_str());
        }
        if (opening.package || optionalAndAbsent) {
            slot->package = opening.package;
            return opening.clientVersion;
        }
        iTRCDisk::CheckDVDAndResetState();
    }
    if (opening.problem) {
        reportFatal("%s: %s", slot->path.c_str(), opening.problem);
    }
    // Named where it belongs, though the root was tried too.
    reportFatal("%s: the disc has no such package", pathsToTry(sceneCode, kind).front().c_str());
}

// Looks up the same paths as an opening does but reads nothing, so a package found here may still
// be refused by xSTPreLoadScene.
bool xSTSceneExists(u32 sceneCode) {
    return std::ranges::any_of(pathsToTry(sceneCode, PackageKind::Kav),
                               [](const std::string& path) {
                                   return DVDConvertPathToEntrynum(path.c_str()) != dvdNoEntry;
                               });
}

bool xSTQueueSceneAssets(u32 sceneCode, PackageKind kind) {
    return slotOfScene(sceneCode, kind) != nullptr;
}

float xSTLoadStep(u32 /*sceneCode*/) {
    // The result is kept while the disc check and the asynchronous reads get their turn, which
    // they do even on the step that reports the end.
    const bool loading = PKRLoadStep();
    iTRCDisk::CheckDVDAndResetState();
    iFileAsyncService();
    return loading ? 0.0f : loadingFinished;
}

void xSTDisconnect(u32 sceneCode, PackageKind kind) {
    // The slot stays taken, so the scene can still be found until xSTUnLoadScene.
    if (const st_STRAN_SCENE* slot = slotOfScene(sceneCode, kind)) {
        PKR_Disconnect(slot->package);
    }
}

bool xSTSwitchScene(u32 sceneCode, void* userData, void (*progress)(void* userData, float done)) {
    const auto report = [=](float done) {
        if (progress) {
            progress(userData, done);
        }
    };

    // Set anew by each open package: with both open the `Kav` comes last and its answer is
    // returned, while `progress` hears 0, 1, 0, 1.
    bool activated = false;
    for (const PackageKind kind : {PackageKind::Koz, PackageKind::Kav}) {
        if (const st_STRAN_SCENE* slot = slotOfScene(sceneCode, kind)) {
            report(0.0f);
            activated = PKR_SetActive(slot->package);
            report(1.0f);
        }
    }
    return activated;
}

void xSTUnLoadScene(u32 sceneCode, PackageKind kind) {
    // Code 0 closes both kinds, whatever `kind` says.
    if (sceneCode == 0) {
        std::ranges::for_each(slots, closeSlot);
    } else if (st_STRAN_SCENE* slot = slotOfScene(sceneCode, kind)) {
        closeSlot(*slot);
    }
}

AssetView xSTFindAsset(u32 id) {
    // Identifier 0 is answered with an empty view, without a search.
    const st_STRAN_SCENE* slot = id != 0 ? slotWithAsset(id) : nullptr;
    return slot ? PKR_FindAsset(slot->package, id) : AssetView();
}

s32 xSTAssetCountByType(AssetType type) {
    s32 count = 0;
    for (const st_STRAN_SCENE& slot : slots) {
        count += slot.package ? PKR_AssetCount(slot.package, type) : 0;
    }
    return count;
}

AssetView xSTFindAssetByType(AssetType type, s32 index) {
    // Rewrites `index` from the number across all packages to the one within the found package,
    // which the next line needs.
    const st_STRAN_SCENE* slot = slotWithNthAsset(type, index);
    return slot ? PKR_AssetByType(slot->package, type, index) : AssetView();
}

std::vector<AssetView> xSTAssetsByType(AssetType type) {
    std::vector<AssetView> assets;
    const s32 count = xSTAssetCountByType(type);
    for (s32 index = 0; index < count; ++index) {
        assets.push_back(xSTFindAssetByType(type, index));
    }
    return assets;
}

bool xSTGetAssetInfo(u32 id, st_PKR_ASSET_TOCINFO& info) {
    const st_STRAN_SCENE* slot = slotWithAsset(id);
    return slot && PKR_GetAssetInfo(slot->package, id, info);
}

bool xSTGetAssetInfoByType(AssetType type, s32 index, st_PKR_ASSET_TOCINFO& info) {
    // Cleared first, so that a lookup that finds no package leaves the defaults and not old data.
    info = {};
    const st_STRAN_SCENE* slot = slotWithNthAsset(type, index);
    const bool found = slot && PKR_GetAssetInfoByType(slot->package, type, index, info);
    // The type is withheld from the caller even on success.
    info.typeref = nullptr;
    return found;
}

bool xSTGetAssetInfoInKavKoz(u32 id, st_PKR_ASSET_TOCINFO& info, u32 pathHash) {
    // The path is hashed as it was opened, so "MD/MD01.KAV" and "MD01.KAV" have to be asked for
    // differently.
    const st_STRAN_SCENE* slot = findSlot([=](const st_STRAN_SCENE& candidate) {
        return xStrHash(candidate.path) == pathHash && PKR_PkgHasAsset(candidate.package, id);
    });
    return slot && PKR_GetAssetInfo(slot->package, id, info);
}

// `sceneCode` is written only when a package is found. The path points into the slot and holds
// only until that package is unloaded.
const char* xST_xAssetID_KAVFullPath(u32 id, u32* sceneCode) {
    const st_STRAN_SCENE* slot = slotWithAsset(id);
    if (!slot) {
        return nullptr;
    }
    if (sceneCode) {
        *sceneCode = slot->sceneCode;
    }
    return slot->path.c_str();
}

const char* xSTPackageOf(u32 id) {
    const char* path = xST_xAssetID_KAVFullPath(id);
    return path ? path : "a package";
}

const char* xSTPackageOfScene(u32 sceneCode) {
    const st_STRAN_SCENE* slot = slotOfScene(sceneCode, PackageKind::Kav);
    return slot ? slot->path.c_str() : "a package";
}

const char* xSTAssetName(u32 id) {
    // The name itself serves as the test: a package that gives null is passed over.
    const st_STRAN_SCENE* slot = findSlot(
        [id](const st_STRAN_SCENE& candidate) { return PKR_AssetName(candidate.package, id); });
    return slot ? PKR_AssetName(slot->package, id) : nullptr;
}

const char* xSTAssetName(const void* record) {
    return xSTAssetName(PKRAssetIDFromInst(record));
}
