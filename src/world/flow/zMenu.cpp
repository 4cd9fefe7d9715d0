/*
 * Runs the front-end, from the logos through the title, load and save screens to the choice of a
 * starting scene. `zMenuInit` enters the scene, `zMenuSetup` readies it, `zMenuLoop` runs frames
 * until the game mode becomes `Game` and returns the chosen scene, and `zMenuExit` takes
 * everything down. The game's mode and state steer each frame, and the functions here hand control
 * to one another by switching them. Code that blocks for long, such as a movie or a save screen,
 * tells the shared `menuClock`, so that the wait doesn't reach the scene as one huge step.
 */
#include "world/flow/zMenu.h"

#include <algorithm>
#include <utility>

#include "effects/screen/xScrFx.h"
#include "foundation/input/xPad.h"
#include "foundation/system/iTime.h"
#include "foundation/system/xTRC.h"
#include "foundation/text/xStrHash.h"
#include "packages/save/zSaveLoad.h"
#include "platform/kit/renderState.h"
#include "render/camera/zCamera.h"
#include "render/cinema/zFMV.h"
#include "render/light/xSkyDome.h"
#include "render/visibility/xUpdateCull.h"
#include "sound/xSnd.h"
#include "sound/zMusic.h"
#include "ui/menus/zMenuNames.h"
#include "ui/menus/zUI.h"
#include "world/events/zEvent.h"
#include "world/flow/zFrameClock.h"
#include "world/flow/zGame.h"
#include "world/flow/zGameExtras.h"
#include "world/flow/zGlobals.h"
#include "world/flow/zObserver.h"
#include "world/flow/zScreens.h"
#include "world/scene/zEnv.h"
#include "world/scene/zPortal.h"
#include "world/scene/zScene.h"
#include "world/scene/zSceneInternal.h"

namespace {

// The countdown starts again from here on any button press and after each attract run.
constexpr float secondsUntilAttract = 48.264f;
constexpr eFMVFile logoMovies[] = {eFMVFile::LicensorLogo, eFMVFile::PublisherLogo,
                                   eFMVFile::RendererLogo};

/// The title is at rest, and may give way to the demo, while one of these shows.
constexpr u32 restingScreens[] = {xStrHash(menuName::pressStart), xStrHash(menuName::startNewGame)};

/// The front-end's steps are neither smoothed nor limited.
class MenuClock {
public:
    // The time stamp and the movie flag are both renewed before the early return, so a skipped
    // wait can't turn up in a later step. After a movie of 90 seconds the step is cut to the
    // nominal one, while a shorter step passes unchanged.
    float step() {
        const s64 now = iZoruGet();
        const float seconds = iZoruDiffSec(std::exchange(zoru_last, now), now);
        const bool afterMovie = std::exchange(menu_fmv_played, false);
        if (std::exchange(skipping_, false)) {
            return nominalFrameStep;
        }
        return afterMovie ? std::min(seconds, nominalFrameStep) : seconds;
    }

