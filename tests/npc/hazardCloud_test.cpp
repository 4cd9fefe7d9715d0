/// The storm cloud, with the test as its launcher and a townsperson as its owner.

#include <gtest/gtest.h>

#include <cmath>

#include "effects/emitters/xParEmitter.h"
#include "effects/emitters/zEmitterNames.h"
#include "effects/lightning/zLightning.h"
#include "npc/hazard/zNPCHazard.h"
#include "npc/townsfolk/zNPCFish.h"
#include "render/model/xModel.h"
#include "sample/pieces/townsfolk.h"
#include "tests/harness/Game.h"
#include "tests/npc/hazardHelpers.h"
#include "tests/render/Scenery.h"
#include "world/flow/zGlobals.h"

namespace {

// Drives the storm cloud hazard through a running game and checks when it warns, strikes, moves,
// ends and how it is drawn. The fixture builds a scene with one townsperson and starts a game on
// it; cloudOver then takes a hazard from the pool, configures it, gives it that owner and starts
// it, in that order. The tests step the game and read the cloud's own fields and the player's
// health after each step. Times are summed from globals.frameStep inside the watching callbacks,
// so they are game time.
constexpr zPlayerRecord& player = globals.player;
constexpr xVec3 ownerAt = {-8.0f, 0.0f, 8.0f};

class StormCloud : public testing::Test {
protected:
    // The townsperson has to be in the scene before the game is made from it, because cloudOver
    // looks the owner up by name in the running game.
    StormCloud() {
        sample::townsperson(scene, "OWNER", sample::Folk::Beetle, ownerAt);
        game = std::make_unique<Game>(scene);
    }

    /// Over `at`, standing still, or drifting at its own speed.
    NPCHazard& cloudOver(const xVec3& at, bool drifts = false, float life = 30.0f) {
        NPCHazard& cloud = *HAZ_Acquire();
        EXPECT_TRUE(cloud.ConfigHelper(NPC_HAZ_MONCLOUD));
        cloud.SetNPCOwner(&game->find<zNPCFish>("OWNER"));
        cloud.cloud.anchor = g_O3;
        cloud.cloud.leash = 30.0f;
        // Zeroed after ConfigHelper, which gives the cloud the speed it keeps when `drifts` is
        // true.
        if (!drifts) {
            cloud.cloud.speed = 0.0f;
        }
        // The cloud hangs 4 above the point asked for: {3, 0, 3} starts it at {3, 4, 3}. A test
        // that wants it at a known height has to take the 4 off first.
        const xVec3 start = at + xVec3{0.0f, 4.0f, 0.0f};
        cloud.Start(&start, life);
        return cloud;
    }

