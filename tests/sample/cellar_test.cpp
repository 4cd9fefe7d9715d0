/// The Cellar under the dance hall, as a player meets it: down the stair behind the stage, the
/// prawn beaten by bowling, its spatula, and back up to the town.

#include <gtest/gtest.h>

#include "bosses/prawn/zNPCPrawn.h"
#include "sample/scenes/cellarPlan.h"
#include "tests/sample/routes.h"
#include "world/flow/zGlobals.h"

namespace {

TEST(Cellar, IsReachedFromTheDanceHallAndItsPrawnFallsToCorvelsBowls) {
    Game game({.scene = "MD01"});
    ASSERT_TRUE(settle(game));
    const u32 spatulas = globals.player.spatulas;
    ASSERT_NO_FATAL_FAILURE(playCellar(game));
    EXPECT_EQ(game.sceneCode(), "MD01");
    EXPECT_EQ(globals.player.spatulas, spatulas + 1);
}

}  // namespace
