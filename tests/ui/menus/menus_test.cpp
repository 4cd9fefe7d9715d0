/// The sample's menus, worked by controller.

#include <gmock/gmock.h>

#include <fstream>

#include "authoring/objects/Logic.h"
#include "authoring/objects/Portal.h"
#include "packages/save/iSaveIcons.h"
#include "packages/save/zSaveLoad.h"
#include "packages/save/zSaveLoadNames.h"
#include "platform/console/faults.h"
#include "sample/pieces/ending.h"
#include "sample/pieces/tasks.h"
#include "sample/pieces/treasure.h"
#include "sample/scenes/sceneCodes.h"
#include "tests/harness/Game.h"
#include "tests/harness/TempFolder.h"
#include "tests/harness/TestScene.h"
#include "tests/harness/menuSteps.h"
#include "ui/hud/zHudNames.h"
#include "ui/menus/zMenuNames.h"
#include "ui/menus/zUIFont.h"
#include "world/flow/zGame.h"
#include "world/flow/zGlobals.h"
#include "world/logic/xCounter.h"
#include "world/logic/zTextVar.h"
#include "world/logic/zVar.h"
#include "world/scene/zScene.h"
#include "world/scene/zSceneCode.h"

namespace {

using namespace menus;
using console::CardCondition;
using testing::EndsWith;
using testing::MatchesRegex;

// The memory card slots, as the console's functions number them.
constexpr s32 slotA = 0;
constexpr s32 slotB = 1;

// The selected choice is the one that listens to the controller. The name must belong to an
// interface object, since the result of the cast is used unchecked.
bool selected(const Game& game, const char* choice) {
    return interfaceCast(&game.object(choice))->listens();
}

// Counts the visible interface objects of the current scene. Tests take the number before opening
// a page and compare it after closing, which finds anything left on the screen without naming it.
// The cast gives null for other kinds of object, so it has to be tested first.
int objectsShowing() {
    return static_cast<int>(std::ranges::count_if(globals.sceneCur->objects(), [](xBase* object) {
        return interfaceCast(object) && xEntIsVisible(interfaceCast(object));
    }));
}

/// Waits for a screen, and keeps its picture.
void see(Game& game, const char* object) {
    await(game, object);
    // Pictures are taken only when the environment asks for them; the wait happens either way.
    if (std::getenv(harnessVariable::pictures)) {
        game.picture(object);
    }
}

void openSaveScreen(Game& game) {
    openPauseMenu(game);
    choose(game, menuName::pauseSave);
}

// Starts from play, not from an open pause menu, and ends on the main menu, past the title.
void quitToMainMenu(Game& game) {
    openPauseMenu(game);
    choose(game, menuName::pauseQuit);
    see(game, menuName::quitYes);
    choose(game, menuName::quitYes);
    openMainMenu(game);
}

// Overwrites one byte of a saved file. The offset counts from the end of the icon that opens the
// file, so 0 is the first byte after it. The card is out while its file changes and goes back in
// afterwards, so the game has to look at it anew.
void spoilFile(const Game& game, const char* file, std::size_t offsetInBlock) {
    console::pullCard(slotA);
    // Opened for reading as well as writing because writing alone would empty the file. The stream
    // is a temporary, closed at the end of this statement and so before the card goes back in.
    std::fstream(game.cardFolder() / "a" / file, std::ios::in | std::ios::out | std::ios::binary)
        .seekp(static_cast<std::streamoff>(iSG_cubeicon_size + offsetInBlock))
        .put('#');
    console::insertCard(slotA);
}

TEST(FrontEnd, EveryPageLeadsBackAndANewGameStartsWithoutSaving) {
    Game game(GameOptions{});
    await(game, menuName::pressStart, 90.0f);
    game.runSeconds(1.5f);
    see(game, menuName::pressStart);
    openMainMenu(game);
    see(game, menuName::startNewGame);
    // The number to return to after each page: a page that leaves something behind or hides part
    // of the main menu changes it.
    const int onMainMenu = objectsShowing();

    const std::pair<const char*, const char*> pages[] = {
        {menuName::startNewGame, menuName::newGameWithSave},
        {menuName::startLoad, saveload::cardChoices[0].load},
        {menuName::startOptions, menuName::frontEndOptions.effects},
    };
    for (const auto& [choice, landmark] : pages) {
        choose(game, choice);
        see(game, landmark);
        game.tap(Button::B);
        EXPECT_TRUE(showing(menuName::startNewGame)) << choice;
        EXPECT_EQ(objectsShowing(), onMainMenu) << choice;
    }

    choose(game, menuName::startCredits);
    game.runSeconds(7);
    game.picture("credits");
    // The credits are not interrupted: they end by themselves, bring back the main menu and send
    // their event exactly once.
    await(game, menuName::startNewGame, 30.0f);
    EXPECT_EQ(game.count(menuName::credits, Event::CreditsEnded), 1);

    choose(game, menuName::startNewGame);
    choose(game, menuName::newGameWithSave);
    await(game, saveload::cardChoices[0].save);
    // Going back from the card screen returns to the choice that led there, not to the first one
    // on the page.
    game.tap(Button::B);
    EXPECT_TRUE(selected(game, menuName::newGameWithSave));
    choose(game, menuName::newGameWithoutSave);
    // Loading passes quickly, so the game is stopped in that state to take the picture before
    // waiting for play.
    game.runUntil([] { return zGameGetOstrich() == _GameOstrich::Loading; });
    game.picture("loading");
    awaitPlay(game);
    EXPECT_EQ(game.sceneCode(), sample::sceneCode::mossgate);
    // No card was chosen, so the game must not start saving by itself.
    EXPECT_FALSE(globals.autoSaveAvailable);
    EXPECT_EQ(objectsShowing(), 0);
}

TEST(FrontEnd, AGameSavedInOneRunIsLoadedInTheNext) {
    // Declared outside both runs, since the folder is what carries the saved game from one to the
    // other.
    const TempFolder cards;
    TestScene meadow(sample::sceneCode::stingmeadow);
    sample::opensTask(meadow, 2);
    // Runs in a forked child, so nothing it changes in memory reaches the second game; what that
    // one finds must have come from the card. The exit code 0 is what the assertion below waits
    // for, and it is reached only when the save has gone through.
    const auto firstRun = [&] {
        Game game({.scene = sample::sceneCode::stingmeadow,
                   .packages = {&meadow},
                   .cards = cards / "cards"});
        globals.player.shinies = 321;
        game.find<_xCounter>("QB_TASK_COUNTER_01").count = 2;
        // Rumble is turned off to show that the options are saved along with the player's
        // progress.
        game.send(menuName::dispatcher, Event::PadVibrateOff);
        saveGame(game, 1);
        endForkedGame(0);
    };
    // Forked before there is a game, so that both runs have the same cards.
    GTEST_FLAG_SET(death_test_style, "fast");
    // The fast style forks right here. The threadsafe one would start the test program again in
    // the child and make its temporary folder anew.
    ASSERT_EXIT(firstRun(), testing::ExitedWithCode(0), "");

    Game game({.packages = {&meadow}, .cards = cards / "cards"});
    loadGame(game, 1);
    EXPECT_EQ(game.sceneCode(), sample::sceneCode::stingmeadow);
    EXPECT_EQ(globals.player.shinies, 321u);
    EXPECT_EQ(game.find<_xCounter>("QB_TASK_COUNTER_01").count, 2);
    EXPECT_FALSE(globals.rumbleOn);
    // A loaded game has a card and a slot to go on with, so saving by itself is turned on.
    EXPECT_TRUE(globals.autoSaveAvailable);
}

TEST(FrontEnd, TheLoadScreenListsGamesSkipsEmptySlotsAndRefusesADamagedOne) {
    Game game(GameOptions{});
    startNewGame(game, 0);
    EXPECT_EQ(game.sceneCode(), sample::sceneCode::mossgate);
    // Tells the two saves apart: slot 0 holds no spatulas and slot 2 holds three, which the last
    // check of this test relies on.
    globals.player.spatulas = 3;
    saveGame(game, 2);
    see(game, menuName::saveCompleted);
    EXPECT_TRUE(game.runUntil([] { return objectsShowing() == 0; }));
    quitToMainMenu(game);

    // This byte lies in a part that the list does not check: slot 2 is still listed with its name,
    // and the damage is found only when it is chosen.
    spoilFile(game, "Corvel02", 2000);
    choose(game, menuName::startLoad);
    choose(game, saveload::cardChoices[0].load);
    see(game, saveload::slotRows[0].load);
    // The dots stand for the digits of the date, which changes from run to run.
    EXPECT_THAT(var_text("GameSlot0"), MatchesRegex("0%  ../../..    \\(10 blocks\\)\nMarrowdeep"));
    EXPECT_STREQ(var_text("GameSlot1"), "Empty");
    EXPECT_THAT(var_text("GameSlot2"), EndsWith("Marrowdeep (1)"));
    EXPECT_STREQ(var_text("GameSlot7"), "Empty");
    EXPECT_EQ(game.find<_zUI>(saveload::thumbIcon.load).uiAsset->textureID,
              xStrHash("ThumbIconMD"));

    // Slot 1 is empty, so one step down goes from slot 0 to slot 2.
    game.tap(Button::Down);
    EXPECT_TRUE(selected(game, saveload::slotRows[2].load));
    EXPECT_FALSE(selected(game, saveload::slotRows[0].load));
    game.tap(Button::A);
    see(game, saveload::damagedSaveGamePrompt.load);
    game.tap(Button::A);

    choose(game, saveload::cardChoices[0].load);
    // The card goes while the list is open; the prompt must replace the list, not lie over it.
    console::pullCard(slotA);
    see(game, saveload::noCardPrompt.load);
    EXPECT_FALSE(showing(saveload::slotRows[1].load));
    console::insertCard(slotA);
    game.tap(Button::A);
    choose(game, saveload::slotRows[0].load);
    awaitPlay(game);
    EXPECT_EQ(game.sceneCode(), sample::sceneCode::mossgate);
    // The game from slot 0 was loaded: neither the damaged slot nor the number set before quitting
    // has left its 3 behind.
    EXPECT_EQ(globals.player.spatulas, 0u);
}

TEST(FrontEnd, AGameOfAnotherDiscIsNotLoadedAndTheMenuGoesOn) {
    const TempFolder cards;
    TestScene elsewhere(testSceneCode::third);
    const auto firstRun = [&] {
        Game game(
            {.scene = testSceneCode::third, .packages = {&elsewhere}, .cards = cards / "cards"});
        saveGame(game, 0);
        endForkedGame(0);
    };
    GTEST_FLAG_SET(death_test_style, "fast");
    ASSERT_EXIT(firstRun(), testing::ExitedWithCode(0), "");

    // This run has no package for the scene that the saved game was in. Loading must end in a
    // prompt and return to the cards, still in the front end.
    Game game({.cards = cards / "cards"});
    openMainMenu(game);
    choose(game, menuName::startLoad);
    choose(game, saveload::cardChoices[0].load);
    choose(game, saveload::slotRows[0].load);
    see(game, saveload::errorPrompt.load);
    game.tap(Button::A);
    await(game, saveload::cardChoices[0].load);
    EXPECT_EQ(game.sceneCode(), frontEndSceneCode);
    EXPECT_FALSE(globals.autoSaveAvailable);
}

// A card to put in, and the object that must show when it is chosen on the load screen and on the
// save screen. With no card set, the slot is left empty.
struct CardProblem {
    std::optional<console::CardTraits> card;
    const char* onLoad;
    const char* onSave;
};

// The first five stop both screens alike. The last card is sound but small: with 4 blocks it holds
// no games to load and has no room for one, which takes 10.
const CardProblem cardProblems[] = {
    {std::nullopt, saveload::noCardPrompt.load, saveload::noCardPrompt.save},
    {{{CardCondition::WrongDevice}},
     saveload::wrongDevicePrompt.load,
     saveload::wrongDevicePrompt.save},
    {{{CardCondition::Damaged}},
     saveload::cardDamagedPrompt.load,
     saveload::cardDamagedPrompt.save},
    {{{CardCondition::Unformatted}}, saveload::formatNo, saveload::formatNo},
    {{{CardCondition::OtherEncoding}}, saveload::formatNo, saveload::formatNo},
    {{{.blocks = 4}}, saveload::noGamesPrompt.load, saveload::noSpacePrompt.save},
};

// The pointer to a member picks the column of the table, so the same walk serves loading and
// saving. It starts and ends on the choice of cards, which lets the problems follow one another.
void meetEachProblem(Game& game, const char* firstCard, const char* CardProblem::*prompt) {
    await(game, firstCard);
    const int onCardChoice = objectsShowing();
    for (const CardProblem& problem : cardProblems) {
        // The slot is changed before the card is chosen, as choosing it is what makes the game
        // look at it.
        problem.card ? console::insertCard(slotA, *problem.card) : console::pullCard(slotA);
        choose(game, firstCard);
        see(game, problem.*prompt);
        EXPECT_FALSE(showing(firstCard));
        game.tap(Button::B);
        EXPECT_TRUE(selected(game, firstCard)) << problem.*prompt;
        EXPECT_EQ(objectsShowing(), onCardChoice) << problem.*prompt;
    }
}

TEST(CardScreens, EachProblemHasItsPromptAndLeadsBackToTheCards) {
    Game game{TestScene()};
    openSaveScreen(game);
    meetEachProblem(game, saveload::cardChoices[0].save, &CardProblem::onSave);
    // Back in the pause menu the save choice is still selected, where a freshly opened menu would
    // start on resume.
    game.tap(Button::B);
    EXPECT_EQ(zGameModeGet(), eGameMode::Pause);
    EXPECT_TRUE(selected(game, menuName::pauseSave));
    EXPECT_FALSE(selected(game, menuName::pauseResume));
    game.tap(Button::B);

    quitToMainMenu(game);
    choose(game, menuName::startLoad);
    meetEachProblem(game, saveload::cardChoices[0].load, &CardProblem::onLoad);
}

TEST(CardScreens, FormattingAndSavingReportTheirFailures) {
    Game game{TestScene()};
    openSaveScreen(game);
    // Goes from the choice of cards to a yes on formatting, with a new unformatted card each time.
    // An empty argument lets the formatting succeed.
    const auto format = [&](std::optional<CardResult> failure) {
        console::insertCard(slotA, {CardCondition::Unformatted});
        choose(game, saveload::cardChoices[0].save);
        if (failure) {
            // Set only after the card has been chosen, since looking at the card takes steps too
            // and would use up the failure before the formatting began.
            console::failCardStep(1, *failure);
        }
        choose(game, saveload::formatYes);
    };
    format(CardResult::IoError);
    see(game, saveload::formatErrorPrompt.save);
    game.tap(Button::A);
    format(CardResult::NoCard);
    see(game, saveload::formatErrorPrompt.save);
    game.tap(Button::A);
    // With a card in slot B the same result has to lead to a different prompt. It is pulled again
    // afterwards so that the next format is not affected.
    console::insertCard(slotB);
    format(CardResult::NoCard);
    see(game, saveload::formatCardYankedPrompt.save);
    game.tap(Button::A);
    console::pullCard(slotB);
    format({});
    see(game, saveload::slotRows[0].save);

    const std::pair<CardResult, const char*> failures[] = {
        {CardResult::IoError, saveload::saveDamagedPrompt.save},
        {CardResult::NoSpace, saveload::errorPrompt.save},
        {CardResult::NoCard, saveload::cardYankedPrompt.save},
    };
    for (const auto& [failure, prompt] : failures) {
        console::failCardStep(1, failure);
        choose(game, saveload::slotRows[0].save);
        see(game, prompt);
        game.tap(Button::A);
        // Puts a good card back and opens its slots again, so each turn of the loop starts on the
        // screen that the first one did.
        console::insertCard(slotA);
        choose(game, saveload::cardChoices[0].save);
    }
    // After nothing but failed saves there is no game on the card to keep up to date, so saving by
    // itself stays off.
    EXPECT_FALSE(globals.autoSaveAvailable);
}

TEST(CardScreens, TheCameraGoesOnBehindThePauseMenusSaveScreen) {
    Game game{TestScene()};
    openSaveScreen(game);
    await(game, saveload::cardChoices[0].save);
    const xVec3 before = globals.camera.matrix.pos;
    // The menu is open and the game paused, yet the camera must still answer its stick, and moving
    // it must not close the page.
    game.holdCameraStick({1.0f, 0.0f});
    game.runSeconds(1);
    EXPECT_GT((globals.camera.matrix.pos - before).length(), 0.5f);
    EXPECT_TRUE(showing(saveload::cardChoices[0].save));
}

TEST(CardScreens, AGoodCardSlippedInUnderTheQuestionIsNotFormatted) {
    Game game{TestScene()};
    saveGame(game, 0);
    console::insertCard(slotA, {CardCondition::Unformatted});
    openSaveScreen(game);
    choose(game, saveload::cardChoices[0].save);
    // Only selects the answer, without pressing it, to leave a moment for swapping the card.
    select(game, saveload::formatYes);
    // The good card with the saved game returns under a question that was asked about another one.
    // Yes must then lead to its slots, and slot 0 must still hold its game.
    console::insertCard(slotA);
    game.tap(Button::A);
    await(game, saveload::slotRows[0].save);
    EXPECT_FALSE(zSaveLoad_slotIsEmpty(0));
}

TEST(CardScreens, AGameIsOverwrittenOnlyOnAYesWithItsCardStillIn) {
    Game game{TestScene()};
    saveGame(game, 0);
    saveGame(game, 1);
    constexpr std::size_t firstLetterOfLabel = 28;
    // Damage in the label shows up in the list itself, unlike damage further in, which is found
    // only on loading.
    spoilFile(game, "Corvel01", firstLetterOfLabel);

    openSaveScreen(game);
    choose(game, saveload::cardChoices[0].save);
    // Sends the slot event straight to the dispatcher instead of pressing a choice; no game may be
    // chosen by it.
    game.send(menuName::dispatcher, Event::SelectSlot, 5.0f);
    EXPECT_EQ(zSaveLoad_getgame(), -1);
    EXPECT_STREQ(var_text("GameSlot1"), "Corrupt Save File\n\n");
    choose(game, saveload::slotRows[1].save);
    see(game, saveload::overwriteDamagedPrompt.save);
    // Going back from the question leads to the choice of cards, so the card has to be chosen
    // again below.
    game.tap(Button::B);

    choose(game, saveload::cardChoices[0].save);
    choose(game, saveload::slotRows[0].save);
    see(game, saveload::overwritePrompt.save);
    // The question is open when the card goes, and it must give way to the missing card's prompt.
    // With the card back, A leads to the list and does not count as a yes.
    console::pullCard(slotA);
    await(game, saveload::noCardPrompt.save);
    console::insertCard(slotA);
    game.tap(Button::A);
    await(game, saveload::slotRows[0].save);
    // The two are the saves that set up this test, so nothing has been overwritten up to here.
    EXPECT_EQ(game.count(menuName::saveCompleted, Event::Visible), 2);

    choose(game, saveload::slotRows[0].save);
    // A is held, not tapped: the one press answers yes, and the saving notice must still reach its
    // second part and finish with the button down.
    game.hold(Button::A);
    const std::string secondPart = std::string(saveload::dontRemoveNotice.save) + " PART 2";
    see(game, secondPart.c_str());
    await(game, menuName::saveCompleted);
}

TEST(CardScreens, AGameSavedFromTheMenuSavesItselfUntilTheCardIsGone) {
    // Each scene has a door to the other, so the same steps work on the way out and on the way
    // back.
    TestScene here;
    TestScene there(testSceneCode::second);
    here.portal("DOOR").to(testSceneCode::second, "NO MARKER");
    there.portal("DOOR").to(testSceneCode::first, "NO MARKER");
    Game game({.scene = testSceneCode::first, .packages = {&here, &there}});
    saveGame(game, 0);
    const auto takeDoor = [&] {
        // Set by hand, since the door alone does not ask for a save here.
        gWaitingToAutoSave = true;
        game.send("DOOR", Event::TeleportPlayer);
        // Waits for the loading to begin first; awaiting play at once could be satisfied by the
        // scene that is being left.
        game.runUntil([] { return zGameGetOstrich() == _GameOstrich::Loading; });
        awaitPlay(game);
    };

    // Counting the card's steps shows that the card was really used; the missing failure notice
    // alone would also fit a save that never started.
    const u32 stepsBefore = console::cardStepCount();
    takeDoor();
    EXPECT_GT(console::cardStepCount(), stepsBefore);
    EXPECT_FALSE(showing(menuName::autoSaveFailed));

    console::pullCard(slotA);
    takeDoor();
    EXPECT_TRUE(showing(menuName::autoSaveFailed));
    // The notice has to go away by itself, with no button pressed.
    EXPECT_TRUE(game.runUntil([] { return objectsShowing() == 0; }));
}

TEST(CardScreens, AGoldenSpatulaSavesTheGameByItself) {
    TestScene scene;
    sample::spatula(scene, "PRIZE", {0, 0, 4});
    Game game(scene);
    // The first save from the menu is what turns on saving by itself. It holds no spatulas yet.
    saveGame(game, 0);
    game.runSeconds(1);

    game.placePlayer({});
    game.steer({0, 0, 1});
    // The player loses control when he takes the spatula and has it back when that is over. The
    // stick is let go in between, or he would walk on afterwards.
    ASSERT_TRUE(game.runUntil([] { return !globals.player.inControl(); }));
    game.releaseAll();
    ASSERT_TRUE(game.runUntil([] { return globals.player.inControl(); }, 10.0f));
    EXPECT_EQ(globals.player.spatulas, 1u);
    EXPECT_GE(game.count(menuName::savingIcon, Event::Visible), 1);
    EXPECT_FALSE(showing(menuName::savingIcon));
    EXPECT_FALSE(showing(menuName::autoSaveFailed));

    // A number that was never saved. The menu's save holds 0, the automatic one 1 and memory 7, so
    // finding 1 after loading shows which of them was read.
    globals.player.spatulas = 7;
    quitToMainMenu(game);
    choose(game, menuName::startLoad);
    choose(game, saveload::cardChoices[0].load);
    choose(game, saveload::slotRows[0].load);
    awaitPlay(game);
    EXPECT_EQ(globals.player.spatulas, 1u);
    EXPECT_FALSE(game.isVisible("PRIZE"));
}

TEST(PauseMenu, ResumesThreeWaysAndChangesTheOptions) {
    Game game{TestScene()};
    // A works because resume is the choice selected when the menu opens; B and Start leave from
    // anywhere on it.
    for (const Button button : {Button::A, Button::B, Button::Start}) {
        openPauseMenu(game);
        game.tap(button);
        EXPECT_TRUE(playing());
        EXPECT_EQ(objectsShowing(), 0);
    }

    const u32 music = zVarEntryCB_SndMusicVol();
    const u32 effects = zVarEntryCB_SndFXVol();
    const u32 soundMode = zVarEntryCB_SndMode();
    openPauseMenu(game);
    game.runSeconds(1);
    see(game, menuName::pauseResume);
    choose(game, menuName::pauseOptions);
    // Left on each of the four rows: both volumes drop by one step, the sound mode changes and
    // rumble goes off. The volumes must start above 0 for the checks to hold.
    for (int row = 0; row < 4; ++row) {
        game.tap(Button::Left);
        game.tap(Button::Down);
    }
    see(game, menuName::pauseOptionControls.effects);
    EXPECT_EQ(zVarEntryCB_SndMusicVol(), music - 1);
    EXPECT_EQ(zVarEntryCB_SndFXVol(), effects - 1);
    EXPECT_NE(zVarEntryCB_SndMode(), soundMode);
    EXPECT_FALSE(globals.rumbleOn);

    // Y puts the defaults back. They equal the values read at the start because nothing had
    // changed them until then.
    game.tap(Button::Y);
    EXPECT_EQ(zVarEntryCB_SndMusicVol(), music);
    EXPECT_TRUE(globals.rumbleOn);
    game.tap(Button::B);
    EXPECT_TRUE(selected(game, menuName::pauseResume));
}

TEST(PauseMenu, TheTaxiGoesToOpenTasksAfterAConfirmation) {
    TestScene meadow(sample::sceneCode::stingmeadow);
    sample::opensTask(meadow, 1);
    sample::completesTask(meadow, 1, meadow.dispatcher("PRIZE"), Event::Run);
    TestScene ridge(sample::sceneCode::duneridge);
    sample::taskArrival(ridge, 2, {7, 0, 9});
    Game game({.scene = sample::sceneCode::stingmeadow, .packages = {&meadow, &ridge}});
    // Three things set the stage: the meadow's first task is completed, its counter is then sent
    // Count1, and so is the counter of the ridge's second task, which opens it for the taxi.
    game.send("PRIZE", Event::Run);
    game.send("SW_TASK_COUNTER_01", Event::Count1);
    game.send("DR_TASK_COUNTER_02", Event::Count1);
    // More than the counter can show: it stops at 99, so the text is "99/2".
    globals.player.socks[1] = 150;
    // A world with no socks to find shows no counter.
    globals.player.socksAvailable[zSceneGetLevelIndex(fourCC(sample::sceneCode::duneridge))] = 0;

    openPauseMenu(game);
    const int onPauseMenu = objectsShowing();
    choose(game, menuName::pauseWorlds);
    // The last two digits are the task's number, as in 0802 below for the ridge's second one.
    see(game, "PAUSE TASK UIF 0201");
    EXPECT_TRUE(showing("TASK GOLDEN UI 01"));
    EXPECT_TRUE(showing("TASK NONE UI 02"));
    EXPECT_STREQ(game.find<zUIFont>(hudName::levelSockCount).text, "99/2");
    game.tap(Button::B);
    EXPECT_EQ(objectsShowing(), onPauseMenu);

    choose(game, menuName::pauseWorlds);
    game.tap(Button::Down);
    see(game, menuName::taskUnknown);
    EXPECT_STREQ(game.find<zUIFont>(hudName::levelSockCount).text, "0/2");
    // This is the ridge, whose socks were set to 0 above. The picture and the number are hidden
    // and the text is emptied too, so the previous world's count cannot linger.
    game.tap(Button::Down);
    game.tap(Button::Down);
    EXPECT_FALSE(showing(hudName::levelSockPicture));
    EXPECT_FALSE(showing(hudName::levelSockCount));
    EXPECT_STREQ(game.find<zUIFont>(hudName::levelSockCount).text, "");
    game.tap(Button::A);
    EXPECT_FALSE(showing(menuName::taxiConfirm)) << "the task is locked";

    game.tap(Button::Right);
    game.tap(Button::A);
    see(game, menuName::taxiConfirm);
    // Declining closes only the question; the task below it stays selected, so A can ask again.
    game.tap(Button::B);
    EXPECT_FALSE(showing(menuName::taxiConfirm));
    EXPECT_TRUE(showing("PAUSE TASK UIF 0802"));

    // The first press asks and the second says yes.
    game.tap(Button::A);
    game.tap(Button::A);
    awaitPlay(game);
    EXPECT_EQ(game.sceneCode(), sample::sceneCode::duneridge);
    // He must stand at the arrival point of the task that was chosen, not at the scene's usual
    // start.
    EXPECT_LT((game.playerPosition() - xVec3{7, 0, 9}).length(), 0.2f);
    EXPECT_EQ(gCurrentPlayer, Character::Tewla);
    // The meadow's counter is still known in the other scene, so its progress has travelled along.
    EXPECT_EQ(game.find<_xCounter>("SW_TASK_COUNTER_01").count, 2);
    EXPECT_EQ(objectsShowing(), 0);
}

/// The ghost needs Tewla and the double Grumbo, whom the taxi does not bring: their tasks are
/// described but offer no ride.
TEST(PauseMenu, ATaskThatTheTaxiDoesNotGoToOffersNoRide) {
    TestScene meadow(sample::sceneCode::stingmeadow);
    sample::opensTask(meadow, 1);
    Game game({.scene = sample::sceneCode::stingmeadow, .packages = {&meadow}});
    // Opens the task, so that a missing ride cannot be put down to a locked one.
    game.send("GY_TASK_COUNTER_01", Event::Count1);
    openPauseMenu(game);
    choose(game, menuName::pauseWorlds);
    see(game, "PAUSE TASK UIF 0201");
    EXPECT_TRUE(showing(menuName::takeTaxi));

    for (int world = 0; world < 5; ++world) {
        game.tap(Button::Down);
    }
    see(game, "PAUSE TASK UIF 1101");
    EXPECT_FALSE(showing(menuName::takeTaxi));
    game.tap(Button::A);
    // Leaves time for a question to appear; a check made at once could pass too early.
    game.runSeconds(0.2f);
    EXPECT_FALSE(showing(menuName::taxiConfirm));
}

/// Each level of a fight is listed in its place, with as many task slots as the game gives it:
/// one for the first two bosses' levels, two for the last one's. Its tasks show locked until the
/// player has been there.
TEST(PauseMenu, TheWorldsListTheFightsWithTheirTasksLockedUntilReached) {
    TestScene arena(sample::sceneCode::westArena);
    sample::opensTask(arena, 1);
    Game game({.scene = sample::sceneCode::westArena, .packages = {&arena}});
    openPauseMenu(game);
    choose(game, menuName::pauseWorlds);
    see(game, "PAUSE TASK UIF 0501");
    EXPECT_TRUE(showing("TASK UI 01")) << "open, since he is there";
    EXPECT_TRUE(showing("TASK GLOW UI SMALLBOSS 01"));
    // There is no second task here, so the highlight must stay where it is.
    game.tap(Button::Right);
    EXPECT_TRUE(showing("TASK GLOW UI SMALLBOSS 01")) << "a single task";

    // Expects the world to be selected already. A locked world shows the unknown text, its own
    // kind of highlight and an unfinished first task; the second slot must show exactly when the
    // level has one.
    const auto expectWorld = [&](const char* highlight, bool secondSlot) {
        see(game, menuName::taskUnknown);
        EXPECT_TRUE(showing(highlight));
        EXPECT_TRUE(showing("TASK NONE UI 01"));
        EXPECT_EQ(showing("TASK NONE UI 02"), secondSlot);
    };
    game.tap(Button::Down);
    see(game, "LEVEL ON UI 08");
    game.tap(Button::Down);
    // Each trace lasts to the end of the test, so a later failure lists the earlier places as well
    // as its own.
    SCOPED_TRACE("the conveyor works");
    expectWorld("TASK GLOW UI SMALLBOSS 01", false);
    // The highlights come in several sets, and moving to a world that uses another has to turn the
    // old one off. The checks after each step look for a leftover from the world before.
    EXPECT_FALSE(showing("TASK GLOW UI 01"));
    game.tap(Button::Down);
    SCOPED_TRACE("the graveyard");
    expectWorld("TASK GLOW UI 01", false);
    EXPECT_FALSE(showing("TASK GLOW UI SMALLBOSS 01"));
    game.tap(Button::Right);
    EXPECT_TRUE(showing("TASK GLOW UI 01")) << "no second task to step to";
    EXPECT_FALSE(showing("TASK GLOW UI 02"));
    game.tap(Button::Down);
    game.tap(Button::Down);
    SCOPED_TRACE("the villain's yard and the final fight");
    expectWorld("TASK GLOW UI BOSS 01", true);
    game.tap(Button::Right);
    EXPECT_TRUE(showing("TASK GLOW UI BOSS 02"));
    EXPECT_FALSE(showing("TASK GLOW UI BOSS 01"));
    // The final fight is the last in the list, so one more step goes round to the first world.
    game.tap(Button::Down);
    SCOPED_TRACE("round to the town");
    see(game, "LEVEL ON UI 01");
    EXPECT_TRUE(showing("TASK GLOW UI 01"));
    EXPECT_FALSE(showing("TASK GLOW UI BOSS 02"));
    game.tap(Button::Right);
    EXPECT_TRUE(showing("TASK GLOW UI 02")) << "the town's second task";
}

TEST(Ending, RollsTheCreditsAndReturnsToTheTitle) {
    TestScene scene;
    const authoring::Name ending = sample::ending(scene);
    Game game(scene);
    // These notices belong to play and are put up on purpose, so that the ending begins with them
    // on the screen.
    for (const char* prompt :
         {menuName::busStopPrompt, menuName::autoSaveFailed, menuName::savingIcon}) {
        game.send(prompt, Event::Visible);
    }
    game.runSeconds(1.5f);
    see(game, menuName::busStopPrompt);

    game.send(ending, Event::Run);
    game.runSeconds(12);
    // Start must not open the pause menu while the ending runs.
    game.tap(Button::Start);
    EXPECT_TRUE(playing());
    // After B the title has to come up, which also shows that the ending leaves the scene it began
    // in.
    game.tap(Button::B);
    await(game, menuName::pressStart);
}

}  // namespace
