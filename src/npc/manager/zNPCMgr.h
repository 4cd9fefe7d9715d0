#pragma once

/// The game's one door to its NPCs: it makes them from their assets, lists them, and passes each
/// hook of the scene on to the families.

#include "foundation/util/xOrderedArray.h"
#include "npc/brain/xRMemData.h"
#include "packages/AssetView.h"
#include "world/events/xBase.h"

class xBehaveMgr;
class xFactory;
struct xScene;
struct zNPCAsset;
struct zNPCCommon;
enum class ExtraRender : u32;

/// Lives from the first start-up to the last shut-down; the module functions below reach it.
class zNPCMgr : public VrzMemData {
public:
    xBase selfbase;                        ///< Stands for the manager: its tag and kind.
    st_XORDEREDARRAY<zNPCCommon> npclist;  ///< By rising identifier once it is full.
    xFactory* npcFactory = nullptr;
    xBehaveMgr* bmgr = nullptr;

    void Startup();
    void Shutdown();

    /// Null for a type that cannot be made, or a model that cannot be used.
    zNPCCommon* CreateNPC(zNPCAsset* asset);
    /// Lets those that are too far away to be updated take up their first goal and pose all the
    /// same.
    void BackdoorUpdateAllNPCsOnce(xScene* scene);

    void ScenePrepare(int npcCount);
    void ScenePostInit();
    void ScenePostSetup();
    void SceneReset();
    void SceneTimestep(xScene* scene, float dt);
    void ScenePostRender();
    void ScenePostParticleRender();
    void SceneFinish();

private:
    void sortByID();
    void renderExtras(ExtraRender pass, void (zNPCCommon::*render)());
};

/// Null before the first start-up and after the last shut-down.
zNPCMgr* zNPCMgrSelf();

/// Counted.
void zNPCMgr_Startup();
void zNPCMgr_Shutdown();

/// The scene's NPCs, by rising identifier once they have all been made.
const st_XORDEREDARRAY<zNPCCommon>& zNPCMgr_GetNPCList();
/// Null when the scene has no such NPC.
zNPCCommon* zNPCMgrFindNPC(u32 id);

void zNPCMgr_scenePrepare(int npcCount);
/// Null for an asset that is too short, has no model, or is of a type that cannot be made.
zNPCCommon* zNPCMgr_createNPCInst(AssetView asset);
void zNPCMgr_scenePostInit();
void zNPCMgr_scenePostSetup();
void zNPCMgr_sceneReset();
void zNPCMgr_sceneFinish();

/// What the NPCs share. Each one's own brain and movement follow when the scene updates it.
void zNPCMgr_sceneTimestep(xScene* scene, float dt);
/// For the NPCs that have asked for extra drawing in this frame.
void zNPCMgr_scenePostRender();
void zNPCMgr_scenePostParticleRender();
