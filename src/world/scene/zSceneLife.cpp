/// Starting a scene over after a lost life, and tearing it down.

#include "collision/grid/zGrid.h"
#include "collision/motion/xEntMotion.h"
#include "collision/surfaces/zSurface.h"
#include "effects/emitters/xParEmitter.h"
#include "effects/game/zFX.h"
#include "effects/marks/xDecal.h"
#include "effects/particles/xParSys.h"
#include "effects/screen/xScrFx.h"
#include "effects/shrapnel/zShrapnel.h"
#include "effects/tanks/xPTankPool.h"
#include "effects/tanks/zParPTank.h"
#include "effects/xFX.h"
#include "enemies/tiki/zNPCTiki.h"
#include "foundation/input/xPad.h"
#include "foundation/memory/xMemMgr.h"
#include "npc/manager/zNPCMgr.h"
#include "packages/xST.h"
#include "player/thrown/zThrown.h"
#include "player/zEntPlayer.h"
#include "player/zEntPlayerSound.h"
#include "render/anim/zAnimList.h"
#include "render/camera/zCameraTweak.h"
#include "render/light/xSkyDome.h"
#include "render/light/zLight.h"
#include "render/model/xModel.h"
#include "render/model/xModelBucket.h"
#include "render/shadow/xShadow.h"
#include "render/visibility/xUpdateCull.h"
#include "render/visibility/zLOD.h"
#include "sound/iSnd.h"
#include "sound/xSFX.h"
#include "sound/xSnd.h"
#include "sound/zMusic.h"
#include "ui/hud/zCombo.h"
#include "ui/menus/xCM.h"
#include "ui/talk/zTalkBox.h"
#include "ui/text/xTextBox.h"
#include "world/events/zEvent.h"
#include "world/flow/zGameExtras.h"
#include "world/flow/zGlobals.h"
#include "world/objects/zBusStop.h"
#include "world/objects/zDiscoFloor.h"
#include "world/objects/zEntPickup.h"
#include "world/objects/zGoo.h"
#include "world/scene/xEnv.h"
#include "world/scene/zEnv.h"
#include "world/scene/zSceneInternal.h"
#include "world/scene/zSceneKind.h"
#include "world/scene/zSceneObjHashtable.h"

namespace {

void silenceAllButMusic() {
    xSndStopAll(xSndAllButMusic);
    xSndUpdate();
    iSndWaitForDeadSounds();
}

// Runs before `zSceneReset` sends the finish events and saves, so the objects are saved with these
// subsystems already reset.
void resetSubsystems() {
    zEntPlayerPreReset();
    xScrFxLetterboxReset();
    zEntPickup_FlushGrabbed();
    zEntPickup_SceneReset();
    zMusicReset();
    zThrown_Reset();
    zShrapnel_Reset();
    zFX_SceneReset();
    xFXSceneReset();
    xShadowManager_Reset();
    ztalkbox::reset_all();
    zCameraTweakGlobal_Reset();
    xPadDestroyRumbleChain(0);
    globals.cutsceneMgr = nullptr;
}

// A platform, whose row has a reset function, goes to `zPlatform_Reset`; a timer, whose row has
// none, gets the event.
void resetObjects(zScene* scene) {
    for (xBase* object : scene->objects()) {
        if (const auto reset = zSceneKindOf(object->baseType).reset) {
            reset(object, scene);
        } else {
            zEntEvent(nullptr, Event::Unknown, object, Event::Reset, {}, {}, Delivery::Forced);
        }
    }
}

void stopSceneSounds(const zScene& scene) {
    // The objects' memory is popped later in the exit, so the sound code hears of each one while
    // it still exists.
    for (const xBase* object : scene.objects()) {
        xSndParentDied(object);
    }
    silenceAllButMusic();
    iSndSceneExit();
    xSFXEnvironmentalStreamSceneExit();
    iSndSuspendCD(true);
}

void releaseObjects() {
    zEntPlayerExit(&globals.player.ent);
    zSurfaceExit();
    zLightDestroyAll();
    xEntSceneExit();
    xEntMotionDebugExit();
    // Last, so that objects can be found by identifier until here. Afterwards `zSceneFindObject`
    // answers null.
    zSceneObjHashtableExit();
}

void stopSubsystems(const zScene& scene) {
    // Valid or not: a group that stayed registered would outlive its memory.
    for (xParSys& system : scene.block<xParSys>()) {
        xParSysExit(&system);
    }
    xParEmitterDestroy();
    xModelBucket_Deinit();
    xFXSceneFinish();
    zGooExit();
    zParPTankExit();
    zAnimListExit();
    zNPCMgr_sceneFinish();
    z_disco_floor::destroy();
    xDecalDestroy();
    zParPTankSceneExit();
    xPTankPoolSceneExit();
    zEntPlayer_UnloadSounds();
    xCMsceneExit();
    zComboSceneExit();
    xtextbox::clear_layout_cache();
}

// On a reload the `.KOZ` package stays loaded, to match `popMemory`, which then leaves the memory
// below `package` alone.
void unloadPackages(const zScene& scene, bool reload) {
    xSTUnLoadScene(scene.sceneID, PackageKind::Kav);
    if (!reload && globals.enableKavKoz) {
        xSTUnLoadScene(scene.sceneID, PackageKind::Koz);
    }
    // A kit world goes with its asset, but the empty one around JSP geometry has none.
    if (scene.env->geom && scene.env->geom->jsp) {
        xEnvFree(scene.env);
    }
}

/// Frees the scene's record too.
void popMemory(bool reload) {
    // A reload frees down to `package`; a real exit goes on down to `sceneStart` and frees the
    // `.KOZ` memory too. Each level popped to becomes -1, while a reload keeps `sceneStart` for
    // the exit that follows later.
    xMemPopBase(reload ? gSceneMemory.package : gSceneMemory.sceneStart);
    gSceneMemory.package = -1;
    if (!reload) {
        gSceneMemory.sceneStart = -1;
    }
}

// Clears the globals that would otherwise point into popped memory. A null `sceneCur` also makes
// the searches over the current objects find nothing.
void forgetScene() {
    globals.sceneCur = nullptr;
    globals.updateMgr = nullptr;
    globals.cutsceneMgr = nullptr;
    globals.world = nullptr;
    g_xSceneCur = nullptr;
    gCurEnv = nullptr;
    gBusStopIsRunning = false;  // A link may lead out of the scene in the middle of a ride.
    xModelLookupList = nullptr;
    xModelLookupCount = 0;
}

}  // namespace

