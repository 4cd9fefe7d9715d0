/// The Cellar under the dance hall, as a player meets it: down the stair behind the stage, the
/// prawn beaten by bowling, its spatula, and back up to the town.

#include <gtest/gtest.h>

#include <string>

#include "bosses/prawn/zNPCPrawn.h"
#include "npc/brain/xPsyche.h"
#include "sample/scenes/cellarPlan.h"
#include "sample/scenes/sceneCodes.h"
#include "tests/sample/routes.h"
#include "world/flow/zGlobals.h"

namespace {

TEST(Cellar, IsReachedFromTheDanceHallAndItsPrawnFallsToCorvelsBowls) {
    Game game({.scene = sample::sceneCode::town});
    ASSERT_TRUE(settle(game));
    const u32 spatulas = globals.player.spatulas;
    ASSERT_NO_FATAL_FAILURE(playCellar(game));
    EXPECT_EQ(game.sceneCode(), sample::sceneCode::town);
    EXPECT_EQ(globals.player.spatulas, spatulas + 1);
}

TEST(Cellar, ItsRobotsComeOnAfterTheFirstAndSecondHitsAndAreClearedAwayAtTheEnd) {
    using namespace sample::cellar;
    Game game({.scene = sample::sceneCode::cellar});
    auto& prawn = game.find<zNPCPrawn>(prawnName);
    const auto inPlay = [&](int spawner) {
        int count = 0;
        for (int robot = 1; robot <= 2; ++robot) {
            const auto& npc = game.find<zNPCCommon>(penRobotName(spawner, robot));
            count += npc.IsAlive() && xEntIsVisible(&npc);
        }
        return count;
    };
    const auto goal = [&] { return prawn.psy_instinct->GIDOfActive(); };
    // A bubble down the lit lane, and the prawn is over its hurt.
    const auto hit = [&] {
        prawn.psy_instinct->GoalSet(GoalId::PrawnBowl);
        prawn.Damage(NpcDamage::BubbleBowl, nullptr, nullptr);
        return game.runUntil(
            [&] { return goal() == GoalId::PrawnIdle || goal() == GoalId::PrawnDeath; });
    };
    // A robot comes in a jittered second after the one before, once its bits have flown there.
    const auto bothIn = [&](int spawner) {
        return game.runUntil([&] { return inPlay(spawner) == 2; }, 12.0f);
    };

    game.runSeconds(3.0f);
    EXPECT_EQ(inPlay(1) + inPlay(2), 0) << "none before the fight";
    game.send(prawnName, Event::NPCFightOn);
    ASSERT_TRUE(hit());
    EXPECT_TRUE(bothIn(1)) << "after the first hit";
    EXPECT_EQ(inPlay(2), 0);
    ASSERT_TRUE(hit());
    EXPECT_TRUE(bothIn(2)) << "after the second";
    ASSERT_TRUE(hit());
    EXPECT_EQ(prawn.life, 0);
    EXPECT_TRUE(game.runUntil([&] { return inPlay(1) + inPlay(2) == 0; }, 3.0f))
        << "the prawn's defeat clears them away";
}

}  // namespace
