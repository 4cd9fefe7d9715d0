#pragma once

/// The running game as a game file: what the save and load screens and the autosave all do.

#include "packages/save/xSaveGame.h"

/// What the screens and the start-up check take a save block's size to be.
inline constexpr s32 savedGameBytes = 52'224;

enum class SaveOutcome : s32 {
    Failed = -1,
    Done = 1,
    Damaged = 7,  ///< The card, when saving; the saved game, when loading.
    CardRemoved = 8,
};

/// Each uses an open session of its mode, which the caller closes. `card` is a physical slot.
SaveOutcome zSaveFileWrite(st_XSAVEGAME_DATA* session, s32 card, s32 gameSlot);

/// `Damaged` for a block that fails its checks, and `Failed` also for a sound one whose records are
/// refused, such as one that resumes in a scene that this disc cannot play.
SaveOutcome zSaveFileRead(st_XSAVEGAME_DATA* session, s32 card, s32 gameSlot);

/// The scene of the last game that was read; "0000" before the first.
u32 zSaveFileSceneRead();

/// The clients that `zSaveFileRead` registers.
void zSaveFileAddLoadClients(st_XSAVEGAME_DATA* session);
