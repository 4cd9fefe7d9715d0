/*
 * Runs the finished program with whole command lines, then its parts in process. The first group
 * passes arguments, damaged packages and scripts of moves in temporary folders to runProgram, and
 * judges the returned Outcome (exit code, errors, output) or the trace, sound and picture files
 * left behind. The second group calls the command line parser, the input scripts, the random
 * offset and the trace directly. Those parts share state across the process, such as the scene in
 * globals, the random stream, the host's frame count and environment variables, so each test sets
 * what it relies on before it calls them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/CommandLine.h"
#include "app/InputScript.h"
#include "app/UsageError.h"
#include "app/randomOffset.h"
#include "app/trace.h"
#include "authoring/art/Image.h"
#include "authoring/art/shapes.h"
#include "authoring/objects/Environment.h"
#include "authoring/objects/Player.h"
#include "authoring/streams/streams.h"
#include "foundation/math/xMath.h"
#include "foundation/text/xStrHash.h"
#include "platform/host/clock.h"
#include "sample/characters/corvelLook.h"
#include "sample/scenes/sceneCodes.h"
#include "tests/harness/BareConsole.h"
#include "tests/harness/Game.h"
#include "tests/harness/Program.h"
#include "world/events/xBase.h"
#include "world/flow/zGameState.h"
#include "world/flow/zGlobals.h"
#include "world/flow/zObserver.h"
#include "world/scene/zScene.h"
#include "world/scene/zSceneCode.h"

using namespace std::string_literals;
using testing::ContainsRegex;
using testing::HasSubstr;

namespace {

// Errors cite the name given here, so the tests of bad lines can expect "moves.txt:" and a line
// number although no such file exists.
app::InputScript parseScript(const std::string& text) {
    std::istringstream stream(text);
    return app::parseInputScript(stream, "moves.txt");
}

TEST(Program, EachMistakeGivesOneLineAndItsExitCode) {
    // Exit code 2 stands for arguments or scripts that cannot be understood, 1 for a run that
    // could not start with what it was given. In the printf row the shell puts a real newline and
    // escape byte into the argument, and the complaint has to spell them as \x0A and \x1B, or it
    // would spill over its one line. /dev/zero never ends a line, so that row finishes only
    // because the reader gives up after 4096 bytes.
    const std::tuple<const char*, int, const char*> mistakes[] = {
        {"--loud", 2, "--loud"},
        {"--frames", 2, "--frames"},
        {"--frames -3", 2, "'-3'"},
        {"--scene MD1", 2, "'MD1'"},
        {"--scene \"$(printf 'M\\nD\\0331')\"", 2, "'M\\x0AD\\x1B1'"},
        {"--screenshot shot.png", 2, "FRAME:FILE.png"},
        {"--frames 5 --screenshot 6:shot.png", 2, "after the last"},
        {"--random-offset -1", 2, "'-1'"},
        {"--random-offset 2x", 2, "'2x'"},
        {"--input missing.txt", 2, "missing.txt"},
        {"--input .", 2, "cannot read"},
        {"--input /dev/zero", 2, "/dev/zero:1: the line is longer than 4096 bytes"},
        {"--headless --disc nowhere", 1, "nowhere"},
        {"--headless --disc . --trace no/trace", 1, "no/trace"},
        {"--headless --disc . --audio-out no/sound.wav", 1, "no/sound.wav"},
        {"--disc .", 1, "no usable display"}};
    for (const auto& [arguments, exitCode, complaint] : mistakes) {
        const Outcome outcome = runProgram(arguments);
        EXPECT_EQ(outcome.exitCode, exitCode) << arguments;
        EXPECT_THAT(outcome.errors, HasSubstr(complaint));
        // Counting newlines rather than lines also catches a message that lacks its final newline.
        EXPECT_EQ(std::count(outcome.errors.begin(), outcome.errors.end(), '\n'), 1)
            << outcome.errors;
    }
}

// The line ends are dropped, and a last line without one still counts. Empty text gives no lines
// at all.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) {
        lines.push_back(line);
    }
    return lines;
}

/// A line for the object that was left out, and for data that stops the game a last line that names
/// the package and says so. An empty pattern expects no such line.
void expectTold(const Outcome& outcome, const std::string& leftOut, const std::string& stop) {
    const std::vector<std::string> lines = linesOf(outcome.errors);
    // The two tests for a pattern add up to 0, 1 or 2 expected lines. This has to be an ASSERT,
    // since front() and back() below need at least one line. It leaves only this function, so the
    // caller's loop goes on with its next case.
    ASSERT_EQ(lines.size(), !leftOut.empty() + !stop.empty()) << outcome.errors;
    // An asset that can be left out does not fail the run: the damaged texture is reported, yet
    // the program still exits with 0.
    EXPECT_EQ(outcome.exitCode, stop.empty() ? 0 : 1);
    if (!leftOut.empty()) {
        EXPECT_THAT(lines.front(), ContainsRegex(leftOut));
    }
    if (!stop.empty()) {
        EXPECT_THAT(lines.back(), ContainsRegex(stop));
    }
}

TEST(Program, EachDamagedAssetGivesOneLineThatNamesItsPackage) {
    using authoring::Name;
    struct Damage {
        const char* asset;
        Name (*add)(TestScene& scene);  ///< Gives the asset to cut short.
        // Both patterns are regular expressions, matched against the first and the last line of
        // the errors. When just one line is expected, both ends are that same line.
        const char* leftOut;
        const char* stop;
    };
    const Damage damages[] = {
        {"the player's model",
         [](TestScene& scene) {
             // The hero's record must point at this model. That ties the damage to the player and
             // so brings the second line, in which the game stops.
             const Name model = scene.model("MD99 HERO", authoring::box({1, 2, 1}));
             scene.hero().record.modelID = model.id;
             return model;
         },
         "^marrowdeep: MD/MD99\\.KAV: model [0-9A-F]{8} is damaged and left out: .*cut short$",
         "^marrowdeep: MD/MD99\\.KAV: the game stops, since scene MD99 cannot build its player "
         "from PLYR asset [0-9A-F]{8}$"},
        {"the kit world that is the level",
         [](TestScene& scene) {
             const Name world = scene.add(AssetType::World, "MD99 WORLD",
                                          authoring::writeWorld(authoring::plane(20, 20)));
             scene.environment().world(world);
             return world;
         },
         "MD/MD99\\.KAV: world [0-9A-F]{8} is damaged and left out: .*cut short",
         "MD/MD99\\.KAV: the game stops, since scene MD99 has no level world"},
        {"a clump of the level geometry", [](TestScene&) { return Name("MD99 LEVEL CLUMP 0"); }, "",
         "MD/MD99\\.KAV: the game stops, since level geometry [0-9A-F]{8} is damaged: .*cut short"},
        {"a texture",
         [](TestScene& scene) { return scene.texture("md99 paint", authoring::Image(4, 4)); },
         "MD/MD99\\.KAV: texture [0-9A-F]{8} is damaged and left out: .*cut short", ""},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.asset);
        TestScene scene;
        const Name asset = damage.add(scene);
        // The scene is finished before the asset is looked up by name. The row for the level clump
        // adds nothing itself and only returns a name, so that asset has to exist by now.
        scene.finish();
        authoring::Bytes& data = scene.asset(asset).data;
        // The data is halved before the package is written, so the package is built around the
        // shorter asset and only the asset's own content ends too early.
        data.resize(data.size() / 2);
        const TempFolder disc;
        writeTestDisc(disc.path(), {.packages = {&scene}});

        const Outcome outcome = runProgram("--headless --scene MD99 --frames 300 --disc '" +
                                           disc.path().string() + "'");
        expectTold(outcome, damage.leftOut, damage.stop);
    }
}

TEST(Program, DamageToTheHeroInTheSharedPackageIsBlamedOnThatPackage) {
    const std::filesystem::path boot = buildFolder() / "disc/BOOT.KAV";
    std::string bytes = contentsOf(boot);
    // The entry of the hero's body in the package's table: identifier, type, offset.
    const u32 body = xStrHash(sample::corvel::bodyModel);
    // The identifier is written highest byte first, followed by the type, to match the bytes of
    // the table. Searching for all eight bytes makes a chance match elsewhere in the package
    // unlikely.
    const std::string entry = {
        char(body >> 24), char(body >> 16), char(body >> 8), char(body), 'M', 'O', 'D', 'L'};
    const std::size_t found = bytes.find(entry);
    ASSERT_NE(found, std::string::npos);
    // The offset follows the type directly. be<u32> reads it as big-endian whatever the byte order
    // of the machine that runs the test.
    const auto& offset = *reinterpret_cast<const be<u32>*>(&bytes[found + entry.size()]);
    // Eight bytes replace eight, so the package keeps its length and the other offsets in its
    // table stay right. Only the model's data is spoiled.
    bytes.replace(offset + 40, 8, std::string(8, '\xFF'));
    const TempFolder disc;
    writeTestDisc(disc.path(), {.files = {{"BOOT.KAV", authoring::Bytes().addText(bytes)}}});

    const Outcome outcome =
        runProgram("--headless --frames 300 --disc '" + disc.path().string() + "'");
    // Eight digits and the terminator. %08X pads with zeros and uses capitals, which is how the
    // program prints identifiers: 0x1A2B becomes 00001A2B.
    char bodyID[9];
    std::snprintf(bodyID, sizeof bodyID, "%08X", body);
    expectTold(outcome,
               "^marrowdeep: BOOT\\.KAV: model " + std::string(bodyID) +
                   " is damaged and left out: cannot read a clump: .*$",
               "^marrowdeep: BOOT\\.KAV: the game stops, since scene MNU3 cannot build its player "
               "from PLYR asset [0-9A-F]{8}$");
}

TEST(Program, HelpListsOptionsControlsAndTheScenesOfTheDisc) {
    const Outcome outcome = runProgram("--help");
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_THAT(outcome.output, testing::AllOf(HasSubstr("--audio-out"),
                                               HasSubstr("--random-offset"), HasSubstr("W A S D")));
    EXPECT_THAT(outcome.output, testing::AllOf(ContainsRegex("\n  MD00 MD01 [^\n]* +Marrowdeep\n"),
                                               ContainsRegex("\n  B101 +Orlathon\n"),
                                               testing::Not(HasSubstr("MNU3"))));

    // Those of the disc that was given: here one with a single scene.
    const TempFolder disc;
    // Both files are created empty, so the scene's title cannot come from the package's contents.
    std::filesystem::create_directories(disc / "SW");
    std::ofstream(disc / "SW" / "SW01.KAV");
    std::ofstream(disc / "SW" / "notes.txt");
    const std::string given = runProgram("--disc '" + disc.path().string() + "' --help").output;
    EXPECT_THAT(given, testing::AllOf(ContainsRegex("\n  SW01 +Stingmeadow\n"),
                                      testing::Not(HasSubstr("MD00"))));
}

TEST(Program, QuitsAfterItsFramesOrOnAnInterrupt) {
    EXPECT_EQ(runProgram("--headless --frames 30").exitCode, 0);
    // No number of frames is given here, so it is the interrupt after two seconds that has to end
    // the run. Without --preserve-status, timeout would return its own code for a run that timed
    // out and hide the program's.
    EXPECT_EQ(runProgram("--headless --scene MD00", "timeout --preserve-status -s INT 2").exitCode,
              0);
}

/// A stretch of play from a scene's start, by a script of moves.
struct Stretch {
    const char* scene;
    int frames;
    // Each line gives a frame, the buttons joined by + or a - for none, then the stick's x and y,
    // and holds until the next line's frame. "330 A 0 1" followed by "350 - 0 1" presses A for 20
    // frames with the stick held up.
    const char* moves;
    const char* traceShows = "";  ///< What the stretch must come to, so that it was played.
};
/// The opening's cutscene; a run through the town to its fountain: townsfolk, music, bubbles, a
/// jump and a spin; Mirelake's lanterns, whose flicker draws on the C library's random numbers; a
/// bout with the ring wrestler, whose lasers and sparks draw on the game's own, until he knocks the
/// hero down; and the final fight, which beats the hero, who starts again on the ledge.
const Stretch stretches[] = {
    {sample::sceneCode::mossgate, 400, "280 - 0 1\n320 A 1 1\n340 B -1 0 1 0\n"},
    {sample::sceneCode::town, 620, "200 - 0 1\n330 A 0 1\n350 - 0 1\n400 B 0 1\n430 - 0 0\n"},
    {sample::sceneCode::mirelake, 400, "200 - 0 1\n300 A 0 1\n320 - 0 1\n"},
    {sample::sceneCode::westArena, 720,
     "200 - 0.9 -0.2\n270 A+R -0.2 -0.5\n310 A+R -0.9 0.1\n390 B 0.1 0.1\n450 - -0.8 0.4\n"
     "540 A+R 0.5 -0.1\n630 X -0.8 -0.4\n",
     R"("anim":"Hit01","health":2)"},
    {sample::sceneCode::finalFight, 900,
     "200 - 0 1\n300 A 0 1\n330 - 0 1\n420 B 0 1\n450 - 0.3 1\n560 A+R 0 1\n600 - 0 1\n"
     "700 X 0 1\n760 - 0 1\n",
     R"("anim":"Defeated02","health":0)"},
};

/// The program's command line for a headless run of the stretch, writing its trace and sound to
/// `run` with those endings.
std::string headlessRunOf(const Stretch& stretch, const std::filesystem::path& moves,
                          const std::string& run) {
    // `run` is a path without an ending. It and `moves` go into the command line unquoted, so
    // neither may contain a space.
    return "--headless --scene " + std::string(stretch.scene) + " --frames " +
           std::to_string(stretch.frames) + " --input " + moves.string() + " --trace " + run +
           ".jsonl --audio-out " + run + ".wav";
}

TEST(Program, HeadlessRunsRepeatBitForBit) {
    // The sound itself starts after the header. Searching from the file's first byte would find
    // the header's text and never notice silence.
    constexpr std::size_t wavHeaderBytes = 44;
    for (const Stretch& stretch : stretches) {
        SCOPED_TRACE(stretch.scene);
        const TempFolder folder;
        std::ofstream(folder / "moves") << stretch.moves;
        const std::string files[] = {".jsonl", ".wav", ".png"};
        for (const std::string run : {folder / "first", folder / "second"}) {
            // The screenshot falls ten frames before the end, since one after the last frame is
            // refused. For the town's 620 frames that is frame 610.
            const Outcome outcome =
                runProgram(headlessRunOf(stretch, folder / "moves", run) + " --screenshot " +
                           std::to_string(stretch.frames - 10) + ":" + run + files[2]);
            ASSERT_EQ(outcome.exitCode, 0) << outcome.errors;
        }
        for (const std::string& file : files) {
            const std::string first = contentsOf(folder / ("first" + file));
            // Two empty files would be equal, so equality alone would prove nothing.
            EXPECT_FALSE(first.empty()) << file;
            // Comparing inside EXPECT_TRUE keeps whole sound files and pictures out of the failure
            // message, where EXPECT_EQ would print them.
            EXPECT_TRUE(first == contentsOf(folder / ("second" + file))) << file;
        }
        EXPECT_NE(contentsOf(folder / "first.wav").find_first_not_of('\0', wavHeaderBytes),
                  std::string::npos)
            << "it was silent";
        EXPECT_NE(contentsOf(folder / "first.jsonl").find(stretch.traceShows), std::string::npos)
            << stretch.traceShows;
    }
}

TEST(Program, AFrameDrawnPlaysAsAFrameUnseen) {
    // Headless, a frame is drawn only where a screenshot is due soon. With a screenshot every
    // so often, about one frame in six is drawn from the stretch's first moves on: the effects,
    // text and shadows of those make their vertices, the others none, and the game must not
    // tell the two apart.
    constexpr int firstShot = 200;
    constexpr int framesBetweenShots = 50;
    for (const Stretch& stretch : stretches) {
        SCOPED_TRACE(stretch.scene);
        const TempFolder folder;
        std::ofstream(folder / "moves") << stretch.moves;
        std::string screenshots;
        // The bound is exclusive, so no shot lands after the last frame: 400 frames give shots at
        // 200, 250, 300 and 350.
        for (int frame = firstShot; frame < stretch.frames; frame += framesBetweenShots) {
            screenshots += " --screenshot " + std::to_string(frame) + ":" +
                           (folder / (std::to_string(frame) + ".png")).string();
        }
        const std::string unseen = folder / "unseen";
        const std::string drawn = folder / "drawn";
        const Outcome unseenRun = runProgram(headlessRunOf(stretch, folder / "moves", unseen));
        ASSERT_EQ(unseenRun.exitCode, 0) << unseenRun.errors;
        const Outcome drawnRun =
            runProgram(headlessRunOf(stretch, folder / "moves", drawn) + screenshots);
        ASSERT_EQ(drawnRun.exitCode, 0) << drawnRun.errors;
        // Proves that the second run did draw. Otherwise two unseen runs could be compared and the
        // test would pass for nothing.
        ASSERT_TRUE(std::filesystem::exists(folder / (std::to_string(firstShot) + ".png")));
        for (const std::string file : {".jsonl", ".wav"}) {
            const std::string played = contentsOf(unseen + file);
            EXPECT_FALSE(played.empty()) << file;
            EXPECT_TRUE(played == contentsOf(drawn + file)) << file;
        }
    }
}

TEST(Program, OptionsReachTheHost) {
    // The folder for the cards is derived from this variable, so it is set before parsing to make
    // the expected path the same on every machine.
    setenv("XDG_DATA_HOME", "/data", 1);
    const char* const arguments[] = {
        "marrowdeep",   "--scene", "md01",       "--screenshot",    "7:a:b.png",
        "--screenshot", "3:c.png", "--frames=9", "--random-offset", "12"};
    const app::CommandLine line = app::parseCommandLine(std::size(arguments), arguments);
    // The scene was given in small letters and still has to match the code of the town. The
    // screenshots below keep the order of the command line, 7 before 3, and "7:a:b.png" is split
    // at its first colon only.
    EXPECT_EQ(line.scene, sample::sceneCode::town);
    EXPECT_EQ(line.host.cards, "/data/marrowdeep");
    EXPECT_EQ(line.host.frames, 9u);
    EXPECT_FALSE(line.host.headless);
    ASSERT_EQ(line.host.screenshots.size(), 2u);
    EXPECT_EQ(line.host.screenshots[0].frame, 7u);
    EXPECT_EQ(line.host.screenshots[0].path, "a:b.png");
    EXPECT_EQ(line.randomOffset, 12);
    // With a count of 1 the parser sees only the program's name, which shows the default.
    EXPECT_EQ(app::parseCommandLine(1, arguments).randomOffset, 0);
}

/// The draws come once at each scene's entry, after its first frame, and not again when the same
/// scene starts over.
TEST(Program, ARandomOffsetShiftsTheStreamAsEachNewSceneIsEntered) {
    const BareConsole machine;
    constexpr int draws = 3;
    xsrand(1);
    // Nine numbers are just enough. Entering the first scene uses up 0 to 2 and the test reads 3;
    // the same scene again uses none and the test reads 4; the second scene uses 5 to 7 and the
    // test reads 8, which is 2 * draws + 2.
    std::vector<u32> stream(3 * draws);
    std::generate(stream.begin(), stream.end(), xrand);

    // The same seed starts the recorded stream over, so each later draw can be found by its index
    // in it.
    xsrand(1);
    app::startRandomOffset(draws);
    // Static, because globals.sceneCur still points at a scene when the test returns.
    static zScene first;
    static zScene second;
    first.sceneID = townScene;
    second.sceneID = fourCC("MD02");
    globals.sceneCur = &first;
    zObserverFrameEnd();
    EXPECT_EQ(xrand(), stream[draws]) << "shifted on entry";
    zObserverFrameEnd();
    globals.sceneCur = &first;
    zObserverFrameEnd();
    EXPECT_EQ(xrand(), stream[draws + 1]) << "the same scene again is not shifted";
    globals.sceneCur = &second;
    zObserverFrameEnd();
    EXPECT_EQ(xrand(), stream[2 * draws + 2]) << "a new scene is shifted";
}

TEST(InputScripts, HoldEachLineUntilTheNext) {
    const BareConsole machine;
    // The script also covers a carriage return, a blank line and comments on a line of their own
    // and after a move. Sticks that a line does not mention rest at the centre.
    app::playInputScript(parseScript("0 START\r\n\n# jump\n2 A+R 0 1  # and run\n4 - 0 0 -0.5 1"));
    const host::Controller start = {.buttons = host::Button::Start};
    const host::Controller jump = {.buttons = {host::Button::A, host::Button::R},
                                   .stick = {0.0f, 1.0f}};
    const host::Controller look = {.cameraStick = {-0.5f, 1.0f}};
    // Two frames for each line: 0 and 1, 2 and 3, then 4 and 5, where the last line goes on
    // holding. The controller is read before the wait, which moves on to the next frame.
    for (const host::Controller& expected : {start, start, jump, jump, look, look}) {
        EXPECT_EQ(host::controller(), expected) << host::frame();
        host::waitForRetrace();
    }
}

TEST(InputScripts, WhatATestPressesIsKeptAsAScriptThatPlaysIt) {
    const TempFolder folder;
    // The variable is set before the Game is constructed. The folder is declared before it too, so
    // it outlives the game that writes there.
    setenv(harnessVariable::inputScript, (folder / "moves").c_str(), 1);
    Game game(TestScene{});
    const u32 pressed = host::frame();
    game.hold({Button::A, Button::Start});
    game.holdStick({0.25f, -1.0f});
    game.runFrames(3);
    game.releaseAll();
    game.runFrames(1);

    std::ifstream file(folder / "moves");
    const app::InputScript script = app::parseInputScript(file, "moves");
    // Three frames of the same input make one entry, not three: only changes are kept. The release
    // is the second entry, three frames after the press.
    ASSERT_EQ(script.size(), 2u);
    EXPECT_EQ(script[0].frame, pressed);
    EXPECT_EQ(script[0].controller,
              (host::Controller{.buttons = {Button::A, Button::Start}, .stick = {0.25f, -1.0f}}));
    EXPECT_EQ(script[1].frame, pressed + 3);
    EXPECT_EQ(script[1].controller, host::Controller{});
}

TEST(InputScripts, BadLinesAreNamed) {
    for (const std::string& line :
         {"9"s, "x A"s, "-1 A"s, "9 Q"s, "9 A+"s, "9 A 1"s, "9 A 0 1.5"s, "9 A nan 0"s,
          "9 A 0 0 0 0 0 0"s, "4 A"s, std::string(4097, '9')}) {
        EXPECT_THAT([&] { parseScript("5 B\n" + line); },
                    testing::ThrowsMessage<app::UsageError>(testing::StartsWith("moves.txt:2: ")))
            << line.substr(0, 20);
    }
    // 4090 spaces and "9 A" make 4093 bytes, which is within the limit, and leading spaces are
    // skipped.
    EXPECT_NO_THROW(parseScript("5 B\n" + std::string(4090, ' ') + "9 A"));
    // The s suffix keeps the zero byte inside the string, where a plain literal would end at it.
    // The message must show it as \x00 rather than stop there.
    EXPECT_THAT([] { parseScript("5 A\x1B\0B\n"s); },
                testing::ThrowsMessage<app::UsageError>(
                    testing::StrEq("moves.txt:1: 'A\\x1B\\x00B' is not a button")));
}

TEST(Trace, WritesEventsSoundsAndFramesAsJson) {
    const BareConsole machine;
    app::startTrace(machine.disc() / "trace");
    static zScene scene;
    scene.sceneID = fourCC("MD\"\n");
    globals.sceneCur = &scene;
    globals.player.health = 3;
    gGameMode = eGameMode::Game;
    xBase target;
    target.id = 0xF0000000;

    host::waitForRetrace();
    // No sender is written as 0. Identifiers appear in decimal: 0xF0000000 is 4026531840, and
    // 0xC0FFEE below is 12648430.
    zObserverEvent(nullptr, &target, Event::Expired);
    zObserverSound(0xC0FFEE, 7);
    zObserverFrameEnd();
    host::waitForRetrace();
    EXPECT_EQ(contentsOf(machine.disc() / "trace"),
              R"({"frame":1,"event":20,"to":4026531840,"from":0})"
              "\n"
              R"({"frame":1,"sound":12648430,"handle":7})"
              "\n"
              R"({"frame":1,"scene":"MD\u0022\u000a","mode":12,"character":0,"pos":[0,0,0],)"
              R"("anim":"","health":3,"shinies":0})"
              "\n");
}

}  // namespace
