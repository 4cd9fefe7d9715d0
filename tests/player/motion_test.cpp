/// The player among floors, walls and ledges, moved by the controller.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "authoring/art/shapes.h"
#include "authoring/objects/Player.h"
#include "authoring/objects/Surface.h"
#include "player/zPlayerState.h"
#include "render/anim/xAnimStateNames.h"
#include "tests/harness/Game.h"
#include "tests/harness/TestScene.h"

using authoring::boxBetween;

namespace {

zPlayerRecord& player = globals.player;

bool grounded() {
    return player.jumpState == JumpState::Grounded;
}

/// Runs until the player has left the ground and is back on it.
float apexOfFlight(Game& game) {
    float apex = game.playerPosition().y;
    // The wait for take-off comes first, since a grounded player would otherwise end the flight at
    // once. A caller whose player is already in the air passes straight through it. Input is
    // released at the end, so the next jump needs a new press.
    EXPECT_TRUE(game.runUntil([] { return !grounded(); }, 1.0f));
    EXPECT_TRUE(game.runUntil([&] {
        apex = std::max(apex, game.playerPosition().y);
        return grounded();
    }));
    game.releaseAll();
    game.runSeconds(0.5f);
    return apex;
}

float distanceCovered(Game& game, float seconds) {
    const xVec3 start = game.playerPosition();
    game.runSeconds(seconds);
    // This is the straight horizontal distance between start and end. Moving there and back counts
    // as nothing, and so does height.
    return (game.playerPosition() - start).horizontal().length();
}

/// Rises by 30 degrees from z = 3 to z = 13.
authoring::Mesh hillside() {
    return authoring::ramp({10.0f, 5.77f, 10.0f}).moved({0.0f, 0.0f, 8.0f});
}

/// A thin sheet on the floor around `center`.
authoring::Mesh patch(const xVec3& center, float size) {
    // The sheet lies 0.02 above the floor so that the two surfaces do not coincide.
    return authoring::plane(size, size).moved(center + g_Y3 * 0.02f);
}

}  // namespace

TEST(PlayerJumps, ReachTheirHeightsUnlessCutShort) {
    Game game{TestScene()};
    game.runSeconds(0.5f);
    EXPECT_NEAR(game.playerPosition().y, 0.0f, 0.01f);

    game.hold(Button::A);
    EXPECT_NEAR(apexOfFlight(game), 2.0f, 0.06f);

    game.tap(Button::A);
    EXPECT_NEAR(apexOfFlight(game), 0.6f, 0.15f);

    game.hold(Button::A);
    // By 0.4 seconds the time in which letting go shortens a jump has passed, so the full 2.0 is
    // still reached. The tap above shows the other case, about 0.6.
    game.runSeconds(0.4f);
    game.release(Button::A);
    EXPECT_NEAR(apexOfFlight(game), 2.0f, 0.06f) << "let go after the window";

    game.tap(Button::A, 42);
    // The second press comes in the air, so the height gained is measured from here and not from
    // the floor.
    const float top = game.playerPosition().y;
    game.hold(Button::A);
    EXPECT_NEAR(apexOfFlight(game) - top, 1.0f, 0.06f) << "double jump";
}

TEST(PlayerJumps, EndAtACeiling) {
    TestScene scene;
    scene.solid(boxBetween({-3, 2, -3}, {3, 3, 3}));
    Game game(scene);
    game.runSeconds(0.5f);
    game.hold(Button::A);
    // The roof's underside is at 2 and the height is that of the player's position, so a full jump
    // of 2.0 must end less than halfway up.
    EXPECT_NEAR(apexOfFlight(game), 0.9f, 0.16f);
}

/// Corvel bashes up under a roof of the level at this height, which is no target and stops him.
class BashUnderARoof : public testing::TestWithParam<float> {};

