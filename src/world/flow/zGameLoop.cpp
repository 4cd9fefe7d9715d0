/// One frame of the game.

#include <algorithm>

#include "foundation/input/xPad.h"
#include "foundation/system/iTime.h"
#include "foundation/system/xTRC.h"
#include "packages/disc/iFile.h"
#include "packages/save/zAutoSave.h"
#include "packages/save/zSaveLoad.h"
#include "platform/kit/driver.h"
#include "player/rescue/oob_state.h"
#include "render/camera/zCamera.h"
#include "render/cinema/zCutsceneMgr.h"
#include "sound/xSnd.h"
#include "sound/zMusic.h"
#include "ui/hud/zHud.h"
#include "ui/menus/zUI.h"
#include "world/flow/zFrameClock.h"
#include "world/flow/zGame.h"
#include "world/flow/zGameExtras.h"
#include "world/flow/zGlobals.h"
#include "world/flow/zObserver.h"
#include "world/objects/zBusStop.h"
#include "world/scene/zScene.h"

// Runs the scene frame by frame from the first frame of play until the state leaves it.
// `zGameLoop` repeats `runFrame` while `zGameLoopContinue` agrees. Each frame reads the
// controller, simulates the world, draws it, and only then lets `zGameUpdateMode` act on what the
// state asks for, so a portal is taken after the old scene has been drawn. The steps share their
// data through `globals`, above all the player, the camera and the frame step.
u32 gFrameCount = 0;

namespace {

/// The player hears from this far above the feet.
constexpr float earHeight = 0.6f;

/// With one of these, the missing controller is reported even during a rescue.
constexpr Flags<zControlOwner> ownersThatAllowPadNotice = {
    zControlOwner::OutOfBounds, zControlOwner::TalkBox, zControlOwner::Taxi,
    zControlOwner::TeleportBox};

// An `s8` cannot hold 128, so a value at or below `-range` becomes `range` instead of being
// negated. With a range of 127, -128 gives 127 and 50 gives -50.
void mirror(s8& axis, s8 range) {
    axis = axis <= -range ? range : static_cast<s8>(-axis);
}

void applyMirrorCheats(PadStick& stick, s8 range) {
    const Flags<CheatFlag> cheats = zGameExtras_CheatFlags();
    if (cheats.has(CheatFlag::MirrorCameraX)) {
        mirror(stick.x, range);
    }
    if (cheats.has(CheatFlag::MirrorCameraY)) {
        mirror(stick.y, range);
    }
}

// With both directions held, the negative one wins. With neither, the stick keeps its own value.
void steerAxis(s8& axis, bool negative, bool positive, s8 range) {
    if (negative || positive) {
        axis = negative ? static_cast<s8>(-range) : range;
    }
}

void steerByDirectionPad(_tagxPad& pad, s8 range) {
    steerAxis(pad.mainStick.x, pad.on.has(PadButton::Left), pad.on.has(PadButton::Right), range);
    steerAxis(pad.mainStick.y, pad.on.has(PadButton::Up), pad.on.has(PadButton::Down), range);
}

void readController(float dt) {
    zUIUpdateMenuKeys();
    xPadUpdate(globals.padPort, dt);
    _tagxPad& pad = mPad[globals.padPort];
    // The limit keeps the cast within an `s8`: an `AnalogMax` of 200 becomes 127.
    const auto range = static_cast<s8>(std::min<u16>(globals.g.AnalogMax, INT8_MAX));
    applyMirrorCheats(pad.secondStick, range);
    if (!globals.g.CheatPlayerSwitch) {
        steerByDirectionPad(pad, range);
    }
    // Comes last because the mirroring and the direction pad work on raw stick units.
    xPadNormalizeAnalog(&pad, globals.g.AnalogMin, globals.g.AnalogMax);
}

void simulate(float dt) {
    // Kept for code that gets no step of its own, such as the game-over timer in
    // `zGameUpdateMode`.
    globals.frameStep = dt;
    zGameCheats(dt);
    iFileAsyncService();

    // Read once, before the scene update. If that update changes the mode, the player and the
    // camera still both move or both stand still in this frame.
    const bool paused = zGameIsPaused();
    zSceneUpdate(dt);
    if (!paused) {
        xEnt& player = globals.player.ent;
        player.update(&player, globals.sceneCur, dt);
    }

    // The player has moved by now, so sounds are placed by the new position. The camera's own
    // update comes later in the frame.
    zGameUpdateListeners();
    xSndUpdate();
    zSceneUpdateSFXWidgets();
    zhud::update(dt);
    if (!paused) {
        zCameraUpdate(&globals.camera, dt);
    }
}

void present(float dt) {
    xCamera* camera = &globals.camera;
    xCameraFXBegin(camera);
    xCameraFXUpdate(camera, dt);
    zScene_UpdateFlyToInterface(dt);

    xCameraBegin(camera, true);
    zSceneRender();
    xCameraEnd(camera, dt, true);
    RwGameCubeSetMinRetraceCount(0);
    xCameraShowRaster(camera);
    xCameraFXEnd(camera);
}

void noticeMissingController() {
    const bool missing = gTrcPad[globals.padPort].state != TRCState::PadInserted;
    const bool mayInterrupt =
        !gBusStopIsRunning && (oob_state::IsPlayerInControl() ||
                               globals.player.controlOff.hasAny(ownersThatAllowPadNotice));
    // The latch limits the notice to one, although the condition holds in every frame while the
    // controller is away.
    if (missing && mayInterrupt && !globals.padNoticeLatch) {
        globals.padNoticeLatch = true;
        xTRCPad(globals.padPort, TRCState::PadMissing);
    }
}

void runFrame() {
    const float dt = gFrameClock.step(iZoruGet(), globals.slowMotion);
    readController(dt);
    if (iTRCDisk::CheckDVDAndResetState()) {
        zMusicNotify(MusicSituation::DiscRecovered);
    }
    simulate(dt);
    present(dt);
    zMusicUpdate(dt);
    zGameUpdateMode();
    ++gFrameCount;
}

}  // namespace

