#include <gtest/gtest.h>

#include "foundation/math/xVec3.h"
#include "player/bungee/bungee_state.h"
#include "player/cruise/cruiseMissile.h"
#include "player/cruise/cruise_bubble.h"
#include "render/camera/zCameraFly.h"
#include "render/model/xModel.h"
#include "sound/xSnd.h"
#include "sound/zMusicTracks.h"
#include "tests/sample/routes.h"
#include "world/flow/zGlobals.h"

namespace {

constexpr float greenHeight = 6.0f;
constexpr float crownHeight = 14.0f;

bool arrive(Game& game) {
    game.runSeconds(0.5f);
    return game.runUntil([] { return !zcam_fly; }) && settle(game);
}

/// Steers for the place until `done`, and hovers over it.
bool flyTo(Game& game, const xVec3& place, const Game::Condition& done) {
    return game.runUntil([&] {
        const xVec3 way = (place - game.playerPosition()).horizontal();
        game.steer(way, way.length() < 0.25f ? 0.0f : 1.0f);
        return done();
    });
}

bool isPlaying(MusicTrack track) {
    return xSndIsPlaying(xStrHash(musicTrackName(track)));
}

bool tapAUntil(Game& game, const Game::Condition& done) {
    for (int tap = 0; tap < 100 && !done(); ++tap) {
        game.tap(Button::A, 8);
    }
    return done();
}

void bashAndBounce(Game& game) {
    ASSERT_TRUE(game.walkTo("BASH TARGET", 0.2f));
    ASSERT_TRUE(settle(game));
    game.tap(Button::Y);
    ASSERT_TRUE(game.runUntil([&] { return game.isVisible("MUSHROOM"); }, 2.0f));
    ASSERT_TRUE(settle(game));

    const xVec3 mushroom = game.position("MUSHROOM");
    ASSERT_TRUE(game.walkTo(mushroom, 2.4f));
    game.hold(Button::A);
    ASSERT_TRUE(flyTo(game, mushroom, [&] {
        return (game.playerPosition() - mushroom).horizontal().length() < 0.5f;
    }));
    game.releaseAll();
    game.tap(Button::X);
    ASSERT_TRUE(game.runUntil([&] { return game.playerPosition().y > greenHeight; }, 3.0f));
    ASSERT_TRUE(flyTo(game, {0, 0, 36}, playerIsGrounded));
    ASSERT_NEAR(game.playerPosition().y, greenHeight, 0.2f);
}

void bowlAndClimb(Game& game) {
    ASSERT_TRUE(follow(game, {{0, 0, 40}, {-9, 0, 41}}));
    ASSERT_TRUE(game.walkTo({-9, 0, 47}));
    game.tap(Button::X, 40);
    ASSERT_TRUE(game.runUntil([&] { return game.position("RISING COMB").y > greenHeight - 0.1f; }));

    ASSERT_TRUE(follow(game, {{-9, 0, 42}, {-2, 0, 42}, {0, 0, 58}, {0, 0, 64}}));
    game.steer(g_X3);
    game.tap(Button::A, 18);
    for (float side = -1.0f; !playerIsGrounded(); side = -side) {
        game.hold(Button::A);
        game.runFrames(10);
        ASSERT_TRUE(flyTo(game, {2.7f * side, 0, 64},
                          [&] { return playerIsGrounded() || game.animation() == "WallLand01"; }));
        game.releaseAll();
        game.runFrames(1);
    }
    ASSERT_TRUE(settle(game));
    ASSERT_NEAR(game.playerPosition().y, crownHeight, 0.2f);
    ASSERT_TRUE(game.walkTo({game.playerPosition().x, 0, 70}));
}

void crossTheShelves(Game& game) {
    ASSERT_TRUE(follow(game, {{0, 0, 72}, {0, 0, 78}, {-12.5f, 0, 80}}));
    for (const char* shelf : {"SHELF 0", "SHELF 1", "SHELF 2"}) {
        ASSERT_TRUE(jumpTo(game, game.position(shelf))) << shelf;
    }
    ASSERT_TRUE(jumpTo(game, {-34, crownHeight, 80}));
}

void shootTheAlarm(Game& game) {
    const xVec3 alarm = game.position("ALARM");
    ASSERT_TRUE(follow(game, {{-40, 0, 80}, {-41.5f, 0, 76}}));
    ASSERT_TRUE(settle(game));
    game.tap(Button::L, 30);
    ASSERT_TRUE(game.runUntil([&] {
        const xMat4x3& missile = cruise_bubble::get_missle_mat();
        const xVec3 way = (alarm - missile.pos).normal();
        game.holdStick({std::clamp(-8.0f * way.dot(missile.right), -1.0f, 1.0f),
                        std::clamp(-8.0f * way.dot(missile.up), -1.0f, 1.0f)});
        return game.position("GREAT HIVE").y > 0.0f;
    }));
    game.releaseAll();
    ASSERT_TRUE(game.runUntil([] { return !cruise_bubble::active(); }));
    ASSERT_TRUE(settle(game));
}

void slideDown(Game& game) {
    const auto sliding = [] { return globals.player.trackFlags.has(TrackFlag::OnTrack); };
    ASSERT_TRUE(game.walkTo({-38, 0, 76}));
    ASSERT_TRUE(flyTo(game, {-38, 0, 66}, sliding));
    game.releaseAll();
    EXPECT_TRUE(game.runUntil([] { return isPlaying(MusicTrack::Slide); }, 2.0f));
    ASSERT_TRUE(game.runUntil([&] { return !sliding() && game.playerPosition().y < 0.2f; }, 15.0f));
    ASSERT_TRUE(settle(game));
    ASSERT_NEAR(game.playerPosition().y, 0.0f, 0.2f);
    EXPECT_TRUE(isPlaying(MusicTrack::SW));
}

}  // namespace

