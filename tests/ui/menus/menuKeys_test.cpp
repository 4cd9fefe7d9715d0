// The keyboard in the menus: Enter chooses as A does and Escape goes back as B does, while in play
// Enter is START and pauses.

#include <SDL.h>
#include <gtest/gtest.h>

#include "packages/save/zSaveLoadNames.h"
#include "platform/host/internal.h"
#include "tests/harness/menuSteps.h"
#include "ui/menus/zMenuNames.h"
#include "world/flow/zGame.h"

namespace {

using namespace menus;

/// Presses the key and lets it go, as the window would report it.
void strike(Game& game, SDL_Scancode key) {
    // Zeroed first, so the event does not pass for a key repeat. It goes straight to the host's
    // handler, past SDL's queue.
    SDL_Event event = {};
    event.type = SDL_KEYDOWN;
    event.key.keysym.scancode = key;
    host::handleInputEvent(event);
    // Frames have to pass with the key down for the game to see the press, and again with it up,
    // or the next strike would look like the same press held on.
    game.runFrames(2);
    event.type = SDL_KEYUP;
    host::handleInputEvent(event);
    game.runFrames(2);
}

TEST(MenuKeys, EnterChoosesAndEscapeGoesBackOnEveryPageAndEnterPausesInPlay) {
    Game game(GameOptions{});
    await(game, menuName::pressStart, 90.0f);
    strike(game, SDL_SCANCODE_RETURN);
    await(game, menuName::startNewGame);

    // Each choice is paired with an object that shows on the page it opens.
    const std::pair<const char*, const char*> pages[] = {
        {menuName::startNewGame, menuName::newGameWithSave},
        {menuName::startLoad, saveload::cardChoices[0].load},
        {menuName::startOptions, menuName::frontEndOptions.effects},
    };
    for (const auto& [choice, landmark] : pages) {
        select(game, choice);
        strike(game, SDL_SCANCODE_RETURN);
        await(game, landmark, 2.0f);
        strike(game, SDL_SCANCODE_ESCAPE);
        await(game, menuName::startNewGame, 2.0f);
    }

    select(game, menuName::startNewGame);
    strike(game, SDL_SCANCODE_RETURN);
    select(game, menuName::newGameWithoutSave);
    strike(game, SDL_SCANCODE_RETURN);
    awaitPlay(game);

    // Being in play is not enough: the game may still refuse to pause, and Enter would then do
    // nothing.
    game.runUntil([] { return playing() && zGameOkToPause() == PauseVerdict::Pause; }, 30.0f);
    // Tried before Enter, while no menu is open that Escape could close.
    strike(game, SDL_SCANCODE_ESCAPE);
    EXPECT_TRUE(playing()) << "Escape does nothing in play";
    strike(game, SDL_SCANCODE_RETURN);
    await(game, menuName::pauseResume, 2.0f);
    select(game, menuName::pauseOptions);
    strike(game, SDL_SCANCODE_RETURN);
    await(game, menuName::pauseOptionControls.effects, 2.0f);
    // Escape goes up one level at a time: from the options to the pause menu, and from there into
    // play.
    strike(game, SDL_SCANCODE_ESCAPE);
    await(game, menuName::pauseResume, 2.0f);
    strike(game, SDL_SCANCODE_ESCAPE);
    EXPECT_TRUE(playing()) << "Escape leaves the pause as B does";
}

}  // namespace
