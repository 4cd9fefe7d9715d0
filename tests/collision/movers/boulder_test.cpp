/*
 * Drives boulders, their generators, the bubble bowl and the hero ball through small scenes built
 * for each test, and checks the outcome by position, velocity, visibility and counted events. Each
 * test fills a TestScene first and then builds a Game from it; objects are looked up by name,
 * pushed by events, buttons or direct writes to their velocity, and observed after a stretch of
 * game time. Sixty frames make a second here, so frame counts double as flight times. The bowl
 * tests share one helper that winds up and throws.
 */
#include <gtest/gtest.h>

#include "authoring/art/shapes.h"
#include "authoring/objects/Logic.h"
#include "authoring/objects/MovePoint.h"
#include "authoring/objects/Player.h"
#include "authoring/objects/Surface.h"
#include "collision/movers/xEntBoulder.h"
#include "collision/movers/xEntBoulderBowl.h"
#include "collision/movers/zPlatform.h"
#include "player/zEntPlayer.h"
#include "player/zPlayerModelNames.h"
#include "sample/pieces/breakables.h"
#include "sample/pieces/buttons.h"
#include "sample/pieces/contraptions.h"
#include "sample/pieces/hazards.h"
#include "sample/pieces/rolling.h"
#include "sample/pieces/townsfolk.h"
#include "sound/xSnd.h"
#include "sound/zWorldSoundNames.h"
#include "tests/harness/Game.h"
#include "world/flow/zGlobals.h"

