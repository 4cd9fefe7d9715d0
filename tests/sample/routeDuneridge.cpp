#include <gtest/gtest.h>

#include "foundation/math/xVec3.h"
#include "player/zPlayerState.h"
#include "sound/xSnd.h"
#include "sound/zMusicTracks.h"
#include "tests/sample/routes.h"
#include "world/flow/zGlobals.h"
#include "world/objects/zEntTeleportBox.h"

namespace {

bool steerUntil(Game& game, const xVec3& place, const Game::Condition& done, float seconds = 8.0f) {
    return game.runUntil(
        [&] {
            const xVec3 way = (place - game.playerPosition()).horizontal();
            game.steer(way, way.length() < 0.25f ? 0.0f : 1.0f);
            return done();
        },
        seconds);
}

bool isFalling() {
    return globals.player.ent.frame->vel.y < 0.0f;
}

/// A fresh press of the jump button, held until the player is on the way down.
void pressJumpToward(Game& game, const xVec3& place) {
    game.release(Button::A);
    game.runFrames(1);
    game.hold(Button::A);
    game.runFrames(4);
    steerUntil(game, place, isFalling);
}

/// Two jumps and the copter, from the ground or from a rope.
bool glideTo(Game& game, const xVec3& place) {
    for (int press = 0; press < 3; ++press) {
        pressJumpToward(game, place);
    }
    steerUntil(game, place, [&] {
        return playerIsGrounded() || (place - game.playerPosition()).horizontal().length() < 0.5f;
    });
    return settle(game) && std::abs(game.playerPosition().y - place.y) < 0.5f;
}

/// Turns to it, and throws as soon as it is marked.
bool throwLassoAt(Game& game, const char* name) {
    const bool marked =
        steerUntil(game, game.position(name), [&] { return gReticleTarget == &game.object(name); });
    game.tap(Button::X);
    return marked;
}

/// Catches the seed, and swings until she is rising on its side toward `next`.
bool swingOn(Game& game, const char* seed, const xVec3& next) {
    const xVec3 pivot = game.position(seed);
    const xVec3 onward = (next - pivot).horizontal().normal();
    return throwLassoAt(game, seed) && game.runUntilAnimation("LassoSwing", 1.0f) &&
           steerUntil(game, next, [&] {
               return (game.playerPosition() - pivot).dot(onward) > 1.5f &&
                      sPlayer.tewla.sSwingZoruElapsed > 0.55f;
           });
}

void fetchTewla(Game& game) {
    ASSERT_TRUE(settle(game));
    ASSERT_TRUE(game.walkTo("BUS STOP PLACE"));
    game.runSeconds(0.5f);
    if (gCurrentPlayer != Character::Tewla) {
        game.tap(Button::R);
        ASSERT_TRUE(game.runUntil([] { return gCurrentPlayer == Character::Tewla; }));
    }
    ASSERT_TRUE(settle(game));
}

void chopAndKick(Game& game) {
    ASSERT_TRUE(follow(game, {{2, 0, 8}, {4, 0, 12}, {6.2f, 0, 12}}));
    game.tap(Button::B);
    EXPECT_TRUE(game.runUntil([&] { return !game.isVisible("CHOP CRATE"); }, 1.0f));
    game.runSeconds(0.6f);

    ASSERT_TRUE(follow(game, {{7, 0, 9}, {9, 0, 9}}));
    game.hold(Button::A);
    game.runSeconds(0.2f);
    game.tap(Button::B);
    EXPECT_TRUE(steerUntil(
        game, game.position("KICK CRATE"), [&] { return !game.isVisible("KICK CRATE"); }, 1.0f));
    ASSERT_TRUE(settle(game));
}

void crossToTheYard(Game& game) {
    ASSERT_TRUE(follow(game, {{1, 0, 13}, {0, 0, 20}}));
    ASSERT_TRUE(glideTo(game, {0, 0, 36}));
    for (const char* crate : {"LEFT CRATE", "RIGHT CRATE"}) {
        const float x = game.position(crate).x / 2.0f;
        ASSERT_TRUE(follow(game, {{0, 0, 47}, {x, 0, 49}}));
        ASSERT_TRUE(throwLassoAt(game, crate));
        game.releaseAll();
        ASSERT_TRUE(game.runUntil([&] { return !game.isVisible(crate); }, 2.0f)) << crate;
        ASSERT_TRUE(game.runUntilAnimation("Idle01"));
    }
}

void climb(Game& game) {
    ASSERT_TRUE(follow(game, {{0, 0, 49}, {0, 0, 51.3f}}));
    for (const char* plank : {"TEETER 1", "TEETER 2"}) {
        const xVec3 middle = game.position(plank);
        jumpTo(game, middle - g_Z3 * 2.0f);  // It dips, so the height of the landing tells nothing.
        ASSERT_TRUE(game.walkTo(middle + g_Z3 * 3.0f, 0.5f, 3.0f)) << plank;
    }
    ASSERT_TRUE(jumpTo(game, game.position("TURNTABLE") - g_Z3));
    ASSERT_TRUE(game.walkTo(game.position("TURNTABLE") + g_Z3 * 2.0f));
    ASSERT_TRUE(jumpTo(game, {0, 5, 83}));
    ASSERT_TRUE(game.walkTo({0, 0, 86.6f}));

    const auto stone = [&] { return game.position("ORBIT"); };
    ASSERT_TRUE(game.runUntil([&] { return stone().z > 95.0f; }));
    ASSERT_TRUE(game.runUntil([&] { return stone().z < 91.3f; }));
    ASSERT_TRUE(jumpTo(game, stone));
    ASSERT_TRUE(game.runUntil([&] { return stone().z > 98.0f; }));
    ASSERT_TRUE(jumpTo(game, {0, 8, 102.5f}));
}

void crossTheIce(Game& game) {
    ASSERT_TRUE(follow(game, {{-3, 0, 106}, {-5, 0, 110}, {-9, 0, 110}}));
    for (float x = -13.0f; x > -40.0f; x -= 3.0f) {
        ASSERT_TRUE(
            steerUntil(game, {x - 1.0f, 0, 110}, [&] { return game.playerPosition().x < x; }));
    }
    ASSERT_TRUE(collectSpatula(game, "WIND SPATULA"));
}

void takeTheLongSwing(Game& game) {
    const xVec3 landing = {-97, 15, 110};
    ASSERT_TRUE(game.walkTo({-53, 0, 110}));
    const char* const seeds[] = {"SEED 1", "SEED 2", "SEED 3", "SEED 4"};
    for (const char* seed : seeds) {
        pressJumpToward(game, landing);
        game.release(Button::A);
        ASSERT_TRUE(swingOn(game, seed, landing)) << seed;
    }
    ASSERT_TRUE(glideTo(game, landing));
    ASSERT_TRUE(collectSpatula(game, "SUMMIT SPATULA"));
}

}  // namespace

