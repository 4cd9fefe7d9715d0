// The bungee jump, and hangable objects.

#include <gtest/gtest.h>

#include "authoring/anim/AnimTable.h"
#include "authoring/anim/Clip.h"
#include "authoring/art/shapes.h"
#include "authoring/objects/Player.h"
#include "authoring/objects/Surface.h"
#include "foundation/math/xVec3.h"
#include "player/bungee/BungeeSpring.h"
#include "player/bungee/bungee_state.h"
#include "player/hangable/zEntHangable.h"
#include "player/zPlayerState.h"
#include "render/anim/xAnimStateNames.h"
#include "sample/art/textures.h"
#include "sample/pieces/buttons.h"
#include "sample/pieces/heights.h"
#include "sample/resident/particles.h"
#include "tests/effects/particleTools.h"
#include "tests/harness/Game.h"
#include "tests/harness/RandomPlay.h"
#include "tests/harness/TestScene.h"
#include "ui/text/zTextBox.h"
#include "ui/text/zTextBoxNames.h"
#include "world/events/zEvent.h"

namespace {

using namespace authoring;
using ::Button;

// Only the binding is constant. The record changes while the game runs, so each read gives the
// value of that moment.
constexpr zPlayerRecord& player = globals.player;

/// A ledge that ends at z = 4, with the hook at (0, 3, 8).
struct Cliff : TestScene {
    // This runs after the base constructor, so the rig joins a finished scene. Tests that alter
    // the hook do so through this reference before they make the Game.
    BungeeHook& hook = sample::bungeeRig(*this, "HOOK", {0, 0, 4}, 0.0f, 10.0f);

