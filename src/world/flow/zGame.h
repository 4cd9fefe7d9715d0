#pragma once

/// A scene that is being played: built, set up, run frame by frame, and left.

#include "platform/base/vectors.h"
#include "player/zPlayerSettings.h"
#include "world/flow/zGameState.h"

struct xPortalAsset;

/// The first frames of a loop, in which nothing is saved and no notice interrupts.
inline constexpr int settlingFrames = 10;

extern u32 gFrameCount;  ///< Frames that the game and front-end loops have run.

/// Whether the last portal led out of its level, which makes the next scene send Level Begin.
extern bool gLevelChanged;

/// Who takes over after the next scene switch; `Character::None` for no change.
extern Character gPendingPlayer;

/// Asks for an autosave right after the next scene switch.
extern bool gWaitingToAutoSave;

/// Development switches, cleared by the next `zGameInit`. With the first, leaving and building a
/// scene keep its `.KOZ` package in memory.
extern bool g_kavkozReloadKAV;
extern bool g_kavkozForcePortal;

void zGameInit(u32 sceneID);

/// `arrival` is the portal through which the player comes, if any.
void zGameSetup(const xPortalAsset* arrival = nullptr);

/// Runs frames until the game state asks for the front-end. Portals are taken inside it.
void zGameLoop();
void zGameExit();

/// Sets the player up from the scene's last `PLYR` asset and stores the first checkpoint.
void zGameSetupPlayer(const xPortalAsset* arrival = nullptr);

/// What the game and the front-end both begin with: the scene, its camera and the music.
void zGameEnterScene(u32 sceneID, bool reload);

/// False, and nothing moves, when there is no such marker.
bool zGameMovePlayerToMarker(u32 markerID);

/// Tells the sound layer where the camera and the player are.
void zGameUpdateListeners();

bool zGameLoopContinue();

/// Carries out what the game state asks for: pausing, a lost life, game over, a scene switch.
void zGameUpdateMode();

enum class PauseVerdict : u8 {
    Refused,
    Pause,
    Stall,  ///< The controller is gone, so nobody could work the pause menu.
};

PauseVerdict zGameOkToPause();
void zGamePause();
void zGameStall();

/// The loading screen. It shows neither the progress nor the message.
void zGameScreenTransitionBegin();
void zGameScreenTransitionUpdate(float progress, const char* message,
                                 iColor_tag color = {0, 0, 0, 255});
void zGameScreenTransitionEnd();

/// Shows the card that tells of the autosave after a portal.
void zGame_HackPostPortalAutoSaveDraw();

void xDrawBegin();
void xDrawEnd();
