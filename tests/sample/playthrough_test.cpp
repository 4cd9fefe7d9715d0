// The whole sample game as a player meets it: from power-on, through the notice, the logos and the
// title, the opening and every level, to the credits, by controller input alone. It is played in
// three sittings on the same memory card, each started from power-on: the first starts a new game,
// and each later one loads what the one before it saved. What each sitting does with the
// controller is kept as an input script, and the real program, playing those scripts, must reach
// the same end.

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/host/clock.h"
#include "sample/pieces/ending.h"
#include "sample/scenes/arenaPlan.h"
#include "sample/scenes/sceneCodes.h"
#include "sample/scenes/townPlan.h"
#include "sample/scenes/villainsYardPlan.h"
#include "sound/xSnd.h"
#include "sound/zMusicTracks.h"
#include "tests/harness/BareConsole.h"
#include "tests/harness/Game.h"
#include "tests/harness/Program.h"
#include "tests/harness/TempFolder.h"
#include "tests/harness/menuSteps.h"
#include "tests/sample/routes.h"
#include "ui/menus/zMenuNames.h"
#include "world/flow/zGame.h"
#include "world/flow/zGlobals.h"
#include "world/logic/xCounter.h"
#include "world/scene/zSharedCounters.h"

namespace {

constexpr int slot = 0;

/// Long enough to be seen, though the viewer may skip each after two.
constexpr float shortestLogoSeconds = 2.0f;
constexpr int logoMovies = 3;
constexpr float shortestNoticeSeconds = 2.5f;

constexpr float creditsSeconds = 120.0f;

/// How the way from power-on to the title went: how long before the movies, and how long they ran.
/// The logo movies follow one another without a frame between them.
struct Intro {
    int framesBeforeMovies = 0;
    int movieFrames = 0;
};

/// Runs from power-on until the title asks for START, timing the movies on the way.
Intro watchIntro(Game& game) {
    Intro intro;
    game.runUntil(
        [&] {
            if (zGameGetOstrich() == _GameOstrich::PlayingMovie) {
                ++intro.movieFrames;
            } else if (intro.movieFrames == 0) {
                ++intro.framesBeforeMovies;
            }
            return menus::showing(menuName::pressStart);
        },
        90.0f);
    return intro;
}

/// Nothing was pressed, so the notice and each logo had their time.
void expectIntroSeenWhole(const Intro& intro) {
    EXPECT_GE(intro.framesBeforeMovies, shortestNoticeSeconds * host::framesPerSecond);
    EXPECT_GE(intro.movieFrames, logoMovies * shortestLogoSeconds * host::framesPerSecond);
}

/// Each place has its own music, which is heard soon after arriving.
void expectMusic(Game& game, MusicTrack track, float seconds = 5.0f) {
    EXPECT_TRUE(
        game.runUntil([&] { return xSndIsPlaying(xStrHash(musicTrackName(track))); }, seconds))
        << musicTrackName(track) << " in " << game.sceneCode();
}

void expectInTown(Game& game, u32 spatulas) {
    EXPECT_EQ(game.sceneCode(), sample::sceneCode::town);
    EXPECT_EQ(globals.player.spatulas, spatulas);
    expectMusic(game, MusicTrack::MD);
}

/// Goes through the level's gate from the town, hears its music, plays it and is back in the
/// town with the spatulas it has `gained` there.
void playLevel(Game& game, const std::string& sceneCode, MusicTrack track, void (*play)(Game&),
               u32 gained) {
    const u32 spatulasAfter = globals.player.spatulas + gained;
    ASSERT_NO_FATAL_FAILURE(enterLevel(game, sceneCode));
    expectMusic(game, track);
    ASSERT_NO_FATAL_FAILURE(play(game));
    ASSERT_NO_FATAL_FAILURE(expectInTown(game, spatulasAfter));
}

/// Through the dance hall and down its stair to the Cellar, whose own tune plays, and back to the
/// town with the spatulas it has `gained` there.
void playCellarFromTheTown(Game& game, u32 gained) {
    const u32 spatulasAfter = globals.player.spatulas + gained;
    ASSERT_NO_FATAL_FAILURE(playCellar(game));
    ASSERT_NO_FATAL_FAILURE(expectInTown(game, spatulasAfter));
}

/// The ring, and through its far door the conveyor hall, whose way home comes back to the town.
void playWestArenaAndTheConveyorHall(Game& game) {
    ASSERT_NO_FATAL_FAILURE(winWestArena(game));
    ASSERT_TRUE(passGateway(game, sample::arena::farDoorName, sample::sceneCode::conveyorHall));
    expectMusic(game, MusicTrack::B2);
    ASSERT_NO_FATAL_FAILURE(playConveyorHall(game));
}

/// Saves in the town, quits to the title and loads it back, as a player who stops for the day.
void saveQuitAndLoad(Game& game) {
    menus::saveGame(game, slot);
    menus::openPauseMenu(game);
    menus::choose(game, menuName::pauseQuit);
    menus::choose(game, menuName::quitYes);
    menus::loadGame(game, slot);
}

/// Power-on, a new game, the opening, Mossgate and Stingmeadow.
void firstSitting(Game& game) {
    const Intro intro = watchIntro(game);
    ASSERT_NO_FATAL_FAILURE(expectIntroSeenWhole(intro));
    expectMusic(game, MusicTrack::FrontEnd);
    menus::startNewGame(game, slot);
    ASSERT_EQ(game.sceneCode(), sample::sceneCode::mossgate);
    expectMusic(game, MusicTrack::MD, 30.0f);
    ASSERT_NO_FATAL_FAILURE(playMossgate(game));
    ASSERT_NO_FATAL_FAILURE(expectInTown(game, 1));

    ASSERT_NO_FATAL_FAILURE(
        playLevel(game, sample::sceneCode::stingmeadow, MusicTrack::SW, playStingmeadow, 2));
    menus::saveGame(game, slot);
}

/// Mirelake: first its Bathhouse, whose jellyfish Corvel beats, and then from its far shore
/// Corvel's Dream, whose giant double Grumbo beats for the way home.
void playMirelakeAndTheDream(Game& game) {
    ASSERT_NO_FATAL_FAILURE(enterTheBathhouse(game));
    expectMusic(game, MusicTrack::SubBoss);
    ASSERT_NO_FATAL_FAILURE(playBathhouse(game));
    ASSERT_NO_FATAL_FAILURE(crossMirelake(game));
    ASSERT_NO_FATAL_FAILURE(enterTheDream(game));
    expectMusic(game, MusicTrack::OJ);
    ASSERT_NO_FATAL_FAILURE(playDream(game));
}

/// Mirelake and the dream, then a rest at the title, and Duneridge with its graveyard.
void secondSitting(Game& game) {
    menus::loadGame(game, slot);
    ASSERT_TRUE(settle(game));
    ASSERT_NO_FATAL_FAILURE(expectInTown(game, 3));
    ASSERT_NO_FATAL_FAILURE(
        playLevel(game, sample::sceneCode::mirelake, MusicTrack::QB, playMirelakeAndTheDream, 4));

    ASSERT_NO_FATAL_FAILURE(saveQuitAndLoad(game));
    ASSERT_NO_FATAL_FAILURE(expectInTown(game, 7));
    ASSERT_NO_FATAL_FAILURE(
        playLevel(game, sample::sceneCode::duneridge, MusicTrack::DR, playDuneridge, 3));
    menus::saveGame(game, slot);
}

/// Every kind of robot that the works hold, by its counter, which its first beating sets.
void expectRobotsBeaten(Game& game) {
    // No kind counts on the last counter.
    for (int kind = 1; kind < robotCounterCount; ++kind) {
        const std::string counter = robotCounterName(kind);
        EXPECT_EQ(game.find<_xCounter>(counter).count, 1) << counter;
    }
}

/// Through the north arena's gateway to the villain's yard, and by its way on, which its third fuse
/// lights, to the final fight, which ends with the credits.
void playTheNorthArena(Game& game) {
    const u32 spatulasBefore = globals.player.spatulas;
    ASSERT_NO_FATAL_FAILURE(enterNorthArena(game));
    EXPECT_EQ(game.sceneCode(), sample::sceneCode::villainsYard);
    expectMusic(game, MusicTrack::XN);
    ASSERT_NO_FATAL_FAILURE(playVillainsYard(game));
    EXPECT_EQ(globals.player.spatulas, spatulasBefore + 1) << "the villain's";
    ASSERT_TRUE(passGateway(game, sample::villainsYard::finalFightGatewayName,
                            sample::sceneCode::finalFight));
    expectMusic(game, MusicTrack::B3);
    ASSERT_NO_FATAL_FAILURE(playFinalFight(game));
    EXPECT_EQ(globals.player.spatulas, spatulasBefore + 2) << "and the final robot's";
}

/// The works, the Cellar, the west arena, the bell keeper's errand, the bell, the north arena's
/// two fights, and the credits to their end.
void lastSitting(Game& game) {
    menus::loadGame(game, slot);
    ASSERT_NO_FATAL_FAILURE(expectInTown(game, 10));
    ASSERT_NO_FATAL_FAILURE(
        playLevel(game, sample::sceneCode::works, MusicTrack::JV, playWorks, 1));
    ASSERT_NO_FATAL_FAILURE(expectRobotsBeaten(game));
    ASSERT_NO_FATAL_FAILURE(playCellarFromTheTown(game, 1));
    ASSERT_NO_FATAL_FAILURE(playLevel(game, sample::sceneCode::westArena, MusicTrack::B1,
                                      playWestArenaAndTheConveyorHall, 2));
    ASSERT_NO_FATAL_FAILURE(playTownErrand(game));
    ASSERT_NO_FATAL_FAILURE(ringTheBell(game));
    EXPECT_EQ(globals.player.spatulas, sample::town::spatulasForTheBell + 1)
        << "and the bell's own";
    EXPECT_EQ(game.count(sample::endingName, Event::CreditsStart), 0)
        << "the bell no longer ends the game";
    ASSERT_NO_FATAL_FAILURE(playTheNorthArena(game));
    ASSERT_TRUE(game.runUntil(
        [&] { return game.count(sample::endingName, Event::CreditsEnded) > 0; }, creditsSeconds));
    EXPECT_EQ(game.count(sample::endingName, Event::CreditsStop), 0) << "nothing skipped them";
    menus::await(game, menuName::pressStart, 30.0f);
}

namespace fs = std::filesystem;

constexpr int sittings = 3;

/// Where a sitting keeps what it does with the controller, as an input script.
fs::path scriptOf(const fs::path& folder, int sitting) {
    return folder / ("sitting " + std::to_string(sitting));
}

fs::path endOf(const fs::path& script) {
    return script.string() + " ended";
}

fs::path cardsAfter(const fs::path& script) {
    return script.string() + " cards";
}

/// Asks the game that is yet to start to keep its controller in the sitting's script.
void keepScript(const fs::path& script) {
    setenv(harnessVariable::inputScript, script.c_str(), 1);
}

/// Beside its script, the frame on which the sitting ended and the cards as it left them.
void keepEnd(const fs::path& script, const fs::path& cards) {
    std::ofstream(endOf(script)) << host::frame();
    fs::copy(cards, cardsAfter(script), fs::copy_options::recursive);
}

/// A sitting in a process of its own, since a game ends only with its process. Its failures are
/// told on the error stream, which the test shows when the process fails. A step that throws fails
/// the sitting too.
[[noreturn]] void sitApart(const fs::path& cards, const fs::path& script, void (*sitting)(Game&)) {
    testing::TestPartResultArray failures;
    {
        const testing::ScopedFakeTestPartResultReporter reporter(
            testing::ScopedFakeTestPartResultReporter::INTERCEPT_ALL_THREADS, &failures);
        try {
            keepScript(script);
            Game game({.cards = cards});
            sitting(game);
            keepEnd(script, cards);
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        }
    }
    for (int index = 0; index < failures.size(); ++index) {
        const testing::TestPartResult& failure = failures.GetTestPartResult(index);
        std::fprintf(stderr, "%s:%d: %s\n", failure.file_name() ? failure.file_name() : "",
                     failure.line_number(), failure.message());
    }
    std::exit(failures.size() == 0 ? EXIT_SUCCESS : EXIT_FAILURE);
}

/// The same files with the same bytes.
void expectSameCards(const fs::path& expected, const fs::path& actual) {
    int files = 0;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(expected)) {
        if (entry.is_regular_file()) {
            ++files;
            const fs::path twin = actual / entry.path().lexically_relative(expected);
            EXPECT_TRUE(contentsOf(entry.path()) == contentsOf(twin)) << twin;
        }
    }
    EXPECT_GT(files, 0) << "nothing was saved";
}

