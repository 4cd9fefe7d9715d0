// The whole road through the sample game, as a player takes it: from power-on through the menu into
// the first level and back to the title.

#include <gtest/gtest.h>

#include "authoring/objects/Environment.h"
#include "authoring/objects/Player.h"
#include "sample/pieces/travel.h"
#include "sample/scenes/mossgatePlan.h"
#include "sample/scenes/sceneCodes.h"
#include "tests/sample/routes.h"
#include "ui/menus/zMenuNames.h"
#include "world/flow/zGame.h"
#include "world/flow/zGlobals.h"
#include "world/flow/zMenu.h"
#include "world/logic/xCounter.h"
#include "world/scene/zScene.h"

namespace {

// Leaves out height, so that ground level and the player's resting height do not enter the
// comparison with a marker or checkpoint.
float distanceOnGround(const xVec3& a, const xVec3& b) {
    return (a - b).horizontal().length();
}

// Asks for a running menu as well, because the next step presses buttons that the menu has to
// receive.
bool isAtTitle() {
    return zMenuRunning() && zGameModeGet() == eGameMode::Title && !zMenuIsFirstBoot();
}

bool isPlaying(std::string_view scene) {
    // The scene pointer is tested before its identifier is read, as waits also poll this between
    // two scenes, when there may be none.
    return !zMenuRunning() && globals.sceneCur &&
           SceneCodeText(globals.sceneCur->sceneID).text == scene &&
           zGameModeGet() == eGameMode::Game && zGameStateGet() == GameState::Play;
}

/// Taps the button, and lets the menu take it in.
void press(Game& game, Button button) {
    game.tap(button);
    game.runSeconds(0.3f);
}

/// A scene fades in over a second.
void pictureOnceLit(Game& game, std::string_view label) {
    game.runSeconds(1.2f);
    game.picture(label);
}

// Arrival means more than the right scene: the player must have control and have settled, or the
// next input or position check would fall into the arrival.
void takePortal(Game& game, const std::string& portal, std::string_view destination) {
    game.send(portal, Event::TeleportPlayer);
    ASSERT_TRUE(game.runUntil([&] { return isPlaying(destination) && playerHasControl(); }, 30.0f))
        << "through " << portal;
    ASSERT_TRUE(settle(game));
}

TEST(GameFlow, TheSampleRunsFromTheLegalScreenThroughALevelBackToTheTitle) {
    Game game(GameOptions{});
    game.picture("flow 1 legal screen");
    ASSERT_TRUE(game.runUntil([] { return zGameModeGet() == eGameMode::Intro; }));
    ASSERT_TRUE(game.runUntil(isAtTitle, 60.0f));
    game.picture("flow 2 title");

    press(game, Button::Start);
    ASSERT_TRUE(game.isVisible(menuName::startNewGame));
    // A picks the new game entry, Down moves off the choice on which the next prompt opens, and
    // the second A accepts the one below it.
    press(game, Button::A);
    press(game, Button::Down);
    press(game, Button::A);
    ASSERT_TRUE(game.runUntil([] { return isPlaying(sample::sceneCode::mossgate); }, 20.0f));
    ASSERT_TRUE(settle(game, 30.0f));
    // Looks the counter up on every call, since a reset or a change of scene may rebuild the
    // object and leave a kept reference dangling.
    const auto visits = [&] { return game.find<_xCounter>(sample::mossgate::visitsName).count; };
    EXPECT_EQ(visits(), 1);

    ASSERT_TRUE(follow(game, {{1, 0, 10}, {-1, 0, 24}}));
    // Taken before the life is lost, to show afterwards that dying costs no shinies.
    const u32 shinies = globals.player.shinies;
    EXPECT_GT(shinies, 0u);
    game.picture("flow 3 collecting");

    press(game, Button::Start);
    EXPECT_EQ(zGameModeGet(), eGameMode::Pause);
    const xVec3 pausedAt = game.playerPosition();
    // A full second of stick input would carry the player well beyond the centimetre-sized
    // tolerance if the pause let it through.
    game.holdStick({0, 1});
    game.runSeconds(1);
    game.releaseAll();
    EXPECT_LT((game.playerPosition() - pausedAt).length(), 0.01f)
        << "the player moved in the pause";
    game.picture("flow 4 paused");
    press(game, Button::B);
    EXPECT_TRUE(isPlaying(sample::sceneCode::mossgate)) << "B did not resume";

    game.send(authoring::Player::objectName, Event::Kill);
    ASSERT_TRUE(game.runUntil(
        [&] { return game.count(authoring::Environment::objectName, Event::SceneReset) == 1; }));
    ASSERT_TRUE(settle(game));
    EXPECT_LT(distanceOnGround(game.playerPosition(), {0, 0, 0}), 1.0f) << "not at the checkpoint";
    EXPECT_EQ(globals.player.shinies, shinies);
    // Still 1: the reset after a lost life restores the counter and does not count as another
    // visit.
    EXPECT_EQ(visits(), 1) << "a persistent counter was not restored";
    pictureOnceLit(game, "flow 5 after a lost life");

    // The road to the spatula and through the gate into the town.
    playMossgate(game);
    // A fatal assertion inside playMossgate returns only from that function, so the test has to
    // ask for it before going on.
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    ASSERT_TRUE(settle(game));
    pictureOnceLit(game, "flow 6 in town");
    EXPECT_EQ(globals.player.spatulas, 1u);

    takePortal(game, sample::gatewayTo(sample::sceneCode::mossgate), sample::sceneCode::mossgate);
    // Coming back must restore what was done here: the spatula stays taken, the visit counter goes
    // from 1 to 2, and the opening is not played a second time.
    EXPECT_FALSE(game.isVisible(sample::mossgate::spatulaName))
        << "the scene was not as it was left";
    EXPECT_EQ(visits(), 2);
    EXPECT_EQ(game.count(sample::mossgate::openingName, Event::Play), 1)
        << "the opening played again";
    EXPECT_LT(distanceOnGround(game.playerPosition(),
                               game.position(sample::arrivalFrom(sample::sceneCode::town))),
              1.0f);
    pictureOnceLit(game, "flow 7 back in mossgate");

    press(game, Button::Start);
    // Four steps down from the row on which the pause menu opens reach the entry for quitting. One
    // more step in the prompt after it reaches the answer that confirms.
    for (int row = 0; row < 4; ++row) {
        press(game, Button::Down);
    }
    press(game, Button::A);
    press(game, Button::Down);
    game.picture("flow 8 quitting");
    press(game, Button::A);
    ASSERT_TRUE(game.runUntil(isAtTitle, 20.0f));
    game.runSeconds(1);
    game.picture("flow 9 title again");
}

}  // namespace
