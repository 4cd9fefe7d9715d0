/*
 * Carries a cutscene from the request to the return to play. The Preload event starts the load and
 * makes the manager current in `globals.cutsceneMgr`; after that each update steps the load or
 * advances the picture, its emitters and the NPC effects. A Stop event only raises a flag, which
 * `play` reads at the next update, and `finish` then hands the player, camera and music back.
 * Events sent on the way can reset the manager through links, so `cutscene` has to be tested again
 * after each of them.
 */
#include "render/cinema/zCutsceneMgr.h"

#include "effects/emitters/xParEmitter.h"
#include "foundation/input/xPad.h"
#include "foundation/system/iSystem.h"
#include "foundation/system/iTRC.h"
#include "foundation/text/xStrHash.h"
#include "npc/fx/zNPCFXCinematic.h"
#include "packages/AssetRefusal.h"
#include "packages/xSerial.h"
#include "platform/base/report.h"
#include "player/zEntPlayer.h"
#include "render/camera/iCamera.h"
#include "render/cinema/iCutscene.h"
#include "render/cinema/xCutscene.h"
#include "render/cinema/zCutsceneFixUps.h"
#include "sound/xSnd.h"
#include "sound/zMusic.h"
#include "world/events/xBaseFromAsset.h"
#include "world/events/zEvent.h"
#include "world/flow/zGlobals.h"
#include "world/scene/zScene.h"

