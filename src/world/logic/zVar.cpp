/*
 * Gives game state as unsigned numbers that can be looked up by the hash of a name. zVarFind walks
 * a table that pairs names with functions, and the caller then runs the function it gets, with an
 * object for the variables that need one. Nothing is cached: the numbers are read from globals,
 * the sound system, the clock or the memory card at each call. The three sound functions are also
 * called directly, by the options and the text variables.
 */
#include "world/logic/zVar.h"

#include <cctype>

#include "foundation/system/iSystem.h"
#include "foundation/text/xStrHash.h"
#include "packages/save/xSaveGame.h"
#include "platform/base/convert.h"
#include "sound/xSnd.h"
#include "world/flow/zGlobals.h"
#include "world/logic/xCounter.h"
#include "world/scene/zScene.h"
#include "world/scene/zSceneCode.h"

namespace {

u32 volumeLevel(sound_category category) {
    // Adding 0.5 rounds to the nearest level: a volume of 0.66 gives 7.1 and so level 7. It also
    // keeps a fraction that is stored slightly too low from losing a level when it is read back.
    return saturate<u32>(gSnd.volumeOf(category) * 10.0f + 0.5f);
}

/// The card that the game is saved on, or else the first that is present.
bool selectCurrentCard(st_XSAVEGAME_DATA* session) {
    const s32 card = xSGAutoSave_GetCache()->LastPhysicalSlot();
    // The cache names a physical slot, whereas the selection takes a target index, so the slot is
    // converted first.
    return xSGTgtSelect(session, card == noCardSlot ? 0 : xSGTgtOfPhysSlot(session, card));
}

/// A bit for each of the first two game slots that holds a game.
u32 zVarEntryCB_MCAvailable(xBase*) {
    st_XSAVEGAME_DATA* session = xSGInit(en_SAVEGAME_MODE::Load);
    u32 usedSlots = 0;
    // With no session or no card to select, the answer stays 0, the same as for a card without
    // games.
    if (session && selectCurrentCard(session)) {
        for (s32 slot = 0; slot < 2; ++slot) {
            // A game in slot 0 alone gives 1, in slot 1 alone gives 2, and in both gives 3.
            usedSlots |= u32{!xSGGameIsEmpty(session, slot)} << slot;
        }
    }
    xSGDone(session);
    return usedSlots;
}

u32 zVarEntryCB_VibrationOn(xBase*) {
    return globals.rumbleOn;
}

/// 1 for A, up to 26.
u32 zVarEntryCB_CurrentSceneLetter(xBase*) {
    // Needs a current scene, as does the room number below.
    const SceneCodeText code(globals.sceneCur->sceneID);
    // The cast matters because toupper is undefined for negative values, which a plain char can
    // hold. 'M' gives 13.
    return std::toupper(static_cast<u8>(code.text[0])) - 'A' + 1;
}

/// 1301 for "MD01".
u32 zVarEntryCB_CurrentRoom(xBase*) {
    const SceneCodeText code(globals.sceneCur->sceneID);
    // For "MD01" that is 13 * 100 + 0 * 10 + 1. The third and fourth characters must be digits for
    // the sum to make sense.
    return zVarEntryCB_CurrentSceneLetter(nullptr) * 100 + (code.text[2] - '0') * 10 +
           (code.text[3] - '0');
}

u32 zVarEntryCB_CurrentLevelPickup(xBase*) {
    return globals.player.levelPickupCount;
}

u32 zVarEntryCB_CurrentLevelGrumsSocks(xBase*) {
    return globals.player.levelSocks;
}

u32 zVarEntryCB_TotalGrumsSocks(xBase*) {
    return globals.player.totalSocks;
}

u32 zVarEntryCB_Shinies(xBase*) {
    return globals.player.shinies;
}

u32 zVarEntryCB_Spatulas(xBase*) {
    return globals.player.spatulas;
}

u32 zVarEntryCB_Date(xBase*) {
    // Month 3 and day 5 give 305, so within a year later dates compare as greater.
    return iGetMonth() * 100 + iGetDay();
}

u32 zVarEntryCB_Hour(xBase*) {
    return iGetHour();
}

u32 zVarEntryCB_Minute(xBase*) {
    return iGetMinute();
}

/// A negative count becomes a very large number.
u32 zVarEntryCB_CounterValue(xBase* object) {
    const auto* counter = objectCast<_xCounter>(object);
    // An object that is not a counter gives 0, and a count of -1 gives 4294967295.
    return counter ? static_cast<u32>(counter->count) : 0;
}

u32 zVarEntryCB_IsEnabled(xBase* object) {
    return object && xBaseIsEnabled(object);
}

u32 zVarEntryCB_IsVisible(xBase* object) {
    const xEnt* entity = entityCast(object);
    return entity && xEntIsVisible(entity);
}

// An entry is found by the hash of its name, so changing even one character or its punctuation
// changes the number that zVarFind must be given.
constexpr zVarEntry zVarEntryTable[] = {
    {varName::soundMode, zVarEntryCB_SndMode},
    {"Music Volume", zVarEntryCB_SndMusicVol},
    {"SFX Volume", zVarEntryCB_SndFXVol},
    {"Memory Card Available", zVarEntryCB_MCAvailable},
    {varName::vibrationOn, zVarEntryCB_VibrationOn},
    {"Letter of scene", zVarEntryCB_CurrentSceneLetter},
    {"Room", zVarEntryCB_CurrentRoom},
    {"Current Level Collectable", zVarEntryCB_CurrentLevelPickup},
    {"Grum's Socks", zVarEntryCB_CurrentLevelGrumsSocks},
    {varName::totalGrumsSocks, zVarEntryCB_TotalGrumsSocks},
    {"Shiny Objects", zVarEntryCB_Shinies},
    {varName::goldenSpatulas, zVarEntryCB_Spatulas},
    {"Current Date", zVarEntryCB_Date},
    {"Current Hour", zVarEntryCB_Hour},
    {"Current Minute", zVarEntryCB_Minute},
    {varName::counterValue, zVarEntryCB_CounterValue},
    {"Is Enabled (0=No, 1=Yes)", zVarEntryCB_IsEnabled},
    {varName::isVisible, zVarEntryCB_IsVisible},
};

}  // namespace

/// Should two names share a hash, the later one counts.
const zVarEntry* zVarFind(u32 nameHash) {
    // Hashes the names at each call and does not stop at a match. The result points into the
    // constant table, so it stays valid and may be kept.
    const zVarEntry* found = nullptr;
    for (const zVarEntry& entry : zVarEntryTable) {
        if (xStrHash(entry.name) == nameHash) {
            found = &entry;
        }
    }
    return found;
}

u32 zVarEntryCB_SndMode(xBase*) {
    return gSnd.stereo;
}

u32 zVarEntryCB_SndMusicVol(xBase*) {
    return volumeLevel(sound_category::Music);
}

// Reads Effects alone; WRAP_xsnd_setSFXVolume gives Speech and Interface the same volume.
u32 zVarEntryCB_SndFXVol(xBase*) {
    return volumeLevel(sound_category::Effects);
}
