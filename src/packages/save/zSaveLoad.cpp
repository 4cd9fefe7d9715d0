/// The way through the load and save screens: a card, then a game slot, then the work itself.

#include "packages/save/zSaveLoad.h"

#include <utility>

#include "packages/save/zAutoSave.h"
#include "packages/save/zSaveFile.h"
#include "packages/save/zSaveLoadScreen.h"
#include "platform/base/convert.h"
#include "ui/menus/zMenuNames.h"
#include "world/events/zEvent.h"
#include "world/flow/zGameState.h"

// Shared by the loops below and zSaveLoad_DispatchCB: a loop sets a choice to noChoice or an
// answer to Waiting, then ticks until the callback has filled one in.
saveload::State saveload::state;

using namespace saveload;

namespace {

/// How a step of the screen ended.
enum class Step { Accepted, Back, Repeat };

struct NamedEvent {
    const char* to;
    Event event;
};

constexpr NamedEvent backToPauseMenu[] = {
    {menuName::pauseBackdrop, Event::UIFocusOnSelect},
    {menuName::pausePage, Event::UIFocusOn},
    {menuName::pauseKeys, Event::UIFocusOnSelect},
    {menuName::pauseSave, Event::UIFocusOnSelect},
};

constexpr NamedEvent backToNewGameQuestion[] = {
    {menuName::newGameWithoutSave, Event::UIFocusOn},
    {menuName::newGameWithoutSave, Event::UIUnselect},
    {menuName::newGameWithSave, Event::UIFocusOnSelect},
    {menuName::newGameQuestion, Event::UIFocusOn},
    {menuName::frontEndVeil, Event::Invisible},
};

void zSaveLoadInit() {
    zSaveLoadGameTable = {};
}

/// All that the chosen card must pass, in either step.
Verdict checkCard(Screen screen) {
    // The checks run in this order, and the first that is not Fine ends them, so a later check can
    // rely on the earlier ones. Verdicts other than the two below get no prompt here.
    Verdict verdict = Verdict::Fine;
    for (const auto check :
         {zSaveLoad_CardCheck, zSaveLoad_CardCheckFormatted, zSaveLoad_CardCheckValid}) {
        if (verdict == Verdict::Fine) {
            verdict = check(state.currentCard, screen);
        }
    }
    if (verdict == Verdict::WrongDevice) {
        ask(screen, Prompt::WrongDevice);
    } else if (verdict == Verdict::Damaged) {
        ask(screen, Prompt::CardDamaged);
    }
    return verdict;
}

Step zSaveLoad_CardPick(Screen screen) {
    // Clears what an earlier pass left, or the wait below would end at once.
    state.currentCard = noChoice;
    state.promptSel = Answer::Waiting;
    zSaveLoad_UIEvent(screen, cardGroup, Event::UIFocusOn);
    zSaveLoad_UIEvent(screen, cardChoices[0], Event::UISelect);
    while (state.currentCard == noChoice && state.promptSel == Answer::Waiting) {
        zSaveLoad_Tick();
    }

    // Settled before checkCard runs, so an answer to one of its prompts is not taken for the
    // answer to this step. Confirm without a card repeats the step.
    Step step = state.promptSel == Answer::Back ? Step::Back : Step::Repeat;
    // Waiting here means that a chosen card ended the loop, not an answer.
    if (state.promptSel == Answer::Waiting && checkCard(screen) == Verdict::Fine) {
        step = Step::Accepted;
    }
    zSaveLoad_UIEvent(screen, cardGroup, Event::UIFocusOffUnselect);
    return step;
}

/// Only games can be chosen for loading, and the first is selected.
void offerSlotsToLoad() {
    bool oneIsSelected = false;
    for (s32 slot = 0; slot < gameSlotCount; ++slot) {
        if (zSaveLoad_slotIsEmpty(slot)) {
            // exchange returns the old value and sets the flag, so only the first game is
            // selected. With slot 0 empty and slots 1 and 2 in use, row 0 is disabled, row 1
            // selected and row 2 left alone.
            zSaveLoad_UIEvent(Screen::Load, slotRows[slot], Event::Disable);
        } else if (!std::exchange(oneIsSelected, true)) {
            zSaveLoad_UIEvent(Screen::Load, slotRows[slot], Event::UISelect);
        }
    }
}

void showSlots(Screen screen) {
    // Must come first, since the calls to zSaveLoad_slotIsEmpty below depend on the chosen card's
    // table.
    readGameTable(state.currentCard);
    zSaveLoad_UIEvent(screen, slotGroup, Event::Enable);
    zSaveLoad_UIEvent(screen, slotGroup, Event::UIFocusOn);
    zSaveLoad_UIEvent(screen, diskFree, Event::UIFocusOn);
    for (s32 slot = 0; slot < gameSlotCount; ++slot) {
        if (!zSaveLoad_slotIsEmpty(slot)) {
            zSaveLoad_UIEvent(screen, thumbIcon, Event::Visible);
        }
    }
    if (screen == Screen::Load) {
        offerSlotsToLoad();
    } else {
        // A save may go to an empty slot, so each row stays open to choice.
        zSaveLoad_UIEvent(screen, slotRows[0], Event::UISelect);
    }
}

/// A card that is pulled meanwhile counts as a choice, so that the checks tell the player.
Step awaitSlot(Screen screen) {
    state.currentGame = noChoice;
    state.promptSel = Answer::Waiting;
    // Reset for each wait, so that it tells only of trouble with the card since the slots were
    // shown.
    state.badCard = false;
    while (state.currentGame == noChoice && state.promptSel == Answer::Waiting) {
        zSaveLoad_Tick();
        zSaveLoad_poll(Answer::Confirm);
    }
    if (state.promptSel == Answer::Back) {
        return Step::Back;
    }
    if (state.currentGame == noChoice) {
        return Step::Repeat;
    }

    Verdict verdict = checkCard(screen);
    // A card that has gone bad meanwhile skips this check, as its games may not be the ones on the
    // screen.
    if (verdict == Verdict::Fine && !state.badCard) {
        verdict = zSaveLoad_CardCheckGameSlot(state.currentCard, state.currentGame, screen);
    }
    if (verdict == Verdict::Fine) {
        // After a prompt this may be another card, whose games the player has not seen.
        return state.badCard ? Step::Repeat : Step::Accepted;
    }
    // Unsettled shows the slots again, while the remaining verdicts send the player back to
    // choosing a card.
    return verdict == Verdict::Unsettled ? Step::Repeat : Step::Back;
}

Step zSaveLoad_GameSelect(Screen screen) {
    showSlots(screen);
    const Step step = awaitSlot(screen);
    zSaveLoad_UIEvent(screen, slotGroup, Event::Enable);
    zSaveLoad_UIEvent(screen, slotGroup, Event::UIFocusOffUnselect);
    return step;
}

// Runs one step of the screen until it gives Accepted or Back, so callers need not handle Repeat.
Step untilSettled(Step (*step)(Screen), Screen screen) {
    Step result = Step::Repeat;
    while (result == Step::Repeat) {
        result = step(screen);
    }
    return result;
}

/// False when the player leaves the screen instead.
bool chooseCardAndSlot(Screen screen) {
    // Back among the slots leads to the card choice again, and Back there leaves the screen.
    while (untilSettled(zSaveLoad_CardPick, screen) == Step::Accepted) {
        if (untilSettled(zSaveLoad_GameSelect, screen) == Step::Accepted) {
            return true;
        }
    }
    return false;
}

// Reading and writing share one signature, so either can be passed as the work. The parameter is a
// function pointer, though it is declared with the function's type.
SaveOutcome transfer(en_SAVEGAME_MODE mode, decltype(zSaveFileWrite) work) {
    const s32 card = state.currentCard;
    const s32 slot = state.currentGame;
    zSaveLoadSetAutoSaveCard(card);
    st_XSAVEGAME_DATA* session = zSaveLoadSGInit(mode);
    const SaveOutcome outcome = work(session, card, slot);
    // Must precede zSaveLoadEnableAutoSave, which opens a session of its own, and two cannot be
    // open at once.
    zSaveLoadSGDone(session);

    if (outcome == SaveOutcome::Done) {
        zSaveLoadEnableAutoSave(card, slot);
    } else {
        // A place that has just failed must not be autosaved to.
        xSGAutoSave_GetCache()->Discard();
    }
    return outcome;
}

bool zSaveLoad_LoadGame() {
    const SaveOutcome outcome = transfer(en_SAVEGAME_MODE::Load, zSaveFileRead);
    if (outcome != SaveOutcome::Done) {
        // Damaged has a prompt of its own, and the other failures share the general one.
        ask(Screen::Load,
            outcome == SaveOutcome::Damaged ? Prompt::DamagedSaveGame : Prompt::Error);
    }
    return outcome == SaveOutcome::Done;
}

bool zSaveLoad_SaveGame() {
    switch (transfer(en_SAVEGAME_MODE::Save, zSaveFileWrite)) {
        case SaveOutcome::Done:
            return true;
        case SaveOutcome::Damaged:
            ask(Screen::Save, Prompt::SaveDamaged);
            return false;
        // Also covers a write that failed partway, which zSaveFileWrite reports as a removed card.
        case SaveOutcome::CardRemoved:
            ask(Screen::Save, Prompt::CardYanked);
            return false;
        default:
            ask(Screen::Save, Prompt::Error);
            return false;
    }
}

/// Whether `work` succeeded before the player gave up.
bool runScreen(Screen screen, bool (*work)()) {
    // After a failed transfer the player starts again from the card choice, so another card can be
    // tried.
    while (chooseCardAndSlot(screen)) {
        if (work()) {
            return true;
        }
    }
    return false;
}

/// The front-end opens the save screen in its first state, and the pause menu in another. The mode
/// is set without a switch, since the menu that comes back has never really been left.
void returnFromSaveScreen() {
    const bool inFrontEnd = zGameStateGet() == GameState::SaveSelectCard;
    gGameMode = inFrontEnd ? eGameMode::Title : eGameMode::Pause;
    using Events = std::span<const NamedEvent>;
    // The two tables differ in length, 5 entries and 4, and so in type. Wrapping both in a span
    // gives the conditional one type. The events are sent in table order.
    for (const auto& [to, event] :
         inFrontEnd ? Events(backToNewGameQuestion) : Events(backToPauseMenu)) {
        zEntEvent(to, event);
    }
}

}  // namespace

