/*
 * Owns the scene's NPCs from creation to destruction and fans each scene hook out to the family
 * modules. A counted start-up builds one manager, which makes a factory and fills it with the
 * known types. For each scene, a list is sized first, then NPCs are created from assets and
 * appended, and the list is sorted by identifier so that lookups work. Timesteps, resets and the
 * two extra render passes then run over that list and the modules until the scene finishes and
 * both are emptied. The free functions at the end forward to the manager, and most of them need it
 * to have been started.
 */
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

#include <cassert>
#include <compare>

namespace {

// Handed to the factory when it is made. The table in zNPCTypes.cpp registers 70 types, so it
// leaves room for 26 more.
constexpr s32 maxNpcTypes = 96;
/// The manager's tag: on its memory, its factory and its own head.
constexpr u32 managerTag = fourCC("NPCM");

int g_modinit = 0;
zNPCMgr* g_npcmgr = nullptr;
bool g_firstFrameUpdateAllNPC = false;

// Has to rank in the same direction as the comparison in sortByID, since the lookup relies on the
// order which that sort leaves.
std::strong_ordering compareWithID(u32 id, const zNPCCommon* npc) {
    return id <=> npc->id;
}

// The model's own brain identifier is tried first and the hash of its name second. When no model
// information is found, 0 is passed for the brain, which leaves the name to decide.
NpcType typeOf(const zNPCAsset& asset) {
    const std::optional<ModelInfo> info = ModelInfo::of(xSTFindAsset(asset.modelID));
    return NPCTypeForModel(info ? info->head->brainID.get() : 0, asset.npc.modelNameHash);
}

/// The manager, which the scene's hooks need: the game starts it before any scene.
zNPCMgr& manager() {
    zNPCMgr* self = zNPCMgrSelf();
    assert(self);
    return *self;
}

}  // namespace

// The factory has to exist before the types are registered with it, and the family modules are
// started before that too. The behaviour manager must already be running, because its goal factory
// is filled here.
void zNPCMgr::Startup() {
    selfbase = {.id = managerTag, .baseType = BaseType::NpcManager};
    npcFactory = new (managerTag, nullptr) xFactory(maxNpcTypes);
    zNPCMsg_Startup();
    zNPCSpawner_Startup();
    zNPCTypes_StartupTypes();
    zNPCTypes_RegisterTypes(npcFactory);
    bmgr = xBehaveMgr_GetSelf();
    zNPCGoals_RegisterTypes(xBehaveMgr_GoalFactory());
}

void zNPCMgr::Shutdown() {
    delete npcFactory;
    npcFactory = nullptr;
    zNPCTypes_ShutdownTypes();
    zNPCSpawner_Shutdown();
    zNPCMsg_Shutdown();
}

void zNPCMgr::sortByID() {
    XOrdSort(&npclist, [](const zNPCCommon* a, const zNPCCommon* b) { return a->id <=> b->id; });
}

zNPCCommon* zNPCMgr::CreateNPC(zNPCAsset* asset) {
    auto* npc = static_cast<zNPCCommon*>(npcFactory->CreateItem(static_cast<u32>(typeOf(*asset))));
    // Both failures end here: a type the factory cannot make, and a model the new NPC cannot use.
    // Neither reaches the list, so the count stays short of its maximum.
    if (!npc || !npc->initModel(asset)) {
        npcFactory->DestroyItem(npc);
        return nullptr;
    }

    npc->Init(asset);
    XOrdAppend(&npclist, npc);
    // Sorting once, when the last expected NPC arrives, avoids a sort for each one. With room for
    // 12, the twelfth creation sorts. If one was refused, the count stops at 11 and ScenePostInit
    // does it.
    if (npclist.cnt == npclist.max) {
        sortByID();
    }
    return npc;
}

void zNPCMgr::BackdoorUpdateAllNPCsOnce(xScene* scene) {
    for (zNPCCommon* npc : npclist) {
        // NPCs that are not culled are passed over, as the scene updates them itself and they
        // would otherwise be stepped twice. The culled flag is left as it was.
        if (npc->baseFlags.has(BaseFlag::UpdateCulled) && npc->update) {
            npc->update(npc, scene, nominalFrameStep);
        }
    }
}

void zNPCMgr::ScenePrepare(int npcCount) {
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
    // Makes the first timestep of the new scene update the culled NPCs once.
    g_firstFrameUpdateAllNPC = true;
}

void zNPCMgr::ScenePostInit() {
    sortByID();  // The list never fills when an NPC has been left out.
    zNPCCommon_ScenePostInit();
    zNPCRobot_ScenePostInit();
    zNPCVillager_ScenePostInit();
    zNPCDuplotron_ScenePostInit();
}

