#include <gtest/gtest.h>

#include "sample/scenes/sceneCodes.h"
#include "tests/harness/Game.h"
#include "tests/harness/Replay.h"

namespace {

/// A picture costs the frame that it draws and nothing more: a bout with the ring wrestler, whose
/// lasers, sparks and HUD are drawn for each picture, plays frame for frame as the real program
/// plays the same controller without drawing a single frame.
TEST(Pictures, AGameThatTakesThemPlaysAsTheProgramThatDrawsNone) {
    const Replay replay;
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
    EXPECT_EQ(replay.firstDifference(game, sample::sceneCode::westArena), "");
}

}  // namespace