void zGameUpdateListeners() {
    // A copy, so that raising the ears does not lift the player.
    xMat4x3 ears = globals.player.ent.frame->mat;
    ears.pos.y += earHeight;
    xSndSetListenerData(sound_listener_type::Camera, globals.camera.matrix);
    xSndSetListenerData(sound_listener_type::Player, ears);
}

void zGameLoop() {
    zGameStateSwitch(GameState::Play);
    // Restarted after loading, so that the load does not count as one very long first frame.
    gFrameClock.restartOneFrameBack(iZoruGet());
    if (globals.cutsceneMgr) {
        zCutsceneMgrFinishLoad(globals.cutsceneMgr);
    }

    // Until these frames have passed, the program does not count as being in the scene, and
    // neither the controller notice nor the autosave runs.
    int framesToSettle = settlingFrames;
    do {
        runFrame();
        if (framesToSettle > 0) {
            --framesToSettle;
        } else {
            zGameSetOstrich(_GameOstrich::InScene);
            noticeMissingController();
            zSaveLoadAutoSaveUpdate();
        }
        zObserverFrameEnd();
    } while (zGameLoopContinue());
}

// Outside game mode the loop goes on, so a pause or a stall does not end the game. In game mode,
// `zGameUpdateMode` has by now turned a lost life or a scene switch back into play, while `Exit`
// and `Dead` end the loop.
bool zGameLoopContinue() {
    if (zGameModeGet() == eGameMode::Game) {
        const GameState state = zGameStateGet();
        return state == GameState::Play || state == GameState::GameOver || state == GameState::Hold;
    }
    if (zGameModeGet() == eGameMode::Save) {
        zSaveLoad_SaveLoop();
        // The time spent in the save screens must not reach the next frame as one long step.
        gFrameClock.restart(iZoruGet());
    }
    return true;
}
