#include <gtest/gtest.h>

#include "authoring/objects/Portal.h"
#include "foundation/input/xPad.h"
#include "tests/harness/Game.h"
#include "world/flow/zGame.h"
#include "world/flow/zGlobals.h"
#include "world/flow/zMenu.h"
#include "world/scene/zScene.h"

namespace {

bool isAtTitle() {
    return zGameModeGet() == eGameMode::Title && !zMenuIsFirstBoot();
}

bool isPlaying() {
    return !zMenuRunning() && zGameModeGet() == eGameMode::Game &&
           zGameStateGet() == GameState::Play;
}

TEST(GameFlow, RunsFromPowerOnThroughTheTitleIntoAGameAndBack) {
    TestScene menu("MNU3");
    TestScene level("MD98");
    menu.portal("PLAY").to("MD98", "NO MARKER").persistent();
    Game game({.settings = "BOOT = md98", .packages = {&menu, &level}});

    ASSERT_TRUE(game.runUntil([] { return zGameModeGet() == eGameMode::Intro; }));
    ASSERT_TRUE(game.runUntil(isAtTitle, 60.0f));
    EXPECT_EQ(game.count("PLAY", Event::ScenePrepare), 1);
    EXPECT_EQ(game.count("PLAY", Event::SceneEnter), 0);

    game.send("PLAY", Event::TeleportPlayer);
    game.send("PLAY", Event::Disable);
    ASSERT_TRUE(game.runUntil(isPlaying));
    EXPECT_EQ(game.sceneCode(), "MD98");

    zGameStateSwitchEvent(Event::SetGameStateGameOver);
    game.runSeconds(4.9f);
    EXPECT_FALSE(zMenuRunning());
    EXPECT_TRUE(game.runUntil(zMenuRunning, 1.0f));
    ASSERT_TRUE(game.runUntil(isAtTitle));
    EXPECT_TRUE(xBaseIsEnabled(&game.object("PLAY"))) << "the front-end's state was kept";

    // Without a portal, a new game starts on the configured scene.
    zGameStateSwitchEvent(Event::SetGameStateFirstZoru);
    ASSERT_TRUE(game.runUntil(isPlaying));
    EXPECT_EQ(game.sceneCode(), "MD98");
}

TEST(GameFlow, StartPausesUnlessControlIsWithheld) {
    TestScene scene;
    scene.portal("AWAY").to("MD00", "NO MARKER");
    Game game(scene);

    globals.player.controlOff = zControlOwner::Taxi;
    game.tap(Button::Start);
    EXPECT_FALSE(zGameIsPaused());

    globals.player.controlOff = zControlOwner::Bungee;
    game.tap(Button::Start);
    EXPECT_EQ(zGameModeGet(), eGameMode::Pause);
    globals.player.controlOff = {};

    game.send("AWAY", Event::TeleportPlayer);
    game.runFrames(5);
    EXPECT_EQ(game.count("AWAY", Event::SceneFinish), 0) << "a portal was taken in the pause";

    globals.pad->pressed = PadButton::Start;
    zGameStateSwitchEvent(Event::SetGameStatePlay);
    game.runFrames(2);
    EXPECT_FALSE(zGameIsPaused()) << "a press in the pause acted in the game";
    EXPECT_TRUE(game.runUntil([&] { return game.count("AWAY", Event::SceneFinish) == 1; }, 3.0f));
}

TEST(GameFlow, StartStallsThePlaygroundAndLetsItGoOn) {
    Game game(TestScene("PG12"));
    game.tap(Button::Start);
    EXPECT_EQ(zGameModeGet(), eGameMode::Stall);
    game.tap(Button::Start);
    EXPECT_TRUE(isPlaying());
}

TEST(GameFlow, ASceneSwitchWithoutAPortalGoesOnPlaying) {
    Game game{TestScene()};
    zGameStateSwitchEvent(Event::SetGameStateSceneSwitch);
    game.runFrames(2);
    EXPECT_TRUE(isPlaying());
    EXPECT_EQ(game.count("ENVIRONMENT", Event::SceneFinish), 0);
}

TEST(GameFlow, TheDirectionPadDrivesTheStick) {
    Game game{TestScene()};
    game.hold({Button::Left, Button::Down});
    game.runFrames(2);
    EXPECT_EQ(globals.pad->mainStick.x, -globals.g.AnalogMax);
    EXPECT_EQ(globals.pad->mainStick.y, globals.g.AnalogMax);
}

TEST(GameFlow, TheSoakTestToursTheScenesThatTheDiscHas) {
    TestScene menu("MNU3");
    TestScene first("MD02");
    TestScene second("MD01");
    Game game({.scene = "soak", .packages = {&menu, &first, &second}});
    const zScene* const sceneRecord = globals.sceneCur;

    std::vector<std::string> visited = {game.sceneCode()};
    game.runUntil(
        [&] {
            if (isPlaying() && game.sceneCode() != visited.back()) {
                visited.push_back(game.sceneCode());
                EXPECT_EQ(globals.sceneCur, sceneRecord) << "the heap is not back at its mark";
            }
            return visited.size() == 3;
        },
        20.0f);
    EXPECT_EQ(visited, (std::vector<std::string>{"MNU3", "MD02", "MD01"}));
}

TEST(GameFlow, ANewGameWithoutAStartSceneStopsWithAMessage) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto play = [] {
        Game game({.files = {{"QZ.INI", authoring::Bytes().addText("ShowMenuOnBoot = 0")}}});
        game.runSeconds(10.0f);
    };
    EXPECT_EXIT(play(), testing::ExitedWithCode(1), "QZ.INI: there is no BOOT key");
}

}  // namespace
