/*
 * Keeps the place for autosaving, watches its card while an autosave is pending, and writes the
 * game there. The place itself lives in the cache of xSaveGame.cpp; this code adds the switch in
 * globals and the pending flag. Each autosave gives up the place first and sets it again only
 * after success.
 */
#include "packages/save/zAutoSave.h"

#include "foundation/system/iTRC.h"
#include "packages/save/zSaveFile.h"
#include "ui/menus/zMenuNames.h"
#include "world/events/zEvent.h"
#include "world/flow/zGameState.h"
#include "world/flow/zGlobals.h"

namespace {

bool preAutoSaving = false;
s32 autoSaveCard = 0;

}  // namespace

void zSaveLoadEnableAutoSave(s32 card, s32 gameSlot) {
    xSGAutoSave_GetCache()->Discard();
    // This session serves only to turn the physical slot into a target. It is closed before
    // SetCache connects, because both use the card layer's one record.
    st_XSAVEGAME_DATA* session = xSGInit(en_SAVEGAME_MODE::Load);
    const s32 target = xSGTgtOfPhysSlot(session, card);
    xSGDone(session);

    xSGAutoSave_GetCache()->SetCache(target, gameSlot, card);
    autoSaveCard = card;
    globals.autoSaveAvailable = true;
}

s32 zSaveLoadGetAutoSaveCard() {
    return autoSaveCard;
}

void zSaveLoadSetAutoSaveCard(s32 card) {
    autoSaveCard = card;
}

void zSaveLoadPreAutoSave(bool pending) {
    preAutoSaving = pending;
    if (pending) {
        ResetButton::DisableReset();
    } else {
        ResetButton::EnableReset();
    }
}

bool zSaveLoadGetPreAutoSave() {
    return preAutoSaving;
}

void zSaveLoadAutoSaveUpdate() {
    const s32 card = xSGAutoSave_GetCache()->LastPhysicalSlot();
    if (!globals.autoSaveAvailable || zGameModeGet() == eGameMode::Pause || !preAutoSaving ||
        card == noCardSlot) {
        return;
    }
    autoSaveCard = card;

    const CardResult probe = CARDProbeEx(card);
    // A busy card is still present, so it does not end the autosave.
    if (probe == CardResult::Ready || probe == CardResult::Busy) {
        zEntEvent(menuName::savingIcon, Event::Visible);
        return;
    }
    zEntEvent(menuName::savingIcon, Event::Invisible);
    zEntEvent(menuName::autoSaveFailed, Event::Visible);
    globals.autoSaveAvailable = false;
    zSaveLoadPreAutoSave(false);
}

bool zSaveLoad_DoAutoSave() {
    XSGAutoData& cache = *xSGAutoSave_GetCache();
    const bool cardIsThere = cache.IsValid();
    const s32 card = cache.LastPhysicalSlot();
    const s32 gameSlot = cache.LastGame();
    // Discard resets the cache, so the card and game slot are copied out first.
    cache.Discard();
    globals.autoSaveAvailable = false;
    if (!cardIsThere) {
        return false;
    }

    st_XSAVEGAME_DATA* session = xSGInit(en_SAVEGAME_MODE::Save);
    const bool saved = zSaveFileWrite(session, card, gameSlot) == SaveOutcome::Done;
    xSGDone(session);
    if (saved) {
        zSaveLoadEnableAutoSave(card, gameSlot);
    }
    return saved;
}
