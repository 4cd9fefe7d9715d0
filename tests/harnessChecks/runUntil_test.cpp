#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/harness/Game.h"
#include "tests/harness/TestScene.h"

namespace {

/// A condition of a run that would run the game itself, as a picture does, fails the run with what
/// it asked rather than waiting for a game that is waiting for it; the game runs on afterwards.
TEST(RunUntil, AConditionThatRunsTheGameFailsTheRun) {
    TestScene scene;
    Game game({.scene = scene.code(), .packages = {&scene}});
    int frames = 0;
    EXPECT_THROW(
        game.runUntil([&] { return ++frames == 3 && game.picture().size.width > 0; }, 1.0f),
        std::logic_error);
    EXPECT_EQ(frames, 3);
    EXPECT_TRUE(game.runUntil([&] { return ++frames == 6; }, 1.0f));
    EXPECT_GT(game.picture().size.width, 0);
}

}  // namespace
