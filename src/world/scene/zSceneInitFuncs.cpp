/*
 * Turns the assets of one kind into objects of the scene, with a builder for each way that records
 * come into being: in a fresh block, from a pool, from a manager, or from one global player.
 * Whatever the source, `zSceneSet` puts the object in the scene's list, counts it and makes it
 * findable by identifier. The builders share the scene's counters and hash table, so these must be
 * ready beforehand. An asset that fails is reported and skipped, and the rest of its kind is still
 * built.
 */
#include "world/scene/zSceneInitFuncs.h"

#include <cstring>

#include "collision/motion/zMovePoint.h"
#include "collision/surfaces/xSurface.h"
#include "collision/surfaces/zVolume.h"
#include "foundation/memory/xMemMgr.h"
#include "npc/common/zNPCCommon.h"
#include "npc/manager/zNPCMgr.h"
#include "packages/AssetRefusal.h"
#include "packages/xST.h"
#include "platform/base/report.h"
#include "render/light/zLight.h"
#include "world/flow/zGlobals.h"
#include "world/objects/zEntPickupRewards.h"
#include "world/scene/zScene.h"
#include "world/scene/zSceneObjHashtable.h"

namespace {

enum class Filing : u8 { None, AsEntity };

// Dynamic kinds share one asset type and are told apart by the type in the asset's head. A dynamic
// asset without a readable head belongs to no kind, so it is neither counted nor built.
bool describes(const AssetView& asset, const SceneKind& kind) {
    if (kind.assetType != AssetType::Dynamic) {
        return true;
    }
    const xDynAsset* head = asset.record<xDynAsset>();
    return head && head->type == kind.dynamicType;
}

void reportLeftOut(const zScene& scene, const SceneKind& kind, const AssetView& asset) {
    // Callers clear the refusal before each attempt, so a reason found here belongs to this asset
    // and not to an earlier one.
    const char* failedCheck = assetRefusal();
    if (failedCheck) {
        reportProblem("scene %s: %s %08X is left out: %s", SceneCodeText(scene.sceneID).text,
                      kind.name, asset.id(), failedCheck);
    } else {
        reportProblem("scene %s: %s %08X cannot be built from its asset and is left out",
                      SceneCodeText(scene.sceneID).text, kind.name, asset.id());
    }
}

bool isResident(const xBase& object) {
    // Stays 0 if the lookup does not fill it in. An object of unknown package then counts as
    // resident, and its links go unreported.
    u32 package = 0;
    xST_xAssetID_KAVFullPath(object.id, &package);
    return package != globals.sceneCur->sceneID;
}

void setBlock(zScene* scene, const SceneKind& kind, void* block) {
    scene->baseList[static_cast<int>(kind.baseType)] = block;
}

/// `block` has room for all the assets. A record that fails is used for the next asset, so that
/// the block has no gaps.
void fillBlock(zScene* scene, const SceneKind& kind, std::span<const AssetView> assets, void* block,
               Filing filing) {
    // Set before the first `init`, and kept even if every asset fails. The kind's count, not this
    // pointer, tells how many records are valid.
    setBlock(scene, kind, block);
    auto* record = static_cast<u8*>(block);
    for (const AssetView& asset : assets) {
        xBase* object = kind.construct(record);
        clearAssetRefusal();
        if (!kind.init(object, asset)) {
            reportLeftOut(*scene, kind, asset);
            // Wipes what the failed `init` left, since the next asset is built in the same place.
            // With A, B and C where B fails, A takes slot 0 and C slot 1, the count is 2 and slot
            // 2 stays unused.
            std::memset(record, 0, kind.recordSize);
            continue;
        }
        if (filing == Filing::AsEntity) {
            // The cast holds only for entity kinds, so other kinds must be built with
            // `Filing::None`.
            xSceneAddEnt(scene, static_cast<xEnt*>(object));
        }
        zSceneSet(scene, kind, object);
        record += kind.recordSize;
    }
}

void buildBlock(zScene* scene, const SceneKind& kind, Filing filing) {
    if (!kind.init) {
        return;
    }
    const std::vector<AssetView> assets = zSceneAssetsOf(kind);
    // Without assets nothing is allocated, and the kind's `baseList` entry stays null.
    if (!assets.empty()) {
        void* block = xMemAlloc(gActiveHeap, assets.size() * kind.recordSize);
        fillBlock(scene, kind, assets, block, filing);
    }
}

}  // namespace

std::vector<AssetView> zSceneAssetsOf(const SceneKind& kind) {
    std::vector<AssetView> assets = xSTAssetsByType(kind.assetType);
    std::erase_if(assets, [&kind](const AssetView& asset) { return !describes(asset, kind); });
    return assets;
}