void playDuneridge(Game& game) {
    for (const auto leg :
         {fetchTewla, chopAndKick, crossToTheYard, climb, crossTheIce, takeTheLongSwing}) {
        ASSERT_NO_FATAL_FAILURE(leg(game))
            << "at " << game.playerPosition().x << ", " << game.playerPosition().y << ", "
            << game.playerPosition().z;
    }
    ASSERT_TRUE(passGateway(game, "SUMMIT TO TOWN", "MD01"));
}

TEST(Routes, Duneridge) {
    Game game({.scene = "DR01"});
    playDuneridge(game);
    EXPECT_EQ(globals.player.spatulas, 2u);
    EXPECT_EQ(game.count("PLAYER", Event::OutOfBounds), 0);
}

TEST(Duneridge, BothSocksCanBeFetchedAndTheBoxesLeadBackDown) {
    Game game({.scene = "DR01"});
    fetchTewla(game);
    ASSERT_TRUE(follow(game, {{0, 0, 2}, {2.2f, 0, 1.5f}}));

    game.placePlayer({8, 0, 43}, 90);
    ASSERT_TRUE(game.walkTo({10, 0, 43}));
    ASSERT_TRUE(glideTo(game, {25, 0, 43}));
    ASSERT_TRUE(follow(game, {{25, 0, 43}, {23, 0, 43}}) && settle(game));
    ASSERT_TRUE(glideTo(game, {9, 0, 43}));

    const xVec3 hideout = {-46, 11, 135};
    game.placePlayer({-46, 8, 115});
    ASSERT_TRUE(game.walkTo({-46, 0, 118}));
    pressJumpToward(game, hideout);
    game.release(Button::A);
    ASSERT_TRUE(swingOn(game, "SIDE SEED", hideout));
    ASSERT_TRUE(glideTo(game, hideout));
    ASSERT_TRUE(follow(game, {hideout, {-46, 0, 133}}) && settle(game));
    EXPECT_EQ(globals.player.totalSocks, 2u);
    ASSERT_TRUE(glideTo(game, {-46, 8, 116}));

    const xVec3 box = game.position("SHORT CUT B PLACE");
    ASSERT_TRUE(game.walkTo(box + g_Z3 * 2.0f));
    game.runSeconds(1);
    game.hold(Button::A);
    ASSERT_TRUE(steerUntil(game, box, zEntTeleportBox_playerIn));
    game.releaseAll();
    EXPECT_TRUE(game.runUntil([&] { return game.playerPosition().z < 10 && playerHasControl(); }));
}

TEST(Duneridge, TheWindClearsTheIceAndTheTuneOutlastsTheFall) {
    Game game({.scene = "DR01"});
    const auto tunePlays = [] { return xSndIsPlaying(xStrHash(musicTrackName(MusicTrack::DR))); };
    EXPECT_TRUE(game.runUntil(tunePlays, 1.0f));
    fetchTewla(game);
    game.placePlayer({0, 8, 110}, 270);
    game.runSeconds(1);
    game.placePlayer({-18, 8, 110}, 270);
    game.runSeconds(1);
    ASSERT_TRUE(game.runUntil([&] { return game.count("PLAYER", Event::OutOfBounds) > 0; }));
    EXPECT_LT(game.playerPosition().z, 106.0f);

    // The first rescue comes with an explanation.
    for (int page = 0; page < 10 && !settle(game, 2); ++page) {
        game.tap(Button::A);
    }
    game.runSeconds(1);
    EXPECT_LT(xVec3Dist(game.playerPosition(), {-1, 8, 108}), 2.5f);
    EXPECT_EQ(gCurrentPlayer, Character::Tewla);
    EXPECT_TRUE(tunePlays());
}
