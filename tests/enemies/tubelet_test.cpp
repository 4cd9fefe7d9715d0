/// The Tubelet and its band of two tube slaves.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "authoring/art/shapes.h"
#include "authoring/objects/Logic.h"
#include "authoring/objects/MovePoint.h"
#include "authoring/objects/Npc.h"
#include "enemies/tubelet/zNPCTubeSlave.h"
#include "npc/brain/xPsyche.h"
#include "npc/fx/zNPCParticles.h"
#include "sample/characters/machines.h"
#include "sample/pieces/breakables.h"
#include "tests/harness/Game.h"
#include "tests/harness/TestScene.h"
#include "world/flow/zFrameClock.h"
#include "world/flow/zGlobals.h"

namespace {

using namespace authoring;

constexpr xVec3 yardMiddle = {0, 0, 12};

/// The flame reaches 10 from the Tubelet's nozzle, and its arena a little further.
constexpr float arenaRadius = 12.0f;

/// In the arena, beyond the flame.
constexpr xVec3 inTheArena = yardMiddle + xVec3{0, 0, -11.5f};

/// A band at home in the middle of a yard, and the player well outside it.
struct BandYard {
    BandYard() {
        scene.movePoint("HOME").at(yardMiddle).arena(arenaRadius);
        sample::tubeletBand(scene, "BAND", yardMiddle, "HOME");
    }

