/// What the game state asks for at the end of a frame.

#include <utility>

#include "effects/screen/xScrFx.h"
#include "foundation/input/xPad.h"
#include "foundation/system/iTime.h"
#include "foundation/system/xTRC.h"
#include "packages/save/zAutoSave.h"
#include "player/zEntPlayer.h"
#include "render/cinema/zCutsceneMgr.h"
#include "ui/menus/zMenuNames.h"
#include "world/events/zEvent.h"
#include "world/flow/zFrameClock.h"
#include "world/flow/zGame.h"
#include "world/flow/zGlobals.h"
#include "world/flow/zScreens.h"
#include "world/flow/zSoak.h"
#include "world/scene/zPortal.h"
#include "world/scene/zScene.h"

// Acts at the end of each frame on the mode and state that the frame has left behind. In play,
// `zGameUpdateMode` answers Start. In the other states it takes the pending portal, resets the
// scene after a lost life or runs the game-over countdown, then sets the state that follows. Start
// goes through `zGameOkToPause` and ends in the pause menu, in a stall without a menu, or in a
// refusal. The portal path depends on its order: the old scene is left before the new one is set
// up, and the autosave, checkpoint and change of character follow.
Character gPendingPlayer = Character::None;
bool gWaitingToAutoSave = false;

namespace {

// The countdown outlasts the fade by half a second, so the screen stays black for a moment before
// the game ends.
constexpr float gameOverSeconds = 5.0f;
constexpr float gameOverFadeSeconds = 4.5f;

// Start still works while one of these holds the player's controls. Any other owner blocks it.
constexpr Flags<zControlOwner> ownersThatAllowPause = {
    zControlOwner::SpareLow, zControlOwner::SpareHigh, zControlOwner::GrumboBoss,
    zControlOwner::Bungee, zControlOwner::Springboard};

// Zero means that no countdown is running, which is how `updateGameOver` knows its first frame.
float sGameOverTimer = 0.0f;

bool startPressed() {
    return mPad[globals.padPort].pressed.has(PadButton::Start);
}

bool hasPauseMenu() {
    return globals.sceneCur->sceneID != ballPlaygroundScene;
}

bool mayStop() {
    return !globals.cutsceneMgr && !zGameIsPaused() &&
           globals.player.controlOff.without(ownersThatAllowPause).none();
}

// `zGameOkToPause` also refuses in a scene without a pause menu, so that case is tested again
// here. In the ball playground the verdict is `Refused`, yet Start stalls the game if nothing else
// forbids it.
void answerStart() {
    const PauseVerdict verdict = zGameOkToPause();
    if (verdict == PauseVerdict::Pause) {
        zGamePause();
    } else if (verdict == PauseVerdict::Stall || (mayStop() && !hasPauseMenu())) {
        zGameStall();
    } else {
        xTRCReset();
    }
}

void autoSaveAfterPortal() {
    zGame_HackPostPortalAutoSaveDraw();
    zSaveLoadPreAutoSave(true);
    if (!zSaveLoad_DoAutoSave()) {
        zEntEvent(menuName::autoSaveFailed, Event::Visible);
    }
    zEntEvent(menuName::savingIcon, Event::Invisible);
    zSaveLoadPreAutoSave(false);
    // Cleared after a failed save too, so the next portal does not try again by itself.
    gWaitingToAutoSave = false;
}

// A soak run, or an ID that finds nothing, falls back on the scene's first camera. Without any
// camera, no checkpoint is stored.
void storeArrivalCheckpoint(u32 cameraID) {
    const xBase* camera = gSoak ? nullptr : zSceneFindObject(cameraID);
    if (!camera) {
        camera = zSceneGetObject(BaseType::Camera, 0);
    }
    if (camera) {
        const xEntFrame& player = *globals.player.ent.frame;
        zEntPlayer_StoreCheckPoint(&player.mat.pos, player.rot.angle, camera->id);
    }
}

/// Takes a copy, since the portal goes with its scene.
void takePortal(const xPortalAsset portal) {
    // The cutscene has to be finished while its scene still exists.
    if (globals.cutsceneMgr) {
        zCutsceneMgrFinishExit(globals.cutsceneMgr);
    }
    zGameExit();
    zGameInit(packSceneCode(portal.sceneID));
    zGameSetup(&portal);

    if (gWaitingToAutoSave) {
        autoSaveAfterPortal();
    }
    if (globals.cutsceneMgr) {
        zCutsceneMgrFinishLoad(globals.cutsceneMgr);
    }
    storeArrivalCheckpoint(portal.assetCameraID);
    if (gPendingPlayer != Character::None) {
        // The exchange clears the request, so it changes the character only once.
        gCurrentPlayer = std::exchange(gPendingPlayer, Character::None);
    }
    gFrameClock.restartOneFrameBack(iZoruGet());
}

// The first call starts the fade and sets the timer to 5 seconds without counting. Later calls
// subtract the frame step, so at 60 frames a second the exit comes about 300 frames later.
void updateGameOver() {
    if (sGameOverTimer == 0.0f) {
        sGameOverTimer = gameOverSeconds;
        xScrFxFade(clearBlack, opaqueBlack, gameOverFadeSeconds, nullptr, true);
        return;
    }
    sGameOverTimer -= globals.frameStep;
    if (sGameOverTimer <= 0.0f) {
        sGameOverTimer = 0.0f;
        zGameStateSwitch(GameState::Exit);
    }
}

void updateGameState() {
    switch (zGameStateGet()) {
        case GameState::Play:
            iZoruGameAdvance(globals.frameStep);
            if (startPressed()) {
                answerStart();
            }
            break;
        case GameState::SceneSwitch:
            // Level data can ask for this state without having named a portal.
            if (const _zPortal* portal = globals.sceneCur->pendingPortal) {
                takePortal(*portal->asset);
            }
            // Done even without a portal, since `zGameLoopContinue` would take a lasting
            // `SceneSwitch` as the end of the game.
            zGameStateSwitch(GameState::Play);
            break;
        case GameState::LoseChance:
            zSceneReset();
            zGameStateSwitch(GameState::Play);
            break;
        case GameState::GameOver:
            updateGameOver();
            break;
        case GameState::Exit:
            // Drops a countdown cut short by another way out, so that the next game over starts
            // with a full fade.
            sGameOverTimer = 0.0f;
            break;
        default:
            break;
    }
}

}  // namespace

