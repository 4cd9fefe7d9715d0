// Forty robots of the works' nine kinds, in nine yards about the player, noticing him, fighting him
// and being beaten: their brains, their hazards, streaks, clouds and particles, and the frame
// around them, headless. A robot that has gone to its afterlife is set up again before the next
// second.

#include <benchmark/benchmark.h>

#include "authoring/objects/MovePoint.h"
#include "bench/gameBench.h"
#include "enemies/robot/zNPCTypeRobot.h"
#include "foundation/math/xMath.h"
#include "npc/brain/xPsyche.h"
#include "npc/hazard/zNPCHazard.h"
#include "platform/host/host.h"
#include "sample/characters/robots.h"
#include "tests/harness/Game.h"
#include "tests/harness/TestScene.h"
#include "world/flow/zGlobals.h"

#include <cmath>
#include <string>

namespace {

using sample::RobotKind;

struct Yard {
    RobotKind kind;
    int robots;
    float height;  ///< Of those that hover.
};

constexpr Yard yards[] = {
    {RobotKind::Zuruvu, 5, 0.0f},  {RobotKind::FodBomb, 4, 0.0f}, {RobotKind::Bzzt, 5, 1.0f},
    {RobotKind::Chomper, 4, 0.0f}, {RobotKind::Critter, 4, 0.0f}, {RobotKind::Hammer, 5, 0.0f},
    {RobotKind::ZivZiv, 4, 0.0f},  {RobotKind::Glove, 4, 0.0f},   {RobotKind::Monsoon, 5, 1.2f},
};
constexpr float yardRing = 5.0f;  ///< The homes lie round the player, so that each yard has him.
constexpr float yardArena = 9.0f;

TestScene& robotYards() {
    static TestScene scene(testSceneCode::first, 120.0f);
    for (int yard = 0; yard < static_cast<int>(std::size(yards)); ++yard) {
        const float angle = twoPi * yard / std::size(yards);
        const xVec3 home = {yardRing * std::sin(angle), yards[yard].height,
                            yardRing * std::cos(angle)};
        const std::string name = "YARD " + std::to_string(yard);
        scene.movePoint(name + " HOME").at(home).arena(yardArena);
        for (int robot = 0; robot < yards[yard].robots; ++robot) {
            const xVec3 offset = {1.5f * (robot - 2), 0, 1.5f * (robot % 2)};
            sample::robot(scene, name + " ROBOT " + std::to_string(robot), yards[yard].kind,
                          home + offset, name + " HOME");
        }
    }
    return scene;
}

/// The player stays in the fight: never near his last point, and without the cool-down that would
/// make them laugh at him.
void keepThePlayerFighting() {
    globals.player.health = 100;
    globals.player.damageCooldown = 0.0f;
    // However far they knock him, he is back among them.
    globals.player.ent.frame->mat.pos = {};
    globals.player.ent.frame->vel = {};
    xEntGetPos(&globals.player.ent) = {};
}

void robotYardsSecond(benchmark::State& state) {
    if (!host::options().disc.empty()) {
        state.SkipWithError(consoleInUse);
        return;
    }
    static Game game(GameOptions{.scene = testSceneCode::first, .packages = {&robotYards()}});
    std::vector<zNPCRobot*> robots;
    for (int yard = 0; yard < static_cast<int>(std::size(yards)); ++yard) {
        for (int robot = 0; robot < yards[yard].robots; ++robot) {
            robots.push_back(&game.find<zNPCRobot>("YARD " + std::to_string(yard) + " ROBOT " +
                                                   std::to_string(robot)));
        }
    }
    game.runWatching(2.0f, keepThePlayerFighting);
    int alert = 0;
    int hazards = 0;
    for (auto _ : state) {
        state.PauseTiming();
        for (zNPCRobot* robot : robots) {
            if (robot->IsDead()) {
                robot->Reset();
            }
        }
        state.ResumeTiming();
        game.runWatching(1.0f, keepThePlayerFighting);
        alert = 0;
        for (const zNPCRobot* robot : robots) {
            alert += robot->psy_instinct->GIDInStack(GoalId::Alert) != nullptr;
        }
        hazards = 64 - HAZ_AvailablePool();
    }
    state.counters[timesRealTime] = {double(state.iterations()), benchmark::Counter::kIsRate};
    state.counters["robots"] = static_cast<double>(robots.size());
    state.counters["alert at the end"] = alert;
    state.counters["hazards at the end"] = hazards;
}
BENCHMARK(robotYardsSecond)->MeasureProcessCPUTime()->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
