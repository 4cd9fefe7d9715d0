#pragma once

#include "player/zPlayerRecord.h"
#include "render/camera/iFog.h"
#include "render/camera/xCamera.h"
#include "world/flow/zGlobalSettings.h"

struct _tagxPad;
struct RpWorld;
struct xUpdateCullMgr;
struct zCutsceneMgr;
struct zScene;

/// The one record that outlives every scene.
struct zGlobals {
    xCamera camera;
    iFogState fog;

    _tagxPad* pad = nullptr;  ///< The active controller.
    u8 padPort = 0;
    bool padChosen = false;       ///< A port has been chosen, by Start on the title screen.
    bool padNoticeLatch = false;  ///< The player has been told that the controller is gone.
    bool rumbleOn = false;

    s32 profile = 0;
    char profFunc[6][128] = {};  ///< For Triangle, Square, Left, Right, Up and Down.
    char startScene[5] = {};     ///< Where a new game starts.
    bool enableKavKoz = false;
    bool noMusic = false;
    zGlobalSettings g;
    zCarrySettings carry;

    zPlayerRecord player;

    bool slowMotion = false;
    float frameStep = 0.0f;  ///< Seconds.
    bool autoSaveAvailable = false;

    AssetView pickupTable;     ///< The resident `PICK` asset, if the disc has one.
    RpWorld* world = nullptr;  ///< The level's, as of the last render.
    xUpdateCullMgr* updateMgr = nullptr;
    zCutsceneMgr* cutsceneMgr = nullptr;  ///< Set while a cutscene loads or plays.
    zScene* sceneCur = nullptr;
};

extern zGlobals globals;
