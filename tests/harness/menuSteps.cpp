/*
 * Drives the menus as a player would, by taps, and reads the scene's interface objects to learn
 * where it is. The longer steps are chains of choose(), which waits for a choice, moves down to it
 * and presses A. Each press lets the game react before anything is looked at again, and a wait
 * that runs out becomes a runtime_error naming what did not show.
 */
#include "tests/harness/menuSteps.h"

#include "packages/save/zSaveLoadNames.h"
#include "ui/menus/zMenuNames.h"
#include "ui/menus/zUI.h"
#include "world/flow/zGame.h"
#include "world/flow/zMenu.h"
#include "world/scene/zScene.h"

namespace menus {

using authoring::Name;

namespace {

constexpr int mostChoices = 8;
constexpr float secondsToTitle = 90.0f;

/// Taps, and waits until the game has seen the tap: with a hand on the keys, a menu changes only a
/// reaction after the test asks, and what shows before that is the menu as it was.
void press(Game& game, Button button) {
    game.tap(button);
    game.runFrames(game.reactionFrames());
}

/// Null also while a scene is being built.
const _zUI* findInterface(const Name& object) {
    const bool settled = zGameGetOstrich() == _GameOstrich::InScene;
    return settled ? interfaceCast(zSceneFindObject(object.id)) : nullptr;
}

void chooseSlotToSave(Game& game, int slot) {
    choose(game, saveload::cardChoices[0].save);
    choose(game, saveload::slotRows[slot].save);
    // Neither prompt has to come up, so they are looked at once and not awaited. That works
    // because choose() has already let the reaction frames pass.
    if (showing(saveload::overwritePrompt.save) || showing(saveload::overwriteDamagedPrompt.save)) {
        press(game, Button::A);
    }
}

}  // namespace

bool showing(const Name& object) {
    const _zUI* ui = findInterface(object);
    return ui && xEntIsVisible(ui);
}

void await(Game& game, const Name& object, float seconds) {
    if (!game.runUntil([&] { return showing(object); }, seconds)) {
        throw std::runtime_error(object.text + " does not show");
    }
}

bool playing() {
    // A scene can be up while a menu runs over it, so the scene's state alone does not mean play.
    return !zMenuRunning() && zGameGetOstrich() == _GameOstrich::InScene &&
           zGameModeGet() == eGameMode::Game && zGameStateGet() == GameState::Play;
}

void awaitPlay(Game& game) {
    if (!game.runUntil(playing, 20.0f)) {
        throw std::runtime_error("the game does not start");
    }
}

void select(Game& game, const Name& choice) {
    await(game, choice);
    // The object is looked up afresh after each press, since frames have run in between. Eight
    // presses are allowed: the choice is tested once more after the eighth, and only then does the
    // step throw.
    for (int presses = 0; !findInterface(choice)->listens(); ++presses) {
        if (presses == mostChoices) {
            throw std::runtime_error(choice.text + " cannot be selected");
        }
        press(game, Button::Down);
    }
}

void choose(Game& game, const Name& choice) {
    select(game, choice);
    press(game, Button::A);
}

void openMainMenu(Game& game) {
    await(game, menuName::pressStart, secondsToTitle);
    press(game, Button::Start);
    await(game, menuName::startNewGame);
}

void openPauseMenu(Game& game) {
    // The outcome of this wait is not tested here; if pausing never became possible, the await
    // below throws when the resume choice does not show.
    game.runUntil([] { return playing() && zGameOkToPause() == PauseVerdict::Pause; }, 30.0f);
    press(game, Button::Start);
    await(game, menuName::pauseResume);
}

void startNewGame(Game& game, std::optional<int> slot) {
    openMainMenu(game);
    choose(game, menuName::startNewGame);
    // Only the presence of a slot is tested, so slot 0 is a slot like the others and does not mean
    // "no save".
    choose(game, slot ? menuName::newGameWithSave : menuName::newGameWithoutSave);
    if (slot) {
        chooseSlotToSave(game, *slot);
    }
    awaitPlay(game);
}

void loadGame(Game& game, int slot) {
    openMainMenu(game);
    choose(game, menuName::startLoad);
    choose(game, saveload::cardChoices[0].load);
    choose(game, saveload::slotRows[slot].load);
    awaitPlay(game);
}

void saveGame(Game& game, int slot) {
    openPauseMenu(game);
    choose(game, menuName::pauseSave);
    chooseSlotToSave(game, slot);
    // The step ends on the completed message with the menu still open; nothing here resumes play.
    await(game, menuName::saveCompleted);
}

}  // namespace menus
