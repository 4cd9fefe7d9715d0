// Six Doraro-Zorus in a ring about the player, under their lamps: each frame colours and draws six
// range cones, steps the shared lamp and snores, and, while the player is in a cone, beams him
// back out. Headless, with the frame around them.

#include <benchmark/benchmark.h>

#include "authoring/objects/MovePoint.h"
#include "enemies/kinds/zNPCDoraro.h"
#include "npc/brain/xPsyche.h"
#include "platform/host/host.h"
#include "sample/characters/robots.h"
#include "tests/harness/Game.h"
#include "tests/harness/TestScene.h"
#include "world/flow/zGlobals.h"

#include <cmath>
#include <string>

namespace {

constexpr int sleepers = 6;
constexpr float ring = 9.0f;
constexpr float arena = 7.0f;

TestScene& sleeperRing() {
    static TestScene scene("MD98", 60.0f);
    for (int sleeper = 0; sleeper < sleepers; ++sleeper) {
        const float angle = 6.2831853f * sleeper / sleepers;
        const xVec3 home = {ring * std::sin(angle), 0, ring * std::cos(angle)};
        const std::string name = "DORARO " + std::to_string(sleeper);
        scene.movePoint(name + " HOME").at(home).arena(arena);
        sample::robot(scene, name, sample::RobotKind::Doraro, home, name + " HOME");
    }
    return scene;
}

/// Round the ring, through every cone in turn, never hurt enough to fall.
void walkTheRing(float seconds) {
    globals.player.health = 100;
    const float angle = 0.9f * seconds;
    xEntGetPos(&globals.player.ent) = {ring * std::sin(angle), 0, ring * std::cos(angle)};
    globals.player.ent.frame->mat.pos = xEntGetPos(&globals.player.ent);
}

void SixDoraroConesFrame(benchmark::State& state) {
    if (!host::options().disc.empty()) {
        state.SkipWithError("the console is in use: run this by itself");
        return;
    }
    static Game game(GameOptions{.scene = "MD98", .packages = {&sleeperRing()}});
    gCurrentPlayer = Character::Grumbo;  // Never quiet, so that each cone wakes its robot.
    float time = 0.0f;
    const auto step = [&] { walkTheRing(time += 1.0f / 60.0f); };
    game.runWatching(1.0f, step);
    int beaming = 0;
    for (auto _ : state) {
        game.runWatching(1.0f / 60.0f, step);
    }
    for (int sleeper = 0; sleeper < sleepers; ++sleeper) {
        const auto& robot = game.find<zNPCDoraro>("DORARO " + std::to_string(sleeper));
        beaming += robot.psy_instinct->GIDOfActive() == GoalId::AlertDoraro;
    }
    state.counters["beaming at the end"] = beaming;
}
BENCHMARK(SixDoraroConesFrame)
    ->MeasureProcessCPUTime()
    ->Iterations(600)
    ->Unit(benchmark::kMillisecond);

}  // namespace
