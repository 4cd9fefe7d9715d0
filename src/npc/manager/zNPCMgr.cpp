#include "npc/manager/zNPCMgr.h"

#include "bosses/base/zNPCBoss.h"
#include "bosses/base/zNPCSubBoss.h"
#include "enemies/duplotron/zNPCTypeDuplotron.h"
#include "enemies/robot/zNPCTypeRobot.h"
#include "enemies/tiki/zNPCTiki.h"
#include "npc/brain/xBehaveMgr.h"
#include "npc/common/zNPCCommon.h"
#include "npc/common/zNPCCommonModule.h"
#include "npc/goals/zNPCGoals.h"
#include "npc/manager/zNPCMessenger.h"
#include "npc/manager/zNPCTypes.h"
#include "npc/spawner/zNPCSpawner.h"
#include "npc/townsfolk/zNPCTypeVillager.h"
#include "packages/xST.h"
#include "render/light/xLightKit.h"
#include "render/model/xModel.h"
#include "render/model/zRenderState.h"
#include "world/entity/ModelInfo.h"
#include "world/flow/zFrameClock.h"
#include "world/flow/zGlobals.h"
#include "world/scene/xEnv.h"
#include "world/scene/zScene.h"

#include <compare>

namespace {

constexpr s32 maxNpcTypes = 96;

int g_modinit = 0;
xFactory* npcFactory = nullptr;
st_XORDEREDARRAY<zNPCCommon> npclist;
bool g_firstFrameUpdateAllNPC = false;

std::strong_ordering compareWithID(u32 id, const zNPCCommon* npc) {
    return id <=> npc->id;
}

void sortByID() {
    XOrdSort(&npclist, [](const zNPCCommon* a, const zNPCCommon* b) { return a->id <=> b->id; });
}

NpcType typeOf(const zNPCAsset& asset) {
    const std::optional<ModelInfo> info = ModelInfo::of(xSTFindAsset(asset.modelID));
    return NPCTypeForModel(info ? info->head->brainID.get() : 0, asset.npc.modelNameHash);
}

zNPCCommon* CreateNPC(zNPCAsset* asset) {
    auto* npc = static_cast<zNPCCommon*>(npcFactory->CreateItem(static_cast<u32>(typeOf(*asset))));
    if (!npc || !npc->InitModel(asset)) {
        npcFactory->DestroyItem(npc);
        return nullptr;
    }

    npc->Init(asset);
    XOrdAppend(&npclist, npc);
    if (npclist.cnt == npclist.max) {
        sortByID();
    }
    return npc;
}

/// Lets those that are too far away to be updated take up their first goal and pose all the same.
void BackdoorUpdateAllNPCsOnce(xScene* scene) {
    for (zNPCCommon* npc : npclist) {
        if (npc->baseFlags.has(BaseFlag::UpdateCulled) && npc->update) {
            npc->update(npc, scene, nominalFrameStep);
        }
    }
}

void renderExtras(ExtraRender pass, void (zNPCCommon::*render)()) {
    xLightKit_Enable(globals.sceneCur->env->lightKit, globals.world);
    const RenderPreset previous = zRenderStateCurrent();
    zRenderState(RenderPreset::NpcTranslucent);

    for (zNPCCommon* npc : npclist) {
        const bool asked = npc->flg_xtrarend.has(pass);
        npc->flg_xtrarend.clear(pass);
        if (asked && !npc->IsOutOfRange()) {
            (npc->*render)();
        }
    }

    xLightKit_Enable(nullptr, globals.world);
    zRenderState(previous);
}

}  // namespace

void zNPCMgr_Startup() {
    if (g_modinit++ > 0) {
        return;
    }
    xBehaveMgr_Startup();
    npcFactory = new (fourCC("NPCM"), nullptr) xFactory(maxNpcTypes);
    zNPCMsg_Startup();
    zNPCSpawner_Startup();
    zNPCTypes_StartupTypes();
    zNPCTypes_RegisterTypes(npcFactory);
    zNPCGoals_RegisterTypes(xBehaveMgr_GoalFactory());
}

