#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/host/clock.h"
#include "sample/scenes/sceneCodes.h"
#include "tests/harness/BareConsole.h"
#include "tests/harness/Game.h"
#include "tests/harness/Program.h"
#include "tests/harness/TempFolder.h"

namespace {

/// A picture costs the frame that it draws and nothing more: a bout with the ring wrestler, whose
/// lasers, sparks and HUD are drawn for each picture, plays frame for frame as the real program
/// plays the same controller without drawing a single frame.
TEST(Pictures, AGameThatTakesThemPlaysAsTheProgramThatDrawsNone) {
    const TempFolder folder;
    const std::filesystem::path script = folder / "input";
    const std::filesystem::path played = folder / "played.jsonl";
    const std::filesystem::path replayed = folder / "replayed.jsonl";
    setenv(harnessVariable::inputScript, script.c_str(), 1);
    setenv(harnessVariable::trace, played.c_str(), 1);
    Game game({.scene = sample::sceneCode::westArena});

    // Round and round the ring, jumping now and then, with a picture at every change.
    const xVec2 ways[] = {{0.9f, -0.2f}, {-0.2f, -0.5f}, {-0.9f, 0.1f},  {0.1f, 0.1f},
                          {-0.8f, 0.4f}, {0.5f, -0.1f},  {-0.8f, -0.4f}, {0.0f, 1.0f}};
    for (int round = 0; round < 3; ++round) {
        for (const xVec2& way : ways) {
            game.holdStick(way);
            EXPECT_GT(game.picture().size.width, 0);
            game.tap(Button::A);
            game.runFrames(20);
        }
    }
    game.holdStick({});
    // The trace is written out at each retrace after the one at which the test holds the game.
    const u32 lastPlayed = host::frame();
    game.runFrames(1);
    const std::string seen = contentsOf(played);
    ASSERT_NE(seen.find(R"({"frame":)" + std::to_string(lastPlayed - 1) + R"(,"scene")"),
              std::string::npos)
        << "the trace stops short";

    const Outcome outcome =
        runProgram("--headless --cards '" + (folder / "cards").string() + "' --scene " +
                   sample::sceneCode::westArena + " --input '" + script.string() + "' --frames " +
                   std::to_string(host::frame() + 1) + " --random-offset " +
                   std::to_string(game.randomOffset()) + " --trace '" + replayed.string() + "'");
    ASSERT_EQ(outcome.exitCode, 0) << outcome.errors;
    EXPECT_TRUE(contentsOf(replayed).starts_with(seen));
}

}  // namespace
