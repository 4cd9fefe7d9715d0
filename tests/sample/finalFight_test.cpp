/// The final fight in B302, as a player meets it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bosses/finalRobot/qz2Rounds.h"
#include "bosses/finalRobot/qz2Tweak.h"
#include "bosses/finalRobot/zNPCB_QZ2.h"
#include "bosses/finalRobot/zNPCGoalBossQZ2.h"
#include "npc/brain/xPsyche.h"
#include "render/model/xModel.h"
#include "sample/pieces/ending.h"
#include "sample/scenes/finalFightPlan.h"
#include "sample/scenes/sceneCodes.h"
#include "tests/sample/FinalRobotFighter.h"
#include "world/flow/zFrameClock.h"
#include "world/flow/zGameState.h"
#include "world/flow/zGlobals.h"
#include "world/logic/xCounter.h"
#include "world/objects/zEntDestructObj.h"

namespace {

using namespace sample::finalFight;

/// Until the fight is on and, off the ring, where nothing starts, the grace after the robot's intro
/// is over.
bool awaitTheFightAndItsGrace(Game& game, FinalRobotFighter& fighter) {
    constexpr float graceAtMost = 10.0f;
    return fighter.awaitTheFight() &&
           game.runUntil([] { return globals.player.controlGrace <= 0.0f; }, graceAtMost);
}

TEST(FinalFight, NineNodesAndThreeStunsEndTheGame) {
    Game game({.scene = sample::sceneCode::finalFight});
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
    EXPECT_EQ(game.count(sample::endingName, Event::Run), 0) << "not before the prize is taken";
    const u32 spatulas = globals.player.spatulas;
    ASSERT_TRUE(fighter.takePrize()) << "the fall shows the prize";
    EXPECT_EQ(globals.player.spatulas, spatulas + 1);
    game.runSeconds(2.5f);
    const auto frameOf = [&](const authoring::Name& to, Event event) {
        for (const SeenEvent& seen : game.events()) {
            if (seen.to == to.id && seen.event == event) {
                return static_cast<int>(seen.frame);
            }
        }
        return -1;
    };
    const int taken = frameOf(prizeName, Event::Pickup);
    const int credits = frameOf(sample::endingName, Event::Run);
    ASSERT_GE(taken, 0);
    EXPECT_NEAR(credits - taken, 2 * framesPerSecond, 2)
        << "the credits roll two seconds after the prize";
}

/// The swipe's hand strikes one who stands in its way as it comes down fast toward him; resting
/// on the ring it is only something to stand on.
TEST(FinalFight, ASweepingHandHurtsAndARestingOneIsSolid) {
    Game game({.scene = sample::sceneCode::finalFight});
    FinalRobotFighter fighter(game);
    ASSERT_TRUE(awaitTheFightAndItsGrace(game, fighter));
    zNPCB_QZ2& robot = fighter.robot();
    const xVec3 inTheWay = sample::flipperTopAt(home, ledgePlatform) + xVec3{0, 0, 1.0f};
    ASSERT_TRUE(game.walkTo(inTheWay, 0.3f));
    const u32 before = globals.player.health;
    ASSERT_TRUE(game.runUntil([&] { return robot.hands[robot.hand].active; }, 8.0f));
    bool hurtWhileFast = false;
    ASSERT_TRUE(game.runUntil(
        [&] {
            hurtWhileFast = hurtWhileFast || robot.hands[robot.hand].hurts;
            return globals.player.health < before;
        },
        2.0f))
        << "the sweep comes through him";
    EXPECT_TRUE(hurtWhileFast);
    EXPECT_EQ(globals.player.health, before - 1);

    // Onto the resting hand, once he may be hurt again: it holds him, and does him no harm.
    auto* swipe = robot.psy_instinct->getGoal<zNPCGoalBossQZ2Swipe>(GoalId::BossQZ2Swipe);
    ASSERT_TRUE(game.runUntil([&] { return swipe->holding; }, 3.0f));
    ASSERT_TRUE(game.runUntil([] { return globals.player.damageCooldown <= 0.0f; }, 3.0f));
    const u32 hurt = globals.player.health;
    const xMat4x3& hand = robot.hands[robot.hand].mat;
    game.placePlayer(hand.pos + xVec3{0, 1.2f, 0});
    game.runSeconds(0.5f);
    EXPECT_GT(game.playerPosition().y, hand.pos.y) << "standing on it";
    EXPECT_EQ(globals.player.health, hurt);
}

/// One who keeps to the outer end of the platform in front, where the fight has him wait for the
/// hand to come down, is left alone by its sweep and by the hand at rest: anywhere from the step
/// down off the ledge to a little further in.
struct OuterEndRow {
    const char* name;
    float out;  ///< How far out from the platform's middle he stands.
};

constexpr OuterEndRow outerEnd[] = {
    {"ByTheLedge", 1.55f},
    {"AStepIn", 1.3f},
};

class OuterEnd : public testing::TestWithParam<OuterEndRow> {};

TEST_P(OuterEnd, TheSweepAndTheRestingHandLeaveHimAlone) {
    Game game({.scene = sample::sceneCode::finalFight});
    FinalRobotFighter fighter(game);
    ASSERT_TRUE(awaitTheFightAndItsGrace(game, fighter));
    zNPCB_QZ2& robot = fighter.robot();
    game.placePlayer(sample::flipperTopAt(home, ledgePlatform) + xVec3{0, 0.5f, -GetParam().out});
    ASSERT_TRUE(settle(game));
    const u32 before = globals.player.health;
    auto* swipe = robot.psy_instinct->getGoal<zNPCGoalBossQZ2Swipe>(GoalId::BossQZ2Swipe);
    ASSERT_TRUE(game.runUntil([&] { return swipe->holding; }, 12.0f)) << "the hand comes to rest";
    game.runSeconds(1.0f);
    EXPECT_EQ(globals.player.health, before);
}

INSTANTIATE_TEST_SUITE_P(FinalFight, OuterEnd, testing::ValuesIn(outerEnd),
                         [](const testing::TestParamInfo<OuterEndRow>& info) {
                             return std::string(info.param.name);
                         });

/// From round 3 on the robot chops: the chop comes down on the platform he stands on and spins
/// it, and he falls through to the floor.
TEST(FinalFight, AChopSpinsHisPlatformAndThrowsHimOff) {
    Game game({.scene = sample::sceneCode::finalFight});
    FinalRobotFighter fighter(game);
    ASSERT_TRUE(awaitTheFightAndItsGrace(game, fighter));
    zNPCB_QZ2& robot = fighter.robot();
    game.placePlayer(sample::flipperTopAt(home, ledgePlatform) + xVec3{0, 0.5f, 0});
    for (const int node : {1, 2, 3}) {
        game.send(qz2::nodeName(node), Event::HitBubbleBash);
    }
    game.runFrames(2);
    ASSERT_EQ(robot.rounds.round, 3);
    ASSERT_TRUE(game.runUntil([&] { return fighter.goal() == GoalId::BossQZ2Chop; }, 5.0f));
    const qz2::PlatformRecord* under = nullptr;
    ASSERT_TRUE(game.runUntil(
        [&] {
            under = under ? under : robot.player_platform();
            return fighter.goal() != GoalId::BossQZ2Chop;
        },
        5.0f));
    ASSERT_NE(under, nullptr);
    EXPECT_TRUE(under->spinning()) << "the chop struck his platform";
    EXPECT_TRUE(game.runUntil([&] { return game.playerPosition().y < 1.0f; }, 3.0f))
        << "thrown off, down to the floor";
}

/// A slug that reaches a platform that spins already lets it be: the spin goes on as it was.
TEST(FinalFight, ASlugPassesAPlatformThatSpinsAlready) {
    Game game({.scene = sample::sceneCode::finalFight});
    FinalRobotFighter fighter(game);
    ASSERT_TRUE(fighter.awaitTheFight());
    zNPCB_QZ2& robot = fighter.robot();
    qz2::PlatformRecord& platform = robot.platforms[ledgePlatform];
    const auto& slug = robot.slugs[1];
    robot.emit_slug(1);
    ASSERT_TRUE(game.runUntil([&] { return slug.timer <= 0.0f; }, 3.0f));
    robot.spin_platform(platform, platform.rest.at, qz2::tweak.spin.accel, qz2::tweak.spin.vel);
    ASSERT_TRUE(game.runUntil([&] { return platform.settling; }, 2.0f));
    robot.fire_slug(1, platform);
    bool respun = false;
    ASSERT_TRUE(game.runUntil(
        [&] {
            respun = respun || (platform.spinning() && !platform.settling);
            return slug.hit;
        },
        5.0f));
    game.runFrames(2);
    EXPECT_FALSE(respun) << "the spin was not started again";
    EXPECT_TRUE(platform.settling || !platform.spinning());

    // At rest again, the next slug spins it.
    ASSERT_TRUE(game.runUntil([&] { return !platform.spinning(); }, 10.0f));
    robot.emit_slug(1);
    ASSERT_TRUE(game.runUntil([&] { return slug.timer <= 0.0f; }, 3.0f));
    robot.fire_slug(1, platform);
    EXPECT_TRUE(game.runUntil([&] { return platform.spinning(); }, 5.0f));
}

/// Two nodes broken, and then a life lost. The sample gives the intro no time, so that the fight
/// starts as soon as the opening is done, and the intro hands on to the idle in its first step.
TEST(FinalFight, ALostLifeStartsTheFightAgainWhole) {
    Game game({.scene = sample::sceneCode::finalFight});
    FinalRobotFighter fighter(game);
    ASSERT_TRUE(fighter.awaitTheFight());
    game.send(qz2::nodeName(1), Event::HitBubbleBash);
    game.send(qz2::nodeName(5), Event::HitBubbleBash);
    game.runFrames(2);
    ASSERT_EQ(fighter.nodesLeft(), 7);
    ASSERT_EQ(game.find<_xCounter>(nodeCounterName).count, 7);

    zGameStateSwitch(GameState::LoseChance);
    ASSERT_TRUE(game.runUntil([&] { return fighter.nodesLeft() == 9; }, 10.0f));
    game.runFrames(2);
    EXPECT_EQ(fighter.goal(), GoalId::BossQZ2Idle);
    EXPECT_EQ(fighter.robot().rounds.nodes_left, 9);
    EXPECT_EQ(fighter.robot().rounds.round, 0);
    EXPECT_FALSE(fighter.robot().rounds.needs_help);
    EXPECT_EQ(game.find<_xCounter>(nodeCounterName).count, 9);
    EXPECT_EQ(game.count(robotName, Event::NPCHPDecremented), 2) << "a reset reports no loss";
}

/// One who holds the stick through the opening, or skips it, runs the moment it is done.
TEST(FinalFight, TheHeroRunsAsSoonAsTheOpeningIsDone) {
    Game game({.scene = sample::sceneCode::finalFight});
    ASSERT_TRUE(game.runUntil([&] { return globals.cutsceneMgr != nullptr; }, 5.0f));
    game.steer({0, 0, 1});
    ASSERT_TRUE(game.runUntil([&] { return globals.cutsceneMgr == nullptr; }, 8.0f));
    const xVec3 before = game.playerPosition();
    game.runSeconds(0.5f);
    EXPECT_GT((game.playerPosition() - before).horizontal().length(), 1.0f);
}

/// The opening's robot carries the nodes, lit by the glow, and hands them back when it ends.
TEST(FinalFight, TheOpeningCarriesTheNodesOnItsRobot) {
    Game game({.scene = sample::sceneCode::finalFight});
    auto& robot = game.find<zNPCB_QZ2>(robotName);
    ASSERT_TRUE(game.runUntil([&] { return globals.cutsceneMgr != nullptr; }, 5.0f));
    ASSERT_TRUE(game.runUntil([&] { return robot.nodes_on_cinematic; }, 2.0f));
    game.runSeconds(1.0f);
    for (const qz2::NodeRecord& node : robot.nodes) {
        ASSERT_NE(node.ent, nullptr);
        const xVec3 at = node.ent->model->mat[0].pos;
        EXPECT_LT((at - home).horizontal().length(), 14.0f) << "on the robot, not where placed";
        EXPECT_GT(at.y, 5.0f) << "node " << &node - robot.nodes.data();
        EXPECT_TRUE(node.kitTaken);
        EXPECT_EQ(node.ent->lightKit, robot.nodes[0].ent->lightKit) << "all in the one glow";
        EXPECT_NE(node.ent->lightKit, node.own_kit);
    }
    ASSERT_TRUE(game.runUntil([&] { return globals.cutsceneMgr == nullptr; }, 8.0f));
    game.runFrames(2);
    EXPECT_FALSE(robot.nodes_on_cinematic);
    for (const qz2::NodeRecord& node : robot.nodes) {
        bool onItsOwn = false;
        for (const xModelInstance* part : robot.models) {
            onItsOwn = onItsOwn || node.atomic == part->data;
        }
        EXPECT_TRUE(onItsOwn) << "back on the boss's own models";
    }
}

}  // namespace
