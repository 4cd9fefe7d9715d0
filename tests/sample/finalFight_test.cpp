/// The final fight in B302, as a player meets it.

#include <gtest/gtest.h>

#include <vector>

#include "bosses/finalRobot/zNPCB_QZ2.h"
#include "npc/brain/xPsyche.h"
#include "sample/scenes/finalFightPlan.h"
#include "tests/sample/FinalRobotFighter.h"
#include "world/flow/zGlobals.h"
#include "world/logic/xCounter.h"

namespace {

using namespace sample::finalFight;

TEST(FinalFight, NineNodesAndThreeStunsEndTheGame) {
    Game game({.scene = "B302"});
    FinalRobotFighter fighter(game);
    ASSERT_TRUE(fighter.awaitTheFight());
    ASSERT_TRUE(fighter.strikeHandNode()) << "a blow at the node of the resting hand";
    EXPECT_EQ(fighter.nodesLeft(), 8);
    ASSERT_TRUE(fighter.backOnLedge());
    ASSERT_TRUE(fighter.fight(300.0f)) << fighter.nodesLeft() << " nodes left";

    EXPECT_EQ(fighter.helpAt, (std::vector<int>{7, 4, 1})) << "dizzy after the 2nd, 5th and 8th";
    EXPECT_FALSE(fighter.openWhileDizzy);
    EXPECT_EQ(fighter.villainStuns, 3);
    EXPECT_EQ(fighter.handedBack, 3) << "each stun gives the fight back to the robot";
    EXPECT_TRUE(fighter.seenOnCloseRing);
    EXPECT_TRUE(fighter.seenBackOnFarRing);
    EXPECT_TRUE(fighter.boltsSeen && fighter.ringsSeen && fighter.glowSeen)
        << fighter.boltsSeen << fighter.ringsSeen << fighter.glowSeen;

    EXPECT_EQ(game.count(robotName, Event::NPCHPDecremented), 9);
    EXPECT_EQ(game.count(robotName, Event::Death), 1);
    EXPECT_EQ(game.find<_xCounter>(nodeCounterName).count, 0);
    game.runSeconds(2.5f);
    const auto frameOf = [&](const authoring::Name& to, Event event) {
        for (const SeenEvent& seen : game.events()) {
            if (seen.to == to.id && seen.event == event) {
                return static_cast<int>(seen.frame);
            }
        }
        return -1;
    };
    const int death = frameOf(robotName, Event::Death);
    const int credits = frameOf("ENDING", Event::Run);
    ASSERT_GE(death, 0);
    EXPECT_NEAR(credits - death, 120, 2) << "the credits roll two seconds after the last node";
}

}  // namespace
