/*
 * Starts the engine in stages and then alternates between the front-end and the game until the
 * program ends. `zMain` first brings up just enough to show text, then the subsystems, and
 * `zMainLoop` loads the packages and models that stay resident. From then on each round gets a
 * scene code from `chooseGame` and hands it to `playGame`, which sets up, runs and leaves one
 * game. The stages rely on their order: the font comes before the first screen, and the resident
 * packages before the models looked up in them.
 */
#include "world/flow/zMain.h"

#include <cstdlib>

#include "effects/materials/xFXMaterial.h"
#include "effects/particles/xParMgr.h"
#include "effects/particles/zParCmd.h"
#include "effects/screen/xScrFx.h"
#include "effects/shrapnel/zShrapnel.h"
#include "effects/xFX.h"
#include "foundation/input/xPad.h"
#include "foundation/memory/xMemMgr.h"
#include "foundation/system/iSystem.h"
#include "foundation/system/iTime.h"
#include "foundation/system/xTRC.h"
#include "foundation/text/xStrHash.h"
#include "foundation/util/xUtil.h"
#include "npc/brain/xBehaveMgr.h"
#include "npc/manager/zNPCMgr.h"
#include "packages/save/xSaveGame.h"
#include "packages/xST.h"
#include "packages/xSerial.h"
#include "packages/zAssetTypes.h"
#include "platform/base/report.h"
#include "platform/kit/atomic.h"
#include "player/zPlayerModelNames.h"
#include "render/camera/zCameraTweak.h"
#include "render/cinema/zCutsceneMgr.h"
#include "render/model/xModel.h"
#include "render/shadow/xShadowSimple.h"
#include "ui/text/xTextBox.h"
#include "world/flow/zGame.h"
#include "world/flow/zGlobals.h"
#include "world/flow/zMainCard.h"
#include "world/flow/zMainINI.h"
#include "world/flow/zMenu.h"
#include "world/flow/zScreens.h"
#include "world/logic/zTextVar.h"
#include "world/objects/zPickupTable.h"
#include "world/scene/zScene.h"
#include "world/scene/zSceneCode.h"

