#include <gtest/gtest.h>

#include <string>
#include <string_view>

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

/// Where a fist comes down, in the frame of the double facing him: ahead of its sides, ten units
/// off, the left one on the side of its right row, where the left arm lies in its model.
constexpr float fistAhead = 4.5f;
constexpr float fistAside = 8.6f;
/// About where he stands to lift a gourd, from its middle.
constexpr float liftStandOff = 1.25f;

struct Arm {
    const char* target;
    std::string gourd;
};
const Arm arms[] = {{qz1ArmTargetNames[0], sample::dream::gourdName(0)},
                    {qz1ArmTargetNames[1], sample::dream::gourdName(1)}};

bool isDown(Game& game, const char* target) {
    return game.position(target).y < armDownBelow;
}

/// Where the fist with that target comes down once the double has turned to face a hero standing
/// at `stand`, as it does while its fists are up.
xVec3 fistLanding(Game& game, std::string_view target, const xVec3& stand) {
    const xVec3 centre = game.position(boss);
    const xVec3 ahead = (stand - centre).horizontal().normal();
    const xVec3 aside = {ahead.z, 0, -ahead.x};
    const float side = target == qz1ArmTargetNames[0] ? 1.0f : -1.0f;
    return centre + ahead * fistAhead + aside * (fistAside * side);
}

/// The side of the gourd that he lifts it from, so that he ends facing where the fist will come
/// down. The double turns to him as he moves, so the place is found by a few steps of guessing.
xVec3 sideToLiftFrom(Game& game, std::string_view target, const xVec3& fruit,
                     const xVec3& outward) {
    xVec3 from = outward;
    for (int guess = 0; guess < 3; ++guess) {
        const xVec3 stand = fruit + from * liftStandOff;
        from = (stand - fistLanding(game, target, stand)).horizontal().normal();
    }
    return from;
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
    // He lifts the gourd as the fists rise, from the side that leaves him facing where the fist
    // will come down, and waits with it: so their time on the floor is spent only on the throw and
    // not on turning, which on the keys, by eighths of a turn in taps, takes a second or more. He
    // does not lift it sooner, as it bursts in his hands after a while.
    const xVec3 from = sideToLiftFrom(game, target, fruit, outward);
    if (!follow(game, {fruit + from * 2.8f}) || !settle(game) ||
        !game.runUntil([&] { return !isDown(game, target); }, 30.0f) || !lift(game, gourd, from) ||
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
        ASSERT_TRUE(throwAtArm(game, arm.target, arm.gourd.c_str()))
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
