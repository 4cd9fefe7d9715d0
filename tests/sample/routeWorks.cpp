#include <gtest/gtest.h>

#include "enemies/robot/zNPCTypeRobot.h"
#include "npc/brain/xPsyche.h"
#include "sample/scenes/worksPlan.h"
#include "tests/sample/routes.h"
#include "world/flow/zGlobals.h"

namespace {

using namespace sample::works;

/// Corvel's spin reaches a robot this near, and he starts it as one comes.
constexpr float spinReach = 1.6f;
/// He waits for them this far inside the yard's gap.
constexpr float waitInside = 5.0f;

float distanceTo(Game& game, const zNPCRobot& robot) {
    return (robot.Pos() - game.playerPosition()).horizontal().length();
}

/// Of those still standing, the first in the list, or the nearest.
enum class Pick { First, Nearest };

zNPCRobot* standing(Game& game, const std::vector<std::string>& robots, Pick pick) {
    zNPCRobot* chosen = nullptr;
    for (const std::string& name : robots) {
        zNPCRobot& robot = game.find<zNPCRobot>(name);
        if (robot.IsDying() != npcAlive) {
            continue;
        }
        if (pick == Pick::First) {
            return &robot;
        }
        if (!chosen || distanceTo(game, robot) < distanceTo(game, *chosen)) {
            chosen = &robot;
        }
    }
    return chosen;
}

/// Whether to wait for the robots or go after them, in the order given. The BzzTs keep their
/// distance, and the Chomper breathes from further off than the spin reaches.
enum class Tactic { Wait, Chase };

/// Spins at each robot that comes near, until all are beaten.
bool spinThrough(Game& game, int yard, const std::vector<std::string>& robots,
                 Tactic tactic = Tactic::Wait, float seconds = 60.0f) {
    const xVec3 post = yardCentre(yard) - xVec3{0, 0, yardDepth / 2 - waitInside};
    for (int frame = 0; frame < seconds * 60.0f; ++frame) {
        const zNPCRobot* nearest = standing(game, robots, Pick::Nearest);
        if (!nearest) {
            game.releaseAll();
            return true;
        }
        const xVec3 toNearest = (nearest->Pos() - game.playerPosition()).horizontal();
        const xVec3 toPost = (post - game.playerPosition()).horizontal();
        if (toNearest.length() < spinReach) {
            game.steer(toNearest, 0.2f);
            game.tap(Button::B, 1);
        } else if (tactic == Tactic::Chase) {
            game.steer(
                (standing(game, robots, Pick::First)->Pos() - game.playerPosition()).horizontal());
        } else if (toPost.length() > 0.5f) {
            game.steer(toPost);
        } else {
            game.steer(toNearest, 0.0f);
        }
        game.runFrames(1);
    }
    game.releaseAll();
    return false;
}

/// Straight to `target`, or round the end of the low wall in the BzzTs' yard when it is in the way.
bool walkRound(Game& game, const xVec3& target, float reach) {
    const xVec3 from = game.playerPosition();
    const xVec3 way = worksWayTo(from, target);
    if (way != (target - from).horizontal() && !game.walkTo(from + way, 0.8f)) {
        return false;
    }
    return game.walkTo(target, reach);
}

/// Through the yard's gate, once it has sunk.
bool leaveYard(Game& game, int yard) {
    const std::string gate = "YARD " + std::to_string(yard) + " GATE";
    return game.runUntil([&] { return game.position(gate).y < -3.0f; }, 5.0f) &&
           walkRound(game, yardExit(yard) + xVec3{0, 0, 3}, 0.8f);
}

/// The shorts at the gate of each of the later yards, unless the way out of the last yard went
/// over them.
bool mend(Game& game, int yard) {
    const std::string shorts = "YARD " + std::to_string(yard) + " SHORTS";
    const bool mended = game.runUntil(
        [&] {
            game.steer((game.position(shorts) - game.playerPosition()).horizontal());
            return globals.player.health == globals.player.maxHealth || !game.isVisible(shorts);
        },
        10.0f);
    game.releaseAll();
    return mended;
}

/// Clear of the low wall in the BzzTs' yard, on the way home.
constexpr xVec3 besideTheWall = {-5, 0, -3};

/// Back through the gaps of the yards, round the BzzTs' wall, into the hall.
bool walkHome(Game& game) {
    for (int yard = yardCount; yard >= 1; --yard) {
        if (!game.walkTo(yardExit(yard), 0.8f) ||
            !game.walkTo(yardCentre(yard) + besideTheWall, 1.0f) ||
            !game.walkTo(yardExit(yard - 1) + xVec3{0, 0, 1}, 0.8f)) {
            return false;
        }
    }
    return true;
}

/// From the last of the second hall's yards back through their gaps to the court.
bool walkBackToTheCourt(Game& game, int fromYard) {
    for (int yard = fromYard; yard > firstHallYards; --yard) {
        const xVec3 south = yard == firstHallYards + 1 ? courtExit : yardExit(yard - 1);
        if (!game.walkTo(yardExit(yard), 0.8f) || !game.walkTo(south + xVec3{0, 0, 1}, 0.8f)) {
            return false;
        }
    }
    return game.walkTo(courtExit - xVec3{0, 0, 2}, 0.8f);
}

}  // namespace