namespace {

constexpr s32 serialClientCount = 128;

/// Resident models that get the bubble material later on.
constexpr u32 preinit_bubble_matfx[] = {
    xStrHash(playerModel::bubbleBowl), xStrHash("bubble_wand.dff"),   xStrHash("bubble_helmet.dff"),
    xStrHash("bubble_shoe_l.dff"),     xStrHash("bubble_shoe_r.dff"),
};

/// The package stays for the life of the program, in the current memory level.
void loadResidentPackage(u32 code) {
    xSTPreLoadScene(code, nullptr, PackageKind::Kav);
    xSTQueueSceneAssets(code, PackageKind::Kav);
    // Each call does a piece of the load and returns the progress, so start-up waits here until it
    // reaches 1.
    while (xSTLoadStep(code) < 1.0f) {
    }
    // Ends the connection to the package, not the use of its assets: `prepareResidentModels` still
    // finds them afterwards.
    xSTDisconnect(code, PackageKind::Kav);
}

void zMainLoadFontKAV() {
    xMemPushBase();
    loadResidentPackage(fontPackage);
}

/// As much as it takes to show text.
/// Of the C library's random numbers.
constexpr unsigned cLibrarySeed = 1;

// `xfont::init` comes last, when the font package is already in memory.
void startEngine() {
    iSystemInit(0);
    var_init();
    zAssetStartup();
    zMainLoadFontKAV();
    xfont::init();
}

// Opens the port that `globals.padPort` holds, which is 0 unless something has set it before.
void startController() {
    globals.rumbleOn = true;
    globals.pad = xPadEnable(globals.padPort);
    xPadRumbleEnable(globals.padPort, globals.rumbleOn);
}

void startSubsystems(const zMainOptions& options) {
    // Seeded once, here, so that a run repeats bit for bit.
    std::srand(cLibrarySeed);
    xTRCInit();
    // Read early, so that the subsystems started below find their settings in `globals`.
    zMainReadINI(options.scene);
    xUtilStartup();
    xSerialStartup(serialClientCount, g_xser_sizeinfo);
    xScrFxInit();
    xFXStartup();
    zMainShowProgressBar();

    xParMgrInit();
    zParCmdInit();
    zCameraTweakGlobal_Init();
    startController();
    xSGStartup();
    zShrapnel_GameInit();
    zMainShowProgressBar();

    xBehaveMgr_Startup();
    zNPCMgr_Startup();
}

void loadResidentPackages() {
    zMainShowProgressBar();
    // The shared packages and the pickup table share one memory level, whereas each menu package
    // below gets a level of its own.
    xMemPushBase();
    for (const u32 code : sharedPackages) {
        loadResidentPackage(code);
        zMainShowProgressBar();
    }

    xShadowSimple_Init();
    globals.pickupTable = xSTFindAssetByType(AssetType::PickupTable, 0);
    // The table is optional, and without one the view is empty and there is nothing to set up.
    if (globals.pickupTable) {
        zPickupTableInit();
    }

    for (const u32 code : menuPackages) {
        xMemPushBase();
        loadResidentPackage(code);
        zMainShowProgressBar();
    }
}

void prepareResidentModels() {
    xModelInit();
    xModelPoolInit(32, 64);
    xModelPoolInit(40, 8);
    xModelPoolInit(56, 1);
    for (const u32 id : preinit_bubble_matfx) {
        // A model that is not among the resident assets gives null and is passed over.
        if (const auto* model = xSTFindAsset(id).object<RpAtomic>(AssetType::Model)) {
            xFXPreAllocMatFX(model->clump);
        }
    }
}

// An empty name is reported as fatal here, before it could be packed into a scene code.
u32 configuredStartScene() {
    if (globals.startScene[0] == '\0') {
        reportFatal("QZ.INI: there is no BOOT key to name the scene that a new game starts on");
    }
    return packSceneCode(globals.startScene);
}

u32 runFrontEnd() {
    zMenuInit(frontEndScene);
    zMainShowProgressBar();
    zMainShowProgressBar();
    zMenuSetup();
    xFX_SceneEnter(zSceneLevelWorld());
    const u32 choice = zMenuLoop();
    zMenuExit();
    // Zero means that the menu named no scene, and `chooseGame` then takes the configured one.
    return choice;
}

/// Only the first game after power-on can start like this.
u32 skipFrontEnd() {
    // Switched on for the rounds to come, so the front-end appears once this game is over.
    sShowMenuOnBoot = true;
    // The title screen, where a port is normally chosen, is skipped, so the current port counts as
    // the choice.
    globals.padChosen = true;
    // The mode has to come first, since `FirstTime` is 0 and means something else in the other
    // modes.
    zGameModeSwitch(eGameMode::Game);
    zGameStateSwitch(GameState::FirstTime);
    return configuredStartScene();
}

u32 chooseGame() {
    zMainShowProgressBar();
    // Wiped before each choice, so that a new game does not inherit what the last one left in the
    // buffer.
    xSerialWipeMainBuffer();
    zCutSceneNamesTable_clearAll();
    zMainShowProgressBar();

    if (const u32 choice = sShowMenuOnBoot ? runFrontEnd() : skipFrontEnd()) {
        return choice;
    }
    return configuredStartScene();
}

void playGame(u32 sceneID) {
    // Each game counts its time from zero.
    iZoruSetGame(0.0f);
    zGameInit(sceneID);
    zGameSetup();
    zGameLoop();
    zGameExit();
}

[[noreturn]] void zMainLoop() {
    loadResidentPackages();
    prepareResidentModels();

    // Opens a new memory level above the resident packages and models.
    xMemPushBase();
    zMainShowProgressBar();
    zMainMemCardSpaceQuery();

    for (;;) {
        // The argument is evaluated first, so the front-end has been left before the game is
        // initialised.
        playGame(chooseGame());
    }
}

}  // namespace

// The first screen can be shown only after `startEngine`, and the INI file is read only after
// that, in `startSubsystems`.
void zMain(const zMainOptions& options) {
    startEngine();
    zMainFirstScreen(true);
    zMainShowProgressBar();
    startSubsystems(options);
    zMainLoop();
}
