#pragma once

/// Once the player has saved or loaded through the menus, the game saves itself to the same place.

#include "platform/base/types.h"

/// Makes that card (a physical slot) and game slot the place. No session may be open.
void zSaveLoadEnableAutoSave(s32 card, s32 gameSlot);

/// The card last saved to or loaded from, for the notices.
s32 zSaveLoadGetAutoSaveCard();
void zSaveLoadSetAutoSaveCard(s32 card);

/// Says that an autosave is coming, or no longer. The reset button waits meanwhile.
void zSaveLoadPreAutoSave(bool pending);
bool zSaveLoadGetPreAutoSave();

/// Shows the notice of a pending autosave, or gives that up when the card is gone.
void zSaveLoadAutoSaveUpdate();

/// A failure turns autosaving off.
bool zSaveLoad_DoAutoSave();