void zNPCMgr_Shutdown() {
    if (g_modinit == 0 || --g_modinit > 0) {
        return;
    }
    delete npcFactory;
    npcFactory = nullptr;
    zNPCTypes_ShutdownTypes();
    zNPCSpawner_Shutdown();
    zNPCMsg_Shutdown();
    xBehaveMgr_Shutdown();
}

const st_XORDEREDARRAY<zNPCCommon>& zNPCMgr_GetNPCList() {
    return npclist;
}

zNPCCommon* zNPCMgr_FindNPC(u32 id) {
    const s32 index = XOrdLookup(&npclist, id, compareWithID);
    return index < 0 ? nullptr : npclist[index];
}

xFactory* zNPCMgr_NPCFactory() {
    return npcFactory;
}

void zNPCMgr_scenePrepare(int npcCount) {
    XOrdInit(&npclist, npcCount, false);
    xBehaveMgr_ScenePrepare();
    zNPCMsg_ScenePrepare();
    zNPCSpawner_ScenePrepare();
    zNPCCommon_ScenePrepare();
    zNPCVillager_ScenePrepare();
    zNPCRobot_ScenePrepare();
    zNPCDuplotron_ScenePrepare();
    zNPCSubBoss_ScenePrepare();
    zNPCBoss_ScenePrepare();
    g_firstFrameUpdateAllNPC = true;
}

zNPCCommon* zNPCMgr_createNPCInst(AssetView asset) {
    auto* record = objectRecord<zNPCAsset>(asset);
    return record && record->baseType == BaseType::Npc ? CreateNPC(record) : nullptr;
}

void zNPCMgr_scenePostInit() {
    sortByID();  // The list never fills when an NPC has been left out.
    zNPCCommon_ScenePostInit();
    zNPCRobot_ScenePostInit();
    zNPCVillager_ScenePostInit();
    zNPCDuplotron_ScenePostInit();
}

void zNPCMgr_scenePostSetup() {
    for (zNPCCommon* npc : npclist) {
        npc->PostSetup();
    }
}

void zNPCMgr_sceneReset() {
    zNPCCommon_SceneReset();
    zNPCRobot_SceneReset();
    zNPCVillager_SceneReset();
    zNPCMsg_SceneReset();
    xBehaveMgr_SceneReset();
    BackdoorUpdateAllNPCsOnce(globals.sceneCur);
}

void zNPCMgr_sceneFinish() {
    for (zNPCCommon* npc : npclist) {
        npc->Destroy();
    }
    XOrdDone(&npclist, false);
    npcFactory->DestroyAll();

    zNPCBoss_SceneFinish();
    zNPCSubBoss_SceneFinish();
    zNPCDuplotron_SceneFinish();
    zNPCRobot_SceneFinish();
    zNPCVillager_SceneFinish();
    zNPCCommon_SceneFinish();
    zNPCSpawner_SceneFinish();
    zNPCMsg_SceneFinish();
    xBehaveMgr_SceneFinish();
}

void zNPCMgr_sceneTimestep(xScene* scene, float dt) {
    if (g_firstFrameUpdateAllNPC) {
        BackdoorUpdateAllNPCsOnce(scene);
        g_firstFrameUpdateAllNPC = false;
    }
    zNPCMsg_Timestep(scene, dt);
    zNPCTiki_Timestep(scene, dt);
    zNPCCommon_Timestep(scene, dt);
    zNPCRobot_Timestep(scene, dt);
    zNPCVillager_SceneTimestep(scene, dt);
}

void zNPCMgr_scenePostRender() {
    renderExtras(ExtraRender::AfterScene, &zNPCCommon::RenderExtra);
}

void zNPCMgr_scenePostParticleRender() {
    renderExtras(ExtraRender::AfterParticles, &zNPCCommon::RenderExtraPostParticles);
}