namespace {

using namespace authoring;

// A live reference, so a test that wants to compare health later has to copy the value first.
const zPlayerRecord& player = globals.player;

// The radius of 0.5 is what the tests count on: a ball on the ground has its centre at y = 0.5.
Name ballModel(Scene& scene) {
    return scene.model("BALL MODEL", sphere(0.5f).painted(rgb(0xC87838)));
}

// Holds the button for 1.5 seconds, lets go and waits for the bowl to become active. The previous
// bowl must have ended by then, or the wait could be met by the old throw. A throw that fails is
// recorded with EXPECT, since ASSERT cannot be used in a function that returns a value, and the
// caller carries on.
xEntBoulder& bowlOnce(Game& game) {
    xEntBoulder& bowl = game.find<xEntBoulder>(bowlBoulderName);
    const auto launched = [&] { return bowl.isActive(); };
    game.hold(host::Button::X);
    game.runSeconds(1.5f);
    game.release(host::Button::X);
    EXPECT_TRUE(game.runUntil(launched, 2.0f));
    return bowl;
}

TEST(Boulders, BounceByTheirShareAndRollToAStop) {
    TestScene scene;
    const Name model = ballModel(scene);
    scene.boulder("RUBBER", model).at({5, 4.5f, 0}).bounces(0.8f).friction(1.0f);
    // The same bounce and friction as RUBBER, so that any difference in behaviour comes from the
    // flag.
    scene.boulder("PUTTY", model)
        .at({9, 4.5f, 0})
        .bounces(0.8f)
        .friction(1.0f)
        .behaves(BoulderFlag::SlidesOut);
    Game game(scene);
    auto& rubber = game.find<xEntBoulder>("RUBBER");
    auto& putty = game.find<xEntBoulder>("PUTTY");
    const float radius = putty.bound.sphere.r;
    // The first wait ends as the ball leaves the ground and the second as it stops rising, which
    // catches it at the top of its first bounce.
    ASSERT_TRUE(game.runUntil([&] { return rubber.vel.y > 0.0f; }));
    ASSERT_TRUE(game.runUntil([&] { return rubber.vel.y <= 0.0f; }));
    // The centre falls 4.0, from 4.5 to 0.5. Keeping 0.8 of the speed keeps 0.8 * 0.8 of the
    // height, so it rises 2.56 again. PUTTY lies at rest meanwhile, its own 0.8 unused.
    EXPECT_NEAR(game.position("RUBBER").y - radius, 4.0f * 0.8f * 0.8f, 0.2f);
    EXPECT_NEAR(game.position("PUTTY").y, radius, 0.005f);

    // Lets the bouncing die out, so that the push below acts on balls that are at rest on the
    // ground.
    game.runSeconds(6);
    xEntBoulder_AddInstantForce(&rubber, {0, 0, 4});
    xEntBoulder_AddInstantForce(&putty, {0, 0, 4});
    game.runSeconds(1);
    // Friction of 1.0 wears speed down exponentially: after one second 4 / e, about 1.47, is left.
    // The ball that slides out keeps its 4 despite the same friction setting.
    EXPECT_NEAR(rubber.vel.z, 4.0f / std::exp(1.0f), 0.1f);
    EXPECT_NEAR(putty.vel.z, 4.0f, 0.01f);
    // Rolling without slipping, 4 / 0.5 = 8 radians a second, and about the x axis because it
    // travels along z.
    EXPECT_NEAR(putty.spin, 4.0f / radius, 0.05f);
    EXPECT_LT(xVec3Dist(putty.rollAxis, g_X3), 0.01f);
}

/// One that only slides out of what it meets is heard to land all the same, and only when the
/// impact is fast enough.
TEST(Boulders, AreHeardToLandWithoutBouncing) {
    TestScene scene;
    const Name model = ballModel(scene);
    scene.boulder("LOUD", model)
        .at({5, 4.5f, 0})
        .behaves(BoulderFlag::SlidesOut)
        .thuds(worldSound::boulderBounce, 2.0f);
    // Shares the sound with LOUD but drops 0.3 instead of 4 and asks for an impact of 30 instead
    // of 2.
    scene.boulder("QUIET", model)
        .at({9, 0.8f, 0})
        .behaves(BoulderFlag::SlidesOut)
        .thuds(worldSound::boulderBounce, 30.0f);
    Game game(scene);
    const auto& loud = game.find<xEntBoulder>("LOUD");
    // Stops in the frame of contact, so the sound is looked for just as it should have begun.
    ASSERT_TRUE(game.runUntil([&] { return loud.sinceContact == 0.0f; }, 3.0f));
    EXPECT_TRUE(xSndIsPlaying(xStrHash(worldSound::boulderBounce)));
    game.runSeconds(2);
    EXPECT_FALSE(xSndIsPlaying(xStrHash(worldSound::boulderBounce))) << "rolling on is silent";
}

TEST(Boulders, PassOnTheirMomentum) {
    TestScene scene;
    const Name model = ballModel(scene);
    // Equal balls without friction or loss swap velocities when they meet head on. The centres are
    // 3 apart and touch at 1, so at speed 4 they meet after half a second, well within the second
    // that is run.
    scene.boulder("CUE", model).at({5, 0.5f, 0}).bounces(1.0f, 9.0f).friction(0);
    scene.boulder("TARGET", model).at({5, 0.5f, 3}).bounces(1.0f, 9.0f).friction(0);
    Game game(scene);
    game.find<xEntBoulder>("CUE").vel = {0, 0, 4};
    game.runSeconds(1);
    EXPECT_GT(game.find<xEntBoulder>("TARGET").vel.z, 3.0f);
    EXPECT_LT(game.find<xEntBoulder>("CUE").vel.z, 0.5f);
}

TEST(Boulders, DieOfAgeHitsAndSurfaces) {
    TestScene scene;
    const Name model = ballModel(scene);
    scene.solid(box({3, 0.5f, 3}).moved({10, 0, 0}), scene.surface("THORNS").damaging(4));
    scene.solid(box({3, 0.5f, 3}).moved({15, 0, 0}), scene.surface("ACID").damaging(5));
    scene.boulder("OLD", model).at({5, 1, 0}).lives(1.0f);
    scene.boulder("STRUCK", model).at({5, 1, 4}).takesHits(2);
    // Lies on the same acid as ETCHED but without the KilledByDamage flag, and so must outlive it.
    scene.boulder("IMMUNE", model).at({15, 1, 1});
    // Both this one and ETCHED take 200 hits, so what separates them is the surface: damage of 4
    // wears a boulder down over seconds, while 5 finishes it within 0.3 seconds.
    scene.boulder("PRICKED", model)
        .at({10, 1, 0})
        .takesHits(200)
        .behaves(BoulderFlag::KilledByDamage);
    scene.boulder("ETCHED", model)
        .at({15, 1, -1})
        .takesHits(200)
        .behaves(BoulderFlag::KilledByDamage);
    Game game(scene);
    game.send("STRUCK", Event::Hit);
    game.runSeconds(0.3f);
    for (const char* name : {"OLD", "STRUCK", "PRICKED"}) {
        EXPECT_TRUE(game.isVisible(name)) << name;
    }
    EXPECT_FALSE(game.isVisible("ETCHED"));

    game.send("STRUCK", Event::Hit);
    game.runSeconds(4);
    for (const char* name : {"OLD", "STRUCK", "PRICKED", "ETCHED"}) {
        // Exactly one Kill each, although time runs on after the deaths.
        EXPECT_EQ(game.count(name, Event::Kill), 1) << name;
    }
    EXPECT_TRUE(game.isVisible("IMMUNE"));

    // A boulder that died of age is brought back by a reset.
    game.send("OLD", Event::Reset);
    EXPECT_TRUE(game.find<xEntBoulder>("OLD").isActive());
}

TEST(Boulders, SinkIntoGooAndKnockAtTownsfolk) {
    TestScene scene;
    const Name model = ballModel(scene);
    sample::gooPool(scene, "GOO", {10, 1, 0}, 6, 6);
    scene.boulder("SOLUBLE", model).at({9, 3, 0}).behaves(BoulderFlag::KilledByGoo);
    scene.boulder("AFLOAT", model).at({11, 3, 0});
    sample::townsperson(scene, "MOLE", sample::Folk::Mole, {-6, 0, 4});
    scene.boulder("RUDE", model).at({-6, 0.5f, 0}).friction(0).behaves(BoulderFlag::HitsNpcs);
    Game game(scene);
    auto& rude = game.find<xEntBoulder>("RUDE");
    // At speed 5 it covers the 4 units to the mole in under a second.
    rude.vel = {0, 0, 5};
    game.runSeconds(2);

    EXPECT_EQ(game.count("SOLUBLE", Event::Kill), 1);
    // It rests gooDepth below the pool's surface at y = 1, and its centre is one radius above
    // that.
    EXPECT_NEAR(game.position("AFLOAT").y, 1.0f - sample::gooDepth + rude.bound.sphere.r, 0.3f);
    EXPECT_FLOAT_EQ(game.position("GOO").y, 1.0f);
    EXPECT_GT(game.count("MOLE", Event::Hit), 0);
}

TEST(Boulders, CanBePushedOntoAPlate) {
    TestScene scene;
    sample::mossBall(scene, "BALL", {0, 0, 3});
    // Ball and plate are in line along z, so steering straight ahead is enough to roll one onto
    // the other.
    sample::pressurePlate(scene, "PLATE", {0, 0, 6}).heldBy(ButtonHit::BoulderResting);
    Game game(scene);
    game.steer(g_Z3);
    EXPECT_TRUE(game.runUntil([&] { return game.count("PLATE", Event::ButtonPress) > 0; }));
}

TEST(BoulderGenerators, AimRecycleAndSurviveBadData) {
    TestScene scene;
    const Name model = ballModel(scene);
    const Name muzzle = scene.marker("MUZZLE", {10, 3, 0});
    auto& magazine = scene.group("MAGAZINE").add("MAGAZINE");
    for (const char* name : {"FIRST", "SECOND"}) {
        magazine.add(scene.boulder(name, model));
    }
    // The launch velocity is {3, 3, 3}, and the 40 degrees are the full width of the cone, 20 to
    // either side.
    scene.place<BoulderGenerator>("CANNON", muzzle).owns(magazine).launches({3, 3, 3}, 40.0f);
    // One generator without boulders and one whose place does not exist: the events sent to them
    // must do nothing, and SPARE must stay hidden.
    scene.place<BoulderGenerator>("EMPTY", muzzle);
    scene.place<BoulderGenerator>("LOST", "NOWHERE").owns(scene.boulder("SPARE", model));
    Game game(scene);
    game.send("EMPTY", Event::GenerateBoulder);
    game.send("LOST", Event::GenerateBoulder);
    // The fourth number is the flight time. Zero gives no usable velocity, so nothing may be
    // launched.
    game.send("CANNON", Event::LaunchBoulderAtPoint, {1, 1, 1, 0});
    for (const char* name : {"FIRST", "SECOND", "SPARE"}) {
        EXPECT_FALSE(game.isVisible(name)) << name;
    }

    // A flight time of 1 second, so after 60 frames the boulder should be passing through the
    // point.
    game.send("CANNON", Event::LaunchBoulderAtPoint, {20, 5, 8, 1});
    game.runFrames(60);
    EXPECT_LT(xVec3Dist(game.position("FIRST"), {20, 5, 8}), 0.2f);
    game.send("CANNON", Event::LaunchBoulderAtPlayer, {1, 0, 0});
    // Read before a frame runs, so this is the launch velocity itself: -10 takes it from x = 10 to
    // x = 0 in the one second asked for, and the upward part allows for the fall on the way.
    EXPECT_LT(xVec3Dist(game.find<xEntBoulder>("SECOND").vel, {-10, 7, 0}), 0.05f);

    auto& first = game.find<xEntBoulder>("FIRST");
    // Marks FIRST as out of view, which makes it the choice for every shot of the loop, even right
    // after it was launched.
    first.culled = true;
    for (int shot = 0; shot < 20; ++shot) {
        game.send("CANNON", Event::GenerateBoulder);
        // Spread changes the direction but not the speed, which stays the length of {3, 3, 3}.
        EXPECT_NEAR(first.vel.length(), std::sqrt(27.0f), 0.001f);
        EXPECT_GE(first.vel.normal().dot(g_Onez.normal()), std::cos(radians(20.1f)));
    }
    // One aimed launch and the 20 of the loop; the refused launch with zero time adds none.
    EXPECT_EQ(game.count("FIRST", Event::Born), 21) << "the one out of view is taken";
    first.culled = false;
    // With both in view, the longest out is taken. SECOND was last launched before the loop, so
    // this is its second birth.
    game.send("CANNON", Event::GenerateBoulder);
    EXPECT_EQ(game.count("SECOND", Event::Born), 2) << "and else the older";
}

TEST(BoulderGenerators, LaunchAtWidgetsAndTakeOverFromTheBowl) {
    TestScene scene;
    const Name model = ballModel(scene);
    scene.movePoint("SPOT").at({20, 3, 0});
    scene.place<BoulderGenerator>("CANNON", scene.marker("MUZZLE", {10, 3, 0}))
        .owns(scene.boulder("SHOT", model));
    // Placed at the bowl itself, so it launches from wherever the bowl is and replaces it.
    scene.place<BoulderGenerator>("SWAP", bowlBoulderName).owns(scene.boulder("HEIR", model));
    Game game(scene);
    game.send("CANNON", Event::LaunchBoulderAtWidget, 0.5f, &game.object("SPOT"));
    game.runFrames(30);
    EXPECT_LT(xVec3Dist(game.position("SHOT"), {20, 3, 0}), 0.2f);

    const xEntBoulder& bowl = bowlOnce(game);
    game.runFrames(10);
    // A copy, because the bowl is switched off next. No frame runs between this and the checks, so
    // position and velocity can be compared exactly.
    const xVec3 velocity = bowl.vel;
    game.send("SWAP", Event::GenerateBoulder);
    EXPECT_FALSE(bowl.isActive());
    EXPECT_EQ(game.position("HEIR"), game.position(bowlBoulderName));
    EXPECT_EQ(game.find<xEntBoulder>("HEIR").vel, velocity);
}

TEST(BoulderGenerators, TheChuteRollsBurrsAtThePlayerInEveryLife) {
    constexpr const char* chute = "CHUTE";
    TestScene scene;
    sample::boulderChute(scene, chute, {0, 0, 5}, 180.0f, 2.0f);
    Game game(scene);
    const u32 health = player.health;
    game.runSeconds(3.0f);
    game.picture("chute");
    EXPECT_TRUE(game.runUntil([&] { return player.health < health; }, 3.0f));

    game.send(authoring::Player::objectName, Event::Kill);
    // The chute has to be reset along with the player's new life: its burr is gone at first and
    // then comes out again.
    ASSERT_TRUE(game.runUntil([&] { return game.count(chute, Event::SceneReset) > 0; }));
    const std::string firstBurr = sample::chuteBurr(chute, 0);
    EXPECT_FALSE(game.isVisible(firstBurr));
    EXPECT_TRUE(game.runUntil([&] { return game.isVisible(firstBurr); }, 9.0f));
}

TEST(BubbleBowl, BreaksCratesPressesButtonsAndTurnsPaddles) {
    TestScene scene;
    sample::crate(scene, "CRATE", {0, 0, 9});
    sample::wallButton(scene, "TARGET", {10, 0.7f, 9}, 180.0f);
    // Set 1.3 to the side of the throw along x = 20, so that the bowl strikes a paddle on one side
    // of the wheel and not its middle.
    sample::paddleWheel(scene, "WHEEL", {21.3f, 0, 9});
    Game game(scene);
    EXPECT_FALSE(game.isVisible(bowlBoulderName));

    const xEntBoulder& bowl = bowlOnce(game);
    EXPECT_NEAR(bowl.vel.z, 18.5f, 0.1f) << "fully wound up";
    game.runFrames(12);
    game.picture("bowl");
    game.runSeconds(1.5f);
    EXPECT_EQ(game.count("CRATE", Event::Destroy), 1);
    // The crate ends the throw, which leaves the bowl free for the next one.
    EXPECT_FALSE(bowl.isActive());

    game.placePlayer({10, 0, 0});
    bowlOnce(game);
    game.runSeconds(1.5f);
    EXPECT_EQ(game.count("TARGET", Event::ButtonPress), 1);

    game.placePlayer({20, 0, 0});
    bowlOnce(game);
    game.runSeconds(2.0f);
    EXPECT_EQ(game.count("WHEEL", Event::PaddleHitLeft), 1);
    EXPECT_EQ(game.find<zPlatform>("WHEEL").counter, 1);
}

TEST(BubbleBowl, DoesNotComeOutBehindAWall) {
    TestScene scene;
    scene.solid(box({6, 3, 0.1f}).moved({0, 0, 0.9f}));
    Game game(scene);
    // Held for 90 frames, the same 1.5 seconds as in bowlOnce, which is not used because it
    // expects to see the bowl active.
    game.tap(host::Button::X, 90);
    game.runSeconds(2);
    EXPECT_LT(game.position(bowlBoulderName).z, 2.0f) << "where it was put";
    EXPECT_EQ(game.count(bowlBoulderName, Event::Kill), 1);
}

TEST(HeroBall, RollsByTheStickUntilAButtonOrABurrEndsIt) {
    TestScene scene;
    sample::ballPickup(scene, "BALL PICKUP", {0, 0, 3});
    scene.boulder("BURR", ballModel(scene)).at({0, 0.5f, -8}).behaves(BoulderFlag::HurtsPlayer);
    Game game(scene);
    const auto rolling = [&] { return game.isVisible(boulderVehicleName); };
    EXPECT_FALSE(rolling());

    game.steer(g_Z3);
    ASSERT_TRUE(game.runUntil(rolling, 4.0f));
    EXPECT_FALSE(game.isVisible(authoring::Player::objectName));
    game.runSeconds(2);
    game.picture("ball");
    EXPECT_GT(game.find<xEntBoulder>(boulderVehicleName).vel.z, 10.0f);
    // The hidden player is carried along with the ball.
    EXPECT_LT(xVec3Dist(game.playerPosition(), game.position(boulderVehicleName)), 0.8f);

    game.releaseAll();
    game.tap(host::Button::B);
    EXPECT_FALSE(rolling());
    EXPECT_TRUE(game.isVisible(authoring::Player::objectName));
    // Beyond the pickup at z = 3, so that rolling back towards the burr at z = -8 leads through it
    // and shows that it can be taken twice.
    ASSERT_TRUE(game.walkTo({0, 0, 6}));

    const u32 health = player.health;
    game.steer(g_NZ3);
    ASSERT_TRUE(game.runUntil(rolling, 4.0f));
    ASSERT_TRUE(game.runUntil([&] {
        // Aims anew at each check, since both the ball and the burr may have moved.
        game.steer(game.position("BURR") - game.playerPosition());
        return !rolling();
    }));
    EXPECT_EQ(player.health, health - 1);
}

}  // namespace