/// The scene of the last frame that the trace tells of.
std::string lastSceneOf(const std::string& trace) {
    constexpr std::string_view key = R"("scene":")";
    const std::size_t at = trace.rfind(key);
    if (at == std::string::npos) {
        return "";
    }
    const std::size_t start = at + key.size();
    return trace.substr(start, trace.find('"', start) - start);
}

/// The real program plays each sitting's script in turn on cards of its own, with the random
/// stream shifted as the sittings had it: the first two leave the cards as the sittings did, and
/// the last rolls the credits and ends where the last sitting did.
void replayThroughTheProgram(const fs::path& folder, const std::string& lastScene,
                             int randomOffset) {
    const fs::path cards = folder / "replayed cards";
    for (int sitting = 1; sitting <= sittings; ++sitting) {
        SCOPED_TRACE("sitting " + std::to_string(sitting));
        const fs::path script = scriptOf(folder, sitting);
        const fs::path trace = script.string() + " replayed.jsonl";
        const Outcome outcome =
            runProgram("--headless --cards '" + cards.string() + "' --input '" + script.string() +
                       "' --frames " + contentsOf(endOf(script)) + " --trace '" + trace.string() +
                       "' --random-offset " + std::to_string(randomOffset));
        ASSERT_EQ(outcome.exitCode, 0) << outcome.errors;
        if (sitting < sittings) {
            expectSameCards(cardsAfter(script), cards);
            continue;
        }
        const std::string traced = contentsOf(trace);
        const std::string creditsEnded =
            R"("event":)" + std::to_string(static_cast<u32>(Event::CreditsEnded)) + R"(,"to":)" +
            std::to_string(authoring::Name(sample::endingName).id) + ",";
        EXPECT_NE(traced.find(creditsEnded), std::string::npos) << "the credits never ended";
        EXPECT_EQ(lastSceneOf(traced), lastScene);
    }
}

TEST(Playthrough, FromPowerOnToTheCreditsInThreeSittings) {
    const TempFolder keeping;
    const fs::path& folder = keeping.path();
    const fs::path cards = folder / "cards";
    // Forked before there is a game, so that each sitting powers on anew with the same cards.
    GTEST_FLAG_SET(death_test_style, "fast");
    ASSERT_EXIT(sitApart(cards, scriptOf(folder, 1), firstSitting), testing::ExitedWithCode(0), "");
    ASSERT_EXIT(sitApart(cards, scriptOf(folder, 2), secondSitting), testing::ExitedWithCode(0),
                "");

    const fs::path lastScript = scriptOf(folder, sittings);
    keepScript(lastScript);
    Game game({.cards = cards});
    try {
        lastSitting(game);
    } catch (const std::exception& error) {
        FAIL() << error.what();
    }
    ASSERT_FALSE(HasFailure());
    std::ofstream(endOf(lastScript)) << host::frame();
    replayThroughTheProgram(folder, game.sceneCode(), game.randomOffset());
}

}  // namespace
