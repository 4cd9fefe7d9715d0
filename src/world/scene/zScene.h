#pragma once

/// The scene: every object of one package, built from its assets, run, reset and torn down. All of
/// it lives in memory levels that die together at `zSceneExit`.

#include <span>

#include "world/events/xBase.h"
#include "world/scene/xScene.h"
#include "world/scene/zSceneCode.h"

struct RpWorld;
struct _zEnv;
struct _zPortal;

struct zScene : xScene {
    _zPortal* pendingPortal = nullptr;

    u32 num_base = 0;
    xBase** base = nullptr;  ///< Every object, kind by kind in the order of building.

    u32 num_update_base = 0;
    xBase** update_base = nullptr;  ///< Those that are updated, drivers before their riders.

    // By base type.
    u32 baseCount[baseTypeCount] = {};
    u32 baseFirst[baseTypeCount] = {};   ///< Where the kind's run in `base` begins.
    void* baseList[baseTypeCount] = {};  ///< Its records, side by side. None for NPCs and players.

    _zEnv* zen = nullptr;

    std::span<xBase*> objects() const { return {base, num_base}; }

    u32 countOf(BaseType type) const { return baseCount[static_cast<int>(type)]; }

    std::span<xBase*> objectsOf(BaseType type) const {
        return objects().subspan(baseFirst[static_cast<int>(type)], countOf(type));
    }

    /// The first record of a kind's block.
    template <class Record>
    Record* firstOf(BaseType type) const {
        return static_cast<Record*>(baseList[static_cast<int>(type)]);
    }

    /// All records of one kind, as in `for (zButton& button : scene->block<zButton>())`.
    template <class Kind>
    std::span<Kind> block() const {
        return {firstOf<Kind>(Kind::kind), countOf(Kind::kind)};
    }
};

/// Loads the packages and builds the objects. With `reload`, the `.KOZ` package of the same scene
/// is still in memory from a `zSceneExit` with that flag.
void zSceneInit(u32 sceneID, bool reload);

/// Wires together what `zSceneInit` built.
void zSceneSetup();

/// A lost life: everything goes back to its start, and then takes its saved state again.
void zSceneReset();
void zSceneExit(bool reload);

/// Write and read the player's progress and the state of the scene's persistent objects.
void zSceneSave(zScene* scene);
void zSceneLoad(zScene* scene);

/// Sends each event in turn to every object, without a sender.
void zSceneBroadcast(std::initializer_list<Event> events);

/// Brings update culling and the levels of detail wholly up to date with the camera.
void zSceneRefreshDistances();

/// The graphics kit's world of the current scene's level.
RpWorld* zSceneLevelWorld();

extern float gSceneUpdateZoru;  ///< The step of the last update.

void zSceneUpdate(float dt);
void zSceneUpdateSFXWidgets();
void zScene_UpdateFlyToInterface(float dt);
void zSceneRender();

/// Null when the current scene has no such object, or there is no scene.
xBase* zSceneFindObject(u32 id);

/// The n-th object of a kind, counted from 0, or null.
xBase* zSceneGetObject(BaseType type, u32 n);

/// For messages. Empty when the object or its name is unknown.
const char* zSceneGetName(u32 id);
const char* zSceneGetName(const xBase* object);

/// Returns null to end the walk.
using zSceneBaseCB = xBase* (*)(xBase* object, zScene* scene, void* data);

void zSceneForAllBase(zSceneBaseCB callback, void* data);
void zSceneForAllBase(zSceneBaseCB callback, BaseType type, void* data);

/// Of the current scene.
u32 zSceneGetLevelIndex();

/// How far the game has come, as the saved games show it.
u32 zSceneCalcProgress();

/// What the card lacked at start-up, for the reminder that the intro shows.
void zSceneCardCheckStartup_set(s32 bytesNeeded, s32 availOnDisk, s32 neededFiles);

/// The options screen's picture offset, which is saved with each scene.
struct ScreenAdjustment {
    bool enableScreenAdj = false;
    float offsetx = 0.0f;
    float offsety = 0.0f;
    float oldOffsetx = 0.0f;
    float oldOffsety = 0.0f;
};

extern ScreenAdjustment gScreenAdjustment;

void zSceneEnableScreenAdj(bool enable);
bool zScene_ScreenAdjustMode();

/// Remembers the offsets as they are, for an adjustment that is cancelled.
void zSceneSetOldScreenAdj();
