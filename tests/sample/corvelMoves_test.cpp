// Corvel's attacks and his ball, played on the lawn of Stingmeadow by controller alone, timed and
// heard as his animation table and tuning say. The wall jump is played on the route through the
// level.

#include <gmock/gmock.h>

#include "collision/movers/xEntBoulder.h"
#include "collision/movers/xEntBoulderBowl.h"
#include "player/sound/zPlayerSoundNames.h"
#include "player/zEntPlayer.h"
#include "player/zPlayerModelNames.h"
#include "player/zPlayerState.h"
#include "render/anim/xAnimPlay.h"
#include "render/anim/xAnimStateNames.h"
#include "render/anim/xAnimTable.h"
#include "render/camera/zCameraFly.h"
#include "render/model/xModel.h"
#include "sample/scenes/sceneCodes.h"
#include "sample/scenes/stingmeadowPlan.h"
#include "sample/scenes/townPlan.h"
#include "tests/sample/Ear.h"
#include "tests/sample/Pilot.h"
#include "world/entity/xEnt.h"
#include "world/flow/zFrameClock.h"
#include "world/flow/zGlobals.h"

namespace {

// Plays Corvel's moves through the controller and checks what comes of them: the animation he is
// in, the sounds the ear caught, his height or place, and the tuning in the globals. A derived
// fixture chooses the scene, and the set-up brings him to rest there before a test presses
// anything. Most tests then go through a move state by state, so each step relies on the one
// before having ended in the state it names.
class CorvelAtPlay : public testing::Test {
protected:
    explicit CorvelAtPlay(const char* scene) : game({.scene = scene}) {}

    void SetUp() override {
        // The fly-by flag is read only after this half second: read before a fly-by had begun, it
        // would let the wait below pass at once.
        game.runSeconds(0.5f);
        ASSERT_TRUE(game.runUntil([] { return !zcam_fly; }));
        ASSERT_TRUE(settle(game));
        // Sounds made on arrival would otherwise count as heard in the test.
        ear.forget();
    }

    /// How long the player stays in the state, once in it.
    float secondsIn(std::string_view state, float atMost = 5.0f) {
        int frames = 0;
        // The condition does the counting: it adds a frame while the state lasts and stops on the
        // first frame after it, so the caller finds the next state just begun. A state never
        // entered gives 0, and one that outlasts `atMost` gives only the frames counted by then.
        game.runUntil(
            [&] {
                frames += game.animation() == state;
                return frames > 0 && game.animation() != state;
            },
            atMost);
        return frames * nominalFrameStep;
    }

    float height() const { return game.playerPosition().y; }

    // The ball's model has an animation of its own, apart from the player's that
    // `game.animation()` gives. The vehicle must exist before this is called.
    static std::string ballAnimation() {
        const xAnimState* state = sPlayer.ball.boulderVehicle->model->anim->singles[0].state;
        return state->name;
    }

