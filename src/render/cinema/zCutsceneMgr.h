#pragma once

#include "render/cinema/xCutsceneMgrAsset.h"
#include "world/events/xBase.h"

struct xCutscene;
struct xScene;

/// Owns one cutscene of a level. On Preload it takes control, loads the cutscene and plays it with
/// the level's entities hidden; at the end it gives everything back and sends itself Done.
struct zCutsceneMgr : xBase {
    static constexpr BaseType kind = BaseType::CutsceneManager;

    const xCutsceneMgrAsset* asset = nullptr;
    xCutscene* cutscene = nullptr;
    bool stopRequested = false;
    float savedFOV = 0.0f;
};

/// Seconds of a cutscene that cannot be skipped.
inline float gSkipZoruCutscene = 1.0f;

bool zCutsceneMgrInit(zCutsceneMgr* manager, AssetView asset);
void zCutsceneMgrReset(zCutsceneMgr* manager);

/// For the manager that is playing.
void zCutsceneMgrUpdate(zCutsceneMgr* manager, xScene* scene, float dt);

/// Waits until the cutscene is loaded and starts it, so that a scene can open with one.
void zCutsceneMgrFinishLoad(zCutsceneMgr* manager);

/// Ends the cutscene when its scene is left.
void zCutsceneMgrFinishExit(zCutsceneMgr* manager);

// Which of the story's cutscenes have been played. That belongs to the game, not to a manager.
/// The story's first cutscene. The others follow it with the numbers up to 11.
inline constexpr const char* firstStoryCutscene = "cin_1";
void zCutsceneMgrSave(xSerial* serial);
void zCutsceneMgrLoad(xSerial* serial);
void zCutSceneNamesTable_clearAll();
