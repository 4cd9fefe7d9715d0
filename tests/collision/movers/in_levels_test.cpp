/// The movers of the sample's levels, where they stand, ridden as a player meets them.

#include <gtest/gtest.h>

#include <set>

#include "collision/motion/zMovePoint.h"
#include "collision/movers/xEntBoulder.h"
#include "collision/movers/zPendulum.h"
#include "collision/movers/zPlatform.h"
#include "collision/response/xEntCollis.h"
#include "collision/surfaces/zSurface.h"
#include "foundation/math/xMatrix.h"
#include "render/model/xModel.h"
#include "sample/pieces/rolling.h"
#include "sample/scenes/duneridgePlan.h"
#include "sample/scenes/mirelakePlan.h"
#include "sample/scenes/sceneCodes.h"
#include "sample/scenes/stingmeadowPlan.h"
#include "tests/harness/Game.h"
#include "tests/sample/Pilot.h"
#include "world/flow/zGlobals.h"

namespace {

using namespace sample::duneridge;

const zPlayerRecord& player = globals.player;

float degreesBetween(const xVec3& from, const xVec3& to) {
    return xacos(xVec3Normalized(from).dot(xVec3Normalized(to))) * 180.0f / pi;
}

/// Stands the player on the platform, near its middle, and waits until it carries him.
void board(Game& game, const zPlatform& platform) {
    game.placePlayer(xMat4x3Toworld(xEntGetFrame(&platform), {0.5f, 0.4f, 0.3f}));
    ASSERT_TRUE(game.runUntil([&] { return player.drive.driver == &platform; }, 2.0f));
}

/// What a ride did: how far the platform went from where it was boarded, and how far the rider
/// strayed from the spot of the platform that he was carried on.
struct Ride {
    float highest = 0.0f;
    float lowest = 0.0f;
    float mostTurned = 0.0f;
    float slipped = 0.0f;
};

Ride ride(Game& game, const zPlatform& platform, float seconds) {
    const xMat4x3& mat = xEntGetFrame(&platform);
    const xMat4x3 start = mat;
    const xVec3 seat = xMat4x3Tolocal(mat, game.playerPosition());
    Ride ride;
    game.runWatching(seconds, [&] {
        const float rise = mat.pos.y - start.pos.y;
        ride.highest = std::max(ride.highest, rise);
        ride.lowest = std::min(ride.lowest, rise);
        ride.mostTurned = std::max(ride.mostTurned, degreesBetween(start.right, mat.right));
        ride.slipped =
            std::max(ride.slipped, xVec3Dist(xMat4x3Tolocal(mat, game.playerPosition()), seat));
    });
    return ride;
}

TEST(MoversInLevels, TheSandLiftCorkscrewsUpAndDownWithItsRider) {
    Game game({.scene = sample::sceneCode::duneridge});
    const zPlatform& lift = game.find<zPlatform>(sandLiftName);
    ASSERT_EQ(lift.motion.asset->mechanism.type, MechanismType::SlideRot);
    game.runUntil([&] { return lift.motion.mechanism.state == MechanismState::WaitingToRepeat; });
    game.runUntil([&] { return lift.motion.mechanism.state == MechanismState::SlidingForth; });
    const float ground = game.position(sandLiftName).y;
    board(game, lift);

    game.runSeconds(2.5f);
    game.picture("sand lift rising");
    game.runSeconds(1.5f);
    EXPECT_NEAR(game.position(sandLiftName).y - ground, 5.0f, 0.001f) << "up and waiting";
    EXPECT_NEAR(degreesBetween(xEntGetFrame(&lift).right, g_X3), 90.0f, 0.1f);

    const Ride back = ride(game, lift, 5.0f);
    EXPECT_NEAR(back.lowest, -5.0f, 0.001f);
    EXPECT_NEAR(back.mostTurned, 90.0f, 0.1f);
    EXPECT_LT(back.slipped, 0.2f);
    EXPECT_EQ(player.drive.driver, &lift) << "still aboard";
}

TEST(MoversInLevels, TheDuneSwingCarriesItsRiderFromNeedleToNeedle) {
    Game game({.scene = sample::sceneCode::duneridge});
    const zPlatform& swing = game.find<zPlatform>(duneSwingName);
    const float restX = swing.asset->pos.get().x;
    board(game, swing);

    // A pendulum's range of 18 degrees, from a pivot 6 above, in a period of 5 seconds.
    const float reach = 6.0f * std::sin(degreesToRadians(18.0f));
    const xMat4x3& mat = swing.frame->mat;
    float nearest = restX;
    float farthest = restX;
    float mostTilted = 0.0f;
    game.runWatching(5.0f, [&] {
        nearest = std::min(nearest, mat.pos.x);
        farthest = std::max(farthest, mat.pos.x);
        mostTilted = std::max(mostTilted, degreesBetween(mat.up, g_Y3));
    });
    EXPECT_NEAR(restX - nearest, reach, 0.02f);
    EXPECT_NEAR(farthest - restX, reach, 0.02f);
    EXPECT_NEAR(mostTilted, 18.0f, 0.2f);
    EXPECT_LT(ride(game, swing, 5.0f).slipped, 0.35f);

    // To its far end, and off onto the needle there.
    game.runUntil([&] { return mat.pos.x > restX + reach - 0.02f; });
    game.picture("dune swing at its far end");
    const xVec3 onward = game.playerPosition() + xVec3{3.2f, 0, 0};
    EXPECT_TRUE(game.walkTo(onward, 0.4f, 3.0f));
    game.runSeconds(1);
    EXPECT_NEAR(game.playerPosition().y, 5.0f, 0.1f) << "on the far needle";
    EXPECT_EQ(player.drive.driver, nullptr);
}

TEST(MoversInLevels, TheMossBallWeighsThePlateDownAndBringsUpTheStep) {
    Game game({.scene = sample::sceneCode::duneridge});
    EXPECT_FALSE(game.isVisible(mossStepName));
    const xVec3 plate = game.position(mossPlateName);
    const auto& ball = game.find<xEntBoulder>(mossBallName);
    const bool pressed = game.runUntil(
        [&] {
            // Behind the ball as seen from the plate, pushing it on.
            const xVec3 ballAt = xEntGetCenter(&ball);
            const xVec3 toPlate = (plate - ballAt).horizontal().normal();
            const xVec3 behind = ballAt - toPlate * 1.4f;
            const xVec3 off = (behind - game.playerPosition()).horizontal();
            game.steer(off.length() > 0.4f ? off : toPlate);
            return game.count(mossPlateName, Event::ButtonPress) > 0;
        },
        20.0f);
    ASSERT_TRUE(pressed);
    game.releaseAll();
    game.runSeconds(1);
    game.picture("moss ball on its plate");
    EXPECT_TRUE(game.isVisible(mossStepName));

    const zPlatform& step = game.find<zPlatform>(mossStepName);
    EXPECT_EQ(step.type(), PlatformType::Spline) << "it stands still";
    game.placePlayer(game.position(mossStepName) + g_Y3 * 0.3f);
    game.runSeconds(1);
    EXPECT_EQ(player.ent.collis->floor().object, &step);
}

/// Its pages of glints come in no order, about two and a half a second, and it sways by the
/// swing of an oscillation: from the least to the most and back in 2 / frequency seconds.
TEST(MoversInLevels, TheLakeGlintsAndSways) {
    Game game({.scene = sample::sceneCode::mirelake});
    const xSurface* surface =
        static_cast<const xEnt&>(game.object(sample::mirelake::lakeName)).model->surf;
    ASSERT_NE(surface, nullptr);
    ASSERT_EQ(surface, &game.object(sample::mirelake::lakeSurfaceName));
    const zSurfacePropTexAnim& glints = surface->props->texture_anim[0];
    const zSurfacePropUVAnim& sway = surface->props->uv_anim[0];
    EXPECT_EQ(glints.mode, TextureAnimMode::Random);

    int pageTurns = 0;
    float leastV = 1.0f;
    float mostV = 0.0f;
    s32 page = glints.frame;
    game.runWatching(12.0f, [&] {
        pageTurns += glints.frame != page;
        page = glints.frame;
        EXPECT_GE(page, 0);
        EXPECT_LT(page, 3);
        leastV = std::min(leastV, sway.trans.y);
        mostV = std::max(mostV, sway.trans.y);
    });
    EXPECT_GT(pageTurns, 12) << "a random page is often the same one";
    EXPECT_LE(pageTurns, 30);
    EXPECT_NEAR(leastV, 0.0f, 0.001f);
    EXPECT_NEAR(mostV, 0.07f, 0.001f);

    game.placePlayer({0, 0, 24}, 0.0f);
    game.runFrames(3);
    game.picture("mirelake from the jetty");
}

TEST(MoversInLevels, TheThistlesBesideThePitchSting) {
    Game game({.scene = sample::sceneCode::stingmeadow});
    ASSERT_TRUE(settle(game));
    const xVec3 thistles = {17.8f, 0, 14};
    game.placePlayer(thistles - xVec3{1.5f, 0, 5.0f}, 20.0f);
    game.runFrames(3);
    game.picture("thistles beside the pitch");

    const u32 health = player.health;
    game.placePlayer(thistles + g_Y3 * 0.5f);
    ASSERT_TRUE(game.runUntil([&] { return player.health != health; }, 2.0f));
    EXPECT_EQ(player.health, health - 1);
    EXPECT_EQ(zSurfaceGetDamageType(zSurfaceGetSurface(player.ent.collis->floor())),
              static_cast<u8>(SurfaceDamage::Knock));
}

/// Near enough to be updated, the log swings 45 degrees either way in 3.2 seconds, and its sound
/// plays at each pass through the bottom.
TEST(MoversInLevels, TheLogSwooshesTwiceASwing) {
    Game game({.scene = sample::sceneCode::mirelake});
    const auto& log = game.find<_zPendulum>(sample::mirelake::logName);
    game.placePlayer(game.position(sample::mirelake::logName).horizontal() + xVec3{0, 0, -6});
    game.runFrames(2);
    const int before = game.count(sample::mirelake::logName, Event::Swoosh);
    const int playedBefore = game.count("LOG SOUND", Event::Play);
    float mostSwung = 0.0f;
    game.runWatching(6.4f, [&] {
        mostSwung = std::max(mostSwung, degreesBetween(xEntGetFrame(&log).up, g_Y3));
    });
    EXPECT_EQ(game.count(sample::mirelake::logName, Event::Swoosh) - before, 4);
    EXPECT_EQ(game.count("LOG SOUND", Event::Play) - playedBefore, 4);
    // Each period starts again from the pose at its start, in the frame that crosses into it, so
    // the swing of that period is late by the part of the frame that lay beyond: at most the
    // swing's speed at the bottom times one frame, 45 sin(2 pi / 60 / 3.2) = 1.47 degrees.
    EXPECT_NEAR(mostSwung, 45.0f, 1.5f);
}

/// Every 3 seconds the chute lets out a burr, which rolls for 6 unless the lake takes it first: its
/// three burrs take turns, and at most two are out at once.
TEST(MoversInLevels, TheChuteTakesItsBurrsInTurn) {
    Game game({.scene = sample::sceneCode::mirelake});
    using sample::mirelake::chuteName;
    const std::string burrs[] = {sample::chuteBurr(chuteName, 0), sample::chuteBurr(chuteName, 1),
                                 sample::chuteBurr(chuteName, 2)};
    game.placePlayer(game.position(sample::chuteStart(chuteName)).horizontal() + xVec3{-4, 0, -6});
    const int launched = game.count(chuteName, Event::GenerateBoulder);
    int mostOut = 0;
    game.runWatching(12.05f, [&] {
        const int out = static_cast<int>(std::ranges::count_if(
            burrs, [&](const std::string& burr) { return game.isVisible(burr); }));
        mostOut = std::max(mostOut, out);
    });
    EXPECT_EQ(game.count(chuteName, Event::GenerateBoulder) - launched, 4);
    EXPECT_EQ(mostOut, 2);
    for (const std::string& burr : burrs) {
        EXPECT_GE(game.count(burr, Event::Born), 1) << burr;
        const int alive = game.isVisible(burr) ? 1 : 0;
        EXPECT_EQ(game.count(burr, Event::Born) - game.count(burr, Event::Kill), alive) << burr;
    }
}

/// Its two curves have two control points each, toward which it bends without reaching them: at
/// their middles it is at (P0 + 3 C1 + 3 C2 + P3) / 8.
TEST(MoversInLevels, TheStrayBeeLoopsByTwoCubicCurves) {
    Game game({.scene = sample::sceneCode::mirelake});
    const zPlatform& bee = game.find<zPlatform>(sample::mirelake::strayBeeName);
    game.placePlayer({-5, 0, 22}, 0.0f);
    float north = -1e9f;
    float south = 1e9f;
    std::set<const xMovePoint*> reached;
    game.runWatching(14.0f, [&] {
        const xVec3& pos = xEntGetFrame(&bee).pos;
        north = std::max(north, pos.z);
        south = std::min(south, pos.z);
        reached.insert(bee.motion.path.source);
    });
    EXPECT_NEAR(north, (31 + 3 * 36 + 3 * 36 + 31) / 8.0f, 0.05f);
    EXPECT_NEAR(south, (31 + 3 * 26.5f + 3 * 26.5f + 31) / 8.0f, 0.05f);
    EXPECT_EQ(reached.size(), 2u) << "only its two path points are sources";
    EXPECT_TRUE(reached.contains(&game.find<zMovePoint>(sample::mirelake::strayBeeEastName)));
    game.picture("the stray bee over the shallows");
}

/// Where it stands after each of its two strokes: how far it has risen, and turned in degrees.
struct TwoStrokes {
    const char* scene;
    const char* name;
    MechanismType type;
    float strokeSeconds[2];
    float rise[2];
    float turn[2];
};

struct TwoStrokeMechanisms : testing::TestWithParam<TwoStrokes> {};

/// The cage unscrews before it lifts, and the great hive turns once it has risen.
TEST_P(TwoStrokeMechanisms, MakeTheirStrokesInTurn) {
    const TwoStrokes& mechanism = GetParam();
    Game game({.scene = mechanism.scene});
    const zPlatform& platform = game.find<zPlatform>(mechanism.name);
    ASSERT_EQ(platform.motion.asset->mechanism.type, mechanism.type);
    const xMat4x3 before = xEntGetFrame(&platform);
    const xMat4x3& mat = xEntGetFrame(&platform);
    game.send(mechanism.name, Event::Run);
    for (int stroke = 0; stroke < 2; ++stroke) {
        game.runSeconds(mechanism.strokeSeconds[stroke]);
        EXPECT_NEAR(mat.pos.y - before.pos.y, mechanism.rise[stroke], 0.001f) << stroke;
        EXPECT_NEAR(degreesBetween(mat.right, before.right), mechanism.turn[stroke], 0.1f);
    }
    EXPECT_EQ(game.count(mechanism.name, Event::Arrive), 1);
}

INSTANTIATE_TEST_SUITE_P(InLevels, TwoStrokeMechanisms,
                         testing::Values(TwoStrokes{sample::sceneCode::mirelake,
                                                    sample::mirelake::cageName,
                                                    MechanismType::RotThenSlide,
                                                    {1.0f, 1.6f},
                                                    {0, 3},
                                                    {60, 60}},
                                         TwoStrokes{sample::sceneCode::stingmeadow,
                                                    sample::stingmeadow::greatHiveName,
                                                    MechanismType::SlideThenRot,
                                                    {3.0f, 2.1f},
                                                    {5.5f, 5.5f},
                                                    {0, 90}}));

}  // namespace
