/*
 * Exercises the objects that carry a level's logic: counters, timers, groups, conditionals,
 * scripts and dispatchers, and with them the pause-menu cheats and date extras. A typical test
 * describes a TestScene, starts a Game on it, sends events to objects by name, and reads either
 * the object's state or the events it sent out. The player's globals are shared with the running
 * game, so tests set them after the Game has started. The date test uses a bare console without a
 * scene.
 */
#include <gmock/gmock.h>

#include "authoring/objects/Logic.h"
#include "authoring/objects/Player.h"
#include "foundation/math/xMath.h"
#include "packages/xST.h"
#include "packages/xSerial.h"
#include "platform/host/clock.h"
#include "tests/harness/BareConsole.h"
#include "tests/harness/Game.h"
#include "world/events/Event.h"
#include "world/flow/zGameExtras.h"
#include "world/flow/zGameState.h"
#include "world/flow/zGlobals.h"
#include "world/logic/xCounter.h"
#include "world/logic/xTimer.h"
#include "world/logic/zVar.h"
#include "world/scene/zScene.h"

namespace {

using authoring::Name;
using testing::ElementsAre;

// Keeps only events an object sent to itself, which is how it announces a change. Events sent by a
// test have another sender and so do not appear in the list.
std::vector<Event> announcedBy(const Game& game, const Name& object) {
    std::vector<Event> announced;
    for (const SeenEvent& seen : game.events()) {
        if (seen.to == object.id && seen.from == object.id) {
            announced.push_back(seen.event);
        }
    }
    return announced;
}

s16 countOf(const Game& game, const Name& counter) {
    return game.find<_xCounter>(counter).count;
}

// Sixty frames leave time for the life to be lost and the scene to be reset before a test looks at
// the result.
void loseLife(Game& game) {
    zGameStateSwitch(GameState::LoseChance);
    game.runFrames(60);
}

TEST(Counters, AnnounceEachCountAndStayExpiredUntilReset) {
    TestScene scene;
    scene.counter("LEFT").startingAt(3);
    scene.counter("HIGH").startingAt(20);
    Game game(scene);

    // Three steps go 3, 2, 1, 0, announcing Count2, Count1 and Expired. The fourth, and the
    // Increment after it, fall on an expired counter and change nothing.
    for (int step = 0; step < 4; ++step) {
        game.send("LEFT", Event::Decrement);
    }
    game.send("LEFT", Event::Increment);
    // Going from 20 to 21 is not announced, as not every value has a count event.
    game.send("HIGH", Event::Increment);
    EXPECT_THAT(announcedBy(game, "LEFT"),
                ElementsAre(Event::Count2, Event::Count1, Event::Expired));
    EXPECT_EQ(countOf(game, "LEFT"), 0);
    EXPECT_THAT(announcedBy(game, "HIGH"), ElementsAre());

    game.send("LEFT", Event::Reset);
    // After the reset a count event sent to the counter sets its value directly.
    game.send("LEFT", Event::Count7);
    EXPECT_EQ(countOf(game, "LEFT"), 7);
}

TEST(Counters, OneHeldAtTwoYieldsOnlyToIncrement) {
    TestScene scene;
    scene.counter("TASK").startingAt(2);
    Game game(scene);
    game.find<_xCounter>("TASK").counterFlags = CounterFlag::HoldAtTwo;

    // Each of these would move an ordinary counter off 2: one step down, expiry, or a direct jump
    // to 5.
    for (const Event event : {Event::Decrement, Event::Expired, Event::Count5}) {
        game.send("TASK", event);
        EXPECT_EQ(countOf(game, "TASK"), 2);
    }
    game.send("TASK", Event::Increment);
    EXPECT_EQ(countOf(game, "TASK"), 3);
}

TEST(Counters, OnlyPersistentOnesOutliveALostLifeAndAllKeepTheirLinks) {
    TestScene scene;
    scene.counter("KEPT").persistent();
    // Reaching 1 on LOST raises KEPT, so KEPT records how often the link has fired.
    scene.counter("LOST").on(Event::Count1, "KEPT", Event::Increment);
    Game game(scene);

    game.send("LOST", Event::Increment);
    loseLife(game);
    EXPECT_EQ(countOf(game, "LOST"), 0);
    EXPECT_EQ(countOf(game, "KEPT"), 1);
    // LOST was put back to 0 by the lost life, so this step reaches 1 again. KEPT going from 1 to
    // 2 proves both that its value survived and that the link still works.
    game.send("LOST", Event::Increment);
    EXPECT_EQ(countOf(game, "KEPT"), 2);
}

TEST(Timers, ExpireOnTimeAndOnlyPauseTimersRunInThePause) {
    TestScene scene;
    const Name pauseTimer = authoring::Timer::pauseTimerName(42);
    scene.timer("FUSE").seconds(2);
    scene.timer(pauseTimer).seconds(1);
    Game game(scene);

    game.send("FUSE", Event::Run);
    // Leaves the fuse 1.5 seconds. The two seconds in the pause must not use them up, so it is
    // still burning 1.4 seconds after resuming and has expired at 1.6.
    game.send("FUSE", Event::TimerAdd, -0.5f);
    game.send(pauseTimer, Event::Run);
    game.tap(Button::Start);
    game.runSeconds(2);
    EXPECT_EQ(game.count(pauseTimer, Event::Expired), 1);

    zGameStateSwitchEvent(Event::SetGameStatePlay);
    game.runSeconds(1.4f);
    EXPECT_EQ(game.count("FUSE", Event::Expired), 0);
    game.runSeconds(0.2f);
    EXPECT_EQ(game.count("FUSE", Event::Expired), 1);
}

TEST(Timers, PauseTimersAreKnownByTheirIdentifiers) {
    for (const u32 id : {3409929024u, 24103408u, 24103417u, 3157546496u, 3157547684u}) {
        EXPECT_TRUE(xTimer_ObjIDIsPauseTimer(id)) << id;
    }
    // Two of these lie directly beside accepted identifiers, and 3157546506 lies between two
    // accepted ones, so the test is not for one unbroken range.
    for (const u32 id : {24103407u, 24103418u, 3157546506u, 3157547685u}) {
        EXPECT_FALSE(xTimer_ObjIDIsPauseTimer(id)) << id;
    }
}

TEST(Timers, ARandomRangeSpreadsEitherWay) {
    TestScene scene;
    scene.timer("DRIP").seconds(5, 1);
    Game game(scene);

    std::vector<float> durations;
    // Each Reset draws a new duration from 5 plus or minus 1. If the draws are spread evenly, a
    // tenth at one end is missed by all 200 with a chance of 0.95 to the power 200, about 1 in
    // 28,000.
    for (int draw = 0; draw < 200; ++draw) {
        game.send("DRIP", Event::Reset);
        durations.push_back(game.find<xTimer>("DRIP").secondsLeft);
    }
    EXPECT_NEAR(std::ranges::min(durations), 4.0f, 0.1f);
    EXPECT_NEAR(std::ranges::max(durations), 6.0f, 0.1f);
}

TEST(Groups, ForwardToAllInTurnOrAtRandom) {
    TestScene scene;
    scene.counter("A");
    scene.counter("B");
    // NOBODY names no object in the scene; the group must pass over it and still reach B.
    scene.group("ALL").of({"A", "NOBODY", "B"});
    scene.group("TURNS").of({"A", "B"}).oneInTurn();
    scene.group("LOTTERY").of({"A", "B"}).oneAtRandom();
    scene.group("EMPTY").oneAtRandom();
    Game game(scene);

    // The Reset takes the first turn itself.
    game.send("TURNS", Event::Reset);
    // The Reset used A's turn. ALL then raises both to 1, and the three turns go to B, A and B,
    // which gives A 2 and B 3. The empty group has nobody to choose and must do nothing.
    for (const char* group : {"ALL", "TURNS", "TURNS", "TURNS", "EMPTY"}) {
        game.send(group, Event::Increment);
    }
    EXPECT_EQ(countOf(game, "A"), 2);
    EXPECT_EQ(countOf(game, "B"), 3);

    for (int draw = 0; draw < 100; ++draw) {
        game.send("LOTTERY", Event::Increment);
    }
    // The five counts from before plus one for each draw: every draw reaches exactly one member.
    // An even split would put A near 52, and the wide margin keeps chance from failing the test.
    EXPECT_EQ(countOf(game, "A") + countOf(game, "B"), 105);
    EXPECT_NEAR(countOf(game, "A"), 53, 25);

    game.send("ALL", Event::DisableGroupContents);
    EXPECT_FALSE(xBaseIsEnabled(&game.object("B")));
    // The event acts on the members and leaves the group itself enabled, so it can still forward
    // later events.
    EXPECT_TRUE(xBaseIsEnabled(&game.object("ALL")));
}

TEST(Groups, OneThatHoldsItselfIsReportedAndTheGameGoesOn) {
    TestScene scene;
    scene.group("SNAKE").of({"SNAKE", "SNAKE"});
    testing::internal::CaptureStderr();
    Game game(scene);

    game.send("SNAKE", Event::Run);
    game.runFrames(2);
    // Exactly one line is written, although the group contains itself twice and each pass could go
    // round again.
    EXPECT_EQ(std::ranges::count(testing::internal::GetCapturedStderr(), '\n'), 1);
}

TEST(Conditionals, CompareGameVariablesUnsigned) {
    // The rows cover the edges: -1 compares as a huge unsigned number and so is greater than 5, a
    // variable asked of the wrong kind of object reads as 0, and an unknown comparison or variable
    // is false even where 0 would have matched.
    const struct {
        const char* variable;
        Comparison comparison;
        u32 constant;
        std::string_view object;
        bool holds;
    } cases[] = {
        {varName::counterValue, Comparison::GreaterOrEqual, 5, "FIVE", true},
        {varName::counterValue, Comparison::Greater, 5, "FIVE", false},
        {varName::counterValue, Comparison::Greater, 5, "MINUS ONE", true},
        {varName::counterValue, Comparison::Equal, 0, authoring::Player::objectName, true},
        {varName::isVisible, Comparison::Equal, 1, authoring::Player::objectName, true},
        {varName::isVisible, Comparison::Less, 1, "FIVE", true},
        {"Is Enabled (0=No, 1=Yes)", Comparison::NotEqual, 0, "NOBODY", false},
        {"Room", Comparison::Equal, 1399, "", true},
        {"Shiny Objects", Comparison::LessOrEqual, 11, "", false},
        {"Room", Comparison{6}, 0, "", false},
        {"No such variable", Comparison::Equal, 0, "", false},
    };
    TestScene scene;
    scene.counter("FIVE").startingAt(5);
    scene.counter("MINUS ONE").startingAt(-1);
    // Finds the row's index by subtracting addresses, so it must be given the array element
    // itself; a copy would yield a meaningless number.
    const auto nameOf = [&](const auto& test) { return "TEST " + std::to_string(&test - cases); };
    for (const auto& test : cases) {
        scene.conditional(nameOf(test))
            .tests(test.variable, test.comparison, test.constant)
            .about(test.object);
    }
    Game game(scene);
    // One above the constant in the shiny objects row, which therefore has to fail.
    globals.player.shinies = 12;

    for (const auto& test : cases) {
        game.send(nameOf(test), Event::Evaluate);
        EXPECT_THAT(announcedBy(game, nameOf(test)),
                    ElementsAre(test.holds ? Event::True : Event::False))
            << nameOf(test);
    }
}

TEST(Scripts, SendTheirEventsOnTimeAndWaitForY) {
    TestScene scene;
    scene.counter("STEPS");
    // The entries are given out of order on purpose and must be sent by their times.
    scene.script("PLAY")
        .at(1.0f, "STEPS", Event::Increment)
        .at(0.0f, "STEPS", Event::Increment)
        .at(0.5f, "PLAY", Event::WaitForInput)
        .at(0.2f, "NOBODY", Event::Increment)
        .at(1.5f, "PLAY", Event::WaitForInput);
    Game game(scene);

    game.send("PLAY", Event::Run);
    // The script stops at the wait at 0.5, so the rest of the three seconds does not advance it
    // and the step due at 1.0 is not sent.
    game.runSeconds(3);
    EXPECT_EQ(countOf(game, "STEPS"), 1);

    game.tap(Button::Y);
    // Y lets the script's time run on from 0.5: it stands at 0.9 here, before the second step, and
    // at 1.1 after the next run.
    game.runSeconds(0.4f);
    EXPECT_EQ(countOf(game, "STEPS"), 1);
    game.runSeconds(0.2f);
    EXPECT_EQ(countOf(game, "STEPS"), 2);
    game.runSeconds(0.6f);
    // At about 1.7 the script has expired without another press, so a wait that is the last entry
    // does not hold back the end.
    EXPECT_EQ(game.count("PLAY", Event::Expired), 1);
}

TEST(Scripts, OneThatWouldSendNoKnownEventIsLeftOutAndSaysWhich) {
    // Events are numbered from 0, so the count itself is the first number past the last event.
    const auto pastTheLast = static_cast<Event>(eventCount);
    TestScene scene;
    scene.counter("STEPS");
    scene.script("BAD").at(0.0f, "STEPS", Event::Increment).at(0.1f, "STEPS", pastTheLast);
    // An entry with no target is never sent, so its event is not looked at.
    scene.script("GOOD").at(0.0f, "STEPS", Event::Increment).at(0.1f, Name{}, pastTheLast);
    testing::internal::CaptureStderr();
    Game game(scene);
    const std::string complaints = testing::internal::GetCapturedStderr();
    // The timed event is counted from 0 as well, so event 1 is the second entry. The whole script
    // is dropped and not just the bad entry, as the lookup below shows.
    EXPECT_THAT(complaints, testing::HasSubstr("left out: its timed event 1 sends event 541, "
                                               "past the last, 540"));
    EXPECT_EQ(zSceneFindObject(Name("BAD").id), nullptr);

    game.send("GOOD", Event::Run);
    game.runSeconds(0.5f);
    EXPECT_EQ(countOf(game, "STEPS"), 1);
}

TEST(Dispatchers, HearOfThePauseAndCanEndIt) {
    TestScene scene;
    // The dispatcher answers the announcement of the pause by asking for play, so the pause ends
    // from within its own announcement.
    scene.dispatcher("GAME").on(Event::PauseStatePause, "GAME", Event::SetGameStatePlay);
    Game game(scene);

    game.tap(Button::Start);
    EXPECT_EQ(game.count("GAME", Event::PauseStatePause), 1);
    EXPECT_EQ(zGameModeGet(), eGameMode::Game);
}

TEST(Dispatchers, GiveOnlyThePowerUpsThatExist) {
    TestScene scene;
    scene.dispatcher("GAME");
    // Both power-ups are configured as locked, so that whatever is unlocked afterwards came from
    // the events.
    Game game(scene, "g.BubbleBowl = 0\ng.CruiseBubble = 0");

    // Only whole numbers of existing power-ups may act. The others must not be clamped or wrapped
    // to the bowl, and 1e30 would not even fit an integer.
    for (const float index : {1.0f, 2.0f, -1.0f, 1e30f}) {
        game.send("GAME", Event::GivePowerUp, index);
    }
    EXPECT_FALSE(globals.player.bubbleBowlUnlocked);
    EXPECT_TRUE(globals.player.cruiseBubbleUnlocked);
}

TEST(Dispatchers, StepOptionsWithinTheirRangeAndRestoreThem) {
    TestScene scene;
    scene.dispatcher("GAME");
    Game game(scene);
    const auto options = [] {
        return std::tuple(zVarEntryCB_SndMode(), zVarEntryCB_SndMusicVol(), zVarEntryCB_SndFXVol(),
                          bool{globals.rumbleOn});
    };
    // The count is a copy and runs down to zero, sending the whole list in order on each round.
    const auto repeat = [&](int times, std::initializer_list<Event> events) {
        while (times-- > 0) {
            for (const Event event : events) {
                game.send("GAME", event);
            }
        }
    };

    // Twelve steps push music to its top of 10 and effects to their bottom of 0, and the three
    // steps back leave 7 and 3. Without the limits the results would depend on the starting
    // values.
    repeat(12, {Event::IncreaseMusicVolume, Event::DecreaseSFXVolume});
    repeat(3, {Event::DecreaseMusicVolume, Event::IncreaseSFXVolume});
    repeat(1, {Event::MonoSound, Event::PadVibrateOff, Event::StoreOptions});
    // Changes each option after storing, so that the restore has something to undo: the sound
    // mode, both volumes by one step, and the rumble.
    repeat(1, {Event::StereoSound, Event::PadVibrateOn, Event::IncreaseMusicVolume,
               Event::IncreaseSFXVolume});
    EXPECT_EQ(options(), std::tuple(1u, 8u, 4u, true));
    game.send("GAME", Event::RestoreOptions);
    EXPECT_EQ(options(), std::tuple(0u, 7u, 3u, false));
}

TEST(Dispatchers, SetTheCheckpointAtAMarkerOnly) {
    TestScene scene;
    scene.dispatcher("GAME");
    scene.marker("CAMP", {5, 0, 7});
    Game game(scene);

    game.send("GAME", Event::SetCheckPoint, 90.0f, xSTFindAsset(Name("CAMP").id));
    // The second request names the dispatcher, which is not a marker. It must be refused as a
    // whole: the yaw stays at 90 degrees and does not become 180.
    game.send("GAME", Event::SetCheckPoint, 180.0f, &game.object("GAME"));
    EXPECT_FLOAT_EQ(globals.player.checkpointYaw, pi / 2);
    // Losing a life brings the player to the checkpoint, which shows that the marker's position
    // was stored along with the yaw.
    loseLife(game);
    EXPECT_NEAR(game.playerPosition().x, 5.0f, 0.1f);
    EXPECT_NEAR(game.playerPosition().z, 7.0f, 0.1f);
}

// Types a code with both shoulder buttons held. A space stands for a wait long enough to break the
// code, and any letter other than X and space is taken as Y.
void enterCode(Game& game, std::string_view code) {
    game.hold({Button::L, Button::R});
    game.runSeconds(0.5f);
    for (const char letter : code) {
        if (letter == ' ') {
            game.runSeconds(0.4f);
        } else {
            game.tap(letter == 'X' ? Button::X : Button::Y);
        }
    }
    game.releaseAll();
}

TEST(Cheats, NeedThePauseAndAnUnbrokenCode) {
    Game game(TestScene{});
    // The right code, but entered while the game plays, so it must have no effect.
    enterCode(game, "XXXXXXXY");
    game.runSeconds(2);
    game.tap(Button::Start);
    ASSERT_TRUE(zGameIsPaused());
    // Two codes that fail in the pause: one broken by a wait in the middle, and one with an extra
    // Y in front, even though it ends in the full code.
    enterCode(game, "XXXX XXXY");
    enterCode(game, "YXXXXXXXY");
    EXPECT_EQ(globals.player.shinies, 0u);

    enterCode(game, "XXXXXXXY");
    EXPECT_EQ(globals.player.shinies, 1000u);
    // Adding 1000 would give 50,500, so the total stops at its limit of 50,000.
    globals.player.shinies = 49'500;
    enterCode(game, "XXXXXXXY");
    EXPECT_EQ(globals.player.shinies, 50'000u);

    enterCode(game, "YYYYYYYYYXYY");
    EXPECT_TRUE(zGameExtras_CheatFlags().has(CheatFlag::NoPants));
    // The same code again takes the cheat back.
    enterCode(game, "YYYYYYYYYXYY");
    EXPECT_FALSE(zGameExtras_CheatFlags().has(CheatFlag::NoPants));
}

TEST(Cheats, OnlyTheLowSixteenFlagsAreSavedAndLoadingAddsThem) {
    Game game(TestScene{});
    game.tap(Button::Start);
    ASSERT_TRUE(zGameIsPaused());
    enterCode(game, "YYYYYYYXYYYY");
    // Separates the two codes, so that the second is not read as a continuation of the first.
    game.runSeconds(0.5f);
    enterCode(game, "XXXXXYXX");
    ASSERT_TRUE(zGameExtras_CheatFlags().has({CheatFlag::BigDorrig, CheatFlag::GotBubbleBowl}));
    xSerial serial(fourCC("TEST"));
    zGameExtras_Save(&serial);

    // Clears the flags after saving, so that whatever reappears was read from the saved data.
    zGameExtras_NewGameReset();
    game.runSeconds(0.5f);
    // This cheat is switched on after the reset and was not saved. It must survive loading, which
    // shows that loaded flags are added and do not replace the current ones.
    enterCode(game, "YYYYYYYYYXYY");
    serial.setClient(fourCC("TEST"));
    zGameExtras_Load(&serial);
    // BigDorrig was on when the data was saved but does not come back, as it is outside the saved
    // flags.
    EXPECT_EQ(zGameExtras_CheatFlags(),
              Flags<CheatFlag>({CheatFlag::GotBubbleBowl, CheatFlag::NoPants}));
    EXPECT_EQ(globals.g.ShinyValuePurple, 50);
    EXPECT_EQ(globals.g.ShinyValueRed, 1);
}

TEST(DateExtras, GatherTheFlagsOfEveryDayOnWhichAGameStarts) {
    // Seconds since the start of 1970: 12,859 whole days, which is midnight at the start of 17
    // March 2005. The waits below are in host ticks instead.
    constexpr s64 saintPatricksDay2005 = 1'111'017'600;
    constexpr s64 day = 24 * 60 * 60 * host::ticksPerSecond;
    const BareConsole machine({.calendar = saintPatricksDay2005});
    // Starts at values that are no date, so the check also proves that both are written.
    s32 month = -1;
    s32 date = -1;

    zGameExtras_SceneInit();
    zGameExtras_MoDay(month, date);
    EXPECT_EQ(std::pair(month, date), std::pair(3, 17));
    EXPECT_EQ(zGameExtras_ExtrasFlags(), DateFlag::Green);

    zGameExtras_SceneExit();
    zGameExtras_MoDay(month, date);
    // Leaving the scene clears the date but, as the loop shows, not the flags gathered so far.
    EXPECT_EQ(std::pair(month, date), std::pair(0, 0));
    // The first day later adds Birthday to the Green of the 17th. The second adds nothing and
    // removes nothing, so flags build up over the days on which a scene starts.
    for (int later = 1; later <= 2; ++later) {
        host::wait(day);
        zGameExtras_SceneInit();
        EXPECT_EQ(zGameExtras_ExtrasFlags(),
                  Flags<DateFlag>({DateFlag::Green, DateFlag::Birthday}));
    }
}

}  // namespace
