/*
 * Carries out the option and state commands, and keeps one copy of the options for an options
 * screen to go back to. ZDSP_doCommand first lets change act and then lets report read the value
 * afresh from globals, the sound variables or the game state, so the answer shows what really took
 * effect. Music and effects volumes are handled as whole levels here and become fractions just
 * before they go to the sound system.
 */
#include "world/logic/zOptions.h"

#include <algorithm>

#include "foundation/input/zRumble.h"
#include "sound/iSnd.h"
#include "sound/xSnd.h"
#include "sound/zMusic.h"
#include "world/flow/zGameState.h"
#include "world/flow/zGlobals.h"
#include "world/logic/zVar.h"

namespace {

// Holds volumes as levels, not as the exact fractions, so a volume of 0.75 is stored as 8 and
// comes back as 0.8.
struct StoredOptions {
    bool vibration = false;
    bool stereo = false;
    s32 musicLevel = 0;
    s32 effectsLevel = 0;
};

// A single copy shared by every caller: storing again replaces what was stored before.
StoredOptions stored;

s32 musicLevel() {
    return static_cast<s32>(zVarEntryCB_SndMusicVol());
}

s32 effectsLevel() {
    return static_cast<s32>(zVarEntryCB_SndFXVol());
}

// Level 7 gives 0.7. The clamp lets callers step past either end: 11 gives 1.0 and -1 gives 0.0.
float volumeOf(s32 level) {
    return std::clamp(static_cast<float>(level) * 0.1f, 0.0f, 1.0f);
}

void setVibration(bool on) {
    globals.rumbleOn = on;
    xPadRumbleEnable(globals.padPort, on);
}

void change(en_DISPATCH_COMMAND command, s32 input) {
    using enum en_DISPATCH_COMMAND;
    switch (command) {
        case SetVibration:
            // The hum answers a real change. Setting the value that is already there does nothing,
            // and the rumble is enabled or disabled before the hum is started.
            if (globals.rumbleOn != (input != 0)) {
                setVibration(input != 0);
                zRumbleStart(globals.padPort, _tagTWRumbleType::LongHum);
            }
            break;
        case SetSoundMode:
            // Other inputs leave the sound mode alone.
            if (input == 0 || input == 1) {
                iSndStereo(input == 1);
            }
            break;
        case SetMusicVolume:
            WRAP_xsnd_setMusicVolume(input);
            break;
        case RaiseMusicVolume:
            WRAP_xsnd_setMusicVolume(musicLevel() + input);
            break;
        case LowerMusicVolume:
            WRAP_xsnd_setMusicVolume(musicLevel() - input);
            break;
        case SetEffectsVolume:
            WRAP_xsnd_setSFXVolume(input);
            break;
        case RaiseEffectsVolume:
            WRAP_xsnd_setSFXVolume(effectsLevel() + input);
            break;
        case LowerEffectsVolume:
            WRAP_xsnd_setSFXVolume(effectsLevel() - input);
            break;
        case SetGameState:
            zGameStateSwitch(GameState{input});
            break;
        case SetGameMode:
            zGameModeSwitch(eGameMode{input});
            break;
        // The commands that only read end here, as do those for the pad configuration and the
        // master volume.
        default:
            break;
    }
}

// Commands about the same value share an answer, so a Set or Raise reports like its Get. Nullopt
// means that there is no value to report, as for the master volume.
std::optional<s32> report(en_DISPATCH_COMMAND command) {
    using enum en_DISPATCH_COMMAND;
    switch (command) {
        case GetPadConfig:
        case SetPadConfig:
            return 0;
        case GetVibration:
            return globals.rumbleOn;
        case GetSoundMode:
        case SetSoundMode:
            return zVarEntryCB_SndMode();
        case GetMusicVolume:
        case SetMusicVolume:
        case RaiseMusicVolume:
        case LowerMusicVolume:
            return musicLevel();
        case GetEffectsVolume:
        case SetEffectsVolume:
        case RaiseEffectsVolume:
        case LowerEffectsVolume:
            return effectsLevel();
        case GetGameState:
        case SetGameState:
            return static_cast<s32>(zGameStateGet());
        case GetGameMode:
        case SetGameMode:
            return static_cast<s32>(zGameModeGet());
        default:
            return std::nullopt;
    }
}

}  // namespace

std::optional<s32> ZDSP_doCommand(en_DISPATCH_COMMAND command, s32 input) {
    change(command, input);
    return report(command);
}

void WRAP_xsnd_setMusicVolume(s32 level) {
    xSndSetCategoryVol(sound_category::Music, volumeOf(level));
    // Comes after the category volume is set, so that the refresh works with the new value.
    zMusicRefreshVolume();
}

void WRAP_xsnd_setSFXVolume(s32 level) {
    // One level drives three categories, while effectsLevel reads back Effects alone. They have to
    // be set together for that reading to stand for all three.
    for (const auto category :
         {sound_category::Effects, sound_category::Speech, sound_category::Interface}) {
        xSndSetCategoryVol(category, volumeOf(level));
    }
}

void zDispatcherStoreOptions() {
    stored = {globals.rumbleOn, zVarEntryCB_SndMode() != 0, musicLevel(), effectsLevel()};
}

void zDispatcherRestoreOptions() {
    // Calls setVibration directly and not through the command, so restoring does not start the
    // hum.
    setVibration(stored.vibration);
    iSndStereo(stored.stereo);
    WRAP_xsnd_setMusicVolume(stored.musicLevel);
    WRAP_xsnd_setSFXVolume(stored.effectsLevel);
}
