// The three characters' moves, played on the controller in the running game.

#include <gmock/gmock.h>

#include <tuple>

#include "authoring/anim/Jaw.h"
#include "authoring/art/shapes.h"
#include "authoring/objects/Surface.h"
#include "collision/grid/zGrid.h"
#include "foundation/math/xMatrix.h"
#include "player/anim/zPlayerAnimGround.h"
#include "player/anim/zPlayerTalk.h"
#include "player/zEntPlayerAnimPrep.h"
#include "player/zEntPlayerDamage.h"
#include "player/zPlayerState.h"
#include "render/anim/xAnimStateNames.h"
#include "render/camera/zCamera.h"
#include "sample/scenes/sceneCodes.h"
#include "tests/harness/Game.h"
#include "tests/harness/TestScene.h"

namespace {

using authoring::addJawTrack;
using authoring::boxBetween;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;
using testing::StartsWith;
using States = std::vector<std::string>;

// A reference to the live record, not a copy: it shows each frame's changes, and tests may write
// through it.
constexpr zPlayerRecord& player = globals.player;
constexpr xVec3 ahead = {0.0f, 0.0f, 1.0f};

/// A sphere in the collision grid that nothing bumps into.
struct Dummy : xEnt {
    // Borrows the player's model data, so a Game must be running before one is made. The grid and
    // the model keep pointers into the object, so it must stay where it was built.
    Dummy(const char* name, const xVec3& place, Flags<MoreFlag> more = {}) {
        id = xStrHash(name);
        baseType = BaseType::BodyPart;
        baseFlags = {BaseFlag::Entity, BaseFlag::Enabled};
        flags = EntFlag::Visible;
        moreFlags = more;
        placement.pos = place;
        instance.data = player.ent.model->data;
        instance.mat = &placement;
        model = &instance;
        bound.kind = XBOUND_SPHERE;
        bound.sphere = {place, 0.4f};
        xBoundUpdate(bound);
        xGridBoundInit(&gridLink, this);
        xGridAdd(&colls_grid, this);
    }