void zNPCMgr::ScenePostSetup() {
    for (zNPCCommon* npc : npclist) {
        npc->PostSetup();
    }
}

void zNPCMgr::SceneReset() {
    zNPCCommon_SceneReset();
    zNPCRobot_SceneReset();
    zNPCVillager_SceneReset();
    zNPCMsg_SceneReset();
    xBehaveMgr_SceneReset();
    BackdoorUpdateAllNPCsOnce(globals.sceneCur);
}

void zNPCMgr::SceneFinish() {
    // Each NPC's Destroy runs while all of them still exist; the factory disposes of the objects
    // only after the list is done with. The modules follow in the exact reverse of ScenePrepare,
    // and by then no NPC is left for them to use.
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

void zNPCMgr::SceneTimestep(xScene* scene, float dt) {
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

// Shared by both passes: the flag says which requests to serve, and the member pointer says which
// method draws them.
void zNPCMgr::renderExtras(ExtraRender pass, void (zNPCCommon::*render)()) {
    xLightKit_Enable(globals.sceneCur->env->lightKit, globals.world);
    const RenderPreset previous = zRenderStateCurrent();
    zRenderState(RenderPreset::NpcTranslucent);

    for (zNPCCommon* npc : npclist) {
        // A request lasts for one pass. It is cleared even when the NPC is out of range, so it is
        // dropped and not saved up. Clearing before the call lets a request made while drawing
        // stand for the next frame.
        const bool asked = npc->flg_xtrarend.has(pass);
        npc->flg_xtrarend.clear(pass);
        if (asked && !npc->isOutOfRange()) {
            (npc->*render)();
        }
    }

    // The light kit is switched off, not put back to an earlier one, whereas the render state
    // returns to what it was on entry.
    xLightKit_Enable(nullptr, globals.world);
    zRenderState(previous);
}

void zNPCMgr::ScenePostRender() {
    renderExtras(ExtraRender::AfterScene, &zNPCCommon::RenderExtra);
}

void zNPCMgr::ScenePostParticleRender() {
    renderExtras(ExtraRender::AfterParticles, &zNPCCommon::RenderExtraPostParticles);
}

zNPCMgr* zNPCMgrSelf() {
    return g_npcmgr;
}

void zNPCMgr_Startup() {
    // Two start-ups raise the count to 2 but build one manager. The first shut-down then lowers it
    // to 1 and returns, and the second reaches 0 and tears everything down.
    if (g_modinit++ > 0) {
        return;
    }
    xBehaveMgr_Startup();
    g_npcmgr = new (managerTag, nullptr) zNPCMgr;
    g_npcmgr->Startup();
}

void zNPCMgr_Shutdown() {
    // The test for zero comes first so that a surplus shut-down cannot take the count below zero.
    if (g_modinit == 0 || --g_modinit > 0) {
        return;
    }
    g_npcmgr->Shutdown();
    delete g_npcmgr;
    g_npcmgr = nullptr;
    xBehaveMgr_Shutdown();
}

const st_XORDEREDARRAY<zNPCCommon>& zNPCMgr_GetNPCList() {
    // Lets callers loop or search without a manager: they get an empty list, and the static keeps
    // the returned reference valid.
    static const st_XORDEREDARRAY<zNPCCommon> none;
    const zNPCMgr* self = zNPCMgrSelf();
    return self ? self->npclist : none;
}

zNPCCommon* zNPCMgrFindNPC(u32 id) {
    const st_XORDEREDARRAY<zNPCCommon>& npcs = zNPCMgr_GetNPCList();
    const s32 index = XOrdLookup(&npcs, id, compareWithID);
    return index < 0 ? nullptr : npcs[index];
}

void zNPCMgr_scenePrepare(int npcCount) {
    manager().ScenePrepare(npcCount);
}

zNPCCommon* zNPCMgr_createNPCInst(AssetView asset) {
    // The record is null when the asset does not yield one, and a record of another base type is
    // turned away before the manager is asked for.
    auto* record = objectRecord<zNPCAsset>(asset);
    return record && record->baseType == BaseType::Npc ? manager().CreateNPC(record) : nullptr;
}

void zNPCMgr_scenePostInit() {
    manager().ScenePostInit();
}

void zNPCMgr_scenePostSetup() {
    manager().ScenePostSetup();
}

void zNPCMgr_sceneReset() {
    manager().SceneReset();
}

void zNPCMgr_sceneFinish() {
    manager().SceneFinish();
}

void zNPCMgr_sceneTimestep(xScene* scene, float dt) {
    manager().SceneTimestep(scene, dt);
}

void zNPCMgr_scenePostRender() {
    manager().ScenePostRender();
}

void zNPCMgr_scenePostParticleRender() {
    manager().ScenePostParticleRender();
}
