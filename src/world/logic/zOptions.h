#pragma once

/// The commands with which dispatchers read and change the player's options and the game's state.

#include <optional>

#include "platform/base/types.h"

/// Volumes are levels from 0 to 10. The sound mode is 0 for mono and 1 for stereo.
enum class en_DISPATCH_COMMAND : s32 {
    GetPadConfig,
    SetPadConfig,  ///< There is only one.
    GetVibration,
    SetVibration,
    GetSoundMode,
    SetSoundMode,
    GetMasterVolume,  ///< There is no master volume.
    SetMasterVolume,
    RaiseMasterVolume,
    LowerMasterVolume,
    GetMusicVolume,
    SetMusicVolume,
    RaiseMusicVolume,
    LowerMusicVolume,
    GetEffectsVolume,
    SetEffectsVolume,
    RaiseEffectsVolume,
    LowerEffectsVolume,
    GetGameState,
    SetGameState,
    GetGameMode,
    SetGameMode,
};

/// Runs a command and gives the value that it is about, as it is afterwards. `input` is the value
/// to set, or the step to raise or lower by.
std::optional<s32> ZDSP_doCommand(en_DISPATCH_COMMAND command, s32 input = 1);

void WRAP_xsnd_setMusicVolume(s32 level);
void WRAP_xsnd_setSFXVolume(s32 level);

/// For an options screen that can be cancelled. Restoring before storing gives all zeros.
void zDispatcherStoreOptions();
void zDispatcherRestoreOptions();
