/// Wiring a scene's objects together, once all of them exist.

#include <algorithm>
#include <cassert>

#include "bosses/conveyor/zNPCBGrumbo.h"
#include "bosses/finalRobot/zNPCB_QZ2.h"
#include "bosses/wrestler/zNPCBTewla.h"
#include "collision/grid/zGrid.h"
#include "collision/motion/zMovePoint.h"
#include "collision/surfaces/zVolume.h"
#include "effects/screen/xScrFx.h"
#include "effects/xFX.h"
#include "enemies/tiki/zNPCTiki.h"
#include "npc/manager/zNPCMgr.h"
#include "packages/xST.h"
#include "platform/kit/atomic.h"
#include "player/hangable/zEntHangable.h"
#include "player/thrown/zThrown.h"
#include "render/cinema/xCutscene.h"
#include "render/light/xLightKit.h"
#include "render/model/xModel.h"
#include "render/model/xModelBucket.h"
#include "render/visibility/zLOD.h"
#include "ui/menus/zUIMgr.h"
#include "world/flow/zGlobals.h"
#include "world/flow/zScreens.h"
#include "world/logic/xGroup.h"
#include "world/objects/zDiscoFloor.h"
#include "world/objects/zEntPickup.h"
#include "world/objects/zEntPickupRewards.h"
#include "world/objects/zEntSimpleObj.h"
#include "world/objects/zEntTeleportBox.h"
#include "world/objects/zGust.h"
#include "world/scene/xEnv.h"
#include "world/scene/zEnv.h"
#include "world/scene/zSceneInitFuncs.h"
#include "world/scene/zSceneInternal.h"

namespace {

// Turns a scene's created objects into one that can run: zSceneSetup prepares the subsystems,
// calls each object's own setup, and then builds what depends on the finished objects, such as
// collision, shadow models, update order and light kits. The order of these stages matters, since
// later ones read what earlier ones leave behind. The two span functions rely on a fixed layout of
// the entity list, with triggers and pickups first and simple objects right after them; rendering
// uses the same spans.
constexpr int maxOrderingPasses = 256;
constexpr float fadeInSeconds = 1.0f;

void setPhysics(xScene& scene) {
    scene.gravity = -50.0f;
    scene.drag = 0.08f;
    scene.physicsFlags = {ScenePhysics::Gravity, ScenePhysics::Drag};
}

void prepareForObjects(zScene* scene) {
    zNPCMgr_scenePostInit();
    if (scene->countOf(BaseType::Gust) > 0) {
        zGustSetup();
    }
    if (scene->countOf(BaseType::Volume) > 0) {
        zVolumeSetup();
    }
    xCutscene_Init(xSTFindAssetByType(AssetType::CutsceneTable, 0));
    zLOD_Setup();
}

void setUpObjects(zScene* scene) {
    // No environment of an earlier scene stays current while the setup functions run.
    gCurEnv = nullptr;
    for (xBase* object : scene->objects()) {
        // Done for each object, also for those whose kind has no setup function.
        zSceneReportBrokenLinks(*object);
        if (const auto setup = zSceneKindOf(object->baseType).setup) {
            setup(object, scene);
        }
    }

    zEntPickup_Setup();
    zEntTeleportBox_InitAll();
    zEntHangable_SetupFX();
    zThrown_Setup(scene);
    for (zMovePoint& point : scene->block<zMovePoint>()) {
        xMovePointSplineSetup(&point);
    }
    xFXSceneSetup();
}

void setUpCollision(zScene* scene) {
    xQuickCullInit(xEntGetAllEntsBox());
    zGridInit(scene);
    zNPCBTewla_AddBoundEntsToGrid(scene);
    zNPCBGrumbo_AddBoundEntsToGrid(scene);
    zNPCBQZ2AddBoundEntsToGrid(scene);
    zNPCTiki_InitStacking(scene);
    zNPCTiki_InitFX(scene);
}

RpAtomic* simplestModelOf(const zLODTable& table) {
    // Goes from the last level down to 0 and takes the first that has a bucket: with buckets at
    // levels 0 and 1 only, it returns the model of level 1. Without any bucket the result is null.
    for (int level = zLODLevelCount - 1; level >= 0; --level) {
        if (table.lodBucket[level]) {
            return table.lodBucket[level][0]->sourceAtomic;
        }
    }
    return nullptr;
}

/// An NPC casts the shadow of its simplest model, if that is all of one piece.
void chooseShadowModels(const zScene& scene) {
    for (xBase* object : scene.objectsOf(BaseType::Npc)) {
        auto* npc = static_cast<xEnt*>(object);
        const zLODTable* table = zLOD_Get(npc);
        RpAtomic* model = table ? simplestModelOf(*table) : nullptr;
        // The shadow takes a single atomic, so a clump of several would cast only a part of its
        // shape. Such an NPC keeps the shadow model it had.
        if (model && npc->entShadow && RpClumpGetNumAtomics(model->clump) == 1) {
            npc->entShadow->shadowModel = model;
        }
    }
}

/// Swaps each rider with its driver where that comes later. Returns whether it swapped any.
bool moveDriversAhead(std::span<xBase*> list) {
    bool swapped = false;
    for (auto entry = list.begin(); entry != list.end(); ++entry) {
        const xEnt* rider = entityCast(*entry);
        if (!rider || !rider->driver) {
            continue;
        }
        // Searches only behind the rider, so a pair already in order is left alone. If A rides on
        // C, the list A, B, C becomes C, B, A.
        const auto driver = std::find(entry + 1, list.end(), rider->driver);
        if (driver != list.end()) {
            std::iter_swap(entry, driver);
            swapped = true;
        }
    }
    return swapped;
}

/// A rider follows where its driver has moved in the same frame.
void orderUpdateList(zScene& scene) {
    // A chain can need several passes. If A rides on B and B on C, the list A, B, C becomes B, A,
    // C in the first pass and C, B, A in the second; the third finds nothing to swap and ends the
    // loop. Two entities that drive each other would swap in each pass, and there the limit ends
    // it.
    for (int pass = 0; pass < maxOrderingPasses; ++pass) {
        if (!moveDriversAhead({scene.update_base, scene.num_update_base})) {
            return;
        }
    }
}

void offerLightKit(xEnt* ent, xLightKit* kit) {
    // Entities without a model, and those whose pipe flags ask for their own kit, keep the light
    // kit they have.
    if (ent && ent->model && ent->model->pipeFlags.lighting() != PipeLighting::OwnKit) {
        ent->lightKit = kit;
    }
}

void offerGroupLightKits() {
    const s32 count = xSTAssetCountByType(AssetType::LightKit);
    for (s32 i = 0; i < count; ++i) {
        xLightKit* kit = xLightKitFromAsset(xSTFindAssetByType(AssetType::LightKit, i));
        xGroup* group = kit ? objectCast<xGroup>(zSceneFindObject(kit->groupID)) : nullptr;
        for (u32 item = 0; group && item < xGroupGetCount(group); ++item) {
            offerLightKit(entityCast(xGroupGetItemPtr(group, item)), kit);
        }
    }
}

void assignLightKits(zScene& scene) {
    const xEnvAsset& asset = *scene.zen->asset;
    scene.env->lightKit = xLightKitFromAsset(xSTFindAsset(asset.bspLightKit));
    if (xLightKit* objectKit = xLightKitFromAsset(xSTFindAsset(asset.objectLightKit))) {
        for (xBase* object : scene.objects()) {
            offerLightKit(entityCast(object), objectKit);
        }
    }
    // Comes after the scene's object kit, so that a group's kit replaces it. An entity in the
    // groups of two kits ends up with the later one.
    offerGroupLightKits();
}

}  // namespace

