// The stick, the frame step and the player's looks, in the running game.

#include <gtest/gtest.h>

#include <random>

#include "authoring/ModelInfo.h"
#include "authoring/art/shapes.h"
#include "authoring/objects/Player.h"
#include "authoring/objects/Portal.h"
#include "foundation/input/xPad.h"
#include "npc/common/zNPCTuningKeys.h"
#include "player/zEntPlayerMove.h"
#include "player/zEntPlayerRender.h"
#include "player/zEntPlayerTalkFilter.h"
#include "player/zPlayerState.h"
#include "render/anim/xAnimFile.h"
#include "render/anim/xAnimStateNames.h"
#include "sample/characters/heroes.h"
#include "tests/harness/Game.h"
#include "tests/harness/TestScene.h"
#include "world/scene/xEnv.h"
#include "world/scene/zScene.h"

namespace {

constexpr zPlayerRecord& player = globals.player;
constexpr xVec3 ahead = {0.0f, 0.0f, 1.0f};

/// Over the ground, in the coming half second.
xVec3 measureVelocity(Game& game) {
    // Runs 30 frames, which are half a second, so twice the distance is the speed per second. It
    // is taken from start to end, and so comes out too small on a curve.
    const xVec3 start = game.playerPosition();
    game.runFrames(30);
    return (game.playerPosition() - start).horizontal() * 2.0f;
}

// Needs a model for the part, since the flags are read through it without a check.
bool isDrawn(HeroPart part) {
    return player.heroPart(part)->flags.has(ModelFlag::Visible);
}

TEST(PlayerControl, TheStickChoosesTheSpeed) {
    Game game{TestScene()};
    for (const auto& [push, moveClass, state] :
         {std::tuple{0.15f, MoveClass::Still, animState::idle01},
          {0.55f, MoveClass::Walk, animState::walk01},
          {0.8f, MoveClass::Run, animState::run01},
          {1.0f, MoveClass::Run, animState::run01}}) {
        SCOPED_TRACE(push);
        game.placePlayer({});
        game.holdStick({0.0f, push});
        game.runSeconds(0.5f);

        // Walking reaches 3 at half of the stick's travel, and running 7 at all of it.
        const float travel = std::clamp((-globals.pad->mainStick.y - 32) / 78.0f, 0.0f, 1.0f);
        // Pushing forward makes y negative; 32 is the dead zone and 32 + 78 = 110 the full push.
        // At y = -71 the travel is 39 / 78 = 0.5 and the speed 3; at -110 it is 1 and the speed 3
        // + 8 * 0.5 = 7.
        const float speed = travel < 0.5f ? 6.0f * travel : 3.0f + 8.0f * (travel - 0.5f);
        EXPECT_NEAR(measureVelocity(game).z, speed, 0.02f);
        EXPECT_EQ(player.moveClass, moveClass);
        EXPECT_EQ(game.animation(), state);
    }
    // The last push of the loop is still held, so this is the full speed.
    EXPECT_NEAR(measureVelocity(game).z, 7.0f, 0.02f);
    game.picture("run");

    game.releaseAll();
    ASSERT_TRUE(game.runUntilAnimation(animState::idle01, 0.1f));
    EXPECT_EQ(measureVelocity(game).length(), 0.0f);
    EXPECT_NEAR(game.playerPosition().y, 0.0f, 0.01f);
}

TEST(PlayerControl, SteersByTheCameraAndLeansIntoTurns) {
    Game game{TestScene()};
    // Turned to face +X, so that pushing up has to follow the camera and not the axes of the
    // world.
    game.placePlayer({}, 90.0f);
    game.hold(Button::Up);
    game.runSeconds(0.3f);
    EXPECT_NEAR(measureVelocity(game).x, 7.0f, 0.05f);

    // Left of +X is -Z. A run swings round rather than turning on the spot.
    game.releaseAll();
    game.holdStick({-1.0f, 0.0f});
    game.runFrames(2);
    // A run covers 7 / 60 = 0.117 in a frame. Two frames into the turn most of that is still along
    // +X, and after fifteen most of it must be along -Z.
    EXPECT_GT(sPlayer.step.lastDeltaPos.x, 0.07f);
    game.runFrames(13);
    EXPECT_LT(sPlayer.step.lastDeltaPos.z, -0.08f);
    EXPECT_LT(playerLayer().bilinear[0], 0.5f);

    game.holdStick({1.0f, 0.0f});
    // Checks the lean on each frame of the second, so that it cannot overshoot its limit for a
    // moment. The blend value then lies on the other side from that of the left turn.
    game.runWatching(1.0f, [] { EXPECT_LE(player.lean, 2.0f); });
    EXPECT_GT(playerLayer().bilinear[0], 1.2f);
}

TEST(PlayerControl, JumpsAsHighAsTheSettingsSay) {
    Game game{TestScene()};
    // Lets him settle on the ground first, so that the jump starts from a standing height.
    game.runSeconds(0.2f);
    float highest = 0.0f;
    game.hold(Button::A);
    // The height is followed across both spans, since the picture between them may fall before or
    // after the peak.
    game.runWatching(0.5f, [&] { highest = std::max(highest, game.playerPosition().y); });
    game.picture("jump");
    game.runWatching(1.5f, [&] { highest = std::max(highest, game.playerPosition().y); });
    EXPECT_NEAR(highest, 2.0f, 0.1f);
    EXPECT_EQ(player.jumpState, JumpState::Grounded);
    EXPECT_NEAR(game.playerPosition().y, 0.0f, 0.01f);
}

TEST(PlayerControl, IsPredictedAlongLinesAndCircles) {
    Game game{TestScene()};
    // Asks for the position half a second ahead, then plays that half second and gives the
    // distance between the two. Each call therefore moves the game on.
    const auto missAfterHalfASecond = [&](bool useTurning) {
        xVec3 expected;
        zEntPlayer_PredictPos(expected, 0.5f, 1.0f, useTurning);
        game.runFrames(30);
        return (game.playerPosition() - expected).length();
    };
    EXPECT_LT(missAfterHalfASecond(true), 0.01f);

    game.steer(ahead);
    game.runSeconds(1.0f);
    EXPECT_LT(missAfterHalfASecond(false), 0.1f);

    // The camera comes round after a player who holds the stick to one side.
    game.releaseAll();
    game.holdStick({1.0f, 0.0f});
    game.runSeconds(4.0f);
    EXPECT_LT(missAfterHalfASecond(true), 0.25f);
    // Without this the circle would prove little: the straight prediction has to miss by more than
    // twice what the turning one may.
    EXPECT_GT(missAfterHalfASecond(false), 0.5f);
}

TEST(PlayerControl, ShapesTheBallsStickAxisByAxis) {
    globals.g.AnalogMin = 32;
    globals.g.AnalogMax = 110;
    // An x of 45 and a y of -45 still count as centered, although AnalogMin is 32.
    EXPECT_EQ(getPadDefl({45, -45}), xVec2());
    // Each axis has its own scale: (100 - 45) / 95 for x and (86 - 45) / 82 = 0.5 for y.
    EXPECT_EQ(getPadDefl({100, 86}), (xVec2{55.0f / 95.0f, 0.5f}));
    EXPECT_EQ(getPadDefl({110, -127}), (xVec2{1.0f, -1.0f}));
    // The two sides of x differ: 110 gives the full 1, but -110 gives -(110 - 45) / 95.
    EXPECT_EQ(getPadDefl({-110, 0}), (xVec2{-65.0f / 95.0f, 0.0f}));
}

TEST(PlayerControl, IsCaughtAtAThinWallAndGetsTheStickBack) {
    TestScene scene;
    scene.solid(authoring::boxBetween({-20.0f, 0.0f, 5.0f}, {20.0f, 20.0f, 5.05f}));
    Game game(scene);
    game.placePlayer({0.0f, 5.0f, 3.9f});
    player.jumpState = JumpState::Airborne;
    player.knockBackTimer = 0.1f;
    // At 240 a second he covers 4 in one frame, from z = 3.9 to 7.9. The wall is only 0.05 thick,
    // so testing the end point alone would miss it.
    player.ent.frame->vel = ahead * 240.0f;
    game.runFrames(1);
    // Stops the throw after its one frame, so that the rest of the test does not press him against
    // the wall.
    player.ent.frame->vel = {};
    EXPECT_GT(sPlayer.stuck.sCatchCapsuleTimer, 0.0f);
    EXPECT_LT(game.playerPosition().z, 5.0f);

    game.runSeconds(1.5f);
    // Walking back to the origin shows that he obeys the stick again.
    EXPECT_TRUE(game.walkTo({0.0f, 0.0f, 0.0f}));
}

TEST(PlayerControl, NoticesLeavingTheWorld) {
    Game game{TestScene()};
    const xBox world = xEnvGetBBox(globals.sceneCur->env);
    // Starts just inside the bottom of the world's box, so the first ten frames must pass without
    // the event. Falling on takes him out of it.
    game.placePlayer({0.0f, world.lower.y + 2.0f, 0.0f});
    game.runFrames(10);
    EXPECT_EQ(game.count(authoring::Player::objectName, Event::OutOfBounds), 0);
    EXPECT_TRUE(game.runUntil(
        [&] { return game.count(authoring::Player::objectName, Event::OutOfBounds) > 0; }, 3.0f));
}

TEST(PlayerControl, SwitchesCharactersWhereTheyStand) {
    // The setting gives Grumbo a running speed of 5, which the end of the test tells apart from
    // the hero's 7.
    Game game(TestScene(), "g.CheatPlayerSwitch = 1\ngrumbo.MoveSpeed = 0.6, 2, 5, 0.1, 0.5, 1");
    game.placePlayer({3.0f, 0.0f, 4.0f}, 180.0f);
    for (const auto& [button, who] : {std::pair{Button::Right, Character::Tewla},
                                      {Button::Up, Character::Corvel},
                                      {Button::Left, Character::Grumbo}}) {
        game.tap(button);
        game.runSeconds(0.2f);
        EXPECT_TRUE(playerWears(who));
        EXPECT_LT((game.playerPosition() - xVec3{3.0f, 0.0f, 4.0f}).length(), 0.01f);
        // He was placed at 180 degrees, so his forward axis is -Z, and a change of character must
        // not turn him.
        EXPECT_NEAR(xEntGetFrame(&player.ent).at.z, -1.0f, 0.001f);
        game.picture("character" + std::to_string(static_cast<int>(who)));
    }
    game.steer(-ahead);
    game.runSeconds(0.3f);
    EXPECT_NEAR(measureVelocity(game).z, -5.0f, 0.02f);

    // While something else owns the controls, the button that chose Corvel before has no effect.
    zEntPlayerControlOff(zControlOwner::Taxi);
    game.tap(Button::Up);
    EXPECT_TRUE(playerWears(Character::Grumbo));

    // With Tewla's model gone, the event must still end at a character who has one.
    player.modelByCharacter[static_cast<int>(Character::Tewla)] = nullptr;
    game.send(authoring::Player::objectName, Event::SwitchPlayerCharacter, {2.0f});
    game.runFrames(1);
    EXPECT_TRUE(playerWears(Character::Corvel));
}

TEST(PlayerControl, TheHerosPartsComeAndGoWithHisMoves) {
    Game game{TestScene()};
    const struct {
        Button button;
        bool inAir;
        HeroPart part;
        const char* label;
    } moves[] = {
        {Button::B, false, HeroPart::Wand, "spin"},
        {Button::Y, false, HeroPart::BubbleHelmet, "bash"},
        {Button::X, true, HeroPart::BubbleShoeR, "bounce"},
    };
    for (const auto& move : moves) {
        SCOPED_TRACE(move.label);
        game.runSeconds(0.3f);
        EXPECT_FALSE(isDrawn(move.part));
        // The bounce starts from the air, so this move is preceded by a jump. The other two start
        // from the ground.
        if (move.inAir) {
            game.tap(Button::A, 20);
        }
        game.tap(move.button);
        ASSERT_TRUE(game.runUntil([&] { return isDrawn(move.part); }, 1.0f));
        game.runFrames(4);
        game.picture(move.label);
        // A part that is shown but not moved along with him would be found far from his position.
        EXPECT_LT((player.heroPart(move.part)->mat->pos - game.playerPosition()).length(), 2.0f);

        ASSERT_TRUE(game.runUntilAnimation(animState::idle01));
        // The parts are put away on the frame after idle begins, so one more is run before
        // looking.
        game.runFrames(1);
        EXPECT_FALSE(isDrawn(move.part));
        EXPECT_FALSE(player.helmetPop || player.shoePop);
        EXPECT_TRUE(isDrawn(HeroPart::Body));
        EXPECT_FALSE(isDrawn(HeroPart::ShadowBody));
    }
}

TEST(PlayerControl, TheShadowPassSwapsTheHeroForHisPlainerTwins) {
    Game game{TestScene()};
    game.runSeconds(0.3f);
    // Turns the twins on and off again with no frame between, so both looks see the same pose. The
    // wand itself is hidden in the shadow pass in either case, and its twin appears only if the
    // wand was out.
    const auto swapped = [](bool wandOut) {
        zEntPlayer_ShadowModelEnable();
        const bool inShadow = isDrawn(HeroPart::ShadowBody) && isDrawn(HeroPart::ShadowArmL) &&
                              isDrawn(HeroPart::ShadowArmR) && !isDrawn(HeroPart::Body) &&
                              !isDrawn(HeroPart::Wand) && isDrawn(HeroPart::ShadowWand) == wandOut;
        zEntPlayer_ShadowModelDisable();
        const bool back = isDrawn(HeroPart::Body) && isDrawn(HeroPart::ArmL) &&
                          isDrawn(HeroPart::ArmR) && isDrawn(HeroPart::Wand) == wandOut &&
                          !isDrawn(HeroPart::ShadowBody) && !isDrawn(HeroPart::ShadowWand);
        return inShadow && back;
    };
    // First with the wand put away, then during a spin. Restoring must not bring out a wand that
    // was hidden before.
    EXPECT_TRUE(swapped(false));
    game.tap(Button::B);
    ASSERT_TRUE(game.runUntil([] { return isDrawn(HeroPart::Wand); }, 1.0f));
    EXPECT_TRUE(swapped(true));
}

TEST(PlayerControl, TheDomeSuitGoesWithItsScene) {
    TestScene dome(testSceneCode::second);
    sample::addDomeSuit(dome);
    TestScene outside(testSceneCode::first);
    // The portals name each other's markers, so both scenes have to exist before either is linked.
    dome.portal("OUT").to(testSceneCode::first, outside.marker("DOOR", {}));
    outside.portal("IN").to(testSceneCode::second, dome.marker("DOOR", {}));
    Game game(GameOptions{.scene = testSceneCode::first, .packages = {&outside, &dome}});

    // Looks the walk up afresh on each call, since the scene may have replaced its file. Only the
    // address of the keys is compared.
    const auto walkKeys = [] {
        const xAnimTable* table = player.modelOf(Character::Corvel)->anim->table;
        return xAnimTableGetState(table, animState::walk01)->file->raw[0].keys;
    };
    const auto travel = [&](const char* portal, const char* code) {
        game.send(portal, Event::TeleportPlayer);
        return game.runUntil([&] { return game.sceneCode() == code; });
    };
    // Taken before the journey, as the return must bring back these very keys and this very body,
    // not just similar ones.
    const iAnimSKBHeader* plainKeys = walkKeys();
    const RpAtomic* plainBody = player.heroPart(HeroPart::Body)->data;
    player.shinies = 12;

    ASSERT_TRUE(travel("IN", testSceneCode::second));
    game.runSeconds(0.2f);
    game.picture("dome");
    EXPECT_NE(walkKeys(), plainKeys);
    EXPECT_NE(player.heroPart(HeroPart::Body)->data, plainBody);

    ASSERT_TRUE(travel("OUT", testSceneCode::first));
    game.runSeconds(0.2f);
    EXPECT_EQ(walkKeys(), plainKeys);
    EXPECT_EQ(player.heroPart(HeroPart::Body)->data, plainBody);
    // The change of clothes and scene leaves what he has collected alone.
    EXPECT_EQ(player.shinies, 12u);
}

TEST(PlayerControl, SomeTalkAnimationsAreNeverPickedAtRandom) {
    TestScene scene;
    // Each list serves as the name of its own model info as well, which is how the filter below
    // finds it again.
    for (const char* list : {"2, 4", "4, 3, 2, 1"}) {
        authoring::ModelInfo info;
        info.parts = {{.model = scene.block()}};
        info.parameters = {{npcTuningKey::nonRandomTalkAnims, list}};
        addModelInfo(scene, list, info);
    }
    Game game(scene);
    EXPECT_EQ(player.settings->talkAnimCount, 4);

    const auto filter = [](const char* list) {
        // Filled with 9, which is no valid choice among four, so an entry that was counted but not
        // written would show.
        std::vector<u8> anims(zPlayerSettings::maxTalkAnims, 9);
        anims.resize(load_talk_filter(anims, zEntGetModelParams(authoring::Name(list).id), 4));
        return anims;
    };
    // The list counts from 1 and the result from 0: without the second and fourth of four, the
    // first and third remain, as 0 and 2.
    EXPECT_EQ(filter("2, 4"), (std::vector<u8>{0, 2}));
    // When the list rules out every animation the first one is kept, so there is always something
    // to pick.
    EXPECT_EQ(filter("4, 3, 2, 1"), (std::vector<u8>{0}));
}

TEST(PlayerControl, RandomInputNeverGetsThroughTheWalls) {
    using authoring::boxBetween;
    TestScene scene;
    // Each round adds one wall across x and one across z. Their inner faces are at 6 - 0.5 = 5.5,
    // and they run on to 7 so that the corners overlap.
    for (const float side : {-6.0f, 6.0f}) {
        scene.solid(boxBetween({side - 0.5f, 0.0f, -7.0f}, {side + 0.5f, 20.0f, 7.0f}));
        scene.solid(boxBetween({-7.0f, 0.0f, side - 0.5f}, {7.0f, 20.0f, side + 0.5f}));
    }
    scene.solid(boxBetween({2.0f, 0.0f, 2.0f}, {6.0f, 2.5f, 6.0f}));
    // A slab that is open beneath, between 1.6 and 2, so that he can meet it from below as well as
    // from the side.
    scene.solid(boxBetween({-6.0f, 1.6f, -6.0f}, {-2.0f, 2.0f, -2.0f}));
    Game game(scene, "g.CheatPlayerSwitch = 1");

    // A is listed three times in nine, so a third of the presses are jumps on average. The three
    // directions change the character, which the setting above allows.
    constexpr Button buttons[] = {Button::A, Button::A,  Button::A,    Button::B,    Button::X,
                                  Button::Y, Button::Up, Button::Left, Button::Right};
    // A fixed seed, so that a failure can be played again.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> tilt(-1.0f, 1.0f);
    for (int change = 0; change < 300; ++change) {
        game.releaseAll();
        game.holdStick({tilt(random), tilt(random)});
        game.hold(buttons[random() % std::size(buttons)]);
        // Holds each choice for 2 to 21 frames, long enough for some moves to develop and short
        // enough to cut others off.
        game.runFrames(2 + random() % 20);

        const xVec3 pos = game.playerPosition();
        // Beyond 5.5 his position would be inside a wall. Stopping at the first such change makes
        // the message name the one that let him in.
        ASSERT_TRUE(std::fabs(pos.x) < 5.5f && std::fabs(pos.z) < 5.5f && pos.y > -0.6f)
            << change << ": " << game.animation() << " at " << pos.x << " " << pos.y << " "
            << pos.z;
    }
    game.releaseAll();
    // Once the input ends he must find his own way back to idle, which shows that no mixture of
    // moves left him stuck in a state.
    EXPECT_TRUE(game.runUntilAnimation(animState::idle01, 8.0f)) << game.animation();
}

}  // namespace
