/*
 * Feeds simulated controller states through xPadUpdate and checks what arrives in mPad[0]:
 * buttons, edges, sticks and repeats, and then the rumble queue. Time passes only through those
 * updates, so a test controls it step by step. The game mode and the rumble option are globals,
 * which the fixture sets again before each test.
 */
#include <gtest/gtest.h>

#include "foundation/input/zRumble.h"
#include "platform/console/faults.h"
#include "world/flow/zGameState.h"
#include "world/flow/zGlobals.h"

using host::Button;

namespace {

class Pad : public testing::Test {
protected:
    Pad() {
        gGameMode = eGameMode::Game;
        globals.rumbleOn = true;
        xPadInit();
        xPadEnable(0);
    }

    static void hold(const host::Controller& controller, float dt = 0.1f) {
        host::holdController(controller);
        xPadUpdate(0, dt);
    }

    /// A "#" for each of `steps` tenths of a second in which `button` is pressed.
    std::string presses(const host::Controller& controller, PadButton button, int steps) {
        std::string pattern;
        for (int i = 0; i < steps; ++i) {
            hold(controller);
            pattern += pad.pressed.has(button) ? '#' : '.';
        }
        return pattern;
    }

    _tagxPad& pad = mPad[0];
};

TEST_F(Pad, ShouldersDependOnZAndOnHowFarTheTriggerIsPulled) {
    // Z adds 0x100000 and moves the shoulders to other bits: a right trigger gives 0x1000 alone
    // but 0x2000 with Z, a left one 0x100 or 0x200. A trigger counts from 24 units of its range,
    // not at 23.
    const std::pair<host::Controller, u32> cases[] = {
        {{.buttons = {Button::A, Button::B, Button::Start, Button::Left}}, 0x90081},
        {{.buttons = {Button::X, Button::L, Button::Up}}, 0x20110},
        {{.buttons = {Button::Z, Button::R}}, 0x102000},
        {{.buttons = Button::Z, .leftTrigger = 1.0f}, 0x100200},
        {{.rightTrigger = 23.0f / padTriggerRange}, 0},
        {{.rightTrigger = 24.0f / padTriggerRange}, 0x1000}};
    for (const auto& [controller, bits] : cases) {
        hold(controller);
        EXPECT_EQ(pad.on.raw(), bits);
    }
}

TEST_F(Pad, EdgesAndTimesFollowTheButtonsWhileThereIsData) {
    constexpr int bitOfA = 16;
    EXPECT_EQ(presses({.buttons = Button::A}, PadButton::A, 3), "#..");
    EXPECT_FLOAT_EQ(pad.heldTime[bitOfA], 0.3f);

    // Without data the pad keeps its last buttons, so the empty controller does not release A
    // until the error is gone.
    console::setPadError(PADError::Transfer);
    hold({});
    EXPECT_EQ(pad.on, PadButton::A);

    console::setPadError(PADError::None);
    hold({});
    EXPECT_EQ(pad.released, PadButton::A);
    EXPECT_FLOAT_EQ(pad.releasedTime[bitOfA], 0.1f);
    EXPECT_FALSE(xPadUpdate(1, 0.1f));
}

TEST_F(Pad, SticksAreScaledWithYDownward) {
    hold({.stick = {0.5f, 1.0f}, .cameraStick = {-1.0f, -2.0f}});
    // 0.5 * 127 = 63.5 rounds to 64, y changes sign, and -2 is capped at -1 before it is scaled.
    EXPECT_EQ(std::pair(+pad.mainStick.x, +pad.mainStick.y), std::pair(64, -127));
    EXPECT_EQ(std::pair(+pad.secondStick.x, +pad.secondStick.y), std::pair(-127, 127));

    pad.mainStick = {5, -55};
    pad.secondStick = {-10, 10};
    xPadNormalizeAnalog(&pad, 10, 100);
    // With a dead zone of 10 and full deflection at 100, 5 becomes 0 and -55 becomes -(55 - 10) /
    // 90 = -0.5.
    EXPECT_EQ(pad.analog[0].offset, (xVec2{0.0f, -0.5f}));
    EXPECT_FLOAT_EQ(pad.analog[0].magnitude, 0.5f);
    EXPECT_NEAR(pad.analog[0].angle, 4.712f, 0.001f);
    EXPECT_EQ(pad.analog[1].direction, (xVec2{1.0f, 0.0f}));
    EXPECT_EQ(pad.analog[1].magnitude, 0.0f);
}

TEST_F(Pad, DirectionsRepeatOnlyInMenus) {
    const host::Controller stickRight = {.stick = {1.0f, 0.0f}};
    const host::Controller upAndDown = {.buttons = {Button::Up, Button::Down}};
    EXPECT_EQ(presses(stickRight, PadButton::Right, 6), "......");
    EXPECT_EQ(presses(upAndDown, PadButton::Up, 6), "#.....");

    gGameMode = eGameMode::Pause;
    // In a menu the stick acts as a direction button, and holding it counts as a new press after
    // four steps, here 0.4 s.
    EXPECT_EQ(presses(stickRight, PadButton::Right, 6), "#...#.");
    hold({});
    EXPECT_EQ(presses(stickRight, PadButton::Right, 2), "#.");
    EXPECT_EQ(presses(upAndDown, PadButton::Up, 6), "#...#.");
    EXPECT_EQ(presses(upAndDown, PadButton::Down, 6), "......");
}

TEST_F(Pad, RumbleEffectsRunInTurn) {
    const auto hundredthsOfRumble = [] {
        int steps = 0;
        for (; host::rumbling(); ++steps) {
            // Slightly more than a hundredth, so that rounding in the summed time cannot cost an
            // extra step.
            hold({}, 0.0101f);
        }
        return steps;
    };
    zRumbleStart(_tagTWRumbleType::LongerBuzz);
    zRumbleStart(_tagTWRumbleType::LightThenMedium);
    EXPECT_EQ(hundredthsOfRumble(), 5 + 15 - 1) << "the step of the hand-over counts for both";

    // Half way to the limit of 25 leaves half of the 0.2 s, which is 10 steps.
    zRumbleStartDistance(0, 12.5f, 25.0f, _tagRumbleType::Medium, 0.2f);
    EXPECT_EQ(hundredthsOfRumble(), 10);
    zRumbleStartDistance(0, 30.0f, 25.0f, _tagRumbleType::Medium, 0.2f);
    zRumbleStartDistance(0, 0.0f, 0.0f, _tagRumbleType::Medium, 0.2f);
    zRumbleStart(static_cast<_tagTWRumbleType>(19));
    globals.rumbleOn = false;
    zRumbleStart(_tagTWRumbleType::Slam);
    EXPECT_FALSE(host::rumbling());
}

TEST_F(Pad, TheRumbleQueueFillsUpAndIsFreedByDisabling) {
    const auto fillQueue = [] {
        int accepted = 0;
        // No update runs here, so no effect expires and the loop ends only when the queue refuses
        // one.
        while (xPadAddRumble(0, _tagRumbleType::Light, 1.0f, RumbleOrder::Append, 0)) {
            ++accepted;
        }
        return accepted;
    };
    EXPECT_EQ(fillQueue(), 32);
    xPadRumbleEnable(0, false);
    EXPECT_FALSE(host::rumbling());
    EXPECT_EQ(fillQueue(), 0);
    xPadRumbleEnable(0, true);
    // The full 32 fit again, so disabling dropped the queued effects instead of pausing them.
    EXPECT_EQ(fillQueue(), 32);
}

}  // namespace
