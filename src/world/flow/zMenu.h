#pragma once

/// The front-end: an ordinary scene, run by a loop of its own between two games.

#include "platform/base/types.h"

/// Set by whoever plays a movie inside a frame, so that its length is not taken for a frame step.
inline bool menu_fmv_played = false;

void zMenuInit(u32 sceneID);
void zMenuSetup();

/// Runs until a game is chosen. Gives the scene to start on, or 0 for a new game on the configured
/// start scene.
u32 zMenuLoop();
void zMenuExit();

inline bool sInMenu = false;
inline bool sFirstBoot = true;

inline bool zMenuRunning() {
    return sInMenu;
}

/// True from power-on until the title screen is first reached.
inline bool zMenuIsFirstBoot() {
    return sFirstBoot;
}

inline void zMenuFirstBootSet(bool firstBoot) {
    sFirstBoot = firstBoot;
}
