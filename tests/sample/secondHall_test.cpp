/// The works' second hall as a newcomer meets it: what its yards hold, and that each can be looked
/// over from its gate before the fight.

#include <gtest/gtest.h>

#include <algorithm>

#include "npc/brain/xPsyche.h"
#include "npc/common/zNPCCommon.h"
#include "sample/scenes/sceneCodes.h"
#include "sample/scenes/worksPlan.h"
#include "tests/harness/Game.h"
#include "tests/sample/routes.h"
#include "world/flow/zGlobals.h"

namespace {

using namespace sample::works;

/// Just inside the yard, numbered from 1, through the gate of the one before.
xVec3 gateOf(int yard) {
    return yardExit(yard - 1) + xVec3{0, 0, 1};
}

// The Chuck throws at anyone within four fifths of its reach, which its wide arena makes long: its
// home lies far enough north that the way in is beyond that.
TEST(SecondHall, AGrumboWaitingAtTheChucksGateIsLeftAloneUntilHeComesIn) {
    Game game({.scene = sample::sceneCode::works});
    gCurrentPlayer = Character::Grumbo;
    game.placePlayer(gateOf(10));
    const zNPCCommon& chuck = game.find<zNPCCommon>(chuckName);
    const auto alert = [&] { return chuck.psy_instinct->GIDInStack(GoalId::Alert) != nullptr; };
    const u32 health = globals.player.health;
    u32 lowest = health;
    bool noticed = false;
    game.runWatching(6.0f, [&] {
        noticed = noticed || alert();
        lowest = std::min(lowest, globals.player.health);
    });
    EXPECT_FALSE(noticed);
    EXPECT_EQ(lowest, health);

    game.walkTo(gateOf(10) + xVec3{0, 0, 4}, 0.3f);
    EXPECT_TRUE(game.runUntil(alert, 2.0f)) << "a few steps in, it comes for him";
}

// The works' spatula stands behind the machine, and shows only once the machine has blown up.
TEST(SecondHall, TheSpatulaBehindTheMachineShowsWhenItDies) {
    Game game({.scene = sample::sceneCode::works});
    game.placePlayer(yardExit(lastYard) + xVec3{0, 0, 2});
    game.runSeconds(0.5f);
    EXPECT_FALSE(game.isVisible(worksSpatulaName));
    zNPCCommon& machine = game.find<zNPCCommon>(duplotronName);
    ASSERT_TRUE(strikeTheMachine(game, machine));
    EXPECT_TRUE(game.runUntil([&] { return game.isVisible(worksSpatulaName); }, 2.0f));
    EXPECT_GT(game.count(worksSpatulaName, Event::CollisionVisibleOn), 0);
}

}  // namespace
