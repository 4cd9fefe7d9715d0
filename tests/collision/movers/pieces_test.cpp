/// The sample's platforms, as a player meets them.

#include <gtest/gtest.h>

#include "collision/movers/zPlatform.h"
#include "collision/response/xEntCollis.h"
#include "foundation/math/xMatrix.h"
#include "render/anim/xAnimPlay.h"
#include "render/model/xModel.h"
#include "sample/pieces/contraptions.h"
#include "sample/pieces/platforms.h"
#include "sample/pieces/rolling.h"
#include "tests/harness/Game.h"
#include "world/flow/zGlobals.h"

namespace {

const zPlayerRecord& player = globals.player;

void lookAt(Game& game, const char* name, float distance = 3.5f) {
    game.placePlayer(game.position(name).horizontal() + xVec3{2.5f, 0, -distance}, -10.0f);
    game.runFrames(3);
    game.picture(name);
}

TEST(PlatformPieces, AllCarryTheirRiders) {
    TestScene scene;
    sample::lift(scene, "LIFT", {-24, 1, 10}, 5.0f);
    sample::ferry(scene, "FERRY", {-12, 1, 10}, {-12, 2, 18});
    sample::raft(scene, "RAFT", {{-4, 1, 10}, {4, 1, 10}, {4, 1, 18}, {-4, 1, 18}});
    sample::orbitingStone(scene, "ORBIT", {16, 1.5f, 14}, 3.0f);
    sample::turntable(scene, "TURNTABLE", {-20, 0.6f, -10});
    sample::swing(scene, "SWING", {0, 1, -20});
    sample::runeStone(scene, "RUNE", {20, 1.4f, -10});
    Game game(scene);

    for (const char* name : {"LIFT", "FERRY", "RAFT", "ORBIT", "TURNTABLE", "SWING", "RUNE"}) {
        SCOPED_TRACE(name);
        lookAt(game, name);
        const zPlatform& platform = game.find<zPlatform>(name);
        const xMat4x3& mat = xEntGetFrame(&platform);
        game.placePlayer(xMat4x3Toworld(mat, {0.6f, 0.4f, 0}));
        ASSERT_TRUE(game.runUntil([&] { return player.drive.driver == &platform; }, 2.0f));
        game.send(name, Event::TranslateWorldY, {4, 3, 1, 1});
        game.runFrames(10);

        const xVec3 start = game.playerPosition();
        const xVec3 seat = xMat4x3Tolocal(mat, start);
        float travelled = 0.0f;
        float slipped = 0.0f;
        game.runWatching(9.0f, [&] {
            travelled = std::max(travelled, xVec3Dist(game.playerPosition(), start));
            slipped =
                std::max(slipped, xVec3Dist(xMat4x3Tolocal(mat, game.playerPosition()), seat));
        });
        EXPECT_GT(travelled, 1.0f);
        EXPECT_LT(slipped, 0.35f);
    }
}

TEST(PlatformPieces, TheMushroomThrowsThePlayerToItsHeight) {
    TestScene scene;
    sample::springMushroom(scene, "MUSHROOM", {0, 0, 3}, 5.0f);
    Game game(scene);
    lookAt(game, "MUSHROOM");
    game.placePlayer({0, 0, 0.8f});
    game.runFrames(5);
    const xAnimSingle& layer = *game.find<zPlatform>("MUSHROOM").model->anim->singles;
    EXPECT_EQ(layer.zoru, 0.0f) << "at rest it holds its first pose";
    game.hold(Button::A);
    game.walkTo("MUSHROOM", 0.5f);
    game.releaseAll();
    ASSERT_TRUE(game.runUntil([] { return player.bounceSource != nullptr; }, 2.0f));
    EXPECT_STREQ(layer.state->name, springboardState::spring);

    float highest = 0.0f;
    game.runWatching(0.8f, [&] { highest = std::max(highest, game.playerPosition().y); });
    EXPECT_NEAR(highest, 0.9f + 5.0f, 0.25f);
    game.placePlayer({});
    game.runSeconds(1);
    EXPECT_STREQ(layer.state->name, springboardState::idle);
}

TEST(PlatformPieces, ThePaddleWheelTurnsAwayFromASpinOrBumps) {
    TestScene scene;
    sample::paddleWheel(scene, "WHEEL", {0, 0, 6}).onlyForward();
    Game game(scene);
    const zPlatform& wheel = game.find<zPlatform>("WHEEL");
    lookAt(game, "WHEEL");
    const auto spinAt = [&](float x) {
        game.placePlayer({x, 0, 5.2f});
        game.runFrames(5);
        game.tap(Button::B);
        EXPECT_TRUE(game.runUntil([&] { return wheel.moving; }, 1.0f));
        const auto state = wheel.stateAs<PaddleState>();
        game.placePlayer({});
        game.runSeconds(1.5f);
        return state;
    };
    EXPECT_EQ(spinAt(1.4f), PaddleState::BumpBack);
    EXPECT_EQ(game.count("WHEEL", Event::PaddleHitRight), 0);
    EXPECT_EQ(spinAt(-1.4f), PaddleState::TurningForward);
    EXPECT_EQ(game.count("WHEEL", Event::PaddleHitLeft), 1);
    EXPECT_LT(xVec3Dist(xEntGetFrame(&wheel).right, g_NZ3), 0.001f) << "the struck blade gave way";
}

TEST(PlatformPieces, GatesBeltsAndShelvesDoWhatTheySay) {
    TestScene scene;
    sample::gate(scene, "GATE", {0, 0, 5});
    sample::conveyor(scene, "BELT", {-12, 0.5f, 8}, 0.0f, 8.0f);
    sample::fallingShelf(scene, "SHELF", {12, 1.2f, 8});
    sample::crackedSlab(scene, "SLAB", {24, 1.0f, 8});
    sample::teeter(scene, "TEETER", {-24, 1.2f, -12});
    sample::seesaw(scene, "SEESAW", {-8, 0, -12}, 90.0f);
    sample::swingingLog(scene, "LOG", {10, 1, -12});
    Game game(scene);
    for (const char* name : {"GATE", "BELT", "SHELF", "SLAB", "TEETER", "SEESAW", "LOG"}) {
        lookAt(game, name, 4.5f);
    }

    game.placePlayer({});
    game.send("GATE", Event::Run);
    EXPECT_TRUE(game.walkTo({0, 0, 8}, 0.3f, 4.0f));

    game.placePlayer({-12, 0.6f, 6});
    game.runSeconds(1);
    EXPECT_NEAR(game.playerPosition().z, 8.4f, 0.3f);

    game.placePlayer({12, 1.3f, 8});
    game.runSeconds(1.5f);
    EXPECT_EQ(game.count("SHELF", Event::Break), 1);
    EXPECT_NEAR(game.playerPosition().y, 0.0f, 0.05f);

    game.placePlayer({-6, 1, -12});
    game.runSeconds(1);
    EXPECT_EQ(player.ent.collis->floor().object, &game.object("SEESAW"));
    EXPECT_EQ(player.bounceSource, nullptr) << "it waits for a throw";

    game.placePlayer({10, 0, -12});
    game.runSeconds(3.5f);
    EXPECT_GT(xVec3Dist(game.playerPosition(), {10, 0, -12}), 0.7f) << "the log shoves him";
}

TEST(PlatformPieces, TheSlideCarriesThePlayerRoundItsBend) {
    TestScene scene;
    const xVec3 end = {14, 0.05f, 28};
    sample::slide(scene, {{0, 7, 2}, {0, 5, 12}, {5, 2.5f, 22}, end});
    Game game(scene);
    game.placePlayer({0, 7.5f, 3});
    ASSERT_TRUE(game.runUntil([] { return player.trackFlags.has(TrackFlag::OnTrack); }, 2.0f));
    game.runSeconds(1);
    game.picture("slide");
    EXPECT_TRUE(game.runUntil([&] { return xVec3Dist(game.playerPosition(), end) < 2.0f; }));
}

}  // namespace