void playStingmeadow(Game& game) {
    ASSERT_TRUE(arrive(game));
    ASSERT_NO_FATAL_FAILURE(bashAndBounce(game));
    ASSERT_NO_FATAL_FAILURE(bowlAndClimb(game));
    ASSERT_NO_FATAL_FAILURE(crossTheShelves(game));
    ASSERT_TRUE(game.walkTo({-40, 0, 80}));
    ASSERT_TRUE(collectSpatula(game, "LOOKOUT SPATULA"));
    ASSERT_NO_FATAL_FAILURE(shootTheAlarm(game));
    ASSERT_NO_FATAL_FAILURE(slideDown(game));
    ASSERT_TRUE(collectSpatula(game, "HIVE SPATULA"));
    ASSERT_TRUE(follow(game, {{-3, 0, 9}, {0, 0, 4}, {0, 0, -2}}));
    ASSERT_TRUE(passGateway(game, "TO TOWN", "MD01"));
}

TEST(Routes, Stingmeadow) {
    Game game({.scene = "SW01"});
    playStingmeadow(game);
    EXPECT_EQ(globals.player.spatulas, 2u);
    EXPECT_EQ(game.count("TOUR", Event::Run), 1);
    EXPECT_EQ(game.count("CLEFT VIEW", Event::Run), game.count("CLEFT VIEW", Event::Stop));
}