TEST_P(BashUnderARoof, NeverSinksIntoTheFloor) {
    TestScene scene;
    scene.solid(boxBetween({-3, GetParam(), -3}, {3, GetParam() + 0.5f, 3}));
    Game game(scene);
    game.runSeconds(0.5f);
    game.tap(Button::Y);
    // Waiting for the animation makes sure that a bash really began. Without it, a player who just
    // stood there would pass.
    ASSERT_TRUE(game.runUntilAnimation(animState::bbashStart01, 0.2f));
    float lowest = game.playerPosition().y;
    game.runWatching(1.5f, [&] { lowest = std::min(lowest, game.playerPosition().y); });
    EXPECT_GT(lowest, -0.01f);
    EXPECT_TRUE(grounded());
    EXPECT_NEAR(game.playerPosition().y, 0.0f, 0.01f);
}

// The heights bring the roof in at different moments of the rise, from just above the player to a
// full jump's height.
INSTANTIATE_TEST_SUITE_P(Heights, BashUnderARoof, testing::Values(1.1f, 1.3f, 1.6f, 2.0f));

TEST(PlayerJumps, EdgeGivesAQuarterSecondOfGrace) {
    TestScene scene;
    scene.solid(boxBetween({-3, 0, -3}, {3, 8, 3}));
    scene.hero().at({0, 8, 0});
    Game game(scene);
    game.runSeconds(0.5f);
    game.steer(g_Z3);
    ASSERT_TRUE(game.runUntil([] { return !grounded(); }));
    int frames = 0;
    // The state itself is timed, frame by frame. Fifteen frames are a quarter of a second at 60
    // frames a second, with one frame allowed either way.
    for (; player.jumpState == JumpState::WalkedOff; ++frames) {
        game.runFrames(1);
    }
    EXPECT_NEAR(frames, 15, 1);
    EXPECT_EQ(player.jumpState, JumpState::Airborne);

    // The floor ends at z = 3. The remembered safe position has to stay at least 0.25 short of
    // that edge, although the player went on beyond it.
    EXPECT_GT(sPlayer.surface.floor_safe_vec.z, 2.4f);
    EXPECT_LE(sPlayer.surface.floor_safe_vec.z, 2.75f) << "all four corners were on the floor";
    ASSERT_TRUE(game.runUntil(grounded));
    game.runSeconds(0.2f);
    EXPECT_NEAR(game.playerPosition().y, 0.0f, 0.01f);
}

TEST(PlayerWalls, GuideThePlayerIntoTheirCorner) {
    TestScene scene;
    scene.solid(boxBetween({-10, 0, 3}, {10, 6, 4}) + boxBetween({5, 0, -10}, {6, 6, 3}));
    Game game(scene);
    game.steer({1, 0, 1});
    game.runWatching(4.0f, [&] {
        // An assertion inside a lambda leaves only the lambda, so the game runs on after a
        // failure. The walls are at z = 3 and x = 5 and the radius is 0.5, which allows 2.5 and
        // 4.5 plus a margin of 0.02.
        ASSERT_LT(game.playerPosition().z, 2.52f);
        ASSERT_LT(game.playerPosition().x, 4.52f);
    });
    EXPECT_LT(xVec3Dist(game.playerPosition(), {4.5f, 0.0f, 2.5f}), 0.02f);
}

TEST(PlayerLedges, AreGrabbedAndClimbedUnlessForbidden) {
    TestScene scene;
    scene.solid(boxBetween({-3, 0, 2}, {3, 2.7f, 8}));
    scene.solid(boxBetween({7, 0, 2}, {13, 2.7f, 8}), scene.surface("GREASY").noLedgeGrab());
    scene.solid(boxBetween({17, 0, 2}, {23, 3.3f, 8}));
    Game game(scene);

    const auto jumpAtWall = [&](float x) {
        game.placePlayer({x, 0, 0});
        game.steer(g_Z3);
        game.runSeconds(1.0f);
        game.hold(Button::A);
        const bool grabbed = game.runUntilAnimation(animState::ledgeGrab01, 2.0f);
        game.releaseAll();
        // Three seconds are enough for a climb to finish or for a failed jump to land, so each
        // attempt leaves the player settled.
        game.runSeconds(3.0f);
        return grabbed;
    };
    EXPECT_FALSE(jumpAtWall(10.0f));
    EXPECT_FALSE(jumpAtWall(20.0f)) << "too high";
    // The climb that succeeds comes last because the checks below read where it left the player.
    ASSERT_TRUE(jumpAtWall(0.0f));
    EXPECT_TRUE(grounded());
    EXPECT_NEAR(game.playerPosition().y, 2.7f, 0.01f);
    EXPECT_NEAR(game.playerPosition().z, 2.0f + player.settings->ledge.reach, 0.1f);
}

