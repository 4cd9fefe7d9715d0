#pragma once

/// The load and save screens. The menu packages hold their objects and their words; this chooses
/// what to show, and hears the player's answers through a dispatcher. A *card* here is a physical
/// slot.

#include <array>
#include <string>

#include "packages/save/iSaveGame.h"
#include "world/events/Event.h"
#include "world/events/EventArguments.h"

// Each runs frames of its own until the player has finished or gone back, and leaves the game mode
// that follows.

/// Gives the scene of the last game that was loaded, or "0000".
u32 zSaveLoad_LoadLoop();

/// Whether a game was saved.
bool zSaveLoad_SaveLoop();

/// Takes Back, Retry, OK, Select Card and Select Slot.
void zSaveLoad_DispatchCB(Event event, EventParams params);

// What the screens' texts show.

enum class CardAccess : s32 { None, Load, Save, Format };

/// The player's choices; -1 while there is none.
s32 zSaveLoad_getcard();
s32 zSaveLoad_getgame();

/// In blocks, as of the last look at the card's room.
s32 zSaveLoad_getMCavailable();
s32 zSaveLoad_getMCneeded();
CardAccess zSaveLoad_getMCAccessType();

struct zSaveLoadGame {
    static constexpr u8 noThumbnail = 0xFF;
    static constexpr const char* emptyLabel = "Empty";

    std::string label;
    std::string date;  ///< Begins "MM/DD/YYYY".
    s32 progress = 0;
    s32 size = 0;  ///< In blocks.
    u8 thumbIconIndex = 0;
};

/// The games on the card that was chosen last.
extern std::array<zSaveLoadGame, gameSlotCount> zSaveLoadGameTable;

/// True also for a slot that cards do not have.
bool zSaveLoad_slotIsEmpty(s32 slot);

/// Two lines about the game in a slot. Games with the same label are told apart by a number.
std::string zSaveLoad_BuildName(s32 slot);
