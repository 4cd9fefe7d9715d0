/// A scene's step, and what of it goes on while the game is paused.

#include "bosses/wrestler/zNPCBTewla.h"
#include "effects/bursts/xFXFireworks.h"
#include "effects/game/zFX.h"
#include "effects/lightning/zLightning.h"
#include "effects/marks/xDecal.h"
#include "effects/shrapnel/zShrapnel.h"
#include "effects/tanks/zParPTank.h"
#include "effects/trails/xFXStreak.h"
#include "effects/weather/xClimate.h"
#include "npc/common/zNPCCommonModule.h"
#include "npc/manager/zNPCMgr.h"
#include "render/cinema/zCutsceneMgr.h"
#include "render/visibility/xUpdateCull.h"
#include "render/visibility/zLOD.h"
#include "sound/xSFX.h"
#include "ui/hud/zCombo.h"
#include "ui/menus/xCM.h"
#include "ui/menus/zUIFont.h"
#include "ui/menus/zUIMgr.h"
#include "ui/menus/zUIWorldSelect.h"
#include "ui/talk/zTalkBox.h"
#include "bosses/conveyor/zNPCBGrumbo.h"
#include "world/flow/zGameState.h"
#include "world/flow/zGlobals.h"
#include "world/objects/zActionLine.h"
#include "world/objects/zEntButton.h"
#include "world/objects/zEntPickup.h"
#include "world/objects/zEntPickupRender.h"
#include "world/objects/zEntSimpleObj.h"
#include "world/objects/zGust.h"
#include "world/scene/zSceneInternal.h"
#include "world/scene/zSceneKind.h"

// Advances the current scene by one time step. Input, cutscene, NPCs and interface come first,
// then the culling, then the objects in the update list, and last either the effects of a running
// game or the few things that go on in a pause. The pause state is read once at the start and
// handed down, so one step does not mix the two. How far the player and the camera moved since the
// last step decides how much of the distance-based work is done again.
float gSceneUpdateZoru = 0.0f;