    /// Makes the next step an ordinary one, however long the wait before it.
    void skipWait() { skipping_ = true; }

private:
    s64 zoru_last = 0;
    bool skipping_ = false;
};

float sAttractMode_timer = 0.0f;
MenuClock menuClock;

void enter(eGameMode mode, GameState state) {
    zGameModeSwitch(mode);
    zGameStateSwitch(state);
}

void playLogos() {
    for (const eFMVFile logo : logoMovies) {
        zFMVPlay(zFMVFileGetName(logo), PadButton::A, 2.0f);
    }
}

/// Returns whether the scene must stay hidden in this frame.
bool updateIntro() {
    if (zGameModeGet() != eGameMode::Intro) {
        return false;
    }
    // The first hidden frame only changes state; the logos play in the next. By then the mode is
    // `Title`, so `updateTitle` runs in that same frame, finds the attract state and moves on to
    // `TitleStart`.
    if (zGameStateGet() == GameState::IntroPlatform) {
        zGameStateSwitch(GameState::IntroLicense);
        xScrFxFade(clearBlack, opaqueBlack, 0.0f, nullptr, true);
        return true;
    }
    if (zGameStateGet() == GameState::IntroLicense) {
        playLogos();
        enter(eGameMode::Title, GameState::TitleAttract);
        xScrFxFade(opaqueBlack, clearBlack, 0.1f, nullptr, true);
        menuClock.skipWait();
        return true;
    }
    return false;
}

bool titleIsAtRest() {
    return std::any_of(std::begin(restingScreens), std::end(restingScreens), [](u32 id) {
        // A screen that the scene doesn't contain counts as not showing.
        const xEnt* screen = entityCast(zSceneFindObject(id));
        return screen && xEntIsVisible(screen);
    });
}

void zMenuFMVPlay(const char* name, PadButtons skipButtons, float skipTime) {
    if (zFMVPlay(name, skipButtons, skipTime)) {
        menuClock.skipWait();
    }
}

/// The logos end in the attract state too, but no demo follows them.
void attract() {
    // All bits are set, so whichever button is pressed matches.
    constexpr auto anyButton = PadButtons::fromRaw(~0u);
    // The flag is cleared here, so the next time round the demo does play.
    if (sFirstBoot) {
        zMenuFirstBootSet(false);
    } else {
        zMenuFMVPlay(zFMVFileGetName(eFMVFile::Demo), anyButton, 0.1f);
    }
    zGameStateSwitch(GameState::TitleStart);
    sAttractMode_timer = secondsUntilAttract;
}

void updateTitle(float dt) {
    sAttractMode_timer -= dt;
    if (sAttractMode_timer < 0.0f) {
        // Restarts even when the title isn't at rest, so an open menu puts the demo off by another
        // full period.
        sAttractMode_timer = secondsUntilAttract;
        if (titleIsAtRest()) {
            zGameStateSwitch(GameState::TitleAttract);
        }
    }

    if (zGameStateGet() == GameState::TitleAttract) {
        attract();
    } else {
        zMusicUpdate(dt);
    }
    // These are the presses of the frame before, because `runFrame` updates the pad after the
    // title.
    if (mPad[globals.padPort].pressed.any()) {
        sAttractMode_timer = secondsUntilAttract;
    }
}

void coverWithBlack() {
    RwRenderStateSet(rwState::depthTest, false);
    RwRenderStateSet(rwState::depthWrite, false);
    // With both factors zero, each pixel becomes source times 0 plus screen times 0. The result is
    // black whatever colour the rectangle has, and with the depth test off nothing in the scene
    // can stand in front of it.
    RwRenderStateSet(rwState::srcBlend, RwBlendFunction::Zero);
    RwRenderStateSet(rwState::destBlend, RwBlendFunction::Zero);
    xScrFxDrawScreenSizeRectangle();
}

void runScene(float dt, bool hidden) {
    xEnt& player = globals.player.ent;
    xCamera* camera = &globals.camera;

    xDrawBegin();
    zSceneUpdate(dt);
    player.update(&player, globals.sceneCur, dt);
    xSndUpdate();
    iTRCDisk::CheckDVDAndResetState();
    zCameraUpdate(camera, dt);

    xCameraBegin(camera, true);
    zSceneRender();
    // A hidden scene is still updated and drawn in full. The cover has to come after the scene and
    // before the raster is shown.
    if (hidden) {
        coverWithBlack();
    }
    xDrawEnd();
    xCameraEnd(camera, dt, true);
    xCameraShowRaster(camera);
}

u32 runLoadScreen() {
    const u32 saved = zSaveLoad_LoadLoop();
    if (saved == fourCC("0000")) {
        return 0;
    }
    // The front-end's own scene would lead straight back here, so a new game's first scene takes
    // its place.
    return saved == frontEndScene ? newGameScene : saved;
}

/// Runs the load or save screen to its end when the mode asks for it. Gives the scene to start on,
/// which counts only if the screen has left the game mode behind.
u32 zMenuUpdateMode() {
    if (zGameModeGet() == eGameMode::Load) {
        // Requested before the screen runs, but used by the first step after it, which would
        // otherwise contain the whole stay.
        menuClock.skipWait();
        return runLoadScreen();
    }
    if (zGameModeGet() == eGameMode::Save) {
        menuClock.skipWait();
        zSaveLoad_SaveLoop();
        globals.autoSaveAvailable = true;
        return newGameScene;
    }
    return 0;
}

u32 destinationOf(const xPortalAsset& portal) {
    const char* code = portal.sceneID;
    // A code that starts with a digit is stored backwards: "10BH" becomes "HB01".
    const bool backToFront = code[0] >= '0' && code[0] <= '9';
    return backToFront ? fourCC({code[3], code[2], code[1], code[0], '\0'}) : packSceneCode(code);
}

/// Gives the scene that the game starts on, should this frame be the last.
u32 runFrame() {
    const bool hidden = updateIntro();
    // Follows `updateIntro`, so that the time spent on the logos is dropped in this very frame.
    const float dt = menuClock.step();
    if (zGameModeGet() == eGameMode::Title) {
        updateTitle(dt);
    }
    zUIUpdateMenuKeys();
    xPadUpdate(globals.padPort, dt);
    runScene(dt, hidden);

    u32 choice = zMenuUpdateMode();
    // A portal outranks the load and save screens. Entering the game mode here is what ends the
    // loop.
    if (const _zPortal* portal = globals.sceneCur->pendingPortal) {
        choice = destinationOf(*portal->asset);
        enter(eGameMode::Game, GameState::FirstTime);
    }
    ++gFrameCount;
    return choice;
}

void noticeMissingController() {
    if (gTrcPad[globals.padPort].state != TRCState::PadInserted) {
        globals.padNoticeLatch = true;
        xTRCPad(globals.padPort, TRCState::PadMissing);
    }
}

bool zMenuLoopContinue() {
    return zGameModeGet() != eGameMode::Game;
}

}  // namespace

