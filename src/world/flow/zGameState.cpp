/*
 * Keeps the current mode and state and carries out every switch between them. The tables pair each
 * state with the event that requests it and the event that announces it, and are searched in both
 * directions. A request from `zGameStateSwitchEvent` is first turned into a mode and a state.
 * `zGameModeSwitch` then pauses or resumes the sound, and `zGameStateSwitch` tells the
 * dispatchers. The mode must change before the state, because the state's number is read against
 * the current mode.
 */
#include "world/flow/zGameState.h"

#include <span>

#include "foundation/input/xPad.h"
#include "packages/xSerial.h"
#include "sound/xSnd.h"
#include "ui/menus/zMenuNames.h"
#include "world/events/zEvent.h"
#include "world/flow/zGlobals.h"

// `Boot` and `Stall` have no row in `modes`, so a state switched in either is not announced.
eGameMode gGameMode = eGameMode::Boot;
GameState gGameState = GameState::Dead;

namespace {

// Marks a state whose switch sends no event.
constexpr Event unannounced = Event::Unknown;

/// One state of a mode. Its number is its place in the mode's table.
struct StateEvents {
    Event setBy;
    Event announcedAs;
};

// From `Hold` on, the announcements bear the name of the next state. Level data listens for them
// as they are.
constexpr StateEvents gameStates[] = {
    {Event::SetGameStateFirstZoru, Event::GameStateFirstZoru},
    {Event::SetGameStatePlay, Event::GameStatePlay},
    {Event::SetGameStateLoseChance, Event::GameStateLoseChance},
    {Event::SetGameStateGameOver, Event::GameStateGameOver},
    {Event::SetGameStateExitUnheard, Event::GameStateSceneSwitch},
    {Event::SetGameStateSceneSwitch, Event::GameStateDead},
    {Event::SetGameStateDead, unannounced},
    {Event::SetGameStateExit, unannounced},
};

constexpr StateEvents pauseStates[] = {
    {Event::SetPauseStatePause, Event::PauseStatePause},
    {Event::SetPauseStateOptions, Event::PauseStateOptions},
};

// The rows must stay in the order of the `GameState` numbers: `SaveSaving` is 2 and so has to be
// the third.
constexpr StateEvents saveStates[] = {
    {Event::SetSaveStateSelectMemCard, Event::SaveStateSelectMemCard},
    {Event::SetSaveStateSelectSlot, Event::SaveStateSelectSlot},
    {Event::SetSaveStateSaving, Event::SaveStateSaving},
};

constexpr StateEvents optionsStates[] = {
    {Event::SetOptionsStateOptions, Event::OptionsStateOptions},
};

constexpr StateEvents loadStates[] = {
    {Event::SetLoadStateSelectMemCard, Event::LoadStateSelectMemCard},
    {Event::SetLoadStateSelectSlot, Event::LoadStateSelectSlot},
    {Event::SetLoadStateLoading, Event::LoadStateLoading},
};

constexpr StateEvents titleStates[] = {
    {Event::SetTitleStateStart, Event::TitleStateStart},
    {Event::SetTitleStateAttract, Event::TitleStateAttract},
};

constexpr StateEvents introStates[] = {
    {Event::SetIntroStateSony, Event::IntroStateSony},
    {Event::SetIntroStatePublisher, Event::IntroStatePublisher},
    {Event::SetIntroStateDeveloper, Event::IntroStateDeveloper},
    {Event::SetIntroStateLicense, Event::IntroStateLicense},
};

// The span only points at a table, which is constant and lasts as long as the program.
struct ModeStates {
    eGameMode mode;
    std::span<const StateEvents> states;
};

constexpr ModeStates modes[] = {
    {eGameMode::Game, gameStates},   {eGameMode::Pause, pauseStates},
    {eGameMode::Save, saveStates},   {eGameMode::Options, optionsStates},
    {eGameMode::Load, loadStates},   {eGameMode::Title, titleStates},
    {eGameMode::Intro, introStates},
};

_GameOstrich gGameOstrich = _GameOstrich::Loading;

// The state serves as the index: 1 gives `GameStatePlay` in game mode but `PauseStateOptions` in
// pause mode. A number beyond the table, or a negative one, which becomes huge as a `size_t`,
// counts as unannounced.
Event announcementOf(eGameMode mode, GameState state) {
    const auto index = static_cast<std::size_t>(state);
    for (const ModeStates& row : modes) {
        if (row.mode == mode && index < row.states.size()) {
            return row.states[index].announcedAs;
        }
    }
    return unannounced;
}

// The reverse search: `SetSaveStateSaving` is found at index 2 of the save table and yields `Save`
// with state 2. If nothing matches, `mode` and `state` are left untouched.
bool zGameStateFindEvent(Event event, eGameMode& mode, GameState& state) {
    for (const ModeStates& row : modes) {
        for (std::size_t index = 0; index < row.states.size(); ++index) {
            if (row.states[index].setBy == event) {
                mode = row.mode;
                state = static_cast<GameState>(index);
                return true;
            }
        }
    }
    return false;
}

bool isPausedMode(eGameMode mode) {
    return mode == eGameMode::Save || mode == eGameMode::Pause || mode == eGameMode::Stall;
}

/// What was pressed in the pause menu must not act in the game.
void dropInput(_tagxPad& pad) {
    pad.pressed = {};
    pad.released = {};
    pad.mainStick = {};
    pad.secondStick = {};
}

}  // namespace

// Sound changes only on the way between play and a paused mode. Going from pause to save touches
// nothing, so the sounds stay paused until play returns.
void zGameModeSwitch(eGameMode mode) {
    if (gGameMode == eGameMode::Game && isPausedMode(mode)) {
        xSndPauseAll(true, true);
    } else if (mode == eGameMode::Game && isPausedMode(gGameMode)) {
        xSndPauseAll(false, false);
        dropInput(mPad[globals.padPort]);
    }
    // Stored last, because the tests above need the mode being left.
    gGameMode = mode;
}

void zGameStateSwitch(GameState state) {
    // Stored before the announcement, so listeners see the new state and a further switch made in
    // answer is not overwritten.
    gGameState = state;
    const Event announcement = announcementOf(gGameMode, state);
    if (announcement != unannounced) {
        zEntEventAllOfType(announcement, BaseType::Dispatcher);
    }
}

void zGameStateSwitchEvent(Event event) {
    eGameMode mode{};
    GameState state{};
    if (!zGameStateFindEvent(event, mode, state)) {
        return;
    }

    // Noted now, because `zGameModeSwitch` overwrites the mode it is compared with.
    const bool modeChanges = mode != gGameMode;
    if (modeChanges) {
        zGameModeSwitch(mode);
    }
    // A new mode needs its state announced even if the number stays the same, as from `Play` to
    // `PauseOptions`, which are both 1.
    if (modeChanges || state != gGameState) {
        zGameStateSwitch(state);
    }
    // Only the game table reaches index 7, so no other mode's state can be mistaken for `Exit`.
    if (state == GameState::Exit) {
        zEntEvent(menuName::acceptSound, Event::Play);
        xSerialWipeMainBuffer();
    }
}

_GameOstrich zGameGetOstrich() {
    return gGameOstrich;
}

void zGameSetOstrich(_GameOstrich ostrich) {
    gGameOstrich = ostrich;
}

bool zGameIsPaused() {
    return isPausedMode(gGameMode);
}