    TestScene scene;
};

zNPCTubelet& tubeletIn(const Game& game) {
    return game.find<zNPCTubelet>("BAND");
}

zNPCTubeSlave& slaveIn(const Game& game, int place) {
    return game.find<zNPCTubeSlave>("BAND SLAVE " + std::to_string(place));
}

GoalId goalOf(const zNPCRobot& robot) {
    return robot.psy_instinct->GIDOfActive();
}

TEST(TubeletBand, CalmSlavesCircleItInAFigureOfEightRisingAndSinking) {
    BandYard yard;
    Game game(yard.scene);
    game.placePlayer({0, 0, -14});
    game.runSeconds(2.0f);
    zNPCTubelet& tubelet = tubeletIn(game);
    ASSERT_EQ(tubelet.state_band, BandState::Calm);
    // Across, as sin 2a, and along, as sin a, of the orbit's radius.
    float across = 0.0f;
    float along = 0.0f;
    float lowest = 100.0f;
    float highest = -100.0f;
    game.runWatching(5.0f, [&] {
        const xVec3 offset = slaveIn(game, 1).Pos() - tubelet.Pos();
        across = std::max(across, std::fabs(offset.x));
        along = std::max(along, std::fabs(offset.z));
        lowest = std::min(lowest, offset.y);
        highest = std::max(highest, offset.y);
    });
    EXPECT_NEAR(across, 2.5f, 0.05f);
    EXPECT_NEAR(along, 2.5f, 0.05f);
    EXPECT_NEAR(highest - lowest, 0.35f, 0.02f);
    EXPECT_NEAR(highest, 1.5f, 0.02f);
    EXPECT_EQ(goalOf(slaveIn(game, 2)), GoalId::TubeDuckling);
    game.picture("tubelet band calm");
}

TEST(TubeletBand, AlertItGoesHomeSpinsAndSpraysTheSlavesRestacked) {
    BandYard yard;
    Game game(yard.scene);
    game.placePlayer({0, 0, -14});
    game.runSeconds(1.0f);
    game.placePlayer(yardMiddle + xVec3{0, 0, -7}, 0.0f);
    zNPCTubelet& tubelet = tubeletIn(game);
    ASSERT_TRUE(game.runUntil([&] { return goalOf(tubelet) == GoalId::AlertTubelet; }, 3.0f));
    game.placePlayer(inTheArena);
    EXPECT_EQ(tubelet.state_band, BandState::Alert);
    ASSERT_TRUE(game.runUntil([&] { return tubelet.flg_ruskAttack; }, 4.0f));
    EXPECT_LT((tubelet.Pos() - yardMiddle).horizontal().length(), 1.0f);
    game.runSeconds(1.5f);
    for (int place = 1; place <= 2; ++place) {
        const xVec3 offset = slaveIn(game, place).Pos() - tubelet.Pos();
        EXPECT_NEAR(offset.horizontal().length(), 0.0f, 0.01f) << place;
        EXPECT_NEAR(offset.y, 1.5f * place, 0.01f) << place;
    }
    const float turn = tubelet.frame->drot.angle;
    EXPECT_GE(std::fabs(turn), 0.0872665f) << "it spins at 5 degrees a frame, and sprays";
    EXPECT_LE(std::fabs(turn), 0.0959931f);
    game.picture("tubelet band spinning its flame");
}

/// Hits a member with a blow of the player's, as a spin does.
void strike(zNPCRobot& member) {
    member.Damage(NpcDamage::Melee, &globals.player.ent);
}

/// Runs the game, keeping the player where he stands.
bool holdUntil(Game& game, const Game::Condition& done, float seconds) {
    return game.runUntil(
        [&] {
            game.placePlayer(inTheArena);
            return done();
        },
        seconds);
}

bool isStacked(const Game& game) {
    return std::ranges::all_of(tubeletIn(game).npc_slave, [](const zNPCTubeSlave* slave) {
        return !slave || goalOf(*slave) == GoalId::TubeAttack;
    });
}

/// The band, alert, with the slaves back on the stack.
void alertTheBand(Game& game) {
    game.placePlayer({0, 0, -14});
    game.runSeconds(1.0f);
    holdUntil(
        game, [&] { return tubeletIn(game).flg_ruskAttack; }, 5.0f);
    holdUntil(
        game, [&] { return isStacked(game); }, 3.0f);
}

// Leaving the stack, the upper slave glides down to the orbit's height rather than dropping to it.
TEST(TubeletBand, ASlaveLeavingTheStackGlidesDownToItsOrbit) {
    BandYard yard;
    Game game(yard.scene);
    alertTheBand(game);
    zNPCTubelet& tubelet = tubeletIn(game);
    zNPCTubeSlave& upper = slaveIn(game, 2);
    ASSERT_NEAR(upper.Pos().y - tubelet.Pos().y, 3.0f, 0.01f);
    game.placePlayer({0, 0, -20});
    float height = upper.Pos().y - tubelet.Pos().y;
    float steepest = 0.0f;
    game.runWatching(2.0f, [&] {
        const float now = upper.Pos().y - tubelet.Pos().y;
        steepest = std::max(steepest, std::fabs(now - height));
        height = now;
    });
    ASSERT_EQ(goalOf(upper), GoalId::TubeDuckling);
    EXPECT_LT(steepest, 0.2f) << "in a frame";
    EXPECT_NEAR(height, 1.5f, 0.36f) << "on the orbit";
}

// A wall 4 ahead of home stops the flame there; elsewhere it reaches its full 10.
TEST(TubeletBand, TheFlameStopsAtTheFirstWall) {
    BandYard yard;
    constexpr float wallAhead = 4.0f;
    yard.scene.solid(boxBetween(yardMiddle + xVec3{-3, 0, wallAhead},
                                yardMiddle + xVec3{3, 3, wallAhead + 0.5f}));
    Game game(yard.scene);
    alertTheBand(game);
    zNPCTubelet& tubelet = tubeletIn(game);
    const auto* alert = tubelet.psy_instinct->getGoal<zNPCGoalAlertTubelet>(GoalId::AlertTubelet);
    ASSERT_TRUE(tubelet.flg_ruskAttack);
    float shortest = 100.0f;
    float longest = 0.0f;
    holdUntil(
        game,
        [&] {
            shortest = std::min(shortest, alert->len_flame);
            longest = std::max(longest, alert->len_flame);
            return false;
        },
        3.0f);
    EXPECT_FLOAT_EQ(longest, 10.0f);
    // The wall is 6 wide: facing it the flame meets it within 4 / cos 37 degrees.
    EXPECT_GT(shortest, wallAhead - 0.6f);
    EXPECT_LT(shortest, wallAhead / 0.8f);
}

TEST(TubeletBand, OnlyAllThreeDownInOneFrameBeatItAndTheFloatsFlyOffShrinking) {
    BandYard yard;
    Game game(yard.scene);
    alertTheBand(game);
    zNPCTubelet& tubelet = tubeletIn(game);
    ASSERT_EQ(tubelet.state_band, BandState::Alert);

    // One after the other, the upper slave's blessing brings them all back.
    strike(tubelet);
    strike(tubelet);
    EXPECT_EQ(tubelet.hitpoints, 0) << "a second bonk changes nothing";
    EXPECT_EQ(goalOf(slaveIn(game, 2)), GoalId::TubeAttack);
    ASSERT_TRUE(holdUntil(
        game, [&] { return tubelet.hitpoints > 0; }, 6.0f));
    EXPECT_EQ(tubelet.state_band, BandState::Alert);

    // All three in one frame.
    for (zNPCRobot* member :
         {static_cast<zNPCRobot*>(&tubelet), static_cast<zNPCRobot*>(&slaveIn(game, 1)),
          static_cast<zNPCRobot*>(&slaveIn(game, 2))}) {
        strike(*member);
    }
    game.runFrames(2);
    EXPECT_EQ(tubelet.state_band, BandState::Deflated);
    zNPCTubeSlave& upper = slaveIn(game, 2);
    ASSERT_TRUE(game.runUntil([&] { return goalOf(upper) == GoalId::TubeDying; }, 1.0f));
    // Its animation ends a shade more than a step after the next: an end that falls in the
    // goal's slack, which sees it a step early. That end counts once, and a whole loop follows.
    constexpr float step = nominalFrameStep;
    const float loop = upper.AnimDuration();
    upper.AnimSetState(upper.AnimCurStateID(), loop - (2.0f * step + 0.0005f));
    // It flies until that end and one loop more, shrinking by half each second.
    const float startHeight = upper.Pos().y;
    const xModelInstance* device = tubeletAtomic(upper, TubeAtomic::FloatDevice);
    ASSERT_NE(device, nullptr);
    float flying = 0.0f;
    float scale = 1.0f;
    float height = startHeight;
    game.runUntil(
        [&] {
            if (goalOf(upper) != GoalId::TubeDying) {
                return true;
            }
            flying += step;
            scale = device->scale.x;
            height = upper.Pos().y;
            return false;
        },
        10.0f);
    EXPECT_NEAR(flying, loop, 2.5f * step);
    EXPECT_NEAR(scale, std::max(0.15f, 1.0f - 0.5f * flying), 0.02f);
    EXPECT_NEAR(height - startHeight, 1.5f * flying, 0.1f) << "it rises as it flies off";
    EXPECT_TRUE(game.runUntil([&] { return tubelet.IsDead(); }, 6.0f));
    EXPECT_TRUE(game.runUntil([&] { return goalOf(upper) == GoalId::TubeDead; }, 6.0f));
    EXPECT_FALSE(device->flags.has(ModelFlag::Visible)) << "gone";
}

TEST(TubeletBand, TheUpperSlaveSpinsUpForFourSecondsBlastsAndRevivesTheBand) {
    BandYard yard;
    Game game(yard.scene);
    alertTheBand(game);
    zNPCTubelet& tubelet = tubeletIn(game);
    zNPCTubeSlave& upper = slaveIn(game, 2);
    strike(slaveIn(game, 1));
    game.runFrames(1);
    auto* vosk = upper.psy_instinct->getGoal<zNPCGoalTubeAttack>(GoalId::TubeAttack);
    ASSERT_TRUE(holdUntil(
        game, [&] { return vosk->stage_vosk == VoskStage::SpinUp; }, 1.0f));
    float spunUp = 0.0f;
    holdUntil(
        game,
        [&] {
            spunUp += nominalFrameStep;
            return vosk->stage_vosk == VoskStage::SpinDown;
        },
        6.0f);
    EXPECT_NEAR(spunUp, 4.0f, 0.1f) << "8 pi at 2 pi a second each second";
    EXPECT_EQ(tubelet.hitpoints, 1);
    EXPECT_EQ(slaveIn(game, 1).hitpoints, 1);
    EXPECT_EQ(upper.hitpoints, 1);
}

constexpr xVec3 farAway = {-30, 0, 60};
constexpr xVec3 strayPlace = {20, 0, 30};

/// A Tubelet that owns only its lower slave, through a group that holds itself, and a slave that
/// nobody owns.
struct LoneSlaveYard {
    LoneSlaveYard() {
        // A whole band far off, for the models.
        scene.movePoint("FAR HOME").at(farAway).arena(5.0f);
        sample::tubeletBand(scene, "FAR BAND", farAway, "FAR HOME");
        scene.movePoint("HOME").at(yardMiddle).arena(arenaRadius);
        scene.group("BAND GROUP").of({"BAND GROUP", "BAND SLAVE 1"});
        scene.npc("BAND", "TUBELET MODEL")
            .at(yardMiddle)
            .follows("HOME")
            .on(Event::Unknown, "BAND GROUP", Event::ConnectIOwnYou);
        scene.npc("BAND SLAVE 1", "TUBE SLAVE MODEL").at(yardMiddle).follows("HOME");
        scene.npc("STRAY SLAVE", "TUBE SLAVE MODEL").at(strayPlace).follows("HOME");
    }