    // The paving lies at this height. The cord reaches down to about -10, so the default leaves 4
    // of clear air, while -2 puts the ground in the way of the first fall.
    explicit Cliff(float bottom = -14.0f) : TestScene(testSceneCode::first, 0.0f) {
        solid(boxBetween({-8, -20, -6}, {8, 0, 4}).tiled(sample::tile::moss, 3));
        solid(plane(40, 40).moved({0, bottom, 8}).tiled(sample::tile::paving, 3));
    }
};

// Runs forward, presses A within half a unit of the edge at z = 4, and gives the hook one second
// to catch him. The stick stays pushed during the jump. All input is released whether or not he
// was caught, so that the caller starts with none.
bool leap(Game& game) {
    game.steer({0, 0, 1});
    game.runUntil([&] { return game.playerPosition().z > 3.5f; });
    game.hold(Button::A);
    const bool caught = game.runUntil(bungee_state::active, 1.0f);
    game.releaseAll();
    return caught;
}

// Runs the game for the span it measures, so successive calls look at successive stretches of
// time.
float lowestWithin(Game& game, float seconds) {
    float lowest = hugeFloat;
    game.runWatching(seconds, [&] { lowest = std::min(lowest, game.playerPosition().y); });
    return lowest;
}

// The center is midway between the top and the lowest point: (-0.7597 - 10) / 2 = -5.3799.
TEST(Bungee, SpringRisesToTheWantedHeightWhateverTheStep) {
    const bungee_state::Spring spring(40.0f, 2.0f, 10.0f, 0.1f);
    EXPECT_NEAR(spring.top, -0.7597f, 0.001f);
    EXPECT_NEAR(spring.center, -5.3799f, 0.001f);
    for (const int steps : {1, 100}) {
        bungee_state::Spring::Motion motion = {-10.0f, 0.0f};
        for (int step = 0; step < steps; ++step) {
            // The steps add up to pi / omega_d, half of a damped swing. From rest 4.62 below the
            // center the motion comes to 3.37 above it, as damping leaves exp(-0.1 pi / sqrt(1 -
            // 0.01)) = 0.729 of the distance: -5.38 + 3.37 = -2.01. One step and a hundred must
            // agree, or the bounce would depend on the frame rate.
            motion = spring.calc_movement(motion, pi / spring.omega_d / steps);
        }
        EXPECT_NEAR(motion.height, -2.01f, 0.01f);
    }
}

TEST(Bungee, BouncesDivesSwaysAndLetsGo) {
    Game game(Cliff{});
    game.picture("bungee-rig");
    ASSERT_TRUE(leap(game));
    EXPECT_EQ(game.count("HOOK", Event::Mount), 1);
    // The paving is far below at -14, so it is the cord that has to keep him above this height.
    EXPECT_GT(lowestWithin(game, 9.0f), -10.01f);
    EXPECT_TRUE(game.find<ztextbox>(textBoxName::bungeeHelp).visible());
    const xModelInstance& rig = *static_cast<xEnt&>(game.object("HOOK RIG")).model;
    EXPECT_FLOAT_EQ(rig.alpha, 0.3f);
    game.picture("bungee-hanging");
    // By now the bounce has had nine seconds to die down. This low point is the measure for the
    // dive below.
    const float calm = lowestWithin(game, 3.0f);

    // The condition itself taps A whenever it is asked, so the dive begins with whichever press is
    // accepted first.
    ASSERT_TRUE(game.runUntil([&] {
        game.tap(Button::A, 1);
        return game.animation() == animState::bungeeDive0;
    }));
    game.runSeconds(0.4f);
    game.picture("bungee-dive");
    const float dived = lowestWithin(game, 2.0f);
    // The dive must go clearly deeper than the calm bounce, yet stay within the reach of the cord.
    EXPECT_LT(dived, calm - 1.5f);
    EXPECT_GT(dived, -10.01f);

    game.holdStick({1, 0});
    game.runSeconds(6.0f);
    // He faces +Z, so the right of the stick is -X. Six seconds let the sway settle at 3 to that
    // side.
    EXPECT_NEAR(game.playerPosition().x, -3.0f, 0.3f);
    game.picture("bungee-sway");
    game.releaseAll();

    game.tap(Button::B);
    ASSERT_TRUE(game.runUntil([] { return !bungee_state::active(); }, 3.0f));
    EXPECT_EQ(game.count("HOOK", Event::Dismount), 1);
    // Letting go ends the ride at once but not the flight: control comes back only after the
    // landing.
    EXPECT_FALSE(player.inControl());
    game.runSeconds(0.4f);
    game.picture("bungee-flung");
    ASSERT_TRUE(game.runUntil(bungee_state::landed, 0.7f));
    game.runSeconds(0.5f);
    // He comes down on the ledge, 2 back from its edge, and not in the gap below the hook.
    EXPECT_LT(xVec3Dist(game.playerPosition(), {0, 0, 2}), 0.6f);
    EXPECT_TRUE(player.inControl());
    EXPECT_EQ(player.health, player.maxHealth);
    // The rig was faded to 0.3 during the ride and must be solid again after it.
    EXPECT_EQ(rig.alpha, 1.0f);
    EXPECT_FALSE(game.find<ztextbox>(textBoxName::bungeeHelp).visible());
}

TEST(Bungee, PressesButtonsAndNeedsADropOff) {
    Cliff cliff;
    cliff.hook.dropsWithin(2.0f);
    // The button sits just above the lowest point of the bounce. The mask is assigned whole, so no
    // other kind of hit can press it.
    sample::floorButton(cliff, "BUTTON", {0, -9.5f, 8}).record.hitMask = ButtonHit::Bungee;
    Game game(cliff);
    ASSERT_TRUE(leap(game));
    game.runSeconds(3.0f);
    EXPECT_EQ(game.count("BUTTON", Event::ButtonPress), 1);
    // The test above ends the ride with this same press. Here the hook has dropsWithin(2.0f),
    // while the ledge ends 4 short of it in z, and he stays on the cord. Being out of bounds does
    // not take him off either.
    game.tap(Button::B);
    game.send(authoring::Player::objectName, Event::OutOfBounds);
    game.runSeconds(3.0f);
    EXPECT_TRUE(bungee_state::active());
}

TEST(Bungee, ImpactsHurtAndDeathEndsAtTheCheckpoint) {
    Cliff cliff(-2.0f);
    // With both values at 0, meeting the ground is enough to cost a point of health.
    cliff.hook.impacts(0.0f, 0.0f).damping(0.5f);
    Game game(cliff);
    ASSERT_TRUE(leap(game));
    ASSERT_TRUE(game.runUntilAnimation(animState::bungeeHit0));
    EXPECT_EQ(player.health, player.maxHealth - 1);
    // The ground is at -2, so he is stopped at least 0.7 above it.
    EXPECT_GT(lowestWithin(game, 1.0f), -1.3f);
    ASSERT_TRUE(game.runUntilAnimation(animState::bungeeDeath0, 15.0f));
    // Waits for both, as health alone does not show that he can be steered again.
    ASSERT_TRUE(game.runUntil([] { return player.health > 0 && player.inControl(); }, 12.0f));
    game.runSeconds(1.5f);
    // He is back at the origin, where this scene starts him, and no longer at the hook.
    EXPECT_LT(game.playerPosition().length(), 0.1f);
    EXPECT_EQ(game.animation(), animState::idle01);
}

TEST(Bungee, ADamagingSurfaceHurtsHoweverSoftTheImpact) {
    Cliff cliff;
    cliff.hook.impacts(1.0f, 1.0f);
    // The thorns lie at -9, which the bounce reaches before its lowest point. With the impact
    // values at 1, unlike the 0 of the test above, the point of health is lost to the surface.
    cliff.solid(plane(6, 6).moved({0, -9.0f, 8}), cliff.surface("THORNS").damaging(1));
    Game game(cliff);
    ASSERT_TRUE(leap(game));
    ASSERT_TRUE(game.runUntilAnimation(animState::bungeeHit0));
    EXPECT_EQ(player.health, player.maxHealth - 1);
}

TEST(Bungee, UsesTheTransitionsOfTheTableThatTheHeroPlays) {
    Cliff cliff;
    // It is built after the resident one, and nobody plays it.
    AnimTable spare(AnimTableBuilder::Hero);
    const Rig rig = {{{"root", -1, {}}, {"body", 0, {}}}};
    // The clip leaves the pose untouched. It is there only to give the second table a state of the
    // same name as one of the hero's.
    spare.play(animState::idle01, addClip(cliff, "STILL", rig, 1.0f, [](Pose&, float) {}));
    spare.addTo(cliff, "SPARE HERO TABLE");
    Game game(cliff);
    ASSERT_TRUE(leap(game));
    game.runSeconds(1.0f);
    // Compares addresses, because both tables may hold a state of this name and the name would not
    // tell them apart.
    EXPECT_EQ(playerLayer().state,
              xAnimTableGetState(player.ent.model->anim->table, game.animation().c_str()));
}

TEST(Bungee, SurvivesAHookOfZeros) {
    Cliff cliff;
    bungee_state::hook_asset& hook = cliff.hook.record;
    // Clears whole groups of values, so that lengths, times and distances that the code may divide
    // by are zero. Only the damping is then set again.
    hook.vertical = {};
    hook.camera = {};
    hook.vertical.damp = 1.0f;
    hook.attach_zoru = hook.drop_zoru = hook.detach_accel = 0.0f;
    Game game(cliff);
    ASSERT_TRUE(leap(game));
    game.runSeconds(2.0f);
    // With no length of cord he stays near the hook. A position that is not a number would fail
    // this comparison too.
    EXPECT_LT(xVec3Dist(game.playerPosition(), {0, 3, 8}), 1.0f);
    EXPECT_TRUE(std::isfinite(globals.camera.matrix.at.length()));
}

TEST(Bungee, CatchesOnlyTheHero) {
    Game game(Cliff{});
    // Set once the game is running, so that the leap itself is the same and only the character
    // differs.
    gCurrentPlayer = Character::Tewla;
    EXPECT_FALSE(leap(game));
}

/// Random input on the cord, over ground that the bottom of the bounce reaches: dives, sways,
/// turns, hits, deaths and letting go in any order leave the hero whole.
TEST(Bungee, RandomInputOnTheCordLeavesHimWhole) {
    Game game(Cliff(-10.5f));
    int jumps = 0;
    for (u32 seed = 1; seed <= 12; ++seed) {
        // A round may end with him still on the cord, and then the next seed plays on from there.
        // Otherwise he may be in flight or dead, so the leap waits until he is well and under
        // control.
        if (!bungee_state::active()) {
            ASSERT_TRUE(
                game.runUntil([] { return player.inControl() && player.health > 0; }, 15.0f));
            game.placePlayer({0, 0, 2});
            jumps += leap(game);
        }
        const RandomPlayReport report = playAtRandom(game, {.seconds = 5.0f, .seed = seed});
        EXPECT_TRUE(report.findings.empty()) << report;
    }
    // Shows that the random play did leave the cord several times, and that the leaps back to it
    // succeeded.
    EXPECT_GE(jumps, 4);
}

TEST(Hangables, SwingSettleAndHangStraightWhenShown) {
    TestScene scene;
    sample::hangingLantern(scene, "LANTERN", {-1, 3.5f, 3});
    sample::hangingVine(scene, "VINE", {1.5f, 3.5f, 3});
    Game game(scene);
    game.runSeconds(0.2f);
    zEntHangable& lantern = game.find<zEntHangable>("LANTERN");
    ASSERT_FALSE(lantern.moving);
    // The lantern may already have come to rest once after loading, so only stops beyond this
    // count belong to the swing.
    const int stops = game.count("LANTERN", Event::StopMoving);

    // Lifts the lantern level with its pivot, a quarter turn from hanging, without changing its
    // length of 2.
    lantern.endpos = lantern.pivot + xVec3{2, 0, 0};
    game.runFrames(25);
    game.picture("hangables");
    EXPECT_TRUE(lantern.moving);
    float farSide = 0.0f;
    game.runWatching(12.0f, [&] {
        EXPECT_NEAR(xVec3Dist(game.position("LANTERN"), lantern.pivot), 2.0f, 0.001f);
        // The pivot is at x = -1, so adding 1 gives the offset from it. A negative value means
        // that the lantern has swung through to the other side.
        farSide = std::min(farSide, game.position("LANTERN").x + 1.0f);
    });
    EXPECT_LT(farSide, -0.5f);
    EXPECT_NEAR(game.position("LANTERN").x, -1.0f, 0.25f);
    EXPECT_FALSE(lantern.moving);
    EXPECT_GT(game.count("LANTERN", Event::StopMoving), stops);

    // Pushed out along z this time. Hiding and showing it must bring it straight below the pivot,
    // at 3.5 - 2 = 1.5, without a swing.
    lantern.endpos = lantern.pivot + xVec3{0, 0, 2};
    game.runFrames(1);
    game.send("LANTERN", Event::Invisible);
    game.send("LANTERN", Event::Visible);
    game.send("LANTERN", Event::Dismount);
    game.runFrames(2);
    EXPECT_LT(xVec3Dist(game.position("LANTERN"), {-1, 1.5f, 3}), 0.001f);
    EXPECT_EQ(lantern.grabState, zEntHangable::grabbable);
}

TEST(Hangables, AChandelierBurnsWhileItIsSeenAndShedsGritWhenMounted) {
    TestScene scene;
    scene.hangable("LAMP", scene.model("rlii0006", torus(0.6f, 0.05f))).at({1, 1, 1});
    Game game(scene);
    const xParGroup& flames = groupOf(game, sample::particles::fire);
    game.runSeconds(1);
    EXPECT_GE(flames.liveCount, 8);
    for (const xPar& flame : flames.particles()) {
        // The flames stand on a ring about as wide as the torus, whose radius is 0.6, and not at
        // its center.
        EXPECT_NEAR((flame.pos - game.position("LAMP")).horizontal().length(), 0.613f, 0.05f);
    }
    game.send("LAMP", Event::Mount);
    // Read before another frame runs, so the grit has to come with the event itself.
    EXPECT_EQ(groupOf(game, sample::particles::grit).liveCount, 10);
    game.runFrames(10);
    game.picture("chandelier");

    game.send("LAMP", Event::Invisible);
    game.runSeconds(1);
    // Flames already alight may burn out, but none may be added while the lamp is hidden.
    EXPECT_EQ(flames.liveCount, 0);
}

TEST(Hangables, FollowAnEntityAndLoseTheirFlamesToAHardJolt) {
    TestScene scene;
    const Name model = scene.model("rlii0006", torus(0.6f, 0.05f));
    const Hangable& lamp = scene.hangable("LAMP", model).at({0, 2, 5});
    scene.prop("CART", scene.block()).at({0, 2, 6}).link(lamp.followingLink());
    Game game(scene);
    const zEntHangable& hung = game.find<zEntHangable>("LAMP");
    // A reference into the entity, so that the additions below move the cart itself.
    xVec3& cart = xEntGetPos(&static_cast<xEnt&>(game.object("CART")));
    game.runSeconds(3.1f);
    // A jump of 1 in a single frame is still gentle enough for the flames. The jump of 2 below is
    // not.
    cart.z += 1.0f;
    game.runFrames(1);
    EXPECT_LT(xVec3Dist(game.position("LAMP"), cart), 0.001f);
    EXPECT_EQ(hung.candleState, CandleState::Burning);

    cart.z += 2.0f;
    // The candles smoke for more than 9.9 seconds and must be out by 20.1, counted from the jolt.
    // From then they have 15.1 seconds to light again.
    game.runSeconds(9.9f);
    EXPECT_EQ(hung.candleState, CandleState::Smoking);
    ASSERT_TRUE(game.runUntil([&] { return hung.candleState == CandleState::Out; }, 10.2f));
    ASSERT_TRUE(game.runUntil([&] { return hung.candleState == CandleState::Burning; }, 15.1f));

    // A lost life puts it back without the Reset event, and the link ties it on again.
    game.send(authoring::Player::objectName, Event::Kill);
    ASSERT_TRUE(game.runUntil([] { return player.health > 0; }));
    EXPECT_EQ(game.count("LAMP", Event::Reset), 0);
    EXPECT_EQ(hung.follow, &game.object("CART"));
}

}  // namespace