// The identifier must be set already, as the object is hashed by it. The first object of a kind
// marks where its run begins: if `num_base` is 40 and three buttons follow, `baseFirst` is 40,
// `baseCount` 3, and they fill 40 to 42. Objects of another kind added in between would break the
// run.
void zSceneSet(zScene* scene, const SceneKind& kind, xBase* object) {
    const int type = static_cast<int>(kind.baseType);
    if (scene->baseCount[type]++ == 0) {
        scene->baseFirst[type] = scene->num_base;
    }
    scene->base[scene->num_base++] = object;
    zSceneObjHashtableAdd(object->id, object);
}

void zSceneInitFunc_Default(zScene* scene, const SceneKind& kind) {
    buildBlock(scene, kind, Filing::None);
}

void zSceneInitFunc_DefaultEnt(zScene* scene, const SceneKind& kind) {
    buildBlock(scene, kind, Filing::AsEntity);
}

void zSceneInitFunc_MovePoint(zScene* scene, const SceneKind& kind) {
    const std::vector<AssetView> assets = zSceneAssetsOf(kind);
    if (zMovePoint* pool = zMovePoint_GetMemPool(static_cast<int>(assets.size()))) {
        fillBlock(scene, kind, assets, pool, Filing::None);
    }
}

void zSceneInitFuncPickup(zScene* scene, const SceneKind& kind) {
    // Done even when no pickups get built, so that no stock is carried over from the scene before.
    zEntPickupForgetRewardStock();
    if (globals.pickupTable) {
        zSceneInitFunc_DefaultEnt(scene, kind);
    } else if (xSTAssetCountByType(kind.assetType) > 0) {
        reportProblem("scene %s: its pickups are left out, since the disc has no PICK asset",
                      SceneCodeText(scene->sceneID).text);
    }
}

// The manager makes each NPC by itself, so there is no common block, and `baseList` is left null
// for this kind.
void zSceneInitFunc_QZNPC(zScene* scene, const SceneKind& kind) {
    for (const AssetView& asset : zSceneAssetsOf(kind)) {
        clearAssetRefusal();
        if (xEnt* npc = zNPCMgr_createNPCInst(asset)) {
            xSceneAddEnt(scene, npc);
            zSceneSet(scene, kind, npc);
        } else {
            reportLeftOut(*scene, kind, asset);
        }
    }
}

void zSceneInitFunc_Surface(zScene* scene, const SceneKind& kind) {
    setBlock(scene, kind, xSurfaceGetByIdx(0));
    for (u16 i = 0; i < xSurfaceGetNumSurfaces(); ++i) {
        zSceneSet(scene, kind, xSurfaceGetByIdx(i));
    }
}

void zSceneInitFunc_Volume(zScene* scene, const SceneKind& kind) {
    zVolumeInit();
    for (u16 i = 0; i < zVolumeGetNumVolumes(); ++i) {
        zVolume* volume = zVolumeGetVolume(i);
        // Taken inside the loop, so that a scene without volumes never asks for volume 0.
        if (i == 0) {
            setBlock(scene, kind, volume);
        }
        zSceneSet(scene, kind, volume);
        zLightSetVolume(volume);
    }
}

void zSceneInitFunc_Player(zScene* scene, const SceneKind& kind) {
    // Its model, frame, driver and links went with the last scene's memory.
    zEnt& player = globals.player.ent;
    player = zEnt();
    player.baseType = kind.baseType;

    for (const AssetView& asset : zSceneAssetsOf(kind)) {
        clearAssetRefusal();
        if (const xEntAsset* record = objectRecord<xEntAsset>(asset)) {
            // Each asset enters the same player again under its own identifier, so all of them
            // find it. Assets 10 and 20 give a count of 2 and leave `player.id` at 20.
            player.id = record->id;
            zSceneSet(scene, kind, &player);
        } else {
            reportLeftOut(*scene, kind, asset);
        }
    }
    // Outside the loop, so that several assets still file the player only once among the entities.
    if (scene->countOf(kind.baseType) > 0) {
        xSceneAddEnt(scene, &player);
    }
}

// Call it only when all objects are built: a link to one that is still to come would be reported
// as broken.
void zSceneReportBrokenLinks(const xBase& owner) {
    for (const xLinkAsset& link : owner.links()) {
        if (!zSceneFindObject(link.dstAssetID) && !isResident(owner)) {
            reportProblem("scene %s: object %08X links to %08X, which is no object of the scene",
                          SceneCodeText(globals.sceneCur->sceneID).text, owner.id,
                          link.dstAssetID.get());
        }
    }
}

AssetView zScenePlayerAsset() {
    // Searches from the end, to agree with the identifier that `zSceneInitFunc_Player` keeps. The
    // view is empty if no asset is readable, a case in which `requireEssentials` has already
    // reported the scene.
    for (s32 i = xSTAssetCountByType(AssetType::Player) - 1; i >= 0; --i) {
        const AssetView asset = xSTFindAssetByType(AssetType::Player, i);
        if (objectRecord<xEntAsset>(asset)) {
            return asset;
        }
    }
    return {};
}
