#include <gtest/gtest.h>

#include "enemies/robot/zNPCTypeRobot.h"
#include "sample/scenes/worksPlan.h"
#include "tests/sample/routes.h"
#include "world/flow/zGlobals.h"

namespace {

using namespace sample::works;

/// Corvel's spin reaches a robot this near, and he starts it as one comes.
constexpr float spinReach = 1.6f;
/// He waits for them this far inside the yard's gap.
constexpr float waitInside = 5.0f;

zNPCRobot* nearestStanding(Game& game, const std::vector<std::string>& robots) {
    zNPCRobot* nearest = nullptr;
    for (const std::string& name : robots) {
        zNPCRobot& robot = game.find<zNPCRobot>(name);
        const auto distance = [&](const zNPCRobot& one) {
            return (one.Pos() - game.playerPosition()).horizontal().length();
        };
        if (robot.IsDying() == npcAlive && (!nearest || distance(robot) < distance(*nearest))) {
            nearest = &robot;
        }
    }
    return nearest;
}

/// Lets the robots come, and spins at each as it does, until all are beaten.
bool spinThrough(Game& game, int yard, const std::vector<std::string>& robots,
                 float seconds = 60.0f) {
    const xVec3 post = yardCentre(yard) - xVec3{0, 0, yardDepth / 2 - waitInside};
    for (int frame = 0; frame < seconds * 60.0f; ++frame) {
        zNPCRobot* robot = nearestStanding(game, robots);
        if (!robot) {
            game.releaseAll();
            return true;
        }
        const xVec3 way = (robot->Pos() - game.playerPosition()).horizontal();
        const xVec3 home = (post - game.playerPosition()).horizontal();
        if (way.length() < spinReach) {
            game.steer(way, 0.2f);
            game.tap(Button::B, 1);
        } else if (home.length() > 0.5f) {
            game.steer(home);
        } else {
            game.steer(way, 0.0f);
        }
        game.runFrames(1);
    }
    game.releaseAll();
    return false;
}

/// Through the yard's gate, once it has sunk.
bool leaveYard(Game& game, int yard) {
    const std::string gate = "YARD " + std::to_string(yard) + " GATE";
    return game.runUntil([&] { return game.position(gate).y < -3.0f; }, 5.0f) &&
           game.walkTo(yardExit(yard) + xVec3{0, 0, 3}, 0.8f);
}

}  // namespace

void playWorks(Game& game) {
    ASSERT_TRUE(settle(game));
    ASSERT_TRUE(game.walkTo(yardCentre(1) - xVec3{0, 0, yardDepth / 2 - waitInside}, 0.8f));
    ASSERT_TRUE(spinThrough(game, 1, {"ZURUVU 1", "ZURUVU 2"}));
    ASSERT_TRUE(leaveYard(game, 1));
    ASSERT_TRUE(collectSpatula(game, "WORKS SPATULA"));
    ASSERT_TRUE(passGateway(game, "TO TOWN", "MD01"));
}