TEST(Stingmeadow, TheTurnstileAndTheBungeeEachLeadToASock) {
    Game game({.scene = "SW01"});
    ASSERT_TRUE(arrive(game));
    game.placePlayer({9.6f, greenHeight, 44.2f});
    game.runFrames(5);
    game.tap(Button::B);
    game.runSeconds(3);
    ASSERT_TRUE(follow(game, {{7, 0, 44}, {7, 0, 51}, {16, 0, 52}, game.position("ISLE SOCK")}));
    EXPECT_TRUE(game.runUntil([&] { return game.count("ISLE SOCK", Event::Pickup) == 1; }));
    ASSERT_TRUE(settle(game));

    game.placePlayer({9, crownHeight, 82}, 90);
    ASSERT_TRUE(flyTo(game, {18, 0, 82}, [&] { return game.playerPosition().x > 12.8f; }));
    game.hold(Button::A);
    ASSERT_TRUE(game.runUntil(bungee_state::active, 1.0f));
    game.releaseAll();
    game.runSeconds(1.5f);
    game.picture("bungee");
    game.holdStick({1, 0});
    EXPECT_TRUE(tapAUntil(game, [&] { return game.count("BUNGEE SOCK", Event::Pickup) == 1; }));
    game.releaseAll();
    game.tap(Button::B);
    ASSERT_TRUE(game.runUntil([] { return !bungee_state::active(); }));
    ASSERT_TRUE(settle(game));
    EXPECT_NEAR(game.playerPosition().y, crownHeight, 0.2f);
}

TEST(Stingmeadow, TheBallFlattensSkittlesAndSlabsBearOnlyACreep) {
    Game game({.scene = "SW01"});
    ASSERT_TRUE(arrive(game));
    game.placePlayer({13, 0, -1});
    ASSERT_TRUE(flyTo(game, game.position("SKITTLE"), [&] { return !game.isVisible("SKITTLE"); }));
    EXPECT_TRUE(game.isVisible("BOULDER_VEHICLE"));
    game.releaseAll();
    game.tap(Button::B);

    game.placePlayer({0, crownHeight, 75});
    ASSERT_TRUE(game.walkTo({0, 0, 91}));
    ASSERT_TRUE(settle(game));
    game.steer(g_Z3, 0.4f);
    ASSERT_TRUE(game.runUntil([&] { return game.playerPosition().z > 104.0f; }, 20.0f));
    EXPECT_NEAR(game.playerPosition().y, crownHeight, 0.2f);

    ASSERT_TRUE(game.walkTo("SLAB 2"));
    ASSERT_TRUE(game.runUntil([&] { return game.playerPosition().y < 0.0f; }));
    ASSERT_TRUE(tapAUntil(game, [&] { return game.playerPosition().y > 13.0f; }));
    ASSERT_TRUE(settle(game));
    EXPECT_LT(xVec3Dist(game.playerPosition(), game.position("CROWN CHECKPOINT START")), 0.5f);
}

TEST(Stingmeadow, FarHivesAreDrawnPlainly) {
    Game game({.scene = "SW01"});
    ASSERT_TRUE(arrive(game));
    const auto shape = [&](const char* hive) {
        return static_cast<xEnt&>(game.object(hive)).model->data;
    };
    game.runSeconds(1);
    EXPECT_NE(shape("GATE HIVE"), shape("GREEN HIVE"));
    EXPECT_EQ(shape("CROWN HIVE"), shape("GREEN HIVE"));
}

TEST(Stingmeadow, ABallThatRollsOffTheLawnIsRescued) {
    Game game({.scene = "SW01"});
    ASSERT_TRUE(arrive(game));
    game.placePlayer({13, 0, -1});
    ASSERT_TRUE(flyTo(game, game.position("BALL"), [&] { return !game.isVisible("PLAYER"); }));
    ASSERT_TRUE(flyTo(game, {-4, 0, 14}, [&] { return game.playerPosition().x < 0.0f; }));
    ASSERT_TRUE(flyTo(game, {-40, 0, 33}, [&] { return game.playerPosition().y < -5.0f; }));
    game.releaseAll();
    game.runSeconds(1);
    game.picture("ball rescue");
    ASSERT_TRUE(tapAUntil(game, [&] { return game.playerPosition().length() < 0.5f; }));
    ASSERT_TRUE(settle(game));
    EXPECT_TRUE(game.isVisible("PLAYER"));
    EXPECT_FALSE(game.isVisible("BOULDER_VEHICLE"));
    EXPECT_TRUE(game.walkTo({0, 0, 4}));
}
