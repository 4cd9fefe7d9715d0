#pragma once

/// Sessions with the memory cards. Only one is open at a time. A save or a load goes:
///
///     xSGInit, xSGTgtSelect, xSGGameSet, add the clients, xSGSetup, xSGProcess, xSGAsyncStatus,
///     xSGWrapup (where a load's clients are called), xSGDone
///
/// iSaveGame.h explains targets and physical slots. A *game slot* is one of a card's three files.

#include "packages/save/iSaveGame.h"
#include "packages/save/xSaveBlock.h"

s32 xSGStartup();
s32 xSGShutdown();

/// Null while another session is open.
st_XSAVEGAME_DATA* xSGInit(en_SAVEGAME_MODE mode);
bool xSGDone(st_XSAVEGAME_DATA* session);

void xSGGameSet(st_XSAVEGAME_DATA* session, s32 gameSlot);

/// The short form is for loading, from the slot that has been set.
bool xSGSetup(st_XSAVEGAME_DATA* session);
bool xSGSetup(st_XSAVEGAME_DATA* session, s32 gameSlot, std::string_view label, s32 progress,
              s64 extra, s32 thumbnail);

/// A save succeeds here even when the card refused it: `xSGAsyncStatus` tells.
bool xSGProcess(st_XSAVEGAME_DATA* session);
BlockResult xSGWrapup(st_XSAVEGAME_DATA* session);

enum class en_XSG_WHYFAIL : s32 { None, NoCard, NoRoom, Damaged, WriteFailed, Other };

/// How the last card operation ended. The outputs are written only after a failure.
CardOpStatus xSGAsyncStatus(st_XSAVEGAME_DATA* session, en_XSG_WHYFAIL* whyFail = nullptr,
                            const char** message = nullptr);

// Cards.

enum class CardFormat : s32 { DamagedOrAbsent = -1, Unformatted = 0, Formatted = 1 };

s32 xSGTgtCount(st_XSAVEGAME_DATA* session, s32* maximum = nullptr);
s32 xSGTgtPhysSlotIdx(st_XSAVEGAME_DATA* session, s32 target);

/// The target of the card in a physical slot, or -1 when there is none.
s32 xSGTgtOfPhysSlot(st_XSAVEGAME_DATA* session, s32 physicalSlot);

/// A card of another region counts as unformatted.
CardFormat xSGTgtIsFormat(st_XSAVEGAME_DATA* session, s32 target, bool* wrongEncoding = nullptr);
FormatResult xSGTgtFormatTgt(st_XSAVEGAME_DATA* session, s32 target);

/// Also reads the leaders of the card's games.
bool xSGTgtSelect(st_XSAVEGAME_DATA* session, s32 target);
bool xSGTgtHasGameDir(st_XSAVEGAME_DATA* session, s32 target);
bool xSGCheckMemoryCard(st_XSAVEGAME_DATA* session, s32 physicalSlot);
s32 xSGCheckForCorruptFiles(st_XSAVEGAME_DATA* session, char (&names)[gameSlotCount][64]);

/// For the selected card. `gameSlot` is the game to be overwritten, or -1. See `iSGTgtHaveRoom`.
bool xSGTgtHaveRoom(st_XSAVEGAME_DATA* session, s32 bytes, s32 gameSlot, s32* blocksNeeded,
                    s32* blocksFree, s32* filesNeeded);
bool xSGTgtHaveRoomStartup(st_XSAVEGAME_DATA* session, s32 bytes, s32 gameSlot, s32* blocksNeeded,
                           s32* blocksFree, s32* filesNeeded);

// The games on the selected card. On one without any, these give 0, "", null and -1.

s32 xSGGameSize(st_XSAVEGAME_DATA* session, s32 gameSlot);
bool xSGGameIsEmpty(st_XSAVEGAME_DATA* session, s32 gameSlot);
std::string xSGGameModDate(st_XSAVEGAME_DATA* session, s32 gameSlot);
const char* xSGGameLabel(st_XSAVEGAME_DATA* session, s32 gameSlot);
s32 xSGGameThumbIndex(st_XSAVEGAME_DATA* session, s32 gameSlot);
s32 xSGGameProgress(st_XSAVEGAME_DATA* session, s32 gameSlot);

/// The card and game slot that were last saved to or loaded from.
class XSGAutoData {
public:
    /// Connects to the card, so that its removal is noticed.
    bool SetCache(s32 target, s32 gameSlot, s32 physicalSlot);
    void Discard();

    /// Looks at the card.
    bool IsValid();
    void MarkInvalid() { valid_ = false; }

    s32 LastTarget() const { return target_; }
    s32 LastGame() const { return gameSlot_; }
    s32 LastPhysicalSlot() const { return physicalSlot_; }

    /// Connects again after a session has used the card layer's one record.
    void reconnect();

private:
    bool valid_ = false;
    s32 target_ = -1;
    s32 gameSlot_ = -1;
    s32 physicalSlot_ = noCardSlot;
    st_ISGSESSION* connection_ = nullptr;
};

XSGAutoData* xSGAutoSave_GetCache();
