/// The ghost's graveyard as a player meets it.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "authoring/objects/Player.h"
#include "bosses/ghost/zNPCGrimwake.h"
#include "foundation/math/xMath.h"
#include "player/zEntPlayerDamage.h"
#include "player/zPlayerRecord.h"
#include "sample/pieces/heading.h"
#include "sample/pieces/travel.h"
#include "sample/scenes/graveyardPlan.h"
#include "sample/scenes/sceneCodes.h"
#include "tests/sample/Pilot.h"
#include "world/events/xBase.h"
#include "world/flow/zGlobals.h"

namespace {

using namespace sample::graveyard;

/// Whether a run outward at `turns` (a share of a full circle from +Z toward +X) heads for one of
/// the ring's two gaps, or for the stones at their sides.
bool towardAGap(float turns) {
    constexpr float gapAndItsStones = 0.06f;
    for (const float gap : {mouthTurns, homeTurns}) {
        const float apart = std::fabs(turns - gap);
        if (std::min(apart, 1.0f - apart) < gapAndItsStones) {
            return true;
        }
    }
    return false;
}

/// The fight stays in the ring: a hero who runs at it anywhere but its gaps, at a stone, at the
/// railing between two or where they meet, is stopped there.
TEST(Graveyard, EveryHeroIsKeptInTheGhostsRingButAtItsGaps) {
    constexpr int directions = 84;
    constexpr float startOut = 11.0f;
    Game game({.scene = sample::sceneCode::graveyard});
    ASSERT_TRUE(settle(game));
    for (const Character who : {Character::Corvel, Character::Grumbo, Character::Tewla}) {
        gCurrentPlayer = who;
        game.runSeconds(0.1f);
        for (int direction = 0; direction < directions; ++direction) {
            const float turns = (direction + 0.5f) / directions;
            if (towardAGap(turns)) {
                continue;
            }
            const float angle = twoPi * turns;
            const xVec3 outward = {std::sin(angle), 0, std::cos(angle)};
            SCOPED_TRACE(testing::Message() << "character " << static_cast<int>(who)
                                            << " running out at " << turns << " of a turn");
            game.placePlayer(ringCentre + outward * startOut);
            game.steer(outward);
            game.runSeconds(1.5f);
            game.steer({});
            game.runSeconds(0.2f);
            const float out = (game.playerPosition() - ringCentre).horizontal().length();
            EXPECT_LT(out, ringRadius) << "out of the ring";
            EXPECT_GT(out, ringRadius - 1.0f) << "stopped short of the ring";
        }
    }
}

/// Walking in through the mouth wakes the ghost wherever across the gap one comes, beside either
/// post as down its middle.
class WalkingInAcrossTheMouth : public testing::TestWithParam<float> {};

TEST_P(WalkingInAcrossTheMouth, StartsTheFight) {
    const xVec3 mouth = sample::ahead(ringCentre, 360.0f * mouthTurns, {0, 0, ringRadius});
    Game game({.scene = sample::sceneCode::graveyard});
    ASSERT_TRUE(settle(game));
    const auto& ghost = game.find<zNPCGrimwake>(ghostName);
    ASSERT_FALSE(ghost.fightActive);
    game.placePlayer(mouth + xVec3{GetParam(), 0, -3.0f});
    game.steer({0, 0, 1});
    EXPECT_TRUE(game.runUntil([&] { return ghost.fightActive; }, 2.0f));
}

struct MouthPlace {
    const char* name;
    float across;
};

constexpr MouthPlace mouthPlaces[] = {
    {"BesideTheWestPost", -4.8f}, {"DownTheMiddle", 0.0f}, {"BesideTheEastPost", 4.8f}};

std::string mouthPlaceName(const testing::TestParamInfo<float>& info) {
    return mouthPlaces[info.index].name;
}

INSTANTIATE_TEST_SUITE_P(Graveyard, WalkingInAcrossTheMouth,
                         testing::Values(mouthPlaces[0].across, mouthPlaces[1].across,
                                         mouthPlaces[2].across),
                         mouthPlaceName);

const std::string wayHome = sample::gatewayDoorway(sample::homeGateway);

/// Takes the prize as if the ghost were beaten.
bool takePrize(Game& game) {
    game.send(prizeName, Event::CollisionVisibleOn);
    game.placePlayer(ringCentre - xVec3{0, 0, 4});
    return collectSpatula(game, prizeName) && xBaseIsEnabled(&game.object(wayHome));
}

/// Once the prize is taken, walking back through the ring to the way home neither wakes the ghost
/// again nor finds the way closed, whether after a lost life or on a later visit.
TEST(Graveyard, ALostLifeAfterThePrizeLeavesTheWayHomeOpen) {
    Game game({.scene = sample::sceneCode::graveyard});
    ASSERT_TRUE(settle(game));
    ASSERT_TRUE(takePrize(game));
    for (int blow = 0;
         blow < 10 && game.count(authoring::Player::objectName, Event::PlayerDeath) == 0; ++blow) {
        globals.player.damageCooldown = 0;
        globals.player.controlGrace = 0;
        zEntPlayer_Damage(nullptr, 1);
        game.runSeconds(0.1f);
    }
    const int resets = game.count(ghostName, Event::SceneReset);
    ASSERT_EQ(game.count(authoring::Player::objectName, Event::PlayerDeath), 1);
    ASSERT_TRUE(
        game.runUntil([&] { return game.count(ghostName, Event::SceneReset) > resets; }, 15.0f));
    ASSERT_TRUE(settle(game));
    EXPECT_FALSE(game.isVisible(prizeName)) << "the prize is not given twice";
    EXPECT_TRUE(xBaseIsEnabled(&game.object(wayHome)));
    const int fights = game.count(ghostName, Event::NPCFightOn);
    // From beside the flag, where the next life starts, up to the ring's mouth and on through it.
    const xVec3 shortOfTheMouth =
        sample::ahead(ringCentre, 360.0f * mouthTurns, {0, 0, ringRadius + 1});
    EXPECT_TRUE(game.walkTo(shortOfTheMouth, 0.5f));
    EXPECT_TRUE(passGateway(game, sample::homeGateway, sample::sceneCode::town));
    EXPECT_EQ(game.count(ghostName, Event::NPCFightOn), fights) << "the ring's mouth wakes it";
}

TEST(Graveyard, TheWayHomeIsOpenOnAVisitAfterThePrize) {
    Game game({.scene = sample::sceneCode::graveyard});
    ASSERT_TRUE(settle(game));
    ASSERT_TRUE(takePrize(game));
    ASSERT_TRUE(passGateway(game, sample::homeGateway, sample::sceneCode::town));
    ASSERT_TRUE(game.switchScene(sample::sceneCode::graveyard));
    ASSERT_TRUE(settle(game));
    EXPECT_TRUE(xBaseIsEnabled(&game.object(wayHome)));
    const int fights = game.count(ghostName, Event::NPCFightOn);
    EXPECT_TRUE(passGateway(game, sample::homeGateway, sample::sceneCode::town));
    EXPECT_EQ(game.count(ghostName, Event::NPCFightOn), fights) << "the ring's mouth wakes it";
}

}  // namespace