    Game game;
    Ear ear;
    const zGlobalSettings& g = globals.g;
};

class CorvelOnTheLawn : public CorvelAtPlay {
protected:
    CorvelOnTheLawn() : CorvelAtPlay(sample::sceneCode::stingmeadow) {}
};

class CorvelInTown : public CorvelAtPlay {
protected:
    CorvelInTown() : CorvelAtPlay(sample::sceneCode::town) {}
};

TEST_F(CorvelOnTheLawn, SpinsWithTheWandAndStandsAgain) {
    game.tap(Button::B, 1);
    EXPECT_EQ(game.animation(), animState::bspin01);
    EXPECT_TRUE(ear.heard(playerSound::qzBubbleWand));
    // The spin began during the tap, before the counting, so two frames are given back before the
    // comparison.
    EXPECT_GE(secondsIn(animState::bspin01) + 2 * nominalFrameStep, 0.667f);
    EXPECT_EQ(game.animation(), animState::idle01);
}

TEST_F(CorvelOnTheLawn, BashRisesAndMissesWhenItsTimeIsUp) {
    const float ground = height();
    game.tap(Button::Y, 1);
    EXPECT_EQ(game.animation(), animState::bbashStart01);
    EXPECT_TRUE(ear.heard(playerSound::qzBounceStart));

    float top = ground;
    // Starts at 1 for the frame the tap took.
    int frames = 1;
    game.runUntil([&] {
        top = std::max(top, height());
        ++frames;
        return game.animation() == animState::bbashMiss01;
    });
    // Half a frame over one: a miss that comes a frame early or late passes, one two frames out
    // doesn't.
    EXPECT_NEAR(frames * nominalFrameStep, g.BBashDelay + g.BBashZoru, 1.5f * nominalFrameStep);
    EXPECT_NEAR(top - ground, g.BBashHeight, 0.1f);
    ASSERT_TRUE(settle(game));
    game.runSeconds(0.5f);
    EXPECT_NEAR(height(), ground, 0.01f);
}

TEST_F(CorvelOnTheLawn, BounceHoversThenDivesAndStrikesTheGround) {
    game.tap(Button::A, 4);
    // Waits until the jump has turned downward, so that the bounce starts from the fall.
    ASSERT_TRUE(game.runUntil([] { return globals.player.ent.frame->vel.y < 0.0f; }));
    game.tap(Button::X, 1);
    EXPECT_EQ(game.animation(), animState::bbounceStart01);
    EXPECT_GT(secondsIn(animState::bbounceStart01), 0.475f);

    ASSERT_EQ(game.animation(), animState::bbounceAttack01);
    const float diveFrom = height();
    // The speed is the drop over two frames divided by their time, which holds only while he is
    // still diving.
    game.runFrames(2);
    EXPECT_NEAR((diveFrom - height()) / (2 * nominalFrameStep), g.BBounceSpeed, 0.5f);
    ASSERT_TRUE(game.runUntilAnimation(animState::bbounceStrike01, 1.0f));
    EXPECT_TRUE(ear.heard(playerSound::qzBounceHit2));
    EXPECT_GE(secondsIn(animState::bbounceStrike01) + nominalFrameStep, 0.44f);
    EXPECT_TRUE(playerIsGrounded());
}

TEST_F(CorvelOnTheLawn, BowlWindsUpWhileHeldAndRollsTheBubbleOnRelease) {
    const xVec3 bubble = game.position(bowlBoulderName);
    game.hold(Button::X);
    game.runFrames(1);
    EXPECT_EQ(game.animation(), animState::bbowlStart01);
    EXPECT_TRUE(ear.heard(playerSound::qzBowlWindupLoop));
    EXPECT_EQ(globals.player.bowlSpeed, g.BubbleBowlMinSpeed) << "from standing";
    game.runSeconds(1.0f);
    EXPECT_EQ(game.animation(), animState::bbowlWindup01) << "while X is held";

    game.release(Button::X);
    ASSERT_TRUE(game.runUntilAnimation(animState::bbowlToss01, 1.0f));
    // Silent as the toss begins and heard once it has given way to the recovery, so the release
    // sound falls within the toss.
    EXPECT_FALSE(ear.heard(playerSound::qzBowlRelease));
    EXPECT_LE(secondsIn(animState::bbowlToss01), 0.4f);
    EXPECT_EQ(game.animation(), animState::bbowlRecover01);
    EXPECT_TRUE(ear.heard(playerSound::qzBowlRelease));
    game.runSeconds(0.5f);
    EXPECT_GT(xVec3Dist(game.position(bowlBoulderName), bubble), 2.0f);
    ASSERT_TRUE(settle(game));
}

TEST_F(CorvelOnTheLawn, BecomesTheBallAtItsPickupAndLeavesItByAButton) {
    const xVec3 start = game.playerPosition();
    ASSERT_TRUE(game.runUntil([&] {
        // Aimed afresh each frame from where he now stands; the last push stays on until the
        // release below.
        game.steer(game.position(sample::stingmeadow::ballName) - game.playerPosition());
        return game.animation() == animState::boulderRoll01;
    }));
    game.releaseAll();
    EXPECT_TRUE(ear.heard(playerSound::qzWetballStart));
    // The animation changes first; the flag that he is the ball may follow later.
    ASSERT_TRUE(game.runUntil([] { return gCorvelBall; }, 2.0f));
    EXPECT_EQ(game.animation(), animState::boulderRoll02);
    EXPECT_TRUE(game.isVisible(boulderVehicleName));
    EXPECT_FALSE(xEntIsVisible(&globals.player.ent));

    const xVec3 rolledFrom = game.position(boulderVehicleName);
    game.steer(start - rolledFrom);
    game.runSeconds(2.0f);
    EXPECT_GT(xVec3Dist(game.position(boulderVehicleName), rolledFrom), 3.0f);
    // More than 3 nearer the start than before: from 10 away, he must end less than 7 away.
    EXPECT_LT(xVec3Dist(game.position(boulderVehicleName), start),
              xVec3Dist(rolledFrom, start) - 3.0f)
        << "steered back the way he came";
    EXPECT_EQ(ballAnimation(), animState::move01);
    game.releaseAll();
    ASSERT_TRUE(game.runUntil([&] { return ballAnimation() == animState::idle01; }, 6.0f))
        << "the ball idles once it has been slow for a while";

    // Clears the rolling's sounds, so that the end sound can only come from the button.
    ear.forget();
    game.tap(Button::A);
    EXPECT_TRUE(ear.heard(playerSound::qzWetballEnd));
    ASSERT_TRUE(settle(game));
    EXPECT_TRUE(xEntIsVisible(&globals.player.ent));
    EXPECT_FALSE(gCorvelBall);
    EXPECT_LT(xVec3Dist(game.playerPosition(), game.position(boulderVehicleName)), 1.5f);
}

/// A jar takes two blows, so the first leaves it standing to rebound from.
TEST_F(CorvelInTown, BounceReboundsFromAJarThatStandsTheBlow) {
    ASSERT_EQ(gCurrentPlayer, Character::Corvel);
    const xVec3 jar = game.position(sample::town::marketJarName);
    ASSERT_TRUE(game.walkTo(jar - g_Z3 * 1.5f));
    ASSERT_TRUE(settle(game));
    game.hold(Button::A);
    ASSERT_TRUE(game.runUntil([&] {
        const xVec3 way = (jar - game.playerPosition()).horizontal();
        // Full tilt until he is within 0.2 of the jar across the ground, then none, so that he
        // drops onto it rather than past it.
        game.steer(way, way.length() < 0.2f ? 0.0f : 1.0f);
        return way.length() < 0.2f && globals.player.ent.frame->vel.y < 0.0f;
    }));
    game.releaseAll();
    game.tap(Button::X, 1);
    ASSERT_TRUE(game.runUntilAnimation(animState::bbounceAttack01, 1.0f));
    ear.forget();
    ASSERT_TRUE(
        game.runUntil([&] { return game.animation() != animState::bbounceAttack01; }, 1.0f));
    // A blow on the ground leads to the strike animation; here he goes into a jump's lift instead,
    // moving upward.
    EXPECT_EQ(game.animation(), animState::jumpLift01);
    EXPECT_TRUE(ear.heard(playerSound::qzBounceHit1));
    EXPECT_GT(globals.player.ent.frame->vel.y, 0.0f);
    EXPECT_TRUE(game.isVisible(sample::town::marketJarName));
}

}  // namespace