    TestScene scene;
};

// A group that holds itself is walked once; the slave that no Tubelet owns stays where it is, and
// the band without it goes on.
TEST(TubeletBand, AMissingSlaveCountsAsDownAndAnUnownedOneStaysStill) {
    LoneSlaveYard yard;
    testing::internal::CaptureStderr();
    Game game(yard.scene);
    game.placePlayer({0, 0, -14});
    game.runSeconds(1.0f);
    const std::string complaints = testing::internal::GetCapturedStderr();
    EXPECT_NE(complaints.find("holds itself"), std::string::npos) << complaints;
    EXPECT_NE(complaints.find("no Tubelet owns it"), std::string::npos) << complaints;

    zNPCTubelet& tubelet = tubeletIn(game);
    EXPECT_EQ(tubelet.npc_slave[0], &slaveIn(game, 1));
    EXPECT_EQ(tubelet.npc_slave[1], nullptr);
    auto& stray = game.find<zNPCTubeSlave>("STRAY SLAVE");
    EXPECT_EQ(stray.IsDying(), npcAlive);
    EXPECT_EQ(goalOf(stray), GoalId::TubePal);

    // Calm, the Tubelet gets up 2.5 s after the blow.
    strike(tubelet);
    game.runSeconds(2.4f);
    EXPECT_EQ(tubelet.hitpoints, 0);
    game.runSeconds(0.2f);
    EXPECT_EQ(tubelet.hitpoints, 1);

    // Alert, a bonked slave revives the band after 3 s, and a lasso's release forms it afresh.
    alertTheBand(game);
    zNPCTubeSlave& lower = slaveIn(game, 1);
    strike(lower);
    ASSERT_TRUE(holdUntil(
        game, [&] { return goalOf(lower) == GoalId::TubeBonked; }, 0.5f));
    EXPECT_TRUE(holdUntil(
        game, [&] { return lower.hitpoints > 0; }, 3.5f));
    EXPECT_EQ(tubelet.state_band, BandState::Alert);
    tubelet.LassoNotify(LassoEvent::Begin);
    tubelet.LassoNotify(LassoEvent::Abort);
    EXPECT_EQ(tubelet.state_band, BandState::Alert);
    ASSERT_TRUE(holdUntil(
        game, [&] { return isStacked(game); }, 1.0f));
    strike(tubelet);
    strike(slaveIn(game, 1));
    game.runFrames(2);
    EXPECT_EQ(tubelet.state_band, BandState::Deflated);
    EXPECT_TRUE(game.runUntil([&] { return tubelet.IsDead(); }, 6.0f));
    EXPECT_EQ(goalOf(stray), GoalId::TubePal);
    EXPECT_EQ(stray.Pos(), strayPlace);
}

TEST(TubeletBand, EventsForActivityReachTheOneSlaveOfABandWithoutItsSecond) {
    LoneSlaveYard yard;
    Game game(yard.scene);
    game.runSeconds(0.5f);
    game.send("BAND", Event::NPCSetActiveOff);
    game.runFrames(1);
    EXPECT_EQ(goalOf(slaveIn(game, 1)), GoalId::Limbo);
}

TEST(TubeletBand, EventsForActivityReachBothSlaves) {
    BandYard yard;
    Game game(yard.scene);
    game.runSeconds(0.5f);
    game.send("BAND", Event::NPCSetActiveOff);
    game.runFrames(1);
    for (int place = 1; place <= 2; ++place) {
        EXPECT_EQ(goalOf(slaveIn(game, place)), GoalId::Limbo) << place;
    }
}

}  // namespace
