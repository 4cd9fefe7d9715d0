#include "packages/save/zSaveFile.h"

#include <algorithm>
#include <cctype>

#include "foundation/input/xPad.h"
#include "packages/save/xSerialSaveGame.h"
#include "packages/xST.h"
#include "packages/xSerial.h"
#include "sound/xSnd.h"
#include "world/flow/zGlobals.h"
#include "world/logic/zVar.h"
#include "world/scene/zScene.h"
#include "world/scene/zSceneCode.h"

namespace {

constexpr u32 roomClient = fourCC("ROOM");
constexpr u32 preferencesClient = fourCC("PREF");
constexpr s32 sceneCodeLength = 4;

u32 sceneRead = fourCC("0000");
bool roomWasRead = false;

/// The ball playground cannot be resumed in: a game saved there goes on in the town.
u32 sceneToResume() {
    const u32 current = globals.sceneCur->sceneID;
    return current == ballPlaygroundScene ? townScene : current;
}

bool measureRoom(void*, st_XSAVEGAME_DATA*, s32* needed, s32* reserved) {
    *needed = xSGWriteStrLen("TEMP");
    *reserved = 2 * *needed;
    return true;
}

bool saveRoom(void*, st_XSAVEGAME_DATA* session, st_XSAVEGAME_WRITECONTEXT* context) {
    xSGWriteData(session, context, SceneCodeText(sceneToResume()).text, sceneCodeLength);
    return true;
}

/// A sound block may still hold any four bytes here. The code becomes a path on the disc, so it
/// must be letters and digits; and a game saved with another disc may name a scene that this one
/// lacks, or a package that holds no scene, either of which would stop the program.
bool isSceneToResume(const char (&code)[sceneCodeLength]) {
    const bool isCode =
        std::ranges::all_of(code, [](u8 character) { return std::isalnum(character); });
    return isCode && !zSceneIsResidentPackage(packSceneCode(code)) &&
           xSTSceneExists(packSceneCode(code));
}

bool loadRoom(void*, st_XSAVEGAME_DATA* session, st_XSAVEGAME_READCONTEXT* context, u32, s32) {
    char code[sceneCodeLength] = {};
    if (xSGReadData(session, context, code, sceneCodeLength) != sceneCodeLength ||
        !isSceneToResume(code)) {
        return false;
    }
    sceneRead = packSceneCode(code);
    roomWasRead = true;
    return true;
}

struct Preferences {
    be<u32> soundMode;  ///< Saved, but the console's own setting wins.
    be<float> musicVolume;
    be<float> effectsVolume;
    be<s32> rumble;
};

bool measurePreferences(void*, st_XSAVEGAME_DATA*, s32* needed, s32* reserved) {
    *needed = sizeof(Preferences);
    *reserved = 2 * sizeof(Preferences);
    return true;
}

bool savePreferences(void*, st_XSAVEGAME_DATA* session, st_XSAVEGAME_WRITECONTEXT* context) {
    const Preferences saved = {zVarEntryCB_SndMode(), gSnd.volumeOf(sound_category::Music),
                               gSnd.volumeOf(sound_category::Effects), globals.rumbleOn};
    return xSGWriteData(session, context, &saved, sizeof saved, 1) == 1;
}

/// Not a number counts as silence.
float validVolume(float volume) {
    return volume > 0.0f ? std::min(volume, 1.0f) : 0.0f;
}

bool loadPreferences(void*, st_XSAVEGAME_DATA* session, st_XSAVEGAME_READCONTEXT* context, u32,
                     s32) {
    Preferences saved;
    if (xSGReadData(session, context, &saved, sizeof saved, 1) == 1) {
        xSndSetCategoryVol(sound_category::Music, validVolume(saved.musicVolume));
        for (const auto category :
             {sound_category::Effects, sound_category::Speech, sound_category::Interface}) {
            xSndSetCategoryVol(category, validVolume(saved.effectsVolume));
        }
        globals.rumbleOn = saved.rumble != 0;
        xPadRumbleEnable(globals.padPort, globals.rumbleOn);
    }
    return true;
}

SaveOutcome outcomeOf(en_XSG_WHYFAIL reason) {
    switch (reason) {
        case en_XSG_WHYFAIL::Damaged:
        case en_XSG_WHYFAIL::Other:
            return SaveOutcome::Damaged;
        case en_XSG_WHYFAIL::NoCard:
        case en_XSG_WHYFAIL::WriteFailed:
            return SaveOutcome::CardRemoved;
        default:
            return SaveOutcome::Failed;
    }
}

}  // namespace

SaveOutcome zSaveFileWrite(st_XSAVEGAME_DATA* session, s32 card, s32 gameSlot) {
    if (!xSGCheckMemoryCard(session, card)) {
        return SaveOutcome::CardRemoved;
    }
    xSGTgtSelect(session, xSGTgtOfPhysSlot(session, card));

    zSceneSave(globals.sceneCur);
    xSGAddSaveClient(session, roomClient, nullptr, measureRoom, saveRoom);
    xSGAddSaveClient(session, preferencesClient, nullptr, measurePreferences, savePreferences);
    xSerial_svgame_register(session, en_SAVEGAME_MODE::Save);

    en_XSG_WHYFAIL reason = en_XSG_WHYFAIL::None;
    const bool written = xSGSetup(session, gameSlot, zSceneGetLevelName(sceneToResume()),
                                  zSceneCalcProgress(), 0, zSceneGetLevelIndex()) &&
                         xSGProcess(session) &&
                         xSGAsyncStatus(session, &reason) == CardOpStatus::Succeeded &&
                         xSGWrapup(session) == BlockResult::Done;
    if (!xSGCheckMemoryCard(session, card)) {
        return SaveOutcome::CardRemoved;
    }
    return written ? SaveOutcome::Done : outcomeOf(reason);
}

void zSaveFileAddLoadClients(st_XSAVEGAME_DATA* session) {
    xSGAddLoadClient(session, roomClient, nullptr, loadRoom);
    xSGAddLoadClient(session, preferencesClient, nullptr, loadPreferences);
    xSerial_svgame_register(session, en_SAVEGAME_MODE::Load);
}

SaveOutcome zSaveFileRead(st_XSAVEGAME_DATA* session, s32 card, s32 gameSlot) {
    xSGTgtSelect(session, xSGTgtOfPhysSlot(session, card));
    xSGGameSet(session, gameSlot);
    zSaveFileAddLoadClients(session);
    if (!xSGSetup(session) || !xSGProcess(session) ||
        xSGAsyncStatus(session) != CardOpStatus::Succeeded) {
        return SaveOutcome::Failed;
    }

    roomWasRead = false;
    const BlockResult result = xSGWrapup(session);
    if (result == BlockResult::Done && roomWasRead) {
        return SaveOutcome::Done;
    }
    if (result != BlockResult::BadBlock) {
        // The objects' state may have been read already, and must not leak into a new game.
        xSerialWipeMainBuffer();
    }
    // A block without its room would resume wherever the last game was loaded.
    return result == BlockResult::Failed ? SaveOutcome::Failed : SaveOutcome::Damaged;
}

u32 zSaveFileSceneRead() {
    return sceneRead;
}