// Each event goes to everything before the next is sent, so the order of the list counts.
void zSceneBroadcast(std::initializer_list<Event> events) {
    for (const Event event : events) {
        zEntEventAll(nullptr, Event::Unknown, event);
    }
}

// Needs a current scene whose environment has its geometry, so `zSceneExit` calls it before
// `unloadPackages`.
RpWorld* zSceneLevelWorld() {
    return globals.sceneCur->env->geom->world;
}

// Covers the full lists at once, for moments when much has moved; at `partialPass` a round would
// take about twenty calls.
void zSceneRefreshDistances() {
    xUpdateCull_Update(globals.updateMgr, fullPass);
    zLOD_Update(fullPass);
}

void zSceneReset() {
    zScene* scene = globals.sceneCur;
    resetSubsystems();
    zSceneBroadcast({Event::RoomFinish, Event::SceneFinish});
    // After the finish events, so that what they change is saved, and before `resetObjects` wipes
    // the states.
    zSceneSave(scene);
    silenceAllButMusic();

    resetObjects(scene);
    zNPCMgr_sceneReset();
    zEntPlayer_LoadCheckPoint();
    // Puts the saved states back over the reset objects; loading any earlier would let the reset
    // undo it.
    zSceneLoad(scene);

    zSceneEnableVisited(scene);
    xSkyDome_Setup();
    xUpdateCull_Reset(globals.updateMgr);
    xUpdateCull_Update(globals.updateMgr, fullPass);
    zGridReset(scene);
    zSceneBroadcast({Event::ScenePrepare, Event::RoomPrepare, Event::SceneReset});

    zNPCTiki_InitStacking(scene);
    zNPCTiki_InitFX(scene);
    // Repeated because the events and the stacking since the last update may have moved objects.
    zSceneRefreshDistances();
}

// Works from the users of the scene down to its memory: events and saving need live objects, and
// `xSceneExit` needs the record that `popMemory` frees.
void zSceneExit(bool reload) {
    zScene* scene = globals.sceneCur;
    zThrown_Reset();
    zEntPickup_FlushGrabbed();
    zGridExit(scene);
    stopSceneSounds(*scene);
    xModel_SceneExit(zSceneLevelWorld());

    zSceneBroadcast({Event::RoomFinish, Event::SceneFinish});
    zFX_SceneExit(zSceneLevelWorld());  // After those events, which may start effects.
    // The front end is left without a saved state.
    if (scene->sceneID != frontEndScene) {
        zSceneSave(scene);
    }

    releaseObjects();
    stopSubsystems(*scene);
    unloadPackages(*scene, reload);
    xSceneExit(scene);
    popMemory(reload);
    forgetScene();
}