TEST(PlayerFloors, IceKeepsThePlayerGliding) {
    TestScene scene;
    // The ice reaches from z = 6 to z = 36. The first part of the test stays on the normal floor,
    // where the player comes to a complete stop after letting go.
    scene.solid(patch({0, 0, 21}, 30.0f), scene.surface("SLICK").friction(0.01f));
    Game game(scene);
    game.steer(g_Z3);
    game.runSeconds(0.7f);
    game.releaseAll();
    game.runSeconds(0.8f);
    EXPECT_EQ(distanceCovered(game, 0.2f), 0.0f);

    game.steer(g_Z3);
    ASSERT_TRUE(game.runUntil([&] { return game.playerPosition().z > 12.0f; }));
    EXPECT_FLOAT_EQ(sPlayer.surface.surfSlickRatio, 1.5f);
    // Half a second's distance is doubled to give units per second, and the same value then serves
    // to measure the loss while gliding.
    const float speed = distanceCovered(game, 0.5f) * 2.0f;
    EXPECT_NEAR(speed, 1.25f * player.settings->MoveSpeed[2], 0.2f);

    game.releaseAll();
    game.runSeconds(1.0f);
    // One second without input takes only about 2 units per second off the speed. The glide still
    // has to end in an exact zero.
    EXPECT_NEAR(player.ent.frame->vel.z, speed - 2.0f, 0.2f);
    EXPECT_TRUE(game.runUntil([] { return player.ent.frame->vel == g_O3; }, 5.0f));
}

TEST(PlayerFloors, PlainSlopeCanBeClimbedAndStoodOn) {
    TestScene scene;
    scene.solid(hillside());
    Game game(scene);
    ASSERT_TRUE(game.walkTo({0, 0, 10}));
    game.runSeconds(1.0f);
    EXPECT_NEAR(player.floorNormal.y, 0.866f, 0.005f);
    // The hill rises towards +Z, so its normal leans back: cos 30 = 0.866 upwards and sin 30 = 0.5
    // towards -Z.
    EXPECT_NEAR(player.floorNormal.z, -0.5f, 0.005f);
    EXPECT_LT(distanceCovered(game, 1.0f), 0.001f);

    game.steer(g_NZ3);
    game.runWatching(2.0f, [] { ASSERT_TRUE(grounded()) << "running down keeps the feet on it"; });
}

TEST(PlayerFloors, SlideSlopeBlocksTheWayUpAndShedsThePlayer) {
    TestScene scene;
    scene.solid(hillside(), scene.surface("SCREE").slide());
    Game game(scene);
    game.steer(g_Z3);
    game.runWatching(3.0f, [&] { ASSERT_LT(game.playerPosition().y, 0.5f); });
    game.releaseAll();

    // At z = 10 the hill is about 4 high, so the player drops roughly one unit onto it. It has to
    // be entered from above because the way up is blocked.
    game.placePlayer({0, 5, 10});
    ASSERT_TRUE(game.runUntil([] { return player.slideState == SlideState::DownSlope; }, 2.0f));
    EXPECT_TRUE(game.runUntil([&] { return game.playerPosition().z < 3.2f; }, 6.0f));
    game.runSeconds(3.0f);
    EXPECT_EQ(player.slideState, SlideState::None);
    // Past the foot of the hill the slide must end completely, with no drift left over.
    EXPECT_EQ(distanceCovered(game, 0.5f), 0.0f);
}