namespace {

constexpr PadButtons skipButtons = {PadButton::A, PadButton::Y};

// Rows are found by the hash of `name` but saved by position, so a row that is inserted, removed
// or moved shifts the meaning of `played` in existing saves.
struct StoryCutscene {
    const char* name;
    bool skipAllowed = true;
    bool played = false;
};

/// The last three places are not taken yet, but saved games have a bit for each.
StoryCutscene zCutSceneNamesTable[] = {
    {firstStoryCutscene},
    {"cin_2"},
    {"cin_3"},
    {"cin_4"},
    {"cin_5"},
    {"cin_6"},
    {"cin_7"},
    {"cin_8"},
    {"cin_9"},
    {"cin_10"},
    {"cin_11", false},
    {"", false},
    {""},
    {""},
};

// Set anew at every start; a cutscene that is not in the table can be skipped.
bool gCutsceneSkipOK = true;
// True from a successful `zNPCFXCutscenePrep` until `dismantle` calls the matching
// `zNPCFXCutsceneDone`.
bool effectsPrepared = false;
// What the entities were last told. Empty means unknown, which equals neither true nor false and
// so makes the next check write every flag.
std::optional<bool> entitiesHidden;

void check_hide_entities() {
    const bool hide = globals.cutsceneMgr != nullptr;
    // Stores the new state and compares the old one in a single step, so the walk over all objects
    // happens only on a change.
    if (std::exchange(entitiesHidden, hide) == hide) {
        return;
    }
    for (xBase* object : globals.sceneCur->objects()) {
        xEnt* entity = entityCast(object);
        // The exemption counts only while hiding. When showing again, the flag is cleared on every
        // entity, exempt or not.
        if (entity && !(hide && entity->baseFlags.has(BaseFlag::ShownInCutscenes))) {
            entity->flags.set(EntFlag::ForcedHidden, hide);
        }
    }
}

void takePlayerOffStage() {
    zEntEvent(&globals.player.ent, Event::ControlOff);
    zEntEvent(&globals.player.ent, Event::Invisible);
}

void bringPlayerBack() {
    zEntEvent(&globals.player.ent, Event::ControlOn);
    zEntEvent(&globals.player.ent, Event::Visible);
}

// Switches each emitter by its time window. With a start of 2 and an end of 5 it is on from 2 to 5
// inclusive; before 2 it is left as it was.
void zCutsceneMgrUpdateFX(const zCutsceneMgr& manager) {
    const xCutsceneMgrAsset& asset = *manager.asset;
    const float time = manager.cutscene->time;
    for (int slot = 0; slot < xCutsceneMgrAsset::effectCount; ++slot) {
        const u32 id = asset.emitterID[slot];
        xParEmitter* emitter = id ? zParEmitterFind(id) : nullptr;
        // The end is tested first, so a long step from 1.9 to 5.1 over a window of 2 to 5 leaves
        // the emitter off.
        if (emitter && time > asset.endTime[slot]) {
            emitter->flags.set(ParEmitterFlag::On, false);
        } else if (emitter && time >= asset.startTime[slot]) {
            emitter->flags.set(ParEmitterFlag::On, true);
        }
    }
}

// Needed because a cutscene that is skipped or reset may never reach the end times of its
// emitters.
void zCutsceneMgrKillFX(const zCutsceneMgr& manager) {
    for (const u32 id : manager.asset->emitterID) {
        if (xParEmitter* emitter = id ? zParEmitterFind(id) : nullptr) {
            emitter->flags.set(ParEmitterFlag::On, false);
        }
    }
}

void zCutsceneMgrPlayStart(zCutsceneMgr& manager) {
    gCutsceneSkipOK = true;
    for (StoryCutscene& known : zCutSceneNamesTable) {
        if (xStrHash(known.name) == manager.asset->cutsceneAssetID) {
            // Marked at the start, so a cutscene that is skipped counts as played too.
            known.played = true;
            gCutsceneSkipOK = known.skipAllowed;
            break;
        }
    }
    zCutsceneApplyFixUps(*manager.cutscene, cutsceneHackTable);

    zEntEvent(&manager, &manager, Event::Play);
    if (manager.cutscene) {  // Unless a link has reset the manager.
        takePlayerOffStage();
    }
}

void preload(zCutsceneMgr& manager) {
    zEntPlayerControlOff(zControlOwner::Cutscene);
    zMusicPause();
    if (globals.cutsceneMgr) {
        return;
    }
    // A Stop left over from the previous run would otherwise end this one at its first update.
    manager.stopRequested = false;
    // Cleared first, so that a refusal found below belongs to this attempt and the right message
    // is chosen.
    clearAssetRefusal();
    manager.cutscene = xCutscene_Create(manager.asset->cutsceneAssetID);
    if (manager.cutscene && xCutscene_LoadStart(manager.cutscene)) {
        globals.cutsceneMgr = &manager;
        manager.savedFOV = xCameraGetFOV(&globals.camera);
        return;
    }

    // The load could not start: control and music are given back, and `cutscene` ends up null so
    // that a later Reset finds nothing to undo.
    const u32 cutsceneID = manager.asset->cutsceneAssetID;
    if (assetRefusal()) {
        reportProblem("cutscene %08X is not played: %s", cutsceneID, assetRefusal());
    } else {
        reportProblem("cutscene %08X is missing from the table of cutscenes", cutsceneID);
    }
    if (manager.cutscene) {
        xCutscene_Destroy(std::exchange(manager.cutscene, nullptr));
    }
    zMusicUnpause(false);
    zEntPlayerControlOn(zControlOwner::Cutscene);
}

// Ends the NPC effects while the cutscene still exists, then destroys it and gives up the place in
// `globals`. Field of view and music are left to the caller.
void dismantle(zCutsceneMgr& manager, xScene* scene, float dt) {
    if (std::exchange(effectsPrepared, false)) {
        zNPCFXCutsceneDone(scene, dt, &manager);
    }
    xCutscene_Destroy(std::exchange(manager.cutscene, nullptr));
    zCutsceneMgrKillFX(manager);
    if (globals.cutsceneMgr == &manager) {
        globals.cutsceneMgr = nullptr;
    }
}

void returnToPlay(zCutsceneMgr& manager, xScene* scene, float dt) {
    dismantle(manager, scene, dt);
    xCameraSetFOV(&globals.camera, manager.savedFOV);
    zMusicUnpause(false);
    // Has to follow `dismantle`, which clears `globals.cutsceneMgr`; until then the check would
    // still decide to hide.
    check_hide_entities();
}

void finish(zCutsceneMgr& manager, xScene* scene, float dt) {
    xCutscene_SetSpeed(manager.cutscene, 0.0f);
    // Comes before Done, so links of that event find the player visible and in control.
    bringPlayerBack();
    zEntEvent(&manager, &manager, Event::Done);
    iCameraSetNearFarClip(0.0f, 0.0f);

    if (globals.sceneCur->pendingPortal) {
        // The last picture stays up until the scene is left.
        takePlayerOffStage();
        // The manager stays current here and keeps its cutscene, which `zCutsceneMgrFinishExit`
        // destroys.
        xSndStopAll(xSndAllCategories);
    } else if (manager.cutscene) {
        // Reached only if no link of Done has reset the manager, since a reset has already
        // returned to play.
        returnToPlay(manager, scene, dt);
    }
}

/// False when the cutscene is over.
bool play(zCutsceneMgr& manager, float dt) {
    if (manager.stopRequested) {
        return false;
    }
    const bool running = xCutscene_Update(manager.cutscene, dt);
    // With the default of 1 second, a press at 0.8 is ignored and one at 1.2 skips.
    const bool skipped = gCutsceneSkipOK && manager.cutscene->time > gSkipZoruCutscene &&
                         globals.pad->pressed.hasAny(skipButtons);
    if (!running || skipped) {
        zEntEvent(&manager, &manager, Event::Stop);
    }
    // A cutscene that runs out returns false and is finished in this update. A skipped one still
    // returns true and ends at the next update, through `stopRequested`.
    return running;
}

void zCutsceneMgrEventCB(xBase*, xBase* to, Event event, EventParams, EventWidget) {
    auto* manager = static_cast<zCutsceneMgr*>(to);
    switch (event) {
        case Event::Reset:
            zCutsceneMgrReset(manager);
            break;
        case Event::Preload:
            preload(*manager);
            break;
        case Event::Stop:
            zEntPlayerControlOn(zControlOwner::Cutscene);
            // The cutscene is not destroyed here, because this event can be sent from within
            // `play`, which is still working on it.
            manager->stopRequested = true;
            break;
        case Event::Done:
            zEntPlayerControlOn(zControlOwner::Cutscene);
            break;
        default:
            break;
    }
}

}  // namespace

