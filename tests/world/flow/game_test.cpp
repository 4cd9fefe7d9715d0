/*
 * Drives whole runs of the game through the Game harness, which builds a console from TestScene
 * packages or sample scenes, and steps it by frames or seconds until a mode, state or condition is
 * met. Tests steer it with button presses, with events sent to named objects and with
 * zGameStateSwitchEvent, then read the flow's globals and the log of events seen. They cover boot
 * and title, pause, stall, scene switches, game over, the memory card check, the soak tour and the
 * moments when the player may not be placed. Most waits have a time limit, so a flow that hangs
 * fails the test rather than blocking it.
 */
#include <gmock/gmock.h>

#include "authoring/objects/Environment.h"
#include "authoring/objects/Portal.h"
#include "effects/screen/xScrFx.h"
#include "foundation/input/xPad.h"
#include "foundation/memory/xMemHeap.h"
#include "platform/console/faults.h"
#include "render/camera/zCameraFly.h"
#include "sample/scenes/sceneCodes.h"
#include "tests/harness/Game.h"
#include "tests/harness/TestScene.h"
#include "world/flow/zGame.h"
#include "world/flow/zGlobals.h"
#include "world/flow/zMainCard.h"
#include "world/flow/zMainINI.h"
#include "world/flow/zMenu.h"
#include "world/flow/zSoak.h"
#include "world/scene/zPortal.h"
#include "world/scene/zScene.h"
#include "world/scene/zSceneCode.h"
#include "world/scene/zSceneInternal.h"

