/// The Zuruvu family in the works: how each kind fights, and how it is beaten.

#include <gtest/gtest.h>

#include "enemies/fodder/zNPCGoalFodder.h"
#include "enemies/fodder/zNPCTypeFodder.h"
#include "npc/brain/xPsyche.h"
#include "npc/hazard/zNPCHazard.h"
#include "sample/scenes/worksPlan.h"
#include "tests/harness/Game.h"
#include "tests/sample/routes.h"
#include "world/flow/zGlobals.h"

namespace {

using namespace sample::works;

zNPCRobot& robot(const Game& game, const char* name) {
    return game.find<zNPCRobot>(name);
}

GoalId goalOf(const Game& game, const char* name) {
    return robot(game, name).psy_instinct->GIDOfActive();
}

const NPCHazard* hazardOfKind(en_npchaz kind) {
    for (const NPCHazard& hazard : g_hazards) {
        if (hazard.flags.has(HAZ_FLAG_INUSE) && hazard.kind == kind) {
            return &hazard;
        }
    }
    return nullptr;
}

TEST(Zuruvu, NoticesFlanksAndProdsAPlayerInItsYard) {
    Game game({.scene = "MD09"});
    game.placePlayer(yardCentre(1) + xVec3{0, 0, -7});
    ASSERT_TRUE(game.runUntil([&] { return goalOf(game, "ZURUVU 1") == GoalId::Notice; }, 3.0f));
    EXPECT_TRUE(
        game.runUntil([&] { return goalOf(game, "ZURUVU 1") == GoalId::AttackFodder; }, 6.0f));
    const NPCHazard* prod = hazardOfKind(NPC_HAZ_CATTLEPROD);
    ASSERT_NE(prod, nullptr);
    game.picture("zuruvu-prod");
    const u32 health = globals.player.health;
    EXPECT_TRUE(game.runUntil([&] { return globals.player.health < health; }, 2.0f));
}

TEST(Works, CorvelSpinsThroughTheYards) {
    Game game({.scene = "MD09"});
    ASSERT_NO_FATAL_FAILURE(playWorks(game));
    EXPECT_EQ(game.sceneCode(), "MD01");
    EXPECT_EQ(globals.player.spatulas, 1u);
}

}  // namespace