bool zCutsceneMgrInit(zCutsceneMgr* manager, AssetView asset) {
    manager->asset = xBaseInitFromAsset<xCutsceneMgrAsset>(manager, asset, zCutsceneMgrEventCB);
    // The entities of a new scene have not been told anything yet.
    entitiesHidden.reset();
    return manager->asset != nullptr;
}

void zCutsceneMgrReset(zCutsceneMgr* manager) {
    xBaseReset(manager, manager->asset);
    // Also true while the cutscene is still loading, so a Reset abandons a load as well.
    if (manager->cutscene) {
        bringPlayerBack();
        returnToPlay(*manager, globals.sceneCur, 0.0f);
    }
    zEntPlayerControlOn(zControlOwner::Cutscene);
    entitiesHidden.reset();
}

void zCutsceneMgrUpdate(zCutsceneMgr* manager, xScene* scene, float dt) {
    // Taken before the load step: the update that completes the load only starts the cutscene, and
    // its time first advances in the following one. `cutscene` must not be null on entry.
    const bool loading = !manager->cutscene->ready;
    if (loading && iCSLoadStep(manager->cutscene)) {
        zCutsceneMgrPlayStart(*manager);
    }
    // A link may have reset the manager, here and at every event below.
    if (manager->cutscene && manager->cutscene->ready && !effectsPrepared) {
        // A false result leaves the flag clear, so the preparation is tried again at the next
        // update.
        effectsPrepared = zNPCFXCutscenePrep(scene, dt, manager);
    }
    if (!loading) {
        if (effectsPrepared) {
            zNPCFXCutscene(scene, dt, manager);
        }
        zCutsceneMgrUpdateFX(*manager);
        if (!play(*manager, dt) && manager->cutscene) {
            finish(*manager, scene, dt);
        }
    }
    check_hide_entities();
}

// Does by hand what the running game would do between load steps, namely serving file reads, sound
// and the disk check. It blocks until `ready` is set.
void zCutsceneMgrFinishLoad(zCutsceneMgr* manager) {
    while (true) {
        iFileAsyncService();
        xSndUpdate();
        iCSLoadStep(manager->cutscene);
        iTRCDisk::CheckDVDAndResetState();
        if (manager->cutscene->ready) {
            break;
        }
        iVSync();
    }
    zCutsceneMgrPlayStart(*manager);
}

void zCutsceneMgrFinishExit(zCutsceneMgr* manager) {
    // An outstanding read is waited for, so that the cutscene is not destroyed under it.
    while (manager->cutscene->readPending && manager->cutscene->request != iFileNoRequest) {
        iFileAsyncService();
        xSndUpdate();
        iTRCDisk::CheckDVDAndResetState();
        iVSync();
    }
    dismantle(*manager, globals.sceneCur, 0.0f);
    bringPlayerBack();
}

// Writes 14 flags in the order of the table; `zCutsceneMgrLoad` must read the same number in the
// same order.
void zCutsceneMgrSave(xSerial* serial) {
    for (const StoryCutscene& known : zCutSceneNamesTable) {
        serial->Write_b1(known.played);
    }
}

void zCutsceneMgrLoad(xSerial* serial) {
    for (StoryCutscene& known : zCutSceneNamesTable) {
        serial->Read_b1(&known.played);
    }
}

void zCutSceneNamesTable_clearAll() {
    for (StoryCutscene& known : zCutSceneNamesTable) {
        known.played = false;
    }
}