/// The Doraro-Zoru never notices the hero walking: he runs to the edge of its cone, walks up to it
/// from there, and spins.
bool walkUpToTheSleeper(Game& game, const zNPCRobot& robot, float seconds) {
    constexpr float walking = 0.4f;
    const float outside = robot.cfg_npc->DetectRadius + 2.0f;
    const xVec3 edge =
        robot.Pos() + (game.playerPosition() - robot.Pos()).horizontal().normal() * outside;
    if (!game.walkTo(edge.horizontal(), 0.8f)) {
        return false;
    }
    for (int frame = 0; frame < seconds * 60.0f && robot.IsDying() == npcAlive; ++frame) {
        const xVec3 way = (robot.Pos() - game.playerPosition()).horizontal();
        if (way.length() < spinReach - 0.3f) {
            game.steer(way, 0.0f);
            game.tap(Button::B, 1);
        } else {
            game.steer(way, walking);
            game.runFrames(1);
        }
    }
    game.releaseAll();
    return robot.IsDying() != npcAlive;
}

/// The court's gate counts the stack of three wooden tikis by its west wall: he spins the bottom
/// one until none is left, each dropping onto the floor in turn.
bool breakTheStack(Game& game) {
    constexpr xVec3 underTheStack = {-6, 0, 170.8f};
    if (!game.walkTo(underTheStack, 0.3f)) {
        return false;
    }
    const auto sunk = [&] { return game.position("COURT GATE").y < -3.0f; };
    for (int spin = 0; spin < 30 && !sunk(); ++spin) {
        game.steer(g_Z3, 0.0f);
        game.tap(Button::B, 1);
        game.runFrames(30);
    }
    game.releaseAll();
    return game.runUntil(sunk, 5.0f) && game.walkTo(courtExit - xVec3{0, 0, 2}, 0.8f);
}

xVec3 worksWayTo(const xVec3& from, const xVec3& target) {
    constexpr float clearOfTheEnd = 1.5f;
    const xVec3 way = (target - from).horizontal();
    const bool acrossTheWall = (from.z - cover.z) * (target.z - cover.z) < 0.0f;
    const float alongAtTheWall = from.x + way.x * (cover.z - from.z) / way.z;
    if (!acrossTheWall || std::fabs(alongAtTheWall - cover.x) > coverHalfLength + 0.8f) {
        return way;
    }
    const float side = alongAtTheWall < cover.x ? -1.0f : 1.0f;
    const xVec3 end = cover + xVec3{side * (coverHalfLength + clearOfTheEnd), 0, 0};
    return (end - from).horizontal();
}

