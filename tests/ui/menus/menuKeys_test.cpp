// The keyboard in the menus: Enter chooses as A does and Escape goes back as B does, while in play
// Enter is START and pauses.

#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/host/internal.h"
#include "tests/harness/menuSteps.h"
#include "world/flow/zGame.h"

namespace {

using namespace menus;

/// Presses the key and lets it go, as the window would report it.
void strike(Game& game, SDL_Scancode key) {
    SDL_Event event = {};
    event.type = SDL_KEYDOWN;
    event.key.keysym.scancode = key;
    host::handleInputEvent(event);
    game.runFrames(2);
    event.type = SDL_KEYUP;
    host::handleInputEvent(event);
    game.runFrames(2);
}

TEST(MenuKeys, EnterChoosesAndEscapeGoesBackOnEveryPageAndEnterPausesInPlay) {
    Game game(GameOptions{});
    await(game, "MNU3 PRESS START 02 UIF", 90.0f);
    strike(game, SDL_SCANCODE_RETURN);
    await(game, "MNU3 START NEWGAME UIF");

    const std::pair<const char*, const char*> pages[] = {
        {"MNU3 START NEWGAME UIF", "MNU3 START CREATE NEW GAME YES"},
        {"MNU3 START LOAD UIF", "mnu3 ld mc1"},
        {"MNU3 START OPTIONS UIF", "MNU3 CONTROL EFFECTS UIF"},
    };
    for (const auto& [choice, landmark] : pages) {
        select(game, choice);
        strike(game, SDL_SCANCODE_RETURN);
        await(game, landmark, 2.0f);
        strike(game, SDL_SCANCODE_ESCAPE);
        await(game, "MNU3 START NEWGAME UIF", 2.0f);
    }

    select(game, "MNU3 START NEWGAME UIF");
    strike(game, SDL_SCANCODE_RETURN);
    select(game, "MNU3 START CREATE NEW GAME NO");
    strike(game, SDL_SCANCODE_RETURN);
    awaitPlay(game);

    game.runUntil([] { return playing() && zGameOkToPause() == PauseVerdict::Pause; }, 30.0f);
    strike(game, SDL_SCANCODE_ESCAPE);
    EXPECT_TRUE(playing()) << "Escape does nothing in play";
    strike(game, SDL_SCANCODE_RETURN);
    await(game, "PAUSE OPTION RESUME UIF", 2.0f);
    select(game, "PAUSE OPTION OPTIONS UIF");
    strike(game, SDL_SCANCODE_RETURN);
    await(game, "MNU4 CONTROL EFFECTS UIF", 2.0f);
    strike(game, SDL_SCANCODE_ESCAPE);
    await(game, "PAUSE OPTION RESUME UIF", 2.0f);
    strike(game, SDL_SCANCODE_ESCAPE);
    EXPECT_TRUE(playing()) << "Escape leaves the pause as B does";
}

}  // namespace
