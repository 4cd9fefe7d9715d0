#include <gtest/gtest.h>

#include "bosses/double/zNPCB_QZ1.h"
#include "sample/pieces/travel.h"
#include "sample/scenes/dreamPlan.h"
#include "sample/scenes/sceneCodes.h"
#include "tests/sample/routes.h"
#include "world/flow/zGlobals.h"

namespace {

constexpr const char* boss = sample::dream::heroDoubleName;

/// Each is parked far overhead while its arm is up.
constexpr float armDownBelow = 5.0f;

struct Arm {
    const char* target;
    const char* gourd;
};
constexpr Arm arms[] = {{qz1ArmTargetNames[0], "DREAM GOURD 0"},
                        {qz1ArmTargetNames[1], "DREAM GOURD 1"}};

bool isDown(Game& game, const char* target) {
    return game.position(target).y < armDownBelow;
}

/// How many times he turns back to the target when its mark has gone by the time he would throw:
/// the keys turn him by eighths of a turn, and a target near the edge of his aim is marked at one
/// look and not at the next.
constexpr int aimings = 3;

/// Turns to the target until it is marked and throws once it still is as he lets go.
bool throwWhileMarked(Game& game, const char* target) {
    const xBase& aimedAt = game.object(target);
    for (int aiming = 0; aiming < aimings; ++aiming) {
        if (!turnUntilMarked(game, game.position(target), aimedAt)) {
            return false;
        }
        if (hurl(game, &aimedAt)) {
            return true;
        }
    }
    return false;
}

}  // namespace

bool throwAtArm(Game& game, const char* target, const char* gourd) {
    const xVec3 fruit = game.position(gourd);
    const xVec3 outward = (fruit - game.position(boss)).horizontal().normal();
    const int hits = game.count(target, Event::HitByThrowable);
    // He lifts the gourd as the fists rise and waits with it, so that their time on the floor is
    // spent only on turning to the target and throwing.
    if (!follow(game, {fruit + outward * 2.8f}) || !settle(game) ||
        !game.runUntil([&] { return !isDown(game, target); }, 30.0f) ||
        !lift(game, gourd, outward) ||
        !game.runUntil([&] { return isDown(game, target); }, 30.0f) ||
        !throwWhileMarked(game, target)) {
        return false;
    }
    return game.runUntil([&] { return game.count(target, Event::HitByThrowable) > hits; }, 3.0f);
}

void playDream(Game& game) {
    ASSERT_TRUE(settle(game));
    ASSERT_EQ(gCurrentPlayer, Character::Grumbo);
    for (const Arm& arm : arms) {
        ASSERT_TRUE(throwAtArm(game, arm.target, arm.gourd))
            << arm.target << " from " << game.playerPosition().x << ", " << game.playerPosition().z;
    }
    ASSERT_TRUE(
        game.runUntil([&] { return game.isVisible(sample::dream::dreamSpatulaName); }, 3.0f));
    ASSERT_TRUE(collectSpatula(game, sample::dream::dreamSpatulaName));
    ASSERT_TRUE(passGateway(game, sample::homeGateway, sample::sceneCode::town));
}

TEST(Routes, Dream) {
    Game game({.scene = sample::sceneCode::dream});
    gCurrentPlayer = Character::Grumbo;
    playDream(game);
    EXPECT_EQ(globals.player.spatulas, 1u);
}
