#pragma once

/// The game is always in one mode and, within that, in one state. Code and dispatcher objects
/// switch both. A state switch is announced to every dispatcher; a mode switch is not.

#include "platform/base/types.h"
#include "world/events/Event.h"

enum class eGameMode : s32 {
    Boot = 0,
    Intro = 1,
    Title = 2,
    Load = 4,
    Options = 5,
    Save = 6,
    Pause = 7,
    Stall = 8,  ///< Stopped without the pause menu.
    Game = 12,
};

/// Each mode numbers its states from 0, so a state means something only together with its mode.
/// Those without a prefix belong to `eGameMode::Game`.
enum class GameState : s32 {
    IntroPlatform = 0,
    IntroPublisher = 1,
    IntroDeveloper = 2,
    IntroLicense = 3,

    TitleStart = 0,
    TitleAttract = 1,

    LoadSelectCard = 0,
    LoadSelectSlot = 1,
    LoadLoading = 2,

    OptionsMain = 0,

    SaveSelectCard = 0,
    SaveSelectSlot = 1,
    SaveSaving = 2,

    PauseMain = 0,
    PauseOptions = 1,

    FirstTime = 0,
    Play = 1,
    LoseChance = 2,  ///< A lost life: the scene is reset at the end of the frame.
    GameOver = 3,
    Hold = 4,         ///< Runs on, but Start does nothing and the game time stands still.
    SceneSwitch = 5,  ///< The pending portal is taken at the end of the frame.
    Dead = 6,         ///< Back to the front-end without the game-over fade.
    Exit = 7,
};

/// What the program is busy with, for the code that must not interrupt a load or a movie.
enum class _GameOstrich : s32 {
    Loading = 0,
    PlayingMovie = 1,
    InScene = 2,
};

extern eGameMode gGameMode;
extern GameState gGameState;

inline eGameMode zGameModeGet() {
    return gGameMode;
}

inline GameState zGameStateGet() {
    return gGameState;
}

/// Pauses or resumes the sounds when the switch leaves or returns to play.
void zGameModeSwitch(eGameMode mode);
void zGameStateSwitch(GameState state);

/// Enters the mode and state that one of the `Event::Set...State...` events names. Any other event
/// changes nothing.
void zGameStateSwitchEvent(Event event);

_GameOstrich zGameGetOstrich();
void zGameSetOstrich(_GameOstrich ostrich);

/// Whether the mode is one in which the scene stands still: save, pause or stall.
bool zGameIsPaused();