    // Declared before the game, so the game is destroyed first and the scene outlives it.
    TestScene scene;
    std::unique_ptr<Game> game;
};

TEST_F(StormCloud, StrikesAPlayerWhoStaysUnderItEveryOneAndAQuarterSeconds) {
    NPCHazard& cloud = cloudOver({3.0f, 0.0f, 3.0f}, true);
    const xVec3 stand = xEntGetPos(&player.ent);
    std::vector<float> strikes;
    float arrived = -1.0f;
    float seconds = 0.0f;
    u32 health = player.health;
    game->runWatching(4.5f, [&] {
        seconds += globals.frameStep;
        const xVec3 off = xEntGetPos(&player.ent) - cloud.pos;
        // Arrival is measured across the ground only, since the cloud stays well above the player.
        // Within 1 unit counts, and only the first such step is kept.
        if (arrived < 0.0f && SQ(off.x) + SQ(off.z) <= 1.0f) {
            arrived = seconds;
        }
        // The remembered health follows each drop, so one strike is recorded once. The player is
        // put back on his spot so that he is still under the cloud for the next one.
        if (player.health < health) {
            health = player.health;
            strikes.push_back(seconds);
            game->placePlayer(stand);
        }
    });
    ASSERT_GT(arrived, 0.0f);
    // Strikes fall 1 s and 2.25 s after arrival, and a third would be due at 3.5 s. Exactly two in
    // 4.5 s therefore also relies on the cloud taking about a second or more to get there.
    ASSERT_EQ(strikes.size(), 2u);
    EXPECT_NEAR(strikes[0] - arrived, 1.0f, 0.04f);
    EXPECT_NEAR(strikes[1] - strikes[0], 1.25f, 0.04f);
    EXPECT_EQ(player.health, 1u);
}

TEST_F(StormCloud, NeitherStrikesNorWarnsAPlayerOneAndAFifthAway) {
    // At 1.2 the player stands just outside the distance of 1 that the strike test counts as
    // arrival.
    NPCHazard& cloud = cloudOver(xEntGetPos(&player.ent) + xVec3{1.2f, 0.0f, 0.0f});
    game->runWatching(4.0f, [&] { EXPECT_EQ(cloud.cloud.warn, nullptr); });
    EXPECT_EQ(player.health, 3u);
    EXPECT_EQ(cloud.cloud.strike, nullptr);
}

TEST_F(StormCloud, WarnsTheGroundInOddSecondsWithSparksAtTheFoot) {
    NPCHazard& cloud = cloudOver({3.0f, 0.0f, 3.0f});
    const xParEmitter* sparks = zParEmitterFind(emitterName::romonZapwarn);
    ASSERT_NE(sparks, nullptr);
    // The emitter keeps a running total, so the sparks of this cloud show only as a rise over the
    // count taken before it ran.
    const float emittedBefore = sparks->totalEmitted;
    game->runWatching(4.0f, [&] {
        // Age is the life used up: 30 total with 28.5 left is 1.5, which truncates to 1 and is
        // odd, so a warning bolt is due. At 2.3 it truncates to 2 and none is.
        const float age = cloud.lifeTotal - cloud.lifeLeft;
        const bool odd = static_cast<int>(age) % 2 == 1;
        // The bolt follows the clock by a step.
        if (std::fabs(age - std::round(age)) > 0.02f) {
            EXPECT_EQ(cloud.cloud.warn != nullptr, odd) << age;
        }
        if (cloud.cloud.warn) {
            EXPECT_NEAR(cloud.cloud.warnTarget.y, 0.0f, 0.1f) << "the ground stops it";
        }
    });
    EXPECT_GT(sparks->totalEmitted, emittedBefore);
    EXPECT_EQ(player.health, 3u);
}

TEST_F(StormCloud, KeepsClearOfItsOwnerAndDoesNotStrikeNearIt) {
    // The player stands 0.3 from the owner, so a cloud over the owner is over him too, and would
    // strike him if the owner did not hold it back.
    game->placePlayer(ownerAt + xVec3{0.3f, 0.0f, 0.0f});
    game->runFrames(2);
    NPCHazard& cloud = cloudOver(ownerAt, true);
    const auto across = [&] { return (cloud.pos - ownerAt).horizontal().length(); };
    game->runSeconds(0.3f);
    // From a start right over the owner, this asks for more than 0.5 in 0.3 s, so the cloud has to
    // move off at once.
    EXPECT_GT(across(), 0.5f);
    game->runUntil([&] { return across() >= 1.42f; }, 2.0f);
    EXPECT_EQ(cloud.cloud.strike, nullptr);
    EXPECT_EQ(player.health, 3u);
}

TEST_F(StormCloud, EndsWithinASecondOfLeavingItsLeash) {
    NPCHazard& cloud = cloudOver({10.0f, 0.0f, 10.0f}, true);
    // Replaces the wide anchor and leash from cloudOver. Anchoring at the cloud's own position,
    // height included, makes the distance start at zero.
    cloud.cloud.anchor = cloud.pos;
    cloud.cloud.leash = 2.0f;
    float left = -1.0f;
    float seconds = 0.0f;
    game->runUntil(
        [&] {
            seconds += globals.frameStep;
            if (left < 0.0f && xVec3Dist(cloud.pos, cloud.cloud.anchor) > 2.0f) {
                left = seconds;
            }
            return !isLive(cloud, NPC_HAZ_MONCLOUD);
        },
        5.0f);
    ASSERT_GT(left, 0.0f);
    EXPECT_FALSE(isLive(cloud, NPC_HAZ_MONCLOUD));
    EXPECT_LE(seconds - left, 1.05f);
}

TEST_F(StormCloud, ThinsNearTheCameraAndShadowsTheGround) {
    // Its own life of 7.5 s: from 1.5 s on it is no longer fading in.
    NPCHazard& cloud = cloudOver({0.0f, 0.0f, 8.0f}, false, -1.0f);
    const xVec3 ground = {0.0f, 0.0f, 8.0f};
    holdCamera({4.0f, 6.0f, 2.0f}, ground);
    game->runSeconds(2.0f);
    // The line of sight from the camera to the ground point passes the cloud's height near {2.7,
    // 4, 4}, well away from the cloud at {0, 4, 8}. What darkens that point is thus the shadow and
    // not the cloud in front of it.
    const host::Picture shaded = game->picture("storm cloud");
    EXPECT_GT(cloud.model->alpha, 0.99f);
    // Copied before Discard, because the record may be handed out again and blanked by the next
    // Acquire.
    const xVec3 cloudAt = cloud.pos;
    cloud.Discard();
    const host::Picture bare = game->picture("storm cloud gone");
    EXPECT_LT(brightnessAt(shaded, ground), brightnessAt(bare, ground) - 40.0f);

    NPCHazard& near = cloudOver(cloudAt - xVec3{0.0f, 4.0f, 0.0f}, false, -1.0f);
    game->runSeconds(2.0f);
    holdCamera(near.pos + xVec3{0.0f, 0.0f, -3.0f}, near.pos);
    game->runFrames(3);
    EXPECT_LE(near.model->alpha, 0.7f + 0.0001f);
}

/// The strike bolt stays the cloud's while the player is too far above to be counted.
TEST_F(StormCloud, NeverTouchesABoltThatIsNoLongerItsOwn) {
    NPCHazard& cloud = cloudOver(xEntGetPos(&player.ent));
    ASSERT_TRUE(game->runUntil([&] { return cloud.cloud.strike != nullptr; }, 3.0f));
    zLightning* const strike = cloud.cloud.strike;
    const xVec3 high = xEntGetPos(&player.ent) + xVec3{0.0f, 16.0f, 0.0f};
    // Placed again after each step, or he would fall back into reach during the two seconds.
    game->runWatching(2.0f, [&] { game->placePlayer(high); });

    std::vector<zLightning*> others;
    const xVec3 a = {5, 1, 5};
    const xVec3 b = {6, 1, 5};
    // Takes bolts until the pool has none left. Had the cloud's strike bolt been released, it
    // would be handed out here and turn up in `others`. A time of 9 keeps these alive through the
    // rest of the test.
    while (zLightning* other =
               zLightningAdd({.start = &a, .end = &b, .totalPoints = 4, .time = 9})) {
        others.push_back(other);
    }
    EXPECT_EQ(std::ranges::count(others, strike), 0);
    EXPECT_EQ(cloud.cloud.strike, strike);
    // Undoes the lift of 16, so the cloud counts the player again and may go back to its bolt. The
    // bolts taken above must come through that active and still starting at `a`.
    game->placePlayer(xEntGetPos(&player.ent) - xVec3{0.0f, 16.0f, 0.0f});
    game->runSeconds(2.0f);
    EXPECT_TRUE(std::ranges::all_of(others, [&](const zLightning* other) {
        return other->flags.has(LightningFlag::Active) && other->chain.basePoints[0] == a;
    }));
    cloud.Discard();
    EXPECT_FALSE(strike->flags.has(LightningFlag::Active));
}

}  // namespace