std::span<xEnt*> zSceneEntitiesAfterPickups(const zScene* scene) {
    const std::span<xEnt*> all(scene->allEnts.begin(), scene->allEnts.end());
    const std::size_t before = scene->countOf(BaseType::Trigger) + scene->countOf(BaseType::Pickup);
    // Each trigger and pickup that was built was filed among the entities, before the rest.
    assert(before <= all.size());
    return all.subspan(before);
}

std::span<xEnt*> zSceneSimpleObjects(const zScene* scene) {
    const std::span<xEnt*> rest = zSceneEntitiesAfterPickups(scene);
    const std::size_t count = scene->countOf(BaseType::SimpleObject);
    // Holds only while the simple objects are filed directly behind the pickups; anything filed
    // between them would be handed to their manager in their place.
    assert(count <= rest.size());
    return rest.first(count);
}

void zSceneSetup() {
    zScene* scene = globals.sceneCur;
    // Cleared before any object is set up, so that no manager of the scene before is updated or
    // drawn.
    globals.cutsceneMgr = nullptr;
    xSceneSetup(scene);
    gUIMgr.Setup(scene);
    setPhysics(*scene);

    prepareForObjects(scene);
    setUpObjects(scene);
    // Has to follow the creation of the objects, as it finds the marks by name among them.
    zSceneEnableVisited(scene);
    setUpCollision(scene);
    zSceneEnableScreenAdj(false);

    chooseShadowModels(*scene);
    orderUpdateList(*scene);
    assignLightKits(*scene);
    zEntSimpleObj_MgrInit(zSceneSimpleObjects(scene));
    zSceneSetupUpdateCulling(scene);

    zNPCMgr_scenePostSetup();
    z_disco_floor::post_setup();
    zEntPickup_RewardPostSetup();
    xScrFxFade(opaqueBlack, clearBlack, fadeInSeconds, nullptr, false);
}