void zMenuInit(u32 sceneID) {
    sInMenu = true;
    zGameEnterScene(sceneID, false);
}

// The scene is set up before the player, camera and events that rely on it. `runScene` still
// updates the player every frame, so its control is switched off at the end.
void zMenuSetup() {
    globals.player.maxHealth = 3;
    zSceneSetup();
    sAttractMode_timer = secondsUntilAttract;
    zGameSetupPlayer();
    zEnvStartingCamera(gCurEnv);
    xCameraUpdate(&globals.camera, -1.0f);
    xSkyDome_Setup();
    zSceneBroadcast({Event::ScenePrepare, Event::RoomPrepare});
    xUpdateCull_Update(globals.updateMgr, fullPass);
    zEntEvent(&globals.player.ent, Event::ControlOff);
}

u32 zMenuLoop() {
    if (sFirstBoot) {
        enter(eGameMode::Intro, GameState::IntroPlatform);
    } else {
        enter(eGameMode::Title, GameState::TitleStart);
    }
    zMusicNotify(MusicSituation::LevelStart);
    // The clock has no earlier time stamp on its first step, so without this the step would be
    // measured from 0.
    menuClock.skipWait();
    zGameExtras_NewGameReset();
    xScrFxFade(opaqueBlack, clearBlack, 0.0f, nullptr, true);

    u32 choice = 0;
    int framesToSettle = settlingFrames;
    do {
        choice = runFrame();
        // The first frames only count down. If the count were 2, the third frame would be the
        // first to look for a missing controller.
        if (framesToSettle > 0) {
            --framesToSettle;
        } else {
            zGameSetOstrich(_GameOstrich::InScene);
            noticeMissingController();
        }
        zObserverFrameEnd();
    } while (zMenuLoopContinue());

    zGameExtras_NewGameReset();
    return choice;
}

void zMenuExit() {
    zMusicKill();
    // Spares the music, which is why `zMusicKill` ends that separately.
    xSndStopAll(xSndAllButMusic);
    xCameraExit(&globals.camera);
    zSceneExit(false);
    sInMenu = false;
}
