#pragma once

/// One robot of a kind at home in the middle of a yard, and what the robots' tests ask of it.

#include "enemies/robot/zNPCTypeRobot.h"
#include "npc/brain/xPsyche.h"
#include "npc/hazard/zNPCHazard.h"
#include "sample/characters/robots.h"
#include "tests/harness/Game.h"
#include "tests/harness/TestScene.h"

#include <vector>

inline constexpr xVec3 yardMiddle = {0, 0, 12};
inline constexpr float yardArena = 9.0f;

struct Yard {
    explicit Yard(sample::RobotKind kind, float height = 0.0f, float arena = yardArena,
                  float yaw = 0.0f) {
        const xVec3 home = yardMiddle + xVec3{0, height, 0};
        scene.movePoint("HOME").at(home).arena(arena);
        sample::robot(scene, "ROBOT", kind, home, "HOME").facing(yaw);
    }

    TestScene scene;
};

template <class Robot = zNPCRobot>
Robot& robotIn(const Game& game, const char* name = "ROBOT") {
    return game.find<Robot>(name);
}

inline GoalId goalOf(const Game& game, const char* name = "ROBOT") {
    return robotIn(game, name).psy_instinct->GIDOfActive();
}

inline bool takesUp(Game& game, GoalId wanted, float seconds, const char* name = "ROBOT") {
    return game.runUntil([&] { return goalOf(game, name) == wanted; }, seconds);
}

/// The hazards of a kind in use, in pool order.
inline std::vector<const NPCHazard*> hazardsOf(en_npchaz kind) {
    std::vector<const NPCHazard*> found;
    for (const NPCHazard& hazard : g_hazards) {
        if (hazard.flags.has(HAZ_FLAG_INUSE) && hazard.kind == kind) {
            found.push_back(&hazard);
        }
    }
    return found;
}
