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
        !turnUntilMarked(game, game.position(target), game.object(target))) {
        return false;
    }
    return hurl(game) &&
           game.runUntil([&] { return game.count(target, Event::HitByThrowable) > hits; }, 3.0f);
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