    xMat4x3 placement = g_I3;
    xModelInstance instance;
};

// Sets the character and gives the game half a second to make the change. The player has to be
// standing freely, as the checks expect the idle state at the end. A failed ASSERT here leaves
// just this helper, and the calling test goes on.
void become(Game& game, Character who) {
    gCurrentPlayer = who;
    game.runSeconds(0.5f);
    ASSERT_TRUE(playerWears(who));
    ASSERT_EQ(game.animation(), animState::idle01);
}

/// Taps the button, and gives the states that follow until the player stands again.
States tapAndFollow(Game& game, Button button) {
    // A state is noted when it differs from the last one, so one that lasts many frames appears
    // once. If the button does nothing, the list is idle01 alone. The wait can also run out, so
    // callers that need the return to standing check the last entry.
    game.tap(button, 1);
    States states;
    game.runUntil([&] {
        if (states.empty() || states.back() != game.animation()) {
            states.push_back(game.animation());
        }
        return states.back() == animState::idle01;
    });
    return states;
}

/// Holds A up to the top of the jump.
void jump(Game& game) {
    game.hold(Button::A);
    // On the floor the vertical speed is not yet positive, so without these frames the wait below
    // would end before the jump began.
    game.runFrames(3);
    game.runUntil([] { return player.ent.frame->vel.y <= 0.0f; });
    game.release(Button::A);
    // Lets the game see A released, so that the next press counts as a new one.
    game.runFrames(1);
}

TEST(PlayerMoves, StickAndMoodPickTheGait) {
    Game game(TestScene(testSceneCode::first, 400.0f));
    enum Mood { Calm, Scared, ScaredButProud };
    // For standing and walking Corvel counts as sneaking, but not at a run; the other two do not
    // sneak in any row. Fear and pride change each character's gait differently: Tewla's walk and
    // run stay the calm ones.
    const struct {
        Character who;
        Mood mood;
        float stick;
        const char* state;
        bool sneaking;
    } cases[] = {
        {Character::Corvel, Calm, 0.0f, animState::idle01, true},
        {Character::Corvel, Calm, 0.45f, animState::walk01, true},
        {Character::Corvel, Calm, 1.0f, animState::run01, false},
        {Character::Corvel, Scared, 1.0f, animState::run03, false},
        {Character::Corvel, Scared, 0.0f, animState::idle13, true},
        {Character::Corvel, ScaredButProud, 1.0f, animState::run02, false},
        {Character::Corvel, ScaredButProud, 0.0f, animState::idle10, true},
        {Character::Grumbo, Calm, 0.45f, animState::walk01, false},
        {Character::Grumbo, Scared, 0.0f, animState::idle04, false},
        {Character::Grumbo, Scared, 0.45f, animState::walk03, false},
        {Character::Grumbo, ScaredButProud, 1.0f, animState::run02, false},
        {Character::Tewla, Scared, 0.45f, animState::walk01, false},
        {Character::Tewla, ScaredButProud, 1.0f, animState::run01, false},
    };
    for (const auto& [who, mood, stick, state, sneaking] : cases) {
        gCurrentPlayer = who;
        // Both timers are set for each row, to 0 or to 5 seconds. That clears the mood of the row
        // before and outlasts the 0.6 seconds played here.
        TellPlayerVillainIsNear(mood == Calm ? 0.0f : 5.0f);
        SetPlayerKillsVillainTimer(mood == ScaredButProud ? 5.0f : 0.0f);
        game.holdStick({0.0f, stick});
        game.runSeconds(0.6f);
        EXPECT_EQ(game.animation(), state);
        EXPECT_EQ(zEntPlayer_IsSneaking(), sneaking) << state;
    }
}

TEST(PlayerMoves, FidgetsComeInTurnAfterFiveSecondsEach) {
    Game game(TestScene{});
    for (const char* fidget : {animState::idle02, animState::idle03}) {
        // Still idle after 4.8 seconds and fidgeting within 0.4 more puts the change at about five
        // seconds. The fidget's own length is bracketed in the same way below.
        game.runSeconds(4.8f);
        EXPECT_EQ(game.animation(), animState::idle01);
        ASSERT_TRUE(game.runUntilAnimation(fidget, 0.4f));
        EXPECT_FALSE(game.runUntilAnimation(animState::idle01, 4.8f));
        ASSERT_TRUE(game.runUntilAnimation(animState::idle01, 0.4f));
    }
}

TEST(PlayerMoves, AttacksRunThroughTheirStatesBackToStanding) {
    Game game(TestScene{});
    const struct {
        Character who;
        bool inAir;
        Button button;
        States states;
    } cases[] = {
        {Character::Corvel, false, Button::B, {animState::bspin01}},
        {Character::Corvel,
         false,
         Button::Y,
         {animState::bbashStart01, animState::bbashAttack01, animState::bbashMiss01}},
        {Character::Corvel,
         true,
         Button::X,
         {animState::bbounceStart01, animState::bbounceAttack01, animState::bbounceStrike01}},
        {Character::Corvel,
         false,
         Button::X,
         {animState::bbowlStart01, animState::bbowlWindup01, animState::bbowlToss01,
          animState::bbowlRecover01}},
        {Character::Corvel, true, Button::B, {animState::bspin01}},
        {Character::Grumbo, false, Button::B, {animState::melee01}},
        {Character::Grumbo,
         true,
         Button::X,
         {animState::stunJump, animState::stunFall, animState::stunLand}},
        {Character::Tewla, false, Button::B, {animState::melee01}},
        {Character::Tewla, true, Button::B, {animState::jumpMelee01}},
    };
    for (const auto& [who, inAir, button, expected] : cases) {
        become(game, who);
        if (inAir) {
            jump(game);
        }
        States states = tapAndFollow(game, button);
        EXPECT_EQ(states.back(), animState::idle01);
        // Once the return to idle is checked, what follows the attack (falling, landing, standing)
        // is cut off. A list that is too short is filled with empty names instead and fails the
        // comparison.
        states.resize(expected.size());
        EXPECT_EQ(states, expected);
        // The attack must leave the player on the floor again, those from the air included.
        EXPECT_NEAR(game.playerPosition().y, 0.0f, 0.02f);
    }
}

/// A chop and the bounce's strike go on only to standing, walking, running and slipping. Ending in
/// the air, where none of those holds, the strike takes the first of them anyway (a slipping run)
/// and falls from there on the next frame.
TEST(PlayerMoves, AStrikeThatEndsInTheAirFallsByWayOfItsFirstWayOn) {
    Game game(TestScene{});
    using Strike = std::tuple<Character, bool, Button, const char*>;  // who, from a jump, button
    for (const auto& [who, inAir, button, strike] :
         {Strike{Character::Tewla, false, Button::B, animState::melee01},
          Strike{Character::Corvel, true, Button::X, animState::bbounceStrike01}}) {
        become(game, who);
        if (inAir) {
            jump(game);
        }
        game.tap(button, 1);
        ASSERT_TRUE(game.runUntilAnimation(strike));
        // Lifted only after the strike has begun, so that it runs out far above the floor.
        game.placePlayer({0.0f, 30.0f, 0.0f});
        States states = {strike};
        game.runUntil([&] {
            if (states.back() != game.animation()) {
                states.push_back(game.animation());
            }
            return states.back() == animState::fall01;
        });
        EXPECT_THAT(states, ElementsAre(strike, animState::slipRun01, animState::fall01));
        EXPECT_EQ(player.jumpState, JumpState::Airborne);
        // Back on the floor with time to stand, because become expects the idle state for the next
        // case.
        game.placePlayer({});
        game.runSeconds(1.0f);
    }
}

TEST(PlayerMoves, NoButtonWorksWhileControlIsOff) {
    Game game(TestScene{});
    // Switched off once and not given back, so the loss of control has to last through the changes
    // of character.
    zEntPlayerControlOff(zControlOwner::Event);
    for (const Character who : {Character::Corvel, Character::Grumbo, Character::Tewla}) {
        become(game, who);
        for (const Button button : {Button::A, Button::B, Button::X, Button::Y}) {
            // A single idle entry means that no other state was seen after the tap.
            EXPECT_THAT(tapAndFollow(game, button), ElementsAre(animState::idle01));
        }
    }
}

TEST(PlayerMoves, BashHasRisenItsHeightWhenItTurnsIntoAMiss) {
    Game game(TestScene{});
    game.runSeconds(0.2f);
    game.tap(Button::Y);
    ASSERT_TRUE(game.runUntilAnimation(animState::bbashMiss01));
    // The state is seen at the end of a frame, after some movement past the change, hence the wide
    // tolerance.
    EXPECT_NEAR(game.playerPosition().y, globals.g.BBashHeight, 0.35f);
}

TEST(PlayerMoves, EachCharactersBlowStrikesOnlyWhatIsHittableAndInReach) {
    Game game(TestScene{});
    // The first two share one place and differ only in the Hittable mark; the third has the mark
    // but stands 3 ahead, out of reach.
    Dummy near("NEAR", {0.0f, 0.5f, 0.9f}, MoreFlag::Hittable);
    Dummy inert("INERT", {0.0f, 0.5f, 0.9f});
    Dummy far("FAR", {0.0f, 0.5f, 3.0f}, MoreFlag::Hittable);
    for (const Character who : {Character::Corvel, Character::Grumbo, Character::Tewla}) {
        become(game, who);
        // The counts add up over the three characters, so each blow is measured against the count
        // before it.
        const int before = game.count("NEAR", Event::HitMelee);
        tapAndFollow(game, Button::B);
        EXPECT_GT(game.count("NEAR", Event::HitMelee), before) << static_cast<int>(who);
    }
    // Each melee hit has to come with exactly one general hit.
    EXPECT_EQ(game.count("NEAR", Event::Hit), game.count("NEAR", Event::HitMelee));
    EXPECT_EQ(game.count("INERT", Event::HitMelee), 0);
    EXPECT_EQ(game.count("FAR", Event::HitMelee), 0);
}

TEST(PlayerMoves, SwingIsLetGoByAJumpAfterHalfASecondOrWhenTheHitchVanishes) {
    Game game(TestScene{});
    Dummy hitch("HITCH", {0.0f, 6.0f, 3.0f});
    // Adds the hitch to the list that the lasso searches. The list holds a pointer, so the dummy
    // has to outlive its use in the test.
    sPlayer.tewla.sHitch[sPlayer.tewla.sNumHitches++] = &hitch;
    become(game, Character::Tewla);

    game.tap(Button::X);
    ASSERT_TRUE(game.runUntilAnimation(animState::lassoSwing, 0.4f));
    // This press comes right after the catch and must be ignored, which is why she is still
    // swinging a second later. The next press lets go.
    game.tap(Button::A);
    game.runSeconds(1.0f);
    ASSERT_EQ(game.animation(), animState::lassoSwing);
    game.tap(Button::A);
    EXPECT_EQ(game.animation(), animState::fall01);
    // Letting go by a jump throws her upwards and leaves her the double jump.
    EXPECT_GT(player.ent.frame->vel.y, 0.0f);
    EXPECT_TRUE(player.canDoubleJump);
    ASSERT_TRUE(game.runUntilAnimation(animState::idle01));

    game.placePlayer({});
    game.runSeconds(0.5f);
    game.tap(Button::X);
    ASSERT_TRUE(game.runUntilAnimation(animState::lassoSwing, 0.4f));
    // The swing must end by itself, with no button pressed, once its hitch is hidden.
    xEntHide(&hitch);
    EXPECT_TRUE(game.runUntilAnimation(animState::fall01, 0.1f));
}

TEST(PlayerMoves, InGrumbosArenaTheHitchesAreCaughtOnlyFromTheAir) {
    Game game(TestScene(sample::sceneCode::conveyorHall));
    Dummy hitch("HITCH", {0.0f, 6.0f, 3.0f});
    sPlayer.tewla.sHitch[sPlayer.tewla.sNumHitches++] = &hitch;
    become(game, Character::Tewla);

    // Each time the grounded swing is asked for, the hitch is dropped, and its mark with it.
    EXPECT_EQ(gReticleTarget, nullptr);
    game.tap(Button::X);
    game.runSeconds(0.3f);
    EXPECT_EQ(game.animation(), animState::idle01);
    EXPECT_EQ(player.lassoInfo.swingTarget, nullptr);

    jump(game);
    // In the air the hitch is marked again, and the same button that did nothing on the floor now
    // catches it.
    ASSERT_TRUE(game.runUntil([&] { return gReticleTarget == &hitch; }, 1.0f));
    game.tap(Button::X);
    EXPECT_TRUE(game.runUntilAnimation(animState::lassoSwing, 0.4f));
}

TEST(PlayerMoves, ASwingLeftToItselfHangsOnARopeOfFourAndLooksUpAtTheHitch) {
    Game game(TestScene{});
    const xVec3 pivot = {0.0f, 6.0f, 3.0f};
    Dummy hitch("HITCH", pivot);
    sPlayer.tewla.sHitch[sPlayer.tewla.sNumHitches++] = &hitch;
    become(game, Character::Tewla);
    game.tap(Button::X);
    ASSERT_TRUE(game.runUntilAnimation(animState::lassoSwing, 0.4f));

    const auto rope = [&] {
        // Runs from the hitch to the middle of her body: her position is at the feet, so the
        // radius of her sphere is added.
        return game.playerPosition() + g_Y3 * player.ent.bound.sphere.r - pivot;
    };
    // She is caught farther out, and the rope draws her in by a twentieth of the excess a frame.
    game.runSeconds(2.0f);
    // Measured after two seconds of settling. With a twentieth taken off each frame, 0.95 to the
    // power of 60, or about 5 percent, of the excess is left after 60 frames.
    float longest = 0.0f;
    float lowest = pivot.y;
    game.runWatching(3.0f, [&] {
        ASSERT_EQ(game.animation(), animState::lassoSwing);
        longest = std::max(longest, rope().length());
        lowest = std::min(lowest, game.playerPosition().y);
        // Her up direction must point along the rope to the hitch; 0.999 allows about 2.6 degrees.
        EXPECT_GT(player.upTarget.dot(-rope().normal()), 0.999f);
    });
    EXPECT_NEAR(longest, 4.0f, 0.015f);
    // The lowest point of her feet has to be more than 3.5 below the hitch, which shows that she
    // swings through the bottom of the arc.
    EXPECT_LT(lowest, pivot.y - 3.5f);
    EXPECT_GT(lowest, 0.0f) << "the rope keeps her off the floor";
}

TEST(PlayerMoves, BounceHoversAndThenDropsStraightDown) {
    Game game(TestScene{});
    game.steer(ahead);
    game.runSeconds(0.5f);
    jump(game);
    // With the stick let go, what could still carry him on is the speed of his run, which the
    // bounce has to cancel.
    game.releaseAll();
    game.tap(Button::X);
    const xVec3 start = game.playerPosition();
    EXPECT_TRUE(zcam_bbounce);

    ASSERT_TRUE(game.runUntilAnimation(animState::bbounceAttack01));
    // He hovers at the height where X was tapped until the attack begins, and then drops at once
    // at the bounce speed.
    EXPECT_NEAR(game.playerPosition().y, start.y, 0.3f);
    EXPECT_NEAR(player.ent.frame->vel.y, -globals.g.BBounceSpeed, 1.0f);
    ASSERT_TRUE(game.runUntilAnimation(animState::bbounceStrike01));
    // Unchanged z from the tap to the strike shows that the drop is straight, although he jumped
    // while running.
    EXPECT_NEAR(game.playerPosition().z, start.z, 0.05f);
    EXPECT_FALSE(zcam_bbounce);
}

TEST(PlayerMoves, BowlIsHeldBackUntilTheButtonIsLetGoAndNeedsUnlocking) {
    Game game(TestScene{});
    game.runSeconds(0.2f);
    game.hold(Button::X);
    game.runSeconds(0.8f);
    // With X still down he stays in the wind-up; releasing it leads on to the toss.
    EXPECT_EQ(game.animation(), animState::bbowlWindup01);
    game.release(Button::X);
    EXPECT_TRUE(game.runUntilAnimation(animState::bbowlToss01, 0.5f));
    ASSERT_TRUE(game.runUntilAnimation(animState::idle01));
    EXPECT_FALSE(player.bubbleBowlActive);

    // Without the unlock the same button must not even begin the wind-up.
    player.bubbleBowlUnlocked = false;
    EXPECT_THAT(tapAndFollow(game, Button::X), ElementsAre(animState::idle01));
}

TEST(PlayerMoves, OnlyAMarkedWallGivesAWallJump) {
    TestScene scene;
    // Factors on the player's own settings: 1.5 for the height of the wall jump and 0.5 for its
    // speed away from the wall. Both are measured below.
    scene.surface("SPRINGY").wallJump(1.5f, 0.5f);
    scene.solid(boxBetween({-3.0f, 0.0f, 2.0f}, {3.0f, 12.0f, 3.0f}), "SPRINGY");
    // The same wall without the surface, 10 to the side, so that the mark is the one difference
    // that matters.
    scene.solid(boxBetween({7.0f, 0.0f, 2.0f}, {13.0f, 12.0f, 3.0f}));
    Game game(scene);
    // Runs at the wall, jumps, and presses A a second time at the top of the jump. A is still held
    // on return, so callers release it before going on.
    const auto jumpTwiceAtWall = [&](float x) {
        game.placePlayer({x, 0.0f, 0.0f});
        game.steer(ahead);
        game.runSeconds(0.6f);
        jump(game);
        game.releaseAll();
        game.hold(Button::A);
        game.runFrames(2);
    };

    jumpTwiceAtWall(0.0f);
    EXPECT_EQ(game.animation(), animState::wallLaunch01);
    ASSERT_TRUE(game.runUntilAnimation(animState::wallFlight01));
    const float takeOff = game.playerPosition().y;
    EXPECT_NEAR(player.ent.frame->vel.z, -0.5f * player.settings->WallJumpVelocity, 0.3f);
    // He needs a few frames to turn round; facing away, the z of his forward axis is close to -1.
    game.runFrames(5);
    EXPECT_LT(player.ent.model->mat->at.z, -0.99f) << "he faces away from the wall";
    game.runUntil([] { return player.ent.frame->vel.y <= 0.0f; });
    EXPECT_NEAR(game.playerPosition().y - takeOff, 1.5f * player.settings->Wall.height, 0.35f);
    game.releaseAll();
    ASSERT_TRUE(game.runUntilAnimation(animState::idle01));
    EXPECT_EQ(player.wallJumpState, WallJumpState::None);

    jumpTwiceAtWall(10.0f);
    // Away from a marked wall the second press is an ordinary double jump.
    EXPECT_EQ(game.animation(), animState::dJumpStart01);
}

TEST(PlayerMoves, CopterLastsFiveSecondsOrUntilLetGoAndOnlyOnceAJump) {
    Game game(TestScene{});
    become(game, Character::Tewla);
    // The first two jumps use up the jump and the double jump, and the third press, held, starts
    // the copter. She is lifted to 40 so that the floor does not end the flight before its time
    // does.
    const auto startCopterHighUp = [&] {
        jump(game);
        jump(game);
        game.placePlayer({0.0f, 40.0f, 0.0f});
        game.hold(Button::A);
        return game.runUntilAnimation(animState::lCopterHeadUp01, 0.1f);
    };

    ASSERT_TRUE(startCopterHighUp());
    game.runSeconds(4.8f);
    EXPECT_EQ(game.animation(), animState::lCopter01);
    // Over 4.8 seconds she has sunk by less than 15.
    EXPECT_GT(game.playerPosition().y, 25.0f);
    EXPECT_TRUE(game.runUntilAnimation(animState::fall01, 0.4f));
    game.releaseAll();
    ASSERT_TRUE(game.runUntilAnimation(animState::idle01));

    ASSERT_TRUE(startCopterHighUp());
    game.releaseAll();
    EXPECT_TRUE(game.runUntilAnimation(animState::fall01, 0.1f));
    // She is still falling when A is tapped again, and the same fall must not start a second
    // copter.
    EXPECT_THAT(tapAndFollow(game, Button::A), Not(Contains(animState::lCopterHeadUp01)));
}

TEST(PlayerReactions, HitsAndDefeatsPlayInTurn) {
    Game game(TestScene{});
    // Waits until the last reaction is over: standing, the damage cooldown run out and control
    // given back, which after a defeat can take long. The state is read three frames after the new
    // damage.
    const auto hurt = [&](u32 amount) {
        EXPECT_TRUE(game.runUntil(
            [&] {
                return game.animation() == animState::idle01 && player.damageCooldown <= 0.0f &&
                       player.inControl();
            },
            20.0f));
        game.runSeconds(1.1f);
        EXPECT_TRUE(zEntPlayer_Damage(nullptr, amount));
        game.runFrames(3);
        return game.animation();
    };

    // The five reactions come in turn, and the sixth hit begins again with the first. Health is
    // restored before each hit so that none of them becomes a defeat.
    for (const char* reaction : {animState::hit01, animState::hit02, animState::hit03,
                                 animState::hit04, animState::hit05, animState::hit01}) {
        HealthReset();
        EXPECT_EQ(hurt(1), reaction);
    }
    EXPECT_EQ(hurt(3), animState::defeated02);
    EXPECT_EQ(hurt(3), animState::defeated03);

    // The three share one count of defeats.
    game.runUntilAnimation(animState::idle01, 20.0f);
    // Grumbo's defeat is the third of the test and Tewla's the fourth, so adding or moving a
    // defeat above changes which state is expected here.
    become(game, Character::Grumbo);
    EXPECT_THAT(hurt(1), StartsWith(hitStatePrefix));
    EXPECT_EQ(hurt(3), animState::defeated02);
    game.runUntilAnimation(animState::idle01, 20.0f);
    become(game, Character::Tewla);
    EXPECT_EQ(hurt(1), animState::hit01);
    EXPECT_EQ(hurt(3), animState::defeat01);
}

TEST(PlayerReactions, SpatulaCelebrationTakesCameraAndControlAndGivesThemBack) {
    Game game(TestScene{});
    game.runSeconds(0.5f);
    zEntPlayerControlOff(zControlOwner::Spatula);  // As the pickup does.
    zEntPlayer_GiveSpatula(1);
    ASSERT_TRUE(game.runUntilAnimation(animState::spatulaGrab01, 0.1f));
    game.runSeconds(1.0f);
    // The control taken before the celebration is still off in the middle of it. Nothing in this
    // test gives it back, so the celebration's own end has to.
    EXPECT_FALSE(player.inControl());
    EXPECT_TRUE(zCameraIsTrackingDisabled().has(CameraOwner::Reward));

    ASSERT_TRUE(game.runUntilAnimation(animState::idle01, 10.0f));
    EXPECT_TRUE(player.inControl());
    EXPECT_TRUE(zCameraIsTrackingDisabled().none());
}

TEST(PlayerReactions, TalksOnlyWithLipSyncDataAndBrieflyWithoutTheSound) {
    TestScene scene;
    // A track of one second with the jaw fully open, under the name "HELLO"; "MUMBLE" has none,
    // and so she must not begin to talk.
    addJawTrack(scene, "HELLO", 1.0f, [](float) { return 1.0f; });
    Game game(scene);
    game.runSeconds(0.2f);

    zEntPlayerSpeakStart(xStrHash("MUMBLE"), 0, 0);
    game.runFrames(3);
    EXPECT_EQ(game.animation(), animState::idle01);

    // The last argument picks the gesture: 2 gives talk03, while -1 below leaves the choice open,
    // so there just the start of the name is checked.
    zEntPlayerSpeakStart(xStrHash("HELLO"), 0, 2);
    game.runFrames(6);
    EXPECT_EQ(game.animation(), animState::talk03);
    // The blend follows the jaw track, whose value is 1 throughout.
    EXPECT_NEAR(playerLayer().bilinear[0], 1.0f, 0.01f);
    // No sound is playing, so the talk stops long before the track's full second is over.
    EXPECT_TRUE(game.runUntilAnimation(animState::idle01, 0.2f));

    zEntPlayerSpeakStart(xStrHash("HELLO"), 0, -1);
    game.runFrames(3);
    EXPECT_THAT(game.animation(), StartsWith("Talk0"));
}

}  // namespace