void zGameUpdateMode() {
    if (zGameModeGet() == eGameMode::Stall && startPressed()) {
        xTRCReset();
    } else if (zGameModeGet() == eGameMode::Game) {
        // Runs before `updateGameState`, so a state set here is acted on in the same frame.
        if (gSoak && zGameStateGet() == GameState::Play && !globals.cutsceneMgr) {
            zSoakUpdate();
        }
        updateGameState();
    }
}

PauseVerdict zGameOkToPause() {
    if (!mayStop() || !hasPauseMenu()) {
        return PauseVerdict::Refused;
    }
    const bool padMissing = gTrcPad[globals.padPort].state == TRCState::PadMissing;
    return padMissing ? PauseVerdict::Stall : PauseVerdict::Pause;
}

void zGamePause() {
    if (zGameIsPaused()) {
        return;
    }
    if (!hasPauseMenu()) {
        zGameStall();
        return;
    }
    zEntEvent(menuName::pauseClick, Event::Play);
    for (const char* notice :
         {menuName::savingIcon, menuName::autoSaveFailed, menuName::saveCompleted}) {
        zEntEvent(notice, Event::Invisible);
    }
    xPadDestroyRumbleChain(globals.padPort);
    // The mode goes first because the state's number is looked up in the current mode. `PauseMain`
    // is 0, which in game mode would be announced as `FirstTime`.
    zGameModeSwitch(eGameMode::Pause);
    zGameStateSwitch(GameState::PauseMain);
}

void zGameStall() {
    if (zGameIsPaused()) {
        return;
    }
    // The state is left alone, so a return to game mode finds it as it was.
    zGameModeSwitch(eGameMode::Stall);
    xPadDestroyRumbleChain(globals.padPort);
    zEntEvent(menuName::pauseClick, Event::Play);
}