namespace {

constexpr float suddenMoveDistance = 5.0f;

xVec3 sOldPosPlayer;
xVec3 sOldPosCamera;

/// Brings `last` up to date.
bool hasJumped(xVec3& last, const xVec3& now) {
    // Compares squares, which saves the root. A move of (3, 4, 0) gives 25 and is no jump, while
    // (3, 4, 1) gives 26 and is one. The distance is measured from call to call, whatever time has
    // passed.
    const bool jumped = (now - last).length2() > suddenMoveDistance * suddenMoveDistance;
    last = now;
    return jumped;
}

/// After a sudden move, all that depends on the distance from the camera is out of date at once.
u32 shareToRevisit() {
    // Both calls stand outside the condition on purpose: within the || a jump of the player would
    // skip the camera's call, and its old position would not be brought up to date.
    const bool playerJumped = hasJumped(sOldPosPlayer, xEntGetPos(&globals.player.ent));
    const bool cameraJumped = hasJumped(sOldPosCamera, globals.camera.matrix.pos);
    return playerJumped || cameraJumped ? fullPass : partialPass;
}

void readInterfaceInput(zScene* scene, float dt) {
    // Where the manager has nothing to change, the fonts are passed over too.
    if (!gUIMgr.PreUpdateChangesAnything()) {
        return;
    }
    gUIMgr.PreUpdate(scene, dt);
    for (zUIFont& font : scene->block<zUIFont>()) {
        zUIFont_PreUpdate(&font, scene, dt);
    }
}

void updateNpcs(zScene* scene, float dt, bool paused) {
    if (!paused) {
        zNPCMgr_sceneTimestep(scene, dt);
    } else if (scene->sceneID == tewlaBossScene) {
        // In a pause only these two boss scenes have NPC work to do; elsewhere the NPCs stand
        // still.
        zNPCBTewla_GameIsPaused(scene);
    } else if (scene->sceneID == grumboBossScene) {
        zNPCBGrumbo_GameIsPaused(scene);
    }
}

void updateInterface(zScene* scene, float dt) {
    ztalkbox::update_all(*scene, dt);
    gUIMgr.Update(scene, dt);
}

void updateObjects(zScene* scene, float dt, bool paused) {
    // Goes in the order that orderUpdateList made, so that a driver has moved before its rider
    // follows.
    for (xBase* object : std::span(scene->update_base, scene->num_update_base)) {
        if (object->baseFlags.has(BaseFlag::UpdateCulled)) {
            continue;
        }
        const SceneKind& kind = zSceneKindOf(object->baseType);
        // A kind without an updatesInPause function stands still in a pause; one that has it is
        // asked for each object. The update function itself is called untested, so a kind in this
        // list must have one.
        if (!paused || (kind.updatesInPause && kind.updatesInPause(object))) {
            kind.update(object, scene, dt);
        }
    }
}

void updateEffects(float dt, u32 revisitShare) {
    zActionLineUpdate(dt);
    xFXStreakUpdate(dt);
    xFXShineUpdate(dt);
    xFXFireworksUpdate(dt);
    zLightningUpdate(dt);
    zGustUpdateFX(dt);
    xClimateUpdate(&gClimate, dt);
    zShrapnel_Update(dt);
    zCombo_Update(dt);
    zFXUpdate(dt);
    zLOD_Update(revisitShare);
    zParPTankUpdate(dt);
    xDecalUpdate(dt);
    xCMupdate(dt);
}

void finishRunningUpdate(zScene* scene, float dt, u32 revisitShare) {
    zEntSimpleObj_MgrCustomUpdate(scene, dt);
    zUI_ScenePortalSetToCurrentLevel(scene);
    zNPCCommon_EjectPhlemOnPawz();
    updateEffects(dt, revisitShare);
    // Tested after all the rest, so that the step is complete before the switch is asked for. A
    // portal that is pending in a pause waits until the game runs again.
    if (scene->pendingPortal) {
        zGameStateSwitch(GameState::SceneSwitch);
    }
}

void finishPausedUpdate() {
    zUI_ScenePortalUpdate();
    zNPCCommon_EjectPhlemOnPawz();
    zCombo_HideImmediately();
}

}  // namespace

void zSceneUpdate(float dt) {
    if (dt == 0.0f) {
        return;
    }
    zScene* scene = globals.sceneCur;
    const bool paused = zGameIsPaused();
    gSceneUpdateZoru = dt;

    if (!paused) {
        zEntPickup_SceneUpdate(dt);
        zEntButton_SceneUpdate(dt);
    }
    xEntSetZoruPassed(dt);
    if (globals.cutsceneMgr) {
        zCutsceneMgrUpdate(globals.cutsceneMgr, scene, dt);
    }
    readInterfaceInput(scene, dt);
    updateNpcs(scene, dt, paused);
    updateInterface(scene, dt);

    const u32 revisitShare = shareToRevisit();
    // Comes before updateObjects, which skips objects by their UpdateCulled flag. The same share
    // later goes to zLOD_Update.
    xUpdateCull_Update(globals.updateMgr, revisitShare);
    updateObjects(scene, dt, paused);

    if (paused) {
        finishPausedUpdate();
    } else {
        finishRunningUpdate(scene, dt, revisitShare);
    }
}

void zSceneUpdateSFXWidgets() {
    const zScene& scene = *globals.sceneCur;
    // Hands over the first sound and the count, so the scene's sounds have to lie side by side in
    // memory.
    xSFXUpdateEnvironmentalStreamSounds(scene.firstOf<xSFX>(BaseType::SoundEffect),
                                        scene.countOf(BaseType::SoundEffect));
}

void zScene_UpdateFlyToInterface(float) {
    zEntPickup_UpdateFlyToInterface(globals.sceneCur->block<zEntPickup>());
}
