/// What robots throw in an arc, and what it leaves where it lands, with the test as the launcher.

#include <gtest/gtest.h>

#include <cmath>

#include "authoring/art/shapes.h"
#include "authoring/objects/Platform.h"
#include "authoring/objects/Prop.h"
#include "npc/fx/zNPCParticles.h"
#include "npc/hazard/zNPCHazard.h"
#include "sample/pieces/townsfolk.h"
#include "tests/harness/Game.h"
#include "tests/harness/TestScene.h"
#include "tests/npc/hazardHelpers.h"
#include "world/flow/zGlobals.h"

namespace {

// A reference and not a copy, so the tests read health and slip timers as the game changes them.
constexpr zPlayerRecord& player = globals.player;

// Configures a hazard from the pool and throws it. Start receives just the origin and the flight
// time, so the target must be in the arc beforehand. The reference stays on the same pool slot
// while the hazard turns into another kind or ends, which is why the tests look at its kind or at
// isLive.
NPCHazard& lob(en_npchaz kind, const xVec3& from, const xVec3& target, float flightTime) {
    NPCHazard& hazard = *HAZ_Acquire();
    EXPECT_TRUE(hazard.ConfigHelper(kind));
    hazard.arc.target = target;
    hazard.Start(&from, flightTime);
    return hazard;
}

int liveOf(en_npchaz kind) {
    return static_cast<int>(
        std::ranges::count_if(g_hazards, [=](const NPCHazard& h) { return isLive(h, kind); }));
}

/// Seconds until `done`, or -1 when it does not come within `atMost`.
float secondsUntil(Game& game, const std::function<bool()>& done, float atMost = 10.0f) {
    float seconds = 0.0f;
    const bool came =
        game.runUntil([&] { return done() || (seconds += globals.frameStep, false); }, atMost);
    return came ? seconds : -1.0f;
}

TEST(HazardArcs, TarLandsOnItsTargetAndBecomesAPuddleWithSteam) {
    Game game{TestScene()};
    const xVec3 target = {3.0f, 0.0f, 10.0f};
    NPCHazard& tar = lob(NPC_HAZ_TTFLIGHT, {0.0f, 3.0f, 6.0f}, target, 1.0f);

    // The flight is over in the step after the one that reached the ground.
    EXPECT_NEAR(secondsUntil(game, [&] { return tar.kind == NPC_HAZ_TTSPILL; }), 1.0f, 0.04f);
    EXPECT_LT(xVec3Dist(tar.pos, target), 0.05f);
    // The puddle lies flat on the ground, whatever way the tar was turned in flight.
    EXPECT_LT(xVec3Dist(xModelGetFrame(tar.model).up, g_Y3), 0.001f);
    EXPECT_EQ(tar.lifeTotal, 4.0f);
    // It changed kind in its step, and has its first step as a puddle still to come.
    EXPECT_TRUE(tar.flags.has(HAZ_FLAG_FIRSTSTEP));
    // The steam is started by the puddle's first step and not by the landing, so there is none
    // until one more frame has run.
    EXPECT_EQ(liveOf(NPC_HAZ_TTSTINK), 0);

    game.runFrames(1);
    EXPECT_FALSE(tar.flags.has(HAZ_FLAG_FIRSTSTEP));
    EXPECT_EQ(liveOf(NPC_HAZ_TTSTINK), 1);
    EXPECT_NEAR(tar.scaleNow, 1.0f, 0.01f);
    // Follows the scale down: the puddle starts at full size and dries to a fifth of it over its 4
    // seconds.
    float smallest = tar.scaleNow;
    const float dried = secondsUntil(game, [&] {
        smallest = std::min(smallest, tar.scaleNow);
        return !isLive(tar, NPC_HAZ_TTSPILL);
    });
    EXPECT_NEAR(dried, 4.0f, 0.05f);
    EXPECT_NEAR(smallest, 0.2f, 0.01f);
    // The steam must not outlive its puddle.
    EXPECT_EQ(liveOf(NPC_HAZ_TTSTINK), 0);
}

TEST(HazardArcs, AMissileAtAWallMakesAHalfSplashThatThrowsItsBlobsStraightOut) {
    TestScene scene;
    // Stands between the launcher at z 3 and the target at z 14, so the missile meets the wall in
    // mid-flight.
    scene.solid(authoring::box({20.0f, 6.0f, 1.0f}).moved({0.0f, 0.0f, 8.0f}));
    Game game(scene);
    NPCHazard& missile = lob(NPC_HAZ_CHUCKBOMB, {0.0f, 1.5f, 3.0f}, {0.0f, 1.5f, 14.0f}, 1.0f);
    ASSERT_TRUE(game.runUntil([&] { return missile.kind == NPC_HAZ_CHUCKBLAST; }, 2.0f));
    EXPECT_EQ(missile.scaleEnd, 1.5f);
    // The splash takes the wall's normal as its up direction, here toward -z and back at the
    // launcher.
    const xVec3 out = missile.Up();
    EXPECT_LT(out.z, -0.99f);

    // Gathered on the frame of the splash, so the velocities are still those the blobs were thrown
    // with.
    std::vector<NPCHazard*> blobs;
    for (NPCHazard& h : g_hazards) {
        if (isLive(h, NPC_HAZ_CHUCKBLOOSH)) {
            blobs.push_back(&h);
            // Five to ten away from the wall, and nothing more toward it.
            EXPECT_GE(h.arc.velocity.dot(out), 5.0f - 0.001f);
            EXPECT_LE(h.arc.velocity.dot(out), 10.0f + 0.001f);
        }
    }
    ASSERT_EQ(blobs.size(), 7u);
    float largest = 0.0f;
    game.runUntil([&] {
        for (const NPCHazard* blob : blobs) {
            // A blob that has ended is skipped, as its slot no longer speaks for it.
            largest =
                isLive(*blob, NPC_HAZ_CHUCKBLOOSH) ? std::max(largest, blob->scaleNow) : largest;
        }
        return liveOf(NPC_HAZ_CHUCKBLOOSH) == 0;
    });
    EXPECT_GT(largest, 0.2f);
    EXPECT_LE(largest, 0.32f + 0.0001f);
}

TEST(HazardArcs, AShotThatMeetsNothingEndsInTheAirFiveSecondsLate) {
    Game game{TestScene(testSceneCode::first, 10.0f)};
    const NPARMgmt& gunk = *NPAR_PartySetup(en_nparptyp::ZivZivGunk);
    // Flies level at height 5 and out beyond the small floor, so the path finds nothing to hit.
    // The life becomes the flight time plus five seconds, 0.5 + 5 = 5.5, and the impact normal
    // stays straight up.
    NPCHazard& tar = lob(NPC_HAZ_TTFLIGHT, {0.0f, 5.0f, 0.0f}, {0.0f, 5.0f, 20.0f}, 0.5f);
    game.runFrames(1);
    EXPECT_FALSE(tar.flags.has(HAZ_FLAG_GROUNDHIT));
    EXPECT_NEAR(tar.lifeTotal, 5.5f, 0.0001f);
    EXPECT_EQ(tar.arc.impactNormal, g_Y3);

    int before = 0;
    const float flown = secondsUntil(game, [&] {
        const bool over = !tar.flags.has(HAZ_FLAG_INUSE);
        // Holds the count from the last check with the shot still in use. If that was 3, the
        // ending must bring it to at least 15, so particles shed earlier cannot pass for the
        // splash.
        before = over ? before : gunk.count;
        return over;
    });
    EXPECT_NEAR(flown, 5.5f, 0.04f);
    EXPECT_EQ(liveOf(NPC_HAZ_TTSPILL), 0);
    EXPECT_GE(gunk.count, before + 12) << "the splash";
}

TEST(HazardArcs, RobotBitsFlyTheirTimeThroughTheGround) {
    Game game{TestScene()};
    NPCHazard& bits = lob(NPC_HAZ_ROBOBITS, {0.0f, 1.0f, 5.0f}, {0.0f, -3.0f, 5.0f}, 1.0f);
    game.runFrames(1);
    // The path does find the ground, yet for this kind the life stays at the full flight time, and
    // the bits sink on toward their target at y -3.
    EXPECT_TRUE(bits.flags.has(HAZ_FLAG_GROUNDHIT));
    EXPECT_EQ(bits.lifeTotal, 1.0f);
    EXPECT_NEAR(secondsUntil(game, [&] { return !isLive(bits, NPC_HAZ_ROBOBITS); }), 1.0f, 0.02f);
    EXPECT_LT(bits.pos.y, -2.9f);
}

TEST(HazardArcs, OilOnThePlayerHurtsAndSlipsAndItsPuddleOnlySlips) {
    Game game{TestScene()};
    const NPARMgmt& oil = *NPAR_PartySetup(en_nparptyp::OilBubble);
    const xVec3 chest = player.ent.bound.sphere.center;
    NPCHazard& bubble = lob(NPC_HAZ_OILBUBBLE, chest + xVec3{0.0f, 0.5f, 3.0f}, chest, 0.5f);
    ASSERT_TRUE(game.runUntil([&] { return !isLive(bubble, NPC_HAZ_OILBUBBLE); }, 1.0f));
    EXPECT_EQ(player.health, 2u);
    EXPECT_GT(player.forcedSlipTimer, 3.9f);
    EXPECT_EQ(player.forcedSlipFriction, 0.01f);
    EXPECT_GT(oil.count, 0);
    EXPECT_EQ(liveOf(NPC_HAZ_OILOOZE), 0);

    // Outlasts the slip of about four seconds, so that any slipping found later must come from the
    // puddle.
    game.runSeconds(4.5f);
    EXPECT_LE(player.forcedSlipTimer, 0.0f);

    // With the pool nearly full the puddle throws up no burst, which would hurt.
    while (HAZ_AvailablePool() > 5) {
        // Taken without being configured; what matters is that fewer slots stay free.
        HAZ_Acquire();
    }
    launch(NPC_HAZ_OILOOZE, xEntGetPos(&player.ent));
    game.runSeconds(1.0f);
    // Still the health left by the bubble, so the puddle took none.
    EXPECT_EQ(player.health, 2u);
    EXPECT_GT(player.forcedSlipTimer, 3.0f);
    EXPECT_EQ(liveOf(NPC_HAZ_OILBURST), 0);
}

/// What a staggered sweep finds on the way decides what the shot leaves.
struct Obstacle {
    const char* name;
    xVec3 target;
    float floorSize;  ///< A small floor is missed by the path, which then hits nothing.
    bool puddle;
};

class HazardObstacles : public testing::TestWithParam<Obstacle> {};

TEST_P(HazardObstacles, DecideWhetherTheTarLeavesAPuddle) {
    const Obstacle& obstacle = GetParam();
    TestScene scene(testSceneCode::first, obstacle.floorSize);
    const xVec3 across = {0.0f, 0.0f, 7.0f};
    const std::string kind = obstacle.name;
    // The name also selects what is built. Anything but the first two gets a fixed block, so both
    // scenery cases share the last branch.
    if (kind == "townsperson") {
        sample::townsperson(scene, "IN THE WAY", sample::Folk::Beetle, across);
    } else if (kind == "platform") {
        scene.platform("IN THE WAY", scene.block({4.0f, 3.0f, 1.0f}))
            .at(across)
            .slides(Axis::X, 0.5f, 4.0f)
            .returns()
            .repeats();
    } else {
        scene.prop("IN THE WAY", scene.block({4.0f, 3.0f, 1.0f})).at(across);
    }
    Game game(scene);
    NPCHazard& tar = lob(NPC_HAZ_TTFLIGHT, {0.0f, 0.8f, 2.0f}, obstacle.target, 0.5f);
    // Longer than the 5.5 seconds that a shot with this flight time lives when its path hits
    // nothing.
    game.runUntil([&] { return !isLive(tar, NPC_HAZ_TTFLIGHT); }, 8.0f);
    EXPECT_LT(tar.pos.z, across.z) << "it ends at the obstacle";
    EXPECT_EQ(isLive(tar, NPC_HAZ_TTSPILL), obstacle.puddle);
}

// The two scenery cases meet the same block. Aimed at the ground over a large floor the tar leaves
// a puddle; thrown level over a small one it is stopped too, but leaves none.
INSTANTIATE_TEST_SUITE_P(
    Tar, HazardObstacles,
    testing::Values(Obstacle{"townsperson", {0.0f, 0.0f, 12.0f}, 80.0f, false},
                    Obstacle{"platform", {0.0f, 0.0f, 12.0f}, 80.0f, false},
                    Obstacle{"scenery", {0.0f, 0.0f, 12.0f}, 80.0f, true},
                    Obstacle{"scenery in the air", {0.0f, 0.8f, 12.0f}, 10.0f, false}),
    [](const testing::TestParamInfo<Obstacle>& info) {
        std::string name = info.param.name;
        // Test names may not contain spaces, so "scenery in the air" becomes "scenery_in_the_air".
        std::ranges::replace(name, ' ', '_');
        return name;
    });

}  // namespace
