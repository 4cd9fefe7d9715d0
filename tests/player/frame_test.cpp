// The order and the clocks of the player's frame.

#include <gtest/gtest.h>

#include "authoring/objects/Player.h"
#include "effects/screen/xScrFx.h"
#include "player/zEntPlayer.h"
#include "player/zPlayerState.h"
#include "render/anim/xAnimStateNames.h"
#include "tests/harness/Game.h"
#include "world/scene/zScene.h"

namespace {

constexpr zPlayerRecord& player = globals.player;

TEST(PlayerFrame, AnAlmostEmptyStepChangesNothing) {
    Game game{TestScene()};
    game.runSeconds(0.2f);
    game.hold(Button::A);
    player.damageCooldown = player.knockBackTimer = 0.5f;
    const xVec3 start = game.playerPosition();
    const float lastStep = sPlayer.step.update_dt;

    // Five microseconds is too short a step to act on. The held button must not start a jump,
    // neither timer may run down, and the recorded step length must remain that of the last real
    // frame.
    zEntPlayer_Update(&player.ent, globals.sceneCur, 0.000005f);
    EXPECT_EQ(game.playerPosition(), start);
    EXPECT_EQ(player.jumpState, JumpState::Grounded);
    EXPECT_EQ(player.damageCooldown, 0.5f);
    EXPECT_EQ(player.knockBackTimer, 0.5f);
    EXPECT_EQ(sPlayer.step.update_dt, lastStep);
}

TEST(PlayerFrame, AFullWindUpBowlsAtTheDelayWithTheWholeIncrease) {
    Game game{TestScene()};
    game.runSeconds(0.2f);
    game.hold(Button::X);
    ASSERT_TRUE(game.runUntilAnimation(animState::bbowlWindup01, 1.0f));
    ASSERT_TRUE(game.runUntil([] { return sPlayer.hero.sShouldBubbleBowl; }, 2.0f));
    // The timer must stand exactly at the delay, not past it by part of a frame, so that a full
    // wind-up earns the whole increase and no more.
    EXPECT_EQ(sPlayer.hero.sBubbleBowlTimer, globals.g.BubbleBowlZoruDelay);
    EXPECT_FLOAT_EQ(sPlayer.hero.sBubbleBowlMultiplier, 1.0f + globals.g.BubbleBowlPercentIncrease);
}

TEST(PlayerFrame, TheDeadFadeOutWhenThereIsJustTimeForIt) {
    Game game{TestScene()};
    game.runSeconds(0.2f);
    game.send(authoring::Player::objectName, Event::Kill);
    // A cool-down that has 0.3 s left when the animation ends still gets its fade.
    ASSERT_TRUE(game.runUntil(
        [] {
            // Refilled on each check until the fade starts, so the cool-down is still just under a
            // third of a second when the animation ends. The fade then lifts it to exactly one
            // third, and the player is alive again within half a second.
            if (!xScrFxIsFading()) {
                player.damageCooldown = 0.32f;
            }
            return xScrFxIsFading();
        },
        6.0f));
    EXPECT_FLOAT_EQ(player.damageCooldown, 1.0f / 3.0f);
    EXPECT_EQ(player.health, 0u);

    EXPECT_TRUE(game.runUntil([] { return player.health != 0; }, 0.5f));
}

TEST(PlayerFrame, IsDrawnStandingOnItsUpVectorButMovesUpright) {
    Game game{TestScene()};
    game.runSeconds(0.2f);
    for (const xVec3 up :
         {xVec3{0.3f, 1.0f, -0.2f}, xVec3{0.0f, 0.2f, 1.0f}, xVec3{0.6f, -1.0f, 0.1f}}) {
        // Setting the target along with the vector keeps the player from turning back upright
        // before the frame is drawn. The three cases cover a slight tilt, a nearly level vector
        // and one pointing down.
        player.upVector = player.upTarget = xVec3Normalized(up);
        game.runFrames(1);
        ASSERT_NE(player.upVector.y, 1.0f);
        // The drawn matrix must keep its axes at right angles to the tilted up vector, while the
        // frame used for movement stays upright.
        const xMat4x3& drawn = sPlayer.step.rendermat;
        EXPECT_LT(xVec3Dist(drawn.up, player.upVector), 0.001f) << up.x << ' ' << up.y;
        EXPECT_NEAR(drawn.at.dot(drawn.up), 0.0f, 0.001f);
        EXPECT_NEAR(drawn.right.dot(drawn.up), 0.0f, 0.001f);
        EXPECT_LT(xVec3Dist(xEntGetFrame(&player.ent).up, g_Y3), 0.001f);
    }
}

}  // namespace