namespace {

// Title mode alone is not enough: the menu's first-boot flag must be cleared too, so a wait on
// this passes only once the boot sequence has ended.
bool isAtTitle() {
    return zGameModeGet() == eGameMode::Title && !zMenuIsFirstBoot();
}

/// The bytes of the game heap in use when the scene began.
u32 heapMarkOfScene() {
    // The scene start is an index into the active heap's saved states, so the figure is what was
    // in use at that mark and not what is in use now.
    const xMemHeap_tag& heap = gxHeap[gActiveHeap];
    return heap.state[gSceneMemory.sceneStart].used;
}

// All three are needed, because the mode, the state and the menu change at different moments; a
// wait on one of them could end in the middle of a switch.
bool isPlaying() {
    return !zMenuRunning() && zGameModeGet() == eGameMode::Game &&
           zGameStateGet() == GameState::Play;
}

TEST(GameFlow, RunsFromPowerOnThroughTheTitleIntoAGameAndBack) {
    TestScene menu(frontEndSceneCode);
    TestScene level(testSceneCode::second);
    menu.portal("PLAY").to(testSceneCode::second, "NO MARKER").persistent();
    // The BOOT scene is the same one the portal leads to, which is why both ways of starting a
    // game below end on testSceneCode::second.
    Game game({.settings = "BOOT = md98", .packages = {&menu, &level}});

    ASSERT_TRUE(game.runUntil([] { return zGameModeGet() == eGameMode::Intro; }));
    ASSERT_TRUE(game.runUntil(isAtTitle, 60.0f));
    // At the title the front-end scene has been prepared but not entered, so its objects hear the
    // first event and not the second.
    EXPECT_EQ(game.count("PLAY", Event::ScenePrepare), 1);
    EXPECT_EQ(game.count("PLAY", Event::SceneEnter), 0);

    game.send("PLAY", Event::TeleportPlayer);
    // Disabling the persistent portal leaves a mark on the front-end. Were its state saved like a
    // level's, the portal would still be disabled on the way back, which the enabled check further
    // down rules out.
    game.send("PLAY", Event::Disable);
    ASSERT_TRUE(game.runUntil(isPlaying));
    EXPECT_EQ(game.sceneCode(), testSceneCode::second);

    zGameStateSwitchEvent(Event::SetGameStateGameOver);
    // Game over holds for about five seconds: no menu after 4.9, and the menu must be up within
    // one second more.
    game.runSeconds(4.9f);
    EXPECT_FALSE(zMenuRunning());
    EXPECT_TRUE(game.runUntil(zMenuRunning, 1.0f));
    ASSERT_TRUE(game.runUntil(isAtTitle));
    EXPECT_TRUE(xBaseIsEnabled(&game.object("PLAY"))) << "the front-end's state was kept";

    // Without a portal, a new game starts on the configured scene.
    zGameStateSwitchEvent(Event::SetGameStateFirstZoru);
    ASSERT_TRUE(game.runUntil(isPlaying));
    EXPECT_EQ(game.sceneCode(), testSceneCode::second);
}

TEST(GameFlow, StartPausesUnlessControlIsWithheld) {
    TestScene scene;
    scene.portal("AWAY").to(sample::sceneCode::mossgate, "NO MARKER");
    Game game(scene);

    // Who withholds control decides whether Start pauses: the press is ignored while the owner is
    // Taxi, but goes through while it is Bungee.
    globals.player.controlOff = zControlOwner::Taxi;
    game.tap(Button::Start);
    EXPECT_FALSE(zGameIsPaused());

    globals.player.controlOff = zControlOwner::Bungee;
    game.tap(Button::Start);
    EXPECT_EQ(zGameModeGet(), eGameMode::Pause);
    globals.player.controlOff = {};

    // The teleport sent here stays pending. It must not be taken during five paused frames, yet
    // the last check expects it to finish the scene within three seconds of resuming.
    game.send("AWAY", Event::TeleportPlayer);
    game.runFrames(5);
    EXPECT_EQ(game.count("AWAY", Event::SceneFinish), 0) << "a portal was taken in the pause";

    // Start is written straight into the pad as freshly pressed just before play resumes. If that
    // press lived on into the game's first frames, it would pause again at once.
    globals.pad->pressed = PadButton::Start;
    zGameStateSwitchEvent(Event::SetGameStatePlay);
    game.runFrames(2);
    EXPECT_FALSE(zGameIsPaused()) << "a press in the pause acted in the game";
    EXPECT_TRUE(game.runUntil([&] { return game.count("AWAY", Event::SceneFinish) == 1; }, 3.0f));
}

TEST(GameFlow, StartStallsThePlaygroundAndLetsItGoOn) {
    Game game{TestScene(ballPlaygroundSceneCode)};
    game.tap(Button::Start);
    // In this scene Start leads to Stall instead of Pause, and a second Start leads back to play.
    EXPECT_EQ(zGameModeGet(), eGameMode::Stall);
    game.tap(Button::Start);
    EXPECT_TRUE(isPlaying());
}

TEST(GameFlow, ASceneSwitchWithoutAPortalGoesOnPlaying) {
    Game game{TestScene()};
    zGameStateSwitchEvent(Event::SetGameStateSceneSwitch);
    game.runFrames(2);
    EXPECT_TRUE(isPlaying());
    // With no portal there is no destination, so the state falls back to play and the scene is
    // never told that it finishes.
    EXPECT_EQ(game.count(authoring::Environment::objectName, Event::SceneFinish), 0);
}

TEST(GameFlow, StatesFromHoldOnAreAnnouncedUnderTheNextOnesName) {
    TestScene scene;
    scene.dispatcher("LISTENER");
    Game game(scene);
    const auto heard = [&](Event event) { return game.count("LISTENER", event); };

    zGameStateSwitchEvent(Event::SetGameStateExitUnheard);
    // The second request finds the game already in Hold and must add no announcement, so the count
    // stays at one.
    zGameStateSwitchEvent(Event::SetGameStateExitUnheard);
    EXPECT_EQ(zGameStateGet(), GameState::Hold);
    // The announced name is shifted by one: entering Hold is heard as GameStateSceneSwitch, and
    // entering SceneSwitch below is heard as GameStateDead. Links in scenes depend on these events
    // as they are sent.
    EXPECT_EQ(heard(Event::GameStateSceneSwitch), 1) << "the same state is announced once";
    game.tap(Button::Start);
    EXPECT_FALSE(zGameIsPaused()) << "Start paused a game on hold";

    zGameStateSwitchEvent(Event::SetPauseStatePause);
    EXPECT_EQ(zGameModeGet(), eGameMode::Pause);
    EXPECT_EQ(heard(Event::PauseStatePause), 1);
    zGameStateSwitchEvent(Event::SetGameStateSceneSwitch);
    EXPECT_EQ(zGameModeGet(), eGameMode::Game);
    EXPECT_EQ(heard(Event::GameStateDead), 1);
    game.runFrames(1);
    // One announcement comes from the start of the game and the second from falling back to play
    // after the switch.
    EXPECT_EQ(heard(Event::GameStatePlay), 2) << "no return to play after a switch without portal";

    // Dead has no announcement, and leaves without the game-over fade.
    const int announcements = static_cast<int>(game.events().size());
    zGameStateSwitchEvent(Event::SetGameStateDead);
    EXPECT_EQ(static_cast<int>(game.events().size()), announcements);
    // One second is enough here, whereas a game over keeps the menu away for nearly five.
    EXPECT_TRUE(game.runUntil(zMenuRunning, 1.0f));
}

TEST(GameFlow, TheDirectionPadDrivesTheStick) {
    Game game{TestScene()};
    game.hold({Button::Left, Button::Down});
    game.runFrames(2);
    // Left gives the negative limit on x and Down the positive limit on y, so y grows downwards.
    // The full AnalogMax is reached on both axes at once.
    EXPECT_EQ(globals.pad->mainStick.x, -globals.g.AnalogMax);
    EXPECT_EQ(globals.pad->mainStick.y, globals.g.AnalogMax);
}

TEST(GameFlow, TheSoakTestToursTheSampleWithoutAComplaintAndGivesTheHeapBack) {
    constexpr float longestStay = 60.0f;  // A cutscene is let run to its end.
    // Capturing begins before the Game is built, so that complaints made while loading count as
    // well.
    testing::internal::CaptureStderr();
    Game game({.scene = "soak"});
    // The scene record's address serves as a probe: if each switch returns the heap to the same
    // mark, the next record lands at the same place.
    const zScene* const sceneRecord = globals.sceneCur;
    const std::vector<u32> tour = zSoakScenes();

    const auto sceneIsLeft = [] { return zGameStateGet() == GameState::SceneSwitch; };
    const u32 firstMark = heapMarkOfScene();
    std::vector<u32> visited;
    std::vector<const zScene*> records;
    std::vector<u32> marks;
    // Each round waits for the current scene to be left and then for the next one to play. A
    // timeout breaks out, and the shorter list of visited scenes then fails the comparison with
    // the tour.
    while (visited.size() < tour.size()) {
        if (!game.runUntil(sceneIsLeft, longestStay) || !game.runUntil(isPlaying)) {
            break;
        }
        visited.push_back(globals.sceneCur->sceneID);
        records.push_back(globals.sceneCur);
        marks.push_back(heapMarkOfScene());
        // The running number keeps the property names apart, even for a scene that the tour visits
        // twice.
        RecordProperty("heap mark " + std::to_string(visited.size()) + " " +
                           SceneCodeText(visited.back()).text,
                       std::to_string(marks.back()));
    }

    // The front-end sets up fewer modules than a level, and must not meet the last level's objects.
    zGameStateSwitchEvent(Event::SetGameStateExit);
    const bool reachesTitle = game.runUntil(isAtTitle, 60.0f);
    game.runSeconds(2);

    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_GE(tour.size(), 2u);
    EXPECT_EQ(visited, tour);
    EXPECT_THAT(records, testing::Each(sceneRecord)) << "the heap is not back at its mark";
    EXPECT_THAT(marks, testing::Each(firstMark)) << "bytes in use below the scene's own";
    EXPECT_TRUE(reachesTitle);
}

TEST(GameFlow, ATitleLeftAlonePlaysTheDemo) {
    Game game(GameOptions{});
    const auto demoPlays = [] { return zGameGetOstrich() == _GameOstrich::PlayingMovie; };
    ASSERT_TRUE(game.runUntil(isAtTitle, 60.0f));
    // Together these two waits put the start of the demo between 47 and 50 seconds after the title
    // is reached.
    EXPECT_FALSE(game.runUntil(demoPlays, 47.0f));
    ASSERT_TRUE(game.runUntil(demoPlays, 3.0f));

    game.runSeconds(1);
    game.tap(Button::B);
    EXPECT_TRUE(game.runUntil([&] { return !demoPlays(); }, 1.0f));
    game.runFrames(2);
    EXPECT_EQ(zGameStateGet(), GameState::TitleStart);
}

TEST(BootCardCheck, FormatsACardOnRequestAndOffersItAgainAfterAFailure) {
    Game game(GameOptions{});
    console::insertCard(0, {.condition = console::CardCondition::Unformatted});
    // The value is 1 for an unformatted card and goes back to 0 once the card is formatted. A
    // missing card gives 0 too, so 0 does not mean that a usable card is there.
    ASSERT_TRUE(game.runUntil([] { return zMenuGetBadCard() == 1; }));
    EXPECT_FALSE(game.runUntil(zMenuRunning, 1.0f));
    game.picture("boot card unformatted");

    // The injected failure spoils one attempt only: the first X leaves the game on the card
    // screen, and the same button then succeeds with nothing else changed.
    console::failCardStep(1);
    game.tap(Button::X);
    EXPECT_FALSE(game.runUntil(zMenuRunning, 5.0f));
    game.picture("boot card format failed");

    game.tap(Button::X);
    EXPECT_TRUE(game.runUntil(zMenuRunning));
    EXPECT_EQ(zMenuGetBadCard(), 0);
}

TEST(BootCardCheck, LooksAgainOnBAndGoesOnWithoutACardOnA) {
    Game game(GameOptions{});
    console::pullCard(0);
    EXPECT_FALSE(game.runUntil(zMenuRunning, 8.0f));
    EXPECT_EQ(zMenuGetBadCard(), 0);
    game.picture("boot card missing");

    console::insertCard(0, {.condition = console::CardCondition::WrongDevice});
    // The card put in meanwhile is noticed after B asks for another look. Being the wrong kind of
    // device, it cannot be formatted, so X does not lead on to the menu.
    game.tap(Button::B);
    EXPECT_TRUE(game.runUntil([] { return zMenuGetBadCard() == 1; }, 1.0f));
    game.tap(Button::X);
    EXPECT_FALSE(game.runUntil(zMenuRunning, 1.0f));

    game.tap(Button::A);
    EXPECT_TRUE(game.runUntil(zMenuRunning));
}

TEST(GameFlow, ANewGameWithoutAStartSceneStopsWithAMessage) {
    // The threadsafe style starts the test program afresh for the child process, so the child does
    // not inherit the state of threads from tests run before.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The Game is built inside the lambda so that it exists only in the child process, which is
    // the one meant to exit.
    const auto play = [] {
        Game game(
            {.files = {{settingsFileName, authoring::Bytes().addText("ShowMenuOnBoot = 0")}}});
        game.runSeconds(10.0f);
    };
    EXPECT_EXIT(play(), testing::ExitedWithCode(1), "QZ.INI: there is no BOOT key");
}

TEST(GameFlow, PlacingThePlayerWhileTheSceneSwitchesIsRefused) {
    Game game({.scene = sample::sceneCode::mossgate});
    // Static storage keeps the portal and its asset alive for the frames after zSceneSwitch
    // returns. As plain locals they would be destroyed before the Game declared above them.
    static xPortalAsset asset = {};
    static _zPortal portal;
    asset.assetMarkerID = authoring::Name("START").id;
    // The copy writes no terminator and at most the size of the field, since the scene code is a
    // field of fixed width and not a C string.
    std::string_view(sample::sceneCode::town).copy(asset.sceneID, sizeof asset.sceneID);
    portal.asset = &asset;
    zSceneSwitch(&portal, true);
    // The refusal begins as soon as the switch is requested, while the old scene still runs, and
    // lasts until the new one plays.
    EXPECT_THROW(game.placePlayer({0, 0, 0}), std::logic_error) << "before the switch is taken";
    ASSERT_TRUE(game.runUntil([] { return zGameStateGet() == GameState::SceneSwitch; }));
    EXPECT_THROW(game.placePlayer({0, 0, 0}), std::logic_error) << "while the scene is left";

    ASSERT_TRUE(
        game.runUntil([&] { return isPlaying() && game.sceneCode() == sample::sceneCode::town; }));
    game.placePlayer({1, 0, 2});
    game.runFrames(1);
    EXPECT_LT(xVec3Dist(game.playerPosition(), {1, 0, 2}), 0.5f) << "placed in the new scene";
}

/// The camera's reset that placing the player does would end a fly-through's hold on the camera
/// and leave the player without control behind the bars for good.
TEST(GameFlow, PlacingThePlayerWhileAFlyThroughPlaysIsRefused) {
    Game game({.scene = sample::sceneCode::stingmeadow});
    ASSERT_TRUE(game.runUntil([] { return zcam_fly; }, 5.0f)) << "the scene opens with a flight";
    const xVec3 arrival = game.playerPosition();
    EXPECT_THROW(game.placePlayer(arrival), std::logic_error);

    // The end of the flight does not promise that the bars are gone and control is back in the
    // same frame, hence the further wait of up to two seconds below.
    ASSERT_TRUE(game.runUntil([] { return !zcam_fly; }, 10.0f));
    game.placePlayer(arrival + xVec3{1, 0, 0});
    EXPECT_TRUE(game.runUntil([] { return globals.player.controlOff.none() && !xScrFxIsLetterbox(); },
                              2.0f))
        << "the flight gave back control and took the bars off";
}

}  // namespace
