/*
 * Turns events that reach a dispatcher into changes to the whole game. ZDSP_elcb_event, which
 * zDispatcher_Init installs, tries the groups of events in a fixed order: the option table first,
 * then the game state switches, then the answers to the save menu, and what is left goes to act.
 * The effects land in globals and in other systems rather than in the dispatcher, so several
 * dispatchers work on the same shared state. A dispatcher's own data is its base head and a
 * pointer to its asset, from which Reset takes the flags again.
 */
#include "world/logic/zDispatcher.h"

#include "effects/screen/xScrFx.h"
#include "foundation/input/xPad.h"
#include "foundation/math/xMath.h"
#include "packages/save/zSaveLoad.h"
#include "platform/base/convert.h"
#include "player/zEntPlayer.h"
#include "player/zEntPlayerSound.h"
#include "render/cinema/zFMV.h"
#include "sound/zMusic.h"
#include "ui/hud/zHud.h"
#include "ui/menus/xCM.h"
#include "world/events/xBaseFromAsset.h"
#include "world/flow/zGameState.h"
#include "world/flow/zGlobals.h"
#include "world/flow/zMenu.h"
#include "world/logic/zOptions.h"
#include "world/scene/zScene.h"

namespace {

// Pairs an event with the command and the input that ZDSP_doCommand gets for it. An option event
// that is just a command with a fixed input needs a row here and no case in act.
constexpr struct {
    Event event;
    en_DISPATCH_COMMAND command;
    // The rows for volume leave this at 1, which makes it a step of one level: IncreaseMusicVolume
    // at level 7 asks for 8.
    s32 input = 1;
} optionEvents[] = {
    {Event::SetPadConfigToPresetA, en_DISPATCH_COMMAND::SetPadConfig, 0},
    {Event::SetPadConfigToPresetB, en_DISPATCH_COMMAND::SetPadConfig, 1},
    {Event::SetPadConfigToPresetC, en_DISPATCH_COMMAND::SetPadConfig, 2},
    {Event::SetPadConfigToPresetD, en_DISPATCH_COMMAND::SetPadConfig, 3},
    {Event::PadVibrateOn, en_DISPATCH_COMMAND::SetVibration, 1},
    {Event::PadVibrateOff, en_DISPATCH_COMMAND::SetVibration, 0},
    {Event::MonoSound, en_DISPATCH_COMMAND::SetSoundMode, 0},
    {Event::StereoSound, en_DISPATCH_COMMAND::SetSoundMode, 1},
    {Event::IncreaseMasterVolume, en_DISPATCH_COMMAND::RaiseMasterVolume},
    {Event::DecreaseMasterVolume, en_DISPATCH_COMMAND::LowerMasterVolume},
    {Event::IncreaseMusicVolume, en_DISPATCH_COMMAND::RaiseMusicVolume},
    {Event::DecreaseMusicVolume, en_DISPATCH_COMMAND::LowerMusicVolume},
    {Event::IncreaseSFXVolume, en_DISPATCH_COMMAND::RaiseEffectsVolume},
    {Event::DecreaseSFXVolume, en_DISPATCH_COMMAND::LowerEffectsVolume},
};

// Depends on the order of the enumerators in Event: whatever is declared between the two bounds
// counts as a state switch and never reaches act. The two exit events are tested by name.
bool isStateSwitch(Event event) {
    return (event >= Event::SetIntroStateSony && event <= Event::SetGameStateDead) ||
           event == Event::GameStateExit || event == Event::SetGameStateExit;
}

// Also a range over the order of Event, with both ends included.
bool isSaveMenuAnswer(Event event) {
    return event >= Event::Back && event <= Event::OK;
}

/// An angle of 0 stands for the way that the player faces now.
void setCheckPoint(float degrees, const EventWidget& widget) {
    // The sound plays whether or not the widget leads to a marker, but a checkpoint is stored only
    // with one.
    zEntPlayer_SNDPlay(PlayerSound::CheckPoint);
    if (const auto* marker = widget.asset(AssetType::Marker).record<xMarkerAsset>()) {
        const xVec3 position = marker->pos;
        // Stored in radians: an event angle of 90 becomes about 1.571. The player's own angle is
        // taken as it is, without conversion.
        const float yaw =
            degrees != 0.0f ? degreesToRadians(degrees) : globals.player.ent.frame->rot.angle;
        zEntPlayer_StoreCheckPoint(&position, yaw, globals.camera.id);
    }
}

// Index 0 unlocks the bubble bowl and 1 the cruise bubble. Any other index changes nothing.
void givePowerUp(s32 index) {
    if (index == 0) {
        globals.player.bubbleBowlUnlocked = true;
    } else if (index == 1) {
        globals.player.cruiseBubbleUnlocked = true;
    }
}

void playMovie(u32 number) {
    constexpr PadButtons skipButtons = {PadButton::A, PadButton::Start};
    menu_fmv_played = true;
    zFMVPlay(zFMVFileGetName(static_cast<eFMVFile>(number)), skipButtons, 0.1f);
}

void ZDSP_instReset(st_ZDISPATCH_DATA& dispatcher) {
    // Overwrites the flags with those of the asset, so changes made to them during play are lost.
    dispatcher.baseFlags = dispatcher.asset->baseFlags;
    xBaseValidate(&dispatcher);
}

void act(st_ZDISPATCH_DATA& dispatcher, Event event, EventParams params, EventWidget widget) {
    switch (event) {
        case Event::Reset:
            ZDSP_instReset(dispatcher);
            break;
        case Event::SetCheckPoint:
            setCheckPoint(params[0], widget);
            break;
        case Event::GivePowerUp:
            // Parameters come as floats, and a plain cast of one beyond the integer's range would
            // be undefined behaviour, hence saturate.
            givePowerUp(saturate<s32>(params[0]));
            break;
        case Event::ShowHud:
            zhud::show();
            break;
        case Event::HideHud:
            zhud::hide();
            break;
        case Event::FadeOut:
            xScrFxFade({0, 0, 0, 0}, {0, 0, 0, 255}, params[0], nullptr, true);
            break;
        case Event::PlayMovie:
            playMovie(saturate<u32>(params[0]));
            break;
        case Event::PlayMusic:
            zMusicNotifyEvent(params);
            break;
        case Event::ScreenAdjustmentOn:
            zSceneEnableScreenAdj(true);
            zSceneSetOldScreenAdj();
            break;
        case Event::ScreenAdjustmentOff:
            zSceneEnableScreenAdj(false);
            break;
        case Event::CameraFXShake:
            xCameraFXShake(params[0], params[1], params[2], params[3], 0.0f, nullptr, nullptr);
            break;
        case Event::CreditsStart:
            xCMstart(widget.asset(AssetType::Credits), params[0], &dispatcher);
            break;
        case Event::CreditsStop:
            xCMstop();
            break;
        case Event::StoreOptions:
            zDispatcherStoreOptions();
            break;
        case Event::RestoreOptions:
            zDispatcherRestoreOptions();
            break;
        default:
            break;
    }
}

void ZDSP_elcb_event(xBase*, xBase* to, Event event, EventParams params, EventWidget widget) {
    for (const auto& option : optionEvents) {
        if (option.event == event) {
            ZDSP_doCommand(option.command, option.input);
            // A match ends the handling, so an event listed in the table is not seen by the
            // branches below, even when its command changes nothing.
            return;
        }
    }
    if (isStateSwitch(event)) {
        if (event == Event::SetGameStateFirstZoru) {
            // Cleared before the switch, so that whatever the switch runs already finds it false.
            globals.autoSaveAvailable = false;
        }
        zGameStateSwitchEvent(event);
    } else if (isSaveMenuAnswer(event)) {
        zSaveLoad_DispatchCB(event, params);
    } else {
        // The cast holds because this callback is installed by zDispatcher_Init, on a
        // st_ZDISPATCH_DATA.
        act(*static_cast<st_ZDISPATCH_DATA*>(to), event, params, widget);
    }
}

}  // namespace

// Gives false when the asset yields no record. ZDSP_instReset reads the asset pointer unchecked,
// so a dispatcher must not get Reset unless this succeeded, and the asset has to outlive it.
bool zDispatcher_Init(st_ZDISPATCH_DATA* dispatcher, AssetView asset) {
    dispatcher->asset = xBaseInitFromAsset<xBaseAsset>(dispatcher, asset, ZDSP_elcb_event);
    return dispatcher->asset != nullptr;
}

// The base part is enough: the one other field points to the asset, and zDispatcher_Init sets it.
// zDispatcher_Load has to read back just what is written here.
void zDispatcher_Save(const st_ZDISPATCH_DATA* dispatcher, xSerial* serial) {
    xBaseSave(dispatcher, serial);
}

void zDispatcher_Load(st_ZDISPATCH_DATA* dispatcher, xSerial* serial) {
    xBaseLoad(dispatcher, serial);
}