u32 zSaveLoad_LoadLoop() {
    zSaveLoadInit();
    state.sAccessType = CardAccess::Load;
    zEntEvent(menuName::startGroup, Event::UIFocusOffUnselect);

    if (runScreen(Screen::Load, zSaveLoad_LoadGame)) {
        zGameModeSwitch(eGameMode::Game);
        zGameStateSwitch(GameState::FirstTime);
    } else {
        zGameModeSwitch(eGameMode::Title);
        zGameStateSwitch(GameState::TitleStart);
    }
    zSaveLoad_UIEvent(Screen::Load, thumbIcon, Event::Invisible);
    // Returned even when the player backs out, and then it is the scene of an earlier read or
    // "0000". The game mode and state set above tell the two cases apart.
    return zSaveFileSceneRead();
}

bool zSaveLoad_SaveLoop() {
    zSaveLoadInit();
    state.sAccessType = CardAccess::Save;

    const bool saveSuccess = runScreen(Screen::Save, zSaveLoad_SaveGame);
    if (saveSuccess) {
        zGameModeSwitch(eGameMode::Game);
        zGameStateSwitch(GameState::Play);
        // Sent after the switch back to play, and only for a save that succeeded.
        zEntEvent(menuName::saveCompleted, Event::Visible);
    } else {
        returnFromSaveScreen();
    }
    state.sAccessType = CardAccess::None;
    return saveSuccess;
}

