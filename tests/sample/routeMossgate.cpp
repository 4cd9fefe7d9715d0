#include <gtest/gtest.h>

#include "sample/pieces/travel.h"
#include "sample/scenes/mossgatePlan.h"
#include "sample/scenes/sceneCodes.h"
#include "tests/sample/routes.h"
#include "world/flow/zGlobals.h"

namespace {

/// Close enough to the crate's middle for the spin to break it.
constexpr float crateSpinReach = 1.4f;

}  // namespace

void playMossgate(Game& game) {
    ASSERT_TRUE(
        game.runUntil([&] { return game.count(sample::mossgate::openingName, Event::Play) > 0; }));
    ASSERT_TRUE(settle(game));
    ASSERT_TRUE(follow(game, {{1, 0, 10}, {-1, 0, 24}, {0, 0, 29.5f}}));
    ASSERT_TRUE(jumpTo(game, {0, 1.4f, 35}, Jump::Single));

    ASSERT_TRUE(follow(game, {{3, 0, 40}, {4.3f, 0, 41.5f}}));
    ASSERT_TRUE(game.walkTo(sample::mossgate::crateName, crateSpinReach));
    game.tap(Button::B);
    EXPECT_TRUE(game.runUntil([&] { return !game.isVisible(sample::mossgate::crateName); }, 1.0f));

    ASSERT_TRUE(follow(game, {{1, 0, 47}, {0, 0, 48.5f}}));
    ASSERT_TRUE(jumpTo(game, {0, 4, 55}));
    ASSERT_TRUE(follow(
        game, {{0, 0, 64}, game.position(sample::mossgate::growButtonName), {-3.5f, 0, 65}}));
    for (int step = 1; step <= sample::mossgate::toadstoolSteps; ++step) {
        const xVec3 foot = game.position(sample::mossgate::toadstoolName(step));
        ASSERT_TRUE(jumpTo(game, foot + xVec3{0, sample::mossgate::toadstoolTop(step), 0})) << step;
    }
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
