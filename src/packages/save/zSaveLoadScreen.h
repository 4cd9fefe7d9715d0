#pragma once

/// What the parts of the load and save screens share.

#include <optional>

#include "packages/save/xSaveGame.h"
#include "packages/save/zSaveLoad.h"
#include "packages/save/zSaveLoadNames.h"

namespace saveload {

inline constexpr s32 noChoice = -1;

/// How a wait ended.
enum class Answer { Waiting, Confirm, Back, CardGone };

struct State {
    s32 currentCard = noChoice;
    s32 currentGame = noChoice;
    Answer promptSel = Answer::Waiting;
    bool badCard = false;  ///< A check has found fault, so the card may have been changed since.
    s32 sAvailable = 0;
    s32 sNeeded = 0;
    CardAccess sAccessType = CardAccess::None;
};

extern State state;

// zSaveLoadUI.cpp: the objects, the frame and the prompts.

void zSaveLoad_UIEvent(Screen screen, const ScreenObject& object, Event event);

/// One frame of the scene behind the screen, and of the screen.
void zSaveLoad_Tick();

/// Looks at the chosen card about once a second, and ends the wait with `answer` if it is gone.
void zSaveLoad_poll(Answer answer);

enum class Prompt {
    NoCard,
    Format,
    NoSpace,
    NoGames,
    GameSlotEmpty,
    Overwrite,
    OverwriteDamaged,
    Error,
    DamagedSaveGame,
    WrongDevice,
    CardDamaged,
    SaveDamaged,
    CardYanked,
    FormatError,
    FormatCardYanked,
};

/// Shows it and waits for the answer.
Answer ask(Screen screen, Prompt prompt);

/// A session that lasts as long as the object. None is open while a frame runs.
class CardSession {
public:
    explicit CardSession(en_SAVEGAME_MODE mode = en_SAVEGAME_MODE::Load) : data_(xSGInit(mode)) {}
    CardSession(const CardSession&) = delete;
    ~CardSession() { xSGDone(data_); }

    operator st_XSAVEGAME_DATA*() const { return data_; }

private:
    st_XSAVEGAME_DATA* data_;
};

/// A session for longer work, around which the player is asked to leave the card in.
st_XSAVEGAME_DATA* zSaveLoadSGInit(en_SAVEGAME_MODE mode);
void zSaveLoadSGDone(st_XSAVEGAME_DATA* session);

// zSaveLoadChecks.cpp: looking at the card.

/// What a check has found, after the prompts that go with it.
enum class Verdict {
    Fine,
    Unsettled,  ///< The card has changed under the check, or by it: all checks start again.
    Declined,   ///< The player went back from a prompt.
    WrongDevice,
    Damaged,
};

enum class Presence { Absent, Present, WrongDevice };

Presence zSaveLoad_CardCheckSingle(s32 card);

/// Also notes the blocks that are needed and free. Nothing when the card cannot be read. The save
/// screen looks in a session of its own mode; a card that has just been chosen is looked at in one
/// of the screen's mode.
std::optional<bool> zSaveLoad_CardCheckSpaceSingle(s32 card,
                                                   en_SAVEGAME_MODE mode = en_SAVEGAME_MODE::Save);

Verdict zSaveLoad_CardCheck(s32 card, Screen screen);
Verdict zSaveLoad_CardCheckFormatted(s32 card, Screen screen);

/// That it has games to load, or room to save.
Verdict zSaveLoad_CardCheckValid(s32 card, Screen screen);

/// That the slot has a game to load, or may be saved over.
Verdict zSaveLoad_CardCheckGameSlot(s32 card, s32 slot, Screen screen);

// zSaveLoadGames.cpp: the table of a card's games.

void readGameTable(s32 card);
bool IsValidName(std::string_view label);

/// Shows the picture of the game that is selected.
void zUpdateThumbIcon();

}  // namespace saveload
