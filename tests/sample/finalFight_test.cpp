/// The final fight in B302, as a player meets it.

#include <gtest/gtest.h>

#include "bosses/finalRobot/zNPCB_QZ2.h"
#include "npc/brain/xPsyche.h"
#include "sample/scenes/finalFightPlan.h"
#include "tests/sample/FinalRobotFighter.h"
#include "world/flow/zGlobals.h"

namespace {

using namespace sample::finalFight;

TEST(FinalFight, TheRobotAloneFallsToNineNodes) {
    Game game({.scene = "B302"});
    FinalRobotFighter fighter(game);
    ASSERT_TRUE(fighter.awaitTheFight());
    ASSERT_TRUE(fighter.strikeHandNode());
    EXPECT_EQ(fighter.nodesLeft(), 8);
    ASSERT_TRUE(fighter.backOnLedge());
    const bool won = fighter.fight(240.0f);
    std::printf("nodes %d missiles %d\n", fighter.nodesLeft(), fighter.missilesFired);
    ASSERT_TRUE(won);
    EXPECT_EQ(game.count(robotName, Event::NPCHPDecremented), 9);
    EXPECT_EQ(game.count(robotName, Event::Death), 1);
}

}  // namespace
