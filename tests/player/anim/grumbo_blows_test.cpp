// What Grumbo's belly bump strikes.

#include <gtest/gtest.h>

#include "collision/movers/zPlatform.h"
#include "foundation/input/xPad.h"
#include "render/anim/xAnimStateNames.h"
#include "sample/pieces/contraptions.h"
#include "tests/harness/Game.h"
#include "tests/harness/TestScene.h"
#include "world/flow/zGlobals.h"

namespace {

/// A wheel's blade takes his blow only where the level lets him strike it.
TEST(GrumboBlows, APaddleWheelTurnsOnlyForTheBlowsThatItTakes) {
    TestScene scene;
    // The two wheels differ in this restriction and stand 12 apart, so a bump at one does not
    // reach the other.
    sample::paddleWheel(scene, "SPIN WHEEL", {0, 0, 6}).struckBy(PaddleFlag::BySpin);
    sample::paddleWheel(scene, "ANY WHEEL", {12, 0, 6});
    Game game(scene);
    gCurrentPlayer = Character::Grumbo;
    game.runSeconds(0.5f);
    // Puts him beside the wheel, lets him settle for a few frames and taps B. The result is false
    // if the wheel has not begun to move within a second.
    const auto bump = [&](const char* name) {
        const zPlatform& wheel = game.find<zPlatform>(name);
        game.placePlayer(game.position(name) + xVec3{-1.4f, 0, -0.8f});
        game.runFrames(5);
        game.tap(Button::B);
        return game.runUntil([&] { return wheel.moving; }, 1.0f);
    };
    EXPECT_FALSE(bump("SPIN WHEEL"));
    EXPECT_TRUE(bump("ANY WHEEL"));
}

/// The longer he falls, the harder the controller shakes when he lands.
TEST(GrumboBlows, TheSlamShakesTheControllerByTheLengthOfItsFall) {
    Game game(TestScene(testSceneCode::first, 400.0f));
    gCurrentPlayer = Character::Grumbo;
    game.runSeconds(0.5f);
    // The heights are where he starts, not the limits between the shakes: he has already fallen
    // for a while when X is tapped.
    const struct {
        float height;
        _tagRumbleType shake;
        float seconds;
    } cases[] = {
        {0.0f, _tagRumbleType::MediumSharp, 0.1f},
        {17.0f, _tagRumbleType::HeavySharp, 0.15f},
        {28.0f, _tagRumbleType::VeryHeavySharp, 0.3f},
        {60.0f, _tagRumbleType::VeryHeavy, 0.6f},
    };
    for (const auto& [height, shake, seconds] : cases) {
        SCOPED_TRACE(height);
        game.placePlayer({0, height, 0});
        game.runSeconds(0.2f);
        // Drops whatever earlier play has queued, so that the queue read below belongs to this
        // landing.
        xPadDestroyRumbleChain(globals.pad);
        // The slam needs him in the air. From the floor he has to jump first; placed higher up, he
        // is already on his way down.
        if (height == 0.0f) {
            game.tap(Button::A, 10);
        } else {
            ASSERT_TRUE(game.runUntilAnimation(animState::fall01));
        }
        game.tap(Button::X);
        ASSERT_TRUE(game.runUntilAnimation(animState::stunLand, 5.0f));
        // The landing itself may shake first; the slam comes last.
        const _tagxRumble* last = globals.pad->rumbleQueue;
        ASSERT_NE(last, nullptr);
        while (last->next) {
            last = last->next;
        }
        EXPECT_EQ(last->kind, shake);
        // The time is already running down when it is read, hence the tolerance.
        EXPECT_NEAR(last->secondsLeft, seconds, 0.02f);
        game.runSeconds(1.0f);
    }
}

}  // namespace