void zSaveLoad_DispatchCB(Event event, EventParams params) {
    // Saturating keeps a huge parameter from becoming a valid index by conversion. The ranges are
    // tested below, so with three game slots a choice of 3 or -1 changes nothing.
    const s32 choice = saturate<s32>(params[0]);
    if (event == Event::Back) {
        state.promptSel = Answer::Back;
    } else if (event == Event::Retry || event == Event::OK) {
        state.promptSel = Answer::Confirm;
    } else if (event == Event::SelectCard && choice >= 0 && choice < cardSlotCount) {
        // Ends the wait in zSaveLoad_CardPick, which makes its own checks after the tick.
        state.currentCard = choice;
        // The event does not say which screen sent it, so the game mode decides whether the space
        // is checked for a save or a load.
        const bool saving = zGameModeGet() == eGameMode::Save;
        zSaveLoad_CardCheckSpaceSingle(choice,
                                       saving ? en_SAVEGAME_MODE::Save : en_SAVEGAME_MODE::Load);
    } else if (event == Event::SelectSlot && choice >= 0 && choice < gameSlotCount) {
        state.currentGame = choice;
    }
}

// Gives noChoice while the player is still choosing a card.
s32 zSaveLoad_getcard() {
    return state.currentCard;
}

s32 zSaveLoad_getgame() {
    return state.currentGame;
}

s32 zSaveLoad_getMCavailable() {
    return state.sAvailable;
}

s32 zSaveLoad_getMCneeded() {
    return state.sNeeded;
}

CardAccess zSaveLoad_getMCAccessType() {
    return state.sAccessType;
}
