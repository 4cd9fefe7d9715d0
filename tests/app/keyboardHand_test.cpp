// The keyboard hand that tests can play through, as a person at the keys.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "authoring/art/shapes.h"
#include "tests/harness/Game.h"
#include "tests/harness/TestScene.h"

namespace {

using host::Controller;

TEST(KeyboardHand, RoundsEachStickToTheKeysAtFullTilt) {
    struct Case {
        xVec2 stick;
        xVec2 keys;
    };
    for (const Case& c : {Case{{0.0f, 0.0f}, {0.0f, 0.0f}}, Case{{0.03f, -0.02f}, {0.0f, 0.0f}},
                          Case{{0.0f, 0.2f}, {0.0f, 1.0f}}, Case{{0.3f, 0.9f}, {0.0f, 1.0f}},
                          Case{{0.5f, 0.6f}, {1.0f, 1.0f}}, Case{{-0.7f, 0.7f}, {-1.0f, 1.0f}},
                          Case{{-1.0f, -0.3f}, {-1.0f, 0.0f}}, Case{{0.4f, -0.5f}, {1.0f, -1.0f}},
                          Case{{0.1f, -1.0f}, {0.0f, -1.0f}}}) {
        const xVec2 keys = onKeys(c.stick);
        EXPECT_EQ(keys.x, c.keys.x) << c.stick.x << ", " << c.stick.y;
        EXPECT_EQ(keys.y, c.keys.y) << c.stick.x << ", " << c.stick.y;
    }
}

TEST(KeyboardHand, WalksWithTheGentleKeyWhereLessThanAFullPushIsAsked) {
    struct Case {
        xVec2 stick;
        xVec2 keys;
    };
    const float gentle = host::gentleKeyPush;
    const float gentleDiagonal = gentle * std::sqrt(0.5f);
    for (const Case& c : {Case{{0.0f, 0.0f}, {0.0f, 0.0f}}, Case{{0.0f, 0.2f}, {0.0f, gentle}},
                          Case{{-0.4f, 0.0f}, {-gentle, 0.0f}},
                          Case{{0.3f, -0.3f}, {gentleDiagonal, -gentleDiagonal}},
                          Case{{0.0f, 0.8f}, {0.0f, 1.0f}}, Case{{0.7f, 0.7f}, {1.0f, 1.0f}}}) {
        const xVec2 keys = onMovementKeys(c.stick);
        EXPECT_FLOAT_EQ(keys.x, c.keys.x) << c.stick.x << ", " << c.stick.y;
        EXPECT_FLOAT_EQ(keys.y, c.keys.y) << c.stick.x << ", " << c.stick.y;
    }
    KeyboardHand hand({.reactionFrames = 0});
    const Controller held = hand.pass({.stick = {0.0f, 0.3f}, .cameraStick = {0.0f, 0.3f}});
    EXPECT_FLOAT_EQ(held.stick.y, gentle);
    EXPECT_FLOAT_EQ(held.cameraStick.y, 1.0f) << "Shift walks; it does not slow the camera";
}

/// What the hand holds in each of that many frames, asked for `wanted(frame)`.
std::vector<Controller> play(KeyboardHand& hand, int frames,
                             const std::function<Controller(int)>& wanted) {
    std::vector<Controller> held;
    for (int frame = 0; frame < frames; ++frame) {
        held.push_back(hand.pass(wanted(frame)));
    }
    return held;
}

TEST(KeyboardHand, DoesEachChangeAReactionLaterAndInOrder) {
    KeyboardHand hand({.reactionFrames = 12});
    const Controller jump = {.buttons = Button::A, .stick = {0.2f, 0.9f}};
    const Controller run = {.stick = {1.0f, 0.1f}};
    // A jump asked in frame 0 and a run in frame 3, kept to the end.
    const auto held = play(hand, 20, [&](int frame) { return frame < 3 ? jump : run; });
    const Controller jumpOnKeys = {.buttons = Button::A, .stick = {0.0f, 1.0f}};
    const Controller runOnKeys = {.stick = {1.0f, 0.0f}};
    for (int frame = 0; frame < 20; ++frame) {
        const Controller expected = frame < 12 ? Controller{} : frame < 15 ? jumpOnKeys : runOnKeys;
        EXPECT_EQ(held[frame], expected) << frame;
    }
}

TEST(KeyboardHand, WithoutAReactionOnlyRoundsAndLetsTheTriggersGo) {
    KeyboardHand hand({.reactionFrames = 0});
    const Controller pushed = {.buttons = Button::B, .stick = {-0.6f, -0.5f}, .leftTrigger = 0.7f};
    EXPECT_EQ(hand.pass(pushed), (Controller{.buttons = Button::B, .stick = {-1.0f, -1.0f}}));
}

TEST(KeyboardHand, OvershootsStickChangesByAFewFramesButKeepsButtonsOnTime) {
    constexpr int reaction = 12;
    constexpr int overshoot = 3;
    KeyboardHand hand({.reactionFrames = reaction, .overshootFrames = overshoot, .seed = 7});
    // The stick turns every 20 frames, and B goes down 10 frames after each turn.
    const auto wanted = [](int frame) {
        const bool right = frame / 20 % 2 == 0;
        return Controller{.buttons = frame % 20 >= 10 ? Flags<Button>(Button::B) : Flags<Button>(),
                          .stick = {right ? 1.0f : -1.0f, 0.0f}};
    };
    const auto held = play(hand, 400, wanted);
    std::set<int> lates;
    for (int turn = 20; turn < 380; turn += 20) {
        int late = 0;
        while (held[turn + reaction + late].stick != wanted(turn).stick) {
            ++late;
        }
        EXPECT_LE(late, overshoot) << turn;
        lates.insert(late);
        // Let go with the turn, and pressed again a reaction after it was asked.
        EXPECT_FALSE(held[turn + reaction + late].buttons.has(Button::B)) << turn;
        EXPECT_FALSE(held[turn + 10 + reaction - 1].buttons.has(Button::B)) << turn;
        EXPECT_TRUE(held[turn + 10 + reaction].buttons.has(Button::B)) << turn;
    }
    EXPECT_GT(lates.size(), 1u) << "the overshoot varies";
}

/// A push from rest comes a reaction later, on time, and the overshoot only holds it longer: a
/// short tap of the stick is never cut shorter than asked.
TEST(KeyboardHand, HoldsATapOfTheStickFromRestAtLeastAsLongAsAsked) {
    constexpr int reaction = 12;
    constexpr int overshoot = 3;
    constexpr int tapFrames = 2;
    constexpr int tapEvery = 20;
    std::set<int> lengths;
    for (u32 seed = 1; seed <= 12; ++seed) {
        KeyboardHand hand({.reactionFrames = reaction, .overshootFrames = overshoot, .seed = seed});
        const auto held = play(hand, 10 * tapEvery, [](int frame) {
            return Controller{.stick = frame % tapEvery < tapFrames ? xVec2{1.0f, 0.0f} : xVec2{}};
        });
        for (int tap = 0; tap + tapEvery <= static_cast<int>(held.size()); tap += tapEvery) {
            const int pushed = tap + reaction;
            EXPECT_EQ(held[pushed - 1].stick, xVec2{}) << "seed " << seed << ", tap at " << tap;
            int length = 0;
            while (held[pushed + length].stick != xVec2{}) {
                ++length;
            }
            EXPECT_GE(length, tapFrames) << "seed " << seed << ", tap at " << tap;
            EXPECT_LE(length, tapFrames + overshoot) << "seed " << seed << ", tap at " << tap;
            lengths.insert(length);
        }
    }
    EXPECT_GT(lengths.size(), 1u) << "the let-go overshoots";
}

/// A tap asked just after a turn of the stick comes after the turn, however long the old
/// direction is held, and is held for a frame at the least.
TEST(KeyboardHand, KeepsATapThatFollowsATurnHeldLong) {
    std::set<int> lates;
    for (u32 seed = 1; seed <= 12; ++seed) {
        KeyboardHand hand({.reactionFrames = 12, .overshootFrames = 3, .seed = seed});
        hand.pass({.stick = {1.0f, 0.0f}});
        // The stick is let go in frame 20, and A tapped in frames 21 and 22.
        const auto held = play(hand, 40, [](int frame) {
            const int since = frame + 1;
            return Controller{
                .buttons = since == 21 || since == 22 ? Flags<Button>(Button::A) : Flags<Button>(),
                .stick = since < 20 ? xVec2{1.0f, 0.0f} : xVec2{}};
        });
        const auto firstPress = std::ranges::find_if(
            held, [](const Controller& keys) { return keys.buttons.has(Button::A); });
        ASSERT_NE(firstPress, held.end()) << "seed " << seed;
        EXPECT_EQ(firstPress->stick, xVec2{}) << "seed " << seed;
        lates.insert(static_cast<int>(firstPress - held.begin()));
    }
    EXPECT_GT(lates.size(), 1u) << "the turn was held long for some seeds";
}

TEST(KeyboardHand, SettingsAreReadFromText) {
    const auto twelve = KeyboardHandSettings::parse("12");
    ASSERT_TRUE(twelve);
    EXPECT_EQ(twelve->reactionFrames, 12);
    EXPECT_EQ(twelve->overshootFrames, 0);
    const auto overshooting = KeyboardHandSettings::parse("9:4");
    ASSERT_TRUE(overshooting);
    EXPECT_EQ(overshooting->reactionFrames, 9);
    EXPECT_EQ(overshooting->overshootFrames, 4);
    EXPECT_EQ(overshooting->seed, KeyboardHandSettings{}.seed);
    const auto seeded = KeyboardHandSettings::parse("9:4:16");
    ASSERT_TRUE(seeded);
    EXPECT_EQ(seeded->overshootFrames, 4);
    EXPECT_EQ(seeded->seed, 16u);
    for (const char* bad : {"", "x", "12:", "-1", "3:-2", "3;2", "3:2:", "3:2:-1", "3:2:1:0",
                            "12 "}) {
        EXPECT_FALSE(KeyboardHandSettings::parse(bad)) << '"' << bad << '"';
    }
    EXPECT_FALSE(KeyboardHandSettings::parse(nullptr));
}

TEST(KeyboardHand, AGameWithOnePlaysThroughIt) {
    TestScene scene;
    Game game({.scene = scene.code(),
               .packages = {&scene},
               .keyboardHand = KeyboardHandSettings{.reactionFrames = 12}});
    game.holdStick({0.3f, 0.9f});
    game.runFrames(12);
    EXPECT_EQ(host::controller(), Controller{});
    game.runFrames(1);
    EXPECT_EQ(host::controller(), (Controller{.stick = {0.0f, 1.0f}}));
}

/// A tap that a wall keeps from taking him nearer did not take him too far: he goes on tapping as
/// long as before, rather than shortening his taps until they cannot set him going.
TEST(KeyboardHand, AWalkHeldBackByAWallKeepsTheLengthOfItsTaps) {
    TestScene scene;
    scene.solid(authoring::boxBetween({-5.0f, 0.0f, 1.0f}, {5.0f, 3.0f, 2.0f}));
    Game game({.scene = scene.code(),
               .packages = {&scene},
               .keyboardHand = KeyboardHandSettings{.reactionFrames = 12}});
    game.placePlayer({0, 0, 0});
    game.runFrames(30);
    std::vector<int> taps;
    int held = 0;
    game.watchEachFrame([&] {
        if (host::controller().stick != xVec2{}) {
            ++held;
        } else if (held > 0) {
            taps.push_back(held);
            held = 0;
        }
    });
    EXPECT_FALSE(game.walkTo({0, 0, 2.2f}, 0.2f, 6.0f));
    game.watchEachFrame({});
    ASSERT_GE(taps.size(), 4u);
    // The first tap takes him up to the wall; those after it find him there.
    EXPECT_GE(taps.back(), taps[1] - 1) << "taps of " << taps[1] << " dwindled to " << taps.back();
}

/// A hero who runs on the ground is led by how far he is seen to go from frame to frame, so that
/// one who lets go when his lead is at a place stops there.
TEST(KeyboardHand, TheLeadIsWhereARunningHeroStopsIfLetGoNow) {
    TestScene scene;
    Game game({.scene = scene.code(),
               .packages = {&scene},
               .keyboardHand = KeyboardHandSettings{.reactionFrames = 12}});
    game.placePlayer({0, 0, 0});
    game.runFrames(30);
    EXPECT_EQ(game.playerLead(), game.playerPosition()) << "standing";
    game.steer({0, 0, 1});
    game.runFrames(40);
    const xVec3 lead = game.playerLead();
    EXPECT_GT((lead - game.playerPosition()).z, 1.0f);
    game.holdStick({});
    game.runFrames(30);
    EXPECT_NEAR((lead - game.playerPosition()).horizontal().length(), 0.0f, 0.2f);
    game.placePlayer({5, 0, 0});
    game.runFrames(1);
    EXPECT_EQ(game.playerLead(), game.playerPosition()) << "set down elsewhere";
}

}  // namespace
