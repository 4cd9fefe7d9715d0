#include <gtest/gtest.h>

#include <cmath>

#include "sample/pieces/travel.h"
#include "sample/scenes/mossgatePlan.h"
#include "sample/scenes/sceneCodes.h"
#include "tests/sample/routes.h"
#include "world/flow/zGlobals.h"

namespace {

/// Close enough to the crate's middle for the spin to break it.
constexpr float crateSpinReach = 1.4f;

/// Where he stands on the terrace to jump onto the lowest toadstool.
constexpr xVec3 beforeTheToadstools = {-3.5f, 0, 65};
/// How near a cap's top he stands on it, in height, and how many jumps he makes up the toadstools
/// before he gives up.
constexpr float onACap = 0.3f;
constexpr int toadstoolJumps = 9;

/// The top of a toadstool's cap, counted from 1.
xVec3 toadstoolTop(Game& game, int step) {
    return game.position(sample::mossgate::toadstoolName(step)) +
           xVec3{0, sample::mossgate::toadstoolTop(step), 0};
}

/// The toadstool whose cap he stands on, or 0 for none.
int toadstoolUnderfoot(Game& game) {
    const xVec3 at = game.playerPosition();
    for (int step = 1; step <= sample::mossgate::toadstoolSteps; ++step) {
        const xVec3 top = toadstoolTop(game, step);
        if (playerIsGrounded() && std::abs(at.y - top.y) < onACap &&
            (at - top).horizontal().length() < sample::mossgate::toadstoolCapRadius) {
            return step;
        }
    }
    return 0;
}

/// Up the toadstools, a jump for each to the one above the cap he stands on: a single one onto
/// the lowest, whose cap is lower than his knees. By keys, let go a reaction late, a landing may
/// run him on off a cap; then he jumps on up from the cap he still stands on, or goes back to the
/// foot of the steps and starts again, as a person would.
void climbTheToadstools(Game& game) {
    for (int jump = 0; jump < toadstoolJumps; ++jump) {
        const int from = toadstoolUnderfoot(game);
        if (from == sample::mossgate::toadstoolSteps) {
            return;
        }
        // Out from among the toadstools to the terrace's open side of them, and back along it.
        if (from == 0) {
            const xVec3 at = game.playerPosition();
            ASSERT_TRUE(follow(game, {{beforeTheToadstools.x, 0, at.z}, beforeTheToadstools}));
        }
        jumpTo(game, toadstoolTop(game, from + 1), from == 0 ? Jump::Single : Jump::Double);
        game.runFrames(game.reactionFrames());
        ASSERT_TRUE(settle(game));
    }
    ASSERT_EQ(toadstoolUnderfoot(game), sample::mossgate::toadstoolSteps);
}

}  // namespace

void playMossgate(Game& game) {
    ASSERT_TRUE(
        game.runUntil([&] { return game.count(sample::mossgate::openingName, Event::Play) > 0; }));
    ASSERT_TRUE(settle(game));
    ASSERT_TRUE(follow(game, {{1, 0, 10}, {-1, 0, 24}, {0, 0, 29.5f}}));
    // Up onto the low terrace, aimed well in from its brow as one aims a jump up onto a ledge: by
    // keys one who comes down at the brow, the keys still steering him back from where he was
    // bound a reaction late, walks back off it.
    ASSERT_TRUE(jumpTo(game, {0, 1.4f, 36.5f}, Jump::Single));

    ASSERT_TRUE(follow(game, {{3, 0, 40}, {4.3f, 0, 41.5f}}));
    ASSERT_TRUE(game.walkTo(sample::mossgate::crateName, crateSpinReach));
    game.tap(Button::B);
    EXPECT_TRUE(game.runUntil([&] { return !game.isVisible(sample::mossgate::crateName); }, 1.0f));

    ASSERT_TRUE(follow(game, {{1, 0, 47}, {0, 0, 48.5f}}));
    ASSERT_TRUE(jumpTo(game, {0, 4, 55}));
    ASSERT_TRUE(follow(
        game, {{0, 0, 64}, game.position(sample::mossgate::growButtonName), beforeTheToadstools}));
    ASSERT_NO_FATAL_FAILURE(climbTheToadstools(game));
    // Onto the lookout well in from its front edge, which a jump by the keys that drifts back
    // short of where it was aimed would otherwise slip off; he may land on the spatula.
    const u32 spatulas = globals.player.spatulas;
    ASSERT_TRUE(jumpTo(game, {-9, 9.4f, 81}));
    ASSERT_TRUE(globals.player.spatulas > spatulas ||
                collectSpatula(game, sample::mossgate::spatulaName));

    ASSERT_TRUE(follow(game, {{0, 0, 82}}));
    ASSERT_TRUE(passGateway(game, sample::homeGateway, sample::sceneCode::town));
}

TEST(Routes, Mossgate) {
    Game game({.scene = sample::sceneCode::mossgate});
    playMossgate(game);
    EXPECT_EQ(globals.player.spatulas, 1u);
}