bool bounceOnTop(Game& game, zNPCRobot& robot) {
    constexpr float leapAt = 3.0f;
    constexpr float bounceAt = 1.5f;
    const auto wayTo = [&] { return (robot.Pos() - game.playerPosition()).horizontal(); };
    const auto isFalling = [] { return globals.player.ent.frame->vel.y < 0.0f; };
    for (int attempt = 0; attempt < 8 && robot.IsDying() == npcAlive; ++attempt) {
        // In far enough for it to notice him, and then still.
        if (!game.runUntil(
                [&] {
                    const bool noticed = robot.psy_instinct->GIDOfActive() == GoalId::AlertGlove;
                    game.steer(wayTo(), noticed ? 0.0f : 1.0f);
                    return noticed;
                },
                6.0f)) {
            return false;
        }
        game.releaseAll();
        if (!game.runUntil([&] { return wayTo().length() < leapAt; }, 6.0f)) {
            continue;
        }
        game.hold(Button::A);
        game.runUntil([&] { return !playerIsGrounded() && isFalling(); }, 1.0f);
        game.release(Button::A);
        game.runFrames(1);
        game.hold(Button::A);
        game.runUntil([&] { return !isFalling(); }, 0.5f);
        game.runUntil([&] { return wayTo().length() < bounceAt || playerIsGrounded(); }, 1.5f);
        game.releaseAll();
        game.tap(Button::X, 1);
        game.runUntil([&] { return playerIsGrounded() || robot.IsDying() != npcAlive; }, 2.0f);
    }
    return robot.IsDying() != npcAlive && settle(game);
}

void playWorks(Game& game) {
    ASSERT_TRUE(settle(game));
    ASSERT_TRUE(game.walkTo(yardCentre(1) - xVec3{0, 0, yardDepth / 2 - waitInside}, 0.8f));
    ASSERT_TRUE(spinThrough(game, 1, {"ZURUVU 1", "ZURUVU 2"}));
    ASSERT_TRUE(leaveYard(game, 1));
    ASSERT_TRUE(spinThrough(game, 2, {"CHOMPER", "FODBOMB 1", "FODBOMB 2"}, Tactic::Chase));
    ASSERT_TRUE(leaveYard(game, 2));
    ASSERT_TRUE(spinThrough(game, 3, {"BZZT 1", "BZZT 2", "BZZT 3"}, Tactic::Chase));
    ASSERT_TRUE(leaveYard(game, 3));
    ASSERT_TRUE(mend(game, 4));
    ASSERT_TRUE(spinThrough(game, 4, {"HAMMER"}, Tactic::Chase));
    ASSERT_TRUE(leaveYard(game, 4));
    ASSERT_TRUE(mend(game, 5));
    ASSERT_TRUE(spinThrough(game, 5, {"ZEZ-IRA"}, Tactic::Chase));
    ASSERT_TRUE(leaveYard(game, 5));
    ASSERT_TRUE(mend(game, 6));
    ASSERT_TRUE(bounceOnTop(game, game.find<zNPCRobot>("V-EVUV")));
    ASSERT_TRUE(leaveYard(game, 6));
    ASSERT_TRUE(mend(game, 7));
    ASSERT_TRUE(spinThrough(game, 7, {"ZUDIDUZ"}, Tactic::Chase));
    ASSERT_TRUE(leaveYard(game, 7));
    ASSERT_TRUE(collectSpatula(game, "WORKS SPATULA"));
    ASSERT_TRUE(mend(game, 8));
    ASSERT_TRUE(breakTheStack(game));
    ASSERT_TRUE(walkUpToTheSleeper(game, game.find<zNPCRobot>("DORARO-ZORU")));
    ASSERT_TRUE(leaveYard(game, 8));
    ASSERT_TRUE(mend(game, 9));
    ASSERT_TRUE(spinThrough(game, 9, {"RIR"}, Tactic::Chase));
    ASSERT_TRUE(leaveYard(game, 9));
    ASSERT_TRUE(mend(game, 10));
    ASSERT_TRUE(spinThrough(game, 10, {"CHUCK"}, Tactic::Chase));
    ASSERT_TRUE(leaveYard(game, 10));
    ASSERT_TRUE(walkBackToTheCourt(game, 10));
    ASSERT_TRUE(walkHome(game));
    ASSERT_TRUE(passGateway(game, "TO TOWN", "MD01"));
}