TEST(PlayerHazards, SurfacesKnockBackOrUp) {
    TestScene scene;
    scene.solid(boxBetween({-2, 0, 2}, {2, 5, 3}), scene.surface("THORNS").damaging(4));
    scene.solid(patch({10, 0, 3}, 2.0f), scene.surface("COALS").damaging(6).knocks(3.0f, 2.5f));
    Game game(scene);
    const auto runIntoHarm = [&](float x) {
        const u32 health = player.health;
        game.placePlayer({x, 0, 0});
        game.steer(g_Z3);
        // The run stops as soon as health changes, so the cooldown read afterwards is still at its
        // full starting value.
        game.runUntil([&] { return player.health != health; }, 3.0f);
        game.releaseAll();
    };

    runIntoHarm(0.0f);
    EXPECT_EQ(player.health, 2u);
    EXPECT_FLOAT_EQ(player.damageCooldown, 1.0f);
    // Steering away carries the player off the thorns, so the flight is not cut short by a second
    // touch.
    game.steer(g_NZ3);
    EXPECT_NEAR(apexOfFlight(game), 1.75f, 0.1f);

    runIntoHarm(10.0f);
    EXPECT_EQ(player.health, 1u);
    // Both numbers given to knocks come back here: 2.5 as the cooldown and 3.0 as the height of
    // the throw.
    EXPECT_FLOAT_EQ(player.damageCooldown, 2.5f);
    EXPECT_NEAR(apexOfFlight(game), 3.0f, 0.1f);
}

TEST(PlayerHazards, SurfacesGrazeOrKillWhileOn) {
    TestScene scene;
    scene.solid(patch({0, 0, 4}, 2.0f), scene.surface("NETTLES").damaging(7));
    scene.solid(patch({0, 0, 10}, 4.0f), scene.surface("LAVA").damaging(2).startsOff());
    Game game(scene);
    game.steer(g_Z3);
    ASSERT_TRUE(game.runUntil([] { return player.health != 3; }));
    EXPECT_EQ(player.health, 2u);
    EXPECT_TRUE(grounded());

    game.releaseAll();
    game.placePlayer({0, 0.1f, 10});
    // Two seconds on the lava while it is off must cost nothing. Once it is on, the player's
    // remaining health of 2 goes at once and not point by point.
    game.runSeconds(2.0f);
    EXPECT_EQ(player.health, 2u);
    game.send("LAVA", Event::On);
    game.runFrames(2);
    EXPECT_EQ(player.health, 0u);
}

TEST(PlayerWalls, RandomInputNeverLeavesTheRoom) {
    TestScene scene(testSceneCode::first, 26.0f);
    // The four copies of this wall enclose a room reaching 12 from the centre on each side. Less
    // the player's radius that leaves 11.5, and the check below allows 11.6.
    scene.solid(boxBetween({-13, 0, 12}, {13, 30, 13}).around(4));
    scene.solid(hillside().moved({-6, 0, -2}), scene.surface("SCREE").slide());
    scene.solid(patch({6, 0, 6}, 8.0f), scene.surface("SLICK").friction(0.01f));
    scene.solid(boxBetween({2, 0, -9}, {8, 2.7f, -4}) + boxBetween({-8, 1.5f, -8}, {-3, 2, -3}));
    Game game(scene);

    // The fixed seed repeats the same moves on each run, so a reported move number can be found
    // again. The distribution's results may still differ between standard libraries.
    std::minstd_rand random(7);
    std::uniform_real_distribution<float> axis(-1.0f, 1.0f);
    for (int move = 0; move < 400 && !HasFailure(); ++move) {
        game.releaseAll();
        // A frame without input separates the moves, so the same button drawn twice counts as a
        // new press.
        game.runFrames(1);
        game.holdStick({axis(random), axis(random)});
        game.hold(std::array{Button::A, Button::A, Button::B, Button::X, Button::Y}[random() % 5]);
        // Each move lasts between 0.05 and 0.85 seconds, which mixes brief taps with long holds.
        game.runWatching(0.45f + 0.4f * axis(random), [&] {
            const xVec3 at = game.playerPosition();
            ASSERT_TRUE(xPointInBox({{11.6f, 15.0f, 11.6f}, {-11.6f, -0.6f, -11.6f}}, at))
                << "move " << move << ": " << at.x << ' ' << at.y << ' ' << at.z;
        });
    }
}
